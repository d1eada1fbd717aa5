/*
 * Starts the application and shows Form1, the first card, not the title window.
 */
#include "assemblytest.h"
#include "programcontrol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ticket::setUpApplication(application);
    assemblytest::AssemblyTest test;
    test.start(QStringLiteral("Form1"));
    return application.exec();
}

/*
 * Sets up the application, starts the examination and runs the event loop until the program ends.
 */
#include "examination.h"
#include "programcontrol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ticket::setUpApplication(application);
    examination::Examination exam;
    exam.start();
    return application.exec();
}

/*
 * Starts the control test: sets up the application, builds the test and runs its event loop.
 */
#include "controltest.h"
#include "programcontrol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ticket::setUpApplication(application);
    controltest::ControlTest test;
    test.start();
    return application.exec();
}

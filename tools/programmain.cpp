// A program: its program class, opening with its first window.
// Built once for each program of programs.tsv, which names it (SUITE_PROGRAM), its program class and that
// class's header (SUITE_PROGRAM_CLASS, SUITE_PROGRAM_HEADER) and its first window (SUITE_FIRST_WINDOW).
#include SUITE_PROGRAM_HEADER
#include "jsonreading.h"
#include "programcontrol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    form::setUpApplication(application);
    form::takeContentAsProven();
    SUITE_PROGRAM_CLASS program;
    program.start(QStringLiteral(SUITE_FIRST_WINDOW));
    return application.exec();
}

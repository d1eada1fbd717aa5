// The build's content check of a program: reads all of its content and makes every window once, so that wrong
// content fails the build with a message naming the file, the window or ticket, the control and the key.
// Built once for each program of programs.tsv, which names it (SUITE_PROGRAM), its program class and that
// class's header (SUITE_PROGRAM_CLASS, SUITE_PROGRAM_HEADER) and its first window (SUITE_FIRST_WINDOW).
#include SUITE_PROGRAM_HEADER
#include "contenterror.h"
#include "programcontrol.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ticket::setUpApplication(application);
    try {
        SUITE_PROGRAM_CLASS program;
        program.forms().makeEach();
    } catch (const ticket::ContentError &error) {
        std::fprintf(stderr, SUITE_PROGRAM ": wrong content: %s\n", error.what());
        return 1;
    }
    return 0;
}

// The build's content check of a program: reads all of its content, makes every window once and proves that
// every window its handlers can open is carried, its first window too, so that wrong content fails the build
// with a message naming the file and what in it is wrong. Its arguments are the other programs' windows
// files, which may take a window of this one's. Built once for each program of programs.tsv, which names it
// (SUITE_PROGRAM), its folder (SUITE_PROGRAM_FOLDER), its program class and that class's header
// (SUITE_PROGRAM_CLASS, SUITE_PROGRAM_HEADER) and its first window (SUITE_FIRST_WINDOW).
#include SUITE_PROGRAM_HEADER
#include "contentcheck.h"
#include "programcontrol.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The files named as they lie in the source tree, where the maintainer mends them, not as the program carries
// them (suite_add_content lays them out): ":/gear_test/tickets.json" is gear_test/content/tickets.json, and
// ":/demo_test/control_test/content/windows.json", taken from another program,
// control_test/content/windows.json. Drawings keep their rendered names.
QString inSourceTree(QString line)
{
    static const QRegularExpression taken(QStringLiteral(":/\\w+/(\\w+/content/)"));
    static const QRegularExpression own(QStringLiteral(":/(\\w+)/(?!pictures/)"));
    return line.replace(taken, QStringLiteral("\\1")).replace(own, QStringLiteral("\\1/content/"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    form::setUpApplication(application);
    const QStringList takenElsewhere = form::windowsTakenFrom(
        QStringLiteral(SUITE_PROGRAM_FOLDER "/content/windows.json"), application.arguments().mid(1));
    const QString fault = form::contentFault<SUITE_PROGRAM_CLASS>(
        QStringLiteral(":/" SUITE_PROGRAM_FOLDER), QStringLiteral(SUITE_FIRST_WINDOW),
        QStringLiteral("programs.tsv"), takenElsewhere);
    for (const QString &line : fault.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        std::fprintf(stderr, SUITE_PROGRAM ": wrong content: %s\n", qUtf8Printable(inSourceTree(line)));
    return fault.isEmpty() ? 0 : 1;
}

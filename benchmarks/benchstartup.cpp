// A program's start-up to its first window shown beside a bare window of the same size (maximized where the
// first window is), each in child processes of its own, alternately, offscreen; then a run of student
// actions, each timed from the click to the program being idle again. Built once for each program of
// programs.tsv, which names it (SUITE_PROGRAM), its program class and that class's header
// (SUITE_PROGRAM_CLASS, SUITE_PROGRAM_HEADER) and its first window (SUITE_FIRST_WINDOW).
#include SUITE_PROGRAM_HEADER
#include "formwindow.h"
#include "jsonreading.h"
#include "programcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Runs = 15;

void waitUntilShown(QWidget &window)
{
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Child: the program up to its first window shown; prints that window's size, whether it is maximized, and
// in microseconds the reading of its content and the making and showing of its first window.
int program()
{
    form::setUpApplication(*qApp);
    form::takeContentAsProven();
    QElapsedTimer timer;
    timer.start();
    SUITE_PROGRAM_CLASS program;
    const qint64 content = timer.nsecsElapsed() / 1000;
    program.start(QStringLiteral(SUITE_FIRST_WINDOW));
    QWidget *first = program.forms().find(QStringLiteral(SUITE_FIRST_WINDOW));
    waitUntilShown(*first);
    const qint64 shown = timer.nsecsElapsed() / 1000 - content;
    std::printf("%d %d %d %lld %lld\n", first->width(), first->height(), first->isMaximized() ? 1 : 0,
                content, shown);
    return 0;
}

// The button a student would press next on a window: the answer or the button that leads on, the exit button
// only when nothing else is left.
QPushButton *nextButton(QWidget *window)
{
    QList<QPushButton *> usable;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isEnabled() && button->isVisible())
            usable.append(button);
    }
    for (const char *name : {"Command1", "Command2", "Command4"}) {
        for (QPushButton *button : usable) {
            if (button->objectName() == QLatin1String(name))
                return button;
        }
    }
    for (QPushButton *button : usable) {
        if (button->objectName() != QLatin1String("Command3"))
            return button;
    }
    return nullptr;
}

QPushButton *nextAction()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<form::FormWindow *>(window) &&
            window == QApplication::activeWindow())
            if (QPushButton *button = nextButton(window))
                return button;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<form::FormWindow *>(window))
            if (QPushButton *button = nextButton(window))
                return button;
    }
    return nullptr;
}

// Child: up to 600 student actions; the modal dialogs are answered as a student would (the first worked
// example of the calculator). Prints the number of actions, the median and the slowest in microseconds.
int actions()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    form::setUpApplication(*qApp);
    form::takeContentAsProven();
    bool ended = false;
    form::setEndProgramHandler([&ended] { ended = true; });
    SUITE_PROGRAM_CLASS program;
    program.start(QStringLiteral(SUITE_FIRST_WINDOW));
    QCoreApplication::processEvents();
    QList<qint64> times;
    QElapsedTimer dialogTimer;
    const QStringList inputs = {QStringLiteral("5,5"), QStringLiteral("1440"), QStringLiteral("50")};
    int inputCount = 0;
    QTimer dialogs;
    QObject::connect(&dialogs, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (dialogTimer.isValid())
            times.append(dialogTimer.nsecsElapsed() / 1000);
        dialogTimer.start();
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(inputs[inputCount++ % inputs.size()]);
            input->accept();
        } else if (auto *message = qobject_cast<QMessageBox *>(modal))
            message->accept();
    });
    dialogs.start(0);
    for (int i = 0; i < 600 && !ended; ++i) {
        QPushButton *button = nextAction();
        if (!button)
            break;
        if (auto *list = button->window()->findChild<QComboBox *>(QStringLiteral("Combo1"));
            list && list->count())
            list->setCurrentIndex(i % list->count());
        const qsizetype before = times.size();
        QElapsedTimer timer;
        timer.start();
        button->click();
        QCoreApplication::processEvents();
        // A click that opened dialogs is counted by its dialogs, one action each.
        if (times.size() == before)
            times.append(timer.nsecsElapsed() / 1000);
        dialogTimer.invalidate();
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld %lld %lld\n", qint64(times.size()), times.isEmpty() ? 0 : times[times.size() / 2],
                times.isEmpty() ? 0 : times.last());
    return 0;
}

// Child: a bare window of the given size, or maximized; with one label it shows what the first text costs
// (the font machinery's start) apart from the program's own work.
int bare(int width, int height, bool maximized, bool withText)
{
    QWidget window;
    window.resize(width, height);
    if (withText)
        new QLabel(QStringLiteral("Задание"), &window);
    if (maximized)
        window.showMaximized();
    else
        window.show();
    waitUntilShown(window);
    return 0;
}

QPair<double, QStringList> runChild(const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    return {timer.nsecsElapsed() / 1e6,
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ')};
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() > 1 && arguments[1] == "program")
        return program();
    if (arguments.size() > 1 && arguments[1] == "actions")
        return actions();
    if (arguments.size() > 5 && arguments[1] == "bare")
        return bare(arguments[2].toInt(), arguments[3].toInt(), arguments[4] == "1", arguments[5] == "text");
    // The first run warms the file cache and tells the size of the first window.
    const QStringList first = runChild({"program"}).second;
    const QStringList bareArguments = {"bare", first.value(0), first.value(1), first.value(2), "plain"};
    QStringList textArguments = bareArguments;
    textArguments.last() = "text";
    runChild(bareArguments);
    QList<double> programTimes;
    QList<double> bareTimes;
    QList<double> textTimes;
    QList<double> contentTimes;
    QList<double> windowTimes;
    for (int i = 0; i < Runs; ++i) {
        const auto [time, fields] = runChild({"program"});
        programTimes.append(time);
        contentTimes.append(fields.value(3).toDouble() / 1000);
        windowTimes.append(fields.value(4).toDouble() / 1000);
        bareTimes.append(runChild(bareArguments).first);
        textTimes.append(runChild(textArguments).first);
    }
    const double programTime = median(programTimes);
    const double bareTime = median(bareTimes);
    const double textTime = median(textTimes);
    QTextStream(stdout) << SUITE_PROGRAM ": start-up to " SUITE_FIRST_WINDOW " shown (" << first.value(0)
                        << "x" << first.value(1) << (first.value(2) == "1" ? ", maximized" : "")
                        << "), median of " << Runs << " processes: " << programTime
                        << " ms; bare window of that size " << bareTime << " ms, with one label " << textTime
                        << " ms; ratio " << programTime / bareTime << ", to the one with a label "
                        << programTime / textTime << "\n"
                        << SUITE_PROGRAM ": of that, reading the content " << median(contentTimes)
                        << " ms, making and showing the first window " << median(windowTimes) << " ms\n";
    const QStringList run = runChild({"actions"}).second;
    QTextStream(stdout) << SUITE_PROGRAM ": " << run.value(0) << " student actions, median "
                        << run.value(1).toDouble() / 1000 << " ms, slowest " << run.value(2).toDouble() / 1000
                        << " ms\n";
    return 0;
}

// Start-up and a whole scripted run of the control test beside a bare Qt window, offscreen.
// Run without arguments; each measurement runs in a child process of its own.
#include "controltest.h"
#include "programcontrol.h"
#include "ticketwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Number of timed child processes per mode; each mode also runs one extra, untimed child first.
constexpr int Runs = 15;

// Reads the VmHWM line of the Linux process status. For "VmHWM:   51234 kB", the text after the
// six-character key is trimmed to "51234 kB" and its first word gives 51234. It returns -1 when
// the file cannot be opened or has no such line.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Processes events until the window is visible, then runs one more pass so the events queued by
// showing it are handled too.
void waitUntilShown(QWidget &window)
{
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Child: start-up to the first window shown; prints peak memory. The bare window with one label shows
// what the first text costs (the font machinery's start) apart from the program's own work.
int startUp(const QString &mode)
{
    // Every mode except "kalmerot" shows a bare 613 by 325 window, and "text" adds one label to
    // it.
    if (mode != QLatin1String("kalmerot")) {
        QWidget window;
        window.resize(613, 325);
        if (mode == QLatin1String("text"))
            new QLabel(QStringLiteral("Задание"), &window);
        window.show();
        waitUntilShown(window);
        std::printf("%ld\n", peakMemoryKiB());
        return 0;
    }
    form::setUpApplication(*qApp);
    controltest::ControlTest test;
    test.start(QStringLiteral("Form54"));
    // Start-up counts as done only once the title window itself is visible.
    waitUntilShown(*test.forms().find(QStringLiteral("Form54")));
    std::printf("%ld\n", peakMemoryKiB());
    return 0;
}

// Child: the whole chain, five answers a ticket; prints peak memory, median and slowest answer in µs.
int wholeRun()
{
    form::setUpApplication(*qApp);
    controltest::ControlTest test;
    test.start(QStringLiteral("Form54"));
    // Pressing Command1 on the title window leads to ticket 1.
    test.forms()
        .find(QStringLiteral("Form54"))
        ->findChild<QPushButton *>(QStringLiteral("Command1"))
        ->click();
    QList<qint64> answers;
    // Tickets 1 to 53 each get five Command1 clicks. Each timing includes the event processing
    // that follows the click.
    for (int n = 1; n <= 53; ++n) {
        auto *window = qobject_cast<ticket::TicketWindow *>(test.forms().find(form::formName(n)));
        auto *answer = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            answer->click();
            QCoreApplication::processEvents();
            answers.append(timer.nsecsElapsed() / 1000);
        }
        // Every ticket but the last is left through Command2.
        if (n < 53)
            window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QCoreApplication::processEvents();
    }
    std::sort(answers.begin(), answers.end());
    // Prints peak memory, the median and the slowest answer, and the count. With 265 answers, the
    // median is the sorted entry at index 132.
    std::printf("%ld %lld %lld %lld\n", peakMemoryKiB(), answers[answers.size() / 2], answers.last(),
                qint64(answers.size()));
    return 0;
}

struct ChildResult {
    double milliseconds;
    QList<QByteArray> fields;
};

// Runs this same program with the mode as its argument. The time includes process start and exit,
// and the output is split into space-separated fields.
ChildResult runChild(const QString &mode)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(-1);
    return {timer.nsecsElapsed() / 1e6, child.readAllStandardOutput().simplified().split(' ')};
}

// Each timed run overwrites the memory value, so the last run's peak is the one returned. With 15
// runs, the median is sorted index 7.
double medianStartUp(const QString &mode, long *memory)
{
    runChild(mode); // warms the file cache, so that no mode pays for the first reading of the libraries
    QList<double> times;
    for (int i = 0; i < Runs; ++i) {
        const ChildResult result = runChild(mode);
        times.append(result.milliseconds);
        *memory = result.fields.first().toLong();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is set before QApplication exists, so the offscreen platform is the one loaded.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Any argument makes this process a child. "run" selects the whole run, and every other
    // argument is passed to startUp as its mode.
    if (arguments.size() > 1) {
        if (arguments[1] == "run")
            return wholeRun();
        return startUp(arguments[1]);
    }
    long bareMemory = 0;
    long titleMemory = 0;
    const double bare = medianStartUp(QStringLiteral("bare"), &bareMemory);
    long textMemory = 0;
    const double text = medianStartUp(QStringLiteral("text"), &textMemory);
    const double kalmerot = medianStartUp(QStringLiteral("kalmerot"), &titleMemory);
    const ChildResult run = runChild(QStringLiteral("run"));
    QTextStream out(stdout);
    // The memory difference is the whole run's peak minus the bare window's peak, in MiB.
    out << "start-up to first window shown, median of " << Runs << " processes:\n"
        << "  bare window " << bare << " ms, bare window with one label " << text
        << " ms, control test title window " << kalmerot << " ms\n"
        << "  ratio to the bare window " << kalmerot / bare << ", to the bare window with one label "
        << kalmerot / text << "\n"
        << "peak memory: bare window " << bareMemory / 1024.0 << " MiB, whole run of the control test "
        << run.fields.value(0).toLong() / 1024.0 << " MiB, difference "
        << (run.fields.value(0).toLong() - bareMemory) / 1024.0 << " MiB\n"
        << "answers handled: " << run.fields.value(3) << ", median " << run.fields.value(1).toLong() / 1000.0
        << " ms, slowest " << run.fields.value(2).toLong() / 1000.0 << " ms\n";
    return 0;
}

// Which windows of the seven programs the task bar shows: the examination's and the gear test's menus and
// tickets have no entry of their own, every other window has the platform's default one.
#include "assemblytest.h"
#include "calculator.h"
#include "controltest.h"
#include "demotest.h"
#include "examination.h"
#include "geartest.h"
#include "testsupport.h"

#include <QTest>

#include <functional>
#include <map>
#include <memory>

using form::formName;

namespace {

// A program with every window it carries made once, not shown.
struct Program {
    std::shared_ptr<void> owner;
    form::FormSet *forms = nullptr;
};

template <typename T> Program made()
{
    auto program = std::make_shared<T>();
    program->forms().makeEach();
    return {program, &program->forms()};
}

// Brennoma and Quistelar are one program that opens with different windows; they share their rows.
const std::map<QString, std::function<Program()>> Programs = {
    {"kalmerot", made<controltest::ControlTest>},  {"trivask", made<examination::Examination>},
    {"zelvorn", made<assemblytest::AssemblyTest>}, {"mirantol", made<drive_calculator::Calculator>},
    {"dorvelik", made<geartest::GearTest>},        {"brennoma and quistelar", made<demotest::DemoTest>},
};

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

struct Row {
    const char *fact;
    QString program;
    QList<int> windows; // FormN by N
    bool inTaskBar;
};

const QList<Row> Rows = {
    {"kalmerot: the title window has an entry", "kalmerot", {54}, true},
    {"kalmerot: tickets 1 to 53 have entries", "kalmerot", range(1, 53), true},
    {"trivask: the title backdrop has an entry", "trivask", {57}, true},
    {"trivask: the exam menu has none", "trivask", {0}, false},
    {"trivask: tickets 1 to 53 have none", "trivask", range(1, 53), false},
    {"zelvorn: cards 1 to 11 have entries", "zelvorn", range(1, 11), true},
    {"zelvorn: the title window it never opens has an entry", "zelvorn", {56}, true},
    {"mirantol: the title backdrop has an entry", "mirantol", {0}, true},
    {"mirantol: the intro window has an entry", "mirantol", {1}, true},
    {"mirantol: the graph window has an entry", "mirantol", {58}, true},
    {"dorvelik: the title backdrop has an entry", "dorvelik", {1}, true},
    {"dorvelik: the menu has none", "dorvelik", {0}, false},
    {"dorvelik: tickets 18 to 23 have none", "dorvelik", range(18, 23), false},
    {"brennoma and quistelar: the title window has an entry", "brennoma and quistelar", {55}, true},
    {"brennoma and quistelar: the fifteen tickets have entries",
     "brennoma and quistelar",
     {1, 2, 3, 5, 6, 12, 17, 18, 20, 21, 25, 26, 30, 33, 39},
     true},
};

} // namespace

class TestTaskBar : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgramForTests(); }

    void entryInTheTaskBar_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < Rows.size(); ++i)
            QTest::newRow(Rows[i].fact) << i;
    }
    void entryInTheTaskBar()
    {
        QFETCH(int, row);
        const Row &expected = Rows[row];
        const Program program = Programs.at(expected.program)();
        // A window without an entry of its own is a tool window; Qt's default window has one.
        const Qt::WindowType type = expected.inTaskBar ? Qt::Window : Qt::Tool;
        for (int number : expected.windows) {
            form::FormWindow *window = program.forms->find(formName(number));
            QVERIFY2(window, qPrintable(formName(number)));
            QVERIFY2(window->windowType() == type, qPrintable(formName(number)));
        }
    }

    // A window that a program gains must be given its row.
    void everyWindowHasARow_data()
    {
        QTest::addColumn<QString>("program");
        for (const auto &[name, make] : Programs)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowHasARow()
    {
        QFETCH(QString, program);
        QList<int> listed;
        for (const Row &row : Rows) {
            if (row.program == program)
                listed += row.windows;
        }
        const Program built = Programs.at(program)();
        for (int number = 0; number <= 99; ++number) {
            const QString name = formName(number);
            QVERIFY2(built.forms->contains(name) == listed.contains(number), qPrintable(name));
            QVERIFY2(listed.count(number) <= 1, qPrintable(name));
        }
    }
};

QTEST_MAIN(TestTaskBar)
#include "tst_taskbar.moc"

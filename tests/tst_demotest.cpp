// The demonstration test in both of its builds: the first windows, the shorter chain of the control test's
// tickets, the lists and windows that differ from the control test's, and the end on ticket 39.
#include "controltest.h"
#include "demotest.h"
#include "picturebox.h"
#include "ticketsupport.h"
#include "ticketwindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

using demotest::DemoTest;
using form::formName;
using form::FormWindow;
using form::WindowDefinition;
using ticket::TicketWindow;

namespace {

// The demonstration's tickets in run order: 15 of the control test's 53 numbers, each leading to
// the next and ending on 39. Fifteen tickets at five answers each give the 75 answers that the
// totals reach.
const QList<int> Chain = {1, 2, 3, 5, 6, 12, 17, 18, 20, 21, 25, 26, 30, 33, 39};

// Finds ticket window number n by its form name and casts it to TicketWindow. The result is null
// while that form is not made.
TicketWindow *ticketWindow(DemoTest &test, int number)
{
    return qobject_cast<TicketWindow *>(test.forms().find(formName(number)));
}

// Collects the names of the shown windows among Form1 to Form55, in number order. The
// demonstration's title window is Form55, one past the control test's Form54. Forms not made are
// skipped because find returns null for them.
QStringList visibleWindows(DemoTest &test)
{
    QStringList visible;
    for (int n = 1; n <= 55; ++n) {
        FormWindow *window = test.forms().find(formName(n));
        if (window && window->isVisible())
            visible.append(window->objectName());
    }
    return visible;
}

// Everything a window definition says, key by key, but where its drawings are rendered: the program's own.
QMap<QString, QString> describe(const WindowDefinition &window)
{
    // Flattens a definition into one string per key so that two definitions can be diffed key by
    // key. Window-wide keys use plain names. Each control's keys are prefixed with its name and a
    // dot, as in "Command1.geometry".
    QMap<QString, QString> keys;
    keys["name"] = window.name;
    keys["caption"] = window.caption;
    keys["client"] = QStringLiteral("%1x%2").arg(window.clientWidth).arg(window.clientHeight);
    // Border, min/max buttons, maximized, taskbar and background are packed into one "window" key.
    // A change in any of them shows up as that single differing key.
    keys["window"] = QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(int(window.border))
                         .arg(window.minMaxButtons)
                         .arg(window.maximized)
                         .arg(window.inTaskBar)
                         .arg(window.background);
    QStringList order;
    for (const auto &control : window.controls) {
        order.append(control.name);
        const QString at = control.name + QLatin1Char('.');
        const auto &g = control.geometry;
        // Written as left,top then widthxheight, for example "240,360 2175x495".
        keys[at + "geometry"] =
            QStringLiteral("%1,%2 %3x%4").arg(g.left).arg(g.top).arg(g.width).arg(g.height);
        keys[at + "text"] = control.text;
        keys[at + "picture"] = control.picture;
        keys[at + "visible"] = control.visible ? "yes" : "no";
        keys[at + "enabled"] = control.enabled ? "yes" : "no";
        // A control with no tab index gets an empty value, which stays distinct from a tab index
        // of 0.
        keys[at + "tab"] = control.tabIndex ? QString::number(*control.tabIndex) : QString();
        if (control.font) {
            const auto &f = *control.font;
            keys[at + "font"] = QStringLiteral("%1 %2 %3%4%5")
                                    .arg(f.family)
                                    .arg(f.points)
                                    .arg(f.bold)
                                    .arg(f.italic)
                                    .arg(f.underline);
        }
        // Joins the control kind, its parent and seven flags. The flags have no separators between
        // them, so any change to one flag changes the whole value.
        keys[at + "kind"] = QStringLiteral("%1 in %2, %3%4%5%6%7%8%9")
                                .arg(int(control.kind))
                                .arg(control.parent)
                                .arg(control.border)
                                .arg(control.centred)
                                .arg(control.autoSize)
                                .arg(control.transparent)
                                .arg(control.dragOutline)
                                .arg(control.isDefault)
                                .arg(control.isCancel);
    }
    // Lists the control names in definition order, so a reordering shows up even when every
    // control's own keys agree.
    keys["order"] = order.join(' ');
    return keys;
}

// The keys in which one window differs from another, each with the value it has in the first.
QStringList differences(const WindowDefinition &window, const WindowDefinition &base)
{
    const QMap<QString, QString> ours = describe(window);
    const QMap<QString, QString> theirs = describe(base);
    QStringList keys = ours.keys() + theirs.keys();
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    QStringList differing;
    for (const QString &key : std::as_const(keys)) {
        if (ours.value(key, "<none>") != theirs.value(key, "<none>"))
            differing.append(key + '=' + ours.value(key, "<none>"));
    }
    return differing;
}

// Sorts a copy and leaves the caller's list untouched. Used to compare lists ignoring order while
// still counting duplicates.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Returns the address of the first ticket in the given list with that number, or null if none has
// it. The pointer points into the list passed in.
const ticket::Ticket *findTicket(const QList<ticket::Ticket> &tickets, int number)
{
    for (const ticket::Ticket &found : tickets) {
        if (found.number == number)
            return &found;
    }
    return nullptr;
}

// The two entries of ticket 17 that the demonstration words differently, back in the control test's words.
QStringList inControlTestWords(QStringList offered)
{
    // replaceInStrings replaces the text inside every entry, not only entries that match in full.
    offered.replaceInStrings(QStringLiteral("Увеличенение мощности"), QStringLiteral("Увеличение мощности"));
    offered.replaceInStrings(QStringLiteral("Уменьшенение мощности"), QStringLiteral("Уменьшение мощности"));
    return offered;
}

} // namespace

class TestDemoTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpProgramForTests();
        // Every window of both programs made once, not shown, to compare their definitions.
        m_demo = std::make_unique<DemoTest>();
        m_demo->forms().makeEach();
        m_control = std::make_unique<controltest::ControlTest>();
        m_control->forms().makeEach();
    }

    void cleanupTestCase()
    {
        // Releases both programs and the windows they made once all tests are done.
        m_demo.reset();
        m_control.reset();
    }

    void firstWindow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        // The two rows are the two builds. Brennoma starts on the title window Form55, quistelar
        // straight on ticket 1, and each shows its own caption.
        QTest::newRow("brennoma opens with the title window")
            << "Form55"
            << "    Проверка знаний по деталям машин    ЗЕВТИ    кафедра ТЕОРВАЛИКИ     ТАЛЬВЕРОВ Н.Ф.";
        QTest::newRow("quistelar opens with ticket 1")
            << "Form1"
            << "Билет 1    Проверка знаний по деталям машин   ЗЕВТИ   ТАЛЬВЕРОВ Н.Ф.";
    }
    void firstWindow()
    {
        QFETCH(QString, first);
        QFETCH(QString, caption);
        DemoTest test;
        test.start(first);
        QCOMPARE(visibleWindows(test), QStringList{first});
        FormWindow *window = test.forms().find(first);
        QCOMPARE(window->windowTitle(), caption);
        // settle() runs before the frame geometry is read, and the centring checks below use the
        // geometry read after it.
        settle();
        const QRect screen = window->screen()->geometry();
        const QRect outer = window->frameGeometry();
        // The window must be centred: the left and right margins may differ by at most one pixel,
        // allowing for an odd leftover pixel. For example, a 1001-pixel frame on a 1920-pixel
        // screen has margins 459 and 460. The next line checks the top and bottom margins the same
        // way.
        QVERIFY(qAbs((outer.left() - screen.left()) - (screen.right() - outer.right())) <= 1);
        QVERIFY(qAbs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())) <= 1);
        // The title build's start button opens ticket 1 alone. The other build has not made Form55
        // at all.
        if (first == "Form55") {
            QCOMPARE(button(window, "Command1")->text(), QStringLiteral("Б Е Р И Т Е       Б И Л Е Т"));
            QVERIFY(button(window, "Command1")->isEnabled());
            click(window, "Command1");
            QCOMPARE(visibleWindows(test), QStringList{"Form1"});
        } else
            QVERIFY(!test.forms().find("Form55"));
        // In both builds ticket 1 starts with every counter at 0.
        for (const char *counter : {"Label7", "Label8", "Label9", "Label11", "Label13", "Label15"})
            QCOMPARE(labelText(ticketWindow(test, 1), counter), QStringLiteral("0"));
    }

    // Fifteen tickets at five answers each make 75 answers. Three accepted per ticket gives 45
    // points and 45 / 75 = "0,6", and one gives 15 points and "0,2".
    void wholeRun_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("acceptedPerTicket");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("average");
        QTest::newRow("brennoma, every answer accepted") << "Form55" << 5 << "75"
                                                         << "1";
        QTest::newRow("brennoma, three of five") << "Form55" << 3 << "45"
                                                 << "0,6";
        QTest::newRow("quistelar, no answer accepted") << "Form1" << 0 << "0"
                                                       << "0";
        QTest::newRow("quistelar, one of five") << "Form1" << 1 << "15"
                                                << "0,2";
    }
    void wholeRun()
    {
        QFETCH(QString, first);
        QFETCH(int, acceptedPerTicket);
        QFETCH(QString, points);
        QFETCH(QString, average);
        EndRecorder ends;
        DemoTest test;
        test.start(first);
        if (first == "Form55")
            click(test.forms().find(first), "Command1");
        for (int i = 0; i < Chain.size(); ++i) {
            TicketWindow *window = ticketWindow(test, Chain[i]);
            QVERIFY2(window, qPrintable(formName(Chain[i])));
            QCOMPARE(visibleWindows(test), QStringList{window->objectName()});
            // Label13 counts by position in Chain, not by ticket number: ticket 5 is fourth, so 15
            // answers come before it.
            QCOMPARE(labelText(window, "Label13"), QString::number(5 * i));
            // On every ticket of the chain, Command3 is enabled before the ticket's answers and
            // disabled once its five answers are given.
            QVERIFY(button(window, "Command3")->isEnabled());
            answerTicket(window, acceptedPerTicket);
            QCOMPARE(labelText(window, "Label11"), QString::number(acceptedPerTicket));
            QVERIFY(!button(window, "Command3")->isEnabled());
            // Ticket 39 is not left by Command2, so the run ends with it shown and no end
            // recorded.
            if (Chain[i] != 39)
                click(window, "Command2");
        }
        TicketWindow *last = ticketWindow(test, 39);
        QVERIFY(last->isVisible());
        QCOMPARE(labelText(last, "Label7"), points);
        QCOMPARE(labelText(last, "Label13"), QStringLiteral("75"));
        QCOMPARE(labelText(last, "Label15"), average);
        QCOMPARE(ends.count(), 0);
        // Quistelar carries the title window but nothing in a whole run opens it.
        QCOMPARE(test.forms().find("Form55") != nullptr, first == "Form55");
    }

    void ticketsOutsideTheChainDoNotExist()
    {
        // Uses the windows made in initTestCase: among forms 1 to 53, exactly the chain's numbers
        // exist.
        for (int n = 1; n <= 53; ++n)
            QCOMPARE(m_demo->forms().contains(formName(n)), Chain.contains(n));
        QList<int> numbers;
        // Tickets must load in chain order, and each one's next must be the following chain
        // number, with none after 39. A number outside the chain gives indexOf -1, so it would be
        // expected to lead to ticket 1. The list comparison after the loop fails on it either way.
        for (const ticket::Ticket &content : m_demo->loadTickets()) {
            numbers.append(content.number);
            const int at = Chain.indexOf(content.number);
            QCOMPARE(content.next, at + 1 < Chain.size() ? std::optional<int>(Chain[at + 1]) : std::nullopt);
        }
        QCOMPARE(numbers, Chain);
    }

    // Rows 5, 6, 25, 26 and 30 are the tickets that offer their entries in an order of their own.
    // Row 17 holds the two reworded entries and a text that is offered and accepted twice. Each
    // list has fifteen entries.
    void offeredLists_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("accepted");
        QTest::newRow("5") << 5
                           << QStringList{"Тепловоз",
                                          "Винтовое соединение",
                                          "Винт",
                                          "Электродрель",
                                          "Вал",
                                          "Подшипник качения",
                                          "Электродвигатель",
                                          "Генератор эл. тока",
                                          "Ось",
                                          "Зубчатая передача",
                                          "Электрическая мясорубка",
                                          "Червячная передача",
                                          "Стальной лист",
                                          "Заклепочное соединение",
                                          "Не знаю"}
                           << QStringList{"Тепловоз", "Электродрель", "Электродвигатель",
                                          "Генератор эл. тока", "Электрическая мясорубка"};
        QTest::newRow("6") << 6
                           << QStringList{"Коническое колесо",
                                          "Ведущий шкив",
                                          "Консольное колесо тихоходного вала",
                                          "Привод",
                                          "Электродвигатель",
                                          "Цепь",
                                          "Ременная передача",
                                          "1- ступенчатый привод",
                                          "2- ступенчатый привод",
                                          "Зубчатая передача",
                                          "Червяк",
                                          "Червячная передача",
                                          "Червячное колесо",
                                          "Опоры вала",
                                          "Не знаю"}
                           << QStringList{"Привод", "Электродвигатель", "1- ступенчатый привод",
                                          "Зубчатая передача", "Опоры вала"};
        QTest::newRow("17") << 17
                            << QStringList{"Изменение мощности",
                                           "Увеличенение мощности",
                                           "Уменьшенение мощности",
                                           "Получение механической энергии",
                                           "Преобразование электрической энергии",
                                           "Передача вращательного движения",
                                           "Увеличение механической энергии",
                                           "Изменение частоты вращения",
                                           "Уменьшение механической энергии",
                                           "Увеличение КПД",
                                           "Изменение крутящего момента",
                                           "Изменение частоты вращения",
                                           "Уменьшение КПД",
                                           "Передача механической энергии",
                                           "Не знаю"}
                            << QStringList{"Передача вращательного движения", "Изменение частоты вращения",
                                           "Изменение крутящего момента", "Изменение частоты вращения",
                                           "Передача механической энергии"};
        QTest::newRow("25") << 25
                            << QStringList{"Необходимость применения радиально-упорных подшипников",
                                           "Передача энергии на любые расстояния",
                                           "Относительно низкий КПД",
                                           "Непостоянство передаточного отношения",
                                           "Прочность ниже, чем у цилиндрических передач",
                                           "Увеличение крутящего момента на колесе",
                                           "Малая долговечность",
                                           "Консольное расположение шестерни на валу",
                                           "Изменяет частоту вращения",
                                           "Большое выделение тепла",
                                           "Регулировка зацепления",
                                           "Отсутствие окружных сил",
                                           "Осевые силы в зацеплении колес",
                                           "Окружная сила на колесе",
                                           "Не знаю"}
                            << QStringList{"Необходимость применения радиально-упорных подшипников",
                                           "Прочность ниже, чем у цилиндрических передач",
                                           "Консольное расположение шестерни на валу",
                                           "Регулировка зацепления", "Осевые силы в зацеплении колес"};
        QTest::newRow("26") << 26
                            << QStringList{"Необходимость применения радиально-упорных подшипников",
                                           "Передача энергии на любые расстояния",
                                           "Относительно низкий КПД",
                                           "Непостоянство передаточного отношения",
                                           "Не регулируется",
                                           "Недостаточное выделение тепла",
                                           "Самоторможение передачи",
                                           "Большой крутящий момент на колесе",
                                           "Значительное уменьшение частоты вращения",
                                           "Большое выделение тепла",
                                           "Регулировка зацепления",
                                           "Отсутствие окружных сил",
                                           "Большие осевые силы на червяке",
                                           "Большая окружная сила на колесе",
                                           "Не знаю"}
                            << QStringList{"Необходимость применения радиально-упорных подшипников",
                                           "Относительно низкий КПД", "Большое выделение тепла",
                                           "Регулировка зацепления", "Большие осевые силы на червяке"};
        QTest::newRow("30") << 30
                            << QStringList{"Передача энергии на сравнительно небольшие расстояния",
                                           "Очень низкий КПД",
                                           "Необходимость регулировки радиально-упорных подшипников",
                                           "Непостоянство передаточного отношения",
                                           "Относительно малая долговечность ремней",
                                           "Очень большое выделение тепла",
                                           "Отсутствие самопредохранения от перегрузок",
                                           "Наличие окружных сил",
                                           "Требуется регулировка натяжения ремня",
                                           "Отсутствие плавной работы",
                                           "Силы, действующие на валы, превышают полезные",
                                           "Наличие осевых сил, действующих на подшипники",
                                           "Относительно большие габариты",
                                           "Сложность конструкции",
                                           "Не знаю"}
                            << QStringList{"Непостоянство передаточного отношения",
                                           "Относительно малая долговечность ремней",
                                           "Требуется регулировка натяжения ремня",
                                           "Силы, действующие на валы, превышают полезные",
                                           "Относительно большие габариты"};
    }
    void offeredLists()
    {
        QFETCH(int, number);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, accepted);
        // Each row makes a fresh program and shows the ticket directly. The entries must match in
        // exact order and the list must start at index 0. The accepted texts are compared sorted,
        // ignoring order but keeping the doubled text of ticket 17.
        DemoTest test;
        auto *window = qobject_cast<TicketWindow *>(test.forms().show(formName(number)));
        QCOMPARE(entries(window), offered);
        QCOMPARE(answerList(window)->currentIndex(), 0);
        QCOMPARE(sorted(window->ticket().acceptedAnswers), sorted(accepted));
    }

    // Against the control test's ticket of the same number: the same task, list caption, accepted answers and
    // offered set; the same offered order where the demonstration has no list of its own; and a window that
    // differs in the named keys alone.
    void agreesWithTheControlTest_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ownOrder");
        QTest::addColumn<QStringList>("windowDifferences");
        const QStringList none;
        // Each expected list is the output of differences, written key=demonstration value, and an
        // empty list means identical definitions. Ticket 1 differs only in its caption, tickets 5,
        // 6 and 21 in their client size, and ticket 39 in a hidden Command2.
        QTest::newRow("1")
            << 1 << false
            << QStringList{"caption=Билет 1    Проверка знаний по деталям машин   ЗЕВТИ   ТАЛЬВЕРОВ Н.Ф."};
        QTest::newRow("2") << 2 << false << none;
        QTest::newRow("3") << 3 << false << none;
        QTest::newRow("5") << 5 << true << QStringList{"client=7605x5100"};
        QTest::newRow("6") << 6 << true << QStringList{"client=7770x6795"};
        QTest::newRow("12") << 12 << false << none;
        QTest::newRow("17") << 17 << false << none;
        QTest::newRow("18") << 18 << false << none;
        QTest::newRow("20") << 20 << false << none;
        QTest::newRow("21") << 21 << false << QStringList{"client=7635x6795"};
        QTest::newRow("25") << 25 << true << none;
        QTest::newRow("26") << 26 << true << none;
        QTest::newRow("30") << 30 << true << none;
        QTest::newRow("33") << 33 << false << none;
        QTest::newRow("39") << 39 << false << QStringList{"Command2.visible=no"};
    }
    void agreesWithTheControlTest()
    {
        QFETCH(int, number);
        QFETCH(bool, ownOrder);
        QFETCH(QStringList, windowDifferences);
        // Both tickets of the same number come from the lists loaded by the programs made in
        // initTestCase.
        const ticket::Ticket *ours = findTicket(m_demo->loadTickets(), number);
        const ticket::Ticket *theirs = findTicket(m_control->loadTickets(), number);
        QVERIFY(ours && theirs);
        QCOMPARE(ours->task, theirs->task);
        QCOMPARE(ours->listCaption, theirs->listCaption);
        QCOMPARE(ours->acceptedAnswers, theirs->acceptedAnswers);
        // The demonstration's offered list is put back into the control test's wording first.
        // Sorted, the two lists must hold the same entries. Their exact order must match only when
        // the row has no order of its own.
        const QStringList offered = inControlTestWords(ours->offeredAnswers);
        QCOMPARE(sorted(offered), sorted(theirs->offeredAnswers));
        QCOMPARE(offered == theirs->offeredAnswers, !ownOrder);
        // Every ticket of the demonstration opens centred, ticket 30 too.
        QVERIFY(ours->centres);
        // Only ticket 1, the first of the chain, resets the totals.
        QCOMPARE(ours->resetsTotals, number == 1);
        QCOMPARE(differences(m_demo->forms().find(formName(number))->definition(),
                             m_control->forms().find(formName(number))->definition()),
                 windowDifferences);
    }

    void titleWindowDiffersFromTheControlTestsInItsOwnPoints()
    {
        // Listed in the order that differences sorts its keys, with the capitalised control keys
        // first. Every key not listed must agree between Form55 and the control test's Form54.
        const QStringList expected = {
            "Command1.geometry=240,360 2175x495",
            "Frame1.geometry=0,240 9135x5055",
            "Frame1.text= Я  ЗНАЮ   В С Е  !!!  ...  или почти ВСЕ !!!  ...  а  ВЫ?",
            "Frame2.text=Задание (15 билетов)",
            "Frame3.geometry=6240,3720 2655x1095",
            "Image1.geometry=240,480 5715x4245",
            "Image1.picture=demo-title-monkey-puppet.svg",
            "caption=    Проверка знаний по деталям машин    ЗЕВТИ    кафедра ТЕОРВАЛИКИ     ТАЛЬВЕРОВ Н.Ф.",
            "client=9195x5475",
            "name=Form55"};
        QCOMPARE(differences(m_demo->forms().find("Form55")->definition(),
                             m_control->forms().find("Form54")->definition()),
                 expected);
    }

    void everyDrawingIsShownAtItsNaturalSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        // The pixel size at which each drawing is expected, for the title window and tickets 6,
        // 21, 33 and 39.
        QTest::newRow("title") << "Form55" << QSize(381, 283);
        QTest::newRow("6") << "Form6" << QSize(228, 161);
        QTest::newRow("21") << "Form21" << QSize(210, 155);
        QTest::newRow("33") << "Form33" << QSize(180, 92);
        QTest::newRow("39") << "Form39" << QSize(129, 145);
    }
    void everyDrawingIsShownAtItsNaturalSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        // Reads the unshown windows made in initTestCase. Image1 must be a PictureBox holding a
        // picture, and its size must equal its natural size, so the drawing is not scaled.
        auto *box = controlOf<form::PictureBox>(m_demo->forms().find(window), "Image1");
        QVERIFY(box && box->hasPicture());
        QCOMPARE(box->naturalSize(), size);
        QCOMPARE(box->size(), size);
    }

    void ticket17_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("scores");
        // The first two rows choose entries from the list and the last two type the same kind of
        // text. Choosing or typing the doubled accepted text scores 1 both times.
        QTest::newRow("the doubled accepted entry scores each time")
            << QStringList{"Изменение частоты вращения", "Изменение частоты вращения"} << QStringList{}
            << "1 1";
        QTest::newRow("the reworded entries are wrong")
            << QStringList{"Увеличенение мощности", "Уменьшенение мощности"} << QStringList{} << "0 0";
        QTest::newRow("typed: the doubled answer twice")
            << QStringList{} << QStringList{"Изменение частоты вращения", "Изменение частоты вращения"}
            << "1 1";
        // Neither of the control test's wordings is among the accepted texts, so typing them
        // scores 0 just like choosing the reworded entries.
        QTest::newRow("typed: the control test's wording is no answer either")
            << QStringList{} << QStringList{"Увеличение мощности", "Уменьшение мощности"} << "0 0";
    }
    void ticket17()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, typed);
        QFETCH(QString, scores);
        DemoTest test;
        FormWindow *window = test.forms().show("Form17");
        // given collects Label9 after each answer, so a row's scores read in answer order, for
        // example "1 1".
        QStringList given;
        for (const QString &text : std::as_const(chosen)) {
            chooseAndAnswer(window, text);
            given.append(labelText(window, "Label9"));
        }
        for (const QString &text : std::as_const(typed)) {
            typeAndAnswer(window, text);
            given.append(labelText(window, "Label9"));
        }
        QCOMPARE(given.join(' '), scores);
        // Label11 must equal the number of 1s in scores, so "1 1" needs 2 and "0 0" needs 0.
        QCOMPARE(labelText(window, "Label11"), QString::number(scores.count('1')));
        // A chosen entry leaves the list. In the first row both copies of the doubled text are
        // chosen, so neither remains.
        if (!chosen.isEmpty())
            QVERIFY(!entries(window).contains(chosen.first()));
    }

    void exitButton_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("endsTheProgram");
        // Command3 is expected enabled while a ticket has fewer than five answers and disabled
        // after five, on ticket 39 as on the others.
        QTest::newRow("ticket 1 at once") << 1 << 0 << true;
        QTest::newRow("ticket 20 after four answers") << 20 << 4 << true;
        QTest::newRow("ticket 39 at once") << 39 << 0 << true;
        QTest::newRow("ticket 39 after four answers") << 39 << 4 << true;
        QTest::newRow("ticket 12 after five answers") << 12 << 5 << false;
        QTest::newRow("ticket 39 after five answers") << 39 << 5 << false;
    }
    void exitButton()
    {
        QFETCH(int, number);
        QFETCH(int, answers);
        QFETCH(bool, endsTheProgram);
        EndRecorder ends;
        DemoTest test;
        auto *window = qobject_cast<TicketWindow *>(test.forms().show(formName(number)));
        // answerTicket is given 0 and the row's answer count. The button's state is then checked
        // against endsTheProgram.
        answerTicket(window, 0, answers);
        QCOMPARE(button(window, "Command3")->isEnabled(), endsTheProgram);
        // The click is made in every row. With Command3 disabled, no end may be recorded.
        click(window, "Command3");
        QCOMPARE(ends.count(), endsTheProgram ? 1 : 0);
    }

    void lastTicketLeavesNoButtonEnabled()
    {
        EndRecorder ends;
        DemoTest test;
        // Ticket 39 is shown directly, without walking the chain.
        auto *last = qobject_cast<TicketWindow *>(test.forms().show("Form39"));
        QPushButton *next = button(last, "Command2");
        // Command2 must stay hidden and disabled before each of the five wrong answers.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!next->isVisible() && !next->isEnabled());
            answerWrongly(last);
        }
        for (const char *name : {"Command1", "Command2", "Command3"})
            QVERIFY2(!button(last, name)->isEnabled(), name);
        QVERIFY(!next->isVisible());
        QVERIFY(last->isVisible());
        // After five wrong answers, Label8 reads 5 and ten entries are left in the list.
        QCOMPARE(labelText(last, "Label8"), QStringLiteral("5"));
        QCOMPARE(entries(last).size(), 10);
        QCOMPARE(ends.count(), 0);
        // With no button left, the close box is the way out.
        QCloseEvent close;
        // sendEvent delivers the close event synchronously, so the end count can be checked on the
        // next line.
        QApplication::sendEvent(last, &close);
        QCOMPARE(ends.count(), 1);
    }

  private:
    // Both members are made in initTestCase with every window made but not shown, and released in
    // cleanupTestCase. Tests that need to run a program make their own instead.
    std::unique_ptr<DemoTest> m_demo;
    std::unique_ptr<controltest::ControlTest> m_control;
};

QTEST_MAIN(TestDemoTest)
#include "tst_demotest.moc"

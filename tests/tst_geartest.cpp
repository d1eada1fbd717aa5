// The cylindrical-gear test as a student takes it: the menu that hands the six tickets over, the counts it
// shows, the ways out, and the content and layout of the tickets.
#include "centreonscreen.h"
#include "examination.h"
#include "geartest.h"
#include "geartestmenu.h"
#include "outlinedraglabel.h"
#include "picturebox.h"
#include "ticketsupport.h"
#include "ticketwindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QTest>

#include <map>

using form::FormWindow;
using form::TwipRect;
using geartest::GearTest;
using ticket::TicketWindow;

namespace {

// Drives the gear test through its windows the way a student would and checks what each step
// shows. Run starts a GearTest on Form1 and finds the backdrop (Form1), the menu (Form0) and the
// tickets (named by form::formName for 18 to 23) through test.forms(). Run follows each click with
// settle(), so window changes finish before the next check. Slots read the menu's take button and
// its two value labels through progress(), follow tickets with openTickets(), and compare counts
// in test.state(). The layout slots compare each control's twip geometry and its on-screen pixel
// geometry with the tables TicketLayouts, StandardPlaces and CoveredPlaces. NoTicketLeft is zero
// and matches no ticket number, so runUntil goes through all six tickets by their next buttons.
constexpr int NoTicketLeft = 0;

// Records the ticket windows in the order they are shown, each showing once.
class ShowLog : public QObject {
  public:
    // Filtering the whole application catches the Show of every ticket window, whichever window it
    // belongs to. A ShowLog made before Run therefore sees ticket 18's first show.
    ShowLog() { qApp->installEventFilter(this); }
    // Removing the filter on destruction stops a destroyed log from being called for later events.
    ~ShowLog() override { qApp->removeEventFilter(this); }
    // Ticket numbers in the order they were shown; menuHandsTheTicketsOverInOrder expects exactly
    // 18 to 23.
    QList<int> shown;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of TicketWindow objects are logged; other windows and other event types
        // pass by.
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<TicketWindow *>(watched))
                shown.append(window->ticket().number);
        }
        // Returning false lets every event go on to its target, so logging never changes the
        // program's behaviour.
        return false;
    }
};

// Owns a GearTest for one test slot; each slot that makes a Run gets a fresh program with fresh
// counts.
struct Run {
    Run()
    {
        // Form1 is the backdrop; starting on it also brings up the menu Form0, as
        // startsWithTheMenuInFrontOfTheBackdrop checks.
        test.start(QStringLiteral("Form1"));
        // settle() lets the windows appear before any check looks at visibility or focus.
        settle();
    }
    FormWindow *backdrop() { return test.forms().find("Form1"); }
    FormWindow *menu() { return test.forms().find("Form0"); }
    TicketWindow *ticket(int number)
    {
        // Null when that ticket's form has not been made yet or is not a TicketWindow; openTickets
        // relies on this to skip tickets never shown.
        return qobject_cast<TicketWindow *>(test.forms().find(form::formName(number)));
    }
    QList<int> openTickets()
    {
        QList<int> open;
        // Tickets are numbered 18 to 23, six in all.
        for (int n = 18; n <= 23; ++n) {
            if (ticket(n) && ticket(n)->isVisible())
                open.append(n);
        }
        return open;
    }
    TicketWindow *openTicket()
    {
        const QList<int> open = openTickets();
        // Null both when no ticket is open and when more than one is, so a caller's QVERIFY
        // catches either slip.
        return open.size() == 1 ? ticket(open.first()) : nullptr;
    }
    // The take button ("+" enabled, "-" disabled) and the two value labels.
    QString progress()
    {
        // Example: a new test shows "+ 0 0"; after six tickets with two accepted answers each it
        // shows "- 6 2".
        return QString(button(menu(), "Command4")->isEnabled() ? "+" : "-") + " " +
               labelText(menu(), "Label17") + " " + labelText(menu(), "Label20");
    }
    void take()
    {
        click(menu(), "Command4");
        // settle lets the menu hide and the next ticket show before the caller looks for it.
        settle();
    }
    void leave(TicketWindow *window, const char *buttonName)
    {
        click(window, buttonName);
        settle();
    }
    // The backdrop becomes the active window, then the menu again.
    void reactivateMenu()
    {
        // Before any ticket is taken this round trip changes nothing. After the end, each round
        // trip changes the count the menu shows, as finishedMenu's data records.
        backdrop()->activateWindow();
        settle();
        menu()->activateWindow();
        settle();
    }

    GearTest test;
};

// Takes the tickets from 18 with three accepted answers of five each, and leaves the ticket leaveOn by its
// exit button after the given answers on it; NoTicketLeft runs all six by their next buttons.
void runUntil(Run &run, int leaveOn, int answersOnIt)
{
    // One take opens ticket 18; after that, each Command2 press is expected to open the next
    // ticket without going through the menu.
    run.take();
    for (int n = 18; n <= 23; ++n) {
        // openTicket must find exactly one visible ticket whose number follows the loop. Otherwise
        // QVERIFY or QCOMPARE returns from runUntil, and callers then test
        // QTest::currentTestFailed.
        TicketWindow *window = run.openTicket();
        QVERIFY(window);
        QCOMPARE(window->ticket().number, n);
        if (n == leaveOn) {
            // Only answersOnIt answers are given before Command3, the exit button, so the last
            // ticket can be left unanswered, part way through or complete.
            answerTicket(window, 3, answersOnIt);
            run.leave(window, "Command3");
            return;
        }
        // A full ticket scores 15: three accepted answers at 5 points each and two at 0.
        answerTicket(window, 3);
        run.leave(window, "Command2");
    }
}

// Is the control hidden behind a later sibling that holds the whole of it?
bool covered(const QWidget *control)
{
    // Among siblings, child order is painting order, so only siblings after the control can lie on
    // top of it.
    const QObjectList &siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
        // The sibling must be shown within the parent, paint its own background (otherwise the
        // control shows through) and hold the control's whole rectangle; a control that is only
        // partly covered does not count.
        if (sibling && sibling->isVisibleTo(control->parentWidget()) && sibling->autoFillBackground() &&
            sibling->geometry().contains(control->geometry()))
            return true;
    }
    return false;
}

// One control's expected place: its object name, its parent widget's name and its rectangle in
// twips.
struct Placed {
    QString control;
    QString parent; // empty: the window
    // Left, top, width and height in twips, as the form definition stores them; pixels() converts
    // them for the on-screen check.
    TwipRect twips;
};

struct Layout {
    int ticket;
    // Inner width and height in twips. They are compared with the definition's clientWidth and
    // clientHeight and, after conversion, with the window size.
    QSize client;
    // Controls checked on this ticket in addition to the StandardPlaces entries.
    QList<Placed> placed;
};

// The outer controls and drawings of each ticket.
const QList<Layout> TicketLayouts = {
    {18,
     {7440, 4980},
     {{"Frame1", "", {0, 0, 3975, 4815}},
      {"Frame5", "Frame1", {120, 360, 3735, 1695}},
      {"Frame3", "Frame1", {120, 2160, 3735, 975}},
      {"Label3", "Frame3", {480, 360, 2775, 495}},
      {"Frame6", "Frame1", {120, 3240, 3735, 1455}},
      {"Frame2", "", {4080, 0, 3255, 4095}},
      {"Frame4", "Frame2", {120, 2160, 3015, 975}},
      {"Command1", "Frame4", {120, 240, 2775, 615}},
      {"Command2", "Frame2", {240, 3240, 2775, 615}},
      {"Command3", "", {4320, 4200, 2775, 615}}}},
    {19,
     {7440, 4950},
     {{"Frame1", "", {0, 0, 3975, 4935}},
      {"Frame5", "Frame1", {120, 360, 3735, 1695}},
      {"Frame3", "Frame1", {120, 2160, 3735, 1095}},
      {"Label3", "Frame3", {480, 360, 2775, 375}},
      {"Frame6", "Frame1", {120, 3360, 3735, 1455}},
      {"Frame2", "", {4080, 0, 3255, 4095}},
      {"Frame4", "Frame2", {120, 2160, 3015, 1095}},
      {"Command1", "Frame4", {120, 240, 2775, 735}},
      {"Command2", "Frame2", {240, 3360, 2775, 615}},
      {"Command3", "", {4320, 4200, 2775, 735}}}},
    {20,
     {7440, 5190},
     {{"Frame1", "", {0, 0, 3975, 5055}},
      {"Frame5", "Frame1", {120, 360, 3735, 1695}},
      {"Frame3", "Frame1", {120, 2160, 3735, 1215}},
      {"Label3", "Frame3", {240, 360, 3375, 615}},
      {"Frame6", "Frame1", {120, 3480, 3735, 1455}},
      {"Frame2", "", {4080, 0, 3255, 4335}},
      {"Frame4", "Frame2", {120, 2160, 3015, 1215}},
      {"Command1", "Frame4", {120, 360, 2775, 615}},
      {"Command2", "Frame2", {240, 3480, 2775, 615}},
      {"Command3", "", {4320, 4440, 2775, 615}}}},
    {21,
     {7440, 6945},
     {{"Frame1", "", {0, 0, 3975, 6855}},
      {"Frame5", "Frame1", {120, 240, 3735, 1695}},
      {"Frame3", "Frame1", {120, 1920, 3735, 3375}},
      {"Label3", "Frame3", {120, 240, 3495, 735}},
      {"Frame6", "Frame1", {120, 5400, 3735, 1335}},
      {"Frame2", "", {4080, 0, 3255, 5295}},
      {"Frame4", "Frame2", {120, 1920, 3015, 1815}},
      {"Command1", "Frame4", {120, 360, 2775, 1335}},
      {"Command2", "Frame2", {240, 3840, 2775, 1335}},
      {"Command3", "", {4320, 5400, 2775, 1455}},
      {"Image1", "Frame3", {240, 960, 3150, 2325}}}},
    {22,
     {7440, 6945},
     {{"Frame1", "", {0, 0, 3975, 6855}},
      {"Frame5", "Frame1", {120, 360, 3735, 1695}},
      {"Frame3", "Frame1", {120, 2160, 3735, 3135}},
      {"Label3", "Frame3", {120, 240, 3495, 855}},
      {"Frame6", "Frame1", {120, 5280, 3735, 1455}},
      {"Frame2", "", {4080, 0, 3255, 5295}},
      {"Frame4", "Frame2", {120, 2160, 3015, 1695}},
      {"Command1", "Frame4", {120, 360, 2775, 1215}},
      {"Command2", "Frame2", {240, 3960, 2775, 1215}},
      {"Command3", "", {4320, 5400, 2775, 1455}},
      {"Image1", "Frame3", {240, 840, 3300, 2265}}}},
    {23,
     {7440, 6960},
     {{"Frame1", "", {0, 0, 3975, 6855}},
      {"Frame5", "Frame1", {120, 360, 3735, 1695}},
      {"Frame3", "Frame1", {120, 2160, 3735, 3135}},
      {"Label3", "Frame3", {120, 240, 3495, 495}},
      {"Frame6", "Frame1", {120, 5280, 3735, 1455}},
      {"Frame2(0)", "", {4080, 0, 3255, 5295}},
      {"Frame4", "Frame2(0)", {120, 2160, 3015, 1695}},
      {"Command1", "Frame4", {120, 360, 2775, 1215}},
      {"Command2", "Frame2(0)", {240, 3960, 2775, 1215}},
      {"Command3", "", {4320, 5400, 2775, 1455}},
      {"Image2", "Frame3", {240, 720, 3300, 2235}}}},
};

// What every ticket keeps of the examination's standard window.
const QList<Placed> StandardPlaces = {
    {"Frame7", "Frame5", {120, 240, 3495, 975}},   {"Label1", "Frame7", {480, 240, 255, 375}},
    {"Label2", "Frame7", {1800, 240, 1335, 255}},  {"Label8", "Frame7", {480, 600, 495, 255}},
    {"Label9", "Frame7", {2400, 600, 615, 255}},   {"Label10", "Frame5", {600, 1320, 1335, 255}},
    {"Label11", "Frame5", {2520, 1320, 615, 255}}, {"Label6", "Frame6", {120, 360, 615, 375}},
    {"Label7", "Frame6", {360, 960, 615, 255}},    {"Label12", "Frame6", {1320, 360, 615, 495}},
    {"Label13", "Frame6", {1560, 960, 615, 255}},  {"Label14", "Frame6", {2520, 360, 855, 375}},
    {"Label15", "Frame6", {2760, 960, 615, 255}},  {"Combo1", "Frame2", {120, 360, 3015, 315}},
};

// Controls that tickets 21 to 23 hold where nobody sees them.
const QList<Placed> CoveredPlaces = {
    {"Label4", "Frame1", {120, 3960, 1215, 495}},
    {"Label5", "Frame1", {2520, 3960, 1215, 375}},
};

// Converts each of the four values separately with twipsToPixels, so the width is converted on its
// own rather than taken as right minus left.
QRect pixels(const TwipRect &twips)
{
    using form::twipsToPixels;
    return {twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width),
            twipsToPixels(twips.height)};
}

// Checks one control against a Placed entry: first its entry in the form definition, then the
// widget built from it.
void checkPlaced(FormWindow *window, const Placed &expected)
{
    // Failure messages are prefixed with the window and control names, because many controls are
    // checked in one test row.
    const QString context = window->objectName() + " " + expected.control;
    const form::ControlDefinition *definition = window->definition().control(expected.control);
    QVERIFY2(definition, qPrintable(context));
    // Exact twip equality: the definition must hold the very numbers in the table.
    QVERIFY2(definition->geometry == expected.twips, qPrintable(context));
    QWidget *widget = controlOf<QWidget>(window, expected.control);
    QVERIFY2(widget, qPrintable(context));
    // An empty parent means the control sits directly on the window.
    if (expected.parent.isEmpty())
        QCOMPARE(widget->parentWidget(), window);
    else
        QCOMPARE(widget->parentWidget()->objectName(), expected.parent);
    // The widget's pixel rectangle must equal the table's twips converted by pixels().
    QCOMPARE(widget->geometry(), pixels(expected.twips));
    // A picture box must carry a picture shown at its natural size, so the widget neither
    // stretches nor clips it.
    if (auto *picture = qobject_cast<form::PictureBox *>(widget)) {
        QVERIFY(picture->hasPicture());
        QCOMPARE(picture->naturalSize(), widget->size());
    }
}

} // namespace

// Each slot makes its own Run, so no window or count carries over from one slot to the next.
class TestGearTest : public QObject {
    Q_OBJECT
  private slots:
    // setUpProgramForTests runs once, before all slots.
    void initTestCase() { setUpProgramForTests(); }

    void startsWithTheMenuInFrontOfTheBackdrop()
    {
        Run run;
        QVERIFY(run.backdrop()->isVisible());
        QVERIFY(run.backdrop()->isMaximized());
        // The caption is compared letter for letter, including its runs of blanks.
        QCOMPARE(run.backdrop()->windowTitle(),
                 QStringLiteral("Проверка   знаний   по   деталям машин   =   ЗЕВТИ    =  "
                                " кафедра   ТЕОРВАЛИКИ   =   ТАЛЬВЕРОВ Н.Ф."));
        QVERIFY(run.menu()->isVisible());
        // A click on the backdrop cannot bury the menu: it is kept in front of it.
        QCOMPARE(run.menu()->parentWidget(), run.backdrop());
        // Although it has the backdrop as parent, the menu is still a separate window, not a
        // control drawn inside the backdrop.
        QVERIFY(run.menu()->isWindow());
        QCOMPARE(run.progress(), QStringLiteral("+ 0 0"));
        // Focus starts on the take button, so key presses go to it.
        QCOMPARE(QApplication::focusWidget(), button(run.menu(), "Command4"));
        // No ticket form exists before the first take.
        QVERIFY(!run.test.forms().find("Form18"));
        // Before any ticket is taken, reactivating the menu changes neither its labels nor the
        // counts, unlike after the end.
        run.reactivateMenu();
        QCOMPARE(run.progress(), QStringLiteral("+ 0 0"));
        QCOMPARE(run.test.state().ticketsTaken, 0);
        QVERIFY(!run.test.forms().find("Form18"));
    }

    void menuHandsTheTicketsOverInOrder()
    {
        // The log is made before Run so that ticket 18's first show is seen.
        ShowLog log;
        Run run;
        run.take();
        QCOMPARE(run.openTickets(), QList<int>{18});
        // The menu stays hidden while a ticket is open.
        QVERIFY(!run.menu()->isVisible());
        QCOMPARE(run.test.state().ticketsTaken, 1);
        // Each ticket gets two accepted answers of five, so it scores 10 and the average stays at
        // 2.
        for (int n = 18; n < 23; ++n) {
            answerTicket(run.ticket(n), 2);
            run.leave(run.ticket(n), "Command2");
            QCOMPARE(run.openTickets(), QList<int>{n + 1});
            QVERIFY(!run.menu()->isVisible());
            // What the menu showed for the moment of the hand-over.
            QCOMPARE(labelText(run.menu(), "Label17"), QString::number(n - 17));
            // ticketsTaken runs one ahead of the label: n - 16 against n - 17.
            QCOMPARE(run.test.state().ticketsTaken, n - 16);
        }
        answerTicket(run.ticket(23), 2);
        run.leave(run.ticket(23), "Command2");
        QVERIFY(run.openTickets().isEmpty());
        QVERIFY(run.menu()->isVisible());
        // After 23 the take button is disabled and six tickets are counted; tickets of 10 points
        // over five answers each average 2.
        QCOMPARE(run.progress(), QStringLiteral("- 6 2"));
        // Leaving the last ticket leaves ticketsTaken at 8, not 6.
        QCOMPARE(run.test.state().ticketsTaken, 8);
        // Each ticket was shown exactly once, in number order.
        QCOMPARE(log.shown, (QList<int>{18, 19, 20, 21, 22, 23}));
        // Leaving only by next buttons keeps earlyExitFlag clear.
        QVERIFY(!run.test.state().grade.earlyExitFlag);
    }

    // Each row ends the test in a different way. shown holds the count label at the end and after
    // each of two reactivations; grade is the average written with a comma; taken is ticketsTaken
    // at the end. Example, exit on 22 after one: tickets 18 to 21 give 15 points each and the one
    // accepted answer on 22 gives 5, so 65 points over 21 answers is 3.095, shown as 3,1.
    void finishedMenu_data()
    {
        QTest::addColumn<int>("leaveOn");
        QTest::addColumn<int>("answersOnIt");
        QTest::addColumn<QStringList>("shown"); // at the end and at two activations after it
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("taken");
        QTest::newRow("six tickets") << NoTicketLeft << 0 << QStringList{"6", "8", "10"} << "3" << 8;
        // Nothing is answered, so the grade is 0 and the count is 1, from ticket 18 alone.
        QTest::newRow("exit on 18 unanswered") << 18 << 0 << QStringList{"1", "3", "5"} << "0" << 3;
        QTest::newRow("exit on 19 after its five") << 19 << 5 << QStringList{"2", "4", "6"} << "3" << 4;
        // Tickets 18 and 19 give 30 points and two accepted answers on 20 give 10: 40 points over
        // 12 answers is 3.33.
        QTest::newRow("exit on 20 after two") << 20 << 2 << QStringList{"3", "5", "7"} << "3,33" << 5;
        QTest::newRow("exit on 21 unanswered") << 21 << 0 << QStringList{"4", "6", "8"} << "3" << 6;
        QTest::newRow("exit on 22 after one") << 22 << 1 << QStringList{"5", "7", "9"} << "3,1" << 7;
        // Here the count rises by three per reactivation, against two in the other rows.
        QTest::newRow("exit on 23 after its five") << 23 << 5 << QStringList{"6", "9", "12"} << "3" << 9;
    }
    void finishedMenu()
    {
        QFETCH(int, leaveOn);
        QFETCH(int, answersOnIt);
        QFETCH(QStringList, shown);
        QFETCH(QString, grade);
        QFETCH(int, taken);
        // ends.count() must stay 0 to the end: reaching the finished menu does not end the
        // program.
        EndRecorder ends;
        Run run;
        runUntil(run, leaveOn, answersOnIt);
        // A failing QVERIFY inside runUntil only returns from runUntil, so the failure is caught
        // here before later checks use a broken state.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.openTickets().isEmpty());
        QVERIFY(run.menu()->isVisible());
        // ticketCounter is the position of the last ticket reached, counting from 1: leaving on 20
        // gives 3, and going through all six gives 6.
        QCOMPARE(run.test.state().ticketCounter, leaveOn == NoTicketLeft ? 6 : leaveOn - 17);
        // leftEarly holds exactly when a ticket was left by its exit button.
        QCOMPARE(run.test.state().grade.leftEarly(), leaveOn != NoTicketLeft);
        QCOMPARE(run.progress(), "- " + shown[0] + " " + grade);
        QCOMPARE(run.test.state().ticketsTaken, taken);
        // Each reactivation shows the next count in shown, while the grade stays the same.
        for (int i = 1; i < shown.size(); ++i) {
            run.reactivateMenu();
            QCOMPARE(run.progress(), "- " + shown[i] + " " + grade);
        }
        QVERIFY(run.openTickets().isEmpty());
        QCOMPARE(ends.count(), 0);
    }

    void finishedMenuTakesNoMoreTickets()
    {
        Run run;
        // Leaving 18 by its exit button at once finishes the test with "- 1 0".
        runUntil(run, 18, 0);
        const QString finished = run.progress();
        // Command4 is disabled, so a click on it does nothing.
        run.take();
        // Return and Space sent to the menu must not take a ticket either.
        QTest::keyClick(run.menu(), Qt::Key_Return);
        QTest::keyClick(run.menu(), Qt::Key_Space);
        // Even a press that reached the button would neither hide the menu nor open a ticket.
        static_cast<geartest::GearTestMenu *>(run.menu())->takeTicket();
        // settle lets any hand-over that was started finish, so the checks below would see it.
        settle();
        QVERIFY(run.menu()->isVisible());
        QVERIFY(run.openTickets().isEmpty());
        QCOMPARE(run.progress(), finished);
    }

    void ticketButtonsAndTotals()
    {
        Run run;
        run.take();
        TicketWindow *first = run.ticket(18);
        // Before any answer, the three running totals are empty, not 0.
        for (const char *total : {"Label7", "Label13", "Label15"})
            QCOMPARE(labelText(first, total), QString());
        // The ticket's own labels start at 0.
        for (const char *own : {"Label8", "Label9", "Label11"})
            QCOMPARE(labelText(first, own), QStringLiteral("0"));
        // Focus starts on the exit button of a newly opened ticket.
        QCOMPARE(QApplication::focusWidget(), button(first, "Command3"));
        // Next stays disabled until the ticket's five answers are in.
        QVERIFY(!button(first, "Command2")->isEnabled());
        const QStringList &right = first->ticket().acceptedAnswers;
        // One accepted answer makes the answer count (Label13) 1 and enables the exit button.
        chooseAndAnswer(first, right[0]);
        QCOMPARE(labelText(first, "Label13"), QStringLiteral("1"));
        QVERIFY(button(first, "Command3")->isEnabled());
        for (int i = 1; i < 5; ++i)
            chooseAndAnswer(first, right[i]);
        // Five accepted answers at 5 points each make 25.
        QCOMPARE(labelText(first, "Label11"), QStringLiteral("25"));
        // After five answers Command1 is disabled, so no sixth answer can be given, while Next and
        // Exit are enabled.
        QVERIFY(!button(first, "Command1")->isEnabled());
        QVERIFY(button(first, "Command2")->isEnabled());
        QVERIFY(button(first, "Command3")->isEnabled());
        // Each answer removes its entry: 15 offered less 5 answered leaves 10, and the list falls
        // back to its first entry.
        QCOMPARE(answerList(first)->count(), 10);
        QCOMPARE(answerList(first)->currentIndex(), 0);
        QCOMPARE(answerList(first)->currentText(), answerList(first)->itemText(0));
        run.leave(first, "Command2");
        TicketWindow *second = run.ticket(19);
        QVERIFY(second && second->isVisible());
        // Carried over to ticket 19: total points 25, answers 5, average 25 / 5 = 5. The ticket's
        // own score restarts at 0.
        QCOMPARE(labelText(second, "Label7"), QStringLiteral("25"));
        QCOMPARE(labelText(second, "Label13"), QStringLiteral("5"));
        QCOMPARE(labelText(second, "Label15"), QStringLiteral("5"));
        QCOMPARE(labelText(second, "Label11"), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), button(second, "Command3"));
    }

    void tabOrderLeadsFromTheExitButton()
    {
        Run run;
        run.take();
        TicketWindow *window = run.ticket(18);
        // Tab from the exit button leads to the answer button first.
        QTest::keyClick(button(window, "Command3"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(window, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Focus may land on the combo box itself or on a child of it, such as its line edit when
        // the list is editable; both count.
        QVERIFY(focus == answerList(window) || answerList(window)->isAncestorOf(focus));
        // Five answers, none of them accepted, disable Command1 and enable Command2, so Tab from
        // the exit button now reaches Command2.
        answerTicket(window, 0);
        button(window, "Command3")->setFocus();
        QTest::keyClick(button(window, "Command3"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(window, "Command2"));
    }

    void focusedExitButtonLeavesAJustOpenedTicket_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("progress");
        // progress is what the menu shows after the key. On 18 nothing is answered, giving "- 1
        // 0". On 21, three full tickets of 15 points over 15 answers give an average of 3 and a
        // count of 4.
        QTest::newRow("Enter on 18") << int(Qt::Key_Return) << 18 << "- 1 0";
        QTest::newRow("keypad Enter on 18") << int(Qt::Key_Enter) << 18 << "- 1 0";
        QTest::newRow("Space on 18") << int(Qt::Key_Space) << 18 << "- 1 0";
        QTest::newRow("Enter on 21") << int(Qt::Key_Return) << 21 << "- 4 3";
        QTest::newRow("Space on 23") << int(Qt::Key_Space) << 23 << "- 6 3";
    }
    void focusedExitButtonLeavesAJustOpenedTicket()
    {
        QFETCH(int, key);
        QFETCH(int, ticket);
        QFETCH(QString, progress);
        Run run;
        run.take();
        // Earlier tickets get three accepted answers of five, 15 points each.
        for (int n = 18; n < ticket; ++n) {
            answerTicket(run.ticket(n), 3);
            run.leave(run.ticket(n), "Command2");
        }
        TicketWindow *window = run.ticket(ticket);
        QVERIFY(window && window->isVisible());
        // The exit button has focus as soon as a ticket opens, so a single key press leaves the
        // ticket.
        QCOMPARE(QApplication::focusWidget(), button(window, "Command3"));
        // Return, keypad Enter and Space must each act as a press of the focused exit button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        settle();
        QVERIFY(!window->isVisible());
        QVERIFY(run.openTickets().isEmpty());
        // Leaving by a key counts as an early exit, just as a click does.
        QVERIFY(run.test.state().grade.leftEarly());
        QCOMPARE(run.progress(), progress);
    }

    void workedValues_data()
    {
        QTest::addColumn<QList<bool>>("answers"); // accepted or not, in the order given, five a ticket
        QTest::addColumn<QString>("average");
        QTest::addColumn<double>("grade");
        QTest::addColumn<QString>("menuGrade");
        // The ticket label shows up to 15 significant digits with a decimal comma, while the state
        // and the menu round to two places. Example: 5, 0 and 5 is 10 points over 3 answers,
        // 3.333…, rounded to 3.33.
        QTest::newRow("5, 0 and 5") << QList<bool>{true, false, true} << "3,33333333333333" << 3.33 << "3,33";
        QTest::newRow("35 points over 8 answers")
            << QList<bool>{true, true, true, true, true, true, true, false} << "4,375" << 4.38 << "4,38";
        QTest::newRow("two right of six")
            << QList<bool>{true, false, false, false, false, true} << "1,66666666666667" << 1.67 << "1,67";
    }
    void workedValues()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QString, average);
        QFETCH(double, grade);
        QFETCH(QString, menuGrade);
        Run run;
        run.take();
        // Answer i goes to the open ticket. Each fifth answer (i % 5 == 4) is followed by
        // Command2, so answers six to eight go to ticket 19.
        for (int i = 0; i < answers.size(); ++i) {
            TicketWindow *window = run.openTicket();
            QVERIFY(window);
            const QStringList &right = window->ticket().acceptedAnswers;
            QComboBox *list = answerList(window);
            int entry = 0;
            // Picks the first entry whose acceptance matches answers[i]; right holds this ticket's
            // accepted texts.
            while (right.contains(list->itemText(entry)) != answers[i])
                ++entry;
            chooseAndAnswer(window, list->itemText(entry));
            if (i % 5 == 4)
                run.leave(window, "Command2");
        }
        TicketWindow *last = run.openTicket();
        // Label15 is the running average on the ticket that is still open.
        QCOMPARE(labelText(last, "Label15"), average);
        // roundedGrade is compared as a double rounded to two places.
        QCOMPARE(*run.test.state().grade.roundedGrade, grade);
        // Leaving by the exit button writes the rounded grade into the menu.
        run.leave(last, "Command3");
        QCOMPARE(labelText(run.menu(), "Label20"), menuGrade);
    }

    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("remaining");
        // Only an exact match with an accepted text scores, so a small letter or a trailing blank
        // scores 0. remaining shows that an entry leaves the list whenever the typed text equals
        // it, right or wrong (15 becomes 14), while text matching no entry removes nothing.
        QTest::newRow("an accepted answer typed") << "Надежность"
                                                  << "5" << 14;
        QTest::newRow("with a small letter") << "надежность"
                                             << "0" << 15;
        QTest::newRow("with a closing blank") << "Надежность "
                                              << "0" << 15;
        QTest::newRow("no entry of the list") << "Шум"
                                              << "0" << 15;
        QTest::newRow("a wrong entry typed") << "Малая долговечность"
                                             << "0" << 14;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, score);
        QFETCH(int, remaining);
        Run run;
        run.take();
        TicketWindow *window = run.ticket(18);
        typeAndAnswer(window, typed);
        QCOMPARE(labelText(window, "Label9"), score);
        // Every typed answer counts as one answer given, whether it scores or not.
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("1"));
        QCOMPARE(answerList(window)->count(), remaining);
        // The list returns to its first entry after each answer.
        QCOMPARE(answerList(window)->currentText(), answerList(window)->itemText(0));
        // The typed text is never left among the entries.
        QVERIFY(!entries(window).contains(typed));
    }

    void contentOfTheTickets_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QList<int>>("accepted"); // positions in the list, from 1, in the order compared
        // Positions count from 1: ticket 18's {6, 8, 9, 12, 14} name its sixth, eighth, ninth,
        // twelfth and fourteenth offered texts.
        QTest::addRow("ticket 18") << 18 << QStringLiteral("Билет 18    Проверка знаний по деталям машин")
                                << QStringLiteral("Выберите из списка 5 достоинств цилиндрических передач ")
                                << QStringList{
                                       "Самопредохранение от перегрузок",
                                       "Передача энергии на любые расстояния",
                                       "Относительно низкий КПД",
                                       "Непостоянство передаточного отношения",
                                       "Повышенные требования к точности изготовления",
                                       "Малое выделение тепла",
                                       "Малая долговечность",
                                       "Относительно большая долговечность",
                                       "КПД   0,96-0,98",
                                       "Большое выделение тепла",
                                       "Регулировка зацепления",
                                       "Надежность",
                                       "Осевые силы в зацеплении",
                                       "Постоянство передаточного отношения",
                                       "Не знаю",
                                   }
                                << QList<int>{6, 8, 9, 12, 14};
        QTest::addRow("ticket 19") << 19 << QStringLiteral("Билет 19    Проверка знаний по деталям машин")
                                << QStringLiteral("Выберите из списка 5 недостатков цилиндрических передач ")
                                << QStringList{
                                       "Отсутствие самопредохранения от перегрузок",
                                       "Передача энергии на любые расстояния",
                                       "Относительно низкий КПД",
                                       "Непостоянство передаточного отношения",
                                       "Повышенные требования к точности изготовления",
                                       "Необходимость смазки",
                                       "Малая долговечность",
                                       "Пониженная точность",
                                       "Вибрация при высоких скоростях",
                                       "Большое выделение тепла",
                                       "Регулировка зацепления",
                                       "Малая надежность",
                                       "Осевые силы в зацеплении косозубых колес",
                                       "Окружная сила на колесе",
                                       "Не знаю",
                                   }
                                << QList<int>{1, 5, 6, 9, 13};
        QTest::addRow("ticket 20") << 20 << QStringLiteral("Билет 20    Проверка знаний по деталям машин")
                                << QStringLiteral("  Выберите   из   списка   5   критериев работоспособности и расчета или видов повреждений цилиндрических передач.")
                                << QStringList{
                                       "Тепловой расчет",
                                       "Расчет по тяговой способности",
                                       "Динамическая грузоподъемность",
                                       "Заедание зубьев",
                                       "Статическая грузоподъемность",
                                       "Регулировка зацепления",
                                       "Контактная прочность",
                                       "Расчет зубьев на срез",
                                       "Появление осевых сил",
                                       "Поверхностное усталостное выкрашивание",
                                       "Недогрузка передачи",
                                       "Напряжения изгиба зубьев",
                                       "Непостоянство числа зубьев, находящихся в зацеплении",
                                       "Абразивный износ",
                                       "Не знаю",
                                   }
                                << QList<int>{4, 7, 10, 12, 14};
        QTest::addRow("ticket 21") << 21 << QStringLiteral("Билет 21    Проверка знаний по деталям машин")
                                << QStringLiteral("   Выберите из списка 5 правильных ответов для цилиндрической передачи, замедляющей частоту    вращения    с    n1    до    n2.")
                                << QStringList{
                                       "Передаточное число = 1/2",
                                       "Передаточное отношение = 1/2",
                                       "Передаточное число = Z1/Z2",
                                       "Передаточное отношение = Z1/Z2",
                                       "Передаточное число = n2/n1",
                                       "Передаточное число = 2",
                                       "Передаточное отношение = 2",
                                       "Передаточное число = 4",
                                       "Передаточное число = Z2/z1",
                                       "Передаточное отношение = 4",
                                       "n1 = n2/2",
                                       "Передаточное отношение = n1/n2",
                                       "n2 = 2n1",
                                       "n2 = n1/2",
                                       "Не знаю",
                                   }
                                << QList<int>{6, 7, 9, 12, 14};
        QTest::addRow("ticket 22") << 22 << QStringLiteral("Билет 22    Проверка знаний по деталям машин")
                                << QStringLiteral("  Выберите из списка 5 правильных ответов для  данной  схемы,  если  n1=1000 об/мин, Z1  =  Z3  =  20,   Z2  =  40,   Z4  =  80.")
                                << QStringList{
                                       "n2 = 125 об/мин",
                                       "n3 = 125 об/мин",
                                       "n4 = 500 об/мин",
                                       "Общее передаточное число = 8",
                                       "Общее передаточное отношение = 8",
                                       "n2 = 100 об/мин",
                                       "n3 = 100 об/мин",
                                       "n4 = 100 об/мин",
                                       "n2 = n4",
                                       "Общее передаточное число = (Z2/Z1)*(Z4/Z3)",
                                       "n3 = n4",
                                       "Общее передаточное отношение = n4/n1",
                                       "n4 = n1/8",
                                       "n1 = n3",
                                       "Не знаю",
                                   }
                                << QList<int>{4, 5, 10, 12, 13};
        QTest::addRow("ticket 23") << 23 << QStringLiteral("Билет 23    Проверка знаний по деталям машин")
                                << QStringLiteral("  Выберите из списка 5 правильных ответов для  данной  схемы,  где  n1 = 1000 об/мин.")
                                << QStringList{
                                       "n2 = 1000 об/мин",
                                       "n3 = 500 об/мин",
                                       "n3 = 1000 об/мин",
                                       "n2 = n1",
                                       "n2 = 500 об/мин",
                                       "n2 = n3",
                                       "Общее передаточное число = 1",
                                       "n2 = 2000 об/мин",
                                       "n3 = 2000 об/мин",
                                       "n3 = 4000 об/мин",
                                       "Общее передаточное отношение = 1",
                                       "n2 = n1/U21",
                                       "n3 = n2/U32",
                                       "n3 = n1/(Z2/Z1)*(Z2/Z3)",
                                       "Не знаю",
                                   }
                                << QList<int>{3, 5, 7, 11, 14};
    }
    void contentOfTheTickets()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, task);
        QFETCH(QStringList, offered);
        QFETCH(QList<int>, accepted);
        Run run;
        // show makes the ticket appear directly, without the menu, so each ticket is checked on
        // its own.
        auto *window = qobject_cast<TicketWindow *>(run.test.forms().show(form::formName(number)));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(controlOf<QGroupBox>(window, "Frame5")->title(),
                 QStringLiteral(" Б и л е т   № %1").arg(number));
        QCOMPARE(labelText(window, "Label3"), task);
        // Ticket 23 names its list frame Frame2(0).
        auto *listFrame = controlOf<QGroupBox>(window, number == 23 ? "Frame2(0)" : "Frame2");
        QVERIFY(listFrame);
        QCOMPARE(listFrame->title(), QStringLiteral("Список "));
        QCOMPARE(controlOf<QGroupBox>(window, "Frame1")->title(),
                 QStringLiteral("Проверка знаний по деталям машин"));
        QCOMPARE(button(window, "Command1")->text(), QStringLiteral("О  Т  В  Е  Т"));
        QCOMPARE(button(window, "Command2")->text(), QStringLiteral("СЛЕДУЮЩИЙ БИЛЕТ"));
        QCOMPARE(button(window, "Command3")->text(), QStringLiteral("В  Ы  Х  О Д"));
        // The entries must match in number, text and order; in every row the last entry is the
        // same text.
        QCOMPARE(entries(window), offered);
        QCOMPARE(answerList(window)->currentIndex(), 0);
        QStringList acceptedTexts;
        // Position 1 is index 0.
        for (int position : accepted)
            acceptedTexts.append(offered[position - 1]);
        // Order counts here: the accepted answers must come in the ticket's order, which in every
        // row follows list order.
        QCOMPARE(window->ticket().acceptedAnswers, acceptedTexts);
        for (const QString &text : std::as_const(acceptedTexts))
            chooseAndAnswer(window, text);
        // The five accepted answers score 5 each, 25 in all.
        QCOMPARE(labelText(window, "Label11"), QStringLiteral("25"));
    }

    void layoutOfTheTickets_data()
    {
        QTest::addColumn<int>("index");
        // One row per TicketLayouts entry, named by its ticket number.
        for (int i = 0; i < TicketLayouts.size(); ++i)
            QTest::addRow("ticket %d", TicketLayouts[i].ticket) << i;
    }
    void layoutOfTheTickets()
    {
        QFETCH(int, index);
        const Layout &layout = TicketLayouts[index];
        Run run;
        FormWindow *window = run.test.forms().show(form::formName(layout.ticket));
        QCOMPARE(QSize(window->definition().clientWidth, window->definition().clientHeight), layout.client);
        // The window size is the client size converted to pixels, with no frame added, because the
        // window is frameless (checked next).
        QCOMPARE(window->size(), pixels({0, 0, layout.client.width(), layout.client.height()}).size());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QList<Placed> places = layout.placed;
        // place is a copy, so renaming its parent for ticket 23 leaves StandardPlaces unchanged.
        for (Placed place : StandardPlaces) {
            if (layout.ticket == 23 && place.parent == "Frame2")
                place.parent = "Frame2(0)";
            places.append(place);
        }
        for (const Placed &place : std::as_const(places)) {
            checkPlaced(window, place);
            // A failing QVERIFY in checkPlaced only returns from checkPlaced, so the slot stops
            // here at the first wrong control.
            if (QTest::currentTestFailed())
                return;
        }
        QList<Placed> hidden;
        // Tickets 21 to 23 carry Label4 and Label5 beneath other controls; ticket 23 also carries
        // an Image1(1) at the window's corner.
        if (layout.ticket >= 21)
            hidden = CoveredPlaces;
        if (layout.ticket == 23)
            hidden.append({"Image1(1)", "", {0, 0, 3300, 2235}});
        for (const Placed &place : std::as_const(hidden)) {
            checkPlaced(window, place);
            if (QTest::currentTestFailed())
                return;
            // Each of these controls must exist at its place yet lie fully behind a later opaque
            // sibling.
            QVERIFY2(covered(controlOf<QWidget>(window, place.control)), qPrintable(place.control));
        }
        // Exactly one Label4 on tickets 21 to 23, and none on 18 to 20.
        QCOMPARE(window->findChildren<QWidget *>("Label4").size(), layout.ticket >= 21 ? 1 : 0);
        if (layout.ticket >= 21) {
            QCOMPARE(labelText(window, "Label4"), QStringLiteral("Количество признаков"));
            QCOMPARE(labelText(window, "Label5"), QStringLiteral("Суммарная оценка"));
        }
        // Image1(1) holds the same picture as Image2.
        if (layout.ticket == 23)
            QCOMPARE(window->definition().control("Image1(1)")->picture,
                     window->definition().control("Image2")->picture);
    }

    void menuWindow()
    {
        Run run;
        FormWindow *menu = run.menu();
        QCOMPARE(menu->windowTitle(),
                 QStringLiteral(
                     "Проверка знаний по ДЕТАЛЯМ МАШИН (цилиндрич. передачи) = ЗЕВТИ = ТАЛЬВЕРОВ Н.Ф."));
        QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
        // The menu is 612 by 391 pixels, smaller than the 697 by 505 picture, which overhangs it
        // on every side.
        QCOMPARE(menu->size(), QSize(612, 391));
        auto *picture = controlOf<form::PictureBox>(menu, "Image2");
        QVERIFY(picture && picture->hasPicture());
        QCOMPARE(picture->naturalSize(), QSize(697, 505));
        // At -32, -24, the picture reaches to 665 and 481, so the window edges cut it on all four
        // sides.
        QCOMPARE(picture->geometry(), QRect(-32, -24, 697, 505));
        // The picture lies behind both frames of the menu.
        const QObjectList &layers = picture->parentWidget()->children();
        // Earlier children are painted first, so a lower index puts the picture behind the frame.
        QVERIFY(layers.indexOf(picture) < layers.indexOf(controlOf<QWidget>(menu, "Frame1")));
        QVERIFY(layers.indexOf(picture) < layers.indexOf(controlOf<QWidget>(menu, "Frame2")));
        QCOMPARE(button(menu, "Command4")->text(), QStringLiteral("Б Е Р И Т Е       Б И Л Е Т"));
        // Label17 lets the picture show through, while Label20 paints its own background.
        QVERIFY(!label(menu, "Label17")->autoFillBackground());
        QVERIFY(label(menu, "Label20")->autoFillBackground());
    }

    // The menu's texts letter for letter: their runs of blanks place the words in the frames' captions and
    // carry the instructions' lines, and three words of the instructions are broken by a hyphen and a blank.
    void menuCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("outer frame without a caption") << "Frame5"
                                                       << "";
        QTest::newRow("section frame") << "Frame1"
                                       << "Раздел \"ЦИЛИНДРИЧЕСКИЕ ПЕРЕДАЧИ\"";
        QTest::newRow("task frame: 8 blanks, spaced letters, 29 blanks, (6, 5 blanks, БИЛЕТОВ), 3 blanks")
            << "Frame3"
            << "        З А Д А Н И Е                             (6     БИЛЕТОВ)   ";
        QTest::newRow("instructions with three broken words")
            << "Label3"
            << "    В каждом билете разверните список. Выберите из него 5 правильных ответов. "
               "Подтвердите выбор нажа- тием кнопки \"ОТВЕТ\" (ВЫБОР). После 5 ответов наж- мите кнопку "
               "\"СЛЕДУЮЩИЙ БИЛЕТ\". Для преждевре- менного выхода из программы - кнопка \"ВЫХОД\".          "
               "За правильный ответ-5 баллов; за неправильный - 0.";
        QTest::newRow("button frame without a caption") << "Frame2"
                                                        << "";
        QTest::newRow("take button: 7 blanks between the words") << "Command4"
                                                                 << "Б Е Р И Т Е       Б И Л Е Т";
        QTest::newRow("totals frame: a blank before, two after") << "Frame6"
                                                                 << " ОБЩИЙ  ИТОГ  ПРОВЕРКИ  ";
        QTest::newRow("count heading with a leading blank") << "Label16"
                                                            << " Кол-во билетов";
        QTest::newRow("grade heading: 3 blanks after Средний") << "Label14"
                                                               << "Средний   балл (0-5)";
    }
    void menuCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        Run run;
        QWidget *shown = controlOf<QWidget>(run.menu(), control);
        QVERIFY(shown);
        // The text is read according to the kind of widget: group box title, label text, or
        // otherwise button text.
        if (auto *frame = qobject_cast<QGroupBox *>(shown))
            QCOMPARE(frame->title(), caption);
        else if (auto *text = qobject_cast<QLabel *>(shown))
            QCOMPARE(text->text(), caption);
        else
            QCOMPARE(qobject_cast<QPushButton *>(shown)->text(), caption);
    }

    void valueLabelsDragOnlyAnOutline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("count") << "Label17";
        QTest::newRow("grade") << "Label20";
    }
    void valueLabelsDragOnlyAnOutline()
    {
        QFETCH(QString, name);
        Run run;
        QLabel *value = label(run.menu(), name);
        // Both value labels are OutlineDragLabel widgets.
        QVERIFY(qobject_cast<form::OutlineDragLabel *>(value));
        const QRect place = value->geometry();
        // Press at (3, 3), move to (40, 30) with the left button held, then release there.
        QTest::mousePress(value, Qt::LeftButton, {}, QPoint(3, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), value->mapToGlobal(QPointF(40, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(value, &move);
        QTest::mouseRelease(value, Qt::LeftButton, {}, QPoint(40, 30));
        // The label ends where it started, since dragging moves only an outline, and the counts
        // stay unchanged.
        QCOMPARE(value->geometry(), place);
        QCOMPARE(run.progress(), QStringLiteral("+ 0 0"));
    }

    void ticketsAgreeWithTheExamination()
    {
        GearTest gear;
        examination::Examination exam;
        // Sorting both lists compares the texts regardless of the order in which each program
        // gives them.
        const auto sorted = [](QStringList texts) {
            texts.sort();
            return texts;
        };
        QList<int> numbers;
        // Each gear ticket must also exist in the examination under the same number, with the same
        // offered and accepted texts.
        for (const ticket::Ticket &ours : gear.loadTickets()) {
            numbers.append(ours.number);
            const auto theirs =
                std::find_if(exam.loadTickets().begin(), exam.loadTickets().end(),
                             [&](const ticket::Ticket &t) { return t.number == ours.number; });
            QVERIFY(theirs != exam.loadTickets().end());
            QCOMPARE(sorted(ours.offeredAnswers), sorted(theirs->offeredAnswers));
            QCOMPARE(sorted(ours.acceptedAnswers), sorted(theirs->acceptedAnswers));
        }
        // The gear test holds exactly tickets 18 to 23, in that order.
        QCOMPARE(numbers, (QList<int>{18, 19, 20, 21, 22, 23}));
    }

    void closeBoxEndsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("backdrop") << "Form1";
        QTest::newRow("menu") << "Form0";
        // Form18 exists because the test body takes ticket 18 first.
        QTest::newRow("ticket") << "Form18";
    }
    void closeBoxEndsTheProgram()
    {
        QFETCH(QString, window);
        EndRecorder ends;
        Run run;
        run.take();
        // A close event sent directly stands in for the window's close box.
        QCloseEvent close;
        QApplication::sendEvent(run.test.forms().find(window), &close);
        // Closing any of the three windows ends the program exactly once.
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(TestGearTest)
#include "tst_geartest.moc"

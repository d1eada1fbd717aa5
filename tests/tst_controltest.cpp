// The control test's run: the title window, the chain of 53 tickets, the totals and the end on ticket 53.
#include "controltest.h"
#include "controltestanswers.h"
#include "ticketsupport.h"
#include "ticketwindow.h"

#include <QCloseEvent>
#include <QTest>

#include <algorithm>

using form::FormWindow;
using ticket::TicketWindow;

namespace {

// Finds ticket window number n by its form name and casts it to TicketWindow. The result is null
// while that form has not been made yet.
TicketWindow *ticketWindow(controltest::ControlTest &test, int number)
{
    return qobject_cast<TicketWindow *>(test.forms().find(form::formName(number)));
}

// Collects the names of the shown windows among Form1 to Form54, in number order. That range
// covers the 53 tickets and the title window, Form54. Forms not made yet are skipped because find
// returns null for them. Comparing the result with a one-name list proves that exactly that window
// is up.
QStringList visibleWindows(controltest::ControlTest &test)
{
    QStringList visible;
    for (int n = 1; n <= 54; ++n) {
        FormWindow *window = test.forms().find(form::formName(n));
        if (window && window->isVisible())
            visible.append(window->objectName());
    }
    return visible;
}

} // namespace

class TestControlTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the first test, so every test below works in the shared setup from
    // ticketsupport.
    void initTestCase() { setUpProgramForTests(); }

    void startsOnTheTitleWindow()
    {
        // After start only the title window exists. Ticket 1 is not made until the start button is
        // pressed, and all three totals begin at zero.
        controltest::ControlTest test;
        test.start(QStringLiteral("Form54"));
        FormWindow *title = test.forms().find("Form54");
        QVERIFY(title && title->isVisible());
        QVERIFY(!test.forms().find("Form1"));
        QVERIFY(button(title, "Command1")->isEnabled());
        QCOMPARE(button(title, "Command1")->text(), QStringLiteral("Б Е Р И Т Е       Б И Л Е Т"));
        // Only the length of the title text is pinned, at 465 characters, so any change to that
        // text fails here.
        QCOMPARE(labelText(title, "Label3").size(), 465);
        QCOMPARE(test.totals().totalPoints, 0);
        QVERIFY(!test.totals().totalAnswers && !test.totals().averagePoints);
    }

    void startButtonOpensTicketOneWithCountersAtZero()
    {
        controltest::ControlTest test;
        test.start(QStringLiteral("Form54"));
        click(test.forms().find("Form54"), "Command1");
        QCOMPARE(visibleWindows(test), QStringList{"Form1"});
        TicketWindow *first = ticketWindow(test, 1);
        // Right after the start button, every counter label on ticket 1 reads 0. That covers this
        // ticket's own counts and the running totals alike.
        for (const char *counter : {"Label7", "Label8", "Label9", "Label11", "Label13", "Label15"})
            QCOMPARE(labelText(first, counter), QStringLiteral("0"));
    }

    // Each row answers ticket 1 with that many accepted answers out of five. The average is points
    // over answers, written with a decimal comma: 3 accepted gives 3 / 5 = "0,6", and 5 gives "1".
    void nextTicketShowsTheTotalsSoFar_data()
    {
        QTest::addColumn<int>("accepted");
        QTest::addColumn<QString>("average");
        QTest::newRow("none") << 0 << "0";
        QTest::newRow("three") << 3 << "0,6";
        QTest::newRow("all five") << 5 << "1";
    }
    void nextTicketShowsTheTotalsSoFar()
    {
        QFETCH(int, accepted);
        QFETCH(QString, average);
        controltest::ControlTest test;
        test.start(QStringLiteral("Form54"));
        click(test.forms().find("Form54"), "Command1");
        answerTicket(ticketWindow(test, 1), accepted);
        // Command2 moves on, so ticket 1 must be hidden and ticket 2 must be the only window
        // shown.
        click(ticketWindow(test, 1), "Command2");
        QCOMPARE(visibleWindows(test), QStringList{"Form2"});
        TicketWindow *second = ticketWindow(test, 2);
        // Label7, Label13 and Label15 carry the totals into ticket 2: the points, the five answers
        // so far and the average. Label11 starts again at 0 on the new ticket.
        QCOMPARE(labelText(second, "Label7"), QString::number(accepted));
        QCOMPARE(labelText(second, "Label13"), QStringLiteral("5"));
        QCOMPARE(labelText(second, "Label15"), average);
        QCOMPARE(labelText(second, "Label11"), QStringLiteral("0"));
    }

    // All 53 tickets at five answers each make 265 answers. So 5 accepted per ticket gives 265
    // points and average "1", while 1 accepted gives 53 points and 53 / 265 = "0,2".
    void wholeRun_data()
    {
        QTest::addColumn<int>("acceptedPerTicket");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("average");
        QTest::newRow("every answer accepted") << 5 << "265"
                                               << "1";
        QTest::newRow("no answer accepted") << 0 << "0"
                                            << "0";
        QTest::newRow("one of five") << 1 << "53"
                                     << "0,2";
    }
    void wholeRun()
    {
        QFETCH(int, acceptedPerTicket);
        QFETCH(QString, points);
        QFETCH(QString, average);
        EndRecorder ends;
        controltest::ControlTest test;
        test.start(QStringLiteral("Form54"));
        click(test.forms().find("Form54"), "Command1");
        for (int n = 1; n <= 53; ++n) {
            TicketWindow *window = ticketWindow(test, n);
            QVERIFY2(window, qPrintable(QString::number(n)));
            QCOMPARE(visibleWindows(test), QStringList{window->objectName()});
            // Before ticket n is answered, Label13 holds the answers of all earlier tickets: 0 on
            // ticket 1, 10 on ticket 3.
            QCOMPARE(labelText(window, "Label13"), QString::number(5 * (n - 1)));
            // On the last ticket, Command3 is already disabled before its first answer.
            if (n == 53)
                QVERIFY(!button(window, "Command3")->isEnabled());
            answerTicket(window, acceptedPerTicket);
            // Ticket 53 is not left by Command2, so the loop ends with it still shown.
            if (n < 53)
                click(window, "Command2");
        }
        TicketWindow *last = ticketWindow(test, 53);
        QVERIFY(last->isVisible());
        // Once its five answers are given, ticket 53 has none of its three buttons enabled, and no
        // end has been recorded yet.
        for (const char *name : {"Command1", "Command2", "Command3"})
            QVERIFY2(!button(last, name)->isEnabled(), name);
        QCOMPARE(labelText(last, "Label7"), points);
        QCOMPARE(labelText(last, "Label13"), QStringLiteral("265"));
        QCOMPARE(labelText(last, "Label15"), average);
        QCOMPARE(ends.count(), 0);
        // The close box is the way out once no button is enabled.
        QCloseEvent close;
        // sendEvent delivers the close event synchronously, so the end count can be checked on the
        // next line.
        QApplication::sendEvent(last, &close);
        QCOMPARE(ends.count(), 1);
    }

    // Against the course's own answers, not the content's: the program carries each ticket's five, a text
    // accepted twice as twice, in any order, and each scores 1 when a student chooses it.
    void acceptedAnswers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("accepted");
        for (int n = 1; n <= ControlTestTickets; ++n)
            QTest::addRow("ticket %d", n) << n << courseAcceptedAnswers(n);
    }
    void acceptedAnswers()
    {
        QFETCH(int, number);
        QFETCH(QStringList, accepted);
        // Each ticket must carry exactly five accepted texts, counting a doubled text twice.
        QCOMPARE(accepted.size(), 5);
        controltest::ControlTest test;
        const auto carried =
            std::find_if(test.loadTickets().begin(), test.loadTickets().end(),
                         [&](const ticket::Ticket &content) { return content.number == number; });
        QVERIFY(carried != test.loadTickets().end());
        // The two lists are compared as multisets. removeOne drops one copy per text, so order is
        // ignored but a doubled text must appear twice on both sides. Anything left in missing or
        // beyond names the mismatch.
        QStringList missing = accepted;
        QStringList beyond = carried->acceptedAnswers;
        for (const QString &text : std::as_const(accepted))
            beyond.removeOne(text);
        for (const QString &text : std::as_const(carried->acceptedAnswers))
            missing.removeOne(text);
        QVERIFY2(missing.isEmpty() && beyond.isEmpty(),
                 qUtf8Printable(QStringLiteral("not accepted: \"%1\"; accepted wrongly: \"%2\"")
                                    .arg(missing.join("\", \""), beyond.join("\", \""))));
        // The ticket's window is shown directly, without start or the title window.
        FormWindow *window = test.forms().show(form::formName(number));
        for (const QString &text : std::as_const(accepted)) {
            chooseAndAnswer(window, text);
            // Label9 holds the score of the latest answer, so each course answer must read 1 right
            // after it is given.
            QVERIFY2(labelText(window, "Label9") == "1", qPrintable(text));
        }
        // After all five accepted answers, this ticket's own count Label11 reads 5.
        QCOMPARE(labelText(window, "Label11"), QStringLiteral("5"));
    }

    // Gives the course's answers on tickets 1 to 5 and moves on after each. At ticket 6 that makes
    // 25 points over 25 answers, average "1", and the per-ticket labels Label8, Label9 and Label11
    // are back at 0.
    void ticketSixAfterTheCoursesAnswersOnTicketsOneToFive()
    {
        controltest::ControlTest test;
        test.start(QStringLiteral("Form54"));
        click(test.forms().find("Form54"), "Command1");
        TicketWindow *window = ticketWindow(test, 1);
        for (int n = 1; n <= 5; ++n) {
            for (const QString &text : courseAcceptedAnswers(n))
                chooseAndAnswer(window, text);
            QCOMPARE(labelText(window, "Label11"), QStringLiteral("5"));
            click(window, "Command2");
            // The window is looked up again after the click because Command2 has shown ticket n +
            // 1.
            window = ticketWindow(test, n + 1);
        }
        QCOMPARE(visibleWindows(test), QStringList{"Form6"});
        QCOMPARE(labelText(window, "Label7"), QStringLiteral("25"));
        QCOMPARE(labelText(window, "Label13"), QStringLiteral("25"));
        QCOMPARE(labelText(window, "Label15"), QStringLiteral("1"));
        for (const char *own : {"Label8", "Label9", "Label11"})
            QCOMPARE(labelText(window, own), QStringLiteral("0"));
    }

    // Command2 on ticket 53 is disabled, so nextTicket is called directly. From the last ticket it
    // records one end instead of opening another window.
    void lastTicketsNextButtonWouldEndTheProgram()
    {
        EndRecorder ends;
        controltest::ControlTest test;
        auto *last = qobject_cast<TicketWindow *>(test.forms().show("Form53"));
        last->nextTicket();
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(TestControlTest)
#include "tst_controltest.moc"

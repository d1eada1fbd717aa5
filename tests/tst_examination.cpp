// The examination as a student takes it: the menu's states, the draws, the grade and the ways out.
#include "examination.h"
#include "ticketsupport.h"
#include "ticketwindow.h"

#include <QCloseEvent>
#include <QTest>

#include <cmath>

using examination::Examination;
using form::FormWindow;
using ticket::TicketWindow;

namespace {

// Numbers the test chooses in place of the random ones.
class FixedRandom : public examination::RandomSource {
  public:
    // Hands out the given values in order; once they run out every draw is 0, so an Exam built
    // with no draws always takes the lowest ticket of each range.
    explicit FixedRandom(QList<float> values) : m_values(std::move(values)) {}
    // Only counts the calls and ignores the seed, so the draws stay the test's whatever the
    // examination reseeds with; road checks one reseed per question taken.
    void reseed(float) override { ++reseeds; }
    float next() override { return m_values.isEmpty() ? 0.0f : m_values.takeFirst(); }
    int reseeds = 0;

  private:
    QList<float> m_values;
};

// Passed to takeQuestion as the accepted count to mean leaving the ticket by its exit button
// instead of answering.
constexpr int LeaveByExit = -1;
// The largest float below 1, the top that a draw in [0, 1) can reach; drawsReachTheRangeBounds
// uses it to reach the last ticket of each range.
const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

struct Exam {
    explicit Exam(QList<float> draws = {})
    {
        auto random = std::make_unique<FixedRandom>(std::move(draws));
        // The raw pointer is kept before ownership moves into the Examination so the test can read
        // reseeds later; it is valid only while exam lives.
        this->random = random.get();
        exam = std::make_unique<Examination>(std::move(random));
        exam->start(QStringLiteral("Form57"));
        settle();
    }
    FormWindow *menu() const { return exam->forms().find("Form0"); }
    TicketWindow *openTicket() const
    {
        // Scans the ticket windows Form1 to Form53 and returns the first shown one; null when none
        // is visible or the visible one is not a TicketWindow.
        for (int n = 1; n <= 53; ++n) {
            FormWindow *window = exam->forms().find(form::formName(n));
            if (window && window->isVisible())
                return qobject_cast<TicketWindow *>(window);
        }
        return nullptr;
    }
    // Presses the question button, gives the answers (accepted ones first) or leaves by the exit button,
    // and returns to the menu.
    void takeQuestion(int question, int accepted)
    {
        // Command1 to Command3 on the menu open the first to third question, as
        // drawsReachTheRangeBounds shows.
        click(menu(), QStringLiteral("Command%1").arg(question));
        TicketWindow *ticket = openTicket();
        QVERIFY(ticket);
        if (accepted == LeaveByExit) {
            // Command3 is the ticket's exit; Command2 is pressed only after the answers, to go
            // back to the menu.
            click(ticket, "Command3");
        } else {
            answerTicket(ticket, accepted);
            click(ticket, "Command2");
        }
        settle();
        QVERIFY(menu()->isVisible());
    }
    // The menu's buttons as a string: the number of each enabled button, "-" for a disabled one.
    QString buttons() const
    {
        QString states;
        for (int i = 1; i <= 4; ++i)
            states +=
                button(menu(), QStringLiteral("Command%1").arg(i))->isEnabled() ? QString::number(i) : "-";
        return states;
    }
    QString progress() const
    {
        // Reads as the buttons, the questions taken and the grade, e.g. "-2-- 1 3": only Command2
        // enabled, one ticket taken, grade 3, with a comma decimal.
        return buttons() + " " + labelText(menu(), "Label17(0)") + " " + labelText(menu(), "Label20");
    }

    FixedRandom *random;
    std::unique_ptr<Examination> exam;
};

} // namespace

class TestExamination : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgramForTests(); }

    void startsWithTheMenuInFrontOfTheBackdrop()
    {
        Exam exam;
        FormWindow *backdrop = exam.exam->forms().find("Form57");
        QVERIFY(backdrop->isVisible());
        QVERIFY(backdrop->isMaximized());
        QVERIFY(exam.menu()->isVisible());
        // A click on the backdrop cannot bury the menu or a ticket: they are kept in front of it.
        QCOMPARE(exam.menu()->parentWidget(), backdrop);
        // Parented to the backdrop yet still its own window, so it stays above the backdrop.
        QVERIFY(exam.menu()->isWindow());
        QCOMPARE(exam.exam->forms().show("Form40")->parentWidget(), backdrop);
        exam.exam->forms().find("Form40")->hide();
        // At the start only the first question's button and the exit button are enabled, with no
        // ticket taken and a grade of 0.
        QCOMPARE(exam.progress(), QStringLiteral("1--4 0 0"));
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 QStringLiteral("Command1"));
    }

    void road_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("states");
        // An all-wrong or unanswered first ticket disables every button, while the count stays 1
        // and the grade 0.
        QTest::newRow("first ticket all wrong ends it") << QList<int>{0} << QStringList{"---- 1 0"};
        QTest::newRow("first ticket left unanswered ends it")
            << QList<int>{LeaveByExit} << QStringList{"---- 1 0"};
        QTest::newRow("15 points, early exit, 15 more")
            << QList<int>{3, LeaveByExit, 3} << QStringList{"-2-- 1 3", "--3- 2 1,5", "---- 3 2"};
        QTest::newRow("5, 2 and 4 right answers")
            << QList<int>{5, 2, 4} << QStringList{"-2-- 1 5", "--3- 2 3,5", "---- 3 3,67"};
        QTest::newRow("early exit on the third")
            << QList<int>{5, 5, LeaveByExit} << QStringList{"-2-- 1 5", "--3- 2 5", "---- 3 3,33"};
        // A single right answer still opens the second question, unlike none.
        QTest::newRow("one right answer of five") << QList<int>{1} << QStringList{"-2-- 1 1"};
    }
    void road()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, states);
        EndRecorder ends;
        Exam exam;
        for (int q = 0; q < answers.size(); ++q) {
            exam.takeQuestion(q + 1, answers[q]);
            QCOMPARE(exam.progress(), states[q]);
        }
        // One reseed for each question taken, exits included.
        QCOMPARE(exam.random->reseeds, answers.size());
        // Even a run that disables every button records no end; ends come only through the ways
        // out in waysOut.
        QCOMPARE(ends.count(), 0);
    }

    void reactivationChangesNothing()
    {
        Exam exam;
        exam.takeQuestion(1, 3);
        exam.takeQuestion(2, LeaveByExit);
        const QString before = exam.progress();
        const auto average = exam.exam->totals().averagePoints;
        int activations = 0;
        connect(exam.menu(), &FormWindow::activated, this, [&activations] { ++activations; });
        for (int i = 0; i < 2; ++i) {
            exam.exam->forms().find("Form57")->activateWindow();
            settle();
            exam.menu()->activateWindow();
            settle();
        }
        // Each round activates the menu once, so two rounds give two activated signals while the
        // buttons, labels and average stay as they were.
        QCOMPARE(activations, 2);
        QCOMPARE(exam.progress(), before);
        QCOMPARE(exam.exam->totals().averagePoints, average);
    }

    void drawsReachTheRangeBounds_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QList<int>>("tickets");
        // By these rows the three questions draw from 1 to 17, 18 to 32 and 33 to 53: r = 0 gives
        // each range's first ticket and the largest r below 1 its last.
        QTest::newRow("0 draws the first ticket") << 0.0f << QList<int>{1, 18, 33};
        QTest::newRow("largest below 1 draws the last") << LargestBelowOne << QList<int>{17, 32, 53};
    }
    void drawsReachTheRangeBounds()
    {
        QFETCH(float, r);
        QFETCH(QList<int>, tickets);
        Exam exam({r, r, r});
        for (int q = 0; q < 3; ++q) {
            click(exam.menu(), QStringLiteral("Command%1").arg(q + 1));
            QVERIFY(!exam.menu()->isVisible());
            TicketWindow *ticket = exam.openTicket();
            QCOMPARE(ticket->ticket().number, tickets[q]);
            answerTicket(ticket, 5);
            click(ticket, "Command2");
            settle();
        }
        // The state keeps the drawn ticket number as a float, here the third question's.
        QCOMPARE(exam.exam->state().drawnTicket, float(tickets.last()));
    }

    void onlyFirstRangeTicketsResetTheTotals_data()
    {
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("points");
        for (int n : {2, 17})
            QTest::addRow("ticket %d resets", n) << n << "0";
        for (int n : {18, 32, 33, 53})
            QTest::addRow("ticket %d keeps", n) << n << "15";
    }
    void onlyFirstRangeTicketsResetTheTotals()
    {
        QFETCH(int, ticket);
        QFETCH(QString, points);
        Exam exam;
        exam.takeQuestion(1, 3);
        FormWindow *window = exam.exam->forms().show(form::formName(ticket));
        QCOMPARE(labelText(window, "Label7"), points);
        QCOMPARE(labelText(window, "Label13"), points == "0" ? "0" : "5");
        QCOMPARE(labelText(window, "Label15"), points == "0" ? "0" : "3");
    }

    void examTicketButtonsAndGrade()
    {
        Exam exam;
        click(exam.menu(), "Command1");
        TicketWindow *ticket = exam.openTicket();
        // The exit button is enabled only until the first answer is given.
        QVERIFY(button(ticket, "Command3")->isEnabled());
        const QStringList &right = ticket->ticket().acceptedAnswers;
        chooseAndAnswer(ticket, right[0]);
        QCOMPARE(labelText(ticket, "Label9"), QStringLiteral("5"));
        QVERIFY(!button(ticket, "Command3")->isEnabled());
        // A wrong text and an accepted answer typed in upper case leave Label9 at 0; Label15 then
        // shows the unrounded 1,66666666666667 while the state keeps it to two places, 1.67.
        typeAndAnswer(ticket, "не то");
        typeAndAnswer(ticket, right[1].toUpper());
        QCOMPARE(labelText(ticket, "Label9"), QStringLiteral("0"));
        QCOMPARE(labelText(ticket, "Label15"), QStringLiteral("1,66666666666667"));
        QCOMPARE(exam.exam->state().grade.roundedGrade, 1.67);
        QVERIFY(button(ticket, "Command1")->isEnabled());
        QVERIFY(!button(ticket, "Command2")->isEnabled());
        chooseAndAnswer(ticket, right[1]);
        chooseAndAnswer(ticket, right[2]);
        // Once all three accepted answers are in, Command1 is disabled, Command2 enabled and
        // Label11 shows 15.
        QVERIFY(!button(ticket, "Command1")->isEnabled());
        QVERIFY(button(ticket, "Command2")->isEnabled());
        QCOMPARE(labelText(ticket, "Label11"), QStringLiteral("15"));
        // Answering until Command2 is enabled leaves the early exit flag unset.
        QVERIFY(!exam.exam->state().grade.earlyExitFlag);
    }

    void firstFocus_data()
    {
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("focus");
        // Tickets 18, 19 and 23 start with the focus on Command3; the other listed tickets start
        // on the list Combo1.
        for (int n : {1, 5, 10, 17, 24, 53})
            QTest::addRow("ticket %d", n) << n << "Combo1";
        for (int n : {18, 19, 23})
            QTest::addRow("ticket %d", n) << n << "Command3";
    }
    void firstFocus()
    {
        QFETCH(int, ticket);
        QFETCH(QString, focus);
        Exam exam;
        FormWindow *window = exam.exam->forms().show(form::formName(ticket));
        QCOMPARE(window->firstFocus()->objectName(), focus);
    }

    void progressLabelsDragOnlyAnOutline()
    {
        Exam exam;
        QLabel *grade = label(exam.menu(), "Label20");
        const QRect place = grade->geometry();
        // A press, a move with the left button held and a release; afterwards the label is where
        // it was and the progress reads as at the start.
        QTest::mousePress(grade, Qt::LeftButton, {}, QPoint(3, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), grade->mapToGlobal(QPointF(40, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade, &move);
        QTest::mouseRelease(grade, Qt::LeftButton, {}, QPoint(40, 30));
        QCOMPARE(grade->geometry(), place);
        QCOMPARE(exam.progress(), QStringLiteral("1--4 0 0"));
    }

    void waysOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("exitButton");
        QTest::newRow("menu exit button") << "Form0"
                                          << "Command4";
        QTest::newRow("backdrop close box") << "Form57"
                                            << "";
        QTest::newRow("menu close") << "Form0"
                                    << "";
    }
    void waysOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, exitButton);
        EndRecorder ends;
        Exam exam;
        FormWindow *form = exam.exam->forms().find(window);
        // An empty exit button stands for a close event sent straight to the window, as a close
        // box would send.
        if (exitButton.isEmpty()) {
            QCloseEvent close;
            QApplication::sendEvent(form, &close);
        } else {
            click(form, exitButton);
        }
        // Each way out ends the program exactly once.
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(TestExamination)
#include "tst_examination.moc"

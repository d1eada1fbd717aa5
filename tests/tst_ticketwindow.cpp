// One ticket window as a student uses it: scoring, counters, button states, the list and the ways out.
#include "controltest.h"
#include "testsupport.h"
#include "ticketwindow.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using ticket::FormWindow;

class TestTicketWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpSuiteForTests(); }

    void scoring_data()
    {
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("score");
        QTest::newRow("accepted entry") << 2 << "Винт" << false << "1";
        QTest::newRow("other entry") << 2 << "Смазка" << false << "0";
        QTest::newRow("Не знаю") << 2 << "Не знаю" << false << "0";
        QTest::newRow("accepted on its own ticket only") << 2 << "Сварное соединение" << false << "0";
        QTest::newRow("accepted on ticket 3") << 3 << "Сварное соединение" << false << "1";
        QTest::newRow("typed exactly") << 2 << "Гайка" << true << "1";
        QTest::newRow("typed with a small letter") << 2 << "гайка" << true << "0";
        QTest::newRow("typed with a leading blank") << 2 << " Гайка" << true << "0";
        QTest::newRow("typed with a closing blank") << 2 << "Гайка " << true << "0";
        QTest::newRow("typed text not in the list") << 2 << "Болт" << true << "0";
        QTest::newRow("empty field") << 2 << "" << true << "0";
        QTest::newRow("three blanks inside an accepted entry") << 18 << "КПД   0,96-0,98" << false << "1";
        QTest::newRow("a shorter text than the accepted one")
            << 18 << "Осевые силы в зацеплении" << false << "0";
        QTest::newRow("accepted on ticket 19, not 18")
            << 19 << "Повышенные требования к точности изготовления" << false << "1";
        QTest::newRow("capital Z, small z, as offered") << 21 << "Передаточное число = Z2/z1" << false << "1";
        QTest::newRow("both letters capital") << 21 << "Передаточное число = Z2/Z1" << true << "0";
        QTest::newRow("no blank after с, not accepted")
            << 32 << "Клиноременная передача с15 ремнями" << false << "0";
        QTest::newRow("accepted on ticket 31") << 31 << "Тяговая способность" << false << "1";
    }
    void scoring()
    {
        QFETCH(int, ticket);
        QFETCH(QString, answer);
        QFETCH(bool, typed);
        QFETCH(QString, score);
        controltest::ControlTest test;
        FormWindow *window = test.forms().show(QStringLiteral("Form%1").arg(ticket));
        if (typed)
            typeAndAnswer(window, answer);
        else
            chooseAndAnswer(window, answer);
        QCOMPARE(labelText(window, "Label9"), score);
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("1"));
        QCOMPARE(labelText(window, "Label11"), score);
        QCOMPARE(labelText(window, "Label7"), score);
        QCOMPARE(labelText(window, "Label13"), QStringLiteral("1"));
        QCOMPARE(labelText(window, "Label15"), score);
    }

    void totalsBeforeAnyAnswer()
    {
        // Without ticket 1's reset the count and the average are still unset.
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QCOMPARE(labelText(window, "Label7"), QStringLiteral("0"));
        QCOMPARE(labelText(window, "Label13"), QString());
        QCOMPARE(labelText(window, "Label15"), QString());
        for (const char *own : {"Label8", "Label9", "Label11"})
            QCOMPARE(labelText(window, own), QStringLiteral("0"));
        QCOMPARE(answerList(window)->currentText(), QStringLiteral("Смазка"));
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Combo1"));
    }

    void longAverageKeepsItsLeadingDigits()
    {
        // One point in three answers: the average is wider than its label, and the label must show its
        // leading digits on one line rather than break after the comma and hide the rest.
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        chooseAndAnswer(window, "Винт");
        chooseAndAnswer(window, "Смазка");
        chooseAndAnswer(window, "Механизм");
        QLabel *average = label(window, "Label15");
        QCOMPARE(average->text(), QStringLiteral("0,333333333333333"));
        const QImage image = average->grab().toImage();
        int rightmostInk = -1;
        const int firstLineHeight = average->fontMetrics().ascent();
        for (int y = 0; y < firstLineHeight; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    rightmostInk = std::max(rightmostInk, x);
            }
        }
        QVERIFY2(rightmostInk >= image.width() - 6, qPrintable(QString::number(rightmostInk)));
    }

    void buttonsThroughFiveAnswers()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        const QStringList answers = {"Винт", "Смазка", "Шайба", "Не знаю", "Гайка"};
        const QStringList points = {"1", "1", "2", "2", "3"};
        for (int i = 0; i < answers.size(); ++i) {
            chooseAndAnswer(window, answers[i]);
            const bool fifth = i == answers.size() - 1;
            QCOMPARE(button(window, "Command1")->isEnabled(), !fifth);
            QCOMPARE(button(window, "Command2")->isEnabled(), fifth);
            QCOMPARE(button(window, "Command3")->isEnabled(), !fifth);
            QCOMPARE(answerList(window)->count(), 14 - i);
            QVERIFY(!entries(window).contains(answers[i]));
            QCOMPARE(answerList(window)->currentIndex(), 0);
            QCOMPARE(answerList(window)->currentText(), entries(window).first());
            QCOMPARE(labelText(window, "Label8"), QString::number(i + 1));
            QCOMPARE(labelText(window, "Label11"), points[i]);
        }
        QCOMPARE(labelText(window, "Label15"), QStringLiteral("0,6"));
        // A disabled answer button takes no sixth answer.
        click(window, "Command1");
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("5"));
    }

    void longEntryShowsItsBeginning()
    {
        // Ticket 18's fifth entry is wider than the field; chosen by the arrow key, it must be read from
        // its first letter.
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form18");
        QComboBox *list = answerList(window);
        list->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), QStringLiteral("Повышенные требования к точности изготовления"));
        QVERIFY(list->fontMetrics().horizontalAdvance(list->currentText()) > list->lineEdit()->width());
        QCOMPARE(list->lineEdit()->cursorPosition(), 0);
    }

    void listAfterTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("removed");
        QTest::newRow("text of an entry not selected removes that entry") << "Гайка" << 14 << "Гайка";
        QTest::newRow("text of no entry removes nothing") << "Болт" << 15 << "";
        QTest::newRow("entry's text in another letter case removes nothing") << "гайка" << 15 << "";
        QTest::newRow("text of the selected entry removes it") << "Смазка" << 14 << "Смазка";
    }
    void listAfterTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(int, entries);
        QFETCH(QString, removed);
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        typeAndAnswer(window, typed);
        QCOMPARE(answerList(window)->count(), entries);
        if (!removed.isEmpty())
            QVERIFY(!::entries(window).contains(removed));
        QCOMPARE(answerList(window)->currentIndex(), 0);
        QCOMPARE(answerList(window)->currentText(), ::entries(window).first());
    }

    void openedListShowsAllFifteenEntries()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QComboBox *list = answerList(window);
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        for (int row : {0, 14}) {
            const QRect entry = view->visualRect(view->model()->index(row, 0));
            QVERIFY2(view->viewport()->rect().contains(entry), qPrintable(QString::number(row)));
        }
        list->hidePopup();
    }

    void enterInTheFieldInsertsNothing()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QLineEdit *field = answerList(window)->lineEdit();
        field->selectAll();
        typeText(field, "Шай");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(answerList(window)->count(), 15);
        QCOMPARE(answerList(window)->currentText(), QStringLiteral("Шай"));
    }

    void textOfferedTwiceScoresTwice()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form17");
        const QString twice = QStringLiteral("Изменение частоты вращения");
        QCOMPARE(entries(window).count(twice), 2);
        chooseAndAnswer(window, twice);
        QCOMPARE(labelText(window, "Label9"), QStringLiteral("1"));
        QCOMPARE(entries(window).count(twice), 1);
        chooseAndAnswer(window, twice);
        QCOMPARE(labelText(window, "Label9"), QStringLiteral("1"));
        QCOMPARE(labelText(window, "Label11"), QStringLiteral("2"));
    }

    void enterPressesTheFocusedButton()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QTest::keyClick(button(window, "Command1"), Qt::Key_Return);
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("1"));
    }

    void exitButtonEndsTheProgram()
    {
        EndRecorder ends;
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        click(window, "Command3");
        QCOMPARE(ends.count(), 1);
    }

    void closeBoxEndsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("title window") << "Form54";
        QTest::newRow("ticket") << "Form7";
    }
    void closeBoxEndsTheProgram()
    {
        QFETCH(QString, window);
        EndRecorder ends;
        controltest::ControlTest test;
        FormWindow *form = test.forms().show(window);
        QCloseEvent close;
        QApplication::sendEvent(form, &close);
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(TestTicketWindow)
#include "tst_ticketwindow.moc"

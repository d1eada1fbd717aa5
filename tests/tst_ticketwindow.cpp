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
#include <initializer_list>
#include <utility>

using form::FormWindow;

// Each slot builds its own controltest::ControlTest and opens one ticket through forms().show, so
// no count carries from one row or slot to the next.
class TestTicketWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgramForTests(); }

    void scoring_data()
    {
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("score");
        // Rows with typed false choose the text from the ticket's list; rows with typed true type
        // it into the field before answering.
        QTest::newRow("accepted entry") << 2 << "Винт" << false << "1";
        QTest::newRow("other entry") << 2 << "Смазка" << false << "0";
        QTest::newRow("Не знаю") << 2 << "Не знаю" << false << "0";
        QTest::newRow("accepted on its own ticket only") << 2 << "Сварное соединение" << false << "0";
        QTest::newRow("accepted on ticket 3") << 3 << "Сварное соединение" << false << "1";
        // A typed answer is matched exactly: a small first letter, or a blank at either end, makes
        // "Гайка" score 0.
        QTest::newRow("typed exactly") << 2 << "Гайка" << true << "1";
        QTest::newRow("typed with a small letter") << 2 << "гайка" << true << "0";
        QTest::newRow("typed with a leading blank") << 2 << " Гайка" << true << "0";
        QTest::newRow("typed with a closing blank") << 2 << "Гайка " << true << "0";
        QTest::newRow("typed text not in the list") << 2 << "Болт" << true << "0";
        // An empty field still counts as one answer, as scoring checks for every row, but it
        // scores 0.
        QTest::newRow("empty field") << 2 << "" << true << "0";
        // The accepted entry holds three blanks inside it, and the match keeps them.
        QTest::newRow("three blanks inside an accepted entry") << 18 << "КПД   0,96-0,98" << false << "1";
        // This shorter text scores 0 here, though a longer text that begins with it is accepted on
        // ticket 19.
        QTest::newRow("a shorter text than the accepted one")
            << 18 << "Осевые силы в зацеплении" << false << "0";
        QTest::newRow("accepted on ticket 19, not 18")
            << 19 << "Повышенные требования к точности изготовления" << false << "1";
        // Letter case counts inside a formula too: Z2/z1 is accepted, Z2/Z1 is not.
        QTest::newRow("capital Z, small z, as offered") << 21 << "Передаточное число = Z2/z1" << false << "1";
        QTest::newRow("both letters capital") << 21 << "Передаточное число = Z2/Z1" << true << "0";
        QTest::newRow("no blank after с, not accepted")
            << 32 << "Клиноременная передача с15 ремнями" << false << "0";
        QTest::newRow("accepted on ticket 31") << 31 << "Тяговая способность" << false << "1";

        // The course's worked examples: a text chosen from the list scores by its own ticket's accepted
        // answers alone, and only as a whole, to the letter and the blank.
        const auto scores = [](const QString &text, std::initializer_list<std::pair<int, int>> byTicket) {
            // Each pair adds one row chosen from the list, named by whether that ticket scores the
            // text 1 or 0.
            for (const auto &[ticket, score] : byTicket) {
                QTest::addRow(score ? "ticket %d accepts %s" : "ticket %d refuses %s", ticket,
                              qUtf8Printable(text))
                    << ticket << text << false << QString::number(score);
            }
        };
        // Course topics and kinds of products
        scores("Сварное соединение", {{4, 0}});
        // A text scores only on the tickets whose accepted answers hold it; the same words on a
        // neighbouring ticket score 0.
        scores("Подшипник качения", {{3, 1}, {2, 0}, {4, 0}, {5, 0}});
        scores("Зубчатая передача", {{4, 1}, {2, 0}, {5, 0}});
        scores("Мясорубка", {{4, 1}, {2, 0}});
        scores("Заклепочное соединение", {{3, 1}, {4, 0}, {5, 0}});
        scores("Электродвигатель", {{5, 1}, {2, 0}});
        // Drive schemes
        scores("1- ступенчатый привод", {{6, 1}});
        scores("2- ступенчатый привод", {{6, 0}});
        scores("2-ступенчатый привод", {{8, 1}, {9, 1}});
        scores("1-ступенчатый привод", {{8, 0}, {9, 0}});
        scores("Ременная передача", {{9, 1}, {6, 0}, {8, 0}});
        scores("2 шестерни", {{8, 1}, {7, 0}, {9, 0}});
        scores("Промежуточный вал", {{8, 1}, {7, 0}});
        scores("Промежуточный вал редуктора", {{9, 0}});
        scores("Ремень", {{9, 1}, {7, 0}});
        scores("Консольное тихоходное колесо", {{7, 1}});
        scores("Консольное колесо тихоходного вала", {{6, 0}});
        // Transmissions
        scores("Ременная передача", {{12, 1}, {13, 0}});
        scores("Ременная передача с зубчатым ремнем", {{13, 1}, {12, 0}});
        scores("КПД", {{11, 1}, {10, 0}});
        scores("Общий КПД", {{11, 1}, {10, 0}});
        scores("Частота вращения", {{10, 1}, {11, 0}});
        scores("Частота вращения вала", {{11, 0}});
        // Cylindrical gears
        scores("Повышенные требования к точности изготовления", {{18, 0}});
        scores("Регулировка зацепления", {{18, 0}, {19, 0}, {20, 0}});
        scores("Относительно низкий КПД", {{18, 0}, {19, 0}});
        scores("Осевые силы в зацеплении косозубых колес", {{19, 1}});
        scores("Передаточное число = Z1/Z2", {{21, 0}});
        scores("Передаточное число = n2/n1", {{21, 0}});
        scores("Передаточное число = 4", {{21, 0}});
        scores("Общее передаточное отношение = n4/n1", {{22, 1}});
        scores("n4 = 500 об/мин", {{22, 0}});
        // Ticket 23 accepts both wordings, with число and with отношение.
        scores("Общее передаточное число = 1", {{23, 1}});
        scores("Общее передаточное отношение = 1", {{23, 1}});
        scores("n2 = n1/U21", {{23, 0}});
        scores("n3 = n2/U32", {{23, 0}});
        // Bevel gears and worm drives
        scores("Регулировка зацепления", {{25, 1}, {26, 1}, {24, 0}, {27, 0}});
        scores("Достаточно высокий КПД", {{24, 1}, {27, 0}});
        scores("Относительно низкий КПД", {{26, 1}, {24, 0}, {25, 0}});
        scores("Большое выделение тепла", {{26, 1}, {24, 0}, {25, 0}});
        scores("Необходимость применения радиально-упорных подшипников", {{25, 1}, {26, 1}});
        // One text may be accepted on several tickets at once, here 18, 24 and 27.
        scores("Постоянство передаточного отношения", {{18, 1}, {24, 1}, {27, 1}});
        scores("Приемлемая долговечность", {{24, 1}});
        scores("Относительно большая долговечность", {{18, 1}});
        scores("Самоторможение передачи", {{26, 0}});
        scores("Возможность самоторможения", {{27, 1}});
        // Belt drives
        scores("Передача энергии на сравнительно большие расстояния", {{28, 1}, {29, 1}});
        scores("Плавность работы", {{28, 1}, {29, 1}});
        scores("Самопредохранение от перегрузок", {{28, 1}, {29, 1}});
        scores("Непостоянство передаточного отношения", {{28, 1}, {30, 1}});
        scores("Постоянство передаточного отношения", {{28, 0}, {29, 0}});
        scores("Возможность самоторможения", {{28, 0}, {29, 0}});
        scores("Очень большие передаточные числа", {{28, 0}, {29, 0}});
        scores("Очень низкий КПД", {{28, 0}, {30, 0}});
        scores("Отсутствие самопредохранения от перегрузок", {{28, 0}, {30, 0}});
        scores("Передача энергии на сравнительно небольшие расстояния", {{30, 0}});
        scores("Отсутствие плавной работы", {{30, 0}});
        scores("Клиновой ремень", {{32, 1}});
        scores("Поликлиновой ремень", {{32, 1}});
        scores("Поликлиновая передача с 2 ремнями", {{32, 0}});
        scores("Жесткость", {{37, 1}, {31, 0}});
        scores("Вибрационная стойкость", {{37, 1}, {31, 0}});
        scores("Тяговая способность", {{37, 0}});
        // Shafts
        for (const char *text :
             {"Вал", "Деталь", "Изделие", "Элемент привода", "Элемент зубчатого редуктора"})
            scores(text, {{33, 1}});
        for (const char *text : {"Ось", "Шкив", "Подшипник"})
            scores(text, {{33, 0}});
        for (const char *text : {"шкива", "подшипников", "зубчатого колеса", "шпонок", "в редуктор"})
            scores(text, {{34, 1}});
        for (const char *text : {"вала", "оси"})
            scores(text, {{34, 0}});
        scores("для облегчения сборки насаживаемых деталей", {{35, 1}});
        scores("для облегчения разборки насаженных деталей", {{35, 1}});
        scores("для обеспечения сборки насаживаемых деталей", {{35, 0}});
        scores("для обеспечения разборки насаженных деталей", {{35, 0}});
        scores("Испытывает при работе напряжения изгиба и кручения", {{36, 1}});
        scores("Обязательное наличие двух опор", {{36, 1}});
        scores("Испытывает при работе только напряжения изгиба", {{36, 0}});
        scores("Обязательное наличие трех опор", {{36, 0}});
        scores("Прочность", {{37, 1}});
        scores("Статическая прочность", {{37, 1}});
        // Rolling bearings
        scores("Имеет ролики", {{40, 1}, {42, 1}, {41, 0}});
        scores("Имеет шарики", {{41, 1}, {40, 0}, {42, 0}});
        scores("Восприятие осевых сил", {{41, 1}, {42, 1}, {40, 0}});
        scores("Наружное кольцо легко снимается с подшипника", {{40, 1}, {42, 1}, {41, 0}});
        scores("Радиально-упорный подшипник", {{41, 1}, {40, 0}});
        scores("Требуется регулировка зазоров", {{41, 1}, {40, 0}});
        scores("Восприятие радиальных сил", {{40, 1}, {41, 1}, {42, 1}});
        scores("Подшипник", {{39, 1}});
        scores("Подшипник скольжения", {{39, 0}});
        scores("Наружное кольцо не снимается легко с подшипника", {{40, 0}});
        scores("Имеет ролики цилиндрической формы", {{42, 0}});
        scores("Шариковый радиально-упорный подшипник", {{42, 0}});
        scores("Не требуется регулировка зазоров", {{42, 0}});
        scores("Шестерня", {{7, 1}, {39, 0}});
        scores("Меньше габариты по ширине", {{43, 1}});
        scores("Хорошо работают при ударных нагрузках", {{43, 0}});
        scores("Хорошо работают в агрессивных средах", {{43, 0}});
        scores("Больше габариты по ширине", {{44, 0}});
        scores("Плохо работают при ударных нагрузках", {{44, 1}});
        scores("Плохо работают в агрессивных средах", {{44, 1}});
        scores("Восприятие нагрузок, действующих на валы", {{45, 1}});
        // Typed without the comma, ticket 45's accepted text scores 0.
        QTest::newRow("ticket 45 refuses its accepted text typed without the comma")
            << 45 << "Восприятие нагрузок действующих на валы" << true << "0";
        // Connections
        scores("Вал", {{49, 1}, {50, 1}, {47, 0}, {48, 0}});
        scores("Винт", {{51, 1}, {49, 0}});
        scores("Клеммовое соединение", {{47, 1}, {48, 1}});
        scores("Шпоночное соединение", {{47, 1}, {48, 1}});
        scores("Шпонка", {{49, 1}, {50, 1}, {48, 0}});
        scores("Ступица колеса", {{49, 1}, {48, 0}});
        scores("Шлицы вала", {{49, 0}});
        scores("Шлицы ступицы", {{49, 0}});
        scores("Призматическая шпонка", {{50, 1}});
        scores("Ступица", {{50, 1}});
        scores("Шлицы", {{50, 0}});
        scores("Разъемное", {{52, 0}});
        scores("Разборное", {{52, 0}});
    }
    void scoring()
    {
        QFETCH(int, ticket);
        QFETCH(QString, answer);
        QFETCH(bool, typed);
        QFETCH(QString, score);
        controltest::ControlTest test;
        FormWindow *window = test.forms().show(form::formName(ticket));
        if (typed)
            typeAndAnswer(window, answer);
        else
            chooseAndAnswer(window, answer);
        // After one answer, Label9 holds its score, Label8 and Label13 count one answer, Label11
        // and Label7 hold the points, and Label15, the average of a single answer, equals the
        // score.
        QCOMPARE(labelText(window, "Label9"), score);
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("1"));
        QCOMPARE(labelText(window, "Label11"), score);
        QCOMPARE(labelText(window, "Label7"), score);
        QCOMPARE(labelText(window, "Label13"), QStringLiteral("1"));
        QCOMPARE(labelText(window, "Label15"), score);
    }

    // The course's worked examples of several answers on one ticket: each answer's score and counters,
    // the chosen entry leaving the list alone, and the average and buttons after the last answer.
    void answerSequences_data()
    {
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<QString>("average");
        QTest::newRow("two points in three answers") << 2 << QStringList{"Винт", "Шайба", "Смазка"}
                                                     << QStringList{"1", "1", "0"} << "0,666666666666667";
        QTest::newRow("five accepted answers")
            << 2 << QStringList{"Винт", "Шайба", "Шестерня", "Гайка", "Стальной лист"}
            << QStringList{"1", "1", "1", "1", "1"} << "1";
        QTest::newRow("ticket 17: the marked entries in another order, the doubled text once per copy")
            << 17
            << QStringList{"Передача механической энергии", "Изменение частоты вращения",
                           "Изменение крутящего момента", "Изменение частоты вращения",
                           "Передача вращательного движения"}
            << QStringList{"1", "1", "1", "1", "1"} << "1";
        // Removal goes by the exact text, so taking "Тавровое" leaves the longer entry that begins
        // with it to be chosen next.
        QTest::newRow("ticket 52: Тавровое leaves Тавровое с разделкой кромок on offer")
            << 52 << QStringList{"Тавровое", "Тавровое с разделкой кромок"} << QStringList{"1", "1"} << "1";
        QTest::newRow("ticket 52: five answers, none accepted, Не знаю among them")
            << 52 << QStringList{"Заклепочное", "Разъемное", "Не знаю", "Разборное", "Подвижное"}
            << QStringList{"0", "0", "0", "0", "0"} << "0";
        // The entry as offered ends in a blank, and even chosen from the list it scores 0.
        QTest::newRow("ticket 37: the entry with a closing blank")
            << 37 << QStringList{"Абразивный износ свободных участков "} << QStringList{"0"} << "0";
    }
    void answerSequences()
    {
        QFETCH(int, ticket);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, scores);
        QFETCH(QString, average);
        controltest::ControlTest test;
        FormWindow *window = test.forms().show(form::formName(ticket));
        int points = 0;
        for (int i = 0; i < answers.size(); ++i) {
            // Copies are counted before answering, so the check below can show that exactly one
            // copy leaves the list.
            const qsizetype copies = entries(window).count(answers[i]);
            chooseAndAnswer(window, answers[i]);
            points += scores[i].toInt();
            QCOMPARE(labelText(window, "Label9"), scores[i]);
            QCOMPARE(labelText(window, "Label8"), QString::number(i + 1));
            QCOMPARE(labelText(window, "Label11"), QString::number(points));
            QCOMPARE(labelText(window, "Label7"), QString::number(points));
            QCOMPARE(labelText(window, "Label13"), QString::number(i + 1));
            // Only one copy of the chosen text leaves the list, which lets ticket 17's doubled
            // text be chosen twice.
            QCOMPARE(entries(window).count(answers[i]), copies - 1);
            // The list starts with fifteen entries and loses one per answer: 14 after the first,
            // 10 after the fifth.
            QCOMPARE(answerList(window)->count(), 14 - i);
        }
        // The average is points over answers: 2 points in 3 answers give 0,666666666666667.
        QCOMPARE(labelText(window, "Label15"), average);
        // The fifth answer ends the ticket: Command1 and Command3 are disabled and Command2
        // enabled, the reverse of before.
        const bool done = answers.size() == 5;
        QCOMPARE(button(window, "Command1")->isEnabled(), !done);
        QCOMPARE(button(window, "Command2")->isEnabled(), done);
        QCOMPARE(button(window, "Command3")->isEnabled(), !done);
    }

    void totalsBeforeAnyAnswer()
    {
        // Without ticket 1's reset the count and the average are still unset.
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QCOMPARE(labelText(window, "Label7"), QStringLiteral("0"));
        QCOMPARE(labelText(window, "Label13"), QString());
        QCOMPARE(labelText(window, "Label15"), QString());
        // The ticket's own counters start at "0".
        for (const char *own : {"Label8", "Label9", "Label11"})
            QCOMPARE(labelText(window, own), QStringLiteral("0"));
        // On opening, the list shows Смазка and the keyboard focus is in Combo1.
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
        // One point in three answers gives fifteen threes after the comma, wider than the label.
        QCOMPARE(average->text(), QStringLiteral("0,333333333333333"));
        const QImage image = average->grab().toImage();
        int rightmostInk = -1;
        // Only the rows of the first line of text, down to the font's ascent, are searched for
        // ink.
        const int firstLineHeight = average->fontMetrics().ascent();
        for (int y = 0; y < firstLineHeight; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel darker than mid-grey counts as ink.
                if (qGray(image.pixel(x, y)) < 128)
                    rightmostInk = std::max(rightmostInk, x);
            }
        }
        // Ink within six pixels of the label's right edge means the first line runs across the
        // label's whole width.
        QVERIFY2(rightmostInk >= image.width() - 6, qPrintable(QString::number(rightmostInk)));
    }

    void buttonsThroughFiveAnswers()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        const QStringList answers = {"Винт", "Смазка", "Шайба", "Не знаю", "Гайка"};
        // Винт, Шайба and Гайка score and Смазка and Не знаю do not, so three points in five
        // answers give the average 0,6.
        const QStringList points = {"1", "1", "2", "2", "3"};
        for (int i = 0; i < answers.size(); ++i) {
            chooseAndAnswer(window, answers[i]);
            const bool fifth = i == answers.size() - 1;
            QCOMPARE(button(window, "Command1")->isEnabled(), !fifth);
            QCOMPARE(button(window, "Command2")->isEnabled(), fifth);
            QCOMPARE(button(window, "Command3")->isEnabled(), !fifth);
            QCOMPARE(answerList(window)->count(), 14 - i);
            QVERIFY(!entries(window).contains(answers[i]));
            // After each answer the list goes back to its first remaining entry.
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
        // The text must really be wider than the field, or a cursor at 0 would prove nothing.
        QVERIFY(list->fontMetrics().horizontalAdvance(list->currentText()) > list->lineEdit()->width());
        // A cursor at position 0 keeps the text's first letter in view.
        QCOMPARE(list->lineEdit()->cursorPosition(), 0);
    }

    void listAfterTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("removed");
        // A typed text equal to an entry, in the same letter case, removes that entry; any other
        // text removes none and leaves fifteen.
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
        // Either way, the list then returns to its first entry.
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
        // The popup opens asynchronously, so QTRY_VERIFY polls until the view is shown.
        QTRY_VERIFY(view->isVisible());
        for (int row : {0, 14}) {
            const QRect entry = view->visualRect(view->model()->index(row, 0));
            // The first and the last of the fifteen rows must lie inside the viewport, so the
            // opened list needs no scrolling.
            QVERIFY2(view->viewport()->rect().contains(entry), qPrintable(QString::number(row)));
        }
        // The popup is closed again so it does not outlive the slot.
        list->hidePopup();
    }

    void enterInTheFieldInsertsNothing()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form2");
        QLineEdit *field = answerList(window)->lineEdit();
        field->selectAll();
        typeText(field, "Шай");
        // An editable QComboBox by default adds the typed text as a new entry on Return; here the
        // count must stay 15 and the text stay in the field.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(answerList(window)->count(), 15);
        QCOMPARE(answerList(window)->currentText(), QStringLiteral("Шай"));
    }

    void textOfferedTwiceScoresTwice()
    {
        controltest::ControlTest test;
        FormWindow *window = test.forms().show("Form17");
        const QString twice = QStringLiteral("Изменение частоты вращения");
        // Ticket 17 offers this text twice; each copy scores 1, bringing the ticket's points to 2.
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
        // Return on the focused answer button answers, which counts as one answer.
        QTest::keyClick(button(window, "Command1"), Qt::Key_Return);
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("1"));
    }

    void exitButtonEndsTheProgram()
    {
        // EndRecorder is made before the test, so it counts the single end that the exit button
        // causes.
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
        // The close event is sent straight to the window, as the close box would send it, and must
        // end the program once, whether the window is the title window or a ticket.
        QApplication::sendEvent(form, &close);
        QCOMPARE(ends.count(), 1);
    }
};

QTEST_MAIN(TestTicketWindow)
#include "tst_ticketwindow.moc"

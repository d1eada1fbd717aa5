// The assembly-order test as a student takes it: the chain of eleven cards, the question cards' tries and
// states, the totals the picture cards show, the keys, the ways out and the content of every card.
#include "assemblytest.h"
#include "picturebox.h"
#include "questioncard.h"
#include "testsupport.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using assemblytest::AssemblyTest;
using assemblytest::QuestionCard;
using form::formName;
using form::FormWindow;
using State = QuestionCard::State;

// Registers the card state with the meta-type system so a data function can hold it in a QTest
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(QuestionCard::State)

namespace {

// Looks a card up by the form name built from its number; it stays null until that card is first
// shown, which the start-up and chain tests use to prove cards are created only when reached.
FormWindow *card(AssemblyTest &test, int number)
{
    return test.forms().find(formName(number));
}

QStringList visibleCards(AssemblyTest &test)
{
    // Only forms 1 to 11 are checked, so the title window Form56 never appears here, even when it
    // is shown.
    QStringList visible;
    for (int n = 1; n <= 11; ++n) {
        if (card(test, n) && card(test, n)->isVisible())
            visible.append(formName(n));
    }
    return visible;
}

// Each card's task, letter for letter: its runs of blanks lay it out in the fixed-size label, and the words
// broken by a hyphen and a blank stay broken.
const QStringList TaskTexts = {
    // card 1
    "      На чертеже показан узел выходного вала в сборе. В каждой карточке  нужно выбрать один элемент "
    "(деталь) в соответствии с порядком сборки узла.  Для преждевременного выхода из программы - кнопка "
    "\"ВЫХОД\". ",
    // card 2
    "     Разверните список. Выберите из него наименование детали, с которой начинается сборка узла. "
    "Подтвердите выбор нажатием кнопки \"ОТВЕТ\"(\"ВЫБОР\").   После правильного ответа нажмите кнопку "
    "\"ПРОДОЛЖЕНИЕ\".           За правильный ответ - 5 баллов; за неправильный - 0.",
    // card 3
    "     В данной промежуточной карточке показан вал, с  которого  на- чинается сборка. Перейдите к "
    "следующей карточке.  Для   прежде- временного выхода из программы - кнопка \"ВЫХОД\". В карточках со "
    "списком деталей: за правильный  ответ  -  5  баллов;  за  непра- вильный - 0.",
    // card 4
    "     Разверните  список.  Выберите  из  него  наименование детали,  первой  устанавливаемой  на  вал.   "
    "Подтвердите  выбор   нажатием   кнопки   \"ОТВЕТ\"  (\"ВЫБОР\").   После правильного  ответа  нажмите  "
    "кнопку  \"ПРОДОЛЖЕНИЕ\".     За правильный ответ - 5 баллов;  за  неправильный - 0.",
    // card 5
    "      В  данной промежуточной карточке показан узел после начала сборки. Перейдите к следующей "
    "карточке. Для преждевременного выхода из программы - кнопка \"ВЫХОД\". В карточках со списком деталей: "
    "за правильный ответ - 5 баллов; за неправильный - 0.",
    // card 6
    "      Разверните  список.  Выберите  из  него наименование следующей детали в соответствии с порядком "
    "сборки узла. Подтвердите выбор нажатием кнопки \"ПРОДОЛЖЕНИЕ\".             За правильный ответ - 5 "
    "баллов;  за неправильный - 0.",
    // card 7
    "      В  данной  промежуточной  карточке  показан  узел  в процессе  сборки. Перейдите к следующей "
    "карточке. Для  преждевременно- го  выхода   из  программы  -  кнопка  \"ВЫХОД\".  В карточках  со "
    "списком деталей: за правильный ответ - 5 баллов;  за  неправиль- ный - 0.",
    // card 8
    "      Разверните  список.  Выберите  из  него наименование следующей детали в соответствии с порядком "
    "сборки узла. Подтвердите выбор нажатием кнопки \"ПРОДОЛЖЕНИЕ\".          За правильный ответ - 5 "
    "баллов; за неправильный - 0.",
    // card 9
    "      В данной  промежуточной  карточке  показан  узел  в  процессе сборки. Перейдите к следующей "
    "карточке. Для преждевременного выхода из программы - кнопка \"ВЫХОД\". В карточках со списком деталей: "
    "за правильный ответ - 5 баллов; за неправильный - 0.",
    // card 10
    "      Разверните  список.  Выберите  из него  наименование следующей детали в соответствии с порядком "
    "сборки узла. Подтвердите выбор  нажатием  кнопки  \"ПРОДОЛЖЕНИЕ\".       За  правильный  ответ - 5 "
    "баллов;  за  неправильный - 0.",
    // card 11
    "      В   данной   заключительной   карточке    показан   полностью собранный  узел.  Для  выхода из "
    "программы - кнопка \"ВЫХОД\".         Запишите количество ответов и итоговый средний балл за ответы.",
};

// Cards are stored from index 0, so card n sits at n - 1; picture cards hold an empty accepted
// answer.
QString acceptedPart(AssemblyTest &test, int number)
{
    return test.cards()[number - 1].acceptedAnswer;
}

// The first entry is wrong on every card, so pressing the answer button at once spends a try.
void acceptAtTry(AssemblyTest &test, int number, int tryNumber)
{
    FormWindow *window = card(test, number);
    // Each press answers with the current first entry, which is wrong and then leaves the list;
    // tryNumber 3 gives two wrong tries before the accepted part is chosen on the third.
    for (int i = 1; i < tryNumber; ++i)
        click(window, "Command1");
    chooseAndAnswer(window, acceptedPart(test, number));
}

void checkButtons(FormWindow *window, State state)
{
    // The answer button works only while asking and continue only once accepted; exit works in
    // every state but accepted, so an exhausted card can still be left.
    QCOMPARE(button(window, "Command1")->isEnabled(), state == State::Asking);
    QCOMPARE(button(window, "Command2")->isEnabled(), state == State::Accepted);
    QCOMPARE(button(window, "Command3")->isEnabled(), state != State::Accepted);
}

// Whether a student can see the whole of a control: it is shown, each container holds the whole of it within
// its own area, the window's client area last, and no later sibling at any level lies over its middle.
QString unseenBecause(QWidget *control)
{
    if (!control->isVisible())
        return QStringLiteral("hidden");
    QWidget *window = control->window();
    for (QWidget *container = control->parentWidget(); container; container = container->parentWidget()) {
        // The control's own rectangle, moved into this ancestor's coordinates, must fit inside the
        // ancestor's rectangle; the first container that cuts off any edge is named.
        const QRect inContainer(control->mapTo(container, QPoint(0, 0)), control->size());
        if (!container->rect().contains(inContainer))
            return QStringLiteral("outside %1").arg(container->objectName());
        // The walk ends at the top-level window, whose rect is its client area.
        if (container == window)
            break;
    }
    // childAt gives the deepest widget drawn on top at the middle point; anything else there, or
    // no widget at all, means the control is covered there.
    QWidget *atMiddle = window->childAt(control->mapTo(window, control->rect().center()));
    if (atMiddle != control)
        return QStringLiteral("under %1").arg(atMiddle ? atMiddle->objectName() : QStringLiteral("nothing"));
    // An empty string means wholly seen; callers test it with isEmpty.
    return {};
}

// Object names every question card must contain; everyCard checks only that each is present.
const QStringList QuestionCardControls = {"Frame1",  "Label16",  "Frame3",  "Image1",  "Frame7", "Label1",
                                          "Label2",  "Label8",   "Label9",  "Frame2",  "Combo1", "Command2",
                                          "Frame4",  "Command1", "Frame6",  "Label6",  "Label7", "Label12",
                                          "Label13", "Label14",  "Label15", "Command3"};
const QStringList PictureCardControls = {"Frame1",  "Frame3",  "Label3",  "Frame4", "Frame6",   "Label16",
                                         "Label17", "Label14", "Label15", "Frame2", "Command3", "Image1"};
// Card 1 has neither the totals frame Frame6 nor its total labels.
const QStringList FirstCardControls = {"Frame1",   "Frame3",   "Label3", "Frame2",
                                       "Command4", "Command3", "Image1"};

// Even numbers are question cards and odd ones picture cards; card 1 has its own set, and card 11,
// the last, lacks the Command4 that cards 3, 5, 7 and 9 add.
QStringList controlsOf(int number)
{
    if (number == 1)
        return FirstCardControls;
    if (number % 2 == 0)
        return QuestionCardControls;
    return number == 11 ? PictureCardControls : PictureCardControls + QStringList{"Command4"};
}

} // namespace

// Each private slot is a test function; a slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without that suffix.
class TestAssemblyTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before all test functions; each test then builds its own AssemblyTest on the
    // prepared format, fonts, style and content.
    void initTestCase() { setUpProgramForTests(); }

    void startsOnCardOneCentredWithoutTotals()
    {
        AssemblyTest test;
        test.start("Form1");
        // Lets the queued activation events run, so position and focus are checked as the student
        // first sees them.
        settle();
        FormWindow *first = card(test, 1);
        QCOMPARE(visibleCards(test), QStringList{"Form1"});
        // start neither creates the title window nor card 2, which appears only when first shown.
        QVERIFY(!test.forms().find("Form56"));
        QVERIFY(!card(test, 2));
        // A Manhattan distance of up to 2 pixels between the frame's centre and the screen's
        // centre is tolerated as rounding.
        const QPoint offCentre = first->frameGeometry().center() - first->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY(controlOf<form::PictureBox>(first, "Image1")->hasPicture());
        // Card 1 carries no total labels, so both lookups return null.
        QVERIFY(!controlOf<QLabel>(first, "Label15") && !controlOf<QLabel>(first, "Label17"));
        QCOMPARE(first->focusWidget(), button(first, "Command4"));
        // Totals start at zero; averagePoints is tested as false, so it must be zero as well.
        QCOMPARE(test.totals().totalPoints, 0);
        QVERIFY(!test.totals().totalAnswers && !test.totals().averagePoints);
    }

    void wholeChain_data()
    {
        QTest::addColumn<QList<int>>("tries"); // the try at which each question card's part is accepted
        QTest::addColumn<QString>("card3Answers");
        QTest::addColumn<QString>("card3Average");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("average");
        // Every card accepted at once: five answers and 25 / 5 = 5; card 3 sees 1 answer and 5 /
        // 1.
        QTest::newRow("accepted at once") << QList<int>{1, 1, 1, 1, 1} << "1"
                                          << "5"
                                          << "5"
                                          << "5";
        // The answers are the tries over all five cards, the average 25 points over them: 1 + 2 +
        // 3 + 4 + 5 = 15 and 25 / 15, shown with a decimal comma as 1,66666666666667.
        QTest::newRow("accepted at tries 1 to 5") << QList<int>{1, 2, 3, 4, 5} << "1"
                                                  << "5"
                                                  << "15"
                                                  << "1,66666666666667";
        // Three tries on card 2 give card 3 3 answers and 5 / 3; the chain ends with 3 + 1 + 1 + 1
        // + 1 = 7 answers and 25 / 7.
        QTest::newRow("third try on card 2") << QList<int>{3, 1, 1, 1, 1} << "3"
                                             << "1,66666666666667"
                                             << "7"
                                             << "3,57142857142857";
        // Five tries on card 10 leave card 3 at 1 answer and 5, and end with 9 answers and 25 / 9.
        QTest::newRow("fifth try on card 10") << QList<int>{1, 1, 1, 1, 5} << "1"
                                              << "5"
                                              << "9"
                                              << "2,77777777777778";
    }
    void wholeChain()
    {
        QFETCH(QList<int>, tries);
        QFETCH(QString, card3Answers);
        QFETCH(QString, card3Average);
        QFETCH(QString, answers);
        QFETCH(QString, average);
        // Counts program endings so the exit press on card 11 can be checked without ending the
        // test run.
        EndRecorder ends;
        AssemblyTest test;
        test.start("Form1");
        QString answersSoFar;
        QString averageSoFar;
        for (int n = 1; n <= 11; ++n) {
            FormWindow *window = card(test, n);
            QVERIFY2(window, qPrintable(formName(n)));
            // Moving on hides the card left behind, so exactly one card is visible at each step.
            QCOMPARE(visibleCards(test), QStringList{formName(n)});
            // The next card must still be absent, proving that the press on Command4 or Command2
            // creates it.
            QVERIFY2(!card(test, n + 1), "a card is created at its first showing");
            if (n % 2 == 0) {
                // A question card opens with the totals as they stand.
                QCOMPARE(labelText(window, "Label13"), answersSoFar);
                QCOMPARE(labelText(window, "Label15"), averageSoFar);
                // Each question card's list opens on this first entry, which acceptAtTry spends as
                // its wrong tries.
                QCOMPARE(answerList(window)->currentText(), QStringLiteral("Коническое колесо"));
                // Question cards are 2, 4, 6, 8 and 10, so n / 2 - 1 maps them to indexes 0 to 4
                // of tries.
                acceptAtTry(test, n, tries[n / 2 - 1]);
                // The totals after acceptance are kept for the next card, which must open with
                // them unchanged.
                answersSoFar = labelText(window, "Label13");
                averageSoFar = labelText(window, "Label15");
                click(window, "Command2");
                continue;
            }
            // Picture cards show the answer count in Label17, where question cards use Label13;
            // the average is in Label15 on both.
            if (n > 1) {
                // A picture card shows the totals the question card before it left.
                QCOMPARE(labelText(window, "Label17"), answersSoFar);
                QCOMPARE(labelText(window, "Label15"), averageSoFar);
            }
            // Card 3 is also checked against the row's values, pinning the totals left by card 2
            // alone.
            if (n == 3) {
                QCOMPARE(labelText(window, "Label17"), card3Answers);
                QCOMPARE(labelText(window, "Label15"), card3Average);
            }
            // Card 11 has no Command4, so the walk stops there.
            if (n < 11)
                click(window, "Command4");
        }
        FormWindow *last = card(test, 11);
        QCOMPARE(labelText(last, "Label17"), answers);
        QCOMPARE(labelText(last, "Label15"), average);
        // Every card is accepted at some try and scores 5, so the points are 25 whatever the
        // tries; only the count and the average differ between rows.
        QCOMPARE(test.totals().totalPoints, 25);
        QVERIFY(!controlOf<QPushButton>(last, "Command4"));
        QCOMPARE(last->focusWidget(), button(last, "Command3"));
        QVERIFY(!test.forms().find("Form56"));
        QCOMPARE(ends.count(), 0);
        // Exit on the last card ends the program exactly once.
        click(last, "Command3");
        QCOMPARE(ends.count(), 1);
    }

    // The totals frame holds both totals and their headings on every picture card that shows them; a long
    // average and a count that sizes its label to its text included.
    void pictureCardTotalsAreSeen_data()
    {
        QTest::addColumn<int>("number");
        for (int n : {3, 5, 7, 9, 11})
            QTest::addRow("card %d shows the answers and the average whole in its totals frame", n) << n;
    }
    void pictureCardTotalsAreSeen()
    {
        QFETCH(int, number);
        AssemblyTest test;
        // Card 2 is shown directly, without start, and accepted at the third try: 3 answers, 5
        // points and an average of 5 / 3.
        FormWindow *question = test.forms().show("Form2");
        acceptAtTry(test, 2, 3);
        // The totals stay with the AssemblyTest after card 2 is hidden, so a picture card shown
        // out of order still reads them.
        question->hide();
        FormWindow *window = test.forms().show(formName(number));
        QCOMPARE(labelText(window, "Label16"), QStringLiteral(" Кол-во ответов"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("3"));
        QCOMPARE(labelText(window, "Label14"), QStringLiteral("Средний   балл (0-5)"));
        QCOMPARE(labelText(window, "Label15"), QStringLiteral("1,66666666666667"));
        QCOMPARE(controlOf<QGroupBox>(window, "Frame6")->title(), QStringLiteral("О Б Щ И Й    И Т О Г"));
        for (const char *name : {"Label16", "Label17", "Label14", "Label15"}) {
            QLabel *shown = label(window, name);
            // Each label must sit directly in Frame6, not anywhere else on the card.
            QCOMPARE(shown->parentWidget()->objectName(), QStringLiteral("Frame6"));
            const QString unseen = unseenBecause(shown);
            // The message names the label and why it is not seen, for example Label15 with
            // "outside Frame6".
            QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(name, unseen)));
        }
    }

    // Shown directly, card 2 leaves Label13 and Label15 empty until a first answer, while Label7,
    // Label8 and Label9 open at "0" and focus rests on exit.
    void cardTwoOpensWithDesignCounters()
    {
        AssemblyTest test;
        FormWindow *window = test.forms().show("Form2");
        QCOMPARE(labelText(window, "Label7"), QStringLiteral("0"));
        QCOMPARE(labelText(window, "Label13"), QString());
        QCOMPARE(labelText(window, "Label15"), QString());
        QCOMPARE(labelText(window, "Label8"), QStringLiteral("0"));
        QCOMPARE(labelText(window, "Label9"), QStringLiteral("0"));
        // Fifteen entries; each answered entry leaves the list, which the left column of
        // questionCardTries counts.
        QCOMPARE(answerList(window)->count(), 15);
        QCOMPARE(answerList(window)->currentIndex(), 0);
        QCOMPARE(answerList(window)->currentText(), QStringLiteral("Коническое колесо"));
        QCOMPARE(window->focusWidget(), button(window, "Command3"));
        checkButtons(window, State::Asking);
    }

    // Answers: an entry's text chooses it, "*" presses the answer button as the list stands, "typed:" types.
    void questionCardTries_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("left"); // entries left in the list
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("average");
        // Two first-entry presses answer Коническое колесо and then the entry that moved up, and
        // three named wrong entries follow; five removals leave 15 - 5 = 10 and exhaust the card.
        const QStringList fiveWrong = {"*", "*", "Не знаю", "Стакан", "Гайка"};
        // Label7 holds the points and Label15 the average, points over answers: one accepted try
        // gives 5 / 1 = 5.
        QTest::newRow("accepted at the first try")
            << 2 << QStringList{"Вал"} << State::Accepted << "5" << 14 << "5"
            << "5";
        QTest::newRow("first entry at once") << 2 << QStringList{"*"} << State::Asking << "0" << 14 << "0"
                                             << "0";
        QTest::newRow("Не знаю") << 4 << QStringList{"Не знаю"} << State::Asking << "0" << 14 << "0"
                                 << "0";
        QTest::newRow("accepted on another card")
            << 4 << QStringList{"Зубчатое колесо"} << State::Asking << "0" << 14 << "0"
            << "0";
        QTest::newRow("close but wrong on card 8")
            << 8 << QStringList{"Маслоотражательное кольцо"} << State::Asking << "0" << 14 << "0"
            << "0";
        QTest::newRow("close but wrong on card 10")
            << 10 << QStringList{"Роликовый подшипник"} << State::Asking << "0" << 14 << "0"
            << "0";
        QTest::newRow("misspelt entry on card 10")
            << 10 << QStringList{"Конический подшипнк"} << State::Asking << "0" << 14 << "0"
            << "0";
        QTest::newRow("five wrong") << 6 << fiveWrong << State::Exhausted << "0" << 10 << "0"
                                    << "0";
        // Four wrong first-entry presses and an accepted fifth try: 5 / 5 = 1, with 15 - 5 = 10
        // entries left.
        QTest::newRow("accepted at the fifth try")
            << 6 << QStringList{"*", "*", "*", "*", "Зубчатое колесо"} << State::Accepted << "5" << 10 << "5"
            << "1";
        // A wrong entry and then the accepted one: 5 / 2 = 2,5, with 13 entries left.
        QTest::newRow("accepted at the second try")
            << 8 << QStringList{"Шкив", "Мазеудерживающее кольцо"} << State::Accepted << "5" << 13 << "5"
            << "2,5";
        QTest::newRow("typed exactly")
            << 4 << QStringList{"typed:Шпонка"} << State::Accepted << "5" << 14 << "5"
            << "5";
        // Matching is exact, so a lower-case first letter is wrong; no entry has that text, so all
        // 15 remain, though the try still counts.
        QTest::newRow("typed with a small letter")
            << 4 << QStringList{"typed:шпонка"} << State::Asking << "0" << 15 << "0"
            << "0";
        // The leading blank makes the text match no entry: wrong, and all 15 remain.
        QTest::newRow("typed with a leading blank")
            << 10 << QStringList{"typed: Шариковый подшипник"} << State::Asking << "0" << 15 << "0"
            << "0";
        // Typed text equal to another entry counts as choosing that entry: wrong, and that entry
        // leaves the list, so 14 remain.
        QTest::newRow("typed text of another entry")
            << 2 << QStringList{"typed:Муфта"} << State::Asking << "0" << 14 << "0"
            << "0";
        // An empty field still counts as a wrong try, with nothing removed.
        QTest::newRow("empty field") << 2 << QStringList{"typed:"} << State::Asking << "0" << 15 << "0"
                                     << "0";
    }
    void questionCardTries()
    {
        QFETCH(int, number);
        QFETCH(QStringList, answers);
        QFETCH(State, state);
        QFETCH(QString, score);
        QFETCH(int, left);
        QFETCH(QString, points);
        QFETCH(QString, average);
        AssemblyTest test;
        // qobject_cast gives null, failing the test, if the shown form is not a question card.
        auto *window = qobject_cast<QuestionCard *>(test.forms().show(formName(number)));
        QVERIFY(window);
        for (const QString &answer : std::as_const(answers)) {
            if (answer == "*")
                click(window, "Command1");
            else if (answer.startsWith("typed:"))
                typeAndAnswer(window, answer.mid(6));
            else
                chooseAndAnswer(window, answer);
        }
        // Each step is one try, typed or chosen; on a fresh test the card's tries and the total
        // answers therefore both equal the number of steps.
        const QString tries = QString::number(answers.size());
        QCOMPARE(window->state(), state);
        checkButtons(window, state);
        QCOMPARE(labelText(window, "Label9"), score);
        QCOMPARE(labelText(window, "Label8"), tries);
        QCOMPARE(labelText(window, "Label7"), points);
        QCOMPARE(labelText(window, "Label13"), tries);
        QCOMPARE(labelText(window, "Label15"), average);
        QCOMPARE(answerList(window)->count(), left);
        // After every answer the list returns to its first entry.
        QCOMPARE(answerList(window)->currentIndex(), 0);
        // Whatever was answered has left the list; the first entry only when it was answered.
        for (QString answer : std::as_const(answers)) {
            // The copy loses its "typed:" prefix so the typed text itself is looked for in the
            // list.
            answer.remove(QRegularExpression("^typed:"));
            QVERIFY2(!entries(window).contains(answer), qPrintable(answer));
        }
        // With no first-entry press, Коническое колесо is never answered and stays on top.
        if (!answers.contains("*"))
            QCOMPARE(entries(window).first(), QStringLiteral("Коническое колесо"));
    }

    void closedCardTakesNoMoreAnswers()
    {
        AssemblyTest test;
        auto *window = qobject_cast<QuestionCard *>(test.forms().show("Form2"));
        // Five wrong presses spend every try and leave the answer button disabled.
        for (int i = 0; i < 5; ++i)
            click(window, "Command1");
        // Calls the answer slot directly, past the disabled button; neither the card's tries nor
        // the total answers move beyond 5.
        window->confirmAnswer();
        QCOMPARE(window->cardTries(), 5);
        QCOMPARE(test.totals().totalAnswers, 5);
        QCOMPARE(window->state(), State::Exhausted);
    }

    void wrongAnswerAfterAnAcceptedCard()
    {
        AssemblyTest test;
        test.start("Form1");
        // Walks cards 1 to 4 by their buttons, so card 4's totals come from card 2's accepted
        // answer.
        click(card(test, 1), "Command4");
        chooseAndAnswer(card(test, 2), "Вал");
        click(card(test, 2), "Command2");
        click(card(test, 3), "Command4");
        FormWindow *fourth = card(test, 4);
        // Card 4 opens with card 2's 5 points and 1 answer.
        QCOMPARE(labelText(fourth, "Label7"), QStringLiteral("5"));
        QCOMPARE(labelText(fourth, "Label13"), QStringLiteral("1"));
        // One wrong try: card score 0 and card tries 1, points still 5, answers 2, and an average
        // of 5 / 2 = 2,5.
        click(fourth, "Command1");
        QCOMPARE(labelText(fourth, "Label9"), QStringLiteral("0"));
        QCOMPARE(labelText(fourth, "Label8"), QStringLiteral("1"));
        QCOMPARE(labelText(fourth, "Label7"), QStringLiteral("5"));
        QCOMPARE(labelText(fourth, "Label13"), QStringLiteral("2"));
        QCOMPARE(labelText(fourth, "Label15"), QStringLiteral("2,5"));
    }

    // Enter presses a focused button and the default button; Esc presses the cancel button; focus "" sends
    // the key to the window itself.
    void keys_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        // Outcomes: "next" hides the card and shows the next one, "exit" records one ending,
        // "nothing" does neither.
        const int enter = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        const int space = Qt::Key_Space;
        // On cards 1, 5, 7 and 9 Command4 is both default and cancel, so Esc anywhere and Enter on
        // the window take the next card; only Enter on the focused exit button exits.
        for (int n : {1, 5, 7, 9}) {
            QTest::addRow("card %d, Enter on the take-card button", n)
                << n << false << "Command4" << enter << "next";
            QTest::addRow("card %d, Esc on the take-card button", n)
                << n << false << "Command4" << esc << "next";
            QTest::addRow("card %d, Enter on the exit button", n)
                << n << false << "Command3" << enter << "exit";
            QTest::addRow("card %d, Esc on the exit button", n) << n << false << "Command3" << esc << "next";
            QTest::addRow("card %d, Enter on the window", n) << n << false << "" << enter << "next";
        }
        // Card 3's Command4 is neither default nor cancel, so only a key on a focused button acts.
        QTest::newRow("card 3, Enter on the take-card button") << 3 << false << "Command4" << enter << "next";
        QTest::newRow("card 3, Esc on the take-card button") << 3 << false << "Command4" << esc << "nothing";
        QTest::newRow("card 3, Enter on the exit button") << 3 << false << "Command3" << enter << "exit";
        QTest::newRow("card 3, Esc on the exit button") << 3 << false << "Command3" << esc << "nothing";
        QTest::newRow("card 3, Enter on the window") << 3 << false << "" << enter << "nothing";
        // Card 11 has no take-card button, so Esc on exit does nothing.
        QTest::newRow("card 11, Enter on the exit button") << 11 << false << "Command3" << enter << "exit";
        QTest::newRow("card 11, Esc on the exit button") << 11 << false << "Command3" << esc << "nothing";
        // Space, like Enter, presses the focused exit button; a question card has no default or
        // cancel button, so Esc and Enter on the window do nothing.
        QTest::newRow("card 2, Enter on the exit button") << 2 << false << "Command3" << enter << "exit";
        QTest::newRow("card 2, Space on the exit button") << 2 << false << "Command3" << space << "exit";
        QTest::newRow("card 2, Esc on the exit button") << 2 << false << "Command3" << esc << "nothing";
        QTest::newRow("card 2, Enter on the window") << 2 << false << "" << enter << "nothing";
        // Once accepted, Command2 is enabled: Enter on it takes the next card, while Esc does
        // nothing.
        QTest::newRow("card 4, Enter on ПРОДОЛЖЕНИЕ") << 4 << true << "Command2" << enter << "next";
        QTest::newRow("card 4, Esc on ПРОДОЛЖЕНИЕ") << 4 << true << "Command2" << esc << "nothing";
    }
    void keys()
    {
        QFETCH(int, number);
        QFETCH(bool, accepted);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        EndRecorder ends;
        AssemblyTest test;
        FormWindow *window = test.forms().show(formName(number));
        // Accepting first enables Command2, which the card 4 rows focus.
        if (accepted)
            chooseAndAnswer(window, acceptedPart(test, number));
        // With no focus named, the key goes to the window itself, where only a default or cancel
        // button can answer it.
        QWidget *target = window;
        if (!focus.isEmpty()) {
            target = button(window, focus);
            target->setFocus();
        }
        QTest::keyClick(target, Qt::Key(key));
        // Lets the hiding, showing and activation queued by the key run before the checks.
        settle();
        QCOMPARE(ends.count(), outcome == "exit" ? 1 : 0);
        // The card stays visible unless it moved on, also after exit, because the ending is only
        // counted.
        QCOMPARE(window->isVisible(), outcome != "next");
        FormWindow *next = card(test, number + 1);
        // The next card must exist and be shown only for "next".
        QCOMPARE(next && next->isVisible(), outcome == "next");
    }

    void waysOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("wrongAnswers");
        // Every card must end the program both through its exit button and through its close box.
        for (int n = 1; n <= 11; ++n) {
            QTest::addRow("card %d, exit button", n) << n << false << 0;
            QTest::addRow("card %d, close box", n) << n << true << 0;
        }
        // With its tries spent the card is exhausted, and exit, left enabled there, still ends the
        // program.
        QTest::newRow("card 8 with its tries spent, exit button") << 8 << false << 5;
        QTest::newRow("card 8 with its tries spent, close box") << 8 << true << 5;
        // A wrong try leaves the card asking, with exit enabled.
        QTest::newRow("card 10 after a wrong try, exit button") << 10 << false << 1;
    }
    void waysOut()
    {
        QFETCH(int, number);
        QFETCH(bool, closeBox);
        QFETCH(int, wrongAnswers);
        EndRecorder ends;
        AssemblyTest test;
        FormWindow *window = test.forms().show(formName(number));
        for (int i = 0; i < wrongAnswers; ++i)
            click(window, "Command1");
        if (closeBox) {
            // A close event sent straight to the card stands in for the window's close box.
            QCloseEvent close;
            QApplication::sendEvent(window, &close);
        } else {
            click(window, "Command3");
        }
        // Either way exactly one ending is recorded.
        QCOMPARE(ends.count(), 1);
    }

    void acceptedCardCannotBeLeftByExit()
    {
        EndRecorder ends;
        AssemblyTest test;
        FormWindow *window = test.forms().show("Form10");
        // Card 10's accepted part; accepting disables Command3, so the press ends nothing and the
        // card stays shown.
        chooseAndAnswer(window, "Шариковый подшипник");
        click(window, "Command3");
        QCOMPARE(ends.count(), 0);
        QVERIFY(window->isVisible());
    }

    void everyCard_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("takeCard"); // empty: none
        QTest::addColumn<bool>("defaultAndCancel");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("visiblePicture"); // what the frame or the window leaves of it, in pixels
        // The assembled unit is the picture on the question cards and on cards 1 and 11; cards 3
        // to 9 show the stage reached.
        const QString unit = "assembly-unit-assembled.svg";
        // The take-card text of cards 5, 7 and 9; cards 1 and 3 space theirs differently, and card
        // 3's alone is neither default nor cancel.
        const QString take = " ВЗЯТЬ   КАРТОЧКУ ";
        QTest::newRow("card 1")
            << 1 << "  Карточка 1   Проверка знаний по деталям машин (курсовой проект)  ЗЕВТИ  ТАЛЬВЕРОВ Н.Ф."
            << "ВЗЯТЬ КАРТОЧКУ" << true << "" << unit << QSize(464, 309);
        QTest::newRow("card 2") << 2 << " Карточка 2   Начало сборки"
                                << "" << false << "Вал" << unit << QSize(449, 312);
        QTest::newRow("card 3") << 3 << "  Карточка 3   Промежуточный результат сборки узла"
                                << "  ВЗЯТЬ КАРТОЧКУ" << false << ""
                                << "assembly-stage-shaft.svg" << QSize(478, 246);
        QTest::newRow("card 4") << 4 << " Карточка 4   Проверка знаний по деталям машин (курсовой проект)"
                                << "" << false << "Шпонка" << unit << QSize(448, 312);
        QTest::newRow("card 5") << 5 << "  Карточка 5   Промежуточный результат сборки узла" << take << true
                                << ""
                                << "assembly-stage-shaft-key.svg" << QSize(463, 158);
        QTest::newRow("card 6") << 6 << " Карточка 6   Проверка знаний по деталям машин (курсовой проект)"
                                << "" << false << "Зубчатое колесо" << unit << QSize(449, 312);
        QTest::newRow("card 7") << 7 << "  Карточка 7   Промежуточный результат сборки узла" << take << true
                                << ""
                                << "assembly-stage-gear.svg" << QSize(470, 309);
        QTest::newRow("card 8") << 8 << " Карточка 8   Проверка знаний по деталям машин (курсовой проект)"
                                << "" << false << "Мазеудерживающее кольцо" << unit << QSize(449, 312);
        QTest::newRow("card 9") << 9 << "  Карточка 9   Промежуточный результат сборки узла" << take << true
                                << ""
                                << "assembly-stage-grease-rings.svg" << QSize(472, 317);
        QTest::newRow("card 10") << 10 << " Карточка 10   Проверка знаний по деталям машин (курсовой проект)"
                                 << "" << false << "Шариковый подшипник" << unit << QSize(449, 312);
        QTest::newRow("card 11") << 11 << "  Карточка 11   Конечный результат сборки узла"
                                 << "" << false << "" << unit << QSize(464, 309);
    }
    void everyCard()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, takeCard);
        QFETCH(bool, defaultAndCancel);
        QFETCH(QString, accepted);
        QFETCH(QString, picture);
        QFETCH(QSize, visiblePicture);
        AssemblyTest test;
        // Content is indexed from 0, so card n is cards()[n - 1], and its number must agree.
        const assemblytest::AssemblyCard &content = test.cards()[number - 1];
        QCOMPARE(content.number, number);
        // Each card links to the one after it and card 11 to none, closing the chain.
        QCOMPARE(content.next, number < 11 ? std::optional<int>(number + 1) : std::nullopt);
        QCOMPARE(content.acceptedAnswer, accepted);
        FormWindow *window = test.forms().show(formName(number));
        QCOMPARE(window->objectName(), formName(number));
        QCOMPARE(window->windowTitle(), caption);
        for (const QString &name : controlsOf(number))
            QVERIFY2(controlOf<QWidget>(window, name), qPrintable(name));
        // Odd cards hold the task in Label3; even cards hold it in Label16, which on picture cards
        // is the answer-count heading.
        QCOMPARE(labelText(window, number % 2 ? "Label3" : "Label16"), TaskTexts[number - 1]);
        QCOMPARE(controlOf<QWidget>(window, "Command4") != nullptr, !takeCard.isEmpty());
        if (!takeCard.isEmpty()) {
            QCOMPARE(button(window, "Command4")->text(), takeCard);
            // The default and cancel flags are read from the card's form definition of Command4.
            const form::ControlDefinition *take = window->definition().control("Command4");
            QCOMPARE(take->isDefault, defaultAndCancel);
            QCOMPARE(take->isCancel, defaultAndCancel);
        }
        // Every card's exit button carries the same spaced text.
        QCOMPARE(button(window, "Command3")->text(), QStringLiteral("В  Ы  Х  О Д"));
        auto *image = controlOf<form::PictureBox>(window, "Image1");
        QCOMPARE(window->definition().control("Image1")->picture, picture);
        QVERIFY(image->hasPicture());
        // The picture is drawn at its natural size, not scaled, so what a student cannot see is
        // cut off by the frame or window rather than shrunk.
        QCOMPARE(image->naturalSize(), image->size());
        // The visible region's bounding size is what that cutting leaves: for card 3, 478 by 246
        // pixels.
        QCOMPARE(image->visibleRegion().boundingRect().size(), visiblePicture);
    }

    // Later controls lie in front of earlier ones: the frames that overlap others, and card 9's drawing over
    // the frames' lower edges.
    void controlsInFront_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("inFront");
        // Points are given in twips; controlsInFront divides them by 15 to get pixels.
        QTest::newRow("answer frame over the task frame") << 2 << QPoint(4830, 1100) << "Frame7";
        QTest::newRow("answer frame over the task frame, card 10") << 10 << QPoint(4830, 1000) << "Frame7";
        QTest::newRow("answer-button frame over the list frame") << 2 << QPoint(7230, 3200) << "Frame4";
        QTest::newRow("drawing over the frames' edge, card 9") << 9 << QPoint(1500, 2045) << "Image1";
    }
    void controlsInFront()
    {
        QFETCH(int, number);
        QFETCH(QPoint, twips);
        QFETCH(QString, inFront);
        AssemblyTest test;
        FormWindow *window = test.forms().show(formName(number));
        // At 15 twips per pixel, (4830, 1100) becomes (322, 73), QPoint's division rounding 73.33
        // to 73.
        QWidget *found = window->childAt(twips / 15);
        QVERIFY(found);
        // childAt returns the widget drawn on top at that pixel, so its name tells which of the
        // overlapping controls lies in front.
        QCOMPARE(found->objectName(), inFront);
    }

    void titleWindowIsCarriedButNeverOpened()
    {
        EndRecorder ends;
        AssemblyTest test;
        // start opens card 1 without creating the title window.
        test.start("Form1");
        QVERIFY(!test.forms().find("Form56"));
        // Shown explicitly, the title window still carries its enabled start button, picture and
        // font.
        FormWindow *title = test.forms().show("Form56");
        QVERIFY(button(title, "Command1")->isEnabled());
        QCOMPARE(button(title, "Command1")->text(), QStringLiteral("Н   А   Ч   А   Л   О"));
        QVERIFY(controlOf<form::PictureBox>(title, "Image1")->hasPicture());
        // Times New Roman, as the desktop serves it.
        QCOMPARE(controlOf<QGroupBox>(title, "Frame1")->font().family(),
                 QFont::substitute("Times New Roman"));
        // Card 1 is hidden first, so finding it the only visible card afterwards shows that
        // Command1 brings it back.
        card(test, 1)->hide();
        click(title, "Command1");
        // The title window hides itself on the press.
        QVERIFY(!title->isVisible());
        QCOMPARE(visibleCards(test), QStringList{"Form1"});
    }
};

// Creates the application and runs every private slot as a test function, initTestCase first.
QTEST_MAIN(TestAssemblyTest)
#include "tst_assemblytest.moc"

/*
 * Runs one question card. Each try scores the selected part, counts the try on the card and in the
 * shared totals, and removes that entry from the list. The card moves from Asking to Accepted or
 * Exhausted, and each state enables a fixed set of buttons.
 */
#include "questioncard.h"

#include "centreonscreen.h"
#include "dropdownlist.h"
#include "numbertext.h"
#include "programcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace assemblytest {

using namespace form;
using ticket::RunningTotals;

QuestionCard::QuestionCard(const AssemblyCard &card, RunningTotals &totals, std::function<void()> next,
                           FormControls &&controls)
    : FormWindow(card.window, controls), m_offered(card.offeredAnswers), m_accepted(card.acceptedAnswer),
      m_totals(totals), m_next(std::move(next)), m_answer(controls), m_totalsLabels(controls)
{
    connect(m_answer.answerButton, &QPushButton::clicked, this, &QuestionCard::confirmAnswer);
    connect(m_answer.nextButton, &QPushButton::clicked, this, &QuestionCard::nextCard);
    connect(m_answer.exitButton, &QPushButton::clicked, this, &QuestionCard::exitEarly);
}

// The card that opened this one shows it; the load only fills it.
void QuestionCard::formLoad()
{
    centreOnScreen(*this);
    // The list is filled at load, and the first entry is selected.
    m_answer.list->addItems(m_offered);
    m_answer.list->selectFirst();
    m_totalsLabels.show(m_totals);
}

void QuestionCard::confirmAnswer()
{
    // Clicks after the card has left Asking change nothing.
    if (m_state != State::Asking)
        return;
    // Whole texts, case-sensitive: a typed text counts as the student wrote it.
    const int score = m_answer.list->currentText() == m_accepted ? AcceptedPartPoints : 0;
    // Tries are unset until the first answer; the third answer makes them 3.
    m_cardTries = m_cardTries.value_or(0) + 1;
    m_answer.score->setText(wholeNumberText(score));
    m_answer.answers->setText(wholeNumberText(m_cardTries));
    m_totals.addAnswer(score);
    m_totalsLabels.show(m_totals);
    // A right answer is accepted even on the fifth try. Five wrong tries, counted 1 to 5, reach
    // TriesPerCard and exhaust the card.
    if (score > 0)
        enterState(State::Accepted);
    else if (*m_cardTries >= TriesPerCard)
        enterState(State::Exhausted);
    // The tried entry leaves the list whether it was right or wrong, so it cannot be chosen again.
    m_answer.list->removeShownEntry();
}

void QuestionCard::enterState(State state)
{
    m_state = state;
    // Accepted enables only the next button. Exhausted enables only the exit button, and Asking
    // enables answer and exit.
    m_answer.answerButton->setEnabled(state == State::Asking);
    m_answer.nextButton->setEnabled(state == State::Accepted);
    m_answer.exitButton->setEnabled(state != State::Accepted);
}

void QuestionCard::nextCard()
{
    hideForm();
    if (m_next)
        m_next();
}

void QuestionCard::exitEarly()
{
    endProgram();
}

} // namespace assemblytest

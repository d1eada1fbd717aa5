#include "questioncard.h"

#include "answerlist.h"
#include "centreonscreen.h"
#include "numbertext.h"
#include "programcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace assemblytest {

using namespace ticket;

QuestionCard::QuestionCard(const AssemblyCard &card, RunningTotals &totals, std::function<void()> next)
    : FormWindow(card.window), m_offered(card.offeredAnswers), m_accepted(card.acceptedAnswer),
      m_totals(totals), m_next(std::move(next)), m_list(control<AnswerList>("Combo1")),
      m_answerButton(control<QPushButton>("Command1")), m_nextButton(control<QPushButton>("Command2")),
      m_exitButton(control<QPushButton>("Command3"))
{
    connect(m_answerButton, &QPushButton::clicked, this, &QuestionCard::confirmAnswer);
    connect(m_nextButton, &QPushButton::clicked, this, &QuestionCard::nextCard);
    connect(m_exitButton, &QPushButton::clicked, this, &QuestionCard::exitEarly);
}

// The card that opened this one shows it; the load only fills it.
void QuestionCard::formLoad()
{
    centreOnScreen(*this);
    m_list->addItems(m_offered);
    m_list->selectFirst();
    showTotals();
}

void QuestionCard::confirmAnswer()
{
    if (m_state != State::Asking)
        return;
    // Whole texts, case-sensitive: a typed text counts as the student wrote it.
    const int score = m_list->currentText() == m_accepted ? AcceptedPartPoints : 0;
    m_cardTries = m_cardTries.value_or(0) + 1;
    setLabel("Label9", wholeNumberText(score));
    setLabel("Label8", wholeNumberText(m_cardTries));
    m_totals.addAnswer(score);
    showTotals();
    if (score > 0)
        enterState(State::Accepted);
    else if (*m_cardTries >= TriesPerCard)
        enterState(State::Exhausted);
    m_list->removeAnswered();
}

void QuestionCard::enterState(State state)
{
    m_state = state;
    m_answerButton->setEnabled(state == State::Asking);
    m_nextButton->setEnabled(state == State::Accepted);
    m_exitButton->setEnabled(state != State::Accepted);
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

void QuestionCard::showTotals()
{
    setLabel("Label7", wholeNumberText(m_totals.totalPoints));
    setLabel("Label13", wholeNumberText(m_totals.totalAnswers));
    setLabel("Label15", numberText(m_totals.averagePoints));
}

void QuestionCard::setLabel(const char *name, const QString &text)
{
    control<QLabel>(QLatin1String(name))->setText(text);
}

} // namespace assemblytest

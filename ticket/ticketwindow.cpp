#include "ticketwindow.h"

#include "answerlist.h"
#include "centreonscreen.h"
#include "numbertext.h"

#include <QLabel>
#include <QPushButton>

namespace ticket {

TicketWindow::TicketWindow(const WindowDefinition &definition, const Ticket &ticket, RunningTotals &totals,
                           TicketRules rules)
    : FormWindow(definition), m_ticket(ticket), m_totals(totals), m_rules(std::move(rules)),
      m_list(requiredControl<AnswerList>("Combo1")), m_answerButton(requiredControl<QPushButton>("Command1")),
      m_nextButton(requiredControl<QPushButton>("Command2")),
      m_exitButton(requiredControl<QPushButton>("Command3"))
{
    connect(m_answerButton, &QPushButton::clicked, this, &TicketWindow::confirmAnswer);
    connect(m_nextButton, &QPushButton::clicked, this, &TicketWindow::nextTicket);
    connect(m_exitButton, &QPushButton::clicked, this, &TicketWindow::exitEarly);
}

void TicketWindow::formLoad()
{
    if (m_ticket.centres)
        centreOnScreen(*this);
    m_list->addItems(m_ticket.offeredAnswers);
    m_list->selectFirst();
    m_ticketPoints = 0;
    if (m_ticket.resetsTotals)
        m_totals.reset();
    if (m_rules.exitDisabledFromLoad)
        m_exitButton->setEnabled(false);
    showTotals();
}

int TicketWindow::scoreOf(const QString &answer) const
{
    // Whole texts, case-sensitive: a blank or a capital of its own makes an answer wrong.
    return m_ticket.acceptedAnswers.contains(answer, Qt::CaseSensitive) ? m_rules.acceptedAnswerPoints : 0;
}

void TicketWindow::confirmAnswer()
{
    if (m_ticketAnswers.value_or(0) >= AnswersPerTicket)
        return;
    const int score = scoreOf(m_list->currentText());
    m_ticketAnswers = m_ticketAnswers.value_or(0) + 1;
    setLabel("Label9", wholeNumberText(score));
    setLabel("Label8", wholeNumberText(m_ticketAnswers));
    m_ticketPoints = qint16(m_ticketPoints + score);
    setLabel("Label11", wholeNumberText(m_ticketPoints));
    m_totals.addAnswer(score);
    if (m_rules.answered)
        m_rules.answered();
    showTotals();
    const int answers = *m_ticketAnswers;
    if (answers == AnswersPerTicket)
        m_answerButton->setEnabled(false);
    if (answers == m_rules.exitDisabledAtAnswer)
        m_exitButton->setEnabled(false);
    if (answers == AnswersPerTicket && m_rules.lastAnswerReleasesNext)
        m_nextButton->setEnabled(true);
    m_list->removeAnswered();
}

void TicketWindow::nextTicket()
{
    hideForm();
    if (m_rules.next)
        m_rules.next();
}

void TicketWindow::exitEarly()
{
    if (m_rules.exit)
        m_rules.exit(*this);
}

void TicketWindow::showTotals()
{
    setLabel("Label7", wholeNumberText(m_totals.totalPoints));
    setLabel("Label13", wholeNumberText(m_totals.totalAnswers));
    setLabel("Label15", numberText(m_totals.averagePoints));
}

void TicketWindow::setLabel(const char *name, const QString &text)
{
    requiredControl<QLabel>(QLatin1String(name))->setText(text);
}

} // namespace ticket

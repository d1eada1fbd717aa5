/*
 * Runs one ticket's question window: the student picks an offered answer from the list and
 * confirms it, and its points go both to this ticket's own tally and to the running totals shared
 * with the other ticket windows. The program's TicketRules decide the points per accepted answer,
 * when the exit button is disabled, whether the last answer enables the next button, and what next
 * and exit do.
 */
#include "ticketwindow.h"

#include "centreonscreen.h"
#include "dropdownlist.h"
#include "numbertext.h"

#include <QLabel>
#include <QPushButton>

namespace ticket {

using namespace form;

TicketWindow::TicketWindow(const WindowDefinition &definition, const Ticket &ticket, RunningTotals &totals,
                           TicketRules rules, FormControls &&controls)
    : FormWindow(definition, controls), m_ticket(ticket), m_totals(totals), m_rules(std::move(rules)),
      m_answer(controls), m_ticketPointsLabel(controls.required<QLabel>(QStringLiteral("Label11"))),
      m_totalsLabels(controls)
{
    connect(m_answer.answerButton, &QPushButton::clicked, this, &TicketWindow::confirmAnswer);
    connect(m_answer.nextButton, &QPushButton::clicked, this, &TicketWindow::nextTicket);
    connect(m_answer.exitButton, &QPushButton::clicked, this, &TicketWindow::exitEarly);
}

void TicketWindow::formLoad()
{
    if (m_ticket.centres)
        centreOnScreen(*this);
    m_answer.list->addItems(m_ticket.offeredAnswers);
    m_answer.list->selectFirst();
    // Each load restarts this ticket's points; resetsTotals marks a ticket that also starts the
    // shared totals afresh.
    m_ticketPoints = 0;
    if (m_ticket.resetsTotals)
        m_totals.reset();
    if (m_rules.exitDisabledFromLoad)
        m_answer.exitButton->setEnabled(false);
    m_totalsLabels.show(m_totals);
}

int TicketWindow::scoreOf(const QString &answer) const
{
    // Whole texts, case-sensitive: a blank or a capital of its own makes an answer wrong.
    return m_ticket.acceptedAnswers.contains(answer, Qt::CaseSensitive) ? m_rules.acceptedAnswerPoints : 0;
}

void TicketWindow::confirmAnswer()
{
    // At most AnswersPerTicket answers count: once five have been confirmed, further clicks change
    // nothing. An answer count not set yet counts as zero.
    if (m_ticketAnswers.value_or(0) >= AnswersPerTicket)
        return;
    const int score = scoreOf(m_answer.list->currentText());
    m_ticketAnswers = m_ticketAnswers.value_or(0) + 1;
    m_answer.score->setText(wholeNumberText(score));
    m_answer.answers->setText(wholeNumberText(m_ticketAnswers));
    m_ticketPoints += score;
    m_ticketPointsLabel->setText(wholeNumberText(m_ticketPoints));
    m_totals.addAnswer(score);
    if (m_rules.answered)
        m_rules.answered();
    m_totalsLabels.show(m_totals);
    const int answers = *m_ticketAnswers;
    if (answers == AnswersPerTicket)
        m_answer.answerButton->setEnabled(false);
    // Compared with an optional: with none set it never matches, so the exit button stays enabled;
    // with the default of five, the fifth answer disables it.
    if (answers == m_rules.exitDisabledAtAnswer)
        m_answer.exitButton->setEnabled(false);
    // With the default rules, the fifth answer disables the answer and exit buttons and enables
    // the next button.
    if (answers == AnswersPerTicket && m_rules.lastAnswerReleasesNext)
        m_answer.nextButton->setEnabled(true);
    // The entry is taken out of the list only after its text has been scored and counted.
    m_answer.list->removeShownEntry();
}

void TicketWindow::nextTicket()
{
    // The window hides itself before the rules' next handler runs.
    hideForm();
    if (m_rules.next)
        m_rules.next();
}

void TicketWindow::exitEarly()
{
    if (m_rules.exit)
        m_rules.exit(*this);
}

} // namespace ticket

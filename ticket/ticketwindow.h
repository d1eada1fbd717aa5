#pragma once

#include "answercontrols.h"
#include "formwindow.h"
#include "runningtotals.h"
#include "ticketcontent.h"
#include "totalslabels.h"

#include <functional>

class QLabel;

namespace ticket {

// What a program varies in the ticket window for all of its tickets, and where its buttons lead.
struct TicketRules {
    int acceptedAnswerPoints = 1;
    // The answer that disables the exit button; none: never disabled.
    std::optional<int> exitDisabledAtAnswer = AnswersPerTicket;
    bool exitDisabledFromLoad = false; // the control test's last ticket leaves no way out but its answers
    bool lastAnswerReleasesNext = true;
    std::function<void()> next;
    std::function<void(class TicketWindow &)> exit;
    std::function<void()> answered; // after the totals of an answer are kept
};

class TicketWindow : public form::FormWindow {
    Q_OBJECT
  public:
    TicketWindow(const form::WindowDefinition &definition, const Ticket &ticket, RunningTotals &totals,
                 TicketRules rules, form::FormControls &&controls = controlsToBind());

    const Ticket &ticket() const { return m_ticket; }

    void confirmAnswer();
    void nextTicket();
    void exitEarly();

  protected:
    void formLoad() override;

  private:
    int scoreOf(const QString &answer) const;

    Ticket m_ticket;
    RunningTotals &m_totals;
    TicketRules m_rules;
    int m_ticketPoints = 0;
    std::optional<int> m_ticketAnswers;
    AnswerControls m_answer;
    QLabel *m_ticketPointsLabel; // Label11
    TotalsLabels m_totalsLabels;
};

} // namespace ticket

#pragma once

#include "formwindow.h"
#include "runningtotals.h"
#include "ticketcontent.h"

#include <functional>

class QLabel;
class QPushButton;

namespace ticket {

class AnswerList;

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

class TicketWindow : public FormWindow {
    Q_OBJECT
  public:
    TicketWindow(const WindowDefinition &definition, const Ticket &ticket, RunningTotals &totals,
                 TicketRules rules);

    const Ticket &ticket() const { return m_ticket; }
    int ticketPoints() const { return m_ticketPoints; }
    std::optional<int> ticketAnswers() const { return m_ticketAnswers; }

    void confirmAnswer();
    void nextTicket();
    void exitEarly();

  protected:
    void formLoad() override;

  private:
    int scoreOf(const QString &answer) const;
    void showTotals();
    void setLabel(const char *name, const QString &text);

    Ticket m_ticket;
    RunningTotals &m_totals;
    TicketRules m_rules;
    qint16 m_ticketPoints = 0;
    std::optional<int> m_ticketAnswers;
    AnswerList *m_list;
    QPushButton *m_answerButton;
    QPushButton *m_nextButton;
    QPushButton *m_exitButton;
};

} // namespace ticket

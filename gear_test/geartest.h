#pragma once

#include "formset.h"
#include "gearteststate.h"
#include "programcontent.h"
#include "runningtotals.h"
#include "ticketcontent.h"
#include "ticketwindow.h"

#include <functional>

namespace geartest {

// The cylindrical-gear test: the backdrop Form1 opens the menu Form0, which hands over tickets 18 to 23 in
// this order; five points for each accepted answer, the totals kept over all six tickets.
class GearTest {
  public:
    GearTest();

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const GearTestState &state() const { return m_state; }
    const QList<ticket::Ticket> &tickets();

  private:
    void addTickets();

    ticket::ProgramContent m_content;
    ticket::FormSet m_forms;
    ticket::RunningTotals m_totals;
    GearTestState m_state;
    QList<ticket::Ticket> m_tickets;
};

// The examination's rules with the gear test's differences: the exit button is never disabled, and both ways
// out count the ticket as left before the menu's activation reads the count.
ticket::TicketRules gearTicketRules(ticket::RunningTotals &totals, GearTestState &state,
                                    std::function<void()> showMenu);

} // namespace geartest

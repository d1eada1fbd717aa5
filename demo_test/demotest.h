#pragma once

#include "formset.h"
#include "programcontent.h"
#include "runningtotals.h"
#include "ticketcontent.h"

namespace demotest {

// The demonstration test: the title window Form55, then fifteen of the control test's tickets in a shorter
// chain ending on ticket 39, one point for each accepted answer. Its two builds differ only in the window
// they open with.
class DemoTest {
  public:
    DemoTest();

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const QList<ticket::Ticket> &tickets();

  private:
    void addTickets();

    ticket::ProgramContent m_content;
    ticket::FormSet m_forms;
    ticket::RunningTotals m_totals;
    QList<ticket::Ticket> m_tickets;
};

} // namespace demotest

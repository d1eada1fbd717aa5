#pragma once

#include "formset.h"
#include "programcontent.h"
#include "runningtotals.h"
#include "ticketcontent.h"
#include "ticketwindow.h"

namespace controltest {

// The control test: the title window Form54, then tickets 1 to 53 in a fixed chain, one point for each
// accepted answer.
class ControlTest {
  public:
    ControlTest();

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    // Read when a ticket is first needed, after the title window has shown.
    const QList<ticket::Ticket> &tickets();

  private:
    void addTickets();

    ticket::ProgramContent m_content;
    ticket::FormSet m_forms;
    ticket::RunningTotals m_totals;
    QList<ticket::Ticket> m_tickets;
};

// The control test's ticket files, in its content folder.
QStringList ticketFiles();

} // namespace controltest

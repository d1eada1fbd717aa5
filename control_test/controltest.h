#pragma once

#include "formset.h"
#include "runningtotals.h"
#include "ticketcontent.h"

namespace controltest {

// The control test: the title window Form54, then tickets 1 to 53 in a fixed chain, one point for each
// accepted answer.
class ControlTest {
  public:
    ControlTest();

    void start();
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const QList<ticket::Ticket> &tickets() const { return m_tickets; }

  private:
    void addTicket(const ticket::WindowDefinition &reference, const ticket::Ticket &content);

    ticket::FormSet m_forms;
    ticket::RunningTotals m_totals;
    QList<ticket::Ticket> m_tickets;
};

// The content files the program carries, as resource paths.
QStringList contentFiles();
QString windowsFile();

} // namespace controltest

#pragma once

#include "formset.h"
#include "programcontent.h"
#include "runningtotals.h"
#include "ticketcontent.h"
#include "ticketwindow.h"

#include <functional>

namespace ticket {

// What the ticket tests share: their content, their windows, the running totals, and their tickets, which are
// read when a ticket is first needed, so that the first window shows before they are. The windows are
// destroyed first; a program's own values that its windows refer to are a base of its own, put before this
// one.
class TicketProgram {
  public:
    TicketProgram(const TicketProgram &) = delete;
    TicketProgram &operator=(const TicketProgram &) = delete;

    void start(const QString &firstWindow);
    FormSet &forms() { return m_forms; }
    const RunningTotals &totals() const { return m_totals; }
    const QList<Ticket> &tickets();

  protected:
    using ReadTickets = std::function<QList<Ticket>()>;
    using RulesFor = std::function<TicketRules(const Ticket &)>;

    explicit TicketProgram(const QString &contentFolder);
    ~TicketProgram() = default;

    // Adds the tickets that read gives, when one is first needed. Each ticket's window is put together at its
    // first showing (the build has put every one together already) from the reference window its content
    // names, or defaultReference; it follows the rules given for it and belongs to the window named owner,
    // if any. A chain that leads to a ticket the program does not carry is a ContentError.
    void addTicketsWhenNeeded(ReadTickets read, const QString &defaultReference, RulesFor rules,
                              const QString &owner = {});

    ProgramContent m_content;
    RunningTotals m_totals;

  private:
    void addTickets(const ReadTickets &read, const QString &defaultReference, const RulesFor &rules,
                    const QString &owner);

    QList<Ticket> m_tickets;

  protected:
    FormSet m_forms; // last, so that the windows go before what they refer to
};

} // namespace ticket

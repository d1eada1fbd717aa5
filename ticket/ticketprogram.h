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
    form::FormSet &forms() { return m_forms; }
    const form::ProgramContent &content() const { return m_content; }
    const RunningTotals &totals() const { return m_totals; }
    // Reads the tickets if they have not been read yet, and gives them.
    const QList<Ticket> &loadTickets();

  protected:
    using ReadTickets = std::function<QList<Ticket>()>;
    using RulesFor = std::function<TicketRules(const Ticket &)>;

    // The program's tickets, in the order given, are written in the files of its content folder that match
    // ticketFiles; a program that takes them from another's files names those in takenFrom, and ticketFiles
    // then lists which.
    TicketProgram(const QString &contentFolder, TicketOrder order, const QString &ticketFiles,
                  const QString &takenFrom = {});
    ~TicketProgram() = default;

    // The program's tickets as its files give them.
    QList<Ticket> readTickets() const;
    // Adds the tickets that read gives, when one is first needed. Each ticket's window is put together at its
    // first showing (the build has put every one together already) from the reference window its content
    // names, or defaultReference; it follows the rules given for it and belongs to the window named owner, if
    // any. Each ticket must be opened by a window of the program, or be the first: the chain opens each next
    // one, and the program declares what opens the others (ticketOpening).
    void addTicketsWhenNeeded(ReadTickets read, const QString &defaultReference, RulesFor rules,
                              const QString &owner = {});
    // A ticket that a handler opens, for the build's check that the program carries it.
    form::Opening ticketOpening(int number) const;

    form::ProgramContent m_content;
    RunningTotals m_totals;

  private:
    void addTickets(const ReadTickets &read, const QString &defaultReference, const RulesFor &rules,
                    const QString &owner);

    TicketOrder m_order;
    QString m_ticketFiles;
    QString m_takenFrom;
    QList<Ticket> m_tickets;

  protected:
    form::FormSet m_forms; // last, so that the windows go before what they refer to
};

} // namespace ticket

/*
 * Loads a ticket test's tickets on first need and registers one window per ticket with the
 * program's form set. addTicketsWhenNeeded only hands addTickets to the form set as deferred
 * loading, and loadTickets triggers that loading and returns what it left in m_tickets.
 * readTickets chooses between the program's own ticket files and tickets taken from another
 * program's files with their differences.
 */
#include "ticketprogram.h"

#include "contenterror.h"
#include "ticketchain.h"

#include <map>

namespace ticket {

using namespace form;

TicketProgram::TicketProgram(const QString &contentFolder, TicketOrder order, const QString &ticketFiles,
                             const QString &takenFrom)
    : m_content(contentFolder), m_order(order), m_ticketFiles(ticketFiles), m_takenFrom(takenFrom)
{
}

void TicketProgram::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

const QList<Ticket> &TicketProgram::loadTickets()
{
    // m_tickets is filled only by the loader that addTicketsWhenNeeded handed over, so that call
    // has to come first.
    m_forms.loadDeferred();
    return m_tickets;
}

QList<Ticket> TicketProgram::readTickets() const
{
    // Without takenFrom, ticketFiles matches the ticket files themselves; with it, ticketFiles is
    // the one changes file and takenFrom matches the base files.
    if (m_takenFrom.isEmpty())
        return ticketsFromFiles(m_content, m_content.files(m_ticketFiles), m_order);
    return takenTickets(m_content, m_content.files(m_takenFrom), m_ticketFiles, m_order);
}

Opening TicketProgram::ticketOpening(int number) const
{
    // Pairs the ticket's window name with the path of the ticket files, so the check can name
    // where the opened ticket is written.
    return {formName(number), m_content.path(m_ticketFiles)};
}

void TicketProgram::addTicketsWhenNeeded(ReadTickets read, const QString &defaultReference, RulesFor rules,
                                         const QString &owner)
{
    m_forms.deferLoading(
        [this, read, defaultReference, rules, owner] { addTickets(read, defaultReference, rules, owner); });
}

void TicketProgram::addTickets(const ReadTickets &read, const QString &defaultReference,
                               const RulesFor &rules, const QString &owner)
{
    m_tickets = read();
    QList<ChainLink> chain;
    for (const Ticket &content : std::as_const(m_tickets))
        chain.append({content.number, content.next, content.where()});
    // Checks the tickets' next links as a whole before any ticket window is added, naming each
    // link by where its ticket is written.
    checkChain(chain, QStringLiteral("ticket"));
    std::map<QString, WindowDefinition> references;
    for (const Ticket &content : std::as_const(m_tickets)) {
        // Each reference window is read once and kept in the map: two tickets on the default
        // reference share one read, and a read failure is reported at the first ticket that needs
        // it.
        const QString key = content.reference.isEmpty() ? defaultReference : content.reference;
        if (!references.count(key))
            references[key] = withinContext(content.where(), [&] { return m_content.window(key); });
        m_forms.add(
            content.windowName(), content.where(),
            [this, reference = references[key], content, rules] {
                return std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content,
                                                      m_totals, rules(content));
            },
            owner);
        // Every ticket window needs an opener; the chain supplies one for each ticket with a next,
        // and the program declares the rest.
        m_forms.requireOpener(content.windowName());
        if (content.next)
            m_forms.opens(content.windowName(), ticketOpening(*content.next));
    }
}

} // namespace ticket

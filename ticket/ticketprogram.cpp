#include "ticketprogram.h"

#include "contenterror.h"
#include "ticketchain.h"

#include <map>

namespace ticket {

TicketProgram::TicketProgram(const QString &contentFolder) : m_content(contentFolder) {}

void TicketProgram::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

const QList<Ticket> &TicketProgram::tickets()
{
    m_forms.loadDeferred();
    return m_tickets;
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
    checkChain(chain, QStringLiteral("ticket"));
    std::map<QString, WindowDefinition> references;
    for (const Ticket &content : std::as_const(m_tickets)) {
        const QString key = content.reference.isEmpty() ? defaultReference : content.reference;
        if (!references.count(key))
            references[key] = withinContext(content.where(), [&] { return m_content.window(key); });
        m_forms.add(
            content.windowName(),
            [this, reference = references[key], content, rules] {
                return std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content,
                                                      m_totals, rules(content));
            },
            owner);
    }
}

} // namespace ticket

#include "ticketprogram.h"

#include "contenterror.h"

#include <map>

namespace ticket {

namespace {

void checkChain(const QList<Ticket> &tickets)
{
    QList<int> numbers;
    for (const Ticket &content : tickets)
        numbers.append(content.number);
    for (const Ticket &content : tickets) {
        if (content.next && !numbers.contains(*content.next))
            throw ContentError(QStringLiteral("ticket %1: key \"next\": no ticket %2 in this program")
                                   .arg(content.number)
                                   .arg(*content.next));
    }
}

} // namespace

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
    checkChain(m_tickets);
    std::map<QString, WindowDefinition> references;
    for (const Ticket &content : std::as_const(m_tickets)) {
        const QString key = content.reference.isEmpty() ? defaultReference : content.reference;
        if (!references.count(key))
            references[key] = m_content.window(key);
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

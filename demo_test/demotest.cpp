#include "demotest.h"

#include "chainticketrules.h"
#include "contenterror.h"
#include "demotitlewindow.h"
#include "ticketwindow.h"

namespace demotest {

using namespace ticket;

namespace {

// The control test's files that the demonstration takes its tickets from.
const QStringList TakenTicketFiles = {QStringLiteral("control_test/content/tickets-01-17.json"),
                                      QStringLiteral("control_test/content/tickets-18-32.json"),
                                      QStringLiteral("control_test/content/tickets-33-53.json")};

// The control test's chain rules, but the last ticket keeps its exit button until its fifth answer, which
// then leaves no button enabled.
TicketRules demoTicketRules(FormSet &forms, const Ticket &content)
{
    TicketRules rules = chainTicketRules(forms, content);
    rules.exitDisabledFromLoad = false;
    return rules;
}

// The chain is the demonstration's own: a next ticket that it does not carry would fail only when reached.
void checkChain(FormSet &forms, const QList<Ticket> &tickets)
{
    for (const Ticket &content : tickets) {
        if (content.next && !forms.contains(QStringLiteral("Form%1").arg(*content.next)))
            throw ContentError(
                QStringLiteral("tickets.json: ticket %1: key \"next\": no ticket %2 in this program")
                    .arg(content.number)
                    .arg(*content.next));
    }
}

} // namespace

DemoTest::DemoTest() : m_content(QStringLiteral(":/demo_test"))
{
    // The 16-bit sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    const WindowDefinition title = m_content.window(QStringLiteral("title"));
    m_forms.add(title.name, [this, title] {
        return std::make_unique<DemoTitleWindow>(title, [this] { m_forms.show(QStringLiteral("Form1")); });
    });
    m_forms.deferLoading([this] { addTickets(); });
}

// Read when a ticket is first asked for: in Brennoma after the title window has shown.
void DemoTest::addTickets()
{
    const WindowDefinition reference = m_content.window(QStringLiteral("ticket"));
    m_tickets = m_content.takenTickets(TakenTicketFiles, QStringLiteral("tickets.json"));
    // Each window is put together when it is first shown; the build has put every one together already.
    for (const Ticket &content : std::as_const(m_tickets)) {
        m_forms.add(content.windowName(), [this, reference, content] {
            return std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content,
                                                  m_totals, demoTicketRules(m_forms, content));
        });
    }
    checkChain(m_forms, m_tickets);
}

const QList<Ticket> &DemoTest::tickets()
{
    m_forms.loadDeferred();
    return m_tickets;
}

void DemoTest::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace demotest

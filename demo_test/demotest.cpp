#include "demotest.h"

#include "chainticketrules.h"
#include "demotitlewindow.h"

namespace demotest {

using namespace form;
using namespace ticket;

namespace {

constexpr int FirstTicket = 1;

// The control test's chain rules, but the last ticket keeps its exit button until its fifth answer, which
// then leaves no button enabled.
TicketRules demoTicketRules(FormSet &forms, const Ticket &content)
{
    TicketRules rules = chainTicketRules(forms, content);
    rules.exitDisabledFromLoad = false;
    return rules;
}

} // namespace

DemoTest::DemoTest(const QString &contentFolder)
    : TicketProgram(contentFolder, TicketOrder::Chain, QStringLiteral("tickets.json"),
                    QStringLiteral("control_test/content/tickets-*.json"))
{
    // The sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    const WindowDefinition title = m_content.window(QStringLiteral("title"));
    const Opening first = ticketOpening(FirstTicket);
    m_forms.add(title.name, title.source, [this, title, first = first.window] {
        return std::make_unique<DemoTitleWindow>(title, [this, first] { m_forms.show(first); });
    });
    m_forms.opens(title.name, first);
    // Read when a ticket is first asked for: in Brennoma after the title window has shown.
    addTicketsWhenNeeded([this] { return readTickets(); }, QStringLiteral("ticket"),
                         [this](const Ticket &content) { return demoTicketRules(m_forms, content); });
}

} // namespace demotest

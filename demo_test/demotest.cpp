#include "demotest.h"

#include "chainticketrules.h"
#include "demotitlewindow.h"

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

} // namespace

DemoTest::DemoTest() : TicketProgram(QStringLiteral(":/demo_test"))
{
    // The sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    const WindowDefinition title = m_content.window(QStringLiteral("title"));
    m_forms.add(title.name, [this, title] {
        return std::make_unique<DemoTitleWindow>(title, [this] { m_forms.show(QStringLiteral("Form1")); });
    });
    // Read when a ticket is first asked for: in Brennoma after the title window has shown.
    addTicketsWhenNeeded(
        [this] { return m_content.takenTickets(TakenTicketFiles, QStringLiteral("tickets.json")); },
        QStringLiteral("ticket"),
        [this](const Ticket &content) { return demoTicketRules(m_forms, content); });
}

} // namespace demotest

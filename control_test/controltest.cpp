#include "controltest.h"

#include "programcontrol.h"
#include "ticketwindow.h"
#include "titlewindow.h"

namespace controltest {

using namespace ticket;

QStringList ticketFiles()
{
    return {QStringLiteral("tickets-01-17.json"), QStringLiteral("tickets-18-32.json"),
            QStringLiteral("tickets-33-53.json")};
}

TicketRules chainTicketRules(FormSet &forms, const Ticket &content)
{
    TicketRules rules;
    rules.acceptedAnswerPoints = 1;
    rules.exitDisabledFromLoad = !content.next.has_value();
    rules.lastAnswerReleasesNext = content.next.has_value();
    if (content.next) {
        const QString next = QStringLiteral("Form%1").arg(*content.next);
        rules.next = [&forms, next] { forms.show(next); };
    } else {
        // Never enabled; should anything press it, it is a way out rather than nothing.
        rules.next = endProgram;
    }
    rules.exit = [](TicketWindow &) { endProgram(); };
    return rules;
}

ControlTest::ControlTest() : m_content(QStringLiteral(":/control_test"))
{
    // The 16-bit sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    const WindowDefinition title = m_content.window(QStringLiteral("title"));
    m_forms.add(title.name, [this, title] {
        return std::make_unique<TitleWindow>(title, TitleWindow::Kind::Instructions,
                                             [this] { m_forms.show(QStringLiteral("Form1")); });
    });
    const WindowDefinition reference = m_content.window(QStringLiteral("ticket"));
    m_tickets = m_content.tickets(ticketFiles());
    for (const Ticket &content : std::as_const(m_tickets)) {
        const WindowDefinition definition = ticketWindowDefinition(reference, content);
        m_forms.add(definition.name, [this, definition, content] {
            return std::make_unique<TicketWindow>(definition, content, m_totals,
                                                  chainTicketRules(m_forms, content));
        });
    }
}

void ControlTest::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace controltest

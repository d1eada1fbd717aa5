#include "controltest.h"

#include "chainticketrules.h"
#include "ticketwindow.h"
#include "titlewindow.h"

namespace controltest {

using namespace ticket;

QStringList ticketFiles()
{
    return {QStringLiteral("tickets-01-17.json"), QStringLiteral("tickets-18-32.json"),
            QStringLiteral("tickets-33-53.json")};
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
    m_forms.deferLoading([this] { addTickets(); });
}

// Each window is put together when it is first shown; the build has put every one together already.
void ControlTest::addTickets()
{
    const WindowDefinition reference = m_content.window(QStringLiteral("ticket"));
    m_tickets = m_content.tickets(ticketFiles());
    for (const Ticket &content : std::as_const(m_tickets)) {
        m_forms.add(content.windowName(), [this, reference, content] {
            return std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content,
                                                  m_totals, chainTicketRules(m_forms, content));
        });
    }
}

const QList<Ticket> &ControlTest::tickets()
{
    m_forms.loadDeferred();
    return m_tickets;
}

void ControlTest::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace controltest

#include "controltest.h"

#include "chainticketrules.h"
#include "titlewindow.h"

namespace controltest {

using namespace ticket;

QStringList ticketFiles()
{
    return {QStringLiteral("tickets-01-17.json"), QStringLiteral("tickets-18-32.json"),
            QStringLiteral("tickets-33-53.json")};
}

ControlTest::ControlTest() : TicketProgram(QStringLiteral(":/control_test"))
{
    // The sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    addTitleWindow(m_forms, m_content.window(QStringLiteral("title")), TitleWindow::Kind::Instructions,
                   formName(1));
    addTicketsWhenNeeded([this] { return m_content.tickets(ticketFiles()); }, QStringLiteral("ticket"),
                         [this](const Ticket &content) { return chainTicketRules(m_forms, content); });
}

} // namespace controltest

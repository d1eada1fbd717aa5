#include "controltest.h"

#include "chainticketrules.h"
#include "titlewindow.h"

namespace controltest {

using namespace form;
using namespace ticket;

ControlTest::ControlTest(const QString &contentFolder)
    : TicketProgram(contentFolder, TicketOrder::Chain, QStringLiteral("tickets-*.json"))
{
    // The sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    addTitleWindow(m_forms, m_content.window(QStringLiteral("title")), TitleWindow::Kind::Instructions,
                   ticketOpening(1));
    addTicketsWhenNeeded([this] { return readTickets(); }, QStringLiteral("ticket"),
                         [this](const Ticket &content) { return chainTicketRules(m_forms, content); });
}

} // namespace controltest

/*
 * Builds the gear test from its content. It reads the backdrop and menu definitions, registers the
 * backdrop as a title window leading to the menu, and registers the menu on the shared form set
 * and state. It declares that the menu opens the six tickets from FirstTicket. Tickets are read
 * only when first needed, and each gets gearTicketRules.
 */
#include "geartest.h"

#include "examticketrules.h"
#include "geartestmenu.h"
#include "titlewindow.h"

namespace geartest {

using namespace form;
using namespace ticket;

TicketRules gearTicketRules(RunningTotals &totals, GearTestState &state, std::function<void()> showMenu)
{
    // An unset counter counts as 0, so the first exit sets it to 1.
    TicketRules rules = examTicketRules(totals, state.grade, [&state, showMenu] {
        showMenu();
        state.ticketCounter = state.ticketCounter.value_or(0) + 1;
    });
    // Clearing this keeps the exit button enabled at an answer.
    rules.exitDisabledAtAnswer = std::nullopt;
    return rules;
}

GearTest::GearTest(const QString &contentFolder)
    : TicketProgram(contentFolder, TicketOrder::Menu, QStringLiteral("tickets.json"),
                    QStringLiteral("examination/content/tickets-*.json"))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    addTitleWindow(m_forms, backdrop, TitleWindow::Kind::Backdrop, {menu.name, menu.source});
    m_forms.add(
        menu.name, menu.source,
        [this, menu] { return std::make_unique<GearTestMenu>(menu, m_forms, m_state); }, backdrop.name);
    for (int number = FirstTicket; number < FirstTicket + TicketCount; ++number)
        m_forms.opens(menu.name, ticketOpening(number));
    // Read when ticket 18 is first asked for, after the backdrop and the menu have shown.
    addTicketsWhenNeeded([this] { return readTickets(); }, QStringLiteral("ticket"),
                         [this, menu = menu.name](const Ticket &) {
                             return gearTicketRules(m_totals, m_state, [this, menu] { m_forms.show(menu); });
                         },
                         backdrop.name);
}

} // namespace geartest

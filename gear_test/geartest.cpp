#include "geartest.h"

#include "examticketrules.h"
#include "geartestmenu.h"
#include "titlewindow.h"

namespace geartest {

using namespace ticket;

TicketRules gearTicketRules(RunningTotals &totals, GearTestState &state, std::function<void()> showMenu)
{
    TicketRules rules = examTicketRules(totals, state.grade, [&state, showMenu] {
        showMenu();
        state.ticketCounter = state.ticketCounter.value_or(0) + 1;
    });
    rules.exitDisabledAtAnswer = std::nullopt;
    return rules;
}

GearTest::GearTest() : TicketProgram(QStringLiteral(":/gear_test"))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    addTitleWindow(m_forms, backdrop, TitleWindow::Kind::Backdrop, menu.name);
    m_forms.add(
        menu.name, [this, menu] { return std::make_unique<GearTestMenu>(menu, m_forms, m_state); },
        backdrop.name);
    // Read when ticket 18 is first asked for, after the backdrop and the menu have shown.
    addTicketsWhenNeeded(
        [this] {
            return m_content.takenTickets({QStringLiteral("examination/content/tickets-18-23.json")},
                                          QStringLiteral("tickets.json"));
        },
        QStringLiteral("ticket"),
        [this, menu = menu.name](const Ticket &) {
            return gearTicketRules(m_totals, m_state, [this, menu] { m_forms.show(menu); });
        },
        backdrop.name);
}

} // namespace geartest

#include "geartest.h"

#include "examticketrules.h"
#include "geartestmenu.h"
#include "titlewindow.h"

namespace geartest {

using namespace ticket;

namespace {

const QString BackdropName = QStringLiteral("Form1");
const QString MenuName = QStringLiteral("Form0");

} // namespace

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
    m_forms.add(backdrop.name, [this, backdrop] {
        return std::make_unique<TitleWindow>(backdrop, TitleWindow::Kind::Backdrop,
                                             [this] { m_forms.show(MenuName); });
    });
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    m_forms.add(
        menu.name, [this, menu] { return std::make_unique<GearTestMenu>(menu, m_forms, m_state); },
        BackdropName);
    // Read when ticket 18 is first asked for, after the backdrop and the menu have shown.
    addTicketsWhenNeeded(
        [this] {
            return m_content.takenTickets({QStringLiteral("examination/content/tickets-18-23.json")},
                                          QStringLiteral("tickets.json"));
        },
        QStringLiteral("ticket"),
        [this](const Ticket &) {
            return gearTicketRules(m_totals, m_state, [this] { m_forms.show(MenuName); });
        },
        BackdropName);
}

} // namespace geartest

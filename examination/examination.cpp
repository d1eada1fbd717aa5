/*
 * Sets up the examination's windows: the backdrop opens the menu, and the menu may open any ticket
 * in the question ranges. Tickets are read from content files only when needed. Each ticket's
 * rules add to the shared totals and grade, then show the menu again.
 */
#include "examination.h"

#include "exammenu.h"
#include "examticketrules.h"
#include "questionrange.h"
#include "titlewindow.h"

namespace examination {

using namespace form;
using namespace ticket;

Examination::Examination(std::unique_ptr<RandomSource> random)
    : Examination(DefaultContent, std::move(random))
{
}

Examination::Examination(const QString &contentFolder, std::unique_ptr<RandomSource> random)
    : ExamValues{std::move(random), {}},
      TicketProgram(contentFolder, TicketOrder::Menu, QStringLiteral("tickets-*.json"))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    addTitleWindow(m_forms, backdrop, TitleWindow::Kind::Backdrop, {menu.name, menu.source});
    m_forms.add(
        menu.name, menu.source,
        [this, menu] { return std::make_unique<ExamMenu>(menu, m_forms, m_totals, m_state, *m_random); },
        backdrop.name);
    // Registers every ticket number a draw can produce as a window the menu may open.
    for (const QuestionRange &range : QuestionRanges) {
        for (int number = range.first; number <= range.last(); ++number)
            m_forms.opens(menu.name, ticketOpening(number));
    }
    addTicketsWhenNeeded([this] { return readTickets(); }, QStringLiteral("ticket5"),
                         [this, menu = menu.name](const Ticket &) {
                             // Each ticket's rules share one set of totals and one grade, so
                             // results add up across all three questions.
                             return examTicketRules(m_totals, m_state.grade,
                                                    [this, menu] { m_forms.show(menu); });
                         },
                         backdrop.name);
}

} // namespace examination

#include "examination.h"

#include "exammenu.h"
#include "examticketrules.h"
#include "questionrange.h"
#include "titlewindow.h"

namespace examination {

using namespace ticket;

QStringList ticketFiles()
{
    return {QStringLiteral("tickets-01-15.json"), QStringLiteral("tickets-16-17.json"),
            QStringLiteral("tickets-18-23.json"), QStringLiteral("tickets-24-38.json"),
            QStringLiteral("tickets-39-53.json")};
}

Examination::Examination(std::unique_ptr<RandomSource> random)
    : ExamValues{std::move(random), {}}, TicketProgram(QStringLiteral(":/examination"))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    addTitleWindow(m_forms, backdrop, TitleWindow::Kind::Backdrop, menu.name);
    m_forms.add(
        menu.name,
        [this, menu] { return std::make_unique<ExamMenu>(menu, m_forms, m_totals, m_state, *m_random); },
        backdrop.name);
    addTicketsWhenNeeded([this] { return readTickets(); }, QStringLiteral("ticket5"),
                         [this, menu = menu.name](const Ticket &) {
                             return examTicketRules(m_totals, m_state.grade,
                                                    [this, menu] { m_forms.show(menu); });
                         },
                         backdrop.name);
}

QList<Ticket> Examination::readTickets() const
{
    QList<Ticket> tickets = m_content.tickets(ticketFiles());
    // Every ticket of the first question starts the running totals afresh.
    for (Ticket &content : tickets)
        content.resetsTotals = content.number <= QuestionRanges[0].last();
    return tickets;
}

} // namespace examination

#include "examination.h"

#include "exammenu.h"
#include "examticketrules.h"
#include "questionrange.h"
#include "ticketwindow.h"
#include "titlewindow.h"

#include <map>

namespace examination {

using namespace ticket;

namespace {

const QString BackdropName = QStringLiteral("Form57");
const QString MenuName = QStringLiteral("Form0");

} // namespace

QStringList ticketFiles()
{
    return {QStringLiteral("tickets-01-15.json"), QStringLiteral("tickets-16-17.json"),
            QStringLiteral("tickets-18-23.json"), QStringLiteral("tickets-24-38.json"),
            QStringLiteral("tickets-39-53.json")};
}

Examination::Examination(std::unique_ptr<RandomSource> random)
    : m_content(QStringLiteral(":/examination")), m_random(std::move(random))
{
    const WindowDefinition backdrop = m_content.window(QStringLiteral("backdrop"));
    m_forms.add(backdrop.name, [this, backdrop] {
        return std::make_unique<TitleWindow>(backdrop, TitleWindow::Kind::Backdrop,
                                             [this] { m_forms.show(MenuName); });
    });
    const WindowDefinition menu = m_content.window(QStringLiteral("menu"));
    m_forms.add(menu.name, [this, menu] {
        auto window = std::make_unique<ExamMenu>(menu, m_forms, m_totals, m_state, *m_random);
        window->setOwner(m_forms.find(BackdropName));
        return window;
    });
    m_forms.deferLoading([this] { addTickets(); });
}

// Read when a ticket is first needed, after the backdrop and the menu have shown.
void Examination::addTickets()
{
    std::map<QString, WindowDefinition> references;
    m_tickets = m_content.tickets(ticketFiles());
    for (const Ticket &content : std::as_const(m_tickets)) {
        const QString key = content.reference.isEmpty() ? QStringLiteral("ticket5") : content.reference;
        if (!references.count(key))
            references[key] = m_content.window(key);
        addTicket(references[key], content);
    }
}

void Examination::addTicket(const WindowDefinition &reference, Ticket content)
{
    // Every ticket of the first question starts the running totals afresh.
    content.resetsTotals = content.number <= QuestionRanges[0].last();
    // Put together when first shown; the build has put every one together already.
    m_forms.add(content.windowName(), [this, reference, content] {
        auto window = std::make_unique<TicketWindow>(
            ticketWindowDefinition(reference, content), content, m_totals,
            examTicketRules(m_totals, m_state.grade, [this] { m_forms.show(MenuName); }));
        window->setOwner(m_forms.find(BackdropName));
        return window;
    });
}

const QList<Ticket> &Examination::tickets()
{
    m_forms.loadDeferred();
    return m_tickets;
}

void Examination::start(const QString &firstWindow)
{
    m_forms.show(firstWindow);
}

} // namespace examination

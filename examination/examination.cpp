#include "examination.h"

#include "exammenu.h"
#include "roundgrade.h"
#include "ticketwindow.h"
#include "titlewindow.h"

namespace examination {

using namespace ticket;

namespace {

const QString BackdropName = QStringLiteral("Form57");
const QString MenuName = QStringLiteral("Form0");
constexpr int LastTicketOfFirstQuestion = 17;

} // namespace

QString windowsFile()
{
    return QStringLiteral(":/examination/windows.json");
}

QStringList contentFiles()
{
    return {QStringLiteral(":/examination/tickets-01-15.json"),
            QStringLiteral(":/examination/tickets-16-17.json"),
            QStringLiteral(":/examination/tickets-18-23.json"),
            QStringLiteral(":/examination/tickets-24-38.json"),
            QStringLiteral(":/examination/tickets-39-53.json")};
}

Examination::Examination(std::unique_ptr<RandomSource> random) : m_random(std::move(random))
{
    const QJsonObject windows = readJsonFile(windowsFile());
    const WindowDefinition backdrop = windowFromJson(windows["backdrop"].toObject());
    m_forms.add(backdrop.name, [this, backdrop] {
        return std::make_unique<TitleWindow>(backdrop, TitleWindow::Kind::Backdrop,
                                             [this] { m_forms.show(MenuName); });
    });
    const WindowDefinition menu = windowFromJson(windows["menu"].toObject());
    m_forms.add(menu.name, [this, menu] {
        auto window = std::make_unique<ExamMenu>(menu, m_forms, m_totals, m_state, *m_random);
        window->setOwner(m_forms.find(BackdropName));
        return window;
    });
    m_tickets = ticketsFromFiles(contentFiles());
    for (const Ticket &content : std::as_const(m_tickets)) {
        const QString reference = content.reference.isEmpty() ? QStringLiteral("ticket5") : content.reference;
        addTicket(windowFromJson(windows[reference].toObject()), content);
    }
}

void Examination::addTicket(const WindowDefinition &reference, Ticket content)
{
    // Every ticket of the first question starts the running totals afresh.
    content.resetsTotals = content.number <= LastTicketOfFirstQuestion;
    m_forms.add(content.windowName(), [this, reference, content] {
        TicketRules rules;
        rules.acceptedAnswerPoints = 5;
        rules.exitDisabledAtAnswer = 1;
        rules.next = [this] { m_forms.show(MenuName); };
        rules.exit = [this](TicketWindow &window) {
            m_state.earlyExitFlag = 1;
            window.hideForm();
            m_forms.show(MenuName);
        };
        rules.answered = [this] { m_state.roundedGrade = roundGrade(m_totals.averagePoints.value_or(0)); };
        auto window = std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content,
                                                     m_totals, std::move(rules));
        window->setOwner(m_forms.find(BackdropName));
        return window;
    });
}

void Examination::start()
{
    m_forms.show(BackdropName);
}

} // namespace examination

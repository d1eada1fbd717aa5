#include "controltest.h"

#include "programcontrol.h"
#include "ticketwindow.h"
#include "titlewindow.h"

namespace controltest {

using namespace ticket;

QString windowsFile()
{
    return QStringLiteral(":/control_test/windows.json");
}

QStringList contentFiles()
{
    return {QStringLiteral(":/control_test/tickets-01-17.json"),
            QStringLiteral(":/control_test/tickets-18-32.json"),
            QStringLiteral(":/control_test/tickets-33-53.json")};
}

ControlTest::ControlTest()
{
    // The 16-bit sum of points starts at 0; the count and the average start unset.
    m_totals.totalPoints = 0;
    const QJsonObject windows = readJsonFile(windowsFile());
    const WindowDefinition title = windowFromJson(windows["title"].toObject());
    m_forms.add(title.name, [this, title] {
        return std::make_unique<TitleWindow>(title, TitleWindow::Kind::Instructions,
                                             [this] { m_forms.show(QStringLiteral("Form1")); });
    });
    const WindowDefinition reference = windowFromJson(windows["ticket"].toObject());
    m_tickets = ticketsFromFiles(contentFiles());
    for (const Ticket &content : std::as_const(m_tickets))
        addTicket(reference, content);
}

void ControlTest::addTicket(const WindowDefinition &reference, const Ticket &content)
{
    m_forms.add(content.windowName(), [this, reference, content] {
        TicketRules rules;
        rules.acceptedAnswerPoints = 1;
        rules.lastOfChain = !content.next.has_value();
        if (content.next) {
            const QString next = QStringLiteral("Form%1").arg(*content.next);
            rules.next = [this, next] { m_forms.show(next); };
        } else {
            rules.next = endProgram;
        }
        rules.exit = [](TicketWindow &) { endProgram(); };
        return std::make_unique<TicketWindow>(ticketWindowDefinition(reference, content), content, m_totals,
                                              std::move(rules));
    });
}

void ControlTest::start()
{
    m_forms.show(QStringLiteral("Form54"));
}

} // namespace controltest

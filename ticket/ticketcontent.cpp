#include "ticketcontent.h"

#include "contenterror.h"
#include "jsonreading.h"

#include <QJsonArray>

#include <map>

namespace ticket {

namespace {

const QStringList TicketKeys = {"number",   "reference",    "caption",  "client",   "task",
                                "list",     "offered",      "accepted", "controls", "added",
                                "tabOrder", "resetsTotals", "centres",  "next"};
const QStringList ChangeKeys = {"offeredOrder", "offeredRenamed"};

void setText(WindowDefinition &window, const QString &control, const QString &text)
{
    if (ControlDefinition *found = window.control(control))
        found->text = text;
}

void applyTabOrder(WindowDefinition &window, const QStringList &order)
{
    for (int i = 0; i < order.size(); ++i) {
        ControlDefinition *control = window.control(order[i]);
        if (!control)
            throw ContentError(QStringLiteral("key \"tabOrder\": no control %1").arg(order[i]));
        control->tabIndex = i;
    }
}

QString ticketContext(const QJsonObject &json)
{
    return QStringLiteral("ticket %1").arg(json.value("number").toVariant().toString());
}

QJsonArray reordered(const QJsonArray &offered, const QJsonArray &order)
{
    QJsonArray result;
    QList<int> used;
    for (const QJsonValue &position : order) {
        const int index = position.toInt() - 1;
        if (!position.isDouble() || index < 0 || index >= offered.size() || used.contains(index))
            throw ContentError(QStringLiteral("key \"offeredOrder\" must name each base position once"));
        used.append(index);
        result.append(offered[index]);
    }
    if (result.size() != offered.size())
        throw ContentError(QStringLiteral("key \"offeredOrder\" must name each base position once"));
    return result;
}

QJsonArray renamed(QJsonArray offered, const QJsonObject &renames)
{
    for (auto it = renames.begin(); it != renames.end(); ++it) {
        const qsizetype index = offered.toVariantList().indexOf(it.key());
        if (index < 0 || !it.value().isString())
            throw ContentError(QStringLiteral("key \"offeredRenamed\": \"%1\" is not offered").arg(it.key()));
        offered[index] = it.value();
    }
    return offered;
}

// Both checked by controlChangesAt(), so that a change of the wrong type cannot merge into nothing.
QJsonObject mergedControls(QJsonObject base, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        QJsonObject control = base.value(it.key()).toObject();
        const QJsonObject change = it.value().toObject();
        for (auto key = change.begin(); key != change.end(); ++key)
            control.insert(key.key(), key.value());
        base.insert(it.key(), control);
    }
    return base;
}

QJsonObject takenTicket(QJsonObject ticket, const QJsonObject &changes)
{
    requireKnownKeys(changes, TicketKeys + ChangeKeys);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("controls"))
            ticket.insert(key, mergedControls(controlChangesAt(ticket, key), controlChangesAt(changes, key)));
        else if (key == QLatin1String("added")) {
            QJsonArray added = arrayAt(ticket, key);
            for (const QJsonObject &control : objectsAt(changes, key))
                added.append(control);
            ticket.insert(key, added);
        } else if (!ChangeKeys.contains(key))
            ticket.insert(key, it.value());
    }
    // The order first, then the new wordings, whatever the order of the keys in the file.
    if (changes.contains("offeredOrder"))
        ticket.insert("offered", reordered(arrayAt(ticket, "offered"), arrayAt(changes, "offeredOrder")));
    if (changes.contains("offeredRenamed"))
        ticket.insert("offered", renamed(arrayAt(ticket, "offered"), objectAt(changes, "offeredRenamed")));
    return ticket;
}

QString ticketFrameCaption(int number)
{
    return QStringLiteral(" Б и л е т   № %1").arg(number);
}

// What every ticket must hold whatever its window: 15 offered answers ending with "Не знаю", five accepted
// answers each offered.
void checkTicket(const Ticket &ticket)
{
    if (ticket.offeredAnswers.size() != OfferedPerTicket ||
        ticket.offeredAnswers.last() != QStringLiteral("Не знаю"))
        throw ContentError(QStringLiteral("key \"offered\" must hold 15 answers, the last \"Не знаю\""));
    if (ticket.acceptedAnswers.size() != AnswersPerTicket)
        throw ContentError(QStringLiteral("key \"accepted\" must hold 5 answers"));
    for (const QString &accepted : ticket.acceptedAnswers) {
        if (!ticket.offeredAnswers.contains(accepted))
            throw ContentError(QStringLiteral("key \"accepted\": \"%1\" is not offered").arg(accepted));
    }
}

Ticket ticketOf(const QJsonObject &json)
{
    requireKnownKeys(json, TicketKeys);
    Ticket ticket;
    ticket.number = intAt(json, "number");
    ticket.reference = stringAt(json, "reference");
    ticket.caption = stringAt(json, "caption");
    const QList<int> client = intsAt(json, "client", 2);
    ticket.clientWidth = client[0];
    ticket.clientHeight = client[1];
    ticket.task = stringAt(json, "task");
    ticket.listCaption = stringAt(json, "list");
    ticket.offeredAnswers = stringsAt(json, "offered");
    ticket.acceptedAnswers = stringsAt(json, "accepted");
    ticket.controlChanges = controlChangesAt(json, "controls");
    for (const QJsonObject &control : objectsAt(json, "added"))
        ticket.added.append(controlFromJson(control));
    ticket.tabOrder = stringsAt(json, "tabOrder");
    ticket.resetsTotals = boolAt(json, "resetsTotals", false);
    ticket.centres = boolAt(json, "centres", true);
    ticket.next = optionalIntAt(json, "next");
    checkTicket(ticket);
    return ticket;
}

struct TicketObject {
    QJsonObject json;
    QString path;
};

std::map<int, TicketObject> ticketObjects(const QStringList &paths)
{
    std::map<int, TicketObject> tickets;
    for (const QString &path : paths) {
        withinContext(path, [&] {
            for (const QJsonObject &json : objectsAt(readJsonFile(path), "tickets"))
                withinContext(ticketContext(json), [&] { tickets[intAt(json, "number")] = {json, path}; });
        });
    }
    return tickets;
}

Ticket ticketFromJson(const QJsonObject &json)
{
    return withinContext(ticketContext(json), [&] { return ticketOf(json); });
}

} // namespace

QString Ticket::where() const
{
    const QString ticket = QStringLiteral("%1: ticket %2").arg(source).arg(number);
    return takenFrom.isEmpty() ? ticket : QStringLiteral("%1 (taken from %2)").arg(ticket, takenFrom);
}

QList<Ticket> ticketsFromFiles(const QStringList &paths)
{
    QList<Ticket> tickets;
    for (const QString &path : paths) {
        withinContext(path, [&] {
            for (const QJsonObject &json : objectsAt(readJsonFile(path), "tickets")) {
                tickets.append(ticketFromJson(json));
                tickets.last().source = path;
            }
        });
    }
    return tickets;
}

QList<Ticket> takenTickets(const QStringList &basePaths, const QString &changesPath)
{
    const std::map<int, TicketObject> base = ticketObjects(basePaths);
    QList<Ticket> tickets;
    withinContext(changesPath, [&] {
        for (const QJsonObject &changes : objectsAt(readJsonFile(changesPath), "tickets")) {
            const TicketObject taken = withinContext(ticketContext(changes), [&] {
                const auto found = base.find(intAt(changes, "number"));
                if (found == base.end())
                    throw ContentError(QStringLiteral("key \"number\": no such ticket to take"));
                return found->second;
            });
            // Either file may be wrong: the error names both.
            const QString where =
                QStringLiteral("%1 (taken from %2)").arg(ticketContext(changes), taken.path);
            tickets.append(withinContext(where, [&] { return ticketOf(takenTicket(taken.json, changes)); }));
            tickets.last().source = changesPath;
            tickets.last().takenFrom = taken.path;
        }
    });
    return tickets;
}

WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket)
{
    return withinContext(ticket.where(), [&] {
        WindowDefinition window = reference;
        window.name = ticket.windowName();
        window.source = QStringLiteral("%1 (its window from %2)").arg(ticket.where(), reference.source);
        window.caption = ticket.caption;
        window.clientWidth = ticket.clientWidth;
        window.clientHeight = ticket.clientHeight;
        setText(window, "Label3", ticket.task);
        setText(window, "Frame2", ticket.listCaption);
        setText(window, "Frame5", ticketFrameCaption(ticket.number));
        for (const ControlDefinition &control : ticket.added)
            insertBehind(window, control);
        applyControlChanges(window, ticket.controlChanges);
        applyTabOrder(window, ticket.tabOrder);
        checkWindow(window);
        return window;
    });
}

} // namespace ticket

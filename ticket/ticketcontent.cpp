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
            ticket.insert(key, mergedControls(objectAt(ticket, key), objectAt(changes, key)));
        else if (key == QLatin1String("added")) {
            QJsonArray added = arrayAt(ticket, key);
            for (const QJsonValue &control : arrayAt(changes, key))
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

std::map<int, QJsonObject> ticketObjects(const QStringList &paths)
{
    std::map<int, QJsonObject> tickets;
    for (const QString &path : paths) {
        withinContext(path, [&] {
            for (const QJsonValue &value : arrayAt(readJsonFile(path), "tickets")) {
                const QJsonObject json = value.toObject();
                withinContext(ticketContext(json), [&] { tickets[intAt(json, "number")] = json; });
            }
        });
    }
    return tickets;
}

} // namespace

QString ticketFrameCaption(int number)
{
    return QStringLiteral(" Б и л е т   № %1").arg(number);
}

Ticket ticketFromJson(const QJsonObject &json)
{
    return withinContext(ticketContext(json), [&] {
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
        ticket.controlChanges = objectAt(json, "controls");
        for (const QJsonValue &control : arrayAt(json, "added"))
            ticket.added.append(controlFromJson(control.toObject()));
        ticket.tabOrder = stringsAt(json, "tabOrder");
        ticket.resetsTotals = boolAt(json, "resetsTotals", false);
        ticket.centres = boolAt(json, "centres", true);
        if (!json.value("next").isNull() && !json.value("next").isUndefined())
            ticket.next = intAt(json, "next");
        checkTicket(ticket);
        return ticket;
    });
}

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

QList<Ticket> ticketsFromFiles(const QStringList &paths)
{
    QList<Ticket> tickets;
    for (const QString &path : paths) {
        withinContext(path, [&] {
            for (const QJsonValue &value : arrayAt(readJsonFile(path), "tickets"))
                tickets.append(ticketFromJson(value.toObject()));
        });
    }
    return tickets;
}

QList<Ticket> takenTickets(const QStringList &basePaths, const QString &changesPath)
{
    const std::map<int, QJsonObject> base = ticketObjects(basePaths);
    QList<Ticket> tickets;
    withinContext(changesPath, [&] {
        for (const QJsonValue &value : arrayAt(readJsonFile(changesPath), "tickets")) {
            const QJsonObject changes = value.toObject();
            withinContext(ticketContext(changes), [&] {
                const auto found = base.find(intAt(changes, "number"));
                if (found == base.end())
                    throw ContentError(QStringLiteral("key \"number\": no such ticket to take"));
                tickets.append(ticketFromJson(takenTicket(found->second, changes)));
            });
        }
    });
    return tickets;
}

WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket)
{
    return withinContext(QStringLiteral("ticket %1").arg(ticket.number), [&] {
        WindowDefinition window = reference;
        window.name = ticket.windowName();
        window.caption = ticket.caption;
        window.clientWidth = ticket.clientWidth;
        window.clientHeight = ticket.clientHeight;
        setText(window, "Label3", ticket.task);
        setText(window, "Frame2", ticket.listCaption);
        setText(window, "Frame5", ticketFrameCaption(ticket.number));
        for (const ControlDefinition &control : ticket.added)
            insertBehind(window, control);
        for (auto it = ticket.controlChanges.begin(); it != ticket.controlChanges.end(); ++it) {
            if (!it.value().isObject())
                throw ContentError(
                    QStringLiteral("key \"controls\": changes of %1 must be an object").arg(it.key()));
            applyControlChanges(window, it.key(), it.value().toObject());
        }
        applyTabOrder(window, ticket.tabOrder);
        checkWindow(window);
        return window;
    });
}

} // namespace ticket

#include "ticketcontent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace ticket {

namespace {

QStringList stringsFromJson(const QJsonValue &json)
{
    QStringList strings;
    for (const QJsonValue &value : json.toArray())
        strings.append(value.toString());
    return strings;
}

void setText(WindowDefinition &window, const QString &control, const QString &text)
{
    if (ControlDefinition *found = window.control(control))
        found->text = text;
}

// A drawing lies behind the other controls of its container: first among them in definition order.
void insertDrawing(WindowDefinition &window, const ControlDefinition &drawing)
{
    const int parent = window.indexOf(drawing.parent);
    window.controls.insert(parent + 1, drawing);
}

void applyTabOrder(WindowDefinition &window, const QStringList &order)
{
    for (int i = 0; i < order.size(); ++i) {
        if (ControlDefinition *control = window.control(order[i]))
            control->tabIndex = i;
    }
}

} // namespace

QString ticketFrameCaption(int number)
{
    return QStringLiteral(" Б и л е т   № %1").arg(number);
}

Ticket ticketFromJson(const QJsonObject &json)
{
    Ticket ticket;
    ticket.number = json["number"].toInt();
    ticket.reference = json["reference"].toString();
    ticket.caption = json["caption"].toString();
    const QJsonArray client = json["client"].toArray();
    ticket.clientWidth = client.at(0).toInt();
    ticket.clientHeight = client.at(1).toInt();
    ticket.task = json["task"].toString();
    ticket.listCaption = json["list"].toString();
    ticket.offeredAnswers = stringsFromJson(json["offered"]);
    ticket.acceptedAnswers = stringsFromJson(json["accepted"]);
    ticket.controlChanges = json["controls"].toObject();
    for (const QJsonValue &value : json["pictures"].toArray()) {
        const QJsonObject picture = value.toObject();
        ControlDefinition drawing;
        drawing.name = picture["name"].toString();
        drawing.kind = ControlKind::Picture;
        drawing.parent = picture["parent"].toString();
        drawing.geometry = rectFromJson(picture["geometry"]);
        drawing.picture = picture["picture"].toString();
        ticket.drawings.append(drawing);
    }
    ticket.tabOrder = stringsFromJson(json["tabOrder"]);
    ticket.resetsTotals = json["resetsTotals"].toBool();
    ticket.centres = json["centres"].toBool(true);
    if (json["next"].isDouble())
        ticket.next = json["next"].toInt();
    return ticket;
}

QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    return document.object();
}

QList<Ticket> ticketsFromFiles(const QStringList &paths)
{
    QList<Ticket> tickets;
    for (const QString &path : paths) {
        for (const QJsonValue &value : readJsonFile(path)["tickets"].toArray())
            tickets.append(ticketFromJson(value.toObject()));
    }
    return tickets;
}

WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket)
{
    WindowDefinition window = reference;
    window.name = ticket.windowName();
    window.caption = ticket.caption;
    window.clientWidth = ticket.clientWidth;
    window.clientHeight = ticket.clientHeight;
    setText(window, "Label3", ticket.task);
    setText(window, "Frame2", ticket.listCaption);
    setText(window, "Frame5", ticketFrameCaption(ticket.number));
    for (const ControlDefinition &drawing : ticket.drawings)
        insertDrawing(window, drawing);
    for (auto it = ticket.controlChanges.begin(); it != ticket.controlChanges.end(); ++it)
        applyControlChanges(window, it.key(), it.value().toObject());
    applyTabOrder(window, ticket.tabOrder);
    return window;
}

} // namespace ticket

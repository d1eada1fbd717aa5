/*
 * Turns ticket JSON files into checked Ticket values and builds each ticket's window from a
 * reference window. Tickets are read either straight from their files, or taken from another
 * program's files with a changes file laid over them; takenTicket merges the JSON before ticketOf
 * reads and checks it. Each fault is thrown as a ContentError inside withinContext, so its message
 * says which file and ticket it comes from. ticketWindowDefinition copies the reference window,
 * fills in the ticket's texts, added controls, control changes and tab order, and checks the
 * result.
 */
#include "ticketcontent.h"

#include "contenterror.h"
#include "jsonreading.h"

#include <QJsonArray>

#include <map>

namespace ticket {

using namespace form;

namespace {

// Every key a ticket object may carry; a changes ticket may also carry ChangeKeys.
const QStringList TicketKeys = {"number",   "reference",    "caption",  "client",   "task",
                                "list",     "offered",      "accepted", "controls", "added",
                                "tabOrder", "resetsTotals", "centres",  "next"};
// Allowed only in a changes file: takenTicket applies them itself and never copies them, so
// ticketOf's key check never meets them.
const QStringList ChangeKeys = {"offeredOrder", "offeredRenamed"};
// The same range is used when reading a ticket's number and its next, and when matching changes to
// base tickets by number.
const IntRange TicketNumbers{1, 999};

// The reference must hold the control a text of the ticket goes into: a text with nowhere to go is lost.
void setText(WindowDefinition &window, const QString &control, const QString &text, const char *key)
{
    // The key names the ticket key whose text is lost, such as "task" for Label3.
    ControlDefinition *found = window.control(control);
    if (!found)
        throw ContentError(QStringLiteral("key \"%1\": the window has no control %2 for it")
                               .arg(QLatin1String(key), control));
    found->text = text;
}

// The tickets of a file, which holds them and nothing else.
QList<QJsonObject> ticketsOfFile(const ProgramContent &content, const QString &file)
{
    const QJsonObject &json = content.file(file);
    return withinContext(content.path(file), [&] {
        // An absent "tickets" key gives an empty list and fails below, just as an empty list does.
        requireKnownKeys(json, {"tickets"});
        const QList<QJsonObject> tickets = objectsAt(json, "tickets");
        if (tickets.isEmpty())
            throw ContentError(QStringLiteral("key \"tickets\" must list tickets"));
        return tickets;
    });
}

void applyTabOrder(WindowDefinition &window, const QStringList &order)
{
    for (int i = 0; i < order.size(); ++i) {
        // Each listed control gets its position as its tab index: ["Text1", "Command1"] gives 0
        // and 1, and unlisted controls keep theirs.
        ControlDefinition *control = window.control(order[i]);
        if (!control)
            throw ContentError(QStringLiteral("key \"tabOrder\": no control %1").arg(named(order[i])));
        control->tabIndex = i;
    }
}

// A ticket as a fault names it, before its number is known to be one.
QString ticketContext(const QJsonObject &json)
{
    // A numeric number is shown as written, even one that is not whole, and a text one is quoted,
    // so errors found before the number is checked still point at the ticket.
    const QJsonValue number = json.value("number");
    if (number.isDouble())
        return QStringLiteral("ticket %1").arg(number.toVariant().toString());
    return QStringLiteral("ticket %1")
        .arg(number.isString() ? quoted(number.toString()) : QStringLiteral("?"));
}

// Where a ticket of a file is written, for errors.
QString ticketInFile(const ProgramContent &content, const QString &file, const QJsonObject &json)
{
    return QStringLiteral("%1: %2").arg(content.path(file), ticketContext(json));
}

// The base's offered answers in the order that positions (from 1) give, each named once.
QJsonArray reordered(const QJsonArray &offered, const QJsonObject &changes)
{
    // Each of the n entries must be a position from 1 to n; together with the duplicate test
    // below, this makes the order a permutation.
    const IntRange position{1, int(offered.size())};
    const QList<int> order = intsAt(changes, "offeredOrder", QList<IntRange>(offered.size(), position));
    QJsonArray result;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // indexOf finds the first occurrence, so a repeat fails at its second place: [1, 1, 2]
        // fails at index 1, while [2, 3, 1] gives the second, third and first answers.
        if (order.indexOf(order[i]) != i)
            throw ContentError(QStringLiteral("key \"offeredOrder\" must name each base position once"));
        result.append(offered[order[i] - 1]);
    }
    return result;
}

QJsonArray renamed(QJsonArray offered, const QJsonObject &renames)
{
    for (auto it = renames.begin(); it != renames.end(); ++it) {
        // Looks the old wording up among the answers as they stand after any reordering, and
        // renames only the first entry that matches it.
        const qsizetype index = offered.toVariantList().indexOf(it.key());
        if (index < 0)
            throw ContentError(
                QStringLiteral("key \"offeredRenamed\": %1 is not offered").arg(quoted(it.key())));
        if (!it.value().isString())
            throw ContentError(QStringLiteral("key \"offeredRenamed\": the new wording of %1 must be a text")
                                   .arg(quoted(it.key())));
        offered[index] = it.value();
    }
    return offered;
}

// Both checked by controlChangesAt(), so that a change of the wrong type cannot merge into nothing.
QJsonObject mergedControls(QJsonObject base, const QJsonObject &changes)
{
    // Each changed key overlays the base's change for that control; keys the change does not name
    // are kept, and a control the base does not change gets a new entry.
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
    // A changes ticket may carry ticket keys and change keys alike, and nothing else.
    requireKnownKeys(changes, TicketKeys + ChangeKeys);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString key = it.key();
        // Control changes merge key by key, added controls go after the base's, and any other
        // ticket key replaces the base value whole.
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
        ticket.insert("offered", reordered(arrayAt(ticket, "offered"), changes));
    if (changes.contains("offeredRenamed"))
        ticket.insert("offered", renamed(arrayAt(ticket, "offered"), objectAt(changes, "offeredRenamed")));
    return ticket;
}

// Becomes the text of Frame5 in the ticket's window.
QString ticketFrameCaption(int number)
{
    return QStringLiteral(" Б и л е т   № %1").arg(number);
}

// Builds the counts of the accepted-against-offered error message.
QString timesText(qsizetype times)
{
    if (times == 1)
        return QStringLiteral("once");
    return times == 2 ? QStringLiteral("twice") : QStringLiteral("%1 times").arg(times);
}

// What every ticket must hold whatever its window: 15 offered answers ending with "Не знаю", five accepted
// answers each offered. Each answer removes the one entry chosen, so a text must be offered as often as it is
// accepted: then the five accepted entries of the list reach the ticket's points, and none scores twice. A
// text that is not accepted is offered once.
void checkTicket(const Ticket &ticket)
{
    // The size test comes first, so last() is only reached on a list of full length.
    if (ticket.offeredAnswers.size() != OfferedPerTicket ||
        ticket.offeredAnswers.last() != QStringLiteral("Не знаю"))
        throw ContentError(QStringLiteral("key \"offered\" must hold 15 answers, the last \"Не знаю\""));
    if (ticket.acceptedAnswers.size() != AnswersPerTicket)
        throw ContentError(QStringLiteral("key \"accepted\" must hold 5 answers"));
    for (const QString &accepted : ticket.acceptedAnswers) {
        // Checked from the accepted side: a text accepted twice passes only if it is offered
        // exactly twice, otherwise the error reads "accepted twice but offered once".
        const qsizetype offered = ticket.offeredAnswers.count(accepted);
        if (offered == 0)
            throw ContentError(QStringLiteral("key \"accepted\": %1 is not offered").arg(quoted(accepted)));
        if (const qsizetype times = ticket.acceptedAnswers.count(accepted); times != offered)
            throw ContentError(QStringLiteral("key \"accepted\": %1 is accepted %2 but offered %3")
                                   .arg(quoted(accepted), timesText(times), timesText(offered)));
    }
    for (const QString &offered : ticket.offeredAnswers) {
        // Repeats among accepted texts were matched above, so only a repeated text that is not
        // accepted is left to reject here.
        if (!ticket.acceptedAnswers.contains(offered) && ticket.offeredAnswers.count(offered) > 1)
            throw ContentError(QStringLiteral("key \"offered\": %1 is written twice").arg(quoted(offered)));
    }
}

Ticket ticketOf(const QJsonObject &json, TicketOrder order)
{
    // Unknown keys fail before any value is read; "next" is refused for menu order only while
    // provingContent() holds, and otherwise is read like any other key.
    requireKnownKeys(json, TicketKeys);
    if (order == TicketOrder::Menu && provingContent() && json.contains("next"))
        throw ContentError(
            QStringLiteral("key \"next\" does not apply: the program's menu hands its tickets over"));
    Ticket ticket;
    ticket.number = intAt(json, "number", TicketNumbers);
    ticket.reference = stringAt(json, "reference");
    ticket.caption = stringAt(json, "caption");
    // Width then height, each a whole number checked against TwipSize.
    const QList<int> client = intsAt(json, "client", {TwipSize, TwipSize});
    ticket.clientWidth = client[0];
    ticket.clientHeight = client[1];
    ticket.task = stringAt(json, "task");
    ticket.listCaption = stringAt(json, "list");
    ticket.offeredAnswers = stringsAt(json, "offered");
    ticket.acceptedAnswers = stringsAt(json, "accepted");
    ticket.controlChanges = controlChangesAt(json, "controls");
    for (const QJsonObject &control : objectsAt(json, "added"))
        ticket.added.append(controlFromJson(control));
    ticket.tabOrder = distinctStringsAt(json, "tabOrder");
    ticket.resetsTotals = boolAt(json, "resetsTotals", false);
    // An absent "centres" means true, and an absent "resetsTotals" means false.
    ticket.centres = boolAt(json, "centres", true);
    ticket.next = optionalIntAt(json, "next", TicketNumbers);
    // Runs after every field is read, so its answer rules see the final lists.
    checkTicket(ticket);
    return ticket;
}

// A base ticket's raw JSON with the file it came from, so that errors of a taken ticket can name
// the base file.
struct TicketObject {
    QJsonObject json;
    QString file;
};

std::map<int, TicketObject> ticketObjects(const ProgramContent &content, const QStringList &files)
{
    std::map<int, TicketObject> tickets;
    for (const QString &file : files) {
        for (const QJsonObject &ticket : ticketsOfFile(content, file))
            withinContext(ticketInFile(content, file, ticket), [&] {
                // Keyed by number: a number met again in a later file replaces the earlier entry.
                tickets[intAt(ticket, "number", TicketNumbers)] = {ticket, file};
            });
    }
    return tickets;
}

} // namespace

QString Ticket::where() const
{
    // "path: ticket N", followed by the base file when the ticket was taken.
    const QString ticket = QStringLiteral("%1: ticket %2").arg(source).arg(number);
    return takenFrom.isEmpty() ? ticket : QStringLiteral("%1 (taken from %2)").arg(ticket, takenFrom);
}

QList<Ticket> ticketsFromFiles(const ProgramContent &content, const QStringList &files, TicketOrder order)
{
    QList<Ticket> tickets;
    for (const QString &file : files) {
        for (const QJsonObject &ticket : ticketsOfFile(content, file)) {
            tickets.append(
                withinContext(ticketInFile(content, file, ticket), [&] { return ticketOf(ticket, order); }));
            // Set after ticketOf returns, to the file's full path.
            tickets.last().source = content.path(file);
        }
    }
    return tickets;
}

QList<Ticket> takenTickets(const ProgramContent &content, const QStringList &baseFiles,
                           const QString &changesFile, TicketOrder order)
{
    // The base is indexed once, and the result follows the changes file, so only base tickets
    // named there are returned.
    const std::map<int, TicketObject> base = ticketObjects(content, baseFiles);
    const QString changesPath = content.path(changesFile);
    QList<Ticket> tickets;
    for (const QJsonObject &changes : ticketsOfFile(content, changesFile)) {
        const QString ticket = ticketContext(changes);
        // The lookup has its own context, so a number with no base ticket is reported against the
        // changes file.
        const TicketObject taken = withinContext(changesPath + QStringLiteral(": ") + ticket, [&] {
            const auto found = base.find(intAt(changes, "number", TicketNumbers));
            if (found == base.end())
                throw ContentError(QStringLiteral("key \"number\": no such ticket to take"));
            return found->second;
        });
        // The base is read alone only while provingContent() holds; its result is thrown away, as
        // the check is all that is wanted.
        const QString basePath = content.path(taken.file);
        // The base ticket alone first, so that a fault of its own names its own file; then either file may be
        // wrong, and the error names both.
        if (provingContent())
            withinContext(QStringLiteral("%1: %2 (taken by %3)").arg(basePath, ticket, changesPath),
                          [&] { ticketOf(taken.json, order); });
        tickets.append(
            withinContext(QStringLiteral("%1: %2 (taken from %3)").arg(changesPath, ticket, basePath),
                          [&] { return ticketOf(takenTicket(taken.json, changes), order); }));
        // where() then names both the changes file and the base file.
        tickets.last().source = changesPath;
        tickets.last().takenFrom = basePath;
    }
    return tickets;
}

WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket)
{
    // One text serves as both the error context and the window's recorded source.
    const QString source = QStringLiteral("%1 (its window from %2)").arg(ticket.where(), reference.source);
    return withinContext(source, [&] {
        WindowDefinition window = reference;
        window.name = ticket.windowName();
        window.source = source;
        window.caption = ticket.caption;
        window.clientWidth = ticket.clientWidth;
        window.clientHeight = ticket.clientHeight;
        // These fixed control names must exist in the reference window, or setText throws naming
        // the ticket key.
        setText(window, "Label3", ticket.task, "task");
        setText(window, "Frame2", ticket.listCaption, "list");
        setText(window, "Frame5", ticketFrameCaption(ticket.number), "number");
        // Added controls go in before the changes are applied and the tab order last, so both can
        // refer to added controls; checkWindow sees the final window.
        for (const ControlDefinition &control : ticket.added)
            insertBehind(window, control);
        applyControlChanges(window, ticket.controlChanges);
        applyTabOrder(window, ticket.tabOrder);
        checkWindow(window);
        return window;
    });
}

} // namespace ticket

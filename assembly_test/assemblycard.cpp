/*
 * Reads the assembly test's card file into a list of cards and checks it. Each JSON card has its
 * keys checked and its number, kind, parts and next card read, and must pass the part rules. Its
 * window is then built from the named reference window, with the card's own texts and changes
 * applied. Errors are wrapped in context strings, so each one names the file and card, and window
 * errors also name the reference window's source. After every card is read, the links from each
 * card to the next are checked as one chain.
 */
#include "assemblycard.h"

#include "contenterror.h"
#include "jsonreading.h"
#include "programcontent.h"
#include "ticketchain.h"

#include <QJsonArray>

namespace assemblytest {

using namespace form;
using ticket::ChainLink;

namespace {

// requireKnownKeys rejects any card key outside this list.
const QStringList CardKeys = {"number", "kind",     "window",  "caption",  "task", "client",
                              "remove", "controls", "offered", "accepted", "next"};
// The same range bounds a card's own number and its "next", so both lie between 1 and 999.
const IntRange CardNumbers{1, 999};

// Only the two listed texts are accepted; any other "kind" throws and names the text given.
CardKind kindAt(const QJsonObject &card)
{
    const QString kind = stringAt(card, "kind");
    if (kind == QLatin1String("picture"))
        return CardKind::Picture;
    if (kind == QLatin1String("question"))
        return CardKind::Question;
    throw ContentError(QStringLiteral("key \"kind\": unknown kind %1").arg(quoted(kind)));
}

// The task text goes into Label16 on question cards and into Label3 on picture cards.
QString taskLabel(CardKind kind)
{
    return kind == CardKind::Question ? QStringLiteral("Label16") : QStringLiteral("Label3");
}

// A removal naming a control the window does not have throws rather than being skipped.
void removeControl(WindowDefinition &window, const QString &name)
{
    const int index = window.indexOf(name);
    if (index < 0)
        throw ContentError(QStringLiteral("key \"remove\": no control %1").arg(named(name)));
    window.controls.removeAt(index);
}

// The copy of the reference window gets the card's form name, so cards sharing a reference window
// still get distinct names. Removals come first, then the task text, then the listed control
// changes, so the changes see the window as it stands after the removals. checkWindow runs last,
// on the finished window.
WindowDefinition cardWindow(const WindowDefinition &reference, const QJsonObject &card,
                            const AssemblyCard &result)
{
    WindowDefinition window = reference;
    window.name = result.windowName();
    window.caption = stringAt(card, "caption");
    if (card.contains("client")) {
        // "client" is optional and holds two values, width then height, each in the TwipSize
        // range.
        const QList<int> client = intsAt(card, "client", {TwipSize, TwipSize});
        window.clientWidth = client[0];
        window.clientHeight = client[1];
    }
    for (const QString &name : distinctStringsAt(card, "remove"))
        removeControl(window, name);
    applyControlChanges(window, taskLabel(result.kind), {{"text", stringAt(card, "task")}});
    applyControlChanges(window, controlChangesAt(card, "controls"));
    checkWindow(window);
    return window;
}

// A picture card must carry no offered or accepted parts. A question card needs a next card and
// exactly OfferedPerCard entries ending with the fixed last entry. The accepted part must occur
// once among them, so an accepted text that is absent (count 0) throws.
void checkParts(const AssemblyCard &card)
{
    if (card.kind == CardKind::Picture) {
        if (!card.offeredAnswers.isEmpty() || !card.acceptedAnswer.isEmpty())
            throw ContentError(QStringLiteral("a picture card offers no parts"));
        return;
    }
    // Its accepted part opens the way on and closes the way out.
    if (!card.next)
        throw ContentError(QStringLiteral("key \"next\": a question card leads on"));
    if (card.offeredAnswers.size() != OfferedPerCard ||
        card.offeredAnswers.last() != QStringLiteral("Не знаю"))
        throw ContentError(QStringLiteral("key \"offered\" must hold 15 parts, the last \"Не знаю\""));
    if (card.offeredAnswers.count(card.acceptedAnswer) != 1)
        throw ContentError(
            QStringLiteral("key \"accepted\": %1 is not offered once").arg(quoted(card.acceptedAnswer)));
}

// A card of the file, where names; a fault of its window, made of the card and the window it names, names
// both.
AssemblyCard cardFromJson(const ProgramContent &content, const QJsonObject &card, const QString &where)
{
    // Field reading and the part rules run first, under the card's own context. The window is
    // built after them, because cardWindow needs the number and kind already read.
    AssemblyCard result = withinContext(where, [&] {
        requireKnownKeys(card, CardKeys);
        AssemblyCard read;
        read.number = intAt(card, "number", CardNumbers);
        read.kind = kindAt(card);
        read.offeredAnswers = distinctStringsAt(card, "offered");
        read.acceptedAnswer = stringAt(card, "accepted");
        read.next = optionalIntAt(card, "next", CardNumbers);
        checkParts(read);
        return read;
    });
    const WindowDefinition reference =
        withinContext(where, [&] { return content.window(stringAt(card, "window")); });
    // For example, with where "F: card 3" and a reference source S, the window's source becomes
    // "F: card 3 (its window from S)".
    const QString source = QStringLiteral("%1 (its window from %2)").arg(where, reference.source);
    result.window = withinContext(source, [&] { return cardWindow(reference, card, result); });
    // The combined source is stored on the window, so later uses of the window can name both the
    // card and its reference.
    result.window.source = source;
    return result;
}

} // namespace

QList<AssemblyCard> cardsFromFile(const ProgramContent &content, const QString &file)
{
    const QString path = content.path(file);
    const QJsonObject &json = content.file(file);
    const QList<QJsonObject> list = withinContext(path, [&] {
        requireKnownKeys(json, {"cards"});
        const QList<QJsonObject> listed = objectsAt(json, "cards");
        if (listed.isEmpty())
            throw ContentError(QStringLiteral("key \"cards\" must list cards"));
        return listed;
    });
    QList<AssemblyCard> cards;
    QList<ChainLink> chain;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The label uses the card's own "number" when that is an integer and falls back to the
        // position plus one otherwise. The first card without a number becomes "card 1".
        const QString where =
            QStringLiteral("%1: card %2").arg(path).arg(list[i].value("number").toInt(int(i) + 1));
        cards.append(cardFromJson(content, list[i], where));
        // Each link records the card's number, its next card and its label. checkChain runs only
        // once all cards have been read.
        chain.append({cards.last().number, cards.last().next, where});
    }
    ticket::checkChain(chain, QStringLiteral("card"));
    return cards;
}

} // namespace assemblytest

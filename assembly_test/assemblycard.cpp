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

const QStringList CardKeys = {"number", "kind",     "window",  "caption",  "task", "client",
                              "remove", "controls", "offered", "accepted", "next"};
const IntRange CardNumbers{1, 999};

CardKind kindAt(const QJsonObject &card)
{
    const QString kind = stringAt(card, "kind");
    if (kind == QLatin1String("picture"))
        return CardKind::Picture;
    if (kind == QLatin1String("question"))
        return CardKind::Question;
    throw ContentError(QStringLiteral("key \"kind\": unknown kind %1").arg(quoted(kind)));
}

QString taskLabel(CardKind kind)
{
    return kind == CardKind::Question ? QStringLiteral("Label16") : QStringLiteral("Label3");
}

void removeControl(WindowDefinition &window, const QString &name)
{
    const int index = window.indexOf(name);
    if (index < 0)
        throw ContentError(QStringLiteral("key \"remove\": no control %1").arg(named(name)));
    window.controls.removeAt(index);
}

WindowDefinition cardWindow(const ProgramContent &content, const QJsonObject &card,
                            const AssemblyCard &result)
{
    WindowDefinition window = content.window(stringAt(card, "window"));
    window.name = result.windowName();
    window.caption = stringAt(card, "caption");
    if (card.contains("client")) {
        const QList<int> client = intsAt(card, "client", {TwipSize, TwipSize});
        window.clientWidth = client[0];
        window.clientHeight = client[1];
    }
    for (const QString &name : stringsAt(card, "remove"))
        removeControl(window, name);
    applyControlChanges(window, taskLabel(result.kind), {{"text", stringAt(card, "task")}});
    applyControlChanges(window, controlChangesAt(card, "controls"));
    checkWindow(window);
    return window;
}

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

AssemblyCard cardFromJson(const ProgramContent &content, const QJsonObject &card)
{
    requireKnownKeys(card, CardKeys);
    AssemblyCard result;
    result.number = intAt(card, "number", CardNumbers);
    result.kind = kindAt(card);
    result.offeredAnswers = stringsAt(card, "offered");
    result.acceptedAnswer = stringAt(card, "accepted");
    result.next = optionalIntAt(card, "next", CardNumbers);
    checkParts(result);
    result.window = cardWindow(content, card, result);
    return result;
}

} // namespace

QList<AssemblyCard> cardsFromFile(const ProgramContent &content, const QString &file)
{
    const QJsonObject &json = content.file(file);
    const QList<AssemblyCard> cards = withinContext(content.path(file), [&] {
        requireKnownKeys(json, {"cards"});
        QList<AssemblyCard> read;
        const QList<QJsonObject> list = objectsAt(json, "cards");
        if (list.isEmpty())
            throw ContentError(QStringLiteral("key \"cards\" must list cards"));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("card %1").arg(list[i].value("number").toInt(int(i) + 1));
            read.append(withinContext(where, [&] { return cardFromJson(content, list[i]); }));
            read.last().window.source = QStringLiteral("%1: %2").arg(content.path(file), where);
        }
        return read;
    });
    QList<ChainLink> chain;
    for (const AssemblyCard &card : cards)
        chain.append({card.number, card.next, card.window.source});
    ticket::checkChain(chain, QStringLiteral("card"));
    return cards;
}

} // namespace assemblytest

#include "assemblycard.h"

#include "contenterror.h"
#include "jsonreading.h"
#include "programcontent.h"

#include <QJsonArray>

namespace assemblytest {

using namespace ticket;

namespace {

const QStringList CardKeys = {"number", "kind",     "window",  "caption",  "task", "client",
                              "remove", "controls", "offered", "accepted", "next"};

CardKind kindAt(const QJsonObject &card)
{
    const QString kind = stringAt(card, "kind");
    if (kind == QLatin1String("picture"))
        return CardKind::Picture;
    if (kind == QLatin1String("question"))
        return CardKind::Question;
    throw ContentError(QStringLiteral("key \"kind\": unknown kind \"%1\"").arg(kind));
}

QString taskLabel(CardKind kind)
{
    return kind == CardKind::Question ? QStringLiteral("Label16") : QStringLiteral("Label3");
}

void removeControl(WindowDefinition &window, const QString &name)
{
    const int index = window.indexOf(name);
    if (index < 0)
        throw ContentError(QStringLiteral("key \"remove\": no control %1").arg(name));
    window.controls.removeAt(index);
}

WindowDefinition cardWindow(const ProgramContent &content, const QJsonObject &card,
                            const AssemblyCard &result)
{
    WindowDefinition window = content.window(stringAt(card, "window"));
    window.name = result.windowName();
    window.caption = stringAt(card, "caption");
    if (card.contains("client")) {
        const QList<int> client = intsAt(card, "client", 2);
        window.clientWidth = client[0];
        window.clientHeight = client[1];
    }
    for (const QString &name : stringsAt(card, "remove"))
        removeControl(window, name);
    applyControlChanges(window, taskLabel(result.kind), {{"text", stringAt(card, "task")}});
    const QJsonObject changes = objectAt(card, "controls");
    for (auto it = changes.begin(); it != changes.end(); ++it)
        applyControlChanges(window, it.key(), objectAt(changes, it.key()));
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
    if (card.offeredAnswers.size() != OfferedPerCard ||
        card.offeredAnswers.last() != QStringLiteral("Не знаю"))
        throw ContentError(QStringLiteral("key \"offered\" must hold 15 parts, the last \"Не знаю\""));
    if (card.offeredAnswers.count(card.acceptedAnswer) != 1)
        throw ContentError(
            QStringLiteral("key \"accepted\": \"%1\" is not offered once").arg(card.acceptedAnswer));
}

AssemblyCard cardFromJson(const ProgramContent &content, const QJsonObject &card)
{
    requireKnownKeys(card, CardKeys);
    AssemblyCard result;
    result.number = intAt(card, "number");
    result.kind = kindAt(card);
    result.offeredAnswers = stringsAt(card, "offered");
    result.acceptedAnswer = stringAt(card, "accepted");
    if (!card.value("next").isNull())
        result.next = intAt(card, "next");
    checkParts(result);
    result.window = cardWindow(content, card, result);
    return result;
}

} // namespace

QList<AssemblyCard> cardsFromFile(const ProgramContent &content, const QString &file)
{
    return withinContext(content.path(file), [&] {
        QList<AssemblyCard> cards;
        const QJsonArray list = arrayAt(readJsonFile(content.path(file)), "cards");
        for (int i = 0; i < list.size(); ++i) {
            const QJsonObject card = list[i].toObject();
            const QString where = QStringLiteral("card %1").arg(card.value("number").toInt(i + 1));
            cards.append(withinContext(where, [&] { return cardFromJson(content, card); }));
        }
        return cards;
    });
}

} // namespace assemblytest

#pragma once

#include "windowdefinition.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace form {
class ProgramContent;
}

namespace assemblytest {

enum class CardKind { Picture, Question };

inline constexpr int OfferedPerCard = 15;

// One card of the chain as the content file gives it: its window, built from the reference window of its
// kind with the card's own texts and differences, and, for a question card, the parts it offers and accepts.
struct AssemblyCard {
    int number = 0;
    CardKind kind = CardKind::Picture;
    form::WindowDefinition window;
    QStringList offeredAnswers;
    QString acceptedAnswer;
    std::optional<int> next; // none for the last card

    QString windowName() const { return form::formName(number); }
    // Every picture card after the first shows the totals of the answers so far.
    bool showsTotals() const { return kind == CardKind::Picture && number > 1; }
};

// Every card of a content file ({"cards": [...]}, not empty), in file order. A card names its reference
// window of windows.json ("window") and gives its "caption", its "task" text, and optionally its "client"
// area, the controls it lacks ("remove") and its control changes ("controls"). Reading is strict: a wrong key
// or value, a change or removal naming no control or one named twice, or a question card whose parts are not
// 15 ending with "Не знаю", each once, the accepted one among them, or a chain of cards that breaks, is a
// ContentError naming the file, the card and the key.
QList<AssemblyCard> cardsFromFile(const form::ProgramContent &content, const QString &file);

} // namespace assemblytest

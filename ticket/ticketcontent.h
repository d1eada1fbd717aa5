#pragma once

#include "windowdefinition.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ticket {

// One question of a ticket test, as its program's content file gives it: the texts it shows, the answers it
// offers and accepts, and what its window changes against the program's reference window.
struct Ticket {
    int number = 0;
    QString reference; // which reference window of the program; empty for the program's usual one
    QString caption;
    int clientWidth = 0;
    int clientHeight = 0;
    QString task;
    QString listCaption;
    QStringList offeredAnswers;
    QStringList acceptedAnswers;
    QJsonObject controlChanges;     // control name -> changes
    QList<ControlDefinition> added; // drawings and hidden controls the reference lacks
    QStringList tabOrder;           // empty: the reference's
    bool resetsTotals = false;
    bool centres = true;
    std::optional<int> next; // the chain's next ticket; none for the last one
    QString source;          // the file it is written in
    QString takenFrom;       // the other program's file it is taken from, if it is

    QString windowName() const { return formName(number); }
    // Where the ticket is written, for the errors found once it has been read.
    QString where() const;
};

inline constexpr int AnswersPerTicket = 5;
inline constexpr int OfferedPerTicket = 15;

// Every ticket of a program's content files, in file order. Reading is strict: an unknown key or a value of
// the wrong type, its control changes' included, is a ContentError naming the file, the ticket and the key.
QList<Ticket> ticketsFromFiles(const QStringList &paths);

// A program that takes another's tickets: the file at changesPath lists, in "tickets", the tickets taken from
// the base files by number, each with its differences. A difference replaces a key of the base ticket, except
// "controls" (merged control by control, key by key), "added" (appended), "offeredOrder" (the base's offered
// answers by their positions, from 1) and "offeredRenamed" (old text -> new text).
QList<Ticket> takenTickets(const QStringList &basePaths, const QString &changesPath);

// The ticket's window: the reference with the ticket's texts, changes, added controls and tab order applied.
// A change naming a control the reference lacks is a ContentError naming the ticket's file and the ticket.
WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket);

} // namespace ticket

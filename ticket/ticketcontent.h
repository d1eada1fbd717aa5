#pragma once

#include "programcontent.h"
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
    QJsonObject controlChanges;           // control name -> changes
    QList<form::ControlDefinition> added; // drawings and hidden controls the reference lacks
    QStringList tabOrder;                 // empty: the reference's
    bool resetsTotals = false;
    bool centres = true;
    std::optional<int> next; // the chain's next ticket; none for the last one
    QString source;          // the file it is written in
    QString takenFrom;       // the other program's file it is taken from, if it is

    QString windowName() const { return form::formName(number); }
    // Where the ticket is written, for the errors found once it has been read.
    QString where() const;
};

// How a program's tickets follow one another: each leads on to its "next" one, or a menu hands them over.
enum class TicketOrder { Chain, Menu };

inline constexpr int AnswersPerTicket = 5;
inline constexpr int OfferedPerTicket = 15;

// Every ticket of a program's ticket files ({"tickets": [...]}, none empty), in file order. Reading is
// strict: an unknown key, a key the program's order does not use ("next" where a menu hands the tickets
// over), or a value of the wrong type or out of its range, its control changes' included, is a ContentError
// naming the file, the ticket and the key.
QList<Ticket> ticketsFromFiles(const form::ProgramContent &content, const QStringList &files,
                               TicketOrder order);

// A program that takes another's tickets: the file changesFile lists, in "tickets", the tickets taken from
// the base files by number, each with its differences. A difference replaces a key of the base ticket, except
// "controls" (merged control by control, key by key), "added" (appended), "offeredOrder" (the base's offered
// answers by their positions, from 1) and "offeredRenamed" (old text -> new text). A fault of the base ticket
// itself names the base file.
QList<Ticket> takenTickets(const form::ProgramContent &content, const QStringList &baseFiles,
                           const QString &changesFile, TicketOrder order);

// The ticket's window: the reference with the ticket's texts, changes, added controls and tab order applied.
// A reference without the controls the texts go into (Label3, Frame2, Frame5), or a change naming a control
// it lacks, is a ContentError naming the ticket's file and the reference's.
form::WindowDefinition ticketWindowDefinition(const form::WindowDefinition &reference, const Ticket &ticket);

} // namespace ticket

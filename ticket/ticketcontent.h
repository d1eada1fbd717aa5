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
    QString reference; // which reference window of the program; empty for the program's only one
    QString caption;
    int clientWidth = 0;
    int clientHeight = 0;
    QString task;
    QString listCaption;
    QStringList offeredAnswers;
    QStringList acceptedAnswers;
    QJsonObject controlChanges; // control name -> changes
    QList<ControlDefinition> drawings;
    QStringList tabOrder; // empty: the reference's
    bool resetsTotals = false;
    bool centres = true;
    std::optional<int> next; // the chain's next ticket; none for the last one

    QString windowName() const { return QStringLiteral("Form%1").arg(number); }
};

inline constexpr int AnswersPerTicket = 5;

Ticket ticketFromJson(const QJsonObject &json);
// Every ticket of a program's content files, in file order.
QList<Ticket> ticketsFromFiles(const QStringList &paths);
QJsonObject readJsonFile(const QString &path);

// The ticket's window: the reference with the ticket's texts, changes, drawings and tab order applied.
WindowDefinition ticketWindowDefinition(const WindowDefinition &reference, const Ticket &ticket);

QString ticketFrameCaption(int number);

} // namespace ticket

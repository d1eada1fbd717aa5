#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace ticket {

// One ticket or card of a program as its chain sees it.
struct ChainLink {
    int number = 0;
    std::optional<int> next;
    QString where; // where it is written, for errors
};

// Checks a program's tickets or cards (kind: "ticket", "card"): no number twice, and, once any of them leads
// on, a fixed chain from the first: each leads to one the program carries, none is reached twice, all are
// reached, and only the last lacks a next one. A fault is a ContentError naming where it is written.
void checkChain(const QList<ChainLink> &links, const QString &kind);

} // namespace ticket

/*
 * Checks that a program's tickets or cards have distinct numbers and, when any of them names a
 * next one, that the next links form one path from the first entry through all the others. It maps
 * each number to its position, walks from position 0 following next, and throws a ContentError
 * tagged with the entry's where at the first fault.
 */
#include "ticketchain.h"

#include "contenterror.h"

#include <QHash>

#include <algorithm>

namespace ticket {

using form::ContentError;

namespace {

[[noreturn]] void fail(const ChainLink &link, const QString &problem)
{
    throw ContentError(QStringLiteral("%1: %2").arg(link.where, problem));
}

} // namespace

void checkChain(const QList<ChainLink> &links, const QString &kind)
{
    QHash<int, qsizetype> positions;
    for (qsizetype i = 0; i < links.size(); ++i) {
        if (positions.contains(links[i].number))
            fail(links[i],
                 QStringLiteral("key \"number\": %1 %2 is written twice").arg(kind).arg(links[i].number));
        positions.insert(links[i].number, i);
    }
    if (std::none_of(links.begin(), links.end(), [](const ChainLink &link) { return link.next.has_value(); }))
        return;
    QList<bool> reached(links.size(), false);
    qsizetype at = 0;
    reached[at] = true;
    while (const std::optional<int> next = links[at].next) {
        const auto found = positions.constFind(*next);
        if (found == positions.constEnd())
            fail(links[at], QStringLiteral("key \"next\": no %1 %2 in this program").arg(kind).arg(*next));
        // The reached flags stop a cycle such as 1→2→1 from looping forever.
        if (reached[*found])
            fail(links[at],
                 QStringLiteral("key \"next\": %1 %2 is in the chain already").arg(kind).arg(*next));
        at = *found;
        reached[at] = true;
    }
    // With 1→3 and 3 lacking next, entry 2 is never reached and the fault is reported at 3.
    const qsizetype left = reached.indexOf(false);
    if (left >= 0)
        fail(links[at],
             QStringLiteral("key \"next\" is missing: only the last %1 of the chain may lack it, and "
                            "%1 %2 is never reached")
                 .arg(kind)
                 .arg(links[left].number));
}

} // namespace ticket

#pragma once

#include "assemblycard.h"
#include "formset.h"
#include "runningtotals.h"

namespace assemblytest {

// The assembly-order test: eleven cards in a fixed chain, picture cards and question cards in turn, from
// card 1 to the assembled unit on card 11. The title window Form56 is carried but nothing opens it.
class AssemblyTest {
  public:
    AssemblyTest();

    void start(const QString &firstWindow);
    ticket::FormSet &forms() { return m_forms; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const QList<AssemblyCard> &cards() const { return m_cards; }

  private:
    void addCard(const AssemblyCard &card);

    ticket::RunningTotals m_totals;
    QList<AssemblyCard> m_cards;
    ticket::FormSet m_forms; // last, so that the windows go before what they refer to
};

// Where the program carries its content: windows.json, cards.json and the rendered drawings.
QString contentFolder();

} // namespace assemblytest

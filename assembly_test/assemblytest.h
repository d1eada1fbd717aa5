#pragma once

#include "assemblycard.h"
#include "formset.h"
#include "programcontent.h"
#include "runningtotals.h"

namespace assemblytest {

// The assembly-order test: eleven cards in a fixed chain, picture cards and question cards in turn, from
// card 1 to the assembled unit on card 11. The title window Form56 is carried but nothing opens it.
class AssemblyTest {
  public:
    explicit AssemblyTest(const QString &contentFolder = QStringLiteral(":/assembly_test"));
    AssemblyTest(const AssemblyTest &) = delete;
    AssemblyTest &operator=(const AssemblyTest &) = delete;

    void start(const QString &firstWindow);
    form::FormSet &forms() { return m_forms; }
    const form::ProgramContent &content() const { return m_content; }
    const ticket::RunningTotals &totals() const { return m_totals; }
    const QList<AssemblyCard> &cards() const { return m_cards; }

  private:
    void addCard(const AssemblyCard &card);

    form::ProgramContent m_content;
    ticket::RunningTotals m_totals;
    QList<AssemblyCard> m_cards;
    form::FormSet m_forms; // last, so that the windows go before what they refer to
};

} // namespace assemblytest

/*
 * Binds the three totals labels of a window by name and writes the running totals into them: the
 * two counts as whole numbers, the average through numberText.
 */
#include "totalslabels.h"

#include "formcontrols.h"
#include "numbertext.h"

#include <QLabel>

namespace ticket {

// The labels are looked up once here, so show only writes their text.
TotalsLabels::TotalsLabels(const form::FormControls &controls)
    : totalPoints(controls.required<QLabel>(QStringLiteral("Label7"))),
      totalAnswers(controls.required<QLabel>(QStringLiteral("Label13"))),
      averagePoints(controls.required<QLabel>(QStringLiteral("Label15")))
{
}

void TotalsLabels::show(const RunningTotals &totals) const
{
    totalPoints->setText(form::wholeNumberText(totals.totalPoints));
    totalAnswers->setText(form::wholeNumberText(totals.totalAnswers));
    averagePoints->setText(form::numberText(totals.averagePoints));
}

} // namespace ticket

#include "totalslabels.h"

#include "formwindow.h"
#include "numbertext.h"

#include <QLabel>

namespace ticket {

TotalsLabels::TotalsLabels(const FormWindow &window)
    : totalPoints(window.requiredControl<QLabel>(QStringLiteral("Label7"))),
      totalAnswers(window.requiredControl<QLabel>(QStringLiteral("Label13"))),
      averagePoints(window.requiredControl<QLabel>(QStringLiteral("Label15")))
{
}

void TotalsLabels::show(const RunningTotals &totals) const
{
    totalPoints->setText(wholeNumberText(totals.totalPoints));
    totalAnswers->setText(wholeNumberText(totals.totalAnswers));
    averagePoints->setText(numberText(totals.averagePoints));
}

} // namespace ticket

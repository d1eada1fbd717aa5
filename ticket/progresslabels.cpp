#include "progresslabels.h"

#include "formwindow.h"
#include "numbertext.h"

#include <QLabel>

namespace ticket {

ProgressLabels::ProgressLabels(const FormWindow &menu, const QString &countLabel)
    : count(menu.requiredControl<QLabel>(countLabel)),
      grade(menu.requiredControl<QLabel>(QStringLiteral("Label20")))
{
}

void ProgressLabels::show(std::optional<int> countValue, std::optional<double> gradeValue) const
{
    count->setText(wholeNumberText(countValue));
    count->adjustSize();
    grade->setText(numberText(gradeValue));
    grade->adjustSize();
}

} // namespace ticket

/*
 * Finds the menu's count label by the given name and its grade label Label20, then writes an
 * optional count and grade as text, resizing each label after its text changes so that it fits.
 */
#include "progresslabels.h"

#include "formcontrols.h"
#include "numbertext.h"

#include <QLabel>

namespace ticket {

ProgressLabels::ProgressLabels(const form::FormControls &menu, const QString &countLabel)
    : count(menu.required<QLabel>(countLabel)), grade(menu.required<QLabel>(QStringLiteral("Label20")))
{
}

void ProgressLabels::show(std::optional<int> countValue, std::optional<double> gradeValue) const
{
    count->setText(form::wholeNumberText(countValue));
    count->adjustSize();
    grade->setText(form::numberText(gradeValue));
    grade->adjustSize();
}

} // namespace ticket

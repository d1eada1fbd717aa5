/*
 * Rounds an average by cutting its text form, then adds 0.01 when the remainder passes 0.004445.
 */
#include "roundgrade.h"

#include "numbertext.h"

#include <QString>

namespace ticket {

double roundGrade(double average)
{
    const QString kept = form::fixedNumberText(average).left(5).trimmed();
    double grade = kept.toDouble();
    if (average - grade >= 0.004445)
        grade += 0.01;
    return grade;
}

} // namespace ticket

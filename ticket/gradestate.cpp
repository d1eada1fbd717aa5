/*
 * Converts the running totals' average, with an unset average counting as 0, into the kept rounded
 * grade.
 */
#include "gradestate.h"

#include "roundgrade.h"

namespace ticket {

void GradeState::keepGradeOf(const RunningTotals &totals)
{
    roundedGrade = roundGrade(totals.averagePoints.value_or(0));
}

} // namespace ticket

#pragma once

#include "runningtotals.h"

#include <optional>

namespace ticket {

// The grade that the examination's tickets keep and its menu shows, and the flag raised by leaving a ticket
// early; the cylindrical-gear test keeps both the same way. Unset at start, counting as 0.
struct GradeState {
    std::optional<int> earlyExitFlag; // 1 once a ticket was left by its exit button; never cleared
    std::optional<double> roundedGrade;

    bool leftEarly() const { return earlyExitFlag.value_or(0) == 1; }
    void keepGradeOf(const RunningTotals &totals);
};

} // namespace ticket

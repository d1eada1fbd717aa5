#pragma once

#include "gradestate.h"

#include <optional>

namespace geartest {

// The gear test's program-wide values besides the running totals. Each is unset at start and counts as 0.
struct GearTestState {
    ticket::GradeState grade;         // the early-exit flag and the grade the menu shows
    std::optional<int> ticketCounter; // tickets left by their next or exit button, 0 to 6
    std::optional<int> ticketsTaken;  // the count the menu shows
};

} // namespace geartest

#pragma once

#include "gradestate.h"

#include <optional>

namespace examination {

// The examination's program-wide values besides the running totals. Each is unset at start and counts as 0.
struct ExamState {
    ticket::GradeState grade;          // the early-exit flag and the grade the menu shows
    std::optional<float> drawnTicket;  // the ticket drawn last
    std::optional<int> questionsDrawn; // 0 to 3
};

} // namespace examination

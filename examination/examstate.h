#pragma once

#include <optional>

namespace examination {

// The examination's program-wide values besides the running totals. Each is unset at start and counts as 0.
struct ExamState {
    std::optional<int> earlyExitFlag;   // 1 once a ticket was left by its exit button; never cleared
    std::optional<double> roundedGrade; // the grade the menu shows
    std::optional<float> drawnTicket;   // the ticket drawn last
    std::optional<int> questionsDrawn;  // 0 to 3
};

} // namespace examination

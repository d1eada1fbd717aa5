#pragma once

#include <optional>

namespace ticket {

// The program-wide sums that every ticket window shows. An unset value shows as empty text and counts as 0.
struct RunningTotals {
    std::optional<int> totalPoints;
    std::optional<int> totalAnswers;
    std::optional<double> averagePoints;

    void reset()
    {
        totalPoints = 0;
        totalAnswers = 0;
        averagePoints = 0;
    }
    // Adds one answer's score; the count is raised before the division, so it never divides by zero.
    void addAnswer(int score)
    {
        totalPoints = totalPoints.value_or(0) + score;
        totalAnswers = totalAnswers.value_or(0) + 1;
        averagePoints = double(*totalPoints) / double(*totalAnswers);
    }
};

} // namespace ticket

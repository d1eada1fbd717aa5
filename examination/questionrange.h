#pragma once

#include <array>

namespace examination {

// The tickets a question is drawn from: First to First + Count - 1.
struct QuestionRange {
    int count;
    int first;
    int last() const { return first + count - 1; }
};

inline constexpr std::array<QuestionRange, 3> QuestionRanges = {{{17, 1}, {15, 18}, {21, 33}}};

// The ticket that a random number r in [0, 1) picks: the whole part of r times the count, plus the first
// ticket, in single precision, kept within the range.
int drawnTicketNumber(float r, const QuestionRange &range);

} // namespace examination

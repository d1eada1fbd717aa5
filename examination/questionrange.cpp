/*
 * Turns a random number into a ticket of a question's range.
 */
#include "questionrange.h"

#include <cmath>

namespace examination {

int drawnTicketNumber(float r, const QuestionRange &range)
{
    // For r = 0.5 and the range {15, 18}: floor(7.5) + 18 gives ticket 25; the checks below keep
    // every result within 18 to 32.
    const float drawn = std::floor(r * float(range.count)) + float(range.first);
    if (drawn <= float(range.first))
        return range.first;
    if (drawn >= float(range.last()))
        return range.last();
    return static_cast<int>(drawn);
}

} // namespace examination

#pragma once

namespace ticket {

// The grade shown for an average: the first five characters of the average's fixed text form read back,
// raised by 0.01 when the dropped part is 0.004445 or more (not the half-way 0.005).
double roundGrade(double average);

} // namespace ticket

#pragma once

#include "graphsurface.h"
#include "ratiosplitsearch.h"

namespace drive_calculator {

// The graph of both wheel diameters over the split ratio, x = 70 J: the axes with their ticks, numbers and
// labels, drawn in lines and points one pixel wide; what follows is drawn two pixels wide.
void drawGraphFrame(GraphSurface &surface);
// The high-speed stage's wheel in blue, then the low-speed stage's in red.
void plotPass(GraphSurface &surface, const SplitPass &pass);
void writeBestSplitRatio(GraphSurface &surface, double bestSplitRatio);

} // namespace drive_calculator

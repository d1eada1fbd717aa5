#pragma once

#include "graphcanvas.h"
#include "ratiosplitsearch.h"

namespace drive_calculator {

// The graph of both wheel diameters over the split ratio, x = 70 J: the axes with their ticks, numbers and
// labels, drawn in lines and points one pixel wide; what follows is drawn two pixels wide.
void drawGraphFrame(GraphCanvas &canvas);
// The high-speed stage's wheel in blue, then the low-speed stage's in red.
void plotPass(GraphCanvas &canvas, const SplitPass &pass);
void writeBestSplitRatio(GraphCanvas &canvas, double bestSplitRatio);

} // namespace drive_calculator

#pragma once

class QWidget;

namespace ticket {

inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(int twips);

// The edge that centres a window: the difference of the two sizes rounded half to even to whole twips,
// then halved by integer division that truncates toward zero.
int centredEdge(float screenTwips, float windowTwips);

// Places a top-level window by its outer (frame) size; the height is read after the left edge is set.
void centreOnScreen(QWidget &window);

} // namespace ticket

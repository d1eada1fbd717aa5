#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace form {

inline constexpr int TwipsPerPixel = 15;

// The one conversion of the window definitions' twips into pixels.
int twipsToPixels(int twips);

// The edge that centres a window: the difference of the two sizes rounded half to even to whole twips,
// then halved by integer division that truncates toward zero.
int centredEdge(float screenTwips, float windowTwips);

// Places a top-level window by its outer size, title bar and borders included, on the whole screen; the
// height is read after the left edge is set. Before a window is first shown the window manager has not
// framed it yet, so its frame is taken to be that of the windows framed before it.
void centreOnScreen(QWidget &window);

// Remembers the frame of a window once the window manager has framed it: true when it differs from what was
// expected; none while the frame is not known yet.
std::optional<bool> learnFrame(const QWidget &window);

} // namespace form

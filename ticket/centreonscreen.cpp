/*
 * Centres a window on its screen by its frame size. Sizes turn into twips, each edge is found in
 * twips, and the edge turns back into pixels.
 */
#include "centreonscreen.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ticket {

int twipsToPixels(int twips)
{
    // Rounds half away from zero: 22 twips is about 1.47 pixels, which gives 1.
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

int centredEdge(float screenTwips, float windowTwips)
{
    const double difference = double(screenTwips) - double(windowTwips);
    const auto whole = static_cast<long long>(std::nearbyint(difference));
    return static_cast<int>(whole / 2);
}

void centreOnScreen(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const auto twips = [](int pixels) { return float(pixels) * TwipsPerPixel; };
    // A 1920-pixel screen and an 800-pixel frame are 28800 and 12000 twips; half of 16800 is 8400
    // twips, or 560 pixels.
    const int left = centredEdge(twips(screen.width()), twips(window.frameGeometry().width()));
    // Keeps the current top; the vertical step reads the frame after this move.
    window.move(screen.x() + twipsToPixels(left), window.frameGeometry().y());
    const int top = centredEdge(twips(screen.height()), twips(window.frameGeometry().height()));
    window.move(window.frameGeometry().x(), screen.y() + twipsToPixels(top));
}

} // namespace ticket

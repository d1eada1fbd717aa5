/*
 * Draws the graph's frame and its points on any GraphSurface. x is the split ratio J scaled by 70,
 * and y is the wheel diameter. drawGraphFrame must run first: it sets the scale and leaves the
 * line width at two for the points that follow.
 */
#include "ratiograph.h"

#include "calculatortexts.h"
#include "numbertext.h"

namespace drive_calculator {

using form::numberText;

namespace {

constexpr double XPerSplitRatio = 70;

// The drawing takes its coordinates in single precision.
QPointF at(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

void drawXTicks(GraphSurface &surface)
{
    // A tick every 14 units, that is every 0.2 of J, matching the search's step, from 0 to 210,
    // which is J = 3.
    for (int x = 0; x <= 210; x += 14) {
        surface.point(at(x, -1));
        // Each label sits 3 units left of its tick and 1 unit below it.
        surface.write(at(x - 3, -2), numberText(x / XPerSplitRatio));
    }
    surface.write(at(217, -2), QStringLiteral("J"));
}

void drawYTicks(GraphSurface &surface)
{
    for (int y = 0; y <= 250; y += 50) {
        surface.point(at(-0.5, y));
        surface.write(at(-8, y + 2), numberText(y));
        surface.point(at(-0.5, 300));
    }
    surface.write(at(-5, 300), QStringLiteral("d"));
}

} // namespace

void drawGraphFrame(GraphSurface &surface)
{
    surface.setLineWidth(1);
    // y runs from 300 at the top to -10 at the bottom, so diameters grow upward.
    surface.setScale(at(-10, 300), at(220, -10));
    surface.line(at(0, 0), at(220, 0));
    surface.line(at(0, 0), at(0, 300));
    surface.write(at(80, 250), QStringLiteral("d2(т)"));
    surface.write(at(80, 50), QStringLiteral("d2(б)"));
    drawXTicks(surface);
    drawYTicks(surface);
    surface.setLineWidth(2);
}

void plotPass(GraphSurface &surface, const SplitPass &pass)
{
    // Example: J = 1.4 is plotted at x = 98.
    const double x = XPerSplitRatio * pass.splitRatio;
    surface.point(at(x, pass.highSpeed.wheelDiameter), QColor(0, 0, 255));
    surface.point(at(x, pass.lowSpeed.wheelDiameter), QColor(255, 0, 0));
}

void writeBestSplitRatio(GraphSurface &surface, double bestSplitRatio)
{
    surface.write(at(197, 250), bestSplitRatioText(bestSplitRatio));
}

} // namespace drive_calculator

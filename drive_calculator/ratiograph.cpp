#include "ratiograph.h"

#include "calculatortexts.h"
#include "numbertext.h"

namespace drive_calculator {

using ticket::numberText;

namespace {

constexpr double XPerSplitRatio = 70;

// The drawing takes its coordinates in single precision.
QPointF at(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

void drawXTicks(GraphCanvas &canvas)
{
    for (int x = 0; x <= 210; x += 14) {
        canvas.point(at(x, -1));
        canvas.write(at(x - 3, -2), numberText(x / XPerSplitRatio));
    }
    canvas.write(at(217, -2), QStringLiteral("J"));
}

void drawYTicks(GraphCanvas &canvas)
{
    for (int y = 0; y <= 250; y += 50) {
        canvas.point(at(-0.5, y));
        canvas.write(at(-8, y + 2), numberText(y));
        canvas.point(at(-0.5, 300));
    }
    canvas.write(at(-5, 300), QStringLiteral("d"));
}

} // namespace

void drawGraphFrame(GraphCanvas &canvas)
{
    canvas.setLineWidth(1);
    canvas.setScale(at(-10, 300), at(220, -10));
    canvas.line(at(0, 0), at(220, 0));
    canvas.line(at(0, 0), at(0, 300));
    canvas.write(at(80, 250), QStringLiteral("d2(т)"));
    canvas.write(at(80, 50), QStringLiteral("d2(б)"));
    drawXTicks(canvas);
    drawYTicks(canvas);
    canvas.setLineWidth(2);
}

void plotPass(GraphCanvas &canvas, const SplitPass &pass)
{
    const double x = XPerSplitRatio * pass.splitRatio;
    canvas.point(at(x, pass.highSpeed.wheelDiameter), QColor(0, 0, 255));
    canvas.point(at(x, pass.lowSpeed.wheelDiameter), QColor(255, 0, 0));
}

void writeBestSplitRatio(GraphCanvas &canvas, double bestSplitRatio)
{
    canvas.write(at(197, 250), bestSplitRatioText(bestSplitRatio));
}

} // namespace drive_calculator

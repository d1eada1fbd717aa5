/*
 * Draws the graph into an off-screen image through a transform from user coordinates to pixels.
 * setScale must come before any drawing, or the transform stays the identity. Each call opens its
 * own painter on the image, so the picture builds up across calls, and the window only copies it
 * when painting.
 */
#include "graphcanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace drive_calculator {

namespace {

// A point far beyond the window stays beyond it, without overflowing the pixel's whole number.
int pixelCoordinate(double value)
{
    constexpr double Outside = 1e6;
    // The negated test also sends NaN to the far negative side, because every comparison with NaN
    // is false.
    if (!(value > -Outside))
        return static_cast<int>(-Outside);
    if (value > Outside)
        return static_cast<int>(Outside);
    // floor rather than truncation, so -0.5 maps to pixel -1, not 0.
    return static_cast<int>(std::floor(value));
}

} // namespace

GraphCanvas::GraphCanvas(QSize pixels, const QFont &font, const QColor &colour)
    : m_image(pixels, QImage::Format_ARGB32_Premultiplied), m_font(font), m_colour(colour)
{
    m_image.fill(Qt::transparent);
}

void GraphCanvas::setScale(QPointF topLeft, QPointF bottomRight)
{
    // Example: a 460-pixel-wide image with x from -10 to 220 gives 2 pixels per unit. When
    // topLeft's y is above bottomRight's, yScale is negative, so y grows upward.
    const double xScale = m_image.width() / (bottomRight.x() - topLeft.x());
    const double yScale = m_image.height() / (bottomRight.y() - topLeft.y());
    // The offset moves topLeft onto pixel 0: x = -10 gives -10*2 + 20 = 0.
    m_scale = QTransform(xScale, 0, 0, yScale, -topLeft.x() * xScale, -topLeft.y() * yScale);
}

void GraphCanvas::setLineWidth(int pixels)
{
    m_width = pixels;
}

QPoint GraphCanvas::pixelAt(QPointF at) const
{
    const QPointF pixel = m_scale.map(at);
    return {pixelCoordinate(pixel.x()), pixelCoordinate(pixel.y())};
}

void GraphCanvas::line(QPointF from, QPointF to)
{
    QPainter painter(&m_image);
    painter.setPen(QPen(m_colour, m_width));
    painter.drawLine(pixelAt(from), pixelAt(to));
}

void GraphCanvas::point(QPointF at)
{
    point(at, m_colour);
}

// A point as wide as the lines, centred on its pixel.
void GraphCanvas::point(QPointF at, const QColor &colour)
{
    const QPoint pixel = pixelAt(at);
    QPainter painter(&m_image);
    // With width 2, m_width/2 is 1, so the square covers the pixel and the one before it. With
    // width 1, it is the pixel itself.
    painter.fillRect(QRect(pixel.x() - m_width / 2, pixel.y() - m_width / 2, m_width, m_width), colour);
}

void GraphCanvas::write(QPointF at, const QString &text)
{
    const QPoint pixel = pixelAt(at);
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(m_colour);
    // drawText takes a baseline, so moving down by the font's ascent puts the text's top at the
    // point.
    painter.drawText(pixel + QPoint(0, QFontMetrics(m_font).ascent()), text);
}

} // namespace drive_calculator

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QTransform>

namespace drive_calculator {

// A persistent image drawn through a user coordinate system, so that what is drawn survives the window
// being covered. Widths are in pixels whatever the scale; a text's top left corner lies at its position.
class GraphCanvas {
  public:
    GraphCanvas(QSize pixels, const QFont &font, const QColor &colour);

    // The user coordinates of the image's top left and bottom right corners; y may grow upward.
    void setScale(QPointF topLeft, QPointF bottomRight);
    void setLineWidth(int pixels);
    void line(QPointF from, QPointF to);
    void point(QPointF at);
    void point(QPointF at, const QColor &colour);
    void write(QPointF at, const QString &text);

    const QImage &image() const { return m_image; }
    QPoint pixelAt(QPointF at) const;

  private:
    QImage m_image;
    QFont m_font;
    QColor m_colour;
    QTransform m_scale;
    int m_width = 1;
};

} // namespace drive_calculator

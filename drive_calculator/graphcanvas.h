#pragma once

#include "graphsurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QTransform>

namespace drive_calculator {

// A persistent image drawn through a user coordinate system, so that what is drawn survives the window
// being covered.
class GraphCanvas : public GraphSurface {
  public:
    GraphCanvas(QSize pixels, const QFont &font, const QColor &colour);

    void setScale(QPointF topLeft, QPointF bottomRight) override;
    void setLineWidth(int pixels) override;
    void line(QPointF from, QPointF to) override;
    void point(QPointF at) override;
    void point(QPointF at, const QColor &colour) override;
    void write(QPointF at, const QString &text) override;

    const QImage &image() const { return m_image; }

  private:
    QPoint pixelAt(QPointF at) const;

    QImage m_image;
    QFont m_font;
    QColor m_colour;
    QTransform m_scale;
    int m_width = 1;
};

} // namespace drive_calculator

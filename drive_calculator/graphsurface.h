#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

namespace drive_calculator {

// What the graph is drawn on, in user coordinates, so that what is drawn can be told apart from how it is
// painted. Widths are in pixels whatever the scale; a text's top left corner lies at its position.
class GraphSurface {
  public:
    virtual ~GraphSurface() = default;

    // The user coordinates of the surface's top left and bottom right corners; y may grow upward.
    virtual void setScale(QPointF topLeft, QPointF bottomRight) = 0;
    virtual void setLineWidth(int pixels) = 0;
    virtual void line(QPointF from, QPointF to) = 0;
    // In the surface's own colour, or in the one given.
    virtual void point(QPointF at) = 0;
    virtual void point(QPointF at, const QColor &colour) = 0;
    virtual void write(QPointF at, const QString &text) = 0;
};

} // namespace drive_calculator

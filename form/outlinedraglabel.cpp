/*
 * Shows a drag outline. A left press makes a rubber band in the top-level window once and lays it
 * over the label; a move shifts it, keeping the point gripped under the mouse; a release hides it.
 */
#include "outlinedraglabel.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace form {

OutlineDragLabel::OutlineDragLabel(QWidget *parent) : WordWrapLabel(parent) {}

bool OutlineDragLabel::isDragging() const
{
    return m_outline && m_outline->isVisible();
}

void OutlineDragLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Parented to the window, so the outline can pass beyond the label and is freed along with the
    // window.
    if (!m_outline)
        m_outline = new QRubberBand(QRubberBand::Rectangle, window());
    // m_grip is the pressed point within the label. For example, with a grip of (10,5) and the
    // mouse at (50,40), the outline's corner is at label point (40,35).
    m_grip = event->position().toPoint();
    m_outline->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
    m_outline->show();
}

void OutlineDragLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (isDragging())
        m_outline->move(mapTo(window(), event->position().toPoint() - m_grip));
}

void OutlineDragLabel::mouseReleaseEvent(QMouseEvent *)
{
    // A release of any button hides it.
    if (m_outline)
        m_outline->hide();
}

} // namespace form

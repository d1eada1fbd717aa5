#pragma once

#include "wordwraplabel.h"

class QRubberBand;

namespace form {

// A label the student can drag: an outline follows the mouse and vanishes at the drop, which nothing takes.
class OutlineDragLabel : public WordWrapLabel {
    Q_OBJECT
  public:
    explicit OutlineDragLabel(QWidget *parent);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    bool isDragging() const;

    QRubberBand *m_outline = nullptr;
    QPoint m_grip;
};

} // namespace form

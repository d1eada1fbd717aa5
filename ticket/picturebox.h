#pragma once

#include <QWidget>

class QSvgRenderer;

namespace ticket {

QString picturePath(const QString &file);

// Shows a drawing at its natural size, one drawing unit to a pixel. A drawing the program does not carry
// leaves the box empty.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString &file, QWidget *parent);
    bool hasPicture() const;
    QSize naturalSize() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QSvgRenderer *m_renderer;
};

} // namespace ticket

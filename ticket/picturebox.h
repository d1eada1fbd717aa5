#pragma once

#include <QPixmap>
#include <QWidget>

namespace ticket {

// Where a program carries the drawing of this file name.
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
    QPixmap m_picture;
};

} // namespace ticket

#pragma once

#include <QPixmap>
#include <QWidget>

namespace form {

// Shows a rendered drawing at its natural size, one drawing unit to a pixel. The content check makes sure
// that every drawing a window names is carried; one that is not leaves the box empty.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString &path, QWidget *parent);
    bool hasPicture() const;
    QSize naturalSize() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap m_picture;
};

} // namespace form

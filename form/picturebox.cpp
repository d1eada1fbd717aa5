/*
 * Reads the raster picture once when constructed, sizes the widget to it, and paints it at the
 * top-left corner; a picture that does not read logs a warning and leaves the widget unpainted.
 */
#include "picturebox.h"

#include "rasterpicture.h"

#include <QPainter>

namespace form {

PictureBox::PictureBox(const QString &path, QWidget *parent) : QWidget(parent)
{
    m_picture = QPixmap::fromImage(readRasterPicture(path));
    if (m_picture.isNull())
        qWarning("picture %s is missing", qPrintable(path));
    if (hasPicture())
        resize(naturalSize());
}

bool PictureBox::hasPicture() const
{
    return !m_picture.isNull();
}

QSize PictureBox::naturalSize() const
{
    return m_picture.size();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace form

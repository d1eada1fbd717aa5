/*
 * Loads a BMP drawing from the given path, sizes the widget to it and paints it at the top-left
 * corner. A failed load only warns and leaves a blank widget at its existing size.
 */
#include "picturebox.h"

#include <QPainter>

namespace ticket {

PictureBox::PictureBox(const QString &path, QWidget *parent) : QWidget(parent)
{
    if (!m_picture.load(path, "BMP"))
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

} // namespace ticket

#include "picturebox.h"

#include <QFileInfo>
#include <QPainter>

namespace ticket {

QString picturePath(const QString &file)
{
    // Drawings are rendered into bitmaps of the same name while building; the name ends at its first dot
    // there as here.
    return QStringLiteral(":/pictures/") + QFileInfo(file).baseName() + QStringLiteral(".bmp");
}

PictureBox::PictureBox(const QString &file, QWidget *parent) : QWidget(parent)
{
    if (!file.isEmpty() && !m_picture.load(picturePath(file), "BMP"))
        qWarning("picture %s is missing", qPrintable(file));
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

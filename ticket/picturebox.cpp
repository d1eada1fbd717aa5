#include "picturebox.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ticket {

QString picturePath(const QString &file)
{
    return QStringLiteral(":/pictures/") + file;
}

PictureBox::PictureBox(const QString &file, QWidget *parent)
    : QWidget(parent), m_renderer(new QSvgRenderer(this))
{
    if (!file.isEmpty() && !m_renderer->load(picturePath(file)))
        qWarning("picture %s is missing", qPrintable(file));
    if (hasPicture())
        resize(naturalSize());
}

bool PictureBox::hasPicture() const
{
    return m_renderer->isValid();
}

QSize PictureBox::naturalSize() const
{
    return m_renderer->defaultSize();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    QPainter painter(this);
    m_renderer->render(&painter, QRectF(QPointF(0, 0), naturalSize()));
}

} // namespace ticket

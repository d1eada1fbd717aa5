#include "wordwraplabel.h"

#include <QPainter>
#include <QTextOption>

namespace form {

namespace {

// Joins the letters of every word, so that the only places a line may break are its blanks.
QString joinedWords(const QString &text)
{
    // Unlike the word joiner, the zero-width joiner is in the Liberation fonts: no fallback font comes in
    // to make the lines taller.
    constexpr QChar ZeroWidthJoiner(0x200D);
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        joined.append(text[i]);
        const bool inWord = !text[i].isSpace() && i + 1 < text.size() && !text[i + 1].isSpace();
        if (inWord && !text[i].isHighSurrogate())
            joined.append(ZeroWidthJoiner);
    }
    return joined;
}

} // namespace

WordWrapLabel::WordWrapLabel(QWidget *parent) : QLabel(parent) {}

void WordWrapLabel::paintEvent(QPaintEvent *event)
{
    if (!wordWrap() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), joinedWords(text()), option);
}

} // namespace form

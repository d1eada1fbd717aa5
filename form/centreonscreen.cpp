#include "centreonscreen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace form {

namespace {

// Before any window has been framed, the frame is guessed from the style's title bar, except on platforms
// that frame nothing (offscreen, as the tests run).
QMargins &framesSeen()
{
    static QMargins frame = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return QMargins();
        const QStyle *style = QApplication::style();
        const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
    }();
    return frame;
}

bool isFramed(const QWidget &window)
{
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

QMargins actualFrame(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame that a window has or, not yet shown, is expected to get.
QMargins expectedFrame(const QWidget &window)
{
    if (!isFramed(window))
        return {};
    if (window.isVisible()) {
        const QMargins actual = actualFrame(window);
        if (!actual.isNull())
            return actual;
    }
    return framesSeen();
}

} // namespace

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

int centredEdge(float screenTwips, float windowTwips)
{
    const double difference = double(screenTwips) - double(windowTwips);
    const auto whole = static_cast<long long>(std::nearbyint(difference));
    return static_cast<int>(whole / 2);
}

std::optional<bool> learnFrame(const QWidget &window)
{
    if (!isFramed(window))
        return false;
    const QMargins actual = actualFrame(window);
    if (!window.isVisible() || actual.isNull())
        return std::nullopt;
    const bool differs = actual != framesSeen();
    framesSeen() = actual;
    return differs;
}

void centreOnScreen(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QMargins frame = expectedFrame(window);
    const QSize outer = window.size().grownBy(frame);
    const auto twips = [](int pixels) { return float(pixels) * TwipsPerPixel; };
    // A top-level window's position is that of its frame.
    const int left = centredEdge(twips(screen.width()), twips(outer.width()));
    window.move(screen.x() + twipsToPixels(left), window.pos().y());
    const int top = centredEdge(twips(screen.height()), twips(outer.height()));
    window.move(window.pos().x(), screen.y() + twipsToPixels(top));
}

} // namespace form

// Build step: renders one drawing at its natural size, on white, into a raster picture. The programs show
// every drawing one unit to a pixel, so rendering it once here spares each start-up the work: the title
// pictures take tens of milliseconds to render, their bitmaps a fraction of one to read.
#include "rasterpicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rasterise_picture drawing.svg picture.raster\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rasterise_picture: %s is not a drawing\n", argv[1]);
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "rasterise_picture: %s has no size to render at\n", argv[1]);
        return 1;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.end();
    if (!form::writeRasterPicture(image, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "rasterise_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

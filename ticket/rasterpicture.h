#pragma once

#include <QImage>
#include <QString>

namespace ticket {

// The build renders each drawing once into a raster picture: a small header and the pixels as the screen
// takes them, read back without any image decoder, so that a program's start loads no image-format plugin.
QImage readRasterPicture(const QString &path);
bool writeRasterPicture(const QImage &image, const QString &path);

inline constexpr const char *RasterPictureSuffix = ".raster";

} // namespace ticket

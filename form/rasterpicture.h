#pragma once

#include <QImage>
#include <QString>

namespace form {

// The build renders each drawing once into a raster picture: a small header and the pixels as the screen
// takes them, read back without any image decoder, so that a program's start loads no image-format plugin.
// A file that is no such picture, or a picture that cannot be made, reads as a null image.
QImage readRasterPicture(const QString &path);
// False when nothing whole was written: an empty or oversized image, or a file that cannot be written.
bool writeRasterPicture(const QImage &image, const QString &path);

inline constexpr const char *RasterPictureSuffix = ".raster";
inline constexpr int MaxRasterSide = 10000; // pixels

} // namespace form

/*
 * Reads and writes a raw pixel format. The file holds four magic bytes, then width and height as
 * 32-bit numbers in the machine's byte order, then rows of 4-byte RGB32 pixels from top to bottom
 * with no padding. The reader accepts only a file whose size matches its header exactly.
 */
#include "rasterpicture.h"

#include <QFile>
#include <QResource>

#include <cstring>

namespace form {

namespace {

constexpr char Magic[4] = {'R', 'S', 'T', '1'};
constexpr qsizetype HeaderSize = 12;

// Resource data may be stored compressed, so it is unpacked. Any other path is read as a plain
// file, and an unreadable one gives an empty array that fails the header check.
QByteArray contentsOf(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid())
        return resource.uncompressedData();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 numberAt(const QByteArray &bytes, qsizetype offset)
{
    quint32 number = 0;
    std::memcpy(&number, bytes.constData() + offset, sizeof number);
    return number;
}

} // namespace

QImage readRasterPicture(const QString &path)
{
    const QByteArray bytes = contentsOf(path);
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, sizeof Magic) != 0)
        return {};
    const quint32 width = numberAt(bytes, 4);
    const quint32 height = numberAt(bytes, 8);
    // For example, a 3 by 2 picture must be exactly 12 + 3*2*4 = 36 bytes. With each side capped
    // at 10000, the product stays well within qsizetype.
    if (width == 0 || height == 0 || width > MaxRasterSide || height > MaxRasterSide ||
        bytes.size() != HeaderSize + qsizetype(width) * height * 4)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < int(height); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + HeaderSize + qsizetype(y) * width * 4, width * 4);
    return image;
}

bool writeRasterPicture(const QImage &picture, const QString &path)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // What cannot be written whole is not written: the reader would refuse it.
    if (image.isNull() || image.width() > MaxRasterSide || image.height() > MaxRasterSide)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
    file.write(Magic, sizeof Magic);
    file.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return file.error() == QFile::NoError;
}

} // namespace form

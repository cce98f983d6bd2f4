#pragma once
// Picture files (BMP, PNG, JPEG, GIF, ICO) read and written through Qt's
// codecs. A file that is not a picture, is cut short, or claims a size beyond
// Surface::MaxSide on a side or beyond MaxPicturePixels in all gives an error
// text and no picture (the claimed size is checked before anything is
// decoded, so a few bytes cannot ask for a huge canvas).
#include "platform/Surface.h"

#include <QByteArray>
#include <QString>

namespace px {

// 64 Mi pixels (256 MB): more than any photo a logo is cut from.
constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

struct PictureResult {
    Surface surface;
    QString error;   // empty on success
    bool ok() const { return error.isEmpty(); }
};

PictureResult loadPicture(const QString& path);
PictureResult loadPictureFromMemory(const QByteArray& bytes, const char* format = nullptr);

// Writes the surface in the format the file name's suffix names (or `format`),
// through a temporary file that is renamed into place. Empty text on success.
QString savePicture(const Surface& s, const QString& path, const char* format = nullptr);
QByteArray encodePicture(const Surface& s, const char* format);
} // namespace px

class QImage;
namespace px {
// Conversions to and from QImage for the codecs and the windows.
QImage toQImage(const Surface& s);
Surface fromQImage(const QImage& img);
} // namespace px

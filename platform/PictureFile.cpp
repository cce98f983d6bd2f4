/*
 * Converts between Surface and QImage and uses that to load and save pictures. Both loaders only
 * set up a reader and leave the work to readFrom(), which applies the size limits before and after
 * decoding and reports failure as text. Both writers go through toQImage(); savePicture() writes
 * through a temporary file, so a failed save keeps the old one.
 */
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace px {

QImage toQImage(const Surface& s)
{
    QImage img(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        const Pixel* r = s.row(y);
        // A Surface pixel leaves its top byte unused, while QRgb keeps alpha there, so it is set
        // to opaque: 0x00102030 becomes 0xFF102030.
        for (int x = 0; x < s.width(); ++x)
            d[x] = 0xFF000000u | r[x];
    }
    return img;
}

Surface fromQImage(const QImage& in)
{
    // A null or oversized image gives an empty Surface, which readFrom() turns into an error text.
    if (in.isNull() || in.width() > Surface::MaxSide || in.height() > Surface::MaxSide)
        return {};
    // The loop below reads each row as 32-bit values, so other formats, such as palette images,
    // are converted first.
    const QImage img = in.format() == QImage::Format_RGB32 ? in : in.convertToFormat(QImage::Format_RGB32);
    Surface s(img.width(), img.height());
    for (int y = 0; y < s.height(); ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        Pixel* d = s.row(y);
        for (int x = 0; x < s.width(); ++x)
            d[x] = pixelRgb(r[x]);
    }
    return s;
}

namespace {

PictureResult readFrom(QImageReader& reader, const QString& what)
{
    // Qt refuses to allocate more than this many megabytes for one picture.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 16);
    PictureResult r;
    if (!reader.canRead()) {
        r.error = QStringLiteral("%1 is not a picture that can be read").arg(what);
        return r;
    }
    // The size comes from the picture's header, so an oversized picture is refused before its
    // pixels are decoded. It is invalid when the format does not tell it, and then the check after
    // decoding decides. The product is taken in 64 bits because two int sides could overflow.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > Surface::MaxSide || size.height() > Surface::MaxSide
                           || (long long)size.width() * size.height() > MaxPicturePixels)) {
        r.error = QStringLiteral("%1 is too large (%2 x %3)").arg(what).arg(size.width()).arg(size.height());
        return r;
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        r.error = QStringLiteral("%1 cannot be read: %2").arg(what, reader.errorString());
        return r;
    }
    // Repeats the limits on the decoded image, whose size may not have been known beforehand.
    if (img.width() > Surface::MaxSide || img.height() > Surface::MaxSide
        || (long long)img.width() * img.height() > MaxPicturePixels) {
        r.error = QStringLiteral("%1 is too large").arg(what);
        return r;
    }
    r.surface = fromQImage(img);
    if (r.surface.isNull())
        r.error = QStringLiteral("%1 holds no picture").arg(what);
    return r;
}

} // namespace

PictureResult loadPicture(const QString& path)
{
    QImageReader reader(path);
    // The content picks the decoder, so a picture with the wrong file suffix still loads.
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, QFileInfo(path).fileName());
}

PictureResult loadPictureFromMemory(const QByteArray& bytes, const char* format)
{
    // Declared before the reader, which keeps a pointer to it and so must be destroyed first.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    // The content decides only when the caller names no format.
    reader.setDecideFormatFromContent(format == nullptr);
    return readFrom(reader, QStringLiteral("The picture"));
}

QByteArray encodePicture(const Surface& s, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A failed write returns an empty array, dropping whatever part was already encoded.
    if (!writer.write(toQImage(s)))
        return {};
    return out;
}

QString savePicture(const Surface& s, const QString& path, const char* format)
{
    if (s.isNull())
        return QStringLiteral("There is no picture to save");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    // Without a format the suffix chooses it, in lower case: "photo.PNG" gives "png".
    QByteArray fmt = format ? QByteArray(format) : QFileInfo(path).suffix().toLower().toLatin1();
    QImageWriter writer(&file, fmt);
    if (!writer.write(toQImage(s))) {
        // Drops the partly written temporary file; the message comes from the writer, which knows
        // why encoding failed.
        file.cancelWriting();
        return QStringLiteral("%1 cannot be written: %2").arg(path, writer.errorString());
    }
    if (!file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

} // namespace px

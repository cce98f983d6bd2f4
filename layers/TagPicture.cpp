/*
 * Turns a tagged or plain bitmap file into a surface for a picture box. LoadTagPicture checks the
 * file and its size, reads it and passes the bytes to decodeTagPicture, which checks tag and
 * header before the real decoder runs. Errors travel back as text, with an empty string for
 * success, and the target is replaced after everything has succeeded.
 */
#include "layers/TagPicture.h"

#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>

namespace px {

namespace {

// Reads a little-endian number; the caller makes sure the bytes exist. Four bytes are signed, so
// FE FF FF FF gives -2, while two bytes stay unsigned.
std::int64_t le(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return bytes == 4 ? std::int64_t(std::int32_t(v)) : std::int64_t(v);
}

// The bitmap's headers against the file's length: a size beyond the largest
// surface or pixel rows that the file does not hold are refused before any
// decoding (the decoder would fill missing rows silently).
QString checkBitmapHeader(const QByteArray& b)
{
    constexpr int InfoEnd = 14 + 40;
    if (b.size() < InfoEnd)
        return QStringLiteral("the file is cut short");
    const std::int64_t offset = le(b, 10, 4);
    const std::int64_t headerSize = le(b, 14, 4);
    if (headerSize < 40)
        return {}; // an old-style header: the decoder checks it
    const std::int64_t w = le(b, 18, 4);
    const std::int64_t h = le(b, 22, 4);
    const std::int64_t bits = le(b, 28, 2);
    const std::int64_t compression = le(b, 30, 4);
    // A bitmap stored top row first has a negative height.
    const std::int64_t absH = h < 0 ? -h : h;
    if (w <= 0 || absH <= 0 || w > Surface::MaxSide || absH > Surface::MaxSide)
        return QStringLiteral("the picture claims a size of %1 x %2").arg(w).arg(h);
    // These two kinds store plain rows, so their length can be computed; other kinds go to the
    // decoder unchecked.
    if (compression == 0 || compression == 3) {
        // Rows are padded to four bytes: 33 pixels of 24 bits take 99 bytes and are stored in 100.
        const std::int64_t rowBytes = (w * bits + 31) / 32 * 4;
        if (offset < InfoEnd || offset + rowBytes * absH > b.size())
            return QStringLiteral("the file is cut short");
    }
    return {};
}

} // namespace

QString decodeTagPicture(const QByteArray& bytes, Surface& out)
{
    if (bytes.size() < 2)
        return QStringLiteral("the file is too short to be a picture");
    const bool tagged = bytes.startsWith("VK");
    if (!tagged && !bytes.startsWith("BM"))
        return QStringLiteral("the file is not a tagged picture");
    const QString bad = checkBitmapHeader(bytes);
    if (!bad.isEmpty())
        return bad;
    // Writing to the copy detaches it, so the caller's bytes keep their tag.
    QByteArray copy = bytes;
    copy[0] = 'B';
    copy[1] = 'M';
    PictureResult r = loadPictureFromMemory(copy, "BMP");
    if (!r.ok())
        return r.error;
    out = std::move(r.surface);
    return {};
}

QString LoadTagPicture(PictureBox& box, const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("%1: no such file").arg(info.fileName());
    // Checked before reading, so an oversized file gets its own message.
    if (info.size() > MaxTagPictureBytes)
        return QStringLiteral("%1: the file is too large for a picture strip").arg(info.fileName());
    const std::optional<QByteArray> bytes = readFileLimited(path, MaxTagPictureBytes);
    if (!bytes)
        return QStringLiteral("%1: the file cannot be read").arg(info.fileName());
    Surface s;
    const QString error = decodeTagPicture(*bytes, s);
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(info.fileName(), error);
    box.load(s);
    return {};
}

// An exact name wins over one that differs in case. Returning the exact path on no match lets a
// later load error name the file that was asked for.
QString findFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList all = dir.entryList(QDir::Files);
    for (const QString& f : all)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return exact;
}

} // namespace px

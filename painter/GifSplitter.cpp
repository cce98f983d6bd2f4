#include "painter/GifSplitter.h"

#include "platform/FileSystem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace px {

namespace {

// Block terminator, extension introducer, graphic control label.
const QByteArrayView FrameKey("\x00\x21\xF9", 3);

// Fields read from a piece (the piece starts at the control label F9): the
// delay at 3-4, the terminator at 6, then from 7 on the image descriptor,
// whose left and top are at 8 to 11 when it follows at once.
constexpr qsizetype AfterControl = 7;

// The pixel budget: a floor, and beyond it a share of the file's size (LZW
// data rarely holds more than a few hundred pixels a byte).
constexpr qint64 GifPixelFloor = 4LL * 1024 * 1024;
constexpr qint64 GifPixelsPerByte = 1024;
// The one-frame files handed to the loader hold at most this many bytes
// together (a long header repeated before thousands of pieces).
constexpr qint64 GifFrameBytesFloor = 16LL * 1024 * 1024;
constexpr qint64 GifFrameBytesPerByte = 8;

unsigned word(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 1 >= bytes.size())
        return 0;
    return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint8_t byteAt(const QByteArray& bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? std::uint8_t(bytes[at]) : 0;
}

// The image descriptor at or after `at`, past any extension blocks (some
// writers put the looping extension between the graphic control extension
// and its image); -1 when no whole descriptor lies before `end`.
qsizetype findDescriptor(const QByteArray& bytes, qsizetype at, qsizetype end)
{
    constexpr qsizetype DescriptorBytes = 10;
    while (at < end) {
        const std::uint8_t b = byteAt(bytes, at);
        if (b == 0x2C)
            return at + DescriptorBytes <= end ? at : -1;
        if (b != 0x21)
            return -1;
        at += 2;  // introducer and label, then data sub-blocks up to a 00
        for (;;) {
            if (at >= end)
                return -1;
            const int n = byteAt(bytes, at);
            ++at;
            if (n == 0)
                break;
            at += n;
        }
    }
    return -1;
}

// The size of the picture the loader makes of a one-frame file: its logical
// screen, or where that is empty the extent of its first image.
struct Extent {
    qint64 width = 0;
    qint64 height = 0;
};
Extent decodedExtent(const QByteArray& file)
{
    constexpr qsizetype ScreenEnd = 13;
    Extent e{word(file, 6), word(file, 8)};
    if (e.width > 0 && e.height > 0)
        return e;
    const std::uint8_t flags = byteAt(file, 10);
    const qsizetype table = (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0;
    const qsizetype d = findDescriptor(file, ScreenEnd + table, file.size());
    if (d >= 0) {
        e.width = std::max<qint64>(e.width, qint64(word(file, d + 1)) + word(file, d + 5));
        e.height = std::max<qint64>(e.height, qint64(word(file, d + 3)) + word(file, d + 7));
    }
    return e;
}

// The pieces of a GIF: the leading blocks (the bytes before the first key and
// the key's 00 21) and, for each key, the bytes from its F9 up to and
// including the 00 21 of the next key, or to the end of the file.
struct Cut {
    qsizetype headerLength = 0;
    qsizetype nextKey = -1;  // the key whose piece comes next, -1 after the last
};

// False when the file is refused: empty, not starting with "GIF", no key.
bool cutHeader(const QByteArray& bytes, Cut& cut)
{
    const qsizetype first = bytes.indexOf(FrameKey);
    if (first < 0)
        return false;
    cut.headerLength = first + 2;
    cut.nextKey = first;
    return cut.headerLength >= 3 && bytes.startsWith("GIF");
}

// The next piece as [start, end); false when there is none.
bool nextPiece(const QByteArray& bytes, Cut& cut, qsizetype& start, qsizetype& end)
{
    if (cut.nextKey < 0)
        return false;
    const qsizetype p = cut.nextKey;
    const qsizetype q = bytes.indexOf(FrameKey, p + 3);
    start = p + 2;
    end = q < 0 ? bytes.size() : q + 2;
    cut.nextKey = q;
    return true;
}

QByteArray frameFile(const QByteArray& bytes, qsizetype headerLength, qsizetype start, qsizetype end)
{
    QByteArray file;
    file.reserve(headerLength + (end - start));
    file.append(bytes.constData(), headerLength);
    file.append(bytes.constData() + start, end - start);
    return file;
}

GifDisposal disposalOf(std::uint8_t packed)
{
    const int method = (packed >> 2) & 7;
    return method <= 3 ? GifDisposal(method) : GifDisposal::None;
}

// Decodes a one-frame file as the picture loader does, keeping which pixels
// are transparent. False when the loader cannot read it.
bool decodeFrame(const QByteArray& file, GifFrame& frame)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAllocationLimit(1100);
    QImage img;
    if (!reader.read(&img) || img.isNull() || img.width() > Surface::MaxSide || img.height() > Surface::MaxSide)
        return false;
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    frame.picture = Surface(img.width(), img.height());
    frame.opaque.clear();
    const bool alpha = img.hasAlphaChannel();
    if (alpha)
        frame.opaque.assign(std::size_t(img.width()) * std::size_t(img.height()), 1);
    for (int y = 0; y < img.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        Pixel* out = frame.picture.row(y);
        for (int x = 0; x < img.width(); ++x) {
            if (alpha && qAlpha(in[x]) == 0) {
                out[x] = colors::Black;
                frame.opaque[std::size_t(y) * std::size_t(img.width()) + std::size_t(x)] = 0;
            } else {
                out[x] = pixelRgb(in[x]);
            }
        }
    }
    // A frame without a transparent pixel needs no mask.
    if (alpha && std::find(frame.opaque.begin(), frame.opaque.end(), 0) == frame.opaque.end())
        frame.opaque.clear();
    return true;
}

} // namespace

GifScreen gifLogicalScreen(const QByteArray& bytes)
{
    if (bytes.size() < 10)
        return {};
    return {int(word(bytes, 6)), int(word(bytes, 8))};
}

std::vector<GifImageBlock> gifImageBlocks(const QByteArray& bytes, int maxImages)
{
    std::vector<GifImageBlock> images;
    constexpr qsizetype ScreenEnd = 13;
    if (bytes.size() < ScreenEnd || !bytes.startsWith("GIF"))
        return images;
    const std::uint8_t flags = byteAt(bytes, 10);
    qsizetype at = ScreenEnd + ((flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0);
    // Skips data sub-blocks up to their 00 terminator; false when cut short.
    const auto skipSubBlocks = [&](qsizetype& pos) {
        for (;;) {
            if (pos >= bytes.size())
                return false;
            const int n = byteAt(bytes, pos);
            ++pos;
            if (n == 0)
                return true;
            pos += n;
        }
    };
    bool haveControl = false;
    GifDisposal pending = GifDisposal::None;
    while (at < bytes.size() && int(images.size()) < maxImages) {
        const std::uint8_t b = byteAt(bytes, at);
        if (b == 0x21) {
            const std::uint8_t label = byteAt(bytes, at + 1);
            if (label == 0xF9 && at + 3 < bytes.size()) {
                haveControl = true;
                pending = disposalOf(byteAt(bytes, at + 3));
            }
            at += 2;
            if (!skipSubBlocks(at))
                break;
        } else if (b == 0x2C) {
            if (at + 10 > bytes.size())
                break;
            images.push_back({at, pending, haveControl});
            haveControl = false;
            pending = GifDisposal::None;
            const std::uint8_t local = byteAt(bytes, at + 9);
            at += 10 + ((local & 0x80) ? qsizetype(3) << ((local & 7) + 1) : 0);
            at += 1;  // the LZW minimum code size
            if (!skipSubBlocks(at))
                break;
        } else {
            break;  // the trailer, or a byte no block starts with
        }
    }
    return images;
}

qint64 gifPixelBudget(qint64 fileBytes)
{
    return std::min(GifMaxTotalPixels, GifPixelFloor + GifPixelsPerByte * std::max<qint64>(fileBytes, 0));
}

std::vector<QByteArray> gifFrameFiles(const QByteArray& bytes, int maxFiles)
{
    std::vector<QByteArray> files;
    Cut cut;
    if (!cutHeader(bytes, cut))
        return files;
    qsizetype start = 0;
    qsizetype end = 0;
    while (int(files.size()) < maxFiles && nextPiece(bytes, cut, start, end))
        files.push_back(frameFile(bytes, cut.headerLength, start, end));
    return files;
}

std::int16_t SplitAnimatedGifFrames(InputFile& module, const QByteArray& bytes, std::vector<GifFrame>& frameList,
                                    GifSplitReport* report)
{
    GifSplitReport local;
    GifSplitReport& rep = report ? *report : local;
    rep = {};
    frameList.clear();

    Cut cut;
    if (!cutHeader(bytes, cut)) {
        rep.message = QString::fromLatin1(GifRefusal);
        return 0;
    }

    const qint64 pixelBudget = gifPixelBudget(bytes.size());
    const qint64 byteBudget = GifFrameBytesFloor + GifFrameBytesPerByte * bytes.size();
    qint64 fileBytes = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    while (nextPiece(bytes, cut, start, end)) {
        if (frameList.size() >= std::size_t(GifMaxFrames)) {
            rep.cutShort = true;  // more frames than the arrays hold
            break;
        }
        QByteArray file = frameFile(bytes, cut.headerLength, start, end);
        fileBytes += file.size();
        if (fileBytes > byteBudget) {
            rep.cutShort = true;
            break;
        }
        // The delay is at 3-4. The image's left and top come from its
        // descriptor, which usually follows the control extension at once;
        // a piece without a whole descriptor keeps the fixed places 8 to 11
        // (bytes past a short piece's end read 0).
        const auto pieceWord = [&](qsizetype at) { return start + at + 1 < end ? word(bytes, start + at) : 0u; };
        const qsizetype descriptor = findDescriptor(bytes, start + AfterControl, end);
        const qsizetype fields = descriptor >= 0 ? descriptor - start : AfterControl;
        const unsigned delay = pieceWord(3);
        const unsigned left = pieceWord(fields + 1);
        const unsigned top = pieceWord(fields + 3);
        if (descriptor >= 0 && cut.headerLength >= 10) {
            // The loader gives the image rectangle alone: the logical screen
            // takes the image's size and the image moves to (0, 0). Its
            // position is what GifFrameOffset keeps.
            const qsizetype inFile = cut.headerLength + (descriptor - start);
            file.replace(6, 4, bytes.mid(descriptor + 5, 4));
            file.replace(inFile + 1, 4, QByteArray(4, '\0'));
        }

        // What the loader would allocate is checked before it runs.
        const Extent extent = decodedExtent(file);
        if (extent.width > Surface::MaxSide || extent.height > Surface::MaxSide) {
            ++rep.skippedFrames;
            continue;
        }
        const qint64 area = extent.width * extent.height;
        if (rep.decodedPixels + area > pixelBudget) {
            rep.cutShort = true;
            break;
        }
        rep.decodedPixels += area;

        GifFrame frame;
        if (!decodeFrame(file, frame)) {
            ++rep.skippedFrames;  // a piece the loader rejects is left out
            continue;
        }
        frame.disposal = disposalOf(byteAt(bytes, start + 2));
        frame.delayMs = int(delay) * 10;
        frame.left = int(left);
        frame.top = int(top);
        frame.descriptorAt = descriptor;
        frameList.push_back(std::move(frame));
        const std::size_t k = frameList.size();
        module.GifFrameDelay[k] = std::int16_t((std::int32_t(delay) * 10 + 1) % 32000);
        module.GifFrameOffset[k] = {std::int16_t(left % 32000), std::int16_t(top % 32000)};
    }
    // A file none of whose pieces is a picture is refused as well.
    if (frameList.empty())
        rep.message = QString::fromLatin1(GifRefusal);
    return std::int16_t(frameList.size());
}

std::int16_t SplitAnimatedGifBytes(InputFile& module, const QByteArray& bytes, std::vector<Surface>& frameList,
                                   GifSplitReport* report)
{
    std::vector<GifFrame> frames;
    const std::int16_t count = SplitAnimatedGifFrames(module, bytes, frames, report);
    frameList.clear();
    frameList.reserve(frames.size());
    for (GifFrame& f : frames)
        frameList.push_back(std::move(f.picture));
    return count;
}

std::int16_t SplitAnimatedGif(InputFile& module, const QString& path, std::vector<Surface>& frameList,
                              GifSplitReport* report)
{
    const auto bytes = readFileLimited(path, GifMaxFileBytes);
    if (!bytes) {
        frameList.clear();
        GifSplitReport local;
        GifSplitReport& rep = report ? *report : local;
        rep = {};
        rep.message = QFileInfo(path).size() > GifMaxFileBytes
            ? QStringLiteral("%1 is too large to split.").arg(QFileInfo(path).fileName())
            : QStringLiteral("%1 cannot be read.").arg(QFileInfo(path).fileName());
        return 0;
    }
    return SplitAnimatedGifBytes(module, *bytes, frameList, report);
}

} // namespace px

#include "painter/GifSplitter.h"

#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QFileInfo>

namespace px {

namespace {

// Block terminator, extension introducer, graphic control label.
const QByteArrayView FrameKey("\x00\x21\xF9", 3);

// Fields read from a piece (the piece starts at the control label F9):
// delay at 3-4, then the image descriptor that is taken to follow directly,
// its left, top, width and height at 8 to 15.
constexpr qsizetype PieceFieldsEnd = 16;
constexpr qsizetype ImageSeparatorAt = 7;

unsigned word(const QByteArray& bytes, qsizetype at)
{
    return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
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

} // namespace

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

std::int16_t SplitAnimatedGifBytes(InputFile& module, const QByteArray& bytes, std::vector<Surface>& frameList,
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

    qint64 pixels = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    while (nextPiece(bytes, cut, start, end)) {
        // More frames than the arrays hold, or a piece too short for the
        // fields read from it, ends the split with the frames read so far.
        if (frameList.size() >= std::size_t(GifMaxFrames) || end - start < PieceFieldsEnd) {
            rep.cutShort = true;
            break;
        }
        const QByteArray piece = bytes.mid(start, PieceFieldsEnd);
        QByteArray file = frameFile(bytes, cut.headerLength, start, end);
        if (piece[ImageSeparatorAt] == '\x2C') {
            const qint64 area = qint64(word(piece, 12)) * qint64(word(piece, 14));
            if (pixels + area > GifMaxTotalPixels) {
                rep.cutShort = true;
                break;
            }
            // The loader gives the image rectangle alone: the logical screen
            // takes the image's size and the image moves to (0, 0). Its
            // position is what GifFrameOffset keeps.
            if (cut.headerLength >= 10) {
                file.replace(6, 4, piece.mid(12, 4));
                file.replace(cut.headerLength + 8, 4, QByteArray(4, '\0'));
            }
        }

        PictureResult picture = loadPictureFromMemory(file, "GIF");
        if (!picture.ok()) {
            ++rep.skippedFrames;  // a piece the loader rejects is left out
            continue;
        }
        const qint64 area = qint64(picture.surface.width()) * picture.surface.height();
        if (pixels + area > GifMaxTotalPixels) {
            rep.cutShort = true;
            break;
        }
        pixels += area;
        frameList.push_back(std::move(picture.surface));
        const std::size_t k = frameList.size();
        module.GifFrameDelay[k] = std::int16_t((std::int32_t(word(piece, 3)) * 10 + 1) % 32000);
        module.GifFrameOffset[k] = {std::int16_t(word(piece, 8) % 32000), std::int16_t(word(piece, 10) % 32000)};
    }
    return std::int16_t(frameList.size());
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

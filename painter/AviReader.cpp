/*
 * Walks the chunk tree of a RIFF file to find its first video stream, then hands out single
 * uncompressed frames as surfaces. Opening checks the header, reads the stream's format and
 * palette, and builds an index of offsets and sizes in which later calls look up a frame. Pixel
 * data stays on disk: frameSurface seeks and reads it anew for each call, so the file is kept open
 * between calls. A step of the opening that fails closes the file and clears what was gathered,
 * leaving a failure number behind.
 */
#include "painter/AviReader.h"

#include "foundation/Numeric.h"

#include <QFileInfo>

#include <cmath>

namespace px {

namespace {

// More frame chunks than this are not indexed.
constexpr std::size_t MaxFrameChunks = 1'000'000;
constexpr quint32 BitmapHeaderSize = 40;

// Little-endian read. A field that does not lie wholly inside the bytes reads 0, so callers can
// parse a truncated header and let their range checks refuse the zero.
quint32 u32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// May return fewer bytes than asked for near the end of the file, so callers compare the size of
// the result with what they need.
QByteArray readAt(QFile& f, qint64 offset, qint64 length)
{
    if (length <= 0 || !f.seek(offset))
        return {};
    return f.read(length);
}

// One chunk of a RIFF file: its four-character code, where its data starts
// and how long the data is (cut at the end of the list that holds it).
struct Chunk {
    QByteArray id;
    QByteArray listType;  // for "LIST" and "RIFF": the list's own type
    qint64 data = 0;
    qint64 size = 0;
};

// The chunks of the list that spans [begin, end), in order.
std::vector<Chunk> chunksIn(QFile& f, qint64 begin, qint64 end, std::size_t limit = 4096)
{
    std::vector<Chunk> chunks;
    qint64 at = begin;
    while (at + 8 <= end && chunks.size() < limit) {
        // Twelve bytes cover the eight-byte chunk header and, for a list, the type that follows
        // it. Eight are enough for a plain chunk at the very end of the file.
        const QByteArray head = readAt(f, at, 12);
        if (head.size() < 8)
            break;
        Chunk c;
        c.id = head.left(4);
        c.data = at + 8;
        // A size field that claims more than the enclosing list holds is cut here, which keeps
        // nested walks inside their parent.
        c.size = std::min<qint64>(u32(head, 4), end - c.data);
        if (c.id == "LIST" && c.size >= 4 && head.size() >= 12)
            c.listType = head.mid(8, 4);
        chunks.push_back(c);
        // Chunks are padded to an even length, and the pad byte is not counted in the size: data
        // at 20 with size 5 puts the next header at 26. Each round moves on by at least 8 bytes,
        // so zero sizes cannot stall the loop.
        at = c.data + c.size + (c.size & 1);
    }
    return chunks;
}

Pixel expand555(quint16 v)
{
    // Repeats the top bits in the low ones so that the full range is reached: 31 gives 248 | 7 =
    // 255 and 16 gives 128 | 4 = 132.
    const auto five = [](unsigned x) { return (x << 3) | (x >> 2); };
    return makePixel(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
}

} // namespace

QString mAVI::failureText(int failure)
{
    switch (failure) {
    case FileNotFound: return QStringLiteral("File not found");
    case OpenFailed: return QStringLiteral("Failed to open AVI file");
    case FramesFailed: return QStringLiteral("Unable to open AVI frames");
    case NoFrames: return QStringLiteral("AVI contains no frames");
    case FormatUnreadable: return QStringLiteral("Could not read the format of the AVI");
    case UnsupportedFormat: return QStringLiteral("Unsupported AVI format");
    default: return QStringLiteral("Unexpected error ") + QString::number(failure);
    }
}

// Leaves frameCount_ and failure_ as they are, so frameCount_ can exceed the size of frames_
// afterwards; frameSurface checks against both.
void mAVI::UnloadAVI()
{
    file_.close();
    frameDuration_ = 0;
    width_ = height_ = bitCount_ = 0;
    topDown_ = false;
    palette_.clear();
    frames_.clear();
}

void mAVI::fail(int failure)
{
    UnloadAVI();
    failure_ = failure;
}

void mAVI::setFilename(const QString& name)
{
    // Stored before anything can fail, so the name is kept even when the opening is refused.
    filename_ = name;
    UnloadAVI();
    failure_ = NoFailure;
    frameCount_ = 0;

    if (!QFileInfo(name).isFile())
        return fail(FileNotFound);
    file_.setFileName(name);
    if (!file_.open(QIODevice::ReadOnly))
        return fail(OpenFailed);
    const QByteArray riff = readAt(file_, 0, 12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "AVI ")
        return fail(OpenFailed);
    // The RIFF size counts from byte 8, hence the addition. The file's real length caps it when
    // the header claims more.
    const qint64 riffEnd = std::min<qint64>(8 + qint64(u32(riff, 4)), file_.size());

    // The header list: the first video stream's header and format, and its
    // number, which names its chunks in the movie list ("00db", "01dc" ...).
    QByteArray streamHeader;
    QByteArray format;
    int streamNumber = -1;
    qint64 moviBegin = -1;
    qint64 moviEnd = -1;
    for (const Chunk& top : chunksIn(file_, 12, riffEnd)) {
        if (top.id != "LIST")
            continue;
        if (top.listType == "hdrl" && streamNumber < 0) {
            int number = 0;
            for (const Chunk& h : chunksIn(file_, top.data + 4, top.data + top.size)) {
                if (h.id != "LIST" || h.listType != "strl")
                    continue;
                QByteArray strh;
                QByteArray strf;
                for (const Chunk& s : chunksIn(file_, h.data + 4, h.data + h.size)) {
                    if (s.id == "strh" && strh.isEmpty())
                        strh = readAt(file_, s.data, std::min<qint64>(s.size, 64));
                    else if (s.id == "strf" && strf.isEmpty())
                        strf = readAt(file_, s.data, std::min<qint64>(s.size, BitmapHeaderSize + 256 * 4));
                }
                if (strh.startsWith("vids")) {
                    streamHeader = strh;
                    format = strf;
                    streamNumber = number;
                    break;
                }
                // Streams of other kinds count too: with audio first and video second, the video
                // is stream 1 and its chunks start with "01".
                ++number;
            }
        } else if (top.listType == "movi" && moviBegin < 0) {
            moviBegin = top.data + 4;
            moviEnd = top.data + top.size;
        }
    }
    // Chunk names hold two digits for the stream, so numbers above 99 cannot be matched. The 36
    // bytes cover the timing fields read at 20, 24 and 28 below.
    if (streamNumber < 0 || streamHeader.size() < 36 || streamNumber > 99)
        return fail(OpenFailed);

    // The frame format: a bitmap information header of 40 bytes at least.
    if (format.size() < qsizetype(BitmapHeaderSize) || u32(format, 0) < BitmapHeaderSize)
        return fail(FormatUnreadable);
    const qint32 width = qint32(u32(format, 4));
    const qint32 height = qint32(u32(format, 8));
    const int bits = u16(format, 14);
    const quint32 compression = u32(format, 16);
    // A negative height marks rows stored top to bottom. It is widened before std::abs because the
    // smallest 32-bit value has no positive counterpart; once this check has passed, the plain
    // std::abs further down cannot overflow.
    if (compression != 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32) || width <= 0 || height == 0
        || width > Surface::MaxSide || std::abs(qint64(height)) > Surface::MaxSide)
        return fail(UnsupportedFormat);
    if (bits == 8) {
        quint32 colours = u32(format, 32);
        if (colours == 0 || colours > 256)
            colours = 256;
        // The colour table follows the header, whose own size field says where it ends. Entries
        // are stored blue, green, red and a spare byte. The loop stops at the end of the bytes
        // read, so the palette may be shorter than the colour count.
        const qsizetype tableAt = qsizetype(u32(format, 0));
        for (quint32 i = 0; i < colours && tableAt + qsizetype(i) * 4 + 4 <= format.size(); ++i) {
            const qsizetype at = tableAt + qsizetype(i) * 4;
            palette_.push_back(makePixel(quint8(format[at + 2]), quint8(format[at + 1]), quint8(format[at])));
        }
    }

    // The frames: the stream's chunks in the movie list, also inside "rec " lists.
    const QByteArray number = QByteArray::number(streamNumber).rightJustified(2, '0');
    std::vector<FrameChunk> frames;
    if (moviBegin >= 0) {
        std::vector<Chunk> pending = chunksIn(file_, moviBegin, moviEnd, MaxFrameChunks);
        for (std::size_t i = 0; i < pending.size() && frames.size() < MaxFrameChunks; ++i) {
            const Chunk& c = pending[i];
            if (c.id == "LIST" && c.listType == "rec ") {
                for (const Chunk& r : chunksIn(file_, c.data + 4, c.data + c.size, MaxFrameChunks)) {
                    if (r.id == number + "db" || r.id == number + "dc")
                        frames.push_back({r.data, r.size});
                }
            } else if (c.id == number + "db" || c.id == number + "dc") {
                frames.push_back({c.data, c.size});
            }
        }
    }
    // An empty chunk repeats the frame before it.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].size == 0)
            frames[i] = frames[i - 1];
    }
    if (frames.empty())
        return fail(NoFrames);

    frames_ = std::move(frames);
    frameCount_ = std::int32_t(frames_.size());
    width_ = width;
    height_ = std::abs(height);
    topDown_ = height < 0;
    bitCount_ = bits;

    // Duration: the time of the stream's end over the frame count, to the
    // nearest millisecond. Header values can make it any size: one that does
    // not fit the 32-bit property is clamped to its largest value.
    const double scale = u32(streamHeader, 20);
    const double rate = u32(streamHeader, 24);
    const double start = u32(streamHeader, 28);
    if (rate > 0 && scale > 0) {
        const double totalMs = std::round((start + frameCount_) * scale * 1000.0 / rate);
        frameDuration_ = toInt32Clamped(totalMs / frameCount_);
    }
}

Surface mAVI::frameSurface(std::int32_t frame)
{
    if (!file_.isOpen() || frame < 1 || frame > frameCount_ || std::size_t(frame) > frames_.size())
        return {};
    const FrameChunk& chunk = frames_[std::size_t(frame) - 1];
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes.
    const qint64 stride = ((qint64(width_) * bitCount_ + 31) / 32) * 4;
    const qint64 needed = stride * height_;
    // A chunk cut short by its list is refused whole, not drawn in part. Bytes beyond the needed
    // ones are ignored.
    if (chunk.size < needed)
        return {};
    const QByteArray bits = readAt(file_, chunk.offset, needed);
    if (bits.size() < needed)
        return {};

    Surface s(width_, height_);
    const auto* base = reinterpret_cast<const quint8*>(bits.constData());
    for (int y = 0; y < height_; ++y) {
        // Unless topDown_ is set, the last row is stored first: with height 3, row 0 of the
        // surface comes from stored row 2.
        const quint8* src = base + stride * (topDown_ ? y : height_ - 1 - y);
        Pixel* dst = s.row(y);
        for (int x = 0; x < width_; ++x) {
            switch (bitCount_) {
            // Guards against pixel values beyond a short palette, which would index past its end.
            case 8: dst[x] = src[x] < palette_.size() ? palette_[src[x]] : colors::Black; break;
            case 16: dst[x] = expand555(quint16(src[2 * x] | src[2 * x + 1] << 8)); break;
            case 24: dst[x] = makePixel(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            // Only 32 bits can get here, as setFilename lets no other depth through. The fourth
            // byte is ignored.
            default: dst[x] = makePixel(src[4 * x + 2], src[4 * x + 1], src[4 * x]); break;
            }
        }
    }
    return s;
}

bool mAVI::DrawFrame(Surface& dc, std::int32_t frame, int x, int y, int lWidth, int lHeight, bool Transparent)
{
    const Surface picture = frameSurface(frame);
    if (picture.isNull())
        return false;
    // Only a negative size means the frame's own; 0 is passed on as it is.
    const int w = lWidth < 0 ? picture.width() : lWidth;
    const int h = lHeight < 0 ? picture.height() : lHeight;
    if (Transparent)
        transparentBlt(dc, x, y, w, h, picture, 0, 0, picture.width(), picture.height(), picture.pixel(0, 0));
    else
        stretchBlt(dc, x, y, w, h, picture, 0, 0, picture.width(), picture.height());
    return true;
}

} // namespace px

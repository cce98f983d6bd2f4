#pragma once
// The animated GIF splitter of the input-file editor. It does not decode
// image data itself: it cuts the file at every graphic control extension
// (the bytes 00 21 F9), puts the file's leading blocks in front of each piece
// to make a one-frame GIF, and lets the picture loader decode that, from
// memory. Each frame gets its delay and its position on the logical screen.
#include "platform/Surface.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace px {

// The frames the two arrays hold (elements 1 to 5000; element 0 is unused).
constexpr int GifMaxFrames = 5000;

struct GifOffset {
    std::int16_t left = 0;
    std::int16_t top = 0;
    constexpr bool operator==(const GifOffset&) const = default;
};

// The splitter's module state: frame k's delay in milliseconds plus one, and
// its position, for k = 1 to the frame count of the last split. Elements
// above that count keep what earlier files left there.
struct InputFile {
    std::array<std::int16_t, GifMaxFrames + 1> GifFrameDelay{};
    std::array<GifOffset, GifMaxFrames + 1> GifFrameOffset{};
};

// The refusal of a file that is not a GIF, is empty or has no frame key.
inline constexpr char GifRefusal[] = "This file is not a *.gif file";

// Files larger than this are not read.
constexpr qint64 GifMaxFileBytes = 128LL * 1024 * 1024;
// The decoded frames of one file hold at most this many pixels together
// (and a small file far fewer: see the splitter).
constexpr qint64 GifMaxTotalPixels = 64LL * 1024 * 1024;

// The pixels that the pictures of a file of this many bytes may hold
// together: a small file cannot make the loader allocate and fill huge
// pictures, whatever sizes its blocks claim.
qint64 gifPixelBudget(qint64 fileBytes);

// What happens to a frame's rectangle before the next frame is drawn: the
// disposal method of its graphic control extension (4 to 7 are undefined
// and read as None).
enum class GifDisposal : std::uint8_t { None = 0, Keep = 1, Background = 2, Previous = 3 };

// A split frame with what the arrays do not hold: which of its pixels are
// transparent, its disposal, its delay in milliseconds and its position as
// the file gives them (neither wrapped nor plus one).
struct GifFrame {
    Surface picture;
    std::vector<std::uint8_t> opaque;  // 1 for each opaque pixel, row by row; empty when every pixel is
    GifDisposal disposal = GifDisposal::None;
    int delayMs = 0;
    int left = 0;
    int top = 0;
    qsizetype descriptorAt = -1;  // where its image descriptor lies in the file, -1 when none was found
    bool isOpaque(int x, int y) const
    {
        return opaque.empty() || opaque[std::size_t(y) * std::size_t(picture.width()) + std::size_t(x)] != 0;
    }
};

// How a split went, beyond the frame count.
struct GifSplitReport {
    QString message;        // the refusal or read error; empty when the file was split
    int skippedFrames = 0;  // pieces the picture loader could not decode, or too large to try
    bool cutShort = false;  // the split ended early (array full, pixel or byte budget)
    qint64 decodedPixels = 0;  // the pixels of every picture handed to the loader
};

// Empties frameList, then fills it with one picture per frame in file order
// and writes elements 1..count of the two arrays. Returns the count, or 0
// when the file is refused or none of its pieces is a picture (the list then
// stays empty, the arrays as they were, and the report holds the refusal).
std::int16_t SplitAnimatedGif(InputFile& module, const QString& path, std::vector<Surface>& frameList,
                              GifSplitReport* report = nullptr);
std::int16_t SplitAnimatedGifBytes(InputFile& module, const QByteArray& bytes, std::vector<Surface>& frameList,
                                   GifSplitReport* report = nullptr);
// The same split, keeping each frame's transparency, disposal and delay.
std::int16_t SplitAnimatedGifFrames(InputFile& module, const QByteArray& bytes, std::vector<GifFrame>& frameList,
                                    GifSplitReport* report = nullptr);

// The logical screen of a GIF file (bytes 6 to 9); 0 x 0 when the file is
// shorter.
struct GifScreen {
    int width = 0;
    int height = 0;
};
GifScreen gifLogicalScreen(const QByteArray& bytes);

// The images of a GIF file as its block structure gives them, in order: where
// each image descriptor lies and the disposal of the graphic control
// extension before it. The walk stops at the trailer, at a block it does not
// know or at the end of the bytes; nothing is decoded.
struct GifImageBlock {
    qsizetype descriptorAt = 0;
    GifDisposal disposal = GifDisposal::None;
    bool hasControl = false;
};
std::vector<GifImageBlock> gifImageBlocks(const QByteArray& bytes, int maxImages = GifMaxFrames + 1);

// The one-frame GIF files of `bytes` in order, as the split cuts them: the
// leading blocks followed by one piece each. Empty when the file is refused.
// At most maxFiles are returned.
std::vector<QByteArray> gifFrameFiles(const QByteArray& bytes, int maxFiles = GifMaxFrames);

} // namespace px

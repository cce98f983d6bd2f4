#pragma once
// A reader of the video stream of AVI files: frame count, frame duration,
// frame size and depth, and the drawing of one frame. It reads RIFF files
// itself and understands uncompressed frames (8-bit with a palette, 16, 24
// and 32 bits); other formats are refused as unsupported.
#include "platform/Surface.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace px {

class mAVI {
public:
    // Failure numbers of an opening.
    enum Failure {
        NoFailure = 0,
        FileNotFound = 1,
        OpenFailed = 2,        // not an AVI file, or it has no video stream
        FramesFailed = 3,
        NoFrames = 4,
        FormatUnreadable = 5,
        UnsupportedFormat = 6,
    };
    // The text of a failure number.
    static QString failureText(int failure);

    mAVI() = default;
    mAVI(const mAVI&) = delete;
    mAVI& operator=(const mAVI&) = delete;

    QString Filename() const { return filename_; }
    // Stores the name, closes any open stream and opens the named file.
    void setFilename(const QString& name);

    std::int32_t FrameCount() const { return frameCount_; }
    std::int32_t FrameDuration() const { return frameDuration_; }  // milliseconds per frame
    std::int32_t bitsPerPixel() const { return bitCount_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // Why the last opening failed; NoFailure after a good one.
    int lastFailure() const { return failure_; }
    bool isOpen() const { return file_.isOpen(); }

    // Closes the stream; the format reads 0 afterwards, the frame count stays.
    void UnloadAVI();

    // Draws frame `frame` (from 1) with its top-left corner at (x, y), scaled
    // to lWidth x lHeight (a negative size takes the frame's own). With
    // `Transparent` the colour of the frame's top-left pixel is left out.
    // False when the frame does not exist or cannot be read.
    bool DrawFrame(Surface& dc, std::int32_t frame, int x, int y, int lWidth, int lHeight, bool Transparent = false);

    // Frame `frame` (from 1) as a picture; a null surface when it cannot be read.
    Surface frameSurface(std::int32_t frame);

private:
    void fail(int failure);

    struct FrameChunk {
        qint64 offset = 0;
        qint64 size = 0;
    };

    QString filename_;
    QFile file_;
    int failure_ = NoFailure;
    std::int32_t frameCount_ = 0;
    std::int32_t frameDuration_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t bitCount_ = 0;
    bool topDown_ = false;
    std::vector<Pixel> palette_;
    std::vector<FrameChunk> frames_;
};

} // namespace px

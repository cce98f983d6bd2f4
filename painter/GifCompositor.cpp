/*
 * Turns split GIF frames into the full canvases a viewer would show, one per frame. Two routes
 * lead there: Qt's image reader composites the file itself where linesUp finds that its result
 * would agree, and otherwise composeGifFrames draws the frames one after another onto a running
 * canvas. The reader's route is all or nothing, so a failure part way falls back to the manual
 * one. A pixel budget bounds both: the manual route cuts the list where the budget runs out.
 */
#include "painter/GifCompositor.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace px {

namespace {

// Takes 64-bit sides so that a sum of offset and size can be tested before it is narrowed to int.
bool sideOk(qint64 w, qint64 h)
{
    return w > 0 && h > 0 && w <= Surface::MaxSide && h <= Surface::MaxSide;
}

// The part of a frame's rectangle that lies on the canvas.
Rect onCanvas(const GifFrame& f, const Surface& canvas)
{
    // Both edges are clamped, so a frame partly outside is trimmed and one wholly outside gets an
    // empty rectangle. On a canvas 100 wide, left 90 and width 30 give x 90 and w 10; left 150
    // gives w 0.
    const int x0 = std::clamp(f.left, 0, canvas.width());
    const int y0 = std::clamp(f.top, 0, canvas.height());
    const int x1 = int(std::clamp<qint64>(qint64(f.left) + f.picture.width(), 0, canvas.width()));
    const int y1 = int(std::clamp<qint64>(qint64(f.top) + f.picture.height(), 0, canvas.height()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The rectangle must come from onCanvas for the same frame and canvas: both the source and the
// target indices rely on it to stay in range.
void drawOver(Surface& canvas, const GifFrame& f, const Rect& r)
{
    for (int y = r.y; y < r.y + r.h; ++y) {
        const int sy = y - f.top;
        const Pixel* src = f.picture.row(sy);
        Pixel* dst = canvas.row(y);
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int sx = x - f.left;
            if (f.isOpaque(sx, sy))
                dst[x] = src[sx];
        }
    }
}

// A reader's picture as a canvas: transparent pixels are cleared ones.
Surface canvasOf(const QImage& in)
{
    // The loop below reads each row as QRgb values, which needs this 32-bit layout.
    const QImage img = in.format() == QImage::Format_ARGB32 ? in : in.convertToFormat(QImage::Format_ARGB32);
    Surface s(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        Pixel* d = s.row(y);
        for (int x = 0; x < img.width(); ++x)
            d[x] = qAlpha(r[x]) == 0 ? colors::Black : pixelRgb(r[x]);
    }
    return s;
}

// Whether the split frames are the file's images one for one.
bool linesUp(const QByteArray& bytes, const std::vector<GifFrame>& frames, GifScreen screen)
{
    // The reader starts from the background colour where the first frame
    // leaves the screen uncovered or transparent; viewers start cleared.
    const GifFrame& first = frames.front();
    if (first.left != 0 || first.top != 0 || first.picture.width() < screen.width
        || first.picture.height() < screen.height || !first.opaque.empty())
        return false;
    // Asks for one image more than there are frames, so that a file with extra images shows up as
    // a count mismatch.
    const std::vector<GifImageBlock> images = gifImageBlocks(bytes, int(frames.size()) + 1);
    if (images.size() != frames.size())
        return false;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // A frame split without a descriptor carries -1 here and so matches no image.
        if (images[k].descriptorAt != frames[k].descriptorAt || !images[k].hasControl)
            return false;
        // The reader fills a cleared rectangle with the background colour
        // (or what the first frame had there); viewers clear it.
        if (images[k].disposal == GifDisposal::Background && k + 1 < frames.size())
            return false;
    }
    return true;
}

// The reader's canvases, or an empty list when they cannot be had whole.
std::vector<Surface> readerCanvases(const QByteArray& bytes, GifScreen screen, std::size_t count)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAllocationLimit(1100);
    if (reader.size() != QSize(screen.width, screen.height))
        return {};
    std::vector<Surface> canvases;
    canvases.reserve(count);
    // Each read yields the next composited image. One that fails or has another size discards the
    // whole list.
    while (canvases.size() < count) {
        QImage img;
        if (!reader.read(&img) || img.size() != QSize(screen.width, screen.height))
            return {};
        canvases.push_back(canvasOf(img));
    }
    return canvases;
}

} // namespace

qint64 gifCanvasBudget(qint64 fileBytes)
{
    constexpr qint64 Floor = 16LL * 1024 * 1024;
    constexpr qint64 PerByte = 4096;
    // A file of 1000 bytes gets 16,777,216 + 4,096,000 = 20,873,216 pixels, enough for 67 canvases
    // of 640 x 480, unless GifMaxTotalPixels is lower.
    return std::min(GifMaxTotalPixels, Floor + PerByte * std::max<qint64>(fileBytes, 0));
}

GifScreen gifCanvasSize(const QByteArray& bytes, const std::vector<GifFrame>& frames)
{
    const GifScreen s = gifLogicalScreen(bytes);
    if (sideOk(s.width, s.height))
        return s;
    if (s.width > 0 && s.height > 0)
        return {};  // a screen larger than any canvas
    if (frames.empty())
        return {};
    const GifFrame& f = frames.front();
    // A first frame of 100 x 50 at (10, 5) gives a canvas of 110 x 55.
    const qint64 w = qint64(f.left) + f.picture.width();
    const qint64 h = qint64(f.top) + f.picture.height();
    return sideOk(w, h) ? GifScreen{int(w), int(h)} : GifScreen{};
}

GifCanvases composeGifFrames(const std::vector<GifFrame>& frames, GifScreen screen, qint64 pixelBudget)
{
    GifCanvases out;
    if (!sideOk(screen.width, screen.height))
        return out;
    const qint64 area = qint64(screen.width) * screen.height;
    if (frames.empty() || area > pixelBudget) {
        // Reports a cut only when there were frames to lose; an empty input is not one.
        out.cut = !frames.empty();
        return out;
    }
    Surface canvas(screen.width, screen.height, colors::Black);
    Surface before;  // the rectangle of a frame that puts back what was there
    qint64 used = 0;
    for (const GifFrame& f : frames) {
        if (used + area > pixelBudget) {
            out.cut = true;
            break;
        }
        used += area;
        const Rect r = onCanvas(f, canvas);
        if (f.disposal == GifDisposal::Previous) {
            // At least 1 x 1 even when the frame misses the canvas; the copies in and out then
            // cover no pixels.
            before = Surface(std::max(r.w, 1), std::max(r.h, 1));
            bitBlt(before, 0, 0, r.w, r.h, canvas, r.x, r.y);
        }
        drawOver(canvas, f, r);
        // The order matters: the old rectangle is saved before drawing, and the canvas is recorded
        // before the disposal, which therefore shows from the next frame on.
        out.canvases.push_back(canvas);
        switch (f.disposal) {
        case GifDisposal::Background:
            canvas.fillRect(r.x, r.y, r.w, r.h, colors::Black);
            break;
        case GifDisposal::Previous:
            bitBlt(canvas, r.x, r.y, r.w, r.h, before, 0, 0);
            break;
        case GifDisposal::None:
        case GifDisposal::Keep:
            break;
        }
    }
    return out;
}

GifCanvases gifCanvases(const QByteArray& bytes, const std::vector<GifFrame>& frames, qint64 pixelBudget)
{
    const GifScreen screen = gifCanvasSize(bytes, frames);
    if (!sideOk(screen.width, screen.height) || frames.empty())
        return {};
    const qint64 area = qint64(screen.width) * screen.height;
    // The budget is tested first, so a file over it is not decoded by the reader at all;
    // composeGifFrames then keeps the canvases that fit and sets cut.
    if (area * qint64(frames.size()) <= pixelBudget && linesUp(bytes, frames, screen)) {
        GifCanvases out;
        out.canvases = readerCanvases(bytes, screen, frames.size());
        if (out.canvases.size() == frames.size()) {
            out.fromReader = true;
            return out;
        }
    }
    return composeGifFrames(frames, screen, pixelBudget);
}

} // namespace px

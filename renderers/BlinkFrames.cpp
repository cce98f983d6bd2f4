#include "renderers/BlinkFrames.h"

#include "renderers/RenderMath.h"

#include <set>

namespace px {

using namespace render;

std::size_t BlinkFrameSet::bytesHeld() const
{
    std::set<const void*> seen;
    std::size_t bytes = 0;
    for (const BlinkFrame& f : frames) {
        if (f.picture && seen.insert(f.picture.get()).second)
            bytes += std::size_t(f.picture->width()) * std::size_t(f.picture->height()) * sizeof(Pixel);
        if (f.rows && seen.insert(f.rows.get()).second)
            bytes += f.rows->size();
    }
    return bytes;
}

namespace {

using Table = std::array<std::uint8_t, 256>;

// Which colour bytes a plane rule touches: T maps the board's planes and
// leaves the others, Z maps the board's planes and zeroes the others.
enum class PlaneRule { T, Z };

Pixel mapPlanes(Pixel p, const Table& t, PlaneRule rule, int planes)
{
    int r = pixelRed(p), g = pixelGreen(p), b = pixelBlue(p);
    switch (planes) {
    case 1:
        r = t[std::size_t(r)];
        if (rule == PlaneRule::Z)
            g = b = 0;
        break;
    case 2:
        r = t[std::size_t(r)];
        g = t[std::size_t(g)];
        if (rule == PlaneRule::Z)
            b = 0;
        break;
    case 3:
        r = t[std::size_t(r)];
        g = t[std::size_t(g)];
        b = t[std::size_t(b)];
        break;
    default: break;
    }
    return makePixel(r, g, b);
}

Surface derive(const Surface& src, const Table& t, PlaneRule rule, int planes)
{
    Surface out = src;
    Pixel* p = out.data();
    const std::size_t n = std::size_t(out.width()) * std::size_t(out.height());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = mapPlanes(p[i], t, rule, planes);
    return out;
}

Table identityTable()
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[std::size_t(v)] = std::uint8_t(v);
    return t;
}

// 0..254 -> 255, 255 -> 0.
Table negativeTable()
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[std::size_t(v)] = v == 255 ? 0 : 255;
    return t;
}

BlinkFrame derivedFrame(std::shared_ptr<const Surface> picture,
                        std::shared_ptr<const std::vector<std::uint8_t>> rows = nullptr)
{
    BlinkFrame f;
    f.kind = BlinkFrame::Kind::Derived;
    f.picture = std::move(picture);
    f.rows = std::move(rows);
    return f;
}

// Frames k and k + 1 for k = s, s + 4, ... up to 49.
void pairCopies(BlinkFrameSet& set, int s, const BlinkFrame& frame)
{
    for (int k = s; k < BlinkSetSize; k += 4) {
        set.frames[std::size_t(k)] = frame;
        if (k + 1 < BlinkSetSize)
            set.frames[std::size_t(k + 1)] = frame;
    }
}

// The hollow letters: the letters widened by two pixels in every direction
// with their own pixels dark, so a two-pixel outline of each letter remains.
Surface hollowPicture(const Surface& frame0, int planes, Pixel key)
{
    const int w = frame0.width(), h = frame0.height();
    Surface out(w, h, key);
    transparentBlt(out, -2, -2, w, h, frame0, 0, 0, w, h, key);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            transparentBlt(out, dx, dy, w, h, frame0, 0, 0, w, h, colors::Black);
    if (planes == 1) {
        // The inverted picture over it, pure red left out: the letters turn
        // black and their former background (now red) lets the outline show.
        Table t = identityTable();
        t[0] = 255;
        t[255] = 0;
        const Surface inverted = derive(frame0, t, PlaneRule::T, planes);
        transparentBlt(out, 0, 0, w, h, inverted, 0, 0, w, h, makePixel(255, 0, 0));
    } else {
        // With more planes the inverted background is yellow or white, not
        // red, and would cover everything: the letters' own pixels go dark
        // instead, which is what the outline needs.
        for (int y = 0; y < h; ++y) {
            const Pixel* s = frame0.row(y);
            Pixel* d = out.row(y);
            for (int x = 0; x < w; ++x)
                if (s[x] != colors::Black)
                    d[x] = colors::Black;
        }
    }
    return out;
}

// Band b of a picture h rows high: rows from the bottom with
// nearest(h / 20 x b) <= y <= nearest(h / 20 x (b + 1) - 1).
void markBand(std::vector<std::uint8_t>& rows, int h, int b)
{
    const int lo = nearest(h / 20.0 * b);
    const int hi = nearest(h / 20.0 * (b + 1) - 1);
    for (int y = std::max(lo, 0); y <= hi && y < h; ++y)
        rows[std::size_t(h - 1 - y)] = 1;   // counted from the bottom
}

} // namespace

void buildBlinkFrames(BlinkFrameSet& set, const Surface& frame0, int mode, const BlinkBuildOptions& options)
{
    set = BlinkFrameSet{};
    set.width = frame0.width();
    set.height = frame0.height();
    BlinkFrame blank;
    blank.kind = BlinkFrame::Kind::Blank;
    for (int k = 1; k < BlinkSetSize; ++k)
        set.frames[std::size_t(k)] = blank;
    if (frame0.isNull())
        return;

    const int planes = options.ColorCount;
    const BlinkFrame original{};
    const int h = frame0.height();
    switch (mode) {
    case 0:
        for (BlinkFrame& f : set.frames)
            f = original;
        break;
    case 1:
        pairCopies(set, 0, original);
        break;
    case 2:
        pairCopies(set, 0, original);
        pairCopies(set, 2, derivedFrame(std::make_shared<const Surface>(hollowPicture(frame0, planes, options.colorKey))));
        break;
    case 3:
    case 4: {
        pairCopies(set, 0, original);
        pairCopies(set, 2, derivedFrame(std::make_shared<const Surface>(derive(frame0, negativeTable(), PlaneRule::Z, planes))));
        if (mode == 4)
            for (int k = 16; k < BlinkSetSize; ++k)
                set.frames[std::size_t(k)] = original;
        break;
    }
    case 5: {
        // Ten-frame dimming cycle: a growing share of the 2 x 2 grid of
        // each pixel (columns from the left, rows from the bottom) loses its
        // full-bright bytes, then gives them back.
        Table t = identityTable();
        t[255] = 0;
        Surface work = frame0;
        const int w = frame0.width();
        auto dim = [&](int xParity, int yParity) {
            for (int yb = yParity; yb < h; yb += 2) {
                Pixel* row = work.row(h - 1 - yb);
                for (int x = xParity; x < w; x += 2)
                    row[x] = mapPlanes(row[x], t, PlaneRule::T, planes);
            }
        };
        dim(0, 0);
        const auto a = derivedFrame(std::make_shared<const Surface>(work));
        dim(1, 1);
        const auto b = derivedFrame(std::make_shared<const Surface>(work));
        dim(1, 0);
        const auto c = derivedFrame(std::make_shared<const Surface>(work));
        const std::array<BlinkFrame, 10> cycle{original, original, original, original, original, a, b, c, b, a};
        for (int k = 0; k < BlinkSetSize; ++k)
            set.frames[std::size_t(k)] = cycle[std::size_t(k % 10)];
        break;
    }
    case 6: {
        Table t{};
        for (int v = 1; v < 256; ++v)
            t[std::size_t(v)] = 255;
        pairCopies(set, 0, original);
        pairCopies(set, 2, derivedFrame(std::make_shared<const Surface>(derive(frame0, t, PlaneRule::Z, planes))));
        break;
    }
    case 7: {
        // Negative wipe: the negative grows band by band from the bottom,
        // holds, and gives the bottom bands back first.
        const auto negative = std::make_shared<const Surface>(derive(frame0, negativeTable(), PlaneRule::Z, planes));
        std::vector<std::uint8_t> rows(std::size_t(h), 0);
        for (int b = 0; b < 20; ++b) {
            markBand(rows, h, b);
            set.frames[std::size_t(b + 1)] =
                derivedFrame(negative, std::make_shared<const std::vector<std::uint8_t>>(rows));
        }
        for (int k = 21; k <= 24; ++k)
            set.frames[std::size_t(k)] = set.frames[20];
        std::fill(rows.begin(), rows.end(), 0);
        for (int b = 19; b >= 0; --b) {
            markBand(rows, h, b);
            set.frames[std::size_t(b + 25)] =
                derivedFrame(negative, std::make_shared<const std::vector<std::uint8_t>>(rows));
        }
        for (int k = 45; k < BlinkSetSize; ++k)
            set.frames[std::size_t(k)] = original;
        break;
    }
    default: break;
    }
    set.frames[0] = original;
}

BlinkFrameView blinkFrameView(const BlinkFrameSet& set, const Surface& frame0, int f, Pixel colorKey)
{
    BlinkFrameView v;
    v.base = &frame0;
    v.blankColor = colorKey;
    if (f <= 0 || f >= BlinkSetSize || set.width != frame0.width() || set.height != frame0.height())
        return v;
    const BlinkFrame& frame = set.frames[std::size_t(f)];
    if (frame.kind == BlinkFrame::Kind::Blank) {
        v.blank = true;
    } else if (frame.kind == BlinkFrame::Kind::Derived && frame.picture) {
        v.derived = frame.picture.get();
        v.rows = frame.rows.get();
    }
    return v;
}

void placeBlinkFrame(Surface& dst, int dx, int dy, int w, int h, const BlinkFrameView& frame, int sx, int sy,
                     Pixel key, bool overBlack)
{
    if (!frame.base || w <= 0 || h <= 0)
        return;
    const bool plain = overBlack && pixelRgb(key) == colors::Black;
    const auto put = [&](int ty, int rows, const Surface& src, int fromY) {
        if (plain)
            bitBlt(dst, dx, ty, w, rows, src, sx, fromY);
        else
            transparentBlt(dst, dx, ty, w, rows, src, sx, fromY, w, rows, key);
    };
    const Surface& base = *frame.base;
    if (frame.blank) {
        // A blank frame is uniformly the key colour of the set, as large as frame 0.
        if (pixelRgb(frame.blankColor) == pixelRgb(key))
            return;
        const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
        const int x1 = int(std::min<std::int64_t>(std::int64_t(sx) + w, base.width()));
        const int y1 = int(std::min<std::int64_t>(std::int64_t(sy) + h, base.height()));
        if (x1 > x0 && y1 > y0)
            dst.fillRect(int(std::int64_t(dx) + (x0 - sx)), int(std::int64_t(dy) + (y0 - sy)), x1 - x0, y1 - y0,
                         frame.blankColor);
        return;
    }
    if (!frame.derived) {
        put(dy, h, base, sy);
        return;
    }
    if (!frame.rows) {
        put(dy, h, *frame.derived, sy);
        return;
    }
    // Runs of rows from the same picture, each one placement.
    const std::vector<std::uint8_t>& rows = *frame.rows;
    const int top = std::max(sy, 0);
    const int bottom = int(std::min<std::int64_t>(std::int64_t(sy) + h, base.height()));
    int y = top;
    while (y < bottom) {
        const bool fromDerived = std::size_t(y) < rows.size() && rows[std::size_t(y)] != 0;
        int end = y + 1;
        while (end < bottom && (std::size_t(end) < rows.size() && rows[std::size_t(end)] != 0) == fromDerived)
            ++end;
        const Surface& src = fromDerived ? *frame.derived : base;
        put(int(std::int64_t(dy) + (y - sy)), end - y, src, y);
        y = end;
    }
}

Rect plainPlacementArea(const Surface& dst, int dx, int dy, int w, int h, const BlinkFrameView& frame, int sx,
                        int sy)
{
    if (!frame.base || frame.blank || (frame.derived && frame.rows))
        return Rect{};
    return bitBltArea(dst, dx, dy, w, h, frame.derived ? *frame.derived : *frame.base, sx, sy);
}

} // namespace px

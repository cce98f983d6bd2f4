/*
 * Draws animated pixel art and turns it into 4-bit bitmap bytes. makeStrip hands a fresh Canvas to
 * a callback for each frame and stacks the results in one tall Surface; shapes reach that canvas
 * through dot. The fixed Palette ties the rest together: quantize snaps pixels to its colours, and
 * encodeBmp4 stores their indices. The encoder does its own lookup, so quantize may be skipped,
 * but its one-plane reduction must then come before encoding.
 */
#include "Art.h"

#include "platform/FileSystem.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>

namespace layergen {

namespace {

// Order matters: encoded pixels are indices into this table, and quantize relies on the
// half-bright colours starting at 8.
constexpr std::array<Pixel, 16> Palette = {
    led::Black, led::Red, led::Green, led::Blue, led::Yellow, led::Magenta, led::Cyan, led::White,
    led::Half(led::Red), led::Half(led::Green), led::Half(led::Blue), led::Half(led::Yellow),
    led::Half(led::Magenta), led::Half(led::Cyan), led::Half(led::White), led::Orange,
};

// Smallest squared RGB distance wins; the strict comparison gives ties to the lower index.
int nearestPaletteIndexSlow(Pixel p)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < int(Palette.size()); ++i) {
        const int dr = px::pixelRed(p) - px::pixelRed(Palette[std::size_t(i)]);
        const int dg = px::pixelGreen(p) - px::pixelGreen(Palette[std::size_t(i)]);
        const int db = px::pixelBlue(p) - px::pixelBlue(Palette[std::size_t(i)]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The palette index of a colour, looked up by the top two bits of each
// channel (every drawn colour is off, half or full in each channel).
int nearestPaletteIndex(Pixel p)
{
    // Filled once, on the first call. The key packs two bits each of red, green and blue: (200,
    // 130, 10) gives 3, 2, 0, so key 56, matched as (255, 128, 0). Level 3 becomes 255 rather than
    // 192 so that full channels match exactly.
    static const std::array<std::uint8_t, 64> table = [] {
        std::array<std::uint8_t, 64> t{};
        for (int i = 0; i < 64; ++i) {
            const auto level = [](int v) { return v == 3 ? 255 : v * 64; };
            t[std::size_t(i)] = std::uint8_t(nearestPaletteIndexSlow(
                px::makePixel(level((i >> 4) & 3), level((i >> 2) & 3), level(i & 3))));
        }
        return t;
    }();
    return table[std::size_t(((px::pixelRed(p) >> 6) << 4) | ((px::pixelGreen(p) >> 6) << 2) | (px::pixelBlue(p) >> 6))];
}

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Low byte first, as the bitmap format requires: 118 is written as 76 00 00 00 in hex.
void put32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

Pixel ledColor(int i)
{
    static constexpr std::array<Pixel, 7> Bright = {led::Red, led::Green, led::Blue, led::Yellow,
                                                    led::Magenta, led::Cyan, led::White};
    // The remainder of a negative number is negative in C++, so 7 is added before the second one:
    // -1 gives 6, white.
    return Bright[std::size_t(((i % 7) + 7) % 7)];
}

void Canvas::dot(int x, int y, Pixel p)
{
    const int w = s_.width(), h = s_.height();
    // Wrapping works for negative positions too: at width 64, x = -1 lands on 63. A zero width
    // skips the division.
    if (wrapX_ && w > 0)
        x = ((x % w) + w) % w;
    if (wrapY_ && h > 0)
        y = ((y % h) + h) % h;
    s_.setPixel(x, y, p);
}

void Canvas::rect(int x, int y, int w, int h, Pixel p)
{
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            dot(xx, yy, p);
}

void Canvas::line(double x0, double y0, double x1, double y1, Pixel p, int thickness)
{
    const double dx = x1 - x0, dy = y1 - y0;
    // One step per pixel along the longer axis leaves no gaps: (0,0) to (4,2) takes 4 steps, with
    // y running 0, 0, 1, 1, 2. The minimum of 1 keeps a single point from dividing by zero.
    const int steps = std::max(1, int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
    for (int i = 0; i <= steps; ++i) {
        const int x = int(std::floor(x0 + dx * i / steps));
        const int y = int(std::floor(y0 + dy * i / steps));
        // Thickness grows right and down from the path, not evenly around it.
        for (int a = 0; a < thickness; ++a)
            for (int b = 0; b < thickness; ++b)
                dot(x + a, y + b, p);
    }
}

void Canvas::disc(double cx, double cy, double r, Pixel p)
{
    const int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
    const int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixels are tested at their centres, so a disc at (2,2) with radius 1 fills a 2 by 2
            // block, while radius 0.5 there draws nothing.
            const double ddx = x + 0.5 - cx, ddy = y + 0.5 - cy;
            if (ddx * ddx + ddy * ddy <= r * r)
                dot(x, y, p);
        }
}

void Canvas::ring(double cx, double cy, double r, double thickness, Pixel p)
{
    // Without the clamp at 0, a thick ring's negative inner radius would turn positive when
    // squared and cut a hole.
    const double ro = r + thickness / 2, ri = std::max(0.0, r - thickness / 2);
    const int x0 = int(std::floor(cx - ro)), x1 = int(std::ceil(cx + ro));
    const int y0 = int(std::floor(cy - ro)), y1 = int(std::ceil(cy + ro));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double ddx = x + 0.5 - cx, ddy = y + 0.5 - cy;
            const double d2 = ddx * ddx + ddy * ddy;
            if (d2 <= ro * ro && d2 >= ri * ri)
                dot(x, y, p);
        }
}

void Canvas::triangle(double x0, double y0, double x1, double y1, double x2, double y2, Pixel p)
{
    const int minX = int(std::floor(std::min({x0, x1, x2}))), maxX = int(std::ceil(std::max({x0, x1, x2})));
    const int minY = int(std::floor(std::min({y0, y1, y2}))), maxY = int(std::ceil(std::max({y0, y1, y2})));
    const auto edge = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0)
        return;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // Dividing by the signed area makes the weights positive inside for either corner
            // order. Centres exactly on an edge count as inside.
            const double w0 = edge(x1, y1, x2, y2, cx, cy) / area;
            const double w1 = edge(x2, y2, x0, y0, cx, cy) / area;
            const double w2 = edge(x0, y0, x1, y1, cx, cy) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0)
                dot(x, y, p);
        }
}

Surface makeStrip(int w, int h, int frames, bool wrapX, bool wrapY, const FrameDraw& draw)
{
    Surface strip(w, h * frames);
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h, wrapX, wrapY);
        // The phase runs from 0 up to but excluding 1: four frames get 0, 0.25, 0.5 and 0.75, so a
        // cyclic animation does not repeat its first frame.
        draw(c, double(f) / frames);
        px::bitBlt(strip, 0, f * h, w, h, c.surface(), 0, 0);
    }
    return strip;
}

void quantize(Surface& s, bool onePlane)
{
    for (int y = 0; y < s.height(); ++y) {
        Pixel* row = s.row(y);
        for (int x = 0; x < s.width(); ++x) {
            Pixel p = Palette[std::size_t(nearestPaletteIndex(row[x]))];
            // Orange must be tested first: its index, 15, also falls in the range that the next
            // branch blacks out.
            if (onePlane && (p == led::Orange))
                p = led::Yellow;
            else if (onePlane && nearestPaletteIndex(p) >= 8)
                p = led::Black;
            row[x] = p;
        }
    }
}

QByteArray encodeBmp4(const Surface& s, const char* tag)
{
    const int w = s.width(), h = s.height();
    // Two pixels share a byte, and rows are padded to a multiple of 4 bytes: width 10 needs 5
    // bytes and takes 8.
    const int rowBytes = ((w + 1) / 2 + 3) / 4 * 4;
    const int paletteBytes = 16 * 4;
    const int offset = 14 + 40 + paletteBytes;
    const std::uint32_t size = std::uint32_t(offset) + std::uint32_t(rowBytes) * std::uint32_t(h);
    QByteArray b;
    b.reserve(int(size));
    b.append(tag, 2);
    put32(b, size);
    put32(b, 0);
    put32(b, std::uint32_t(offset));
    put32(b, 40);
    put32(b, std::uint32_t(w));
    put32(b, std::uint32_t(h));
    put16(b, 1);
    put16(b, 4);
    put32(b, 0);                                  // no compression
    put32(b, std::uint32_t(rowBytes) * std::uint32_t(h));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 16);
    put32(b, 16);
    for (Pixel p : Palette) {
        b.append(char(px::pixelBlue(p)));
        b.append(char(px::pixelGreen(p)));
        b.append(char(px::pixelRed(p)));
        b.append(char(0));
    }
    QByteArray row(rowBytes, '\0');
    // A positive height in the header means the bottom row comes first.
    for (int y = h - 1; y >= 0; --y) {
        // Pixels are ORed in, so the previous row's bits must be cleared.
        row.fill('\0');
        const Pixel* src = s.row(y);
        for (int x = 0; x < w; ++x) {
            const int v = nearestPaletteIndex(src[x]);
            // The left pixel of each pair takes the high four bits.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? v << 4 : v));
        }
        b.append(row);
    }
    return b;
}

// Reports a failed write on stderr and returns false, leaving the caller to decide whether to
// stop.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    px::createFolders(QFileInfo(path).absolutePath());
    const QString error = px::writeFileAtomic(path, bytes);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

} // namespace layergen

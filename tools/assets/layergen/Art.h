#pragma once
// Drawing helpers of the layer picture generator: a frame canvas that can
// wrap around its edges (so tiled and looping pictures join without a seam),
// a small seeded random source, the LED palette and the writers of the
// picture files.
#include "platform/Surface.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>

namespace layergen {

using px::Pixel;
using px::Surface;

// LED colours: each channel off, half or full.
namespace led {
constexpr Pixel Black = px::makePixel(0, 0, 0);
constexpr Pixel Red = px::makePixel(255, 0, 0);
constexpr Pixel Green = px::makePixel(0, 255, 0);
constexpr Pixel Blue = px::makePixel(0, 0, 255);
constexpr Pixel Yellow = px::makePixel(255, 255, 0);
constexpr Pixel Magenta = px::makePixel(255, 0, 255);
constexpr Pixel Cyan = px::makePixel(0, 255, 255);
constexpr Pixel White = px::makePixel(255, 255, 255);
constexpr Pixel Orange = px::makePixel(255, 128, 0);
constexpr Pixel Half(Pixel p)
{
    return px::makePixel(px::pixelRed(p) / 2, px::pixelGreen(p) / 2, px::pixelBlue(p) / 2);
}
} // namespace led

// The seven bright LED colours, for "each a different colour".
Pixel ledColor(int i);

// A deterministic generator (splitmix64), the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : s_(seed) {}
    std::uint32_t next()
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }
    double unit() { return (next() % 1000000u) / 1000000.0; }

private:
    std::uint64_t s_;
};

// One frame being drawn. With wrapping on, coordinates outside the frame are
// taken modulo its width or height.
class Canvas {
public:
    Canvas(int w, int h, bool wrapX, bool wrapY) : s_(w, h), wrapX_(wrapX), wrapY_(wrapY) {}
    int width() const { return s_.width(); }
    int height() const { return s_.height(); }
    Surface& surface() { return s_; }

    void dot(int x, int y, Pixel p);
    void rect(int x, int y, int w, int h, Pixel p);
    void line(double x0, double y0, double x1, double y1, Pixel p, int thickness = 1);
    void disc(double cx, double cy, double r, Pixel p);
    void ring(double cx, double cy, double r, double thickness, Pixel p);
    // Filled triangle.
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, Pixel p);
    void fill(Pixel p) { s_.fill(p); }
    Pixel at(int x, int y) const { return s_.pixel(x, y); }

private:
    Surface s_;
    bool wrapX_;
    bool wrapY_;
};

// A strip of `frames` frames of w x h; frame f is drawn by draw(canvas, t)
// with t = f / frames, the fraction of the loop (0 <= t < 1).
using FrameDraw = std::function<void(Canvas&, double t)>;
Surface makeStrip(int w, int h, int frames, bool wrapX, bool wrapY, const FrameDraw& draw);

// Every pixel to the nearest colour of the 16-colour LED palette; with
// onePlane, half-bright pixels go dark (one bit a colour).
void quantize(Surface& s, bool onePlane);

// A 4-bit bitmap file of the palette colours, with the two-letter tag in
// place of "BM" when `tag` is given.
QByteArray encodeBmp4(const Surface& s, const char* tag = "BM");

// Writes a file, creating its folder; false with a message on stderr.
bool writeFile(const QString& path, const QByteArray& bytes);

constexpr double Pi = 3.14159265358979323846;

} // namespace layergen

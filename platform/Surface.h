#pragma once
// A drawing surface: width x height pixels of 32 bits (blue, green, red,
// unused), row 0 at the top. Every operation clips to both surfaces: nothing
// reads or writes outside either one, and destination pixels whose source lies
// outside the source surface are left as they were.
#include "platform/Color.h"

#include <cstddef>
#include <vector>

// Marks a function whose pixel loops the compiler makes twice: for any
// x86-64 processor and for those with AVX2 (eight pixels an instruction),
// the one to run picked when the program starts. AVX2 alone, without fused
// multiply-add, so any arithmetic in such a function gives the same results
// in both.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define PX_PIXEL_LOOPS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef PX_PIXEL_LOOPS
#define PX_PIXEL_LOOPS
#endif

namespace px {

struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const Rect&) const = default;
};

class Surface {
public:
    // The largest side a surface may have; larger requests give a null surface.
    static constexpr int MaxSide = 16384;

    Surface() = default;
    Surface(int width, int height, Pixel fill = colors::Black);

    int width() const { return w_; }
    int height() const { return h_; }
    bool isNull() const { return w_ <= 0 || h_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Pixel access; reads outside give `outside`, writes outside are ignored.
    Pixel pixel(int x, int y, Pixel outside = colors::Black) const
    {
        return contains(x, y) ? px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)] : outside;
    }
    void setPixel(int x, int y, Pixel p)
    {
        if (contains(x, y))
            px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)] = pixelRgb(p);
    }

    Pixel* row(int y) { return px_.data() + std::size_t(y) * std::size_t(w_); }
    const Pixel* row(int y) const { return px_.data() + std::size_t(y) * std::size_t(w_); }
    Pixel* data() { return px_.data(); }
    const Pixel* data() const { return px_.data(); }

    void fill(Pixel p);
    void fillRect(int x, int y, int w, int h, Pixel p);

    // A new size; the kept top-left part keeps its pixels, the rest is `fill`.
    void resize(int width, int height, Pixel fill = colors::Black);

    bool operator==(const Surface& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<Pixel> px_;
};

// Plain copy of w x h pixels from (sx, sy) of src to (dx, dy) of dst.
void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);
// The part of dst that bitBlt with these arguments writes (empty: none).
Rect bitBltArea(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);

// Fills every pixel of s outside the rectangle r with p.
void fillOutside(Surface& s, const Rect& r, Pixel p);

// Nearest-neighbour stretch of src's (sx, sy, sw, sh) onto dst's (dx, dy, dw, dh).
// A negative destination width or height mirrors the picture: the rectangle
// then runs from dx + dw to dx - 1 (or dy + dh to dy - 1). Zero sizes draw nothing.
void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);

// As stretchBlt, leaving out every source pixel equal to `key`. A width or
// height of 0 or less, on either side, draws nothing.
void transparentBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                    int sh, Pixel key);

// d[i] = s[i] for the n pixels i whose source s[i] is not `key` (compared
// as stored); the two rows must not overlap. Every pixel is written (with
// its own value where the key shows), so that the compiler compares and
// blends several pixels at once.
inline void keyedCopyRow(Pixel* __restrict d, const Pixel* __restrict s, std::size_t n, Pixel key)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel v = s[i];
        d[i] = v != key ? v : d[i];
    }
}

// Maps src's (sx, sy, sw, sh) onto the parallelogram whose upper-left,
// upper-right and lower-left corners are pts[0], pts[1] and pts[2]. Every
// destination pixel whose centre falls inside takes the nearest source pixel.
void plgBlt(Surface& dst, const Point pts[3], const Surface& src, int sx, int sy, int sw, int sh);

// A one-pixel line from (x0, y0) to (x1, y1); the end point is drawn only when
// includeEnd is set (the drawing call of the platform leaves it out).
void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Pixel p, bool includeEnd = false);

// The one-pixel outline of the rectangle (x, y, w, h).
void drawRect(Surface& dst, int x, int y, int w, int h, Pixel p);

// Fills the 4-connected area of pixels equal to the colour at (x, y) with p.
void floodFillSurface(Surface& dst, int x, int y, Pixel p);

// Fills the 4-connected area around (x, y) up to pixels of the colour border.
void floodFillBorder(Surface& dst, int x, int y, Pixel border, Pixel p);

} // namespace px

#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace px {

Surface::Surface(int width, int height, Pixel fill)
{
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return;
    w_ = width;
    h_ = height;
    px_.assign(std::size_t(w_) * std::size_t(h_), pixelRgb(fill));
}

void Surface::fill(Pixel p)
{
    const Pixel v = pixelRgb(p);
    if (v == 0 && !px_.empty())
        std::memset(px_.data(), 0, px_.size() * sizeof(Pixel));
    else
        std::fill(px_.begin(), px_.end(), v);
}

void Surface::fillRect(int x, int y, int w, int h, Pixel p)
{
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = int(std::min<std::int64_t>(std::int64_t(x) + w, w_));
    const int y1 = int(std::min<std::int64_t>(std::int64_t(y) + h, h_));
    if (x1 <= x0)
        return;
    const Pixel v = pixelRgb(p);
    for (int yy = y0; yy < y1; ++yy) {
        if (v == 0)
            std::memset(row(yy) + x0, 0, std::size_t(x1 - x0) * sizeof(Pixel));
        else
            std::fill(row(yy) + x0, row(yy) + x1, v);
    }
}

void fillOutside(Surface& s, const Rect& r, Pixel p)
{
    const int w = s.width(), h = s.height();
    if (r.w <= 0 || r.h <= 0) {
        s.fill(p);
        return;
    }
    const std::int64_t x0 = std::clamp<std::int64_t>(r.x, 0, w);
    const std::int64_t x1 = std::clamp<std::int64_t>(std::int64_t(r.x) + r.w, 0, w);
    const std::int64_t y0 = std::clamp<std::int64_t>(r.y, 0, h);
    const std::int64_t y1 = std::clamp<std::int64_t>(std::int64_t(r.y) + r.h, 0, h);
    s.fillRect(0, 0, w, int(y0), p);
    s.fillRect(0, int(y1), w, int(h - y1), p);
    s.fillRect(0, int(y0), int(x0), int(y1 - y0), p);
    s.fillRect(int(x1), int(y0), int(w - x1), int(y1 - y0), p);
}

void Surface::resize(int width, int height, Pixel fill)
{
    Surface next(width, height, fill);
    if (!next.isNull())
        bitBlt(next, 0, 0, std::min(width, w_), std::min(height, h_), *this, 0, 0);
    *this = std::move(next);
}

namespace {

// The rectangle of bitBlt clipped against both surfaces (in 64 bits, so
// that huge offsets cannot overflow): destination corner, source corner and
// size; a size of 0 or less copies nothing.
struct BltClip {
    std::int64_t dx, dy, sx, sy, w, h;
};

BltClip clipBlt(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy)
{
    BltClip c{dx, dy, sx, sy, w, h};
    if (w <= 0 || h <= 0 || dst.isNull() || src.isNull())
        return BltClip{0, 0, 0, 0, 0, 0};
    auto clipStart = [](std::int64_t& a, std::int64_t& b, std::int64_t& len) {
        const std::int64_t shift = std::max<std::int64_t>({0, -a, -b});
        a += shift;
        b += shift;
        len -= shift;
    };
    clipStart(c.dx, c.sx, c.w);
    clipStart(c.dy, c.sy, c.h);
    c.w = std::min({c.w, std::int64_t(dst.width()) - c.dx, std::int64_t(src.width()) - c.sx});
    c.h = std::min({c.h, std::int64_t(dst.height()) - c.dy, std::int64_t(src.height()) - c.sy});
    return c;
}

} // namespace

Rect bitBltArea(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy)
{
    const BltClip c = clipBlt(dst, dx, dy, w, h, src, sx, sy);
    if (c.w <= 0 || c.h <= 0)
        return Rect{};
    return Rect{int(c.dx), int(c.dy), int(c.w), int(c.h)};
}

void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy)
{
    const BltClip c = clipBlt(dst, dx, dy, w, h, src, sx, sy);
    if (c.w <= 0 || c.h <= 0)
        return;
    // memmove per row keeps overlapping copies within one surface right;
    // rows are walked bottom-up when the copy moves down.
    const bool upward = !(&dst == &src && c.dy > c.sy);
    for (std::int64_t k = 0; k < c.h; ++k) {
        const std::int64_t y = upward ? k : c.h - 1 - k;
        std::memmove(dst.row(int(c.dy + y)) + c.dx, src.row(int(c.sy + y)) + c.sx, std::size_t(c.w) * sizeof(Pixel));
    }
}

namespace {

// Source offset of destination index i (0 <= i < |dlen|) for a stretch of slen
// source pixels over |dlen| destination pixels, mirrored when dlen < 0.
inline std::int64_t stretchIndex(std::int64_t i, std::int64_t dlen, std::int64_t slen)
{
    const std::int64_t n = dlen < 0 ? -dlen : dlen;
    const std::int64_t j = dlen < 0 ? n - 1 - i : i;
    return j * slen / n;
}

// d[k] = s[col[k]] for k < n (with `key` left out when `keyed`), where the
// source columns rise by at most two from each to the next: a row widened,
// or shrunk to no less than half. Eight destination pixels come from at
// most sixteen side-by-side source pixels, so with AVX2 they are two loads
// and two shuffles rather than eight lookups. srcW is the source row's
// length.
void windowRowPlain(Pixel* d, const Pixel* s, const int* col, std::size_t n, std::int64_t, bool keyed, Pixel key)
{
    for (std::size_t k = 0; k < n; ++k) {
        const Pixel v = s[col[k]];
        if (!keyed || v != key)
            d[k] = v;
    }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void windowRowAvx2(Pixel* d, const Pixel* s, const int* col, std::size_t n,
                                                    std::int64_t srcW, bool keyed, Pixel key)
{
    std::size_t k = 0;
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256i keys = _mm256_set1_epi32(int(key));
    for (; k + 8 <= n && col[k] + 16 <= srcW; k += 8) {
        const int base = col[k];
        const __m256i at = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(col + k)),
                                            _mm256_set1_epi32(base));
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + base));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + base + 8));
        // The shuffle reads the low three bits of each index.
        __m256i v = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, at), _mm256_permutevar8x32_epi32(high, at),
                                       _mm256_cmpgt_epi32(at, seven));
        __m256i* out = reinterpret_cast<__m256i*>(d + k);
        if (keyed)
            v = _mm256_blendv_epi8(v, _mm256_loadu_si256(out), _mm256_cmpeq_epi32(v, keys));
        _mm256_storeu_si256(out, v);
    }
    windowRowPlain(d + k, s, col + k, n - k, srcW, keyed, key);
}

using WindowRow = void (*)(Pixel*, const Pixel*, const int*, std::size_t, std::int64_t, bool, Pixel);
const WindowRow windowRow = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? windowRowAvx2 : windowRowPlain;
}();
#else
const auto windowRow = windowRowPlain;
#endif

// Whether col[0 .. n) rises by at most two from each to the next.
bool risesByAtMostTwo(const int* col, std::size_t n)
{
    for (std::size_t k = 1; k < n; ++k) {
        const int step = col[k] - col[k - 1];
        if (step < 0 || step > 2)
            return false;
    }
    return true;
}

// Calls put(d, s) for every destination pixel d and its source pixel s;
// where the columns taken are side by side (a copy stretched only in
// height) putRow(d, s, n) takes a whole run of a row at once.
// Always laid into its caller, so that it is made for each processor the
// caller is made for.
template <typename Put, typename PutRow>
[[gnu::always_inline]] inline void stretchEach(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src,
                                               int sx, int sy, int sw, int sh, Put put, PutRow putRow, bool keyed,
                                               Pixel key)
{
    if (dw == 0 || dh == 0 || sw <= 0 || sh <= 0 || dst.isNull() || src.isNull())
        return;
    const std::int64_t left = dw < 0 ? std::int64_t(dx) + dw : dx;
    const std::int64_t top = dh < 0 ? std::int64_t(dy) + dh : dy;
    const std::int64_t nw = std::llabs(dw);
    const std::int64_t nh = std::llabs(dh);
    const std::int64_t i0 = std::max<std::int64_t>(0, -left);
    const std::int64_t i1 = std::min<std::int64_t>(nw, std::int64_t(dst.width()) - left);
    const std::int64_t j0 = std::max<std::int64_t>(0, -top);
    const std::int64_t j1 = std::min<std::int64_t>(nh, std::int64_t(dst.height()) - top);
    if (i0 >= i1 || j0 >= j1)
        return;
    // The column table is kept between calls: a pass makes hundreds of
    // one-column stretches.
    thread_local std::vector<int> cols;
    cols.resize(std::size_t(i1 - i0));
    {
        // stretchIndex(i, dw, sw) = j * sw / nw, stepped along the row
        // (j = i, or nw - 1 - i when mirrored) without a division per column.
        const std::int64_t dq = sw / nw, dr = sw % nw;
        const std::int64_t j = dw < 0 ? nw - 1 - i0 : i0;
        std::int64_t q = j * sw / nw, r = j * sw % nw;
        const std::int64_t srcW = src.width();
        int* col = cols.data();
        for (std::int64_t i = i0; i < i1; ++i) {
            const std::int64_t c = std::int64_t(sx) + q;
            col[i - i0] = c >= 0 && c < srcW ? int(c) : -1;
            if (dw > 0) {
                q += dq;
                r += dr;
                if (r >= nw) {
                    r -= nw;
                    ++q;
                }
            } else {
                q -= dq;
                r -= dr;
                if (r < 0) {
                    r += nw;
                    --q;
                }
            }
        }
    }
    // The source column only moves one way along the row, so the columns
    // inside the source form one run.
    std::size_t k0 = 0, k1 = cols.size();
    while (k0 < k1 && cols[k0] < 0)
        ++k0;
    while (k1 > k0 && cols[k1 - 1] < 0)
        --k1;
    if (k0 == k1)
        return;
    const int* col = cols.data();
    // Where neighbouring columns are side by side in the source (a copy
    // stretched only in height, or squeezed a little) the row is taken as
    // runs, each at once.
    thread_local std::vector<std::size_t> runs;
    runs.clear();
    if (dw > 0) {
        for (std::size_t k = k0; k < k1; ++k)
            if (k == k0 || col[k] != col[k - 1] + 1)
                runs.push_back(k);
        runs.push_back(k1);
    }
    const bool byRuns = dw > 0 && k1 - k0 >= 8 * (runs.size() - 1);
    const bool windowed = !byRuns && dw > 0 && risesByAtMostTwo(col + k0, k1 - k0);
    for (std::int64_t j = j0; j < j1; ++j) {
        const std::int64_t r = std::int64_t(sy) + stretchIndex(j, dh, sh);
        if (r < 0 || r >= src.height())
            continue;
        const Pixel* s = src.row(int(r));
        Pixel* d = dst.row(int(top + j)) + (left + i0);
        if (byRuns) {
            for (std::size_t m = 0; m + 1 < runs.size(); ++m)
                putRow(d + runs[m], s + col[runs[m]], runs[m + 1] - runs[m]);
            continue;
        }
        if (windowed) {
            windowRow(d + k0, s, col + k0, k1 - k0, src.width(), keyed, key);
            continue;
        }
        for (std::size_t k = k0; k < k1; ++k)
            put(d[k], s[col[k]]);
    }
}

} // namespace

PX_PIXEL_LOOPS void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                               int sw, int sh)
{
    if (&dst == &src) {
        const Surface copy = src;
        stretchBlt(dst, dx, dy, dw, dh, copy, sx, sy, sw, sh);
        return;
    }
    if (dw == sw && dh == sh) {
        bitBlt(dst, dx, dy, dw, dh, src, sx, sy);
        return;
    }
    stretchEach(
        dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [](Pixel& d, Pixel s) { d = s; },
        [](Pixel* d, const Pixel* s, std::size_t n) { std::memcpy(d, s, n * sizeof(Pixel)); }, false, 0);
}

PX_PIXEL_LOOPS void transparentBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                                   int sw, int sh, Pixel key)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (&dst == &src) {
        const Surface copy = src;
        transparentBlt(dst, dx, dy, dw, dh, copy, sx, sy, sw, sh, key);
        return;
    }
    const Pixel k = pixelRgb(key);
    if (dw == sw && dh == sh) {
        // One to one: clip once (in 64 bits), then a plain keyed loop per row.
        const std::int64_t ox = std::int64_t(dx) - sx, oy = std::int64_t(dy) - sy;
        const std::int64_t x0 = std::max<std::int64_t>({0, dx, ox});
        const std::int64_t y0 = std::max<std::int64_t>({0, dy, oy});
        const std::int64_t x1 = std::min<std::int64_t>({dst.width(), std::int64_t(dx) + dw, ox + src.width()});
        const std::int64_t y1 = std::min<std::int64_t>({dst.height(), std::int64_t(dy) + dh, oy + src.height()});
        if (x1 <= x0)
            return;
        for (std::int64_t y = y0; y < y1; ++y)
            keyedCopyRow(dst.row(int(y)) + x0, src.row(int(y - oy)) + (x0 - ox), std::size_t(x1 - x0), k);
        return;
    }
    stretchEach(
        dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [k](Pixel& d, Pixel s) { d = s != k ? s : d; },
        [k](Pixel* d, const Pixel* s, std::size_t n) { keyedCopyRow(d, s, n, k); }, true, k);
}

void plgBlt(Surface& dst, const Point pts[3], const Surface& src, int sx, int sy, int sw, int sh)
{
    if (sw <= 0 || sh <= 0 || dst.isNull() || src.isNull())
        return;
    if (&dst == &src) {
        const Surface copy = src;
        plgBlt(dst, pts, copy, sx, sy, sw, sh);
        return;
    }
    // P = p0 + u * (p1 - p0) + v * (p2 - p0) with u, v in [0, 1).
    const double ax = pts[1].x - pts[0].x, ay = pts[1].y - pts[0].y;
    const double bx = pts[2].x - pts[0].x, by = pts[2].y - pts[0].y;
    const double det = ax * by - ay * bx;
    if (det == 0.0)
        return;
    const double p3x = pts[1].x + bx, p3y = pts[1].y + by;
    const double minX = std::min({double(pts[0].x), double(pts[1].x), double(pts[2].x), p3x});
    const double maxX = std::max({double(pts[0].x), double(pts[1].x), double(pts[2].x), p3x});
    const double minY = std::min({double(pts[0].y), double(pts[1].y), double(pts[2].y), p3y});
    const double maxY = std::max({double(pts[0].y), double(pts[1].y), double(pts[2].y), p3y});
    const int x0 = int(std::max(0.0, std::floor(minX)));
    const int x1 = int(std::min(double(dst.width()), std::ceil(maxX)));
    const int y0 = int(std::max(0.0, std::floor(minY)));
    const int y1 = int(std::min(double(dst.height()), std::ceil(maxY)));
    // u and v are linear in x along a row: only the columns between the
    // points where u and v cross 0 and 1 (widened by a pixel) can lie inside,
    // so the row is walked over that span alone; the exact test below still
    // decides every pixel.
    auto narrow = [](double slope, double zeroAt, double oneAt, double& lo, double& hi) {
        if (slope == 0.0)
            return;
        lo = std::max(lo, std::floor(std::min(zeroAt, oneAt)) - 1.0);
        hi = std::min(hi, std::ceil(std::max(zeroAt, oneAt)) + 2.0);
    };
    // Only with corners of moderate size, where every product is exact and
    // the crossing points are off by far less than the margin.
    constexpr int Moderate = 1 << 20;
    constexpr int StepLimit = 1 << 15;
    bool narrowRows = true;
    for (int i = 0; i < 3; ++i)
        narrowRows = narrowRows && std::abs(pts[i].x) <= Moderate && std::abs(pts[i].y) <= Moderate;
    const int srcW = src.width(), srcH = src.height();
    for (int y = y0; y < y1; ++y) {
        Pixel* d = dst.row(y);
        const double ry = y + 0.5 - pts[0].y;
        // u * det = rx * by - ry * bx and v * det = ax * ry - ay * rx with rx = x + 0.5 - pts[0].x.
        double lo = x0, hi = x1;
        const double base = pts[0].x - 0.5;
        if (narrowRows && by != 0.0)
            narrow(by, base + ry * bx / by, base + (det + ry * bx) / by, lo, hi);
        if (narrowRows && ay != 0.0)
            narrow(ay, base + ax * ry / ay, base + (ax * ry - det) / ay, lo, hi);
        if (!(lo < hi))
            continue;
        const int xa = int(lo), xb = int(hi);
        if (narrowRows) {
            // With moderate corners u * det and v * det are exact multiples
            // of 0.5 and |det| is below 2^44, so the rounded quotient lies in
            // [0, 1) exactly when the exact one does: the test needs no
            // division, and a one-row source needs none for v either.
            const double uy = ry * bx, vy = ax * ry;
            const bool pos = det > 0.0;
            if (sh == 1 && sw <= StepLimit) {
                // Twice u * det and v * det are whole numbers (below 2^46),
                // stepped along the row; so is the column floor(u * sw) with
                // its remainder. The rounded u * sw truncates to that column
                // unless it lies within 2^-30 of a whole number, where the
                // quotient is taken as below.
                const double rx0 = xa + 0.5 - pts[0].x;
                const std::int64_t sgn = pos ? 1 : -1;
                const std::int64_t D = sgn * std::int64_t(2.0 * det);
                std::int64_t nu = sgn * std::int64_t(2.0 * (rx0 * by - uy));
                std::int64_t nv = sgn * std::int64_t(2.0 * (vy - ay * rx0));
                const std::int64_t du = sgn * std::int64_t(2.0 * by), dv = -sgn * std::int64_t(2.0 * ay);
                const std::int64_t margin = (D >> 30) + 1;
                auto floorDiv = [](std::int64_t a, std::int64_t b) {
                    const std::int64_t q = a / b;
                    return q * b > a ? q - 1 : q;
                };
                const Pixel* srow = sy >= 0 && sy < srcH ? src.row(sy) : nullptr;
                if (!srow)
                    continue;
                // nu and nv are linear along the row: the pixels where both
                // lie in [0, D) are the steps ka .. kb - 1 from xa.
                std::int64_t ka = 0, kb = xb - xa;
                const auto keepInside = [&](std::int64_t f0, std::int64_t df) {
                    if (df == 0) {
                        if (f0 < 0 || f0 >= D)
                            kb = 0;
                    } else if (df > 0) {
                        ka = std::max(ka, -floorDiv(f0, df));                // first k with f >= 0
                        kb = std::min(kb, floorDiv(D - 1 - f0, df) + 1);     // past the last with f < D
                    } else {
                        ka = std::max(ka, -floorDiv(D - 1 - f0, -df));       // first k with f < D
                        kb = std::min(kb, floorDiv(f0, -df) + 1);            // past the last with f >= 0
                    }
                };
                keepInside(nu, du);
                keepInside(nv, dv);
                if (ka >= kb)
                    continue;
                nu += ka * du;
                const std::int64_t stepCol = floorDiv(du * sw, D), stepRem = du * sw - stepCol * D;
                std::int64_t col = floorDiv(nu * sw, D), rem = nu * sw - col * D;
                for (int x = int(xa + ka); x < int(xa + kb); ++x) {
                    std::int64_t c = col;
                    if (rem < margin || D - rem < margin) {
                        const double rx = x + 0.5 - pts[0].x;
                        c = std::int64_t(((rx * by - uy) / det) * sw);
                    }
                    const std::int64_t cx = std::int64_t(sx) + c;
                    if (cx >= 0 && cx < srcW)
                        d[x] = srow[cx];
                    col += stepCol;
                    rem += stepRem;
                    if (rem >= D) {
                        rem -= D;
                        ++col;
                    }
                }
                continue;
            }
            for (int x = xa; x < xb; ++x) {
                const double rx = x + 0.5 - pts[0].x;
                const double nu = rx * by - uy;
                const double nv = vy - ay * rx;
                const bool in = pos ? (nu >= 0.0 && nu < det && nv >= 0.0 && nv < det)
                                    : (nu <= 0.0 && nu > det && nv <= 0.0 && nv > det);
                if (!in)
                    continue;
                const std::int64_t cx = std::int64_t(sx) + std::int64_t((nu / det) * sw);
                const std::int64_t cy = sh == 1 ? sy : std::int64_t(sy) + std::int64_t((nv / det) * sh);
                if (cx >= 0 && cy >= 0 && cx < srcW && cy < srcH)
                    d[x] = src.row(int(cy))[cx];
            }
            continue;
        }
        for (int x = xa; x < xb; ++x) {
            const double rx = x + 0.5 - pts[0].x;
            const double u = (rx * by - ry * bx) / det;
            const double v = (ax * ry - ay * rx) / det;
            if (u < 0.0 || u >= 1.0 || v < 0.0 || v >= 1.0)
                continue;
            // u and v are in [0, 1) here, so truncation is the floor.
            const std::int64_t cx = std::int64_t(sx) + std::int64_t(u * sw);
            const std::int64_t cy = std::int64_t(sy) + std::int64_t(v * sh);
            if (cx >= 0 && cy >= 0 && cx < srcW && cy < srcH)
                d[x] = src.row(int(cy))[cx];
        }
    }
}

namespace {

// Clips the segment to the rectangle [lo, hiX] x [lo, hiY] (Liang-Barsky);
// false when nothing of it lies inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hiX, double hiY)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo, hiX - x0, y0 - lo, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

} // namespace

void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Pixel p, bool includeEnd)
{
    if (dst.isNull())
        return;
    std::int64_t x = x0, y = y0;
    std::int64_t ex = x1, ey = y1;
    // A line far longer than any surface is first cut to a margin around the
    // destination, so that a wild coordinate costs no more than a normal line.
    const std::int64_t limit = 4 * std::int64_t(Surface::MaxSide);
    if (std::llabs(ex - x) > limit || std::llabs(ey - y) > limit) {
        double fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
        if (!clipSegment(fx0, fy0, fx1, fy1, -2.0, dst.width() + 1.0, dst.height() + 1.0))
            return;
        x = std::llround(fx0);
        y = std::llround(fy0);
        ex = std::llround(fx1);
        ey = std::llround(fy1);
        includeEnd = true;
    }
    const std::int64_t adx = std::llabs(ex - x), ady = std::llabs(ey - y);
    const int stepX = x < ex ? 1 : -1;
    const int stepY = y < ey ? 1 : -1;
    std::int64_t err = adx - ady;
    for (;;) {
        const bool atEnd = x == ex && y == ey;
        if (atEnd && !includeEnd)
            break;
        if (x >= 0 && y >= 0 && x < dst.width() && y < dst.height())
            dst.setPixel(int(x), int(y), p);
        if (atEnd)
            break;
        const std::int64_t e2 = 2 * err;
        if (e2 > -ady) {
            err -= ady;
            x += stepX;
        }
        if (e2 < adx) {
            err += adx;
            y += stepY;
        }
    }
}

void drawRect(Surface& dst, int x, int y, int w, int h, Pixel p)
{
    if (w <= 0 || h <= 0)
        return;
    dst.fillRect(x, y, w, 1, p);
    dst.fillRect(x, int(std::int64_t(y) + h - 1), w, 1, p);
    dst.fillRect(x, y, 1, h, p);
    dst.fillRect(int(std::int64_t(x) + w - 1), y, 1, h, p);
}

namespace {

template <typename Inside>
void scanlineFill(Surface& dst, int x, int y, Pixel p, Inside inside)
{
    if (!dst.contains(x, y) || !inside(dst.pixel(x, y)))
        return;
    const int w = dst.width(), h = dst.height();
    std::vector<std::uint8_t> done(std::size_t(w) * std::size_t(h), 0);
    std::vector<Point> stack{{x, y}};
    auto fillable = [&](int xx, int yy) {
        return !done[std::size_t(yy) * std::size_t(w) + std::size_t(xx)] && inside(dst.pixel(xx, yy));
    };
    while (!stack.empty()) {
        const Point s = stack.back();
        stack.pop_back();
        if (!fillable(s.x, s.y))
            continue;
        int l = s.x, r = s.x;
        while (l > 0 && fillable(l - 1, s.y))
            --l;
        while (r + 1 < w && fillable(r + 1, s.y))
            ++r;
        for (int xx = l; xx <= r; ++xx) {
            done[std::size_t(s.y) * std::size_t(w) + std::size_t(xx)] = 1;
            dst.setPixel(xx, s.y, p);
        }
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int xx = l; xx <= r; ++xx) {
                const bool f = fillable(xx, ny);
                if (f && !inRun)
                    stack.push_back({xx, ny});
                inRun = f;
            }
        }
    }
}

} // namespace

void floodFillSurface(Surface& dst, int x, int y, Pixel p)
{
    const Pixel target = dst.pixel(x, y);
    scanlineFill(dst, x, y, p, [target](Pixel c) { return c == target; });
}

void floodFillBorder(Surface& dst, int x, int y, Pixel border, Pixel p)
{
    const Pixel b = pixelRgb(border);
    scanlineFill(dst, x, y, p, [b](Pixel c) { return c != b; });
}

} // namespace px

#include "renderers/Depth3D.h"

#include "renderers/RenderMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace px {

using namespace render;

double Find3DDepth(std::uint8_t effectl3D, double baseDepth3D)
{
    switch (effectl3D) {
    case 0: return 0;
    case 1: return baseDepth3D / 2;
    case 3: return 2 * baseDepth3D;
    default: return baseDepth3D;
    }
}

namespace {

// Scale of the first copy, in percent of the reference size.
double startScale(int W, int H, double depth3D)
{
    if (W <= 0 || H <= 0)
        return 100;
    return 100 - (double(H) / ((double(W) / H) * 2)) / 10 * depth3D;
}

// Calls f(s) for s = s0, s0 + 0.5, ... up to 99.5, by repeated addition.
// Scales at or below 0 give copies of no size; they are stepped over in one
// go so that a huge depth costs nothing.
template <typename F>
void forEachScale(double s0, F f)
{
    if (!std::isfinite(s0))
        return;
    double s = s0;
    if (s < -0.5)
        s += 0.5 * std::ceil((-0.5 - s) / 0.5);
    for (; s <= 99.5; s += 0.5)
        f(s);
}

// The lit runs [first, last) of every row of a picture: a copy drawn with
// black left out only ever writes the pixels that come from them.
struct LitRuns {
    std::vector<int> start;   // rows + 1 offsets into runs
    std::vector<std::pair<int, int>> runs;

    void build(const Surface& s, Pixel black)
    {
        start.assign(std::size_t(s.height()) + 1, 0);
        runs.clear();
        for (int y = 0; y < s.height(); ++y) {
            const Pixel* p = s.row(y);
            const int w = s.width();
            for (int x = 0; x < w;) {
                while (x < w && p[x] == black)
                    ++x;
                const int a = x;
                while (x < w && p[x] != black)
                    ++x;
                if (a < x)
                    runs.emplace_back(a, x);
            }
            start[std::size_t(y) + 1] = int(runs.size());
        }
    }
};

// transparentBlt(dst, r.x, r.y, r.w, r.h, src, 0, 0, Wr, Hr, black), walking
// only the lit runs of src: destination column i takes source column
// i * Wr / r.w and row j source row j * Hr / r.h, as the stretch does, so a
// run [a, b) covers the columns from ceil(a * r.w / Wr) to ceil(b * r.w / Wr).
void placeCopy(Surface& dst, const Rect& r, const Surface& src, const LitRuns& lit, int Wr, int Hr,
               std::vector<int>& cols)
{
    if (r.w <= 0 || r.h <= 0 || Wr <= 0 || Hr <= 0 || dst.isNull() || src.isNull())
        return;
    const std::int64_t w = r.w, h = r.h;
    const std::int64_t i0 = std::max<std::int64_t>(0, -std::int64_t(r.x));
    const std::int64_t i1 = std::min<std::int64_t>(w, std::int64_t(dst.width()) - r.x);
    const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t(r.y));
    const std::int64_t j1 = std::min<std::int64_t>(h, std::int64_t(dst.height()) - r.y);
    if (i0 >= i1 || j0 >= j1)
        return;
    cols.resize(std::size_t(i1 - i0));
    for (std::int64_t i = i0; i < i1; ++i)
        cols[std::size_t(i - i0)] = int(i * Wr / w);
    // firstCol[a] = ceil(a * w / Wr), once per source column rather than per run.
    thread_local std::vector<std::int64_t> firstCol;
    firstCol.resize(std::size_t(src.width()) + 1);
    for (std::int64_t a = 0; a <= src.width(); ++a)
        firstCol[std::size_t(a)] = (a * w + Wr - 1) / Wr;
    for (std::int64_t j = j0; j < j1; ++j) {
        const std::int64_t sr = j * Hr / h;
        if (sr >= src.height())
            continue;
        const Pixel* s = src.row(int(sr));
        Pixel* d = dst.row(int(r.y + j)) + (r.x + i0);
        for (int k = lit.start[std::size_t(sr)], e = lit.start[std::size_t(sr) + 1]; k < e; ++k) {
            const std::int64_t a = std::max(i0, firstCol[std::size_t(lit.runs[std::size_t(k)].first)]);
            const std::int64_t b = std::min(i1, firstCol[std::size_t(lit.runs[std::size_t(k)].second)]);
            const int* c = cols.data();
            for (std::int64_t k = a - i0, e = b - i0; k < e; ++k)
                d[k] = s[c[k]];
        }
    }
}

void compose(PictureBox& content, const PictureBox& depth, PictureBox& work, const std::vector<Rect>& copies, int Wr,
             int Hr)
{
    work.image = content.image;
    content.picture = Surface();
    content.image.fill(colors::Black);
    if (&depth == &content || &depth == &work) {
        for (const Rect& r : copies)
            transparentBlt(content.image, r.x, r.y, r.w, r.h, depth.image, 0, 0, Wr, Hr, colors::Black);
    } else {
        thread_local LitRuns lit;
        thread_local std::vector<int> cols;
        lit.build(depth.image, pixelRgb(colors::Black));
        for (const Rect& r : copies)
            placeCopy(content.image, r, depth.image, lit, Wr, Hr, cols);
    }
    transparentBlt(content.image, 0, 0, Wr, Hr, work.image, 0, 0, Wr, Hr, colors::Black);
}

} // namespace

std::vector<Rect> depthCopiesCenter(int Wr, int Hr, int W, int H, double depth3D)
{
    std::vector<Rect> out;
    forEachScale(startScale(W, H, depth3D), [&](double s) {
        const double w = Wr / 100.0 * s;
        const int h = nearest(Hr / 100.0 * s);
        out.push_back(Rect{nearest((Wr - w) / 2), nearest((Hr - h) / 2.0), nearest(w), h});
    });
    return out;
}

std::vector<Rect> depthCopiesHorizantal(int Wr, int H, int W, double depth3D)
{
    std::vector<Rect> out;
    forEachScale(startScale(W, H, depth3D), [&](double s) {
        const int w = floorInt(Wr / 100.0 * s);
        const int h = floorInt(H / 100.0 * s);
        out.push_back(Rect{(Wr - w) / 2, (H - h) / 2, w, h});
    });
    return out;
}

void Create3DHorizantal(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                        double depth3D)
{
    const int Wr = work.width();
    compose(content, depth, work, depthCopiesHorizantal(Wr, H, W, depth3D), Wr, H);
}

void Create3DVertical(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                      double depth3D)
{
    const int Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(W, Hr, W, H, depth3D), W, Hr);
}

void Create3DCenter(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H, double depth3D)
{
    const int Wr = work.width(), Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(Wr, Hr, W, H, depth3D), Wr, Hr);
}

} // namespace px

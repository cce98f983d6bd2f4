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

// The columns of every row of a picture that hold a lit pixel: first and
// one past the last, equal where the row is black.
struct LitSpans {
    std::vector<std::pair<int, int>> rows;

    void build(const Surface& s, Pixel black)
    {
        rows.resize(std::size_t(s.height()));
        const int w = s.width();
        for (int y = 0; y < s.height(); ++y) {
            const Pixel* p = s.row(y);
            // A black row is told at once, several pixels compared together.
            Pixel differs = 0;
            for (int x = 0; x < w; ++x)
                differs |= p[x] ^ black;
            if (differs == 0) {
                rows[std::size_t(y)] = {0, 0};
                continue;
            }
            int a = 0;
            while (a < w && p[a] == black)
                ++a;
            int b = w;
            while (b > a && p[b - 1] == black)
                --b;
            rows[std::size_t(y)] = {a, b};
        }
    }
};

// The lit runs of a picture, found only when a copy needs them.
struct LazyRuns {
    LitRuns runs;
    bool built = false;

    const LitRuns& get(const Surface& s)
    {
        if (!built)
            runs.build(s, pixelRgb(colors::Black));
        built = true;
        return runs;
    }
};

// A copy's destination columns i0 .. i1 - 1 take source columns i * Wr / w,
// found by stepping (no division per column). Where the step is 1 the
// columns form runs of side-by-side pixels, copied as rows.
struct CopyColumns {
    std::vector<int> cols;       // source column of destination i0 + k
    std::vector<int> runStart;   // k where each run of side-by-side columns starts, then cols.size()

    void build(std::int64_t i0, std::int64_t i1, std::int64_t Wr, std::int64_t w)
    {
        const std::size_t n = std::size_t(i1 - i0);
        cols.resize(n);
        runStart.resize(n + 1);
        int* col = cols.data();
        int* start = runStart.data();
        std::size_t runs = 0;
        std::int64_t q = i0 * Wr / w, r = i0 * Wr % w;
        const std::int64_t dq = Wr / w, dr = Wr % w;
        std::int64_t last = q - 2;
        for (std::size_t k = 0; k < n; ++k) {
            col[k] = int(q);
            if (q != last + 1)
                start[runs++] = int(k);
            last = q;
            q += dq;
            r += dr;
            if (r >= w) {
                r -= w;
                ++q;
            }
        }
        start[runs++] = int(n);
        runStart.resize(runs);
    }
};

// ceil(a * w / Wr): the first destination column of a copy w wide that
// takes source column a or one right of it.
inline std::int64_t firstColumn(std::int64_t a, std::int64_t w, std::int64_t Wr)
{
    return (a * w + Wr - 1) / Wr;
}

// transparentBlt(dst, r.x, r.y, r.w, r.h, src, 0, 0, Wr, Hr, black):
// destination column i takes source column i * Wr / r.w and row j source
// row j * Hr / r.h, as the stretch does, and only lit source pixels are
// written. A copy close to the source's size is mostly runs of side-by-side
// columns, each copied with black left out as one keyed row over the
// columns that the row's lit span reaches; a smaller copy takes the lit
// runs of its source row pixel by pixel.
void placeCopy(Surface& dst, const Rect& r, const Surface& src, const LitSpans& spans, LazyRuns& runs, int Wr,
               int Hr, CopyColumns& cc, std::int64_t c0, std::int64_t c1, std::int64_t r0, std::int64_t r1)
{
    if (r.w <= 0 || r.h <= 0 || Wr <= 0 || Hr <= 0 || dst.isNull() || src.isNull())
        return;
    const std::int64_t w = r.w, h = r.h;
    const std::int64_t i0 = std::max<std::int64_t>({0, -std::int64_t(r.x), c0 - r.x});
    const std::int64_t i1 = std::min<std::int64_t>({w, std::int64_t(dst.width()) - r.x, c1 - r.x});
    const std::int64_t j0 = std::max<std::int64_t>({0, -std::int64_t(r.y), r0 - r.y});
    const std::int64_t j1 = std::min<std::int64_t>({h, std::int64_t(dst.height()) - r.y, r1 - r.y});
    if (i0 >= i1 || j0 >= j1)
        return;
    cc.build(i0, i1, Wr, w);
    const int* c = cc.cols.data();
    const std::size_t runCount = cc.runStart.size() - 1;
    const bool byRows = std::size_t(i1 - i0) >= 4 * runCount;
    const LitRuns* lit = byRows ? nullptr : &runs.get(src);
    for (std::int64_t j = j0; j < j1; ++j) {
        const std::int64_t sr = j * Hr / h;
        if (sr >= src.height())
            continue;
        const auto [litA, litB] = spans.rows[std::size_t(sr)];
        if (litA >= litB)
            continue;
        const Pixel* s = src.row(int(sr));
        Pixel* d = dst.row(int(r.y + j)) + (r.x + i0);
        if (byRows) {
            // Only destination columns ka .. kb - 1 can take a lit pixel.
            const std::int64_t ka = std::max(i0, firstColumn(litA, w, Wr)) - i0;
            const std::int64_t kb = std::min(i1, firstColumn(litB, w, Wr)) - i0;
            if (ka >= kb)
                continue;
            const int* start = cc.runStart.data();
            std::size_t m = std::size_t(std::upper_bound(start, start + runCount, int(ka)) - start) - 1;
            for (std::int64_t k = ka; k < kb; ++m) {
                const std::int64_t e = std::min<std::int64_t>(kb, start[m + 1]);
                keyedCopyRow(d + k, s + c[k], std::size_t(e - k), colors::Black);
                k = e;
            }
            continue;
        }
        for (int k = lit->start[std::size_t(sr)], e = lit->start[std::size_t(sr) + 1]; k < e; ++k) {
            const std::int64_t a = std::max(i0, firstColumn(lit->runs[std::size_t(k)].first, w, Wr));
            const std::int64_t b = std::min(i1, firstColumn(lit->runs[std::size_t(k)].second, w, Wr));
            for (std::int64_t k = a - i0, e = b - i0; k < e; ++k)
                d[k] = s[c[k]];
        }
    }
}

// `columns` and `rows` (first, count): the part of the result that will be read.
void compose(PictureBox& content, const PictureBox& depth, PictureBox& work, const std::vector<Rect>& copies, int Wr,
             int Hr, std::pair<int, int> columns = {0, Surface::MaxSide},
             std::pair<int, int> rows = {0, Surface::MaxSide})
{
    content.picture = Surface();
    if (&depth == &content || &depth == &work) {
        work.image = content.image;
        content.image.fill(colors::Black);
        for (const Rect& r : copies)
            transparentBlt(content.image, r.x, r.y, r.w, r.h, depth.image, 0, 0, Wr, Hr, colors::Black);
        transparentBlt(content.image, 0, 0, Wr, Hr, work.image, 0, 0, Wr, Hr, colors::Black);
        return;
    }
    const int w = content.width(), h = content.height();
    if (copies.empty() && Wr >= w && Hr >= h) {
        // Without copies the content laid over black is the content.
        work.image = content.image;
        return;
    }
    // The copies go to the work picture, the content over them, and the two
    // pictures change places: the work picture keeps the content as it came,
    // without a copy of it.
    Surface& out = work.image;
    if (out.width() != w || out.height() != h)
        out = Surface(w, h);
    else
        out.fill(colors::Black);
    thread_local LitSpans spans;
    thread_local LazyRuns runs;
    thread_local CopyColumns cc;
    spans.build(depth.image, pixelRgb(colors::Black));
    runs.built = false;
    for (const Rect& r : copies)
        placeCopy(out, r, depth.image, spans, runs, Wr, Hr, cc, columns.first,
                  std::int64_t(columns.first) + columns.second, rows.first, std::int64_t(rows.first) + rows.second);
    transparentBlt(out, 0, 0, Wr, Hr, content.image, 0, 0, Wr, Hr, colors::Black);
    std::swap(content.image, work.image);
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
                        double depth3D, std::pair<int, int> columns)
{
    const int Wr = work.width();
    compose(content, depth, work, depthCopiesHorizantal(Wr, H, W, depth3D), Wr, H, columns);
}

void Create3DVertical(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H,
                      double depth3D, std::pair<int, int> rows)
{
    const int Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(W, Hr, W, H, depth3D), W, Hr, {0, Surface::MaxSide}, rows);
}

void Create3DCenter(PictureBox& content, const PictureBox& depth, PictureBox& work, int W, int H, double depth3D,
                    std::pair<int, int> columns, std::pair<int, int> rows)
{
    const int Wr = work.width(), Hr = work.height();
    compose(content, depth, work, depthCopiesCenter(Wr, Hr, W, H, depth3D), Wr, Hr, columns, rows);
}

} // namespace px

#include "renderers/Depth3D.h"

#include "renderers/RenderMath.h"

#include <algorithm>
#include <bit>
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

    // Only columns from .. to - 1 are looked at: no copy takes any other.
    PX_PIXEL_LOOPS void build(const Surface& s, Pixel black, int from, int to)
    {
        rows.resize(std::size_t(s.height()));
        from = std::max(from, 0);
        to = std::min(to, s.width());
        for (int y = 0; y < s.height(); ++y) {
            const Pixel* p = s.row(y);
            // A black row is told at once, several pixels compared together.
            Pixel differs = 0;
            for (int x = from; x < to; ++x)
                differs |= p[x] ^ black;
            if (differs == 0) {
                rows[std::size_t(y)] = {0, 0};
                continue;
            }
            int a = from;
            while (a < to && p[a] == black)
                ++a;
            int b = to;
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

// The 32-pixel blocks of every row of the result that hold no black pixel
// any more: copies laid under them change nothing there.
struct CoveredBlocks {
    static constexpr int Shift = 5;
    int perRow = 0;
    std::vector<std::uint8_t> full;

    void reset(int w, int h)
    {
        perRow = (w + (1 << Shift) - 1) >> Shift;
        full.assign(std::size_t(perRow) * std::size_t(h), 0);
    }
    std::uint8_t* row(std::int64_t y) { return full.data() + std::size_t(y) * std::size_t(perRow); }
};

// d[i] = s[i] where d[i] is black: a copy laid under what is there.
inline void underCopyRow(Pixel* __restrict d, const Pixel* __restrict s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel v = d[i];
        d[i] = v != colors::Black ? v : s[i];
    }
}

// Bit i set where p[i] is black, for n <= 32 pixels. A whole block is one
// loop of known length, which the compiler compares several pixels at once.
inline std::uint32_t blackBits(const Pixel* p, std::size_t n)
{
    std::uint32_t bits = 0;
    if (n == 32) {
        for (std::uint32_t i = 0; i < 32; ++i)
            bits |= std::uint32_t(p[i] == colors::Black) << i;
        return bits;
    }
    for (std::size_t i = 0; i < n; ++i)
        bits |= std::uint32_t(p[i] == colors::Black) << i;
    return bits;
}

// One depth copy, clipped: transparentBlt(dst, r.x, r.y, r.w, r.h, src, 0,
// 0, Wr, Hr, black) takes for its destination column i source column
// i * Wr / r.w and for row j source row j * Hr / r.h, as the stretch does,
// and writes the lit source pixels.
struct DepthCopy {
    std::int64_t x = 0, y = 0, w = 0, h = 0;   // the copy's rectangle
    std::int64_t i0 = 0, i1 = 0, j0 = 0, j1 = 0;   // its columns and rows inside the picture and the window
    bool byRows = false;   // mostly runs of side-by-side columns
    double scale = 0;      // w / Wr, to find a source column's first destination column
    CopyColumns cc;
    std::vector<int> srcRows;   // source row of row j0 + k

    // False when the copy draws nothing.
    bool set(const Surface& dst, const Rect& r, int Wr, int Hr, std::int64_t c0, std::int64_t c1, std::int64_t r0,
             std::int64_t r1)
    {
        if (r.w <= 0 || r.h <= 0 || Wr <= 0 || Hr <= 0)
            return false;
        x = r.x, y = r.y, w = r.w, h = r.h;
        i0 = std::max<std::int64_t>({0, -x, c0 - x});
        i1 = std::min<std::int64_t>({w, std::int64_t(dst.width()) - x, c1 - x});
        j0 = std::max<std::int64_t>({0, -y, r0 - y});
        j1 = std::min<std::int64_t>({h, std::int64_t(dst.height()) - y, r1 - y});
        if (i0 >= i1 || j0 >= j1)
            return false;
        cc.build(i0, i1, Wr, w);
        byRows = std::size_t(i1 - i0) >= 4 * (cc.runStart.size() - 1);
        scale = double(w) / Wr;
        // j * Hr / h, stepped down the rows without a division per row.
        srcRows.resize(std::size_t(j1 - j0));
        std::int64_t q = j0 * Hr / h, rem = j0 * Hr % h;
        const std::int64_t dq = Hr / h, dr = Hr % h;
        for (int& sr : srcRows) {
            sr = int(q);
            q += dq;
            rem += dr;
            if (rem >= h) {
                rem -= h;
                ++q;
            }
        }
        return true;
    }
};

// Lays picture row Y of copy `p` under what the row already shows: a lit
// source pixel is written only where the row is black. The copies are laid
// from the last drawn to the first, so a pixel keeps the first one that
// reaches it. Blocks of the row without black are passed over, and where a
// block has only a few black pixels left, those are taken one by one. A
// copy close to the source's size is mostly runs of side-by-side columns,
// each laid as one row over the columns that the row's lit span reaches; a
// smaller copy takes the lit runs of its source row pixel by pixel.
PX_PIXEL_LOOPS void layCopyRowUnder(Pixel* row, std::int64_t dstW, std::uint8_t* full, const DepthCopy& p,
                                    std::int64_t Y, const Surface& src, const LitSpans& spans, LazyRuns& runs, int Wr)
{
    const std::int64_t sr = p.srcRows[std::size_t(Y - p.y - p.j0)];
    if (sr >= src.height())
        return;
    const auto [litA, litB] = spans.rows[std::size_t(sr)];
    if (litA >= litB)
        return;
    const Pixel* s = src.row(int(sr));
    const std::int64_t i0 = p.i0, i1 = p.i1, w = p.w;
    // Destination column k of the copy (from i0) is picture column x0 + k.
    const std::int64_t x0 = p.x + i0;
    Pixel* d = row + x0;
    const int* c = p.cc.cols.data();
    if (!p.byRows) {
        const LitRuns& lit = runs.get(src);
        for (int k = lit.start[std::size_t(sr)], e = lit.start[std::size_t(sr) + 1]; k < e; ++k) {
            const std::int64_t a = std::max(i0, firstColumn(lit.runs[std::size_t(k)].first, w, Wr));
            const std::int64_t b = std::min(i1, firstColumn(lit.runs[std::size_t(k)].second, w, Wr));
            for (std::int64_t k = a - i0, e = b - i0; k < e; ++k)
                d[k] = d[k] != colors::Black ? d[k] : s[c[k]];
        }
        return;
    }
    // Only destination columns ka .. kb - 1 can take a lit pixel: the first
    // whose source column reaches litA and litB, guessed from the scale and
    // set right on the columns themselves.
    const std::int64_t n = i1 - i0;
    const auto firstReaching = [&](int a) {
        std::int64_t k = std::clamp<std::int64_t>(std::int64_t(a * p.scale) - i0, 0, n);
        while (k > 0 && c[k - 1] >= a)
            --k;
        while (k < n && c[k] < a)
            ++k;
        return k;
    };
    const std::int64_t ka = firstReaching(litA);
    const std::int64_t kb = firstReaching(litB);
    if (ka >= kb)
        return;
    constexpr int Shift = CoveredBlocks::Shift;
    constexpr int FewOpen = 8;
    const int* start = p.cc.runStart.data();
    const std::size_t runCount = p.cc.runStart.size() - 1;
    std::size_t m = std::size_t(std::upper_bound(start, start + runCount, int(ka)) - start) - 1;
    for (std::int64_t k = ka; k < kb;) {
        const std::int64_t block = (x0 + k) >> Shift;
        const std::int64_t blockEnd = std::min(kb, ((block + 1) << Shift) - x0);
        if (full[block]) {
            k = blockEnd;
            continue;
        }
        const std::int64_t a = block << Shift;
        const std::uint32_t open = blackBits(row + a, std::size_t(std::min(dstW, a + (1 << Shift)) - a));
        if (open == 0)
            full[block] = 1;
        const std::int64_t lo = x0 + k - a, hi = x0 + blockEnd - a;
        std::uint32_t todo = open & std::uint32_t((std::uint64_t(1) << hi) - (std::uint64_t(1) << lo));
        if (std::popcount(todo) <= FewOpen) {
            for (; todo != 0; todo &= todo - 1) {
                const std::int64_t i = a + std::countr_zero(todo) - x0;
                d[i] = s[c[i]];
            }
            k = blockEnd;
            continue;
        }
        while (k < blockEnd) {
            while (start[m + 1] <= k)
                ++m;
            const std::int64_t e = std::min<std::int64_t>(blockEnd, start[m + 1]);
            underCopyRow(d + k, s + c[k], std::size_t(e - k));
            k = e;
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
    // Without copies the content laid over black is the content.
    if (copies.empty() && Wr >= w && Hr >= h)
        return;
    // The copies are laid under the content where it stands, the last drawn
    // first. Only the content inside the reference size lies on top.
    Surface& out = content.image;
    if (Wr < w)
        out.fillRect(std::max(Wr, 0), 0, w - std::max(Wr, 0), h, colors::Black);
    if (Hr < h)
        out.fillRect(0, std::max(Hr, 0), w, h - std::max(Hr, 0), colors::Black);
    thread_local LitSpans spans;
    thread_local LazyRuns runs;
    thread_local CoveredBlocks covered;
    runs.built = false;
    covered.reset(w, h);
    // The copies that draw something, the last drawn first, clipped; the
    // same from pass to pass of an item, so kept while nothing changes.
    struct Laid {
        std::vector<Rect> copies;
        int Wr = 0, Hr = 0, w = 0, h = 0;
        std::pair<int, int> columns, rows;
        std::vector<DepthCopy> list;
        std::size_t n = 0;
        std::int64_t top = 0, bottom = 0;
        int firstSource = 0, lastSource = 0;
    };
    thread_local Laid laid;
    if (laid.copies != copies || laid.Wr != Wr || laid.Hr != Hr || laid.w != w || laid.h != h
        || laid.columns != columns || laid.rows != rows) {
        laid.copies = copies;
        laid.Wr = Wr, laid.Hr = Hr, laid.w = w, laid.h = h;
        laid.columns = columns, laid.rows = rows;
        if (laid.list.size() < copies.size())
            laid.list.resize(copies.size());
        laid.n = 0;
        laid.top = h, laid.bottom = 0;
        laid.firstSource = Surface::MaxSide, laid.lastSource = -1;
        for (auto r = copies.rbegin(); r != copies.rend(); ++r) {
            DepthCopy& p = laid.list[laid.n];
            if (!p.set(out, *r, Wr, Hr, columns.first, std::int64_t(columns.first) + columns.second, rows.first,
                       std::int64_t(rows.first) + rows.second))
                continue;
            laid.top = std::min(laid.top, p.y + p.j0);
            laid.bottom = std::max(laid.bottom, p.y + p.j1);
            laid.firstSource = std::min(laid.firstSource, p.cc.cols.front());
            laid.lastSource = std::max(laid.lastSource, p.cc.cols.back());
            ++laid.n;
        }
    }
    const std::size_t n = laid.n;
    const std::int64_t top = laid.top, bottom = laid.bottom;
    const int firstSource = laid.firstSource, lastSource = laid.lastSource;
    spans.build(depth.image, pixelRgb(colors::Black), firstSource, lastSource + 1);
    // Row by row, every copy laid under the row while it is at hand.
    for (std::int64_t Y = top; Y < bottom; ++Y) {
        Pixel* row = out.row(int(Y));
        std::uint8_t* full = covered.row(Y);
        for (std::size_t i = 0; i < n; ++i) {
            const DepthCopy& p = laid.list[i];
            if (Y >= p.y + p.j0 && Y < p.y + p.j1)
                layCopyRowUnder(row, w, full, p, Y, depth.image, spans, runs, Wr);
        }
    }
}

} // namespace

int depthCopyCount(int W, int H, double depth3D)
{
    int n = 0;
    forEachScale(startScale(W, H, depth3D), [&n](double) { ++n; });
    return n;
}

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

#include "renderers/Outline.h"

#include "foundation/LedColor.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace px {

void CreateOutlineTable(LookupTables& t)
{
    for (int v = 0; v < 256; ++v)
        t.OutlineTable[std::size_t(v)] = v < 50 ? std::uint8_t(v) : 0;
}

void CreateHalfTable(LookupTables& t)
{
    for (int v = 0; v < 256; ++v)
        t.HalfTable[std::size_t(v)] = std::uint8_t(v / 2);
}

void CreateLevel4Table(LookupTables& t)
{
    for (int v = 0; v < 256; ++v)
        t.Level4Table[std::size_t(v)] = level4(v);
}

const LookupTables& lookupTables()
{
    static const LookupTables tables = [] {
        LookupTables t;
        CreateOutlineTable(t);
        CreateHalfTable(t);
        CreateLevel4Table(t);
        return t;
    }();
    return tables;
}

namespace {

inline Pixel mapPixel(Pixel p, const ByteTable& t)
{
    return makePixel(t[std::size_t(pixelRed(p))], t[std::size_t(pixelGreen(p))], t[std::size_t(pixelBlue(p))]);
}

} // namespace

void mapChannels(Surface& s, const ByteTable& table)
{
    Pixel* p = s.data();
    const std::size_t n = std::size_t(s.width()) * std::size_t(s.height());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = mapPixel(p[i], table);
}

namespace {

// Marks a source pixel that gives no contour: it is black, or its
// silhouette is the key colour. A silhouette never has its top byte set.
constexpr Pixel NoShadow = 0xFFFFFFFFu;

bool standardOutlineTable(const ByteTable& t)
{
    for (int v = 0; v < 256; ++v)
        if (t[std::size_t(v)] != (v < 50 ? v : 0))
            return false;
    return true;
}

// The silhouettes of one row: every byte of 50 or more made 0, NoShadow
// where the pixel gives none. With the usual table the bytes are tested
// all at once: (b & 0x7f) + 78 reaches 0x80 exactly when b & 0x7f >= 50.
PX_PIXEL_LOOPS void shadowRow(Pixel* __restrict out, const Pixel* __restrict in, int w, Pixel key,
                              const ByteTable& table, bool standard)
{
    if (standard) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = in[x];
            const Pixel c = p & 0x00FFFFFFu;
            const Pixel high = (((c & 0x7F7F7F7Fu) + 0x4E4E4E4Eu) | c) & 0x80808080u;
            const Pixel shadow = c & ~((high >> 7) * 0xFFu);
            out[x] = p != colors::Black && shadow != key ? shadow : NoShadow;
        }
        return;
    }
    for (int x = 0; x < w; ++x) {
        const Pixel p = in[x];
        const Pixel shadow = mapPixel(p, table);
        out[x] = p != colors::Black && shadow != key ? shadow : NoShadow;
    }
}

// One row of the result from the silhouette rows two above (up) and two
// below (down), each with two marked pixels at both ends. The offsets are
// laid from the last tried to the first, so the first that gives a
// silhouette stays.
PX_PIXEL_LOOPS void outlineRow(Pixel* __restrict dst, const Pixel* __restrict src, const Pixel* __restrict up,
                               const Pixel* __restrict down, int w, Pixel key)
{
    for (int x = 0; x < w; ++x) {
        Pixel v = key;
        Pixel c = down[x + 2];
        v = c != NoShadow ? c : v;
        c = up[x - 2];
        v = c != NoShadow ? c : v;
        c = down[x - 2];
        v = c != NoShadow ? c : v;
        c = up[x + 2];
        v = c != NoShadow ? c : v;
        c = down[x];
        v = c != NoShadow ? c : v;
        c = up[x];
        v = c != NoShadow ? c : v;
        const Pixel p = src[x];
        dst[x] = p != colors::Black ? p : v;
    }
}

} // namespace

void CreateOutline(PictureBox& layer, PictureBox& work, Pixel key, const LookupTables& tables)
{
    // The contour is the silhouette of the lit pixels (every byte of 50 or
    // more made 0) laid at six offsets over the key colour, in this order, so
    // where two copies meet the later one shows; the content then lies on
    // top. Computed per pixel in one pass: a black pixel takes the
    // silhouette of the last offset whose source pixel is lit and whose
    // silhouette is not the key itself. The offsets (ox, oy), with source
    // (x - ox, y - oy), in the order tried (the last offset first): (0, 2),
    // (0, -2), (-2, 2), (2, -2), (2, 2), (-2, -2).
    const Surface& a = layer.image;
    const int w = a.width(), h = a.height();
    key = pixelRgb(key);
    // The result is built in the work picture, which takes a copy of it at
    // the end anyway (unless both boxes are one).
    const bool separate = &work != &layer;
    Surface fresh;
    Surface& out = separate ? work.image : fresh;
    if (out.width() != w || out.height() != h)
        out = Surface(w, h);
    if (w > 0 && h > 0) {
        // The silhouette of every row once, with two marked columns at both
        // sides, kept for the five rows around the row being made: rows
        // outside the picture and black rows give none, and a row with none
        // two above and two below is its content over the key.
        const std::size_t stride = std::size_t(w) + 4;
        thread_local std::vector<Pixel> ring;
        ring.resize(5 * stride);
        bool ringLit[5] = {};
        const bool standard = standardOutlineTable(tables.OutlineTable);
        const auto slot = [](int r) { return std::size_t((r + 5) % 5); };
        const auto makeRow = [&](int r) {
            Pixel* row = ring.data() + slot(r) * stride;
            Pixel any = colors::Black;
            if (r >= 0 && r < h) {
                const Pixel* in = a.row(r);
                for (int x = 0; x < w; ++x)
                    any |= in[x];
                if (any != colors::Black) {
                    row[0] = row[1] = row[w + 2] = row[w + 3] = NoShadow;
                    shadowRow(row + 2, in, w, key, tables.OutlineTable, standard);
                }
            }
            if (any == colors::Black)
                std::fill(row, row + stride, NoShadow);
            ringLit[slot(r)] = any != colors::Black;
        };
        for (int r = -2; r < 2; ++r)
            makeRow(r);
        for (int y = 0; y < h; ++y) {
            makeRow(y + 2);
            const Pixel* src = a.row(y);
            Pixel* dst = out.row(y);
            if (!ringLit[slot(y - 2)] && !ringLit[slot(y + 2)]) {
                for (int x = 0; x < w; ++x)
                    dst[x] = src[x] != colors::Black ? src[x] : key;
                continue;
            }
            outlineRow(dst, src, ring.data() + slot(y - 2) * stride + 2, ring.data() + slot(y + 2) * stride + 2, w,
                       key);
        }
    }
    layer.picture = Surface();
    if (separate) {
        std::swap(layer.image, work.image);
        work.image = layer.image;
    } else {
        layer.image = std::move(fresh);
    }
}

} // namespace px

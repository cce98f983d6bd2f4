#include "renderers/Outline.h"

#include "foundation/LedColor.h"

#include <utility>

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

void CreateOutline(PictureBox& layer, PictureBox& work, Pixel key, const LookupTables& tables)
{
    // The contour is the silhouette of the lit pixels (every byte of 50 or
    // more made 0) laid at six offsets over the key colour, in this order, so
    // where two copies meet the later one shows; the content then lies on
    // top. Computed per pixel in one pass: a black pixel takes the
    // silhouette of the last offset whose source pixel is lit and whose
    // silhouette is not the key itself.
    const Surface& a = layer.image;
    const int w = a.width(), h = a.height();
    key = pixelRgb(key);
    const ByteTable& table = tables.OutlineTable;
    // The result is built in the work picture, which takes a copy of it at
    // the end anyway (unless both boxes are one).
    const bool separate = &work != &layer;
    Surface fresh;
    Surface& out = separate ? work.image : fresh;
    if (out.width() != w || out.height() != h)
        out = Surface(w, h);
    // The source of offset (ox, oy) is (x - ox, y - oy); in the order tried
    // (the last offset first): (0, 2), (0, -2), (-2, 2), (2, -2), (2, 2), (-2, -2).
    auto shadowOf = [&](const Pixel* r, int sx, Pixel& to) {
        if (r == nullptr || sx < 0 || sx >= w)
            return false;
        const Pixel lit = r[sx];
        if (lit == colors::Black)
            return false;
        const Pixel shadow = mapPixel(lit, table);
        if (shadow == key)
            return false;
        to = shadow;
        return true;
    };
    for (int y = 0; y < h; ++y) {
        const Pixel* src = a.row(y);
        const Pixel* up = y >= 2 ? a.row(y - 2) : nullptr;
        const Pixel* down = y + 2 < h ? a.row(y + 2) : nullptr;
        Pixel* dst = out.row(y);
        for (int x = 0; x < w; ++x) {
            if (src[x] != colors::Black) {
                dst[x] = src[x];
                continue;
            }
            Pixel v = key;
            (void)(shadowOf(up, x, v) || shadowOf(down, x, v) || shadowOf(up, x + 2, v) || shadowOf(down, x - 2, v)
                   || shadowOf(up, x - 2, v) || shadowOf(down, x + 2, v));
            dst[x] = v;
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

#include "renderers/Outline.h"

#include "foundation/LedColor.h"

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
    static constexpr Point Offsets[6] = {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}, {0, -2}, {0, 2}};
    const Surface& a = layer.image;
    const int w = a.width(), h = a.height();
    key = pixelRgb(key);
    Surface out(w, h, key);
    for (int y = 0; y < h; ++y) {
        const Pixel* src = a.row(y);
        Pixel* dst = out.row(y);
        for (int x = 0; x < w; ++x) {
            if (src[x] != colors::Black) {
                dst[x] = src[x];
                continue;
            }
            for (int k = 5; k >= 0; --k) {
                const int sx = x - Offsets[k].x, sy = y - Offsets[k].y;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                    continue;
                const Pixel lit = a.row(sy)[sx];
                if (lit == colors::Black)
                    continue;
                const Pixel shadow = mapPixel(lit, tables.OutlineTable);
                if (shadow == key)
                    continue;
                dst[x] = shadow;
                break;
            }
        }
    }
    layer.image = std::move(out);
    layer.picture = Surface();
    work.image = layer.image;
}

} // namespace px

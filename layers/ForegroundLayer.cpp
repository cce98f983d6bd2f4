/*
 * Picks, loads and animates the foreground pictures laid over the board. An item's kind and the
 * board height choose a sheet, Load_PicForGround puts it into a box, and ShowForGround copies
 * parts of it to the target. No motion state is kept between calls: positions and animation steps
 * are computed from the phase alone, so equal input draws the same picture. The box has to be
 * loaded for the same kind and height that are then shown.
 */
#include "layers/ForegroundLayer.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"
#include "platform/PictureFile.h"

#include <QDir>

#include <array>
#include <cstdlib>
#include <optional>

namespace px {

namespace {

// Sheet i is entry i - 1. The text is also the file name below ForeGround, so its spelling and
// blanks must match the file.
constexpr std::array<ForegroundSheet, ForegroundSheets> Sheets = {{
    {"Felesh Right", 112, 1792},
    {"Felesh Left", 112, 1792},
    {"Sky", 52, 144},
    {"Star", 128, 3584},
    {"Line", 16, 960},
    {"Toop 16", 16, 128},
    {"Toop 24", 24, 192},
    {"Toop 32", 32, 256},
    {"ATASH", 128, 80},
    {"Mahi", 96, 192},
    {"Panjareh64", 128, 6336},
    {"Panjareh48", 96, 4752},
    {"Panjareh32", 64, 3168},
    {"Parandeh", 96, 48},
}};

using i64 = std::int64_t;

i64 nearest(double v)
{
    return toWhole(v);
}

// a mod n with the sign of a; nothing for n = 0.
std::optional<i64> mod(i64 a, i64 n)
{
    // Remainder by zero is undefined in C++, so the empty result lets callers drop a piece when
    // the sheet or the board leaves no room for a cycle.
    if (n == 0)
        return std::nullopt;
    return a % n;
}

// Position of a piece bouncing between 0 and range: |(t mod 2 range) - range|.
std::optional<i64> bounce(i64 t, i64 range)
{
    // Starts at the far end: for range 10, t = 0 gives 10, t = 10 gives 0, t = 15 gives 5 and t =
    // 20 gives 10 again. A range of 0 gives nothing.
    const auto m = mod(t, 2 * range);
    if (!m)
        return std::nullopt;
    return std::llabs(*m - range);
}

int clampInt(i64 v)
{
    // Narrowing a huge 64-bit position directly could wrap it round to a visible one.
    return int(std::clamp<i64>(v, -Surface::MaxSide * 4, Surface::MaxSide * 4));
}

// Binds target, sheet and transparent colour for one call; pixels of the key colour are left out.
// It holds references, so both pictures must outlive it.
struct Drawer {
    Surface& dst;
    const Surface& src;
    Pixel key;

    void copy(i64 dx, i64 dy, int sx, i64 sy, int w, int h) const
    {
        transparentBlt(dst, clampInt(dx), clampInt(dy), w, h, src, sx, clampInt(sy), w, h, key);
    }
    void stretch(i64 dx, i64 dy, int dw, int dh, int sx, i64 sy, int sw, int sh) const
    {
        transparentBlt(dst, clampInt(dx), clampInt(dy), dw, dh, src, sx, clampInt(sy), sw, sh, key);
    }
};

} // namespace

ForegroundSheet foregroundSheet(int index)
{
    if (index < 1 || index > ForegroundSheets)
        return {nullptr, 0, 0};
    return Sheets[std::size_t(index - 1)];
}

QString foregroundFile(const QString& shareDir, int index)
{
    const ForegroundSheet s = foregroundSheet(index);
    if (!s.key)
        return {};
    return shareDir + QStringLiteral("/ForeGround/") + QString::fromLatin1(s.key) + QStringLiteral(".png");
}

int foregroundPictureIndex(int k, int H)
{
    // Kinds 6 and 9 have sheets for different board heights: kind 6 takes sheet 7 at height 48,
    // and kind 9 takes sheet 11 for heights other than 32 and 48. An unknown kind gives 0, meaning
    // no sheet.
    switch (k) {
    case 1: case 2: case 3: case 4: case 5:
        return k;
    case 6:
        return H == 32 ? 6 : (H == 48 || H == 64) ? 7 : 8;
    case 7:
        return 9;
    case 8:
        return 10;
    case 9:
        return H == 32 ? 13 : H == 48 ? 12 : 11;
    case 10:
        return 14;
    default:
        return 0;
    }
}

void Load_PicForGround(const LstItem& item, int H, const QString& shareDir, PictureBox& box, QString* error)
{
    const int k = item.KeyForeGround;
    const int index = foregroundPictureIndex(k, H);
    // The box keeps its former picture here; ShowForGround refuses kinds outside its own range
    // itself.
    if (index == 0)
        return;
    const PictureResult r = loadPicture(foregroundFile(shareDir, index));
    if (!r.ok()) {
        // Emptying the box keeps a previous sheet from being animated as the new kind. The error
        // text is written only on failure, so the caller has to clear an old one.
        box.load(Surface());
        if (error)
            *error = r.error;
        return;
    }
    box.load(r.surface);
    // Only the two arrow kinds take the item's colour; the other sheets keep their own.
    if (k == 1 || k == 2) {
        if (item.ForeGroundNegativ != 0)
            ChangPicColorNegativ(box, item.ForeGroundColor);
        else
            ChangPicColor(box, item.ForeGroundColor);
    }
}

void ShowForGround(const ForegroundInput& in, const PictureBox& sheet, PictureBox& target)
{
    const Surface& fg = sheet.image;
    const int fgW = fg.width();
    const int fgH = fg.height();
    // Past this test the sheet and board sides are at least 1, so loops stepping by fgW advance
    // and the remainders read below without a check have divisors above 0.
    if (in.kind < 1 || in.kind > ForegroundKinds || fgW <= 0 || fgH <= 0 || in.W <= 0 || in.H <= 0)
        return;
    const i64 W = in.W;
    const i64 H = in.H;
    const i64 p = nearest(in.phase);
    const Drawer d{target.image, fg, in.kind <= 2 ? colors::Black : colors::White};

    switch (in.kind) {
    case 1:
    case 2: { // arrow band along the bottom
        // Each step is a band of 16 rows; a sheet 1792 rows high has 112 steps, after which the
        // cycle restarts.
        const auto b = mod(p, nearest(fgH / 16.0));
        if (!b)
            break;
        for (i64 x = 0; x <= W; x += fgW)
            d.copy(x, H - 16, 0, 16 * *b, fgW, 16);
        break;
    }
    case 3: { // three clouds
        // The first cloud moves right one pixel per 3 units, from -52 to the right edge: for W =
        // 128 and p = 270 it stands at 90 - 52 = 38. The second spends half its cycle beyond that
        // edge, and the third moves left. The unequal cycles keep changing their spacing.
        d.copy(nearest(double(*mod(p, 3 * (W + 52))) / 3 - 52), 0, 0, 48, fgW, 48);
        d.copy(nearest(double(*mod(p, 4 * (W + 150))) / 2 - 150), 0, 0, 0, fgW, 48);
        d.copy(W - 52 - nearest(double(*mod(p, 5 * (W + 52))) / 5 - 52), 0, 0, 96, fgW, 48);
        break;
    }
    case 4: { // stars
        const auto f = mod(nearest(double(p) / 4), nearest(fgH / 128.0));
        if (!f)
            break;
        for (i64 x = 0; x <= W; x += fgW)
            d.copy(x, 0, 0, 128 * *f, fgW, 128);
        break;
    }
    case 5: { // running side lines
        // Start rows stay below fgH - 128, so a window of up to 128 rows fits in the sheet. The
        // first line runs twice as fast, 100 rows ahead at phase 0.
        const i64 m = nearest(double(fgH) - 128);
        const auto r1 = mod(2 * p + 100, m);
        const auto r2 = mod(p, m);
        if (!r1 || !r2)
            break;
        const i64 right = nearest(double(W) - fgW);
        for (i64 r : {*r1, *r2}) {
            d.copy(0, 0, 0, r, fgW, int(H));
            d.copy(right, 0, 0, r, fgW, int(H));
        }
        break;
    }
    case 6: { // two bouncing balls
        const i64 s = fgW;
        const auto frames = nearest(double(fgH) / s);
        // Both axes use the same time but bounce over their own range. With W = 128, H = 32 and a
        // ball of 16, t = 20 gives x = |20 - 112| = 92 and y = |20 - 16| = 4.
        const auto draw = [&](i64 frameStep, i64 t) {
            const auto f = mod(frameStep, frames);
            const auto x = bounce(t, W - s);
            const auto y = bounce(t, H - s);
            if (f && x && y)
                d.copy(*x, *y, 0, *f * s, fgW, int(s));
        };
        draw(nearest(double(p) / 2), p);
        draw(nearest(double(p) / 3), nearest(double(p) / 2));
        break;
    }
    case 7: { // flames along the top and bottom edges
        const auto f = mod(nearest(double(p) / 4), nearest(fgH / 8.0));
        if (!f)
            break;
        // The left 64 columns of the sheet hold the top flames, the next 64 the bottom ones.
        for (i64 x = 0; x <= W; x += 64) {
            d.copy(x, 0, 0, 8 * *f, 64, 8);
            d.copy(x, H - 8, 64, 8 * *f, 64, 8);
        }
        break;
    }
    case 8: { // two fish
        const auto row = mod(nearest(double(p) / 4), nearest(fgH / 32.0));
        if (!row)
            break;
        const i64 y0 = 32 * *row;
        // xa runs from -24 to 2W - 1. The first copy swims left from W + 24, and the second enters
        // at the left edge once xa passes W - 24, so the fish seems to turn round outside the
        // board.
        const i64 xa = *mod(nearest(p / 1.5), 2 * W + 24) - 24;
        if (const auto ya = mod(nearest(double(p) / 8), 2 * (H - 16) + 1)) {
            const i64 y = std::llabs(*ya - (H - 16));
            d.copy(W - xa, y, 24, y0, 24, 32);
            d.copy(xa - W, y, 48, y0, 24, 32);
        }
        const i64 xb = *mod(nearest(double(p) / 2), 2 * W + 24) - 24;
        // The divisor 2 * (H - 31) is still 2 at height 32, where the fish alternates between rows
        // 0 and 1; with H - 32 it would be 0 and nothing would be drawn.
        if (const auto yb = mod(nearest(double(p) / 10), 2 * (H - 31))) {
            const i64 y = std::llabs(*yb - (H - 32));
            d.copy(xb, y, 0, y0, 24, 32);
            d.copy(2 * W - xb - 24, y, 72, y0, 24, 32);
        }
        break;
    }
    case 9: { // window halves at both edges
        const int a = int(std::min<i64>(H, 64));
        const i64 s = nearest(fgW / 2.0);
        // The stand-by divisor 1 only keeps this division defined; a width of 0 leaves at the next
        // test.
        const auto frames = nearest(double(fgH) / double(s == 0 ? 1 : s));
        if (s <= 0)
            break;
        const auto f1 = mod(nearest(double(p) / 4), frames);
        const auto f2 = mod(nearest(double(p + 10) / 4), frames);
        if (!f1 || !f2)
            break;
        d.stretch(0, 0, int(H), int(H), 0, s * *f1, int(H), a);
        d.stretch(W - a, 0, a, int(H), a, s * *f2, a, a);
        break;
    }
    case 10: { // birds
        const auto row = mod(nearest(double(p) / 30), nearest(fgH / 16.0));
        const auto y = bounce(nearest(double(p) / 20), H - 16);
        if (!row || !y)
            break;
        const i64 y0 = 16 * *row;
        // x runs from -41 to 2W - 1: one bird crosses to the right, and its counterpart comes back
        // from 2W, its 48 source columns squeezed into 41.
        const i64 x = *mod(nearest(double(p) / 2), 2 * W + 41) - 41;
        d.copy(x, *y, 0, y0, 41, 16);
        d.stretch(2 * W - x - 41, *y, 41, 16, 48, y0, 48, 16);
        break;
    }
    default:
        break;
    }
}

} // namespace px

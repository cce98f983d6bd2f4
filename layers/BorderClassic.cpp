// The classic moving border: strips of the item's tile, the side films with
// square or rounded corners, and the player that moves them along the edges.
#include "foundation/LedColor.h"
#include "foundation/Numeric.h"
#include "layers/BorderFrames.h"

#include <algorithm>
#include <cmath>

namespace px {

void BorderCache::store(const LstItem& item, int w, int h, std::uint32_t libraryGeneration)
{
    CharChob = item.CharChob;
    CharChobFix = item.CharChobFix;
    MoveOrFixeFrame = item.MoveOrFixeFrame;
    ColorCharchob = item.ColorCharchob;
    FrameNegativ = item.FrameNegativ;
    FrameRR = item.FrameRR;
    W = w;
    H = h;
    library = libraryGeneration;
}

namespace {

// An empty box of w x h in `back`, with no background picture.
void resetBox(PictureBox& box, int w, int h, Pixel back)
{
    box.backColor = back;
    box.picture = Surface();
    box.image = Surface(std::max(w, 0), std::max(h, 0), back);
}

Surface turned180(const Surface& s)
{
    Surface t(s.width(), s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            t.setPixel(x, y, s.pixel(s.width() - 1 - x, s.height() - 1 - y));
    return t;
}

int nearestInt(double v)
{
    return int(toWhole(v));
}

void squareCorners(PictureBox& crate, PictureBox& left, const Surface& strip, int H, Pixel key,
                   std::vector<Surface>& right, std::vector<Surface>& leftList)
{
    const int T = strip.width();
    const int Wt = nearestInt(strip.height() - H);
    crate.setSize(T, H);
    left.setSize(T, H);
    for (int y0 = Wt; y0 >= 0; --y0) {
        crate.image.fill(key);
        transparentBlt(crate.image, 0, 0, T, H, strip, 0, y0, T, H, key);
        for (int k = 0; k < T; ++k) {
            crate.image.fillRect(0, k, T - k, 1, key);
            crate.image.fillRect(0, H - k, T - k, 1, key);
        }
        left.image = turned180(crate.image);
        right.push_back(crate.image);
        leftList.push_back(left.image);
    }
    // The off picture: the side in black.
    crate.backColor = colors::Black;
    crate.image.fill(colors::Black);
    right.push_back(crate.image);
    leftList.push_back(crate.image);
}

// Rows below are counted from the bottom of a picture, as the pixel arrays count them.
struct BottomUp {
    Surface& s;
    void set(int x, int yb, Pixel p) { s.setPixel(x, s.height() - 1 - yb, p); }
};
struct BottomUpConst {
    const Surface& s;
    bool has(int x, int yb) const { return s.contains(x, s.height() - 1 - yb); }
    Pixel get(int x, int yb) const { return s.pixel(x, s.height() - 1 - yb); }
};

constexpr double Pi = 3.1415;   // the value the corner formulas were tuned with
double radians(double a)
{
    return a * 2 * Pi / 360;
}

// Fills the quarter disc round (cx, cy) of radius rad on the side given by
// sx (+1 right) and sy (-1 above, +1 below), screen rows.
void quarterDisc(Surface& s, double cx, double cy, double rad, int sx, int sy, Pixel p)
{
    if (rad <= 0)
        return;
    const int x0 = int(std::floor(cx - rad)) - 1, x1 = int(std::ceil(cx + rad)) + 1;
    const int y0 = int(std::floor(cy - rad)) - 1, y1 = int(std::ceil(cy + rad)) + 1;
    for (int y = std::max(y0, 0); y <= std::min(y1, s.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, s.width() - 1); ++x) {
            const double dx = x - cx, dy = y - cy;
            if (dx * sx < 0 || dy * sy < 0)
                continue;
            if (dx * dx + dy * dy < rad * rad)
                s.setPixel(x, y, p);
        }
}

// A filled box between two corners in either order, both sides rounded to whole pixels.
void box(Surface& s, double xa, double ya, double xb, double yb, Pixel p)
{
    const int l = nearestInt(std::min(xa, xb)), r = nearestInt(std::max(xa, xb));
    const int t = nearestInt(std::min(ya, yb)), b = nearestInt(std::max(ya, yb));
    s.fillRect(l, t, r - l, b - t, p);
}

// False when the corner cannot be rounded (the angle step would not advance).
bool roundedCorners(PictureBox& crate, PictureBox& left, PictureBox& sideStrip, PictureBox& mask,
                    std::uint8_t FrameRR, int H, Pixel key, std::vector<Surface>& right,
                    std::vector<Surface>& leftList)
{
    // 1, 2. Radii and the angle step.
    const int T = sideStrip.width();
    const double r = FrameRR / 100.0 * (H / 2.0);
    const double ri = r - T;
    const double s = 32.0 / r - 0.1;
    if (!(r > 1.0) || !(s > 0.0))
        return false;
    const int Hs = sideStrip.height();
    const int Wt = nearestInt(Hs - H);

    // 3. The strip at a width of whole bytes of pixels (the added columns are never read).
    if (T % 8 != 0)
        sideStrip.setWidth((T / 8 + 1) * 8);

    // 4. The piece: rw columns drawn from `pad` on, MW wide in all.
    const int rw = nearestInt(r);
    const int pad = rw % 8 == 0 ? 0 : 8 - rw % 8;
    const int MW = rw + pad;

    // 6. The silhouette.
    mask.backColor = colors::Black;
    mask.picture = Surface();
    mask.image = Surface(MW, H, key);
    Surface& m = mask.image;
    box(m, pad, 0, pad + r, H, colors::Black);
    quarterDisc(m, pad, r, ri, +1, -1, key);
    quarterDisc(m, pad, H - r, ri, +1, +1, key);
    box(m, pad, r, pad + ri, H - r, key);

    // 7, 8. The work pictures take the piece's size.
    crate.setSize(MW, H);
    left.setSize(MW, H);
    const Surface M1 = m;
    const BottomUpConst S{sideStrip.image};

    // 9. One step per strip row.
    for (int y0 = 0; y0 <= Wt; ++y0) {
        Surface M2 = M1;
        BottomUp out{M2};
        const auto copy = [&](int x, int yb, int si, int sq) {
            if (S.has(si, sq) && M2.contains(x, M2.height() - 1 - yb))
                out.set(x, yb, S.get(si, sq));
        };
        // Top corner.
        double yb = H - r;
        for (double a = 0; a <= 90; a += s) {
            const int f = int(std::floor(a / (90 / (r - 1))));
            const int q = H - f;
            const double th = radians(a + 270);
            for (int i = 0; i < T; ++i) {
                const double rho = ri + i;
                copy(nearestInt(pad + std::cos(th) * rho), nearestInt(yb - std::sin(th) * rho), i, q + y0 - 1);
            }
        }
        // Bottom corner.
        yb = r;
        for (double a = 0; a <= 90; a += s) {
            const int f = int(std::floor(a / (90 / (r - 1))));
            const double q = (r - 1) - f;
            const double th = radians(a);
            for (int i = 0; i < T; ++i) {
                const double rho = ri + i;
                copy(nearestInt(pad + std::cos(th) * rho), nearestInt(yb - std::sin(th) * rho), i,
                     nearestInt(q + y0));
            }
        }
        // Straight part.
        for (int i = 0; i < T; ++i)
            for (double q = r - 1; q <= H - (r - 1); q += 1)
                copy(MW - T + i, nearestInt(q), i, nearestInt(q + y0));

        crate.image = M2;
        right.push_back(M2);
        left.image = turned180(M2);
        leftList.push_back(left.image);
    }

    // 10. The off pictures: the bare silhouette.
    crate.image = M1;
    right.push_back(M1);
    left.image = turned180(M1);
    leftList.push_back(left.image);
    return true;
}

} // namespace

void CreateGabAnimation(PictureBox& crate, PictureBox& left, PictureBox& sideStrip, PictureBox& mask,
                        std::uint8_t FrameRR, int H, Pixel colorKey, std::vector<Surface>& ImgLst_FrameRight,
                        std::vector<Surface>& ImgLst_FrameLeft)
{
    // Common start.
    crate.backColor = colorKey;
    left.backColor = colorKey;
    crate.picture = Surface();
    left.picture = Surface();
    mask.image.fill(mask.backColor);
    crate.setHeight(H);
    left.setHeight(H);
    ImgLst_FrameRight.clear();
    ImgLst_FrameLeft.clear();
    if (H <= 0 || sideStrip.image.isNull())
        return;

    if (FrameRR >= RoundCornersFrom
        && roundedCorners(crate, left, sideStrip, mask, FrameRR, H, colorKey, ImgLst_FrameRight, ImgLst_FrameLeft))
        return;
    ImgLst_FrameRight.clear();
    ImgLst_FrameLeft.clear();
    crate.backColor = colorKey;
    squareCorners(crate, left, sideStrip.image, H, colorKey, ImgLst_FrameRight, ImgLst_FrameLeft);
}

void Create_Gab_Dor(const BorderContext& c, const FrameTileLibrary& library, BorderPictures& b, BorderSurfaces& s)
{
    const LstItem& item = c.item;
    const int W = c.W, H = c.H;

    // 1. Nothing to do while the item, the board and the library are those of the last build.
    const BorderCache& k = b.cache;
    if (k.ColorCharchob == item.ColorCharchob && k.CharChob == item.CharChob && k.FrameNegativ == item.FrameNegativ
        && k.FrameRR == item.FrameRR && k.MoveOrFixeFrame == item.MoveOrFixeFrame && k.W == W && k.H == H
        && k.library == library.generation)
        return;

    // 2. The item's own tile.
    const Surface* tile = library.tile(item.CharChob);
    if (!tile || tile->isNull() || W <= 0 || H <= 0) {
        resetBox(s.Pic_FrameUP, 0, 0, colors::Black);
        resetBox(s.Pic_FrameDown, 0, 0, colors::Black);
        resetBox(s.Pic_FrameRight, 0, 0, colors::Black);
        b.ImgLst_FrameRight.clear();
        b.ImgLst_FrameLeft.clear();
        b.cache.store(item, W, H, library.generation);
        return;
    }
    b.Pic_Frame1.load(*tile);

    // 3. Its colour.
    if (item.FrameNegativ != 0)
        ChangPicColorNegativ(b.Pic_Frame1, item.ColorCharchob);
    else
        ChangPicColor(b.Pic_Frame1, item.ColorCharchob);
    const Surface& t = b.Pic_Frame1.image;
    const int tw = t.width(), th = t.height();

    // 4. Top strip: the tile end to end over tw + L columns.
    const int L = W > H ? W : H;
    resetBox(s.Pic_FrameUP, tw + L, th, colors::Black);
    for (int x = 0; x <= tw + L; x += tw)
        transparentBlt(s.Pic_FrameUP.image, x, 0, tw, th, t, 0, 0, tw, th, colors::Black);

    // 5. Bottom strip: the same picture.
    s.Pic_FrameDown.backColor = colors::Black;
    s.Pic_FrameDown.picture = Surface();
    s.Pic_FrameDown.image = s.Pic_FrameUP.image;

    // 6. The side boxes and the side strip.
    const int S = H + tw;
    resetBox(s.Pic_FrameLeft2, th, H, s.Pic_FrameLeft2.backColor);
    resetBox(s.Pic_FrameRight2, th, H, s.Pic_FrameRight2.backColor);
    resetBox(s.Pic_FrameRight, th, S, colors::Black);

    // 7. The side strip is the top strip's first S columns turned a quarter clockwise.
    const Surface& up = s.Pic_FrameUP.image;
    for (int y = 0; y < S; ++y)
        for (int i = 0; i < th; ++i)
            s.Pic_FrameRight.image.setPixel(th - 1 - i, y, up.pixel(y, i));

    // 8. The cache.
    b.cache.store(item, W, H, library.generation);

    // 9. The side films.
    CreateGabAnimation(b.Pic_FrameRightCrate, s.Pic_FrameLeft2, s.Pic_FrameRight, b.Pic_Temp_Frame, item.FrameRR, H,
                       c.colorKey, b.ImgLst_FrameRight, b.ImgLst_FrameLeft);
}

BorderBand borderBand(const LstItem& item, int W, std::int16_t A)
{
    if (item.FrameNoAnimation != 0 || item.Animation < 1)
        return {0, W};
    switch (item.TypeAnimation) {
    case 0: return {0, W - A};
    case 1: return {A, W - A};
    case 2: return {A, W - 2 * A};
    default: return {0, W};
    }
}

namespace {

enum class Way { Forward, Reversed, Still };

struct Motion {
    Way top, bottom, left, right;
};

// The motion table of the classic border (type 5, the flash, is handled apart).
Motion motionOf(std::uint8_t type)
{
    switch (type) {
    case 1: return {Way::Reversed, Way::Forward, Way::Forward, Way::Forward};      // clockwise
    case 2: return {Way::Forward, Way::Forward, Way::Reversed, Way::Forward};      // both down, to the left
    case 3: return {Way::Reversed, Way::Reversed, Way::Forward, Way::Reversed};    // both up, to the right
    case 4: return {Way::Still, Way::Still, Way::Still, Way::Still};
    default: return {Way::Forward, Way::Reversed, Way::Reversed, Way::Reversed};   // anticlockwise
    }
}

std::int64_t column(Way w, std::int64_t p, std::int64_t L)
{
    switch (w) {
    case Way::Forward: return p % L;
    case Way::Reversed: return L - p % L;
    case Way::Still: break;
    }
    return 0;
}

// A step number 1..n-2.
int stepOf(Way w, std::int64_t p, int n)
{
    const std::int64_t m = n - 2;
    switch (w) {
    case Way::Forward: return int(p % m) + 1;
    case Way::Reversed: return int(m - p % m);
    case Way::Still: break;
    }
    return 1;
}

} // namespace

void ShowGabDor(const BorderContext& c, double FramePhase, std::int16_t Int_AnimationWidth, BorderPictures& b,
                BorderSurfaces& s, PictureBox& Pic_Show)
{
    const LstItem& item = c.item;
    const int W = c.W, H = c.H;
    Surface& show = Pic_Show.image;

    // 1. The band.
    const BorderBand band = borderBand(item, W, Int_AnimationWidth);
    const int BL = band.left, BW = band.width;

    // 2. Phase and wrap length.
    const std::int64_t p = std::max<std::int64_t>(0, toWhole(FramePhase));
    const bool flash = item.HarakatCharchob == 5;
    const bool off = flash && p % 10 >= 5;
    const Motion m = motionOf(flash ? 4 : item.HarakatCharchob);

    const auto strip = [&](const Surface& src, Way way, int y) {
        const std::int64_t L = toWhole(double(src.width() - W));
        if (L <= 0 || src.isNull())
            return;
        const int T = src.height();
        const int xs = int(column(way, p, L));
        transparentBlt(show, BL, y, BW, T, src, xs, 0, BW, T, c.colorKey);
    };

    // 3. Top side.
    if (item.CharchobTop == 1) {
        if (off)
            show.fillRect(0, 0, W, s.Pic_FrameUP.height(), colors::Black);
        else
            strip(s.Pic_FrameUP.image, m.top, 0);
    }
    // 4. Bottom side.
    if (item.CharchobDown == 1) {
        const int T = s.Pic_FrameDown.height();
        if (off)
            show.fillRect(0, H - T, W, T, colors::Black);
        else
            strip(s.Pic_FrameDown.image, m.bottom, H - T);
    }

    // 5, 6. The sides: one step picture each.
    const auto side = [&](const std::vector<Surface>& list, Way way, PictureBox& box, bool rightSide) {
        const int n = int(list.size());
        if (n < 3)
            return;
        const int j = off ? n : stepOf(way, p, n);
        box.load(list[std::size_t(j - 1)]);
        const int Ws = s.Pic_FrameLeft2.width();
        const int x = rightSide ? int(toWhole(double(BL + BW - Ws))) : BL;
        transparentBlt(show, x, 0, box.width(), H, box.image, 0, 0, box.width(), H, c.colorKey);
    };
    if (item.CharchobLeft == 1)
        side(b.ImgLst_FrameLeft, m.left, s.Pic_FrameLeft2, false);
    if (item.CharchobRight == 1)
        side(b.ImgLst_FrameRight, m.right, s.Pic_FrameRight2, true);
}

} // namespace px

#include "renderers/PageEffects.h"

#include "renderers/MaskStrips.h"
#include "renderers/RenderMath.h"
#include "renderers/RendererSteps.h"

#include <cmath>
#include <functional>

namespace px {

using namespace render;

int pageTransition(int e)
{
    switch (e) {
    case 0: return 1;
    case 7: return 50;
    case 13: return 20;
    case 17: return 45;
    case 18: return 30;
    case 19: return 10;
    default: return e >= 1 && e <= 20 ? 40 : 80;
    }
}

namespace {

constexpr Pixel Black = colors::Black;

// The drawing of one pass: the placements the table of effects is made of.
struct Drawer {
    const PagePass& s;
    PagePictures& pics;
    CornerPoints& corners;

    // Rectangle (sx, sy, sw, sh) of one picture into another at (x, y), size w x h, black left out.
    static void place(PictureBox& dst, const PictureBox& src, int x, int y, int w, int h, int sx, int sy, int sw,
                      int sh)
    {
        transparentBlt(dst.image, x, y, w, h, src.image, sx, sy, sw, sh, Black);
    }
    // The rectangle of cur into front and of cur3 into depth.
    void twin(int x, int y, int w, int h, int sx, int sy, int sw, int sh)
    {
        place(pics.front, pics.cur, x, y, w, h, sx, sy, sw, sh);
        place(pics.depth, pics.cur3, x, y, w, h, sx, sy, sw, sh);
    }
    // The page rectangle of cur at (x, y), size w x h.
    void twinPage(int x, int y, int w, int h) { twin(x, y, w, h, s.mx, s.my, s.W, s.H); }
    void oldTwinPage(int x, int y, int w, int h)
    {
        place(pics.front, pics.prev, x, y, w, h, s.mx, s.my, s.W, s.H);
        place(pics.depth, pics.prev3, x, y, w, h, s.mx, s.my, s.W, s.H);
    }
    // The whole work picture of cur at (x, y), unscaled.
    void twinWhole(int x, int y) { twin(x, y, s.Wc, s.Hc, 0, 0, s.Wc, s.Hc); }
    void still() { twinWhole(0, 0); }
    // Warps cur into front and cur3 into depth; `beforeDepth` may move
    // corners between the two calls.
    void perspectivePair(Point p, Point q, Point r, Point sc, const std::function<void(CornerPoints&)>& beforeDepth = {})
    {
        corners.set(p, q, r, sc);
        PicPerspective(pics.front, pics.cur.image, corners);
        if (beforeDepth)
            beforeDepth(corners);
        PicPerspective(pics.depth, pics.cur3.image, corners);
    }
    double C3(int t) const
    {
        const double T = s.T;
        return std::cos(t * Pi / T) * std::cos(t * Pi / (T / 2)) * std::cos(t * TwoPi / (T / 2));
    }
};

// Corners of effect 19: the top edge stays within a row of row 0 (the sine
// of w itself), the bottom edge moves.
void corners19(Drawer& dr, double w, double g, double depthShift)
{
    const PagePass& s = dr.s;
    const int top = nearest(std::sin(w));
    dr.perspectivePair({nearest(g), top}, {nearest(s.Wc - g), top}, {nearest(-g), nearest(s.Hc - w)},
                       {nearest(s.Wc + g), nearest(s.Hc - w)}, [&](CornerPoints& c) {
                           c.Int_CornerRY = nearest(w / depthShift + c.Int_CornerRY);
                           c.Int_CornerSY = nearest(w / depthShift + c.Int_CornerSY);
                       });
}

// The streaks of effect 21: from each sample down the diagonal of the
// revealed edge, a line down to the left at 45 degrees in the sample's
// colour. Samples outside the page are skipped.
void streaks(Drawer& dr, double x)
{
    const PagePass& s = dr.s;
    Surface& front = dr.pics.front.image;
    for (int j = 0; j < s.Hc; ++j) {
        const int sx = nearest(x + j), sy = s.my + j;
        if (sx < s.mx || sx >= s.mx + s.W || sy < s.my || sy >= s.my + s.H || !front.contains(sx, sy))
            continue;
        drawLine(front, sx, sy, sx - s.H, sy + s.H, front.pixel(sx, sy));
    }
}

// One fresh shake offset of effect 20: -10 to 9 columns, about plus or minus
// half the board height in rows, the products in single precision.
Point shake(RandomSource& random, int H)
{
    const float rx = random.next();
    const float ry = random.next();
    const double x = std::floor(double(rx * 20.0f)) - 10;
    const double y = std::floor(double(ry * float(H))) - H / 2.0;
    return {nearest(x), nearest(y)};
}

} // namespace

void drawPageEffect(int e, const PagePass& s, PagePictures& pics, CornerPoints& corners, RandomSource& random,
                    const MaskStrips* masks)
{
    Drawer dr{s, pics, corners};
    const int t = s.t, T = s.T, d = s.d;
    const int W = s.W, H = s.H, Wc = s.Wc, Hc = s.Hc, mx = s.mx, my = s.my;
    const double half = d / 2.0;
    switch (e) {
    case 0:
        dr.still();
        break;
    case 1: // the new page grows out of the left edge, the old one shrinks to the right
        if (t < d) {
            const double g = std::sin(t / (2.0 * d) * Pi);
            const int w = even(nearest(g * W)), h = even(nearest(g * H));
            dr.twinPage(mx, nearest((Hc - h) / 2.0), w, h);
            dr.oldTwinPage(mx + w, my + h / 2, W - w, H - h);
        } else {
            dr.still();
        }
        break;
    case 2: { // grows from its centre, stays, shrinks back
        auto grow = [&](double phase) {
            const double g = std::sin(phase / (2.0 * d) * TwoPi);
            const int w = even(nearest(g * W)), h = even(nearest(g * H));
            dr.twinPage(nearest((W - w) / 2.0 + mx), nearest((H - h) / 2.0 + my), w, h);
        };
        if (half > t)
            grow(t);
        else if (half + s.stay > t)
            dr.still();
        else
            grow(t - s.stay);
        break;
    }
    case 3:
    case 4: { // bounces across the board
        const double y = (e == 3 ? H : -H) * dr.C3(t);
        dr.twinPage(mx, nearest(my + y), W, H);
        break;
    }
    case 5:
        if (half > t) { // rises from lying flat on its bottom edge
            const double w = std::cos((Pi / 2) * t / half) * Hc;
            const int nw = nearest(w);
            dr.perspectivePair({nw, nw}, {Wc - nw, nw}, {0, Hc}, {Wc, Hc}, [&](CornerPoints& c) {
                c.Int_CornerRY = c.Int_CornerSY = nearest(w / 8 + Hc);
                c.Int_CornerPY = c.Int_CornerQY = nearest(c.Int_CornerPY - w / 8);
            });
        } else if (half + s.stay >= t) {
            dr.still();
        } else { // falls forward
            const int u = imod(nearest(t - s.stay), nearest(half));
            const double w = std::tan((Pi / 2) * u / half) * H;
            const int px = nearest(-w), py = nearest(w - my);
            dr.perspectivePair({px, py}, {Wc - px, py}, {0, Hc}, {Wc, Hc}, [&](CornerPoints& c) {
                c.Int_CornerPY = c.Int_CornerQY = nearest(c.Int_CornerPY - w / 8);
            });
        }
        break;
    case 6:
        if (half > t) { // opens from a line across its middle
            const double a = (Pi / 2) * t / half;
            const double w = std::cos(a) * Hc / 2, g = std::cos(a) * (Wc / 10.0);
            dr.perspectivePair({nearest(g), nearest(w)}, {nearest(Wc - g), nearest(w)}, {nearest(-g), nearest(Hc - w)},
                               {nearest(Wc + g), nearest(Hc - w)});
        } else if (half + s.stay >= t) {
            dr.still();
        } else { // closes to the middle line, turning the other way
            const int u = imod(nearest(t - s.stay), nearest(half));
            const double a = (Pi / 2) * u / half;
            const double w = std::sin(a) * Hc / 2, g = std::sin(a) * (Wc / 10.0);
            dr.perspectivePair({nearest(-g), nearest(w)}, {nearest(Wc + g), nearest(w)}, {nearest(g), nearest(Hc - w)},
                               {nearest(Wc - g), nearest(Hc - w)});
        }
        break;
    case 7:
        if (t < d) { // widens from a vertical centre line while swaying
            const double a = t * Pi / d / 2;
            const int w = even(nearest(std::sin(a) * W));
            const double x = W * std::sin(a) * std::cos(a) * std::sin(t * TwoPi / d) + (W - w) / 2.0;
            dr.twinPage(nearest(mx + x), my, w, H);
        } else {
            dr.still();
        }
        break;
    case 8: {
        const double z = std::sin(t * TwoPi / clamp16(4 * std::int64_t(T)));
        const double x = W * std::cos(t * Pi / T) * std::cos(t * Pi / (T / 2.0)) * z;
        const double y = H * std::cos(t * Pi / T) * std::sin(t * Pi / T) * z / 2;
        dr.twinPage(nearest(mx + x), nearest(my + y), W, H);
        break;
    }
    case 9: { // the bounce of effect 3 with a travelling vertical wave
        const double y0 = H * dr.C3(t);
        for (int i = 0; i < Wc; ++i) {
            const double y = std::cos((i + 10.0 * t) * Pi / T) * H / 8;
            dr.twin(i, nearest(y0 + y), 1, Hc, i, 0, 1, Hc);
        }
        break;
    }
    case 10: {
        const double y = -H * dr.C3(t);
        const double x = H / 2.0 * std::sin(t * Pi / T) * std::sin(t * Pi / (T / 2.0)) * std::cos(t * TwoPi / (T / 2.0));
        dr.twinPage(nearest(mx + x), nearest(my + y), W, H);
        break;
    }
    case 11:
    case 12:
        if (t < d) { // revealed from one edge, the leading column smeared over the rest
            const double w = W * std::sin(t / double(d) / 4 * TwoPi);
            const double x = W - w;
            if (e == 11) {
                const int left = nearest(mx + x);
                dr.twin(left, my, nearest(w), H, left, my, nearest(w), H);
                Drawer::place(pics.front, pics.cur, mx, my, nearest(x), H, left, my, 1, H);
                Drawer::place(pics.depth, pics.cur, mx, my, nearest(x), H, left, my, 1, H);
            } else {
                const int edge = nearest(mx + w);
                dr.twin(mx, my, nearest(w), H, mx, my, nearest(w), H);
                Drawer::place(pics.front, pics.cur, edge, my, nearest(x), H, edge, my, 1, H);
                Drawer::place(pics.depth, pics.cur, edge, my, nearest(x), H, edge, my, 1, H);
            }
        } else {
            dr.still();
        }
        break;
    case 13:
        if (t <= 20) { // the new page drops in, pushing the old one down, with the pointer
            const double sn = std::sin(t / 30.0 * Pi);
            const double y = Hc * sn * sn;
            dr.twin(0, nearest(y - H), Wc, Hc, 0, 0, Wc, Hc);
            Drawer::place(pics.front, pics.prev, 0, nearest(y), Wc, Hc, 0, 0, Wc, Hc);
            Drawer::place(pics.depth, pics.prev3, 0, nearest(y), Wc, Hc, 0, 0, Wc, Hc);
            if (masks) {
                const Surface& pointer = (*masks)[2];
                const int mw = pointer.width(), mh = pointer.height();
                transparentBlt(pics.front.image, nearest((Wc - mw) / 2.0), nearest((1 - t / 27.0) * y), mw, mh, pointer,
                               0, 0, mw, mh, Black);
            }
        } else {
            dr.still();
        }
        break;
    case 14:
    case 15:
    case 16:
    case 18:
        dr.still();
        break;
    case 17:
        if (t < 30) { // zooms out from its magnified centre
            const double h = t / 30.0 * Hc, w = t / 30.0 * Wc;
            dr.twin(0, 0, Wc, Hc, nearest((Wc - w) / 2), nearest((Hc - h) / 2), nearest(w), nearest(h));
        } else if (t <= clamp16(std::int64_t(T) - 15)) {
            dr.still();
        } else { // slides down off the board
            const double y = (t - clamp16(std::int64_t(T) - 15)) / 15.0 * Hc;
            dr.twinWhole(0, nearest(y));
        }
        break;
    case 19:
        if (half > t) { // unfolds downwards from its top edge
            const double a = (Pi / 2) * t / half;
            corners19(dr, std::cos(a) * Hc / 2, std::cos(a) * (Wc / 10.0), 10);
        } else if (half + s.stay >= t) { // breathes
            const int period = nearest(H / 3.0);
            const double w = std::sin(Pi / 1.9) * std::abs(imod(t, period) - H / 6.0);
            corners19(dr, w, w, 4);
        } else { // folds up again
            const int u = imod(nearest(t - s.stay), nearest(half));
            const double a = (Pi / 2) * u / half;
            corners19(dr, std::sin(a) * Hc / 2, std::sin(a) * (Wc / 10.0), 10);
        }
        break;
    case 20:
        if (half > t || half + s.stay <= t) { // shakes
            const Point o = shake(random, H);
            dr.twinWhole(o.x, o.y);
        } else {
            dr.still();
        }
        break;
    case 21:
        if (t < d) { // revealed from the right with streaks over the rest
            const double w = W * std::sin(t / double(d) / 4 * TwoPi);
            const double x = W + mx - w;
            Drawer::place(pics.front, pics.cur, nearest(x), my, nearest(w), H, nearest(x), my, nearest(w), H);
            streaks(dr, x);
        } else {
            dr.still();
        }
        break;
    default: break;
    }
}

namespace {

enum class Band { Whole, First640, Centred };

// Frame j of a mask strip (128 rows from row 128 j), stretched over the board
// with white transparent.
void maskFrame(PictureBox& out, const Surface& mask, int j, Band band, int W, int H)
{
    const int rows = MaskStrips::FrameHeight;
    int x = 0, w = mask.width();
    if (band == Band::First640) {
        w = 640;
    } else if (band == Band::Centred) {
        const double ws = std::max(H / 128.0 * 640, double(W));
        w = nearest(ws);
        x = nearest((640 - ws) / 2);
    }
    transparentBlt(out.image, 0, 0, W, H, mask, x, clamp16(std::int64_t(j) * rows), w, rows, colors::White);
}

} // namespace

void overlayPageMask(int e, const PagePass& s, const PictureBox& front, PictureBox& out, const MaskStrips* masks)
{
    if (!masks || e < 14 || e > 18)
        return;
    const MaskStrips& m = *masks;
    const int t = s.t, W = s.W, H = s.H;
    const int endStart = clamp16(std::int64_t(s.T) - 20);
    switch (e) {
    case 14:
        if (t < 20)
            maskFrame(out, m[3], t, Band::Whole, W, H);
        else if (t > endStart)
            maskFrame(out, m[4], t - endStart, Band::Whole, W, H);
        break;
    case 15:
        if (t < 40)
            maskFrame(out, m[5], t, Band::Centred, W, H);
        break;
    case 16:
        if (t < 20) { // the lower part of the page grows until it fills the board
            const double y = H - (t / 20.0) * H;
            clearBox(out);
            transparentBlt(out.image, 0, 0, W, H, front.image, s.mx, nearest(s.my + y), W, nearest(H - y), Black);
            maskFrame(out, m[6], t, Band::Whole, W, H);
        } else if (t > endStart) { // the page is pressed down to the bottom edge
            const int j = t - endStart;
            const double y = j / 20.0 * H;
            clearBox(out);
            transparentBlt(out.image, 0, nearest(y), W, nearest(H - y), front.image, s.mx, s.my, W, H, Black);
            maskFrame(out, m[7], j, Band::Whole, W, H);
        }
        break;
    case 17:
        if (t < 30)
            maskFrame(out, m[8], t, Band::First640, W, H);
        break;
    case 18:
        if (t < 30)
            maskFrame(out, m[9], t, Band::Centred, W, H);
        break;
    default: break;
    }
}

} // namespace px

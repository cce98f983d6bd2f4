/*
 * Paints the fourteen foreground sheets and the six side strips from formulas and fixed seeds, so
 * the same call gives the same pixels. foregroundSheet picks one painter by number, and sideStrips
 * runs all the strip painters for one frame height. The sheet painters stack their frames from the
 * top, several by drawing a frame on a Canvas and blitting it to its row, while the strip painters
 * give makeStrip a lambda that paints the moment t. Nothing is shared between painters: each makes
 * its own surface and, where it needs one, its own Random. Reducing the colours and writing the
 * files is left to the caller.
 */
#include "Foregrounds.h"

#include "Art.h"

#include <cmath>

namespace layergen {

namespace {

using namespace led;

double frac(double v)
{
    // Floor, not a cast to int, keeps the result in [0, 1) below zero too: -0.25 gives 0.75.
    return v - std::floor(v);
}

// Sheets 1 and 2: 112 bands of 16 rows, band b the chevrons moved on by b
// pixels; black is transparent, the colour comes from the item.
Surface arrowBands(int dir)
{
    Surface s(112, 1792);
    for (int b = 0; b < 112; ++b)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 112; ++x) {
                // Distance from the middle of the band: 0 on rows 7 and 8, 6 on rows 1 and 14. It
                // shifts the outer rows back, so the tip of each chevron points the way it moves,
                // right for dir 1 and left for -1.
                const int bend = int(std::fabs(y - 7.5));
                const int u = dir > 0 ? x - b + bend : -x - b + bend;
                // The remainder of a negative number is negative in C++, hence the second step: u
                // = -1 becomes 15, not -1. Four of every 16 columns are lit, and the first and
                // last row stay dark to part the bands. The width of 112 is seven periods, so the
                // pattern joins at the sides.
                if (((u % 16) + 16) % 16 < 4 && y > 0 && y < 15)
                    s.setPixel(x, 16 * b + y, White);
            }
    return s;
}

Surface cloudSprite(std::uint64_t seed)
{
    Canvas c(52, 48, false, false);
    c.fill(White);
    Random rnd(seed);
    struct Puff { double x, y, r; };
    std::vector<Puff> puffs;
    // Braced initialisers are evaluated left to right, so the random numbers go to x, y and r in a
    // fixed order. Changing that order changes the clouds. Puffs 1 and 3 sit 6 rows higher.
    for (int i = 0; i < 5; ++i)
        puffs.push_back({10.0 + i * 8 + rnd.below(4), 26.0 - (i == 1 || i == 3 ? 6 : 0) - rnd.below(6), 9.0 + rnd.below(4)});
    // All the rims go down before any body. Drawn puff by puff, a later rim would cut across the
    // body of its neighbour.
    for (const Puff& p : puffs)
        c.disc(p.x, p.y, p.r + 1.5, Cyan);
    for (const Puff& p : puffs)
        c.disc(p.x, p.y, p.r, Half(White));
    // Fills the gaps between the puffs along the lower side with a straight strip.
    c.rect(4, 34, 44, 4, Half(White));
    return c.surface();
}

Surface sky()
{
    Surface s(52, 144, White);
    // Three different clouds, from seeds 3 to 5, each in its own 48 rows.
    for (int i = 0; i < 3; ++i)
        px::bitBlt(s, 0, 48 * i, 52, 48, cloudSprite(std::uint64_t(i + 3)), 0, 0);
    return s;
}

Surface stars()
{
    const int frames = 28;
    Surface s(128, 128 * frames, White);
    for (int f = 0; f < frames; ++f) {
        Canvas c(128, 128, true, true);
        c.fill(White);
        // Seeded afresh in each frame, so every star keeps its place and phase and only its glow
        // changes. One generator for all the frames would make the stars jump.
        Random rnd(4);
        for (int i = 0; i < 22; ++i) {
            const int x = rnd.below(128), y = rnd.below(128);
            const double phase = rnd.unit();
            // One full sine cycle over the 28 frames, so the last frame leads back to the first.
            // The glow runs from 0 to 1 and gives arms of 0 to 3 pixels, the outermost at half
            // brightness; with no arm just the centre dot is left.
            const double glow = 0.5 + 0.5 * std::sin(2 * Pi * (double(f) / frames + phase));
            const Pixel p = i % 3 == 0 ? Cyan : Yellow;
            const int arm = int(std::round(glow * 3));
            c.dot(x, y, p);
            for (int a = 1; a <= arm; ++a) {
                c.dot(x + a, y, a == arm ? Half(p) : p);
                c.dot(x - a, y, a == arm ? Half(p) : p);
                c.dot(x, y + a, a == arm ? Half(p) : p);
                c.dot(x, y - a, a == arm ? Half(p) : p);
            }
        }
        px::bitBlt(s, 0, 128 * f, 128, 128, c.surface(), 0, 0);
    }
    return s;
}

Surface runningLines()
{
    Surface s(16, 960, White);
    Random rnd(5);
    int y = 0;
    int colour = 0;
    while (y < 960) {
        const int len = 12 + rnd.below(28);
        const Pixel p = ledColor(colour++);
        // The second condition cuts the last line off at the bottom of the sheet.
        for (int i = 0; i < len && y + i < 960; ++i) {
            s.fillRect(5, y + i, 6, 1, i < len - 3 ? p : Half(p));
            // Cross ticks two rows thick, every eight rows. They come after the body and so stay
            // at full colour even in the dimmed last three rows: with len 12, row 9 is both tail
            // and tick.
            if (i % 8 < 2)
                s.fillRect(2, y + i, 12, 1, p);
        }
        y += len + 6 + rnd.below(10);
    }
    return s;
}

Surface ball(int size)
{
    Surface s(size, size * 8, White);
    for (int f = 0; f < 8; ++f) {
        Canvas c(size, size, false, false);
        c.fill(White);
        const double r = size / 2.0 - 0.5, cx = size / 2.0, cy = size / 2.0;
        c.disc(cx, cy, r, Red);
        // A band round the ball, turning with the frames.
        const double a = 2 * Pi * f / 8;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The pixel's centre in units of the radius, so the test below keeps the band
                // inside the disc for every ball size.
                const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
                if (dx * dx + dy * dy > 1)
                    continue;
                // Distance from the centre along direction a. Small values form a stripe through
                // the centre at right angles to a, which turns by 45 degrees a frame.
                const double v = dx * std::cos(a) + dy * std::sin(a);
                if (std::fabs(v) < 0.28)
                    c.dot(x, y, Yellow);
            }
        // Drawn after the band and at the same spot in each frame, so the highlight stays still
        // while the ball turns.
        c.disc(cx - r * 0.35, cy - r * 0.35, std::max(1.0, r * 0.18), Half(White));
        px::bitBlt(s, 0, size * f, size, size, c.surface(), 0, 0);
    }
    return s;
}

Surface flames()
{
    Surface s(128, 80, White);
    for (int f = 0; f < 10; ++f)
        for (int column = 0; column < 2; ++column)
            for (int x = 0; x < 64; ++x) {
                // The two waves run one and two whole cycles in ten frames, so the flames loop.
                // The sum lies between -0.2 and 7.2; the clamp keeps at least one pixel in each
                // column.
                const double h = 3.5 + 2.2 * std::sin(2 * Pi * (x / 9.0 + f / 10.0)) + 1.5 * std::sin(2 * Pi * (x / 4.0 - 2 * f / 10.0));
                const int height = std::clamp(int(std::round(h)), 1, 8);
                for (int i = 0; i < height; ++i) {
                    // i counts from the edge the flame stands on. Integer division sets the zones:
                    // height 6 gives two red, two orange and two yellow pixels, height 1 a single
                    // yellow one.
                    const Pixel p = i < height / 3 ? Red : i < height * 2 / 3 ? Orange : Yellow;
                    // Left column hangs from the top edge, right column stands on the bottom edge.
                    const int y = column == 0 ? i : 7 - i;
                    s.setPixel(64 * column + x, 8 * f + y, p);
                }
            }
    return s;
}

// Draws one fish in a cell 24 wide and 32 high with its corner at (ox, oy). Everything off centre
// is multiplied by d, which mirrors the fish; t from 0 to 1 is one full wag of the tail.
void drawFish(Canvas& c, int ox, int oy, bool facingRight, double t, Pixel body)
{
    const double cx = ox + 12, cy = oy + 16;
    const int d = facingRight ? 1 : -1;
    for (int y = -5; y <= 5; ++y)
        for (int x = -8; x <= 8; ++x)
            if (x * x / 64.0 + y * y / 25.0 <= 1.0)
                c.dot(int(cx + x), int(cy + y), body);
    const double wag = 3 * std::sin(2 * Pi * t);
    c.triangle(cx - d * 7, cy, cx - d * 12, cy - 5 + wag, cx - d * 12, cy + 5 + wag, Orange);
    c.dot(int(cx + d * 4), int(cy - 2), Black);
    c.line(cx - d * 2, cy - 5, cx + d * 2, cy - 8, body);
}

Surface fish()
{
    Canvas c(96, 192, false, false);
    c.fill(White);
    for (int f = 0; f < 6; ++f) {
        const double t = f / 6.0;
        drawFish(c, 0, 32 * f, true, t, Cyan);
        drawFish(c, 24, 32 * f, false, t, Yellow);
        drawFish(c, 48, 32 * f, true, t, Yellow);
        drawFish(c, 72, 32 * f, false, t, Cyan);
    }
    return c.surface();
}

// Sheets 11 to 13: 99 frames, each a left and a right half s x s: an arched
// window frame with a light running round it.
Surface windowHalves(int s)
{
    const int frames = 99;
    Surface sheet(2 * s, s * frames, White);
    for (int f = 0; f < frames; ++f)
        for (int half = 0; half < 2; ++half) {
            Canvas c(s, s, false, false);
            c.fill(White);
            // The frame thickness grows with the size: 4 for 64, 3 for 48 and 2 for 32.
            const int edge = std::max(2, s / 16);
            const double archR = s / 2.0 - edge;
            // Frame: two posts and an arch.
            c.rect(edge, int(archR) + edge, edge, s - int(archR) - 2 * edge, Blue);
            c.rect(s - 2 * edge, int(archR) + edge, edge, s - int(archR) - 2 * edge, Blue);
            c.rect(edge, s - 2 * edge, s - 2 * edge, edge, Blue);
            // Rows count downwards, so angles from Pi to 2 Pi give the upper half circle. The
            // small step makes the squares overlap into a closed arch.
            for (double a = Pi; a <= 2 * Pi; a += 0.01)
                c.rect(int(s / 2.0 + (archR - edge / 2.0) * std::cos(a)), int(archR + edge + (archR - edge / 2.0) * std::sin(a)),
                       edge, edge, Blue);
            c.line(s / 2.0, edge * 2, s / 2.0, s - 2 * edge, Half(Blue));
            // Lights chasing round the frame, the right half mirrored.
            const int lights = 8;
            for (int i = 0; i < lights; ++i) {
                // Eight lights spaced evenly, each making three passes over the 99 frames. At f =
                // 33 the term is exactly one pass, so the motion repeats every 33 frames.
                const double u = frac(double(f) / frames * 3 + double(i) / lights);
                const double a = Pi + Pi * u;
                const double x = s / 2.0 + (archR - edge / 2.0) * std::cos(a);
                const double y = archR + edge + (archR - edge / 2.0) * std::sin(a);
                const double xx = half == 0 ? x : s - 1 - x;
                c.disc(xx, y, std::max(1.0, edge * 0.8), i % 2 ? Yellow : Red);
            }
            px::bitBlt(sheet, s * half, s * f, s, s, c.surface(), 0, 0);
        }
    return sheet;
}

void drawBird(Canvas& c, int ox, int oy, int width, bool facingRight, int pose)
{
    const double cx = ox + width / 2.0, cy = oy + 9;
    const int d = facingRight ? 1 : -1;
    // Height of the wing tips against the body: up for pose 0, level for 1, down for any other.
    const double wing = pose == 0 ? -6 : pose == 1 ? 0 : 5;
    c.line(cx - d * 6, cy, cx + d * 6, cy, Magenta, 2);
    c.disc(cx + d * 8, cy - 1, 2, Magenta);
    c.dot(int(cx + d * 10), int(cy - 1), Yellow);
    c.line(cx - 1, cy, cx - 10 * d, cy + wing, Red, 2);
    c.line(cx + 1, cy, cx - 4 * d, cy + wing, Red, 2);
    c.line(cx - d * 6, cy, cx - d * 9, cy - 2, Magenta);
}

Surface birds()
{
    Canvas c(96, 48, false, false);
    c.fill(White);
    for (int f = 0; f < 3; ++f) {
        // The width only sets the centre: 41 puts this bird at x = 20.5, 48 puts the other at 48 +
        // 24 = 72.
        drawBird(c, 0, 16 * f, 41, true, f);
        drawBird(c, 48, 16 * f, 48, false, f);
    }
    return c.surface();
}

// ---- Side animation strips.

Surface sideSpiral(int w, int a, int frames)
{
    return makeStrip(w, a, frames, false, false, [w, a](Canvas& c, double t) {
        const double cx = w / 2.0, cy = a / 2.0, r = std::min(w, a) / 2.0 - 2;
        for (int i = 0; i < 6; ++i) {
            // One whole turn as t goes from 0 to 1. The dots sit a sixth of a turn apart, and each
            // later one is further out and larger, which forms the spiral.
            const double ang = 2 * Pi * (t / 6 * 6 + i / 6.0);
            c.disc(cx + r * std::cos(ang) * (0.4 + i * 0.1), cy + r * std::sin(ang) * (0.4 + i * 0.1), 1.5 + i * 0.3,
                   ledColor(i));
        }
    });
}

Surface sideBubbles(int w, int a, int frames)
{
    return makeStrip(w, a, frames, true, true, [w, a](Canvas& c, double t) {
        // The fixed seed inside the lambda gives the same bubbles at every t.
        Random rnd(21);
        for (int i = 0; i < 5; ++i) {
            const double x = 3 + rnd.below(std::max(1, w - 6));
            // Over the cycle a bubble rises one or two whole frame heights, so modulo a it ends
            // where it began.
            const double y = rnd.below(a) - a * t * (1 + rnd.below(2));
            c.ring(x, y, 2 + rnd.below(2), 1.2, ledColor(i + 2));
        }
    });
}

Surface sideBars(int w, int a, int frames)
{
    return makeStrip(w, a, frames, false, false, [w, a](Canvas& c, double t) {
        const int bars = 3;
        const int bw = w / bars;
        for (int b = 0; b < bars; ++b) {
            // Stays between 0.05 and 0.95, so a bar neither fills the frame nor drops below a
            // twentieth of it.
            const double level = 0.5 + 0.45 * std::sin(2 * Pi * (t + b * 0.3));
            const int h = int(level * a);
            // Every second row is lit. The colour follows the row, not the bar's height: for a =
            // 32 green ends at 16 and yellow at 24.
            for (int i = 0; i < h; i += 2)
                c.rect(b * bw + 1, a - 1 - i, bw - 2, 1, i < a / 2 ? Green : i < a * 3 / 4 ? Yellow : Red);
        }
    });
}

Surface sideArrows(int w, int a, int frames)
{
    return makeStrip(w, a, frames, false, true, [w, a](Canvas& c, double t) {
        const int period = std::max(8, a / 3);
        const int shift = int(std::round(t * period));
        // Runs one period past the bottom edge, so the arrows moving up leave no gap there. For a
        // = 32 the period is 10 and k goes from 0 to 4.
        for (int k = 0; k * period < a + period; ++k) {
            const double y = k * period - shift;
            c.triangle(w / 2.0, y, 1, y + w / 2.0, w - 1, y + w / 2.0, ledColor(k));
        }
    });
}

Surface sideStar(int w, int a, int frames)
{
    return makeStrip(w, a, frames, false, false, [w, a](Canvas& c, double t) {
        const double cx = w / 2.0, cy = a / 2.0, r = std::min(w, a) / 2.0 - 1;
        for (int i = 0; i < 5; ++i) {
            // The star turns by just a fifth over the cycle, which maps its five points onto each
            // other and closes the loop. a1 and am are the notches 36 degrees either side of the
            // tip; the two halves of a point get different colours.
            const double a0 = 2 * Pi * (i / 5.0 + t / 5), a1 = a0 + 2 * Pi / 10, am = a0 - 2 * Pi / 10;
            c.triangle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * 0.4 * std::cos(a1),
                       cy + r * 0.4 * std::sin(a1), Yellow);
            c.triangle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * 0.4 * std::cos(am),
                       cy + r * 0.4 * std::sin(am), Orange);
        }
    });
}

Surface sideFlame(int w, int a, int frames)
{
    return makeStrip(w, a, frames, false, false, [w, a](Canvas& c, double t) {
        for (int x = 0; x < w; ++x) {
            // Between 0.2 and 0.9 of the frame height, so the flame never goes out or leaves the
            // frame. Both waves make whole cycles in t, which closes the loop.
            const double h = a * (0.55 + 0.2 * std::sin(2 * Pi * (x / 7.0 + t)) + 0.15 * std::sin(2 * Pi * (x / 3.0 - 2 * t)));
            for (int i = 0; i < int(h); ++i)
                c.dot(x, a - 1 - i, i < h / 3 ? Red : i < h * 2 / 3 ? Orange : Yellow);
        }
    });
}

} // namespace

// The numbers are fixed by what reads the sheets, so a new design must keep the size of the one it
// replaces. A number outside 1 to 14 gives a default Surface.
Surface foregroundSheet(int index)
{
    switch (index) {
    case 1: return arrowBands(1);
    case 2: return arrowBands(-1);
    case 3: return sky();
    case 4: return stars();
    case 5: return runningLines();
    case 6: return ball(16);
    case 7: return ball(24);
    case 8: return ball(32);
    case 9: return flames();
    case 10: return fish();
    case 11: return windowHalves(64);
    case 12: return windowHalves(48);
    case 13: return windowHalves(32);
    case 14: return birds();
    default: return Surface();
    }
}

// Only the width differs between strips; the height a and the 12 frames are common to all. The
// caller uses the names as file names, so they must stay unique within a folder.
std::vector<SideStrip> sideStrips(int a)
{
    const int frames = 12;
    return {
        {QStringLiteral("01 Spiral"), sideSpiral(32, a, frames)},
        {QStringLiteral("02 Bubbles"), sideBubbles(16, a, frames)},
        {QStringLiteral("03 Equaliser"), sideBars(24, a, frames)},
        {QStringLiteral("04 Arrows"), sideArrows(16, a, frames)},
        {QStringLiteral("05 Star"), sideStar(32, a, frames)},
        {QStringLiteral("06 Flame"), sideFlame(24, a, frames)},
    };
}

} // namespace layergen

/*
 * Builds looping background pictures for a window. A number picks a Design in designFor, and
 * backgroundStrip hands its size, wrap flags and draw function to makeStrip, which calls that
 * function for each frame with the loop fraction t. The draw functions keep no state between
 * frames: each frame is worked out from t alone, and those that use random numbers seed a new
 * generator with the same value every time. A motion closes the loop when it covers a whole number
 * of its periods while t goes from 0 to 1, so shifts are written as t times a period times an
 * integer.
 */
#include "Backgrounds.h"

#include "Art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace layergen {

namespace {

using namespace led;

// Floor rounds down, not towards zero, so negative input also lands in the range from 0 up to 1:
// frac(-0.25) is 0.75. The fireworks rely on this when t is still before a burst's start.
double frac(double v)
{
    return v - std::floor(v);
}

// Filled by position in designFor, so the order of the fields matters. An entry that stops after
// draw keeps wrapping on in both directions.
struct Design {
    int width = 64;
    int frames = 16;
    FrameDraw draw;
    bool wrapX = true;
    bool wrapY = true;
};

// ---- Particles: each crosses the window a whole number of times in one
// loop of the strip, so the loop joins without a jump.

enum class Shape { Drop, Flake, Twinkle, Balloon, Bubble, Note, Flower, Diamond, Streak, Spark };

// Also filled by position, in designFor. The loop counts are integers because a particle must
// travel a multiple of the frame size to end where it began; the axis it travels along needs
// wrapping on.
struct Particles {
    int count = 20;
    Shape shape = Shape::Drop;
    int loopsX = 0;        // crossings of the width per loop (negative: to the left)
    int loopsY = 1;        // crossings of the height per loop (negative: upwards)
    // The amplitude to either side of the path, with two full swings in a loop.
    double sway = 0;       // sideways swing in pixels
    int size = 2;
    bool multicolour = true;
    Pixel colour = White;
    // When set, a particle moves at one or two times the loop counts. The choice takes an extra
    // random number, so changing this flag also changes the place and look of the particles after
    // the first.
    bool varySpeed = true;
};

// Draws one particle at (x, y), which may lie outside the frame and is then left to the canvas to
// wrap or drop. The phase, from 0 to 1, drives the shapes that change over time, and its two ends
// must give the same picture.
void drawShape(Canvas& c, Shape shape, double x, double y, int size, Pixel p, double phase)
{
    // Floor keeps the steps even across zero; a plain cast would turn both -0.5 and 0.5 into 0 and
    // make upward movers pause there.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    switch (shape) {
    case Shape::Drop:
        // The tail points up, against the fall: size 3 gives six pixels, two bright at the bottom
        // and four at half brightness.
        for (int i = 0; i < size + 3; ++i)
            c.dot(ix, iy - i, i < 2 ? p : Half(p));
        break;
    case Shape::Streak:
        // The tail climbs one row for every two columns to the left, which suits travel to the
        // right and down.
        for (int i = 0; i < size * 3; ++i)
            c.dot(ix - i, iy - i / 2, i < size ? p : Half(p));
        break;
    case Shape::Flake:
        c.dot(ix, iy, p);
        // Size 0 skips this loop and leaves a single dot, as design 20 uses for fine snow.
        for (int i = 1; i <= size; ++i) {
            c.dot(ix + i, iy, p);
            c.dot(ix - i, iy, p);
            c.dot(ix, iy + i, p);
            c.dot(ix, iy - i, p);
        }
        if (size >= 2) {
            c.dot(ix + 1, iy + 1, Half(p));
            c.dot(ix - 1, iy - 1, Half(p));
            c.dot(ix + 1, iy - 1, Half(p));
            c.dot(ix - 1, iy + 1, Half(p));
        }
        break;
    case Shape::Twinkle: {
        // The arm length swings between 0 and size + 1: with size 2 it is 3 at phase 0.25 and 0 at
        // phase 0.75, where just the centre dot is left.
        const int arm = int(std::round((size + 1) * (0.5 + 0.5 * std::sin(2 * Pi * phase))));
        c.dot(ix, iy, p);
        for (int i = 1; i <= arm; ++i) {
            const Pixel q = i == arm ? Half(p) : p;
            c.dot(ix + i, iy, q);
            c.dot(ix - i, iy, q);
            c.dot(ix, iy + i, q);
            c.dot(ix, iy - i, q);
        }
        break;
    }
    case Shape::Spark:
        c.rect(ix, iy, size, size, p);
        break;
    case Shape::Balloon:
        c.disc(x, y, size + 3, p);
        c.dot(ix - 1, iy - 2, White);
        // The string starts at the lower rim of the disc, and its free end swings up to two pixels
        // to each side.
        c.line(x, y + size + 3, x + std::sin(2 * Pi * phase) * 2, y + size + 12, Half(White));
        break;
    case Shape::Bubble:
        c.ring(x, y, size + 1.5, 1.2, p);
        c.dot(ix - 1, iy - 1, White);
        break;
    case Shape::Note:
        c.disc(x, y, 2.6, p);
        c.line(x + 2, y, x + 2, y - 9, p);
        c.line(x + 2, y - 9, x + 5, y - 6, p);
        break;
    case Shape::Flower:
        for (int i = 0; i < 5; ++i) {
            // One phase cycle turns the flower by a fifth of a circle, so each petal takes its
            // neighbour's place and the phase can restart unseen.
            const double a = 2 * Pi * (i / 5.0 + phase / 5);
            c.disc(x + std::cos(a) * size, y + std::sin(a) * size, size * 0.7, p);
        }
        c.disc(x, y, size * 0.6, Yellow);
        break;
    case Shape::Diamond:
        // Two triangles share the horizontal diagonal, one pointing up and one down.
        c.triangle(x - size, y, x + size, y, x, y - size, p);
        c.triangle(x - size, y, x + size, y, x, y + size, p);
        break;
    }
}

// Makes the draw function for a field of particles. The settings are captured by value, so the
// function stays valid after the caller's copy is gone.
FrameDraw particles(Particles P, std::uint64_t seed)
{
    return [P, seed](Canvas& c, double t) {
        // Reseeding in each frame gives every particle the same start, phase, colour and speed
        // again, so just t moves it. The order of the random calls below is part of the picture:
        // adding or swapping one rearranges the field.
        Random rnd(seed);
        for (int i = 0; i < P.count; ++i) {
            const double x0 = rnd.below(c.width());
            const double y0 = rnd.below(c.height());
            const double phase = rnd.unit();
            const Pixel colour = P.multicolour ? ledColor(rnd.below(7)) : P.colour;
            const int speed = P.varySpeed ? 1 + rnd.below(2) : 1;
            // The travel at t = 1 is loopsX * speed whole widths, which wrapping folds back onto
            // x0. The swing uses t * 2 and so also returns. With loopsY 2 and speed 2, a drop
            // moves four heights a loop, or a quarter height per frame in a strip of 16.
            const double x = x0 + P.loopsX * speed * c.width() * t + P.sway * std::sin(2 * Pi * (t * 2 + phase));
            const double y = y0 + P.loopsY * speed * c.height() * t;
            drawShape(c, P.shape, x, y, P.size, colour, frac(t * 2 + phase));
        }
    };
}

// ---- Scrolling patterns.

// Chevrons pointing in the direction of travel (dir +1 right, -1 left).
FrameDraw chevrons(int dir, int period, int thickness, bool split)
{
    // Adding the distance from the middle row to u bends straight stripes into arrowheads. For
    // travel to the right a stripe satisfies x = constant - distance + shift, so its tip is on the
    // middle row and leads.
    return [=](Canvas& c, double t) {
        const double cy = c.height() / 2.0;
        const int shift = int(std::round(t * period));
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                int d = dir;
                // With split set, dir is ignored and the two halves run outwards from the centre.
                if (split)
                    d = x < c.width() / 2 ? -1 : 1;
                const int u = d > 0 ? x - shift : -x - shift;
                // The remainder of a negative number is negative in C++, so the period is added
                // and the remainder taken again: -3 with period 16 gives -3, then 13.
                const int v = ((u + int(std::fabs(y + 0.5 - cy))) % period + period) % period;
                if (v < thickness)
                    c.dot(x, y, ledColor((((u + int(std::fabs(y + 0.5 - cy))) / period) % 7 + 7) % 7));
            }
    };
}

FrameDraw diagonalStripes(int period, int thickness, int loops)
{
    return [=](Canvas& c, double t) {
        const int shift = int(std::round(t * period * loops));
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // Points with equal x + y lie on one diagonal, and subtracting the growing shift
                // moves the stripes right and down.
                const int u = x + y - shift;
                // The colour index first takes the remainder off u, so the division is exact and
                // rounds down for negative values too. With period 24, u = -5 has remainder 19,
                // giving -24 / 24 = -1, which becomes colour 5 out of the range 3 to 5.
                if (((u % period) + period) % period < thickness)
                    c.dot(x, y, ledColor((((u - ((u % period) + period) % period) / period) % 3 + 3) % 3 + 3));
            }
    };
}

// Lines that move down by the full height, loops times in a loop; rows past the bottom need
// vertical wrapping to come back at the top.
FrameDraw scanLines(int period, int loops)
{
    return [=](Canvas& c, double t) {
        const int shift = int(std::round(t * c.height() * loops));
        for (int y = 0; y < c.height(); y += period) {
            const int yy = y + shift;
            // The colour comes from the unshifted y, so a line keeps it while it moves.
            c.rect(0, yy, c.width(), 2, ledColor(y / period));
            c.rect(0, yy + 2, c.width(), 1, Half(ledColor(y / period)));
        }
    };
}

FrameDraw runningDashes()
{
    return [](Canvas& c, double t) {
        const int period = 16;
        // Two periods a loop, 32 pixels in all. A dash takes 13 of its 16 pixels, ten bright and
        // three dim at the leading end, which leaves a gap of three.
        const int shift = int(std::round(t * period * 2));
        for (int x = 0; x < c.width(); x += period) {
            const Pixel p = ledColor(x / period);
            c.rect(x + shift, c.height() / 2 - 2, 10, 4, p);
            c.rect(x + shift + 10, c.height() / 2 - 1, 3, 2, Half(p));
        }
        c.rect(0, 0, c.width(), 1, Half(Blue));
        c.rect(0, c.height() - 1, c.width(), 1, Half(Blue));
    };
}

FrameDraw sweepBars()
{
    return [](Canvas& c, double t) {
        const int bars = 6;
        for (int b = 0; b < bars; ++b) {
            // The bars start a sixth of the width apart, and each crosses the frame once a loop;
            // frac brings it back to the left edge.
            const double x = c.width() * frac(t + double(b) / bars);
            c.rect(int(x), 0, 6, c.height(), ledColor(b));
            // The dim trailing edge starts at a negative column when the bar is near 0, and
            // horizontal wrapping puts it on the right side.
            c.rect(int(x) - 3, 0, 3, c.height(), Half(ledColor(b)));
        }
    };
}

// Stacks the lines at equal heights and joins neighbouring samples with short segments, so steep
// parts of a wave show no holes.
FrameDraw sineLines(int lines, double amplitude, int loops)
{
    return [=](Canvas& c, double t) {
        for (int l = 0; l < lines; ++l) {
            const double base = c.height() * (l + 0.5) / lines;
            double px = 0, py = base;
            // The loop includes x = width. Two full waves fit the width, so that last point has
            // the same height as x = 0 and the line closes across the seam.
            for (int x = 0; x <= c.width(); ++x) {
                const double y = base + amplitude * std::sin(2 * Pi * (x / double(c.width()) * 2 - t * loops + l * 0.25));
                if (x > 0)
                    c.line(px, py, x, y, ledColor(l + 1), 2);
                // Remembers this sample as the start of the next segment; the guard above keeps
                // the first pass from drawing from a point not yet set.
                px = x;
                py = y;
            }
        }
    };
}

FrameDraw fallingLines()
{
    return [](Canvas& c, double t) {
        // The same seed in each frame gives a column the same start, length and speed every time.
        // Lengths run from 10 to 29 pixels.
        Random rnd(47);
        for (int x = 1; x < c.width(); x += 4) {
            const double y0 = rnd.below(c.height());
            const int len = 10 + rnd.below(20);
            const int speed = 1 + rnd.below(2);
            // One or two whole heights per loop, so vertical wrapping returns each line to y0. The
            // white head is the lowest pixel and the tail reaches up from it.
            const double y = y0 + speed * c.height() * t;
            for (int i = 0; i < len; ++i)
                c.dot(x, int(y) - i, i == 0 ? White : i < len / 2 ? Green : Half(Green));
        }
    };
}

FrameDraw bricks()
{
    return [](Canvas& c, double t) {
        const int bw = 24, bh = 12;
        // Two brick widths a loop, so bricks land on the places of bricks in the same row.
        const int shift = int(std::round(t * bw * 2));
        for (int row = 0; row * bh < c.height(); ++row) {
            // Odd rows are set half a brick aside. The offset turns negative as the shift grows,
            // and horizontal wrapping brings those bricks in at the right.
            const int off = (row % 2) * (bw / 2) - shift;
            const Pixel p = row % 3 == 0 ? Red : row % 3 == 1 ? Orange : Half(Red);
            // One brick more than fits is placed; when the width is a multiple of 24 it wraps
            // exactly onto the first one in the same colour. The insets leave two-pixel joints.
            for (int x = 0; x < c.width() + bw; x += bw)
                c.rect(x + off + 1, row * bh + 1, bw - 2, bh - 2, p);
        }
    };
}

FrameDraw colourBars()
{
    return [](Canvas& c, double t) {
        const int bh = 16;
        // Seven bands of 16 rows make 112, one full round of the colours, so the loop closes in
        // colour as well as in position.
        const int shift = int(std::round(t * bh * 7));
        for (int y = 0; y < c.height(); ++y) {
            // y + shift is not negative here, so plain division and remainder are enough. With
            // shift 7, row 12 gives 19: band 1, its fourth row, bright. The last four rows of a
            // band are dim.
            const int band = ((y + shift) / bh) % 7;
            const Pixel p = ((y + shift) % bh) < bh - 4 ? ledColor(band) : Half(ledColor(band));
            c.rect(0, y, c.width(), 1, p);
        }
    };
}

FrameDraw zigzag()
{
    return [](Canvas& c, double t) {
        const int period = 24, amp = 8;
        const int shift = int(std::round(t * period * 2));
        for (int row = 0; row < c.height(); row += 20) {
            for (int x = 0; x < c.width(); ++x) {
                const int u = ((x - shift) % period + period) % period;
                // A triangle wave in whole numbers: the bracket climbs from 0 to 12 and falls
                // again, which scales to 0 to 8 and, less 4, swings about row + 10. The
                // multiplications must come before the division, since 16 / 24 alone would be 0.
                const int y = row + 10 + (u < period / 2 ? u : period - u) * amp * 2 / period - amp / 2;
                c.rect(x, y, 1, 3, ledColor(row / 20 + 2));
            }
        }
    };
}

// ---- Shapes turning about the window's centre.

FrameDraw spokes(int count, bool twoRings)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        const double r = std::min(c.width(), c.height()) / 2.0 - 2;
        // One loop turns the wheel by one spoke spacing, not a full circle, and that is enough for
        // the spokes to lie on the same lines again. Eight spokes turn 45 degrees.
        const double turn = 2 * Pi / count * t;
        if (!twoRings) {
            for (int s = 0; s < count; ++s) {
                const double a = turn + 2 * Pi * s / count;
                c.line(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), ledColor(s), 3);
            }
            c.disc(cx, cy, 6, White);
            return;
        }
        // This mode draws three rings, of 6, 12 and 18 dots. Each turns by one dot spacing a loop,
        // the middle one against the other two.
        for (int ring = 0; ring < 3; ++ring) {
            const double rr = r * (ring + 1) / 3.0;
            const int dots = 6 + ring * 6;
            for (int s = 0; s < dots; ++s) {
                const double a = (ring % 2 ? -1 : 1) * 2 * Pi / dots * t + 2 * Pi * s / dots;
                c.disc(cx + rr * std::cos(a), cy + rr * std::sin(a), 3, ledColor(ring * 2 + s % 2));
            }
        }
    };
}

FrameDraw gear(int teeth)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        // The margin of 10 matches the height of the teeth, whose tips at r + 10 just reach the
        // edge of the shorter side.
        const double r = std::min(c.width(), c.height()) / 2.0 - 10;
        const double turn = 2 * Pi / teeth * t;
        c.ring(cx, cy, r, 8, Yellow);
        c.ring(cx, cy, r * 0.3, 5, Orange);
        for (int s = 0; s < teeth; ++s) {
            const double a = turn + 2 * Pi * s / teeth;
            const double ca = std::cos(a), sa = std::sin(a);
            // Half the angular width of a tooth at its foot, in radians. Twelve teeth stand about
            // 0.52 apart, so a tooth 0.24 wide leaves a clear gap.
            const double w = 0.12;
            c.triangle(cx + (r + 2) * std::cos(a - w), cy + (r + 2) * std::sin(a - w),
                       cx + (r + 2) * std::cos(a + w), cy + (r + 2) * std::sin(a + w), cx + (r + 10) * ca,
                       cy + (r + 10) * sa, Yellow);
            // Every second tooth gets an arm, from the inner ring out to the rim.
            if (s % 2 == 0)
                c.line(cx + r * 0.3 * ca, cy + r * 0.3 * sa, cx + (r - 4) * ca, cy + (r - 4) * sa, Orange, 3);
        }
    };
}

FrameDraw spiral(int arms)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        const double r = std::min(c.width(), c.height()) / 2.0;
        for (int a = 0; a < arms; ++a)
            for (double s = 0; s < 1.0; s += 0.002) {
                // Each arm makes two turns from the centre outwards. Adding t / arms moves it to
                // the place of the next arm by the end of the loop.
                const double ang = 2 * Pi * (s * 2 + double(a) / arms + t / arms);
                c.disc(cx + r * s * std::cos(ang), cy + r * s * std::sin(ang), 1 + 2.5 * s, ledColor(a * 2));
            }
    };
}

FrameDraw expandingRings(int count)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        // The distance from the centre to a corner, so a ring has grown out to the corners before
        // it starts again at the centre.
        const double maxR = std::hypot(cx, cy);
        for (int i = 0; i < count; ++i) {
            // The rings share one path and are spaced evenly along it. With six rings, ring 3 is
            // at half of maxR at t = 0 and restarts at t = 0.5.
            const double r = maxR * frac(t + double(i) / count);
            c.ring(cx, cy, r, 4, ledColor(i));
        }
    };
}

FrameDraw lightRays(int rays)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        // Two sector widths a loop, because lit and dark sectors alternate and one step would swap
        // them.
        const double turn = 2 * Pi / rays * t * 2;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx) - turn;
                // Adding 2 keeps the value positive for the angles that occur, so the remainder is
                // a valid sector. With 12 rays, an angle of -90 degrees gives (-0.25 + 2) * 12 =
                // 21, sector 9, which stays dark.
                const int sector = int(std::floor((a / (2 * Pi) + 2) * rays)) % rays;
                if (sector % 2 == 0)
                    c.dot(x, y, sector % 4 == 0 ? Yellow : Half(Yellow));
            }
        c.disc(cx, cy, 10, White);
    };
}

FrameDraw fountain(int drops)
{
    return [=](Canvas& c, double t) {
        // A fixed seed gives each drop the same start, speed and colour in each frame; the random
        // calls must keep their order.
        Random rnd(41);
        const double baseX = c.width() / 2.0, baseY = c.height() - 2;
        for (int i = 0; i < drops; ++i) {
            const double start = rnd.unit();
            const double vx = (rnd.unit() - 0.5) * c.width() * 0.9;
            const double vy = c.height() * (0.9 + rnd.unit() * 0.6);
            const Pixel p = ledColor(2 + rnd.below(5));
            // Each drop flies twice a loop, from its own starting point in the flight.
            const double s = frac(t * 2 + start);
            const double x = baseX + vx * s;
            // This equals baseY - 2 * vy * s * (1 - s): the drop leaves the base at s = 0, peaks
            // at vy / 2 when s = 0.5 and is back at s = 1. With height 100 the peaks lie between
            // 45 and 75 pixels.
            const double y = baseY - vy * s * 2 + vy * s * s * 2;
            c.disc(x, y, 2, p);
        }
        c.rect(int(baseX) - 10, int(baseY) - 1, 20, 3, Blue);
    };
}

// A sphere seen from the side: an outline, eight turning meridians and, unless ringOnly is set,
// five fixed parallels.
FrameDraw globe(bool ringOnly)
{
    return [=](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        const double r = std::min(c.width(), c.height()) / 2.0 - 4;
        c.ring(cx, cy, r, 3, Blue);
        // An eighth of a turn puts each meridian on the next one's place, and as they share one
        // colour the loop closes.
        const double turn = 2 * Pi / 8 * t;
        for (int m = 0; m < 8; ++m) {
            const double lon = turn + 2 * Pi * m / 8;
            for (double lat = -Pi / 2; lat <= Pi / 2; lat += 0.02) {
                // The depth of the point; negative means the far side of the sphere, which is left
                // out so that the globe looks solid.
                const double z = std::cos(lat) * std::cos(lon);
                if (z < 0)
                    continue;
                c.disc(cx + r * std::cos(lat) * std::sin(lon), cy + r * std::sin(lat), 1.2, Green);
            }
        }
        if (!ringOnly)
            for (int p = -2; p <= 2; ++p) {
                // Latitudes from -60 to 60 degrees in steps of 30. Seen from the side a parallel
                // is a flat line, 2 * r * cos(lat) long, so at 60 degrees it is half as long as
                // the equator.
                const double lat = p * Pi / 6;
                const double rr = r * std::cos(lat);
                for (double a = 0; a < 2 * Pi; a += 0.02)
                    c.dot(int(cx + rr * std::cos(a)), int(cy + r * std::sin(lat)), Cyan);
            }
    };
}

// A wire cube turning about its upright axis. A quarter turn is enough for the outline to match
// the start.
FrameDraw cube()
{
    return [](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        // Half an edge. A corner is then about 0.485 of the shorter side from the centre, so the
        // cube stays within the frame at any angle.
        const double s = std::min(c.width(), c.height()) * 0.28;
        const double a = Pi / 2 * t, tilt = 0.5;
        struct V { double x, y, z; };
        std::vector<V> v;
        // The three bits of i choose the sign of x, y and z, so corners that share an edge differ
        // in exactly one bit.
        for (int i = 0; i < 8; ++i)
            v.push_back({(i & 1) ? s : -s, (i & 2) ? s : -s, (i & 4) ? s : -s});
        // Spins about the upright axis first and tilts towards the viewer second; in the other
        // order the axis itself would swing around. Depth is then dropped, so there is no
        // perspective.
        const auto project = [&](V p) {
            const double x = p.x * std::cos(a) + p.z * std::sin(a);
            const double z = -p.x * std::sin(a) + p.z * std::cos(a);
            const double y = p.y * std::cos(tilt) - z * std::sin(tilt);
            return std::pair<double, double>(cx + x, cy + y);
        };
        // Joins each corner to those with one more bit set. Starting just where the bit is clear
        // draws each of the 12 edges once.
        for (int i = 0; i < 8; ++i)
            for (int b : {1, 2, 4})
                if (!(i & b)) {
                    const auto p0 = project(v[std::size_t(i)]);
                    const auto p1 = project(v[std::size_t(i | b)]);
                    c.line(p0.first, p0.second, p1.first, p1.second, b == 1 ? Red : b == 2 ? Green : Cyan, 3);
                }
    };
}

FrameDraw nestedSquares()
{
    return [](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        for (int i = 1; i <= 6; ++i) {
            const double r = i * std::min(c.width(), c.height()) / 13.0;
            // Neighbouring squares turn opposite ways, a quarter turn a loop, after which a square
            // covers itself. The i * 0.2 staggers their starting angles.
            const double a = (i % 2 ? 1 : -1) * Pi / 2 * t + i * 0.2;
            for (int k = 0; k < 4; ++k) {
                // A side is the chord between two points of a circle a quarter turn apart, so r is
                // half the diagonal. The largest, 6/13 of the shorter side, stays inside the
                // frame.
                const double a0 = a + Pi / 2 * k, a1 = a0 + Pi / 2;
                c.line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1),
                       ledColor(i), 2);
            }
        }
    };
}

// ---- Fireworks: bursts that grow and fade, each once a loop.

FrameDraw fireworks(int bursts, int sparks, bool trails, std::uint64_t seed)
{
    return [=](Canvas& c, double t) {
        // Replays the same bursts in each frame. All five random values of a burst are taken
        // before the test that may skip it, otherwise a hidden burst would change those after it.
        Random rnd(seed);
        for (int b = 0; b < bursts; ++b) {
            // Keeps the centre 12 pixels from the edges; a frame too small for that gets the value
            // 12.
            const double bx = 12 + rnd.below(std::max(1, c.width() - 24));
            const double by = 12 + rnd.below(std::max(1, c.height() - 24));
            const double start = double(b) / bursts + rnd.unit() * 0.1;
            const double maxR = 14 + rnd.below(20);
            const Pixel p = ledColor(rnd.below(7));
            // The fraction of a loop since the burst began. At t = 0 a burst with start 0.25 has
            // age 0.75, so it counts as over and stays hidden.
            const double age = frac(t - start);
            if (age > 0.6)
                continue;
            // Grows evenly to maxR at age 0.6: with maxR 30, age 0.3 gives 15. Sparks dim from age
            // 0.35, and the age * 6 below lets them sink by up to 3.6 pixels.
            const double r = maxR * age / 0.6;
            const Pixel q = age < 0.35 ? p : Half(p);
            for (int s = 0; s < sparks; ++s) {
                const double a = 2 * Pi * s / sparks;
                const double x = bx + r * std::cos(a), y = by + r * std::sin(a) + age * 6;
                c.disc(x, y, 1.6, q);
                if (trails)
                    c.line(bx + r * 0.6 * std::cos(a), by + r * 0.6 * std::sin(a), x, y, Half(p));
            }
            if (age < 0.1)
                c.disc(bx, by, 3, White);
        }
    };
}

// ---- Patterns made from sums of waves.

FrameDraw plasma(double sx, double sy)
{
    return [=](Canvas& c, double t) {
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const double v = std::sin(2 * Pi * (x / sx + t)) + std::sin(2 * Pi * (y / sy - t))
                    + std::sin(2 * Pi * ((x + y) / (sx + sy) + t));
                // The three sines add up to between -3 and 3, which is scaled to 0 to 7; the
                // remainder folds the top value 7 back to 0. A sum of 1 gives band 4, which is
                // drawn, and a sum of 0 gives band 3, which is left as background.
                const int band = int(std::floor((v + 3) * 7 / 6)) % 7;
                if (band % 2 == 0)
                    c.dot(x, y, ledColor(band));
            }
    };
}

FrameDraw checkerWave()
{
    return [](Canvas& c, double t) {
        const int sq = 16;
        // Two squares a loop, since a shift of one square in a single direction would swap filled
        // and empty ones. The same shift is added to both axes, so the board moves up and to the
        // left.
        const int shift = int(std::round(t * sq * 2));
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const int u = (x + shift) / sq, v = (y + shift) / sq;
                if ((u + v) % 2 == 0)
                    c.dot(x, y, (u / 2 + v) % 2 ? Magenta : Half(Blue));
            }
    };
}

FrameDraw diamonds()
{
    return [](Canvas& c, double t) {
        const double cx = c.width() / 2.0, cy = c.height() / 2.0;
        const int period = 16;
        const int shift = int(std::round(t * period * 2));
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // The sum of the horizontal and vertical distances is constant along a diamond,
                // and subtracting the shift makes the diamonds grow outwards.
                const int d = int(std::fabs(x + 0.5 - cx) + std::fabs(y + 0.5 - cy)) - shift;
                const int m = ((d % period) + period) % period;
                // d - m is an exact multiple of the period, so the division is right for negative
                // d as well: d = -14 gives m = 2, then -16 / 16 = -1, colour 6.
                if (m < 5)
                    c.dot(x, y, ledColor(((d - m) / period % 7 + 7) % 7));
            }
    };
}

FrameDraw interference()
{
    return [](Canvas& c, double t) {
        const double ax = c.width() * 0.3, bx = c.width() * 0.7, cy = c.height() / 2.0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // Distances to two wave sources at the same height. The waves are about 25 pixels
                // long and move outwards by two lengths a loop.
                const double d1 = std::hypot(x - ax, y - cy), d2 = std::hypot(x - bx, y - cy);
                const double v = std::sin(d1 / 4 - 2 * Pi * t * 2) + std::sin(d2 / 4 - 2 * Pi * t * 2);
                // The sum lies between -2 and 2. Just the strong crests and troughs are coloured,
                // and the rest stays as the canvas was.
                if (v > 0.9)
                    c.dot(x, y, Cyan);
                else if (v < -1.2)
                    c.dot(x, y, Half(Blue));
            }
    };
}

FrameDraw isometricCubes()
{
    return [](Canvas& c, double t) {
        const int s = 16;
        // The colours change three times a loop, so a frame count divisible by 3 holds each set
        // equally long: with 12 frames, four frames each.
        const int cycle = int(std::floor(t * 3));
        const Pixel faces[3] = {ledColor(cycle), ledColor(cycle + 2), ledColor(cycle + 4)};
        for (int oy = 0; oy < c.height(); oy += s * 2)
            for (int ox = 0; ox < c.width(); ox += s * 2) {
                const double x = ox + s, y = oy + s;
                // The cube is a hexagon split into three four-sided faces that meet at (x, y),
                // each made of two triangles: the top here, then the left and the right side.
                c.triangle(x, y - s, x + s, y - s / 2.0, x, y, faces[0]);
                c.triangle(x, y - s, x - s, y - s / 2.0, x, y, faces[0]);
                c.triangle(x - s, y - s / 2.0, x, y, x - s, y + s / 2.0, faces[1]);
                c.triangle(x, y, x, y + s, x - s, y + s / 2.0, faces[1]);
                c.triangle(x + s, y - s / 2.0, x, y, x + s, y + s / 2.0, faces[2]);
                c.triangle(x, y, x, y + s, x + s, y + s / 2.0, faces[2]);
            }
    };
}

FrameDraw equaliser(int bars, bool fromMiddle)
{
    return [=](Canvas& c, double t) {
        // Whole pixels per bar, so bars must be neither 0 nor so many that less than three pixels
        // are left for each, as two go to the gap.
        const int bw = c.width() / bars;
        for (int b = 0; b < bars; ++b) {
            // Lies between 0.1 and 1.0, so a bar keeps some height and does not outgrow its space.
            // The 2 and 3 swings a loop are whole numbers, and the factors of b set the bars out
            // of step.
            const double level = 0.55 + 0.25 * std::sin(2 * Pi * (t * 2 + b * 0.37))
                + 0.2 * std::sin(2 * Pi * (t * 3 + b * 0.71));
            const int h = int(level * (fromMiddle ? c.height() / 2 : c.height()));
            // Segments of two rows with one empty row between. The colour depends on the height of
            // the segment, not on the level of the bar, as on a level meter.
            for (int i = 0; i < h; i += 3) {
                const double share = double(i) / (fromMiddle ? c.height() / 2 : c.height());
                const Pixel p = share < 0.5 ? Green : share < 0.8 ? Yellow : Red;
                if (fromMiddle) {
                    c.rect(b * bw + 1, c.height() / 2 - 1 - i - 1, bw - 2, 2, p);
                    c.rect(b * bw + 1, c.height() / 2 + i, bw - 2, 2, p);
                } else {
                    c.rect(b * bw + 1, c.height() - 2 - i, bw - 2, 2, p);
                }
            }
        }
    };
}

// ---- Scenes.

FrameDraw piano()
{
    return [](Canvas& c, double t) {
        const int kw = 8;
        // Steps five keys at a time, so the lit key jumps about: 256 pixels hold 32 keys, and the
        // frames light 0, 5, 10 and so on to 30, then 3. The width must be at least one key, or
        // the remainder would divide by zero.
        const int pressed = int(std::floor(t * 16)) * 5 % (c.width() / kw);
        for (int k = 0; k * kw < c.width(); ++k)
            c.rect(k * kw, 0, kw - 1, c.height(), k == pressed ? Yellow : White);
        // A second pass, because the black keys overlap the white key to their right and must be
        // drawn after it.
        for (int k = 0; k * kw < c.width(); ++k) {
            const int n = k % 7;
            // With key 0 as C, these are E and B, which have no black key after them.
            if (n == 2 || n == 6)
                continue;
            c.rect(k * kw + kw - 3, 0, 5, c.height() * 6 / 10, Black);
        }
    };
}

FrameDraw walkers()
{
    return [](Canvas& c, double t) {
        const int people = 4;
        for (int i = 0; i < people; ++i) {
            // Each figure crosses one width a loop, so horizontal wrapping brings it back to its
            // start.
            const double x = c.width() * (double(i) / people) + c.width() * t;
            // Eight swings a loop; arms and legs use it with both signs, so the limbs of a pair
            // move in opposite directions.
            const double step = std::sin(2 * Pi * (t * 8 + i * 0.25));
            const Pixel p = ledColor(i);
            const double ground = c.height() - 1;
            // The body is measured up from the ground: hip at 9 pixels, neck at 19, and the top of
            // the head at about 26.
            const double hip = ground - 9, neck = hip - 10;
            c.disc(x, neck - 4, 3, p);
            c.line(x, neck, x, hip, p, 2);
            c.line(x, neck + 3, x + 4 * step, hip - 1, p);
            c.line(x, neck + 3, x - 4 * step, hip - 1, p);
            c.line(x, hip, x + 5 * step, ground, p, 2);
            c.line(x, hip, x - 5 * step, ground, p, 2);
        }
    };
}

FrameDraw steamingCup()
{
    return [](Canvas& c, double t) {
        const double cx = c.width() / 2.0, bottom = c.height() - 2;
        c.rect(int(cx) - 12, int(bottom) - 16, 24, 16, Orange);
        c.ring(cx + 14, bottom - 9, 5, 2, Orange);
        c.rect(int(cx) - 16, int(bottom), 32, 2, Half(White));
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 40; ++i) {
                const double y = bottom - 20 - i;
                // Each wisp is a wave 20 pixels long that rises two lengths a loop.
                const double x = cx - 7 + s * 7 + 3 * std::sin(2 * Pi * (i / 20.0 - t * 2 + s * 0.3));
                // Breaks the wisp into dashes of seven pixels with gaps of three. The shift of 40
                // a loop is four whole dash periods, so the pattern joins.
                if ((i + int(t * 40)) % 10 < 7)
                    c.dot(int(x), int(y), i < 20 ? White : Half(White));
            }
    };
}

FrameDraw smoke()
{
    return [](Canvas& c, double t) {
        Random rnd(57);
        for (int i = 0; i < 10; ++i) {
            const double start = double(i) / 10;
            // The puffs start a tenth of a loop apart, so one is always young while another fades
            // out near the top.
            const double age = frac(t + start);
            // sin(i) is a fixed number for each puff, so it drifts steadily to its own side while
            // it rises; the random part just spreads the starting places.
            const double x = c.width() / 2.0 + (rnd.unit() - 0.5) * 20 + age * 20 * std::sin(i);
            const double y = c.height() - 10 - age * (c.height() - 20);
            c.disc(x, y, 4 + age * 14, age < 0.5 ? Half(White) : Half(Blue));
        }
    };
}

// Sizes are fractions of h, so the building scales with the window. For h = 100 the body is 35
// high and 120 wide, and the towers, 85 to each side of the centre, fit in a frame 250 wide.
FrameDraw shrine(int h)
{
    return [h](Canvas& c, double t) {
        const double cx = c.width() / 2.0;
        const double ground = h - 1;
        const double body = h * 0.35;
        const Pixel stone = Cyan, gold = Yellow;
        c.rect(int(cx - h * 0.6), int(ground - body), int(h * 1.2), int(body) + 1, stone);
        c.disc(cx, ground - body, h * 0.33, gold);
        c.rect(int(cx) - 1, int(ground - body - h * 0.33 - h * 0.12), 2, int(h * 0.12), gold);
        for (int side : {-1, 1}) {
            const double mx = cx + side * h * 0.85;
            c.rect(int(mx) - 2, int(ground - h * 0.85), 5, int(h * 0.85) + 1, stone);
            c.triangle(mx - 3, ground - h * 0.85, mx + 3, ground - h * 0.85, mx, ground - h * 0.98, gold);
        }
        // Lights running along the roof line.
        const int lights = 12;
        for (int i = 0; i < lights; ++i) {
            const double x = cx - h * 0.6 + h * 1.2 * (i + 0.5) / lights;
            // Every third light is on and the pattern moves one light at a time. Twelve steps a
            // loop is a multiple of three, so it ends where it began.
            const bool on = (i + int(std::floor(t * lights))) % 3 == 0;
            c.dot(int(x), int(ground - body), on ? White : Half(Green));
        }
        // The doorway is drawn after the body, since it is cut out by painting black over it.
        c.rect(int(cx) - 3, int(ground - body * 0.6), 6, int(body * 0.6) + 1, Black);
    };
}

FrameDraw swayingFlowers()
{
    return [](Canvas& c, double t) {
        for (int i = 0; i < 4; ++i) {
            const double base = c.width() * (i + 0.5) / 4;
            const double sway = 4 * std::sin(2 * Pi * (t + i * 0.3));
            const double top = c.height() - 22 - (i % 2) * 8;
            // The foot stays put and just the upper end swings. The leaf below starts at half the
            // sway so that it follows the bending stem.
            c.line(base, c.height() - 1, base + sway, top, Green, 2);
            c.line(base + sway / 2, c.height() - 8, base + sway / 2 + 5, c.height() - 12, Green);
            // Passing t as the phase turns the head by one petal spacing a loop.
            drawShape(c, Shape::Flower, base + sway, top, 4, ledColor(i == 1 ? 4 : i * 2), t);
        }
    };
}

// Maps a picture number to its design. In the particle designs k is also the random seed, so
// moving an entry to another number changes its layout. Wrapping is off for figures about the
// centre, where a part beyond an edge must not reappear on the opposite side.
Design designFor(int k, int winH)
{
    const auto parts = [](Particles p, std::uint64_t seed) { return particles(p, seed); };
    switch (k) {
    // Reads as 18 drops, no sideways travel, two crossings down (four for the fast ones), no sway,
    // size 3, a single colour, cyan.
    case 1: return {64, 16, parts({18, Shape::Drop, 0, 2, 0, 3, false, Cyan}, k)};
    case 2: return {64, 16, parts({5, Shape::Balloon, 0, -1, 3, 3, true}, k)};
    case 3: return {64, 16, parts({24, Shape::Flake, 0, 1, 3, 1, false, White}, k)};
    case 5: return {288, 16, plasma(48, 40)};
    case 6: return {128, 16, walkers(), true, false};
    case 7: return {64, 16, parts({8, Shape::Flower, 0, 1, 4, 3, true, White, false}, k)};
    case 8: return {256, 16, piano(), false, false};
    case 9: return {144, 16, checkerWave()};
    case 10: return {64, 16, parts({16, Shape::Twinkle, 0, 0, 0, 2, true}, k)};
    case 11: return {64, 16, chevrons(-1, 16, 5, false)};
    case 12: return {64, 16, chevrons(1, 16, 5, false)};
    case 13: return {64, 16, chevrons(1, 16, 5, true)};
    case 14: return {288, 16, spokes(8, false), false, false};
    case 15: return {288, 16, spokes(8, true), false, false};
    // Twelve frames, to divide evenly by the three colour steps of the cubes.
    case 16: return {32, 12, isometricCubes()};
    case 17: return {128, 16, cube(), false, false};
    case 18: return {144, 16, diamonds(), false, false};
    case 19: return {144, 24, fireworks(4, 12, true, 19)};
    case 20: return {64, 16, parts({30, Shape::Flake, 0, 1, 2, 0, false, White}, k)};
    case 21: return {64, 16, swayingFlowers(), true, false};
    case 22: return {288, 16, interference(), false, false};
    case 23: return {64, 16, equaliser(8, true), true, false};
    case 24: return {64, 16, steamingCup(), true, false};
    case 25: return {144, 16, expandingRings(6), false, false};
    case 26: return {256, 16, sineLines(5, 6, 1)};
    case 27: return {256, 16, diagonalStripes(24, 8, 1)};
    case 28: return {64, 16, parts({10, Shape::Streak, 1, 1, 0, 3, true}, k)};
    case 29: return {64, 16, parts({30, Shape::Drop, 0, 2, 0, 2, false, Blue}, k)};
    case 30: return {320, 16, scanLines(16, 1)};
    case 31: return {256, 16, runningDashes(), true, false};
    case 32: return {144, 24, fireworks(5, 16, false, 32)};
    case 33: return {64, 16, parts({16, Shape::Flake, 0, 1, 4, 2, true}, k)};
    case 34: return {144, 16, parts({12, Shape::Note, 0, -1, 6, 2, true}, k)};
    case 35: return {128, 16, spiral(3), false, false};
    case 36: return {128, 16, nestedSquares(), false, false};
    case 37: return {144, 16, parts({40, Shape::Twinkle, 0, 0, 0, 3, true}, k)};
    case 38: return {144, 24, fireworks(6, 10, true, 38)};
    case 39: return {288, 16, sweepBars()};
    case 40: return {288, 16, sineLines(3, 14, 2)};
    case 41: return {288, 16, fountain(60), false, false};
    case 42: return {288, 16, equaliser(24, true), true, false};
    case 43: return {144, 16, lightRays(12), false, false};
    case 44: return {144, 24, fireworks(3, 24, true, 44)};
    case 45: return {288, 16, bricks()};
    case 46: return {288, 16, colourBars()};
    case 47: return {64, 16, fallingLines()};
    case 48: return {144, 16, parts({16, Shape::Streak, 1, 1, 0, 4, true}, k)};
    case 49: return {144, 16, gear(12), false, false};
    case 50: return {64, 16, parts({10, Shape::Diamond, 0, 1, 2, 4, true}, k)};
    case 51: return {288, 16, zigzag()};
    case 52: return {128, 16, globe(false), false, false};
    case 53: return {288, 16, parts({50, Shape::Twinkle, 0, 0, 0, 2, true}, k)};
    case 54: return {144, 24, fireworks(5, 8, true, 54)};
    case 55: return {144, 16, globe(true), false, false};
    case 56: return {64, 16, parts({10, Shape::Bubble, 0, -1, 2, 2, true}, k)};
    case 57: return {128, 16, smoke(), false, false};
    // The one design whose width follows the window height, to hold the towers at both sides.
    case 58: return {winH * 5 / 2, 16, shrine(winH), false, false};
    // Numbers without an entry, such as 4, give a single frame 8 pixels wide on which nothing is
    // drawn.
    default: return {8, 1, [](Canvas&, double) {}};
    }
}

} // namespace

// The window height is both the frame height and an input to the design, so the shrine is drawn
// with the same height as its canvas.
px::Surface backgroundStrip(int k, int windowHeight)
{
    const Design d = designFor(k, windowHeight);
    return makeStrip(d.width, windowHeight, d.frames, d.wrapX, d.wrapY, d.draw);
}

} // namespace layergen

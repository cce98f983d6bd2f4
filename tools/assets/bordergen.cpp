// Build-time generator of the graphic border templates: eleven pictures of
// white (transparent), black (a dark LED) and red (a lit LED) in the sizes and
// regions the graphic border designs cut their pieces from.
//   pixora-bordergen OUT_FOLDER   (writes 01.bmp .. 11.bmp)
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// These pure values lie well inside the limits tested in threeColours(), so what is drawn with
// them comes out as the same colour.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
constexpr double Pi = 3.14159265358979;

// The format has no alpha: white is an ordinary opaque colour here and is copied like the others
// when one picture is pasted on another.
QImage blank(int w, int h, const QColor& c = White)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A painter without smoothing, so that only the three colours occur.
struct Pen {
    // Stays active on the image until the Pen is destroyed. Functions that mirror or paste a
    // drawing afterwards therefore close the Pen in a block of its own first.
    QPainter p;
    explicit Pen(QImage& img) : p(&img) { p.setRenderHint(QPainter::Antialiasing, false); }
    void stroke(const QPainterPath& path, const QColor& c, double width)
    {
        p.strokePath(path, QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // A red line on a black halo, readable over any background.
    void ornament(const QPainterPath& path, double red = 1.0, double halo = 3.0)
    {
        // The halo has to go first, as the red line is painted over its middle. With the default
        // widths 3 and 1, about one black pixel remains on each side.
        stroke(path, Black, halo);
        stroke(path, Red, red);
    }
    void fill(const QPainterPath& path, const QColor& c) { p.fillPath(path, c); }
    void disc(double x, double y, double r, const QColor& c)
    {
        QPainterPath d;
        d.addEllipse(QPointF(x, y), r, r);
        fill(d, c);
    }
    void rect(int x, int y, int w, int h, const QColor& c) { p.fillRect(x, y, w, h, c); }
};

// A spiral of `turns` turns round (cx, cy) from radius r0 down to r1.
QPainterPath spiral(double cx, double cy, double r0, double r1, double start, double turns, bool ccw)
{
    QPainterPath path;
    // 48 straight segments a turn, rounded down: 1.4 turns give 67. `turns` must be large enough
    // for at least one segment, because t is divided by this count.
    const int steps = int(turns * 48);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Rows count downwards, so a growing angle turns clockwise on the picture and `ccw`
        // subtracts. A start of Pi / 2 is the point below the centre.
        const double a = start + (ccw ? -1 : 1) * t * turns * 2 * Pi;
        const double r = r0 + (r1 - r0) * t;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

QImage mirrored(const QImage& img, bool horizontal, bool vertical)
{
    return img.mirrored(horizontal, vertical);
}

// Overwrites the target with all of `src`, white included. The painter ends on return, so several
// pastes can follow one another.
void paste(QImage& dst, const QImage& src, int x, int y)
{
    QPainter p(&dst);
    p.drawImage(x, y, src);
}

// 1: corner scrolls, bottom-left in columns 0-63, top-right in columns 64-127.
QImage scrolls()
{
    QImage bl = blank(64, 48);
    {
        Pen pen(bl);
        QPainterPath stem;
        // The stem comes down the left side, bends round the bottom-left corner and runs along row
        // 45 to the right edge; the scrolls and dots sit on its inner side.
        stem.moveTo(2, 0);
        stem.lineTo(2, 30);
        stem.cubicTo(2, 42, 8, 45, 18, 45);
        stem.lineTo(63, 45);
        pen.ornament(stem, 2, 4);
        pen.ornament(spiral(14, 33, 9, 2, Pi / 2, 1.4, false), 1, 3);
        pen.ornament(spiral(30, 38, 5, 1, Pi / 2, 1.2, true), 1, 3);
        pen.ornament(spiral(8, 18, 5, 1, 0, 1.2, false), 1, 3);
        for (int x = 40; x < 62; x += 7)
            pen.disc(x, 41, 1.2, Red);
    }
    QImage img = blank(128, 48);
    paste(img, bl, 0, 0);
    // Flipping both ways turns the bottom-left corner into a top-right one: the pixel at (2, 45)
    // lands in column 61 of its half, column 125 of the sheet, and in row 2.
    paste(img, mirrored(bl, true, true), 64, 0);
    return img;
}

// 2: an ornamental bar, its upper half at the top edge, its lower half at the bottom.
QImage bar()
{
    QImage upper = blank(224, 13);
    {
        Pen pen(upper);
        // A flat band along the top edge, slanted at both ends and drawn down to a point at the
        // middle column 112, where the disc goes later.
        QPainterPath body;
        body.moveTo(0, 0);
        body.lineTo(223, 0);
        body.lineTo(211, 9);
        body.lineTo(124, 9);
        body.lineTo(112, 12);
        body.lineTo(100, 9);
        body.lineTo(12, 9);
        body.closeSubpath();
        pen.fill(body, Black);
        pen.stroke(body, Red, 1);
        QPainterPath wave;
        for (int x = 14; x <= 209; ++x) {
            // One wave every 16 columns, between rows 2 and 7, which keeps the line inside the
            // band of 9 rows.
            const double y = 4.5 + 2.5 * std::sin((x - 14) * 2 * Pi / 16);
            if (x == 14)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        pen.stroke(wave, Red, 1);
        pen.disc(112, 6, 2.6, Black);
        pen.disc(112, 6, 1.6, Red);
    }
    QImage img = blank(224, 26);
    paste(img, upper, 0, 0);
    // The flipped copy has its straight edge in the last row, 25, so that the two halves meet with
    // their points towards each other.
    paste(img, mirrored(upper, false, true), 0, 13);
    return img;
}

// 3: a top-left corner with wavy top and left edges that thin out.
QImage wavyCorner()
{
    QImage img = blank(224, 128);
    Pen pen(img);
    QPainterPath band;
    band.moveTo(0, 0);
    for (int x = 0; x <= 223; ++x) {
        // Falls from 1 at the corner to almost 0 at the far end and scales both the depth and the
        // waves. The band is 8 deep at x = 0, about 10.3 at x = 5 and close to 3 at x = 223.
        const double fade = 1.0 - x / 224.0;
        band.lineTo(x, 3 + fade * (5 + 2.5 * std::sin(x * 2 * Pi / 20)));
    }
    band.lineTo(223, 0);
    band.closeSubpath();
    QPainterPath side;
    side.moveTo(0, 0);
    for (int y = 0; y <= 127; ++y) {
        const double fade = 1.0 - y / 128.0;
        side.lineTo(3 + fade * (5 + 2.5 * std::sin(y * 2 * Pi / 20)), y);
    }
    side.lineTo(0, 127);
    side.closeSubpath();
    pen.fill(band, Black);
    pen.fill(side, Black);
    QPainterPath top, left;
    for (int x = 6; x <= 223; ++x) {
        // Same period and fade as the band's edge, so the line follows it. The distance between
        // them is 2 + fade * (2 + 0.5 * sin), hence at least 2 pixels of black below the red.
        const double y = 1 + (1.0 - x / 224.0) * (3 + 2 * std::sin(x * 2 * Pi / 20));
        x == 6 ? top.moveTo(x, y) : top.lineTo(x, y);
    }
    for (int y = 6; y <= 127; ++y) {
        const double x = 1 + (1.0 - y / 128.0) * (3 + 2 * std::sin(y * 2 * Pi / 20));
        y == 6 ? left.moveTo(x, y) : left.lineTo(x, y);
    }
    pen.stroke(top, Red, 1);
    pen.stroke(left, Red, 1);
    // Covers the starts of both red lines, which would otherwise run through the spiral drawn
    // next.
    pen.disc(9, 9, 7, Black);
    pen.ornament(spiral(9, 9, 5.5, 1, Pi, 1.3, false), 1, 2);
    return img;
}

// 4: a vine that grows over 43 cells of 132 x 48: the bottom-left part in
// columns 0-73, the top-right part in columns 102-131.
struct Vine {
    // Points are in the coordinates of a single cell; drawVine() adds the cell's row offset. The
    // samples must be evenly spaced, since a position from 0 to 1 is turned straight into an
    // index.
    std::vector<QPointF> stem;            // sampled along its length
    std::vector<std::pair<double, QPointF>> leaves;  // where along the stem (0..1), and the tip direction
};

Vine bottomLeftVine()
{
    Vine v;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double x = 1 + 66 * t;
        // Waves about row 45 for three quarters of the length, then climbs 30 rows in the last
        // quarter. The stem ends at (67, 15), which leaves room for the flower before column 74.
        const double y = 45 - 3 * std::sin(t * 3 * Pi) - (t > 0.75 ? (t - 0.75) * 4 * 30 : 0);
        v.stem.emplace_back(x, y);
    }
    // Seven leaves at 1/8 to 7/8 of the stem, leaning right and left by turns and pointing up,
    // away from the bottom edge.
    for (int k = 1; k <= 7; ++k)
        v.leaves.push_back({k / 8.0, QPointF(k % 2 ? 3 : -2, k % 2 ? -7 : -6)});
    return v;
}

Vine topRightVine()
{
    Vine v;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        // Hangs down near the right edge and swings 22 columns to the left over the last 40
        // percent, ending at (105, 45).
        const double x = 130 - 3 * std::sin(t * 2.5 * Pi) - (t > 0.6 ? (t - 0.6) * 2.5 * 22 : 0);
        const double y = 1 + 44 * t;
        v.stem.emplace_back(x, y);
    }
    for (int k = 1; k <= 5; ++k)
        v.leaves.push_back({k / 6.0, QPointF(k % 2 ? -7 : -6, k % 2 ? 2 : -3)});
    return v;
}

// Draws the vine as far as it has `grown`, from 0 (nothing) to 1 (complete with flower), moved
// down by `dy` rows.
void drawVine(Pen& pen, const Vine& v, double grown, double dy)
{
    if (grown <= 0)
        return;
    const int n = int(v.stem.size());
    // Index of the last stem point reached: half grown gives 100 of the 200 segments. The limit
    // keeps a value above 1 from running past the end.
    const int last = std::min(n - 1, int(grown * (n - 1)));
    QPainterPath path;
    path.moveTo(v.stem[0] + QPointF(0, dy));
    for (int i = 1; i <= last; ++i)
        path.lineTo(v.stem[std::size_t(i)] + QPointF(0, dy));
    pen.ornament(path, 1, 3);
    for (const auto& [at, dir] : v.leaves) {
        // A leaf appears once the stem is 0.04 past it and reaches full size at 0.15 past it. One
        // at 0.5 is a third of its size when `grown` is 0.55; the one at 7/8 gets no further than
        // 0.83.
        if (grown < at + 0.04)
            continue;
        const double size = std::min(1.0, (grown - at) / 0.15);
        const QPointF base = v.stem[std::size_t(at * (n - 1))] + QPointF(0, dy);
        const QPointF tip = base + dir * size;
        QPainterPath leaf;
        // At right angles to the leaf, 0.35 of its length. Added to the middle for one edge and
        // subtracted for the other, it makes the two curves bulge apart.
        const QPointF side(-(tip - base).y() * 0.35, (tip - base).x() * 0.35);
        leaf.moveTo(base);
        leaf.quadTo((base + tip) / 2 + side, tip);
        leaf.quadTo((base + tip) / 2 - side, base);
        pen.fill(leaf, Black);
        pen.stroke(leaf, Red, 1);
    }
    // Reached in the last cell alone, where `grown` is 42 / 42 and so exactly 1. The black disc
    // goes under the ring of five red dots.
    if (grown >= 1.0) {
        const QPointF end = v.stem.back() + QPointF(0, dy);
        pen.disc(end.x(), end.y(), 3.5, Black);
        for (int k = 0; k < 5; ++k)
            pen.disc(end.x() + 2.2 * std::cos(k * 2 * Pi / 5), end.y() + 2.2 * std::sin(k * 2 * Pi / 5), 1, Red);
    }
}

QImage vine()
{
    constexpr int Cells = 43;
    QImage img = blank(132, 48 * Cells);
    Pen pen(img);
    const Vine bl = bottomLeftVine(), tr = topRightVine();
    // Starts at 1, so cell 0 stays blank. Cell 21 shows the vines half grown and cell 42 complete.
    for (int i = 1; i < Cells; ++i) {
        const double grown = double(i) / (Cells - 1);
        // Each call replaces the clip before it. It holds a vine to its own columns and cell;
        // halos, leaves and flowers would otherwise spill into the next cell or into columns 74 to
        // 101, which stay white.
        pen.p.setClipRect(0, 48 * i, 74, 48);
        drawVine(pen, bl, grown, 48 * i);
        pen.p.setClipRect(102, 48 * i, 30, 48);
        drawVine(pen, tr, grown, 48 * i);
    }
    return img;
}

// 5: a pencil for the bottom-right corner, its point on the frame's line.
QImage pencil()
{
    QImage img = blank(32, 32);
    Pen pen(img);
    // Shapes are given along the x axis with the pencil's point at the origin. They are rotated
    // first and moved second, so the point lands exactly on (6, 29) and the body rises to the
    // right.
    QTransform t;
    t.translate(6, 29);
    t.rotate(-40);
    QPainterPath body;
    body.addRect(7, -3, 24, 6);
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(7, -3);
    point.lineTo(7, 3);
    point.closeSubpath();
    pen.fill(t.map(body), Black);
    pen.stroke(t.map(body), Red, 1);
    pen.fill(t.map(point), Black);
    pen.stroke(t.map(point), Red, 1);
    QPainterPath band;
    band.moveTo(25, -3);
    band.lineTo(25, 3);
    pen.stroke(t.map(band), Red, 1);
    return img;
}

// 6: scrolls on a black band for the left edge, in a band of `h` rows.
QImage edgeScroll(int h)
{
    QImage img = blank(32, h);
    Pen pen(img);
    pen.rect(0, 0, 6, h, Black);
    pen.rect(0, 0, 1, h, Red);
    const double mid = h / 2.0;
    pen.ornament(spiral(9, 9, 6, 1, Pi, 1.3, false), 1, 3);
    pen.ornament(spiral(9, h - 10, 6, 1, Pi, 1.3, true), 1, 3);
    QPainterPath s;
    // The bow and its dot are placed in proportion to the height, while the spirals keep their
    // size and their distance from the ends, so the same drawing serves bands of 64, 48 and 32
    // rows.
    s.moveTo(3, mid - h / 4.0);
    s.cubicTo(14, mid - h / 6.0, 14, mid + h / 6.0, 3, mid + h / 4.0);
    pen.ornament(s, 1, 3);
    pen.disc(12, mid, 2, Black);
    pen.disc(12, mid, 1, Red);
    return img;
}

QImage edgeBands(const std::function<QImage(int)>& left, const std::function<QImage(int)>& right)
{
    QImage img = blank(64, 144);
    // First row and height of each band; together they fill the 144 rows.
    const int bands[3][2] = {{0, 64}, {64, 48}, {112, 32}};
    for (const auto& b : bands) {
        const QImage l = left(b[1]);
        paste(img, l, 0, b[0]);
        // The right piece starts where the left one ends, so the two widths must add up to 64: 32
        // + 32 for the scrolls, 10 + 54 for the cable and plug.
        paste(img, right(b[1]), l.width(), b[0]);
    }
    return img;
}

QImage sideScrolls()
{
    return edgeBands(edgeScroll, [](int h) { return mirrored(edgeScroll(h), true, false); });
}

// 7: a cable piece for the left edge (10 columns) and a plug in its socket for
// the right edge (54 columns).
QImage cable(int h)
{
    QImage img = blank(10, h);
    Pen pen(img);
    pen.rect(0, 0, 6, h, Black);
    // Red squares of 2 x 2 every 4 rows; in a band of 32 rows they start at rows 2 to 26.
    for (int y = 2; y < h - 2; y += 4)
        pen.rect(2, y, 2, 2, Red);
    return img;
}

QImage plug(int h)
{
    QImage img = blank(54, h);
    Pen pen(img);
    const int mid = h / 2;
    // The socket on the edge.
    pen.rect(40, mid - 10, 14, 20, Black);
    pen.p.setPen(Red);
    // An outline drawn with a one-pixel pen is one pixel larger each way than the size given, so
    // 13 x 19 runs along the edge of the 14 x 20 black box.
    pen.p.drawRect(40, mid - 10, 13, 19);
    pen.rect(48, mid - 6, 3, 3, Black);
    pen.rect(48, mid + 3, 3, 3, Black);
    // The plug and its pins.
    pen.rect(22, mid - 7, 12, 14, Black);
    pen.p.drawRect(22, mid - 7, 11, 13);
    // The two pins fill columns 34 to 39, exactly the gap between the plug and the socket.
    pen.rect(34, mid - 5, 6, 2, Red);
    pen.rect(34, mid + 3, 6, 2, Red);
    // The cable down from the top edge.
    QPainterPath c;
    c.moveTo(4, 0);
    // Leaves the top edge going straight down and arrives level at the middle of the plug's left
    // side, for any band height.
    c.cubicTo(4, mid - 2, 10, mid, 22, mid);
    pen.ornament(c, 2, 4);
    return img;
}

QImage plugAndSocket()
{
    return edgeBands(cable, plug);
}

// 8: a vertical ornament on black, its left half and its right half.
QImage column()
{
    QImage half = blank(16, 64, Black);
    {
        Pen pen(half);
        pen.rect(1, 0, 1, 64, Red);
        for (int cy : {12, 32, 52}) {
            QPainterPath d;
            // The middle diamond is larger; its left tip reaches column 1 and touches the red line
            // there.
            const int r = cy == 32 ? 7 : 5;
            d.moveTo(8, cy - r);
            d.lineTo(8 + r, cy);
            d.lineTo(8, cy + r);
            d.lineTo(8 - r, cy);
            d.closeSubpath();
            pen.stroke(d, Red, 1);
            pen.disc(8, cy, 1.2, Red);
        }
        pen.rect(8, 0, 1, 6, Red);
        pen.rect(8, 58, 1, 6, Red);
    }
    QImage img = blank(32, 64, Black);
    paste(img, half, 0, 0);
    // The flip puts the red line of column 1 into column 30, near the right edge of the whole
    // ornament.
    paste(img, mirrored(half, true, false), 16, 0);
    return img;
}

// 9 and 10: corner pieces of two pictures, 32 and 16 pixels.
using CornerArt = std::function<void(Pen&, int size, int picture)>;

// `art` draws a top-left corner only; the other three are flips of it, so each picture is a
// complete square of four corners. The 32-pixel pair fills rows 0 to 127, the 16-pixel pair the
// left half of rows 128 to 191.
QImage corners(const CornerArt& art)
{
    QImage img = blank(64, 192);
    const auto place = [&](int size, int picture, int x, int y) {
        QImage tl = blank(size, size);
        {
            Pen pen(tl);
            art(pen, size, picture);
        }
        paste(img, tl, x, y);
        paste(img, mirrored(tl, true, false), x + size, y);
        paste(img, mirrored(tl, false, true), x, y + size);
        paste(img, mirrored(tl, true, true), x + size, y + size);
    };
    place(32, 0, 0, 0);
    place(32, 1, 0, 64);
    place(16, 0, 0, 128);
    place(16, 1, 0, 160);
    return img;
}

void dotCorner(Pen& pen, int size, int picture)
{
    QPainterPath arc;
    // The curve bends towards the corner, and only the area between it and the corner is made
    // black; the inner side stays white.
    arc.moveTo(0, size - 2);
    arc.quadTo(0, 0, size - 2, 0);
    QPainterPath fillArea = arc;
    fillArea.lineTo(0, 0);
    fillArea.closeSubpath();
    pen.fill(fillArea, Black);
    pen.p.setPen(Red);
    pen.p.drawLine(0, 0, size - 1, 0);
    pen.p.drawLine(0, 0, 0, size - 1);
    const double step = size / 8.0;
    for (int k = 1; k <= 3; ++k) {
        // Dots along the diagonal, two steps apart; picture 1 has them one step nearer the corner.
        // For 32 pixels that is 8, 16 and 24 against 4, 12 and 20.
        const double d = (k * 2 - picture) * step;
        if (d <= 0)
            continue;
        pen.disc(d, d, size / 16.0 + 0.4, Red);
        pen.disc(d + 2 * step, 1.6 * step / 2, size / 32.0 + 0.4, Red);
        pen.disc(1.6 * step / 2, d + 2 * step, size / 32.0 + 0.4, Red);
    }
}

// Two mirrored curves from the bottom tip at cy + s up to the notch at cy - 0.4 * s and back, so
// the outline closes by itself.
QPainterPath heart(double cx, double cy, double s)
{
    QPainterPath h;
    h.moveTo(cx, cy + s);
    h.cubicTo(cx - 1.6 * s, cy - 0.1 * s, cx - 0.8 * s, cy - 1.2 * s, cx, cy - 0.4 * s);
    h.cubicTo(cx + 0.8 * s, cy - 1.2 * s, cx + 1.6 * s, cy - 0.1 * s, cx, cy + s);
    return h;
}

void heartCorner(Pen& pen, int size, int picture)
{
    pen.p.setPen(Red);
    pen.p.drawLine(0, 0, size - 1, 0);
    pen.p.drawLine(0, 0, 0, size - 1);
    // Picture 0 is a small black heart with a red outline, picture 1 a larger solid red one: 6.8
    // against 9.6 for a 32-pixel corner.
    const double s = size / 4.0 * (picture ? 1.2 : 0.85);
    QPainterPath h = heart(size * 0.42, size * 0.42, s);
    pen.fill(h, picture ? Red : Black);
    pen.stroke(h, Red, 1);
    pen.disc(size * 0.85, size * 0.18, size / 20.0 + 0.5, Red);
    pen.disc(size * 0.18, size * 0.85, size / 20.0 + 0.5, Red);
}

// 11: rounded rectangle corners (6 x 6) and a flower (29 x 26).
QImage flower()
{
    QImage img = blank(64, 32);
    Pen pen(img);
    const auto roundCorner = [&](int ox, int oy, bool flipX, bool flipY) {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // Distance to a centre just inside the block, measured from its outer corner; a
                // flip mirrors the coordinate. Row 5 of the unflipped block gives 5.52, 4.53, 3.54
                // and less: black, red, black, then white.
                const double dx = 5.5 - (flipX ? 5 - x : x), dy = 5.5 - (flipY ? 5 - y : y);
                const double d = std::sqrt(dx * dx + dy * dy);
                // Outside the curve dark (it hides the square corner of the outline), the curve lit.
                QColor c = d > 5.5 ? Black : d > 4.5 ? Red : d > 3.5 ? Black : White;
                img.setPixelColor(ox + x, oy + y, c);
            }
    };
    roundCorner(0, 0, false, false);
    roundCorner(0, 26, false, true);
    roundCorner(48, 0, true, false);
    // The flower in its box at (35, 6).
    const double cx = 35 + 15, cy = 6 + 9.5;
    QPainterPath stem;
    stem.moveTo(cx, cy + 4);
    stem.cubicTo(cx - 2, cy + 10, cx + 6, cy + 12, cx + 8, 6 + 25);
    pen.ornament(stem, 1, 3);
    QPainterPath leaf;
    leaf.moveTo(cx + 1, cy + 9);
    leaf.quadTo(cx - 8, cy + 6, cx - 11, cy + 12);
    leaf.quadTo(cx - 4, cy + 13, cx + 1, cy + 9);
    pen.fill(leaf, Black);
    pen.stroke(leaf, Red, 1);
    // All the black discs come before the first outline. Neighbouring petals overlap, so drawing
    // them one by one would let a disc wipe out part of the outline beside it.
    for (int k = 0; k < 5; ++k) {
        const double a = -Pi / 2 + k * 2 * Pi / 5;
        pen.disc(cx + 6 * std::cos(a), cy + 6 * std::sin(a), 4.2, Black);
    }
    for (int k = 0; k < 5; ++k) {
        const double a = -Pi / 2 + k * 2 * Pi / 5;
        QPainterPath petal;
        petal.addEllipse(QPointF(cx + 6 * std::cos(a), cy + 6 * std::sin(a)), 3.4, 3.4);
        pen.stroke(petal, Red, 1);
    }
    pen.disc(cx, cy, 3.2, Black);
    pen.disc(cx, cy, 2.5, Red);
    return img;
}

// Only white, black and red leave the generator.
px::Surface threeColours(const QImage& img)
{
    px::Surface s = px::fromQImage(img);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const px::Pixel p = s.pixel(x, y);
            const int r = px::pixelRed(p), g = px::pixelGreen(p), b = px::pixelBlue(p);
            // Black is what remains when neither test matches: a mid grey of 128 or a pale red
            // such as (220, 150, 150) both turn black.
            px::Pixel q = px::colors::Black;
            if (r > 200 && g > 200 && b > 200)
                q = px::colors::White;
            else if (r > 128 && g < 100 && b < 100)
                q = px::makePixel(255, 0, 0);
            s.setPixel(x, y, q);
        }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixora-bordergen OUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    px::createFolders(folder);
    // The position decides the file name, so the order matters: scrolls() becomes 01.bmp and
    // flower() 11.bmp.
    const std::vector<QImage> templates = {
        scrolls(), bar(), wavyCorner(), vine(), pencil(), sideScrolls(), plugAndSocket(), column(),
        corners(dotCorner), corners(heartCorner), flower(),
    };
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const QString path = folder + QStringLiteral("/%1.bmp").arg(int(i + 1), 2, 10, QLatin1Char('0'));
        // An empty string means the file was saved. The first failure ends the run with code 1 and
        // leaves the files written before it in place.
        const QString error = px::savePicture(threeColours(templates[i]), path, "BMP");
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
    }
    return 0;
}

// Build-time generator of the nine mask strips of the page changes: frames
// 128 rows high stacked top to bottom, white where the page shows through.
// The content is drawn here from plain shapes and a seeded noise, so every
// build gives the same pictures.
//   pixora-maskgen OUTDIR
#include "renderers/MaskStrips.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr int Band = px::MaskStrips::FrameHeight;
const QColor Red(255, 0, 0);

// The same noise on every build: one value in [0, 1) per pixel.
double noise(int x, int y, std::uint32_t salt)
{
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xFFFFFF) / double(1 << 24);
}

// The sixteen colours of the small palettes, black first.
QVector<QRgb> palette16()
{
    return {qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

bool save(const QImage& img, const QString& dir, int position, int colours)
{
    QImage out = img;
    if (colours == 16)
        out = img.convertToFormat(QImage::Format_Indexed8, palette16(), Qt::ThresholdDither | Qt::AvoidDither);
    else if (colours == 2)
        out = img.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                  Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(dir).filePath(px::MaskStrips::fileName(position));
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage strip(int width, int frames, QColor fill = Qt::black)
{
    QImage img(width, frames * Band, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// A pointing hand: a raised finger over a closed fist.
QImage hand()
{
    QImage img(29, 39, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawRoundedRect(QRectF(10, 1, 7, 20), 3, 3);     // finger
    p.drawRoundedRect(QRectF(4, 16, 21, 19), 5, 5);    // fist
    p.setBrush(Qt::black);
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(17, 20 + 5 * k, 8, 1));       // folded fingers
    return img;
}

// A mouse pointer: the arrow with its tail.
QImage pointer()
{
    QImage img(29, 39, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    const QPointF arrow[] = {{2, 1}, {2, 30}, {9, 23}, {15, 36}, {20, 34}, {14, 21}, {24, 21}};
    p.drawPolygon(arrow, 7);
    return img;
}

// "Line ON": a red line turning from vertical to horizontal, then opening
// into a white band that grows until the frame is white.
QImage lineOn()
{
    QImage img = strip(128, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int j = 0; j < 20; ++j) {
        const QPointF c(64, j * Band + 64);
        if (j < 10) {
            const double a = (M_PI / 2) * (1 - j / 9.0);
            const QPointF d(std::cos(a) * 90, std::sin(a) * 90);
            p.setPen(QPen(Red, 3));
            p.drawLine(c - d, c + d);
        } else {
            const double h = (j - 9) / 10.0 * Band;
            const QRectF band(0, c.y() - h / 2, 128, h);
            p.fillRect(band, Qt::white);
            if (j < 19) {
                p.fillRect(QRectF(0, band.top() - 2, 128, 2), Red);
                p.fillRect(QRectF(0, band.bottom(), 128, 2), Red);
            }
        }
    }
    return img;
}

// "Lne Off": a white field whose red-edged sides close in to a thin
// vertical line on black.
QImage lineOff()
{
    QImage img = strip(128, 20);
    QPainter p(&img);
    for (int j = 0; j < 20; ++j) {
        const double w = 128 * (1 - j / 19.0);
        const QRectF field(64 - w / 2, j * Band, w, Band);
        p.fillRect(field, Qt::white);
        p.fillRect(QRectF(field.left() - 2, field.top(), 2, Band), Red);
        p.fillRect(QRectF(field.right(), field.top(), 2, Band), Red);
    }
    return img;
}

QPolygonF star(QPointF c, double r)
{
    QPolygonF s;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rr = k % 2 == 0 ? r : r * 0.45;
        s << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    return s;
}

// "Start": a red star growing from the centre, a red flash, then red
// fragments on white thinning out.
QImage startStrip()
{
    QImage img = strip(640, 40);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int j = 0; j < 40; ++j) {
        const QPointF c(320, j * Band + 64);
        if (j < 20) {
            p.setBrush(Red);
            p.drawPolygon(star(c, 4 + j * 17.0));
        } else if (j < 24) {
            p.fillRect(QRectF(0, j * Band, 640, Band), Red);
        } else {
            p.fillRect(QRectF(0, j * Band, 640, Band), Qt::white);
            const int count = 120 * (39 - j) / 15;
            p.setBrush(Red);
            for (int k = 0; k < count; ++k) {
                const double x = noise(k, j, 5) * 640, y = j * Band + noise(k, j, 6) * Band;
                const double s = 3 + noise(k, j, 7) * 6;
                const QPointF tri[] = {{x, y}, {x + s, y + s / 3}, {x + s / 4, y + s}};
                p.drawPolygon(tri, 3);
            }
        }
    }
    return img;
}

// Random dots: a pixel is white once the frame's share passes its noise.
QImage dots(int frames, std::uint32_t salt, const std::function<bool(double r, int j)>& white)
{
    QImage img = strip(640, frames);
    for (int j = 0; j < frames; ++j)
        for (int y = 0; y < Band; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(j * Band + y));
            for (int x = 0; x < 640; ++x)
                row[x] = white(noise(x, y, salt), j) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    return img;
}

QPainterPath heart(QPointF c, double s)
{
    QPainterPath h;
    h.moveTo(c + QPointF(0, s * 0.35));
    h.cubicTo(c + QPointF(-s * 1.1, -s * 0.3), c + QPointF(-s * 0.5, -s * 1.0), c + QPointF(0, -s * 0.4));
    h.cubicTo(c + QPointF(s * 0.5, -s * 1.0), c + QPointF(s * 1.1, -s * 0.3), c + QPointF(0, s * 0.35));
    return h;
}

// "Galb": two red hearts on black growing, then red specks dissolving into white.
QImage hearts()
{
    QImage img = strip(640, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int j = 0; j < 30; ++j) {
        const double top = j * Band;
        if (j < 15) {
            const double s = 6 + j * 9.0;
            p.setBrush(Red);
            p.drawPath(heart(QPointF(220, top + 70), s));
            p.drawPath(heart(QPointF(420, top + 70), s));
        } else {
            p.fillRect(QRectF(0, top, 640, Band), Qt::white);
            p.setBrush(Red);
            const int count = 900 * (29 - j) / 14;
            for (int k = 0; k < count; ++k)
                p.drawRect(QRectF(int(noise(k, j, 11) * 638), top + int(noise(k, j, 12) * 126), 2, 2));
        }
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixora-maskgen OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "%s: cannot create\n", argv[1]);
        return 1;
    }
    bool ok = save(hand(), dir, 1, 16) && save(pointer(), dir, 2, 16) && save(lineOn(), dir, 3, 16)
              && save(lineOff(), dir, 4, 16) && save(startStrip(), dir, 5, 16)
              && save(dots(20, 1, [](double r, int j) { return r < j / 19.0; }), dir, 6, 2)
              && save(dots(20, 2, [](double r, int j) { return r >= j / 19.0; }), dir, 7, 2)
              && save(dots(30, 3, [](double r, int j) { return r >= 0.6 * (1 - j / 29.0); }), dir, 8, 2)
              && save(hearts(), dir, 9, 24);
    return ok ? 0 : 1;
}

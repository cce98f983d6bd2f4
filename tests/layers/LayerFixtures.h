#pragma once
// Small fixtures of the layer tests: strips whose windows each have their own
// colour, tagged files written into a temporary folder, and the comparison
// of a layer with the rectangles it should hold.
#include "platform/PictureBox.h"
#include "platform/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace px::layertest {

// Colour of window i of a test strip: every window its own lit colour.
inline Pixel windowColour(int i)
{
    return makePixel(10 + 20 * i, 200 - 10 * i, 255);
}

// A strip of n windows of w x h, window i filled with windowColour(i).
inline Surface windowStrip(int w, int h, int n)
{
    Surface s(w, h * n);
    for (int i = 0; i < n; ++i)
        s.fillRect(0, i * h, w, h, windowColour(i));
    return s;
}

inline QByteArray taggedBytes(const Surface& s, const char* tag = "VK")
{
    QByteArray b = encodePicture(s, "BMP");
    b[0] = tag[0];
    b[1] = tag[1];
    return b;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pixels of `s` that are not black, as a surface of the same size where
// every rectangle of `rects` (clipped) is `colour` and the rest black.
inline Surface expectedLayer(int w, int h, const std::vector<Rect>& rects, Pixel colour)
{
    Surface e(w, h);
    for (const Rect& r : rects)
        e.fillRect(r.x, r.y, r.w, r.h, colour);
    return e;
}

// The bounding box of the pixels of colour p (w = 0 when there is none).
inline Rect boxOf(const Surface& s, Pixel p)
{
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == pixelRgb(p)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline int litCount(const Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.pixel(x, y) != colors::Black;
    return n;
}

} // namespace px::layertest

namespace px {
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}
} // namespace px

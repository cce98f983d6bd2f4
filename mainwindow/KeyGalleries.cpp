#include "mainwindow/KeyGalleries.h"

#include <QString>

#include <algorithm>

namespace px {

namespace {

// The 3 x 5 digits of the number drawn on a picture without its asset.
constexpr std::array<std::uint16_t, 10> DigitRows = {
    // five rows of three bits, top row in the high bits
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'010'010'010,
    0b111'101'111'101'111, 0b111'101'111'001'111,
};

// Draws `number` in digits `scale` pixels a dot with its top-left at (x, y).
void drawNumber(Surface& s, int number, int x, int y, int scale, Pixel colour)
{
    const QString text = QString::number(number);
    for (int k = 0; k < text.size(); ++k) {
        const int d = text[k].digitValue();
        if (d < 0)
            continue;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (DigitRows[d] & (1u << (14 - (r * 3 + c))))
                    s.fillRect(x + (k * 4 + c) * scale, y + r * scale, scale, scale, colour);
    }
}

constexpr Pixel DarkBack = makePixel(16, 16, 16);
constexpr Pixel NumberColour = makePixel(96, 96, 96);

} // namespace

KeyGalleryShape keyGalleryShape(KeyGallery g)
{
    switch (g) {
    case KeyGallery::Backgrund: return {59, 6, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Horizantal: return {16, 6, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Vertical: return {6, 3, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::Center: return {8, 4, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::MultiLine: return {22, 5, QSize(KeyPictureWidth, KeyPictureHeight)};
    case KeyGallery::ForeGround: return {11, 6, QSize(KeyPictureWidth, KeyPictureHeight)};
    }
    return {0, 1, QSize()};
}

QPoint keyGalleryPosition(KeyGallery g, int i)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    const int n = std::max(1, s.rowLength);
    // Floor division, so that a negative element lies before the gallery.
    const int col = ((i % n) + n) % n;
    const int row = (i - col) / n;
    return QPoint(col * (s.picture.width() + 5), row * (s.picture.height() + 5));
}

QSize keyGallerySize(KeyGallery g)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    if (s.count <= 0)
        return QSize();
    const int n = std::max(1, s.rowLength);
    const int cols = std::min(n, s.count);
    const int rows = (s.count + n - 1) / n;
    return QSize(cols * (s.picture.width() + 5) - 5, rows * (s.picture.height() + 5) - 5);
}

const char* keyGalleryName(KeyGallery g)
{
    switch (g) {
    case KeyGallery::Backgrund: return "background";
    case KeyGallery::Horizantal: return "horizontal";
    case KeyGallery::Vertical: return "vertical";
    case KeyGallery::Center: return "center";
    case KeyGallery::MultiLine: return "multiline";
    case KeyGallery::ForeGround: return "foreground";
    }
    return "";
}

bool keyGalleryFromName(const QString& name, KeyGallery& out)
{
    for (KeyGallery g : AllKeyGalleries)
        if (name == QLatin1String(keyGalleryName(g))) {
            out = g;
            return true;
        }
    return false;
}

Surface drawKeyPicture(KeyGallery g, int i, const Paths& paths)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    if (i < 0 || i >= s.count)
        return Surface();
    Surface pic(s.picture.width(), s.picture.height(), DarkBack);
    drawNumber(pic, i, 3, 3, 2, NumberColour);
    return pic;
}

std::vector<Surface> drawKeyGallery(KeyGallery g, const Paths& paths)
{
    const KeyGalleryShape s = keyGalleryShape(g);
    std::vector<Surface> out;
    out.reserve(std::size_t(std::max(0, s.count)));
    for (int i = 0; i < s.count; ++i)
        out.push_back(drawKeyPicture(g, i, paths));
    return out;
}

std::array<Surface, 12> speedPictures()
{
    std::array<Surface, 12> out;
    constexpr int W = SpeedPictureWidth, H = SpeedPictureHeight;
    const Pixel back = makePixel(24, 24, 24);
    const Pixel off = makePixel(60, 60, 60);
    const Pixel lit = makePixel(255, 190, 0);
    // Speeds -3..+3: seven bars growing to the right, lit up to the speed.
    for (int speed = -3; speed <= 3; ++speed) {
        Surface s(W, H, back);
        for (int k = 0; k < 7; ++k) {
            const int h = 4 + 2 * k;
            s.fillRect(2 + k * 4, H - 2 - h, 3, h, k <= speed + 3 ? lit : off);
        }
        out[std::size_t(speed + 4)] = std::move(s);
    }
    // The right and down arrows; left and up are their mirror images.
    Surface right(W, H, back);
    right.fillRect(6, H / 2 - 2, 18, 4, lit);
    for (int t = 0; t < 8; ++t)   // the head: columns narrowing towards the tip
        right.fillRect(28 - t, H / 2 - t, 1, 2 * t, lit);
    Surface down(W, H, back);
    down.fillRect(W / 2 - 2, 2, 4, 10, lit);
    for (int t = 0; t < 7; ++t)
        down.fillRect(W / 2 - t, 18 - t, 2 * t, 1, lit);
    Surface left(W, H), up(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            left.setPixel(x, y, right.pixel(W - 1 - x, y));
            up.setPixel(x, y, down.pixel(x, H - 1 - y));
        }
    // Horizontal direction 0 moves the text to the right, 1 to the left;
    // vertical direction 0 moves it up, 1 down.
    out[8] = std::move(right);
    out[9] = std::move(left);
    out[10] = std::move(up);
    out[11] = std::move(down);
    return out;
}

} // namespace px

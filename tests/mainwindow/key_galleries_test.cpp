// The effect panel's key pictures and speed pictures: the gallery shapes and
// the position rule, the pictures each gallery draws from the program's
// renderers and layers, and what a missing resource folder gives.
#include "mainwindow/KeyGalleries.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

using namespace px;

namespace {

Paths sharePaths()
{
    Paths p;
    p.shareDir = QStringLiteral(PIXORA_SHARE_DIR);
    return p;
}

// Pixels that are lit LEDs (any channel above 100).
int litPixels(const Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Pixel p = s.pixel(x, y);
            n += pixelRed(p) > 100 || pixelGreen(p) > 100 || pixelBlue(p) > 100;
        }
    return n;
}

} // namespace

TEST(KeyGalleries, ShapesAndNames)
{
    struct Case {
        KeyGallery g;
        int count, rowLength;
        const char* name;
    };
    const Case cases[] = {
        {KeyGallery::Backgrund, 59, 6, "background"}, {KeyGallery::Horizantal, 16, 6, "horizontal"},
        {KeyGallery::Vertical, 6, 3, "vertical"},     {KeyGallery::Center, 8, 4, "center"},
        {KeyGallery::MultiLine, 22, 5, "multiline"},  {KeyGallery::ForeGround, 11, 6, "foreground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyGalleryShape s = keyGalleryShape(c.g);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.rowLength, c.rowLength);
        EXPECT_EQ(s.picture, QSize(KeyPictureWidth, KeyPictureHeight));
        EXPECT_STREQ(keyGalleryName(c.g), c.name);
        KeyGallery back{};
        ASSERT_TRUE(keyGalleryFromName(QString::fromLatin1(c.name), back));
        EXPECT_EQ(back, c.g);
        // Every gallery fits the 834-pixel panel page beside its controls;
        // the galleries that do not scroll fit its 283-pixel height.
        const QSize size = keyGallerySize(c.g);
        EXPECT_LE(size.width(), 620);
        if (c.g != KeyGallery::Backgrund && c.g != KeyGallery::ForeGround) {
            EXPECT_LE(size.height(), 283);
        }
    }
    KeyGallery unused{};
    EXPECT_FALSE(keyGalleryFromName("Background", unused));
    EXPECT_FALSE(keyGalleryFromName("", unused));
    // The background gallery scrolls in its 271-pixel window.
    EXPECT_GT(keyGallerySize(KeyGallery::Backgrund).height(), KeyGalleryWindowHeight);
}

TEST(KeyGalleries, PositionsFollowTheRowRule)
{
    const int w = KeyPictureWidth + 5, h = KeyPictureHeight + 5;
    struct Case {
        KeyGallery g;
        int i;
        QPoint at;
    };
    const Case cases[] = {
        {KeyGallery::Backgrund, 0, {0, 0}},        {KeyGallery::Backgrund, 5, {5 * w, 0}},
        {KeyGallery::Backgrund, 6, {0, h}},        {KeyGallery::Backgrund, 58, {4 * w, 9 * h}},
        {KeyGallery::Vertical, 3, {0, h}},         {KeyGallery::Vertical, 5, {2 * w, h}},
        {KeyGallery::Center, 7, {3 * w, h}},       {KeyGallery::MultiLine, 21, {w, 4 * h}},
        {KeyGallery::ForeGround, 10, {4 * w, h}},  {KeyGallery::Horizantal, 15, {3 * w, 2 * h}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyGalleryPosition(c.g, c.i), c.at) << keyGalleryName(c.g) << ' ' << c.i;
    // The gallery's extent ends at its last row's lowest picture.
    EXPECT_EQ(keyGallerySize(KeyGallery::Backgrund), QSize(6 * w - 5, 10 * h - 5));
    EXPECT_EQ(keyGallerySize(KeyGallery::Vertical), QSize(3 * w - 5, 2 * h - 5));
}

TEST(KeyGalleries, SpeedPicturesAreDistinctAndSized)
{
    const auto pics = speedPictures();
    EXPECT_TRUE(pics[0].isNull());
    std::vector<Surface> seen;
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pics[std::size_t(i)].width(), SpeedPictureWidth);
        EXPECT_EQ(pics[std::size_t(i)].height(), SpeedPictureHeight);
        for (const Surface& s : seen)
            EXPECT_FALSE(s == pics[std::size_t(i)]);
        seen.push_back(pics[std::size_t(i)]);
    }
    // A faster speed lights more than a slower one.
    for (int i = 1; i < 7; ++i)
        EXPECT_LT(litPixels(pics[std::size_t(i)]), litPixels(pics[std::size_t(i + 1)])) << i;
    // The two arrows of a direction are mirror images.
    const int W = SpeedPictureWidth, H = SpeedPictureHeight;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_EQ(pics[8].pixel(x, y), pics[9].pixel(W - 1 - x, y)) << x << ',' << y;
            ASSERT_EQ(pics[10].pixel(x, y), pics[11].pixel(x, H - 1 - y)) << x << ',' << y;
        }
    EXPECT_EQ(speedPictures()[5], pics[5]);
}

TEST(KeyGalleries, EveryGalleryDrawsItsCountAtItsSize)
{
    for (KeyGallery g : AllKeyGalleries) {
        SCOPED_TRACE(keyGalleryName(g));
        const std::vector<Surface> pics = drawKeyGallery(g, sharePaths());
        const KeyGalleryShape s = keyGalleryShape(g);
        ASSERT_EQ(int(pics.size()), s.count);
        for (const Surface& p : pics) {
            EXPECT_EQ(p.width(), s.picture.width());
            EXPECT_EQ(p.height(), s.picture.height());
        }
        EXPECT_TRUE(drawKeyPicture(g, -1, sharePaths()).isNull());
        EXPECT_TRUE(drawKeyPicture(g, s.count, sharePaths()).isNull());
    }
}

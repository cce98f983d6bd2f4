// The effect panel's key pictures and speed pictures: the gallery shapes and
// the position rule, the pictures each gallery draws from the program's
// renderers and layers, and what a missing resource folder gives.
#include "mainwindow/KeyGalleries.h"
#include "model/EffectNumbers.h"

#include "platform/PictureFile.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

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
        {KeyGallery::Backgrund, BackgroundCount + 1, 6, "background"},
        {KeyGallery::Horizantal, HorizontalStyleCount, 6, "horizontal"},
        {KeyGallery::Vertical, VerticalStyleCount, 3, "vertical"},
        {KeyGallery::Center, CenterStyleCount, 4, "center"},
        {KeyGallery::MultiLine, PageEffectCount, 5, "multiline"},
        {KeyGallery::ForeGround, ForegroundKinds + 1, 6, "foreground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyGalleryShape s = keyGalleryShape(c.g);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.rowLength, c.rowLength);
        EXPECT_EQ(s.picture, QSize(KeyPictureWidth, c.g == KeyGallery::ForeGround ? ForegroundPictureHeight
                                                                                  : KeyPictureHeight));
        EXPECT_STREQ(keyGalleryName(c.g), c.name);
        KeyGallery back{};
        ASSERT_TRUE(keyGalleryFromName(QString::fromLatin1(c.name), back));
        EXPECT_EQ(back, c.g);
        // Every gallery fits the 834-pixel panel page beside its controls;
        // the galleries that do not scroll fit its 283-pixel height.
        const QSize size = keyGallerySize(c.g);
        EXPECT_LE(size.width(), 620);
        if (c.g != KeyGallery::Backgrund) {
            EXPECT_LE(size.height(), c.g == KeyGallery::ForeGround ? KeyGalleryWindowHeight : 283);
        }
    }
    KeyGallery unused{};
    EXPECT_FALSE(keyGalleryFromName("Background", unused));
    EXPECT_FALSE(keyGalleryFromName("", unused));
    // A gallery number outside the six has nothing to draw.
    const auto none = static_cast<KeyGallery>(99);
    EXPECT_EQ(keyGalleryShape(none).count, 0);
    EXPECT_TRUE(keyGallerySize(none).isEmpty());
    EXPECT_TRUE(drawKeyGallery(none, sharePaths()).empty());
    EXPECT_TRUE(drawKeyPicture(none, 0, sharePaths()).isNull());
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
        {KeyGallery::ForeGround, 10, {4 * w, ForegroundPictureHeight + 5}},
        {KeyGallery::Horizantal, 15, {3 * w, 2 * h}},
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

namespace {

// Each gallery drawn once from the build's resource folder, shared by the
// tests below.
const std::vector<Surface>& gallery(KeyGallery g)
{
    static std::map<KeyGallery, std::vector<Surface>> drawn;
    auto it = drawn.find(g);
    if (it == drawn.end())
        it = drawn.emplace(g, drawKeyGallery(g, sharePaths())).first;
    return it->second;
}

int distinct(const std::vector<Surface>& pics)
{
    int n = 0;
    for (std::size_t i = 0; i < pics.size(); ++i)
        n += std::none_of(pics.begin(), pics.begin() + std::ptrdiff_t(i), [&](const Surface& s) { return s == pics[i]; });
    return n;
}

} // namespace

TEST(KeyGalleries, BackgroundNoneIsDarkAndTheStripsShow)
{
    const std::vector<Surface>& bg = gallery(KeyGallery::Backgrund);
    ASSERT_EQ(bg.size(), 59u);
    EXPECT_EQ(litPixels(bg[0]), 0);
    EXPECT_GT(litPixels(bg[1]), 0);
    EXPECT_GT(litPixels(bg[2]), 0);
    EXPECT_FALSE(bg[1] == bg[2]);
    EXPECT_FALSE(bg[4] == bg[0]);   // the rays, drawn without a strip
    // Almost every strip shows something of its own (two backgrounds cut
    // the same window of one picture on a board this small).
    EXPECT_GE(distinct(bg), 57);
    // Each strip with bright LEDs, even where its pieces pass outside the
    // small sample board (15); the dim rays differ from "none" above.
    for (int k = 1; k < 59; ++k)
        if (k != 4)
            EXPECT_GT(litPixels(bg[std::size_t(k)]), 0) << k;
}

TEST(KeyGalleries, EveryTextStyleAndForegroundKindDrawsItsOwnPicture)
{
    struct Case {
        KeyGallery g;
        int distinctAtLeast;
    };
    // Two page changes of the multi-page text reach the same half-way frame.
    const Case cases[] = {{KeyGallery::Horizantal, 16}, {KeyGallery::Vertical, 6}, {KeyGallery::Center, 8},
                          {KeyGallery::MultiLine, 21},  {KeyGallery::ForeGround, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(keyGalleryName(c.g));
        const std::vector<Surface>& pics = gallery(c.g);
        EXPECT_GE(distinct(pics), c.distinctAtLeast);
        for (std::size_t i = 0; i < pics.size(); ++i) {
            if (c.g == KeyGallery::ForeGround && i == 0)
                EXPECT_EQ(litPixels(pics[i]), 0);   // none
            else
                EXPECT_GT(litPixels(pics[i]), 20) << i;
        }
    }
}

TEST(KeyGalleries, MissingResourceFolderGivesDarkNumberedPictures)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Paths paths;
    paths.shareDir = empty.path();
    for (KeyGallery g : {KeyGallery::Backgrund, KeyGallery::ForeGround}) {
        SCOPED_TRACE(keyGalleryName(g));
        const std::vector<Surface> pics = drawKeyGallery(g, paths);
        ASSERT_EQ(int(pics.size()), keyGalleryShape(g).count);
        for (std::size_t i = 0; i < pics.size(); ++i) {
            if (g == KeyGallery::Backgrund && i == 4)
                continue;   // the rays need no file
            EXPECT_EQ(litPixels(pics[i]), 0) << i;
        }
        // The numbers tell the pictures apart.
        EXPECT_FALSE(pics[1] == pics[2]);
        EXPECT_FALSE(pics[0] == pics[1]);
    }
    // The text galleries need no file; the page changes that use mask
    // strips draw without them.
    const std::vector<Surface> pages = drawKeyGallery(KeyGallery::MultiLine, paths);
    EXPECT_EQ(pages.size(), 22u);
    // A folder that does not exist at all is the same.
    paths.shareDir = empty.filePath("nothing/here");
    EXPECT_EQ(litPixels(drawKeyPicture(KeyGallery::Backgrund, 7, paths)), 0);
    EXPECT_EQ(litPixels(drawKeyPicture(KeyGallery::ForeGround, 3, paths)), 0);
}

TEST(KeyGalleries, DrawingTwiceGivesTheSamePixels)
{
    // The multi-page changes shake with the seeded random source; the
    // foregrounds and backgrounds play their strips from the same phase.
    for (KeyGallery g : {KeyGallery::MultiLine, KeyGallery::ForeGround, KeyGallery::Horizantal})
        EXPECT_TRUE(drawKeyGallery(g, sharePaths()) == gallery(g)) << keyGalleryName(g);
    // One picture alone, or a gallery drawn a picture at a time, is the
    // picture of the whole gallery.
    KeyGalleryDrawer drawer(KeyGallery::MultiLine, sharePaths());
    for (int i = 0; i < PageEffectCount; ++i) {
        ASSERT_EQ(drawer.next(), i);
        EXPECT_TRUE(drawer.drawNext() == gallery(KeyGallery::MultiLine)[std::size_t(i)]) << i;
    }
    EXPECT_TRUE(drawer.done());
    EXPECT_TRUE(drawer.drawNext().isNull());
    EXPECT_TRUE(drawKeyPicture(KeyGallery::MultiLine, PageEffectCount - 1, sharePaths()) ==
                gallery(KeyGallery::MultiLine)[PageEffectCount - 1]);
    for (int k : {1, 4, 17, 58})
        EXPECT_TRUE(drawKeyPicture(KeyGallery::Backgrund, k, sharePaths()) == gallery(KeyGallery::Backgrund)[std::size_t(k)])
            << k;
}

TEST(KeyGalleries, ToolWritesEachPictureAsPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const test::ToolRun r = test::runTool({"key-gallery", "center", "--out", dir.filePath("c")});
    ASSERT_EQ(r.exitCode, 0) << r.errText().toStdString();
    EXPECT_EQ(r.outText(), QString("pictures=8\n"));
    for (int i = 0; i < CenterStyleCount; ++i) {
        const PictureResult p = loadPicture(dir.filePath(QStringLiteral("c/key-%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(p.ok()) << i;
        EXPECT_TRUE(p.surface == gallery(KeyGallery::Center)[std::size_t(i)]) << i;
    }
    const test::ToolRun speed = test::runTool({"key-gallery", "speed", "--out", dir.filePath("s")});
    ASSERT_EQ(speed.exitCode, 0);
    EXPECT_TRUE(loadPicture(dir.filePath("s/speed-11.png")).surface == speedPictures()[11]);

    // Bad input changes nothing and says why.
    for (const QStringList& args : {QStringList{"key-gallery", "sideways", "--out", dir.filePath("x")},
                                    QStringList{"key-gallery", "center"}, QStringList{"key-gallery", "--out", dir.filePath("x")}}) {
        const test::ToolRun bad = test::runTool(args);
        EXPECT_EQ(bad.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(bad.errText().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
}

// The foreground layer: which sheet a kind takes on which board, the
// shipped sheets' sizes, recolouring, positions of a few kinds at given
// phases, and the boards on which a piece has no room to move.
#include "LayerFixtures.h"

#include "foundation/LedColor.h"
#include "layers/ForegroundLayer.h"

#include <QTemporaryDir>

using namespace px;
using namespace px::layertest;

namespace {

TEST(ForegroundPicture, ChoiceByKindAndBoardHeight)
{
    struct Case {
        int k, H, index;
    };
    const Case cases[] = {{1, 32, 1},  {2, 16, 2},  {3, 32, 3},  {4, 64, 4},   {5, 128, 5}, {6, 32, 6},
                          {6, 48, 7},  {6, 64, 7},  {6, 16, 8},  {6, 128, 8},  {7, 32, 9},  {8, 32, 10},
                          {9, 32, 13}, {9, 48, 12}, {9, 64, 11}, {9, 16, 11},  {10, 32, 14}, {0, 32, 0},
                          {11, 32, 0}, {-1, 32, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(foregroundPictureIndex(c.k, c.H), c.index) << c.k << " on " << c.H;
}

TEST(ForegroundPicture, ShippedSheetsHaveTheirSizes)
{
    for (int i = 1; i <= ForegroundSheets; ++i) {
        const ForegroundSheet s = foregroundSheet(i);
        const PictureResult r = loadPicture(foregroundFile(QStringLiteral(PIXORA_SHARE_DIR), i));
        ASSERT_TRUE(r.ok()) << s.key << ": " << r.error.toStdString();
        EXPECT_EQ(r.surface.width(), s.width) << s.key;
        EXPECT_EQ(r.surface.height(), s.height) << s.key;
        EXPECT_GT(litCount(r.surface), 0) << s.key;
    }
    // The arrow bands are black where nothing is; the pictures from 3 on white.
    const PictureResult arrows = loadPicture(foregroundFile(QStringLiteral(PIXORA_SHARE_DIR), 1));
    EXPECT_EQ(arrows.surface.pixel(0, 0), colors::Black);
    const PictureResult birds = loadPicture(foregroundFile(QStringLiteral(PIXORA_SHARE_DIR), 14));
    EXPECT_EQ(birds.surface.pixel(0, 0), colors::White);
}

TEST(ForegroundPicture, LoaderRecoloursOnlyTheArrows)
{
    const QString share = QStringLiteral(PIXORA_SHARE_DIR);
    LstItem item;
    item.ForeGroundColor = LedGreen;
    PictureBox box;
    item.KeyForeGround = 1;
    Load_PicForGround(item, 32, share, box);
    EXPECT_EQ(box.width(), 112);
    EXPECT_EQ(boxOf(box.image, makePixel(255, 255, 255)).w, 0);
    EXPECT_GT(boxOf(box.image, makePixel(0, 255, 0)).w, 0);

    item.KeyForeGround = 6;
    Load_PicForGround(item, 48, share, box);
    EXPECT_EQ(box.width(), 24);
    EXPECT_GT(boxOf(box.image, makePixel(255, 0, 0)).w, 0); // the ball keeps its red

    // Kind 0 and kinds outside 1..10 leave the box as it was.
    for (int k : {0, 11, -2}) {
        item.KeyForeGround = std::int16_t(k);
        Load_PicForGround(item, 48, share, box);
        EXPECT_EQ(box.width(), 24) << k;
    }

    // A sheet that cannot be read empties the box.
    QTemporaryDir empty;
    item.KeyForeGround = 3;
    QString error;
    Load_PicForGround(item, 32, empty.path(), box, &error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(box.width(), 0);
}

PictureBox sheetOf(const Surface& s)
{
    PictureBox b;
    b.load(s);
    return b;
}

TEST(ForegroundLayer, NothingForKindZeroOrOutsideTheTen)
{
    const PictureBox sheet = sheetOf(windowStrip(16, 16, 8));
    for (int k : {0, 11, -1}) {
        PictureBox layer(64, 32, makePixel(9, 9, 9));
        const Surface before = layer.image;
        ShowForGround(ForegroundInput{64, 32, k, 10}, sheet, layer);
        EXPECT_EQ(layer.image, before) << k;
    }
}

TEST(ForegroundLayer, ArrowBandsAlongTheBottom)
{
    // Band b coloured windowColour(b): 7 bands of 16 rows, 20 wide.
    const PictureBox sheet = sheetOf(windowStrip(20, 16, 7));
    for (double p : {0.0, 7.0, 3.4}) {
        PictureBox layer(50, 32);
        ShowForGround(ForegroundInput{50, 32, 2, p}, sheet, layer);
        const int band = int(std::nearbyint(p)) % 7;
        EXPECT_EQ(boxOf(layer.image, windowColour(band)), (Rect{0, 16, 50, 16})) << p;
        EXPECT_EQ(litCount(layer.image), 50 * 16);
    }
}

TEST(ForegroundLayer, SecondCloudReachesTheBoardAtPhase198)
{
    // Every cloud is solid red; the first and third are elsewhere at these phases.
    const PictureBox sheet = sheetOf(Surface(52, 144, makePixel(255, 0, 0)));
    PictureBox at197(100, 48), at198(100, 48);
    ShowForGround(ForegroundInput{100, 48, 3, 197}, sheet, at197);
    ShowForGround(ForegroundInput{100, 48, 3, 198}, sheet, at198);
    EXPECT_EQ(at197.image.pixel(0, 10), colors::Black);
    EXPECT_EQ(at198.image.pixel(0, 10), makePixel(255, 0, 0));
    EXPECT_EQ(at198.image.pixel(1, 10), colors::Black);
    // The first cloud at nearest(198 / 3 - 52) = 14, the third at 100 - 52 - nearest(39.6 - 52) = 60.
    EXPECT_EQ(at198.image.pixel(14, 0), makePixel(255, 0, 0));
    EXPECT_EQ(at198.image.pixel(13, 0), colors::Black);
    EXPECT_EQ(at198.image.pixel(60, 47), makePixel(255, 0, 0));
}

TEST(ForegroundLayer, BallsBounceBetweenTheEdges)
{
    const PictureBox sheet = sheetOf(windowStrip(16, 16, 8));
    PictureBox layer(64, 32);
    // p = 10: ball 1 frame 5 at (|10 - 48|, |10 - 16|) = (38, 6); ball 2 frame
    // nearest(3.33) = 3, q = 5, at (43, 11), drawn over ball 1.
    ShowForGround(ForegroundInput{64, 32, 6, 10}, sheet, layer);
    EXPECT_EQ(layer.image.pixel(38, 6), windowColour(5));
    EXPECT_EQ(layer.image.pixel(37, 6), colors::Black);
    EXPECT_EQ(boxOf(layer.image, windowColour(3)), (Rect{43, 11, 16, 16}));

    // A ball as wide as the board has no room: nothing is drawn.
    PictureBox narrow(16, 32);
    ShowForGround(ForegroundInput{16, 32, 6, 10}, sheet, narrow);
    EXPECT_EQ(litCount(narrow.image), 0);

    // On a board lower than the ball it stays below the board.
    const PictureBox big = sheetOf(windowStrip(32, 32, 8));
    PictureBox low(64, 16);
    for (double p : {0.0, 5.0, 17.0, 40.0}) {
        ShowForGround(ForegroundInput{64, 16, 6, p}, big, low);
        EXPECT_EQ(litCount(low.image), 0) << p;
    }
}

TEST(ForegroundLayer, FishOnABoardSixteenHigh)
{
    // Pose columns: 0 red, 24 green, 48 blue, 72 yellow.
    Surface s(96, 192, colors::White);
    const Pixel poses[] = {makePixel(255, 0, 0), makePixel(0, 255, 0), makePixel(0, 0, 255), makePixel(255, 255, 0)};
    for (int i = 0; i < 4; ++i)
        s.fillRect(24 * i, 0, 24, 192, poses[i]);
    const PictureBox sheet = sheetOf(s);
    for (double p : {0.0, 30.0, 61.0}) {
        PictureBox layer(64, 16);
        ShowForGround(ForegroundInput{64, 16, 8, p}, sheet, layer);
        // Fish A keeps to row 0; fish B (red and yellow) is below the board.
        const Rect a = boxOf(layer.image, poses[1]);
        if (a.w > 0) {
            EXPECT_EQ(a.y, 0) << p;
        }
        EXPECT_EQ(boxOf(layer.image, poses[0]).w, 0) << p;
        EXPECT_EQ(boxOf(layer.image, poses[3]).w, 0) << p;
    }
}

TEST(ForegroundLayer, WindowHalvesOnABoardSixteenHigh)
{
    // Sheet of 128 x 64 frames: left half red, right half green.
    Surface s(128, 64 * 3, colors::White);
    s.fillRect(0, 0, 64, 192, makePixel(255, 0, 0));
    s.fillRect(64, 0, 64, 192, makePixel(0, 255, 0));
    s.fillRect(16, 0, 48, 192, makePixel(0, 0, 255));  // beyond the top-left corner
    const PictureBox sheet = sheetOf(s);
    PictureBox layer(80, 16);
    ShowForGround(ForegroundInput{80, 16, 9, 4}, sheet, layer);
    EXPECT_EQ(boxOf(layer.image, makePixel(255, 0, 0)), (Rect{0, 0, 16, 16}));
    // The 16 x 16 piece right of the corner lands at the right edge.
    EXPECT_EQ(boxOf(layer.image, makePixel(0, 0, 255)), (Rect{64, 0, 16, 16}));
    EXPECT_EQ(boxOf(layer.image, makePixel(0, 255, 0)).w, 0);
}

TEST(ForegroundLayer, BirdsNeedRoomToFly)
{
    const PictureBox sheet = sheetOf(Surface(96, 48, makePixel(255, 0, 255)));
    PictureBox flat(64, 16);
    ShowForGround(ForegroundInput{64, 16, 10, 50}, sheet, flat);
    EXPECT_EQ(litCount(flat.image), 0);

    // p = 100 on 64 x 32: x = (50 mod 169) - 41 = 9, y = |5 - 16| = 11; the
    // return pose at 2W - x - 41 = 78, off the board.
    PictureBox layer(64, 32);
    ShowForGround(ForegroundInput{64, 32, 10, 100}, sheet, layer);
    EXPECT_EQ(boxOf(layer.image, makePixel(255, 0, 255)), (Rect{9, 11, 41, 16}));
}

} // namespace

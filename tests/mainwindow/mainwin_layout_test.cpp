// Board-size layout, the LED grid and the magnified preview.
#include "model/BoardLayout.h"
#include "platform/PictureFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

namespace {

// One board size in LEDs with the window width in pixels and the zoom expected for it. The
// instantiation list below supplies the rows, so a new size needs only a new row.
struct ZoomCase {
    int W, H, windowWidth, zoom;
};

class ZoomTable : public ::testing::TestWithParam<ZoomCase> {};

// The height sets an upper limit first: heights 32, 48 and 64 give 6, 4 and 3, each filling 192
// pixels. The width can then lower it: 128 LEDs in 1074 pixels would allow 8, yet a height of 32
// already holds it at 6. At a window width of 1024 the same board at height 16 gets 5, because the
// room has shrunk by 342 pixels to 732 and 6 x 128 = 768 no longer fits.
TEST_P(ZoomTable, FollowsHeightThenWidthAndNeverTwo)
{
    const ZoomCase c = GetParam();
    EXPECT_EQ(computeZoom(c.W, c.H, c.windowWidth), c.zoom) << c.W << " x " << c.H;
}

INSTANTIATE_TEST_SUITE_P(Boards, ZoomTable,
                         ::testing::Values(ZoomCase{64, 16, 1366, 10}, ZoomCase{128, 32, 1366, 6},
                                           ZoomCase{128, 48, 1366, 4}, ZoomCase{128, 64, 1366, 3},
                                           ZoomCase{128, 80, 1366, 1}, ZoomCase{128, 96, 1366, 1},
                                           ZoomCase{128, 128, 1366, 1},
                                           // 2 x 512 = 1024 fits 1074, but a zoom of 2 becomes 1.
                                           ZoomCase{512, 32, 1366, 1},
                                           // 4 x 256 = 1024 fits 1074 pixels.
                                           ZoomCase{256, 32, 1366, 4},
                                           // A narrow window lowers the zoom.
                                           ZoomCase{128, 16, 1024, 5}));

TEST(BoardLayout, PlacesPreviewFrameAndLabel)
{
    const BoardLayout l = computeBoardLayout(64, 16, 1366, 0, 0);
    EXPECT_EQ(l.zoom, 10);
    // The preview measures 64 x 10 by 16 x 10, and its top is 35 + 55 = 90.
    EXPECT_EQ(l.playBox, (Rect{293, (230 - 160) / 2 + 55, 640, 160}));
    // The frame stands 8 pixels outside the preview on each side, which adds 16 to both sizes: 640
    // becomes 656 and 160 becomes 176.
    EXPECT_EQ(l.shape, (Rect{285, l.playBox.y - 8, 656, 176}));
    EXPECT_EQ(l.sizeLabel, QStringLiteral("Display Size : 64 X 16 Pixel    "));
    EXPECT_TRUE(l.clockButtonVisible);
    EXPECT_EQ(l.colorCount, 1);
}

TEST(BoardLayout, WidePreviewIsNotCentredAndStaysAt192)
{
    const BoardLayout l = computeBoardLayout(1024, 32, 1920, 0, 1);
    EXPECT_EQ(l.zoom, 1);
    EXPECT_EQ(l.playBox.x, 192);
    EXPECT_EQ(l.playBox.w, 1024);
}

TEST(BoardLayout, ClockButtonAndColourModeFollowTheSettings)
{
    // The fourth argument decides the button: 3 still shows it, 4 hides it.
    EXPECT_FALSE(computeBoardLayout(128, 32, 1366, 4, 0).clockButtonVisible);
    EXPECT_TRUE(computeBoardLayout(128, 32, 1366, 3, 0).clockButtonVisible);
    // The last argument counts from zero, so mode 2 means three colours. A mode outside the known
    // ones gives -1 instead of a usable count.
    EXPECT_EQ(computeBoardLayout(128, 32, 1366, 0, 2).colorCount, 3);
    EXPECT_EQ(computeBoardLayout(128, 32, 1366, 0, 7).colorCount, -1);
}

TEST(ZoomGrid, LinesEveryZoomPixelsInNearBlack)
{
    // The box starts without a size; drawZoomGrid has to give it one before it draws.
    PictureBox lines;
    drawZoomGrid(lines, 60, 30, 10);
    ASSERT_EQ(lines.width(), 60);
    ASSERT_EQ(lines.height(), 30);
    const Pixel grid = mainlayout::GridLine;
    // Lines lie where x or y is a multiple of the zoom, starting at 0. The points (5, 5) and (11,
    // 11) fall between them.
    EXPECT_EQ(lines.image.pixel(0, 5), grid);
    EXPECT_EQ(lines.image.pixel(10, 5), grid);
    EXPECT_EQ(lines.image.pixel(5, 20), grid);
    EXPECT_EQ(lines.image.pixel(5, 5), colors::Black);
    EXPECT_EQ(lines.image.pixel(11, 11), colors::Black);

    // At zoom 1 every coordinate is a multiple, so a grid would cover the whole picture; none may
    // be drawn. Reusing the box also shows that the earlier lines are gone.
    drawZoomGrid(lines, 40, 20, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(lines.image.pixel(x, y), colors::Black);
}

TEST(ShowZoom, LitLedFillsItsBlockButForTheGridAndBlackStaysBlack)
{
    MainSurfaces s;
    const int W = 4, H = 2, zoom = 5;
    Surface frame(W, H, colors::Black);
    // SHOW_ZOOM is given no zoom value, so the picture and the grid are both sized for it
    // beforehand: 4 x 5 = 20 by 2 x 5 = 10.
    s.Pic_Zoom.setSize(W * zoom, H * zoom);
    drawZoomGrid(s.Pic_Zoom_Lines, W * zoom, H * zoom, zoom);
    const Pixel red = makePixel(255, 0, 0);
    frame.setPixel(1, 0, red);
    s.Pic_Zoom.image.fill(makePixel(9, 9, 9));   // stale content is cleared

    SHOW_ZOOM(frame, s.Pic_Zoom, s.Pic_Zoom_Lines);

    for (int y = 0; y < zoom; ++y)
        for (int x = zoom; x < 2 * zoom; ++x) {
            // LED (1, 0) covers x 5 to 9 and y 0 to 4. The grid takes its left column and top row,
            // leaving 4 x 4 red pixels.
            const bool gridLine = x == zoom || y == 0;
            EXPECT_EQ(s.Pic_Zoom.image.pixel(x, y), gridLine ? mainlayout::GridLine : red) << x << "," << y;
        }
    // A dark LED stays black inside its block.
    EXPECT_EQ(s.Pic_Zoom.image.pixel(2, 2), colors::Black);
    // This point belongs to LED (2, 1), since 12 / 5 = 2 and 7 / 5 = 1.
    EXPECT_EQ(s.Pic_Zoom.image.pixel(12, 7), colors::Black);
}

// The frame loop's pictures of these names.
struct WorkPictures {
    // sizeWorkPictures accepts this test's own struct, so it reaches the pictures by member name.
    // Renaming one that it uses stops the build.
    PictureBox Pic_backgroundEnd, Pic_EffectEnd, Pic3DHorizantal, Pic3DHorizantalBoad, PicTemp_Horizantal,
        Pic3DCenter, Pic3DCenterBoad, PicTemp_Center, PicTemp_Center2, PicTemp_Center3, PicTemp_Center4,
        Pic3DVertical, Pic3DVerticalBoad, PicTemp_Vertical, Pic_Show, PicTemp, PicCode, PicCode128Width,
        Pic_FrameUP, Pic_FrameDown, Pic_FrameLeft2, Pic_FrameRight2, Pic_FrameFixImage;
};

TEST(WorkPictures, GetTheirBoardSizes)
{
    WorkPictures s;
    // An unusual starting size tells a kept width from one that was set again.
    s.Pic_FrameUP.setSize(7, 3);
    sizeWorkPictures(s, 128, 32);
    EXPECT_EQ(s.Pic_Show.width(), 128);
    EXPECT_EQ(s.Pic_Show.height(), 32);
    EXPECT_EQ(s.Pic3DHorizantal.width(), 192);
    EXPECT_EQ(s.PicTemp_Vertical.height(), 48);
    EXPECT_EQ(s.PicTemp_Center4.width(), 148);
    EXPECT_EQ(s.PicTemp_Center4.height(), 52);
    EXPECT_EQ(s.PicCode.height(), 128);
    EXPECT_EQ(s.PicCode128Width.width(), 128);
    // The border builder owns the widths of the border sides.
    EXPECT_EQ(s.Pic_FrameUP.width(), 7);
    EXPECT_EQ(s.Pic_FrameUP.height(), 32);
    EXPECT_EQ(s.Pic_FrameFixImage.width(), 128);
}

TEST(AnimationGallery, FolderByHeightAndClassicMode)
{
    EXPECT_EQ(animationFolder("/r", 0, 32), QStringLiteral("/r/Win 32 Bit"));
    EXPECT_EQ(animationFolder("/r", 0, 48), QStringLiteral("/r/Win 64 Bit"));
    EXPECT_EQ(animationFolder("/r", 1, 16), QStringLiteral("/r/98-XP/Win 64 Bit/2"));
    EXPECT_EQ(animationThumbHeight(32), 32);
    EXPECT_EQ(animationThumbHeight(48), 48);
    EXPECT_EQ(animationThumbHeight(128), 64);
}

TEST(AnimationGallery, NineStripsMakeThreeRowsAndBadFilesKeepTheirPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A strip 200 wide and 96 high: the thumbnail starts at row (96 / 2) / 32 * 32 = 32.
    Surface strip(200, 96, colors::Black);
    // Only rows 32 to 63 are coloured; a thumbnail cut from any other band would come out black.
    strip.fillRect(0, 32, 200, 32, makePixel(0, 0, 200));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(savePicture(strip, dir.filePath(QStringLiteral("s%1.OCX").arg(i)), "BMP").isEmpty());
    // The name sorts after s0 to s7, which makes the unreadable file the ninth.
    QFile bad(dir.filePath("zz.OCX"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();

    const AnimationGallery g = buildAnimationGallery(dir.path(), 32);
    ASSERT_EQ(g.files.size(), 9);
    // Cell 0 is the empty choice, so file i sits in cell i + 1. With four cells to a row, ten
    // cells need three rows of 74 pixels, 222 in all.
    ASSERT_EQ(g.cells.size(), 10u);
    EXPECT_EQ(g.height, 222);
    EXPECT_EQ(galleryScrollRange(g.height, 271), 0);
    // The range is the part that does not fit, 222 - 100; a view taller than the gallery gives 0,
    // not a negative number.
    EXPECT_EQ(galleryScrollRange(g.height, 100), 122);

    const GalleryCell& first = g.cells[1];
    ASSERT_EQ(first.thumb.width(), 128);   // cut to 128
    ASSERT_EQ(first.thumb.height(), 32);
    EXPECT_EQ(first.thumb.pixel(5, 5), makePixel(200, 0, 0));   // blue recoloured red
    // Cells are 138 x 74 and the thumbnail is centred: (138 - 128) / 2 = 5 and (74 - 32) / 2 = 21.
    EXPECT_EQ(first.place, (Rect{138 + 5, 21, 128, 32}));
    EXPECT_TRUE(g.cells[9].thumb.isNull());
    // Cell 9 is in row 9 / 4 = 2. A null thumbnail has no height, so its place is the middle of
    // the cell, 74 / 2 = 37.
    EXPECT_EQ(g.cells[9].place.y, 74 * 2 + 37);
}

TEST(AnimationGallery, MissingFolderLeavesOnlyTheEmptyCell)
{
    const AnimationGallery g = buildAnimationGallery("/nonexistent/strips", 32, Surface(20, 10));
    EXPECT_TRUE(g.files.isEmpty());
    ASSERT_EQ(g.cells.size(), 1u);
    EXPECT_EQ(g.height, 74);
    // The picture passed in fills cell 0 and is centred like the others: (138 - 20) / 2 = 59 and
    // (74 - 10) / 2 = 32.
    EXPECT_EQ(g.cells[0].place, (Rect{59, 32, 20, 10}));
}

} // namespace

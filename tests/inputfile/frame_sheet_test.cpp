#include "model/FrameSheet.h"

#include "foundation/Numeric.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

const Pixel Red = makePixel(255, 0, 0);

// The colour that marks cell c of a test sheet: distinct for every c < 65536.
Pixel cellColour(int c)
{
    return makePixel(1 + c % 255, (c / 255) % 256, 7);
}

} // namespace

TEST(FrameSheet, GeometryFollowsTheRowRule)
{
    struct Row {
        int n, W, H;
        FrameSheetGeometry g;
    };
    const Row rows[] = {
        {3, 64, 32, {3, 1, 192, 32}},           // short animation: one row of n cells
        {507, 32, 16, {507, 1, 16224, 16}},     // one short of a full row
        {508, 32, 16, {508, 1, 16256, 16}},     // exactly a full row of 16256 pixels
        {509, 32, 16, {508, 2, 16256, 32}},     // the 509th frame opens a second row
        {254, 64, 32, {254, 1, 16256, 32}},     // W = 64: C = 254
        {255, 64, 32, {254, 2, 16256, 64}},
        {169, 96, 16, {169, 1, 16224, 16}},     // W = 96: C = 169, 16224 pixels wide
        {100, 384, 64, {42, 3, 16128, 192}},    // the widest board: C = 42, 100 = 2 x 42 + 16
        {0, 64, 32, {}},                        // nothing to lay out
        {5, 0, 32, {}},                         // no board
        {-4, 64, 32, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(frameSheetGeometry(r.n, r.W, r.H), r.g) << r.n << " frames on " << r.W << " x " << r.H;
}

TEST(FrameSheet, CapacityKeepsTheSheetWithinThePictureLimits)
{
    // Whole rows of the pixel budget on a large one.
    EXPECT_EQ(frameSheetCapacity(32, 16), 32512);  // 16 Mi pixels / 512 = 32768, whole rows of 508
    EXPECT_EQ(frameSheetCapacity(8, 8), FrameSheetMaxFrames);
    EXPECT_EQ(frameSheetCapacity(64, 32), 8128);   // 16 Mi pixels / 2048 = 8192, whole rows of 254
    EXPECT_EQ(frameSheetCapacity(384, 64), 672);   // 682 cells, 16 rows of 42
    EXPECT_EQ(frameSheetCapacity(0, 32), 0);
    for (const auto& [W, H] : {std::pair{32, 16}, std::pair{64, 32}, std::pair{384, 64}, std::pair{96, 96},
                              std::pair{1024, 512}}) {
        const int cap = frameSheetCapacity(W, H);
        ASSERT_GT(cap, 0);
        const FrameSheetGeometry g = frameSheetGeometry(cap, W, H);
        EXPECT_LE(g.width, Surface::MaxSide);
        EXPECT_LE(g.height, Surface::MaxSide);
        EXPECT_LE(std::int64_t(g.width) * g.height, FrameSheetMaxPixels);
        EXPECT_EQ(frameSheetCount(cap + 1000, W, H), cap);
    }
}

TEST(FrameSheet, ThePlayerFindsEveryCellWhereTheEditorPutIt)
{
    // Sheets of one row, a full row, a second row and a wide board.
    for (const auto& [n, W, H] : {std::tuple{3, 64, 32}, std::tuple{254, 64, 32}, std::tuple{509, 32, 16},
                                 std::tuple{100, 384, 64}}) {
        std::vector<Surface> composed;
        std::vector<int> frames;
        for (int c = 0; c < n; ++c) {
            composed.emplace_back(W, H, cellColour(c));
            frames.push_back(c);
        }
        const Surface sheet = buildFrameSheet(composed, frames, W, H, FitMode::Normal, false);
        ASSERT_EQ(sheet.width(), frameSheetGeometry(n, W, H).width);
        const int perRow = frameSheetCellsPerRow(sheet.width(), W);
        for (int c = 0; c < n; ++c) {
            const Point at = frameSheetCell(c, perRow, W, H);
            ASSERT_EQ(sheet.pixel(at.x, at.y), cellColour(c)) << "cell " << c << " of " << n;
            ASSERT_EQ(sheet.pixel(at.x + W - 1, at.y + H - 1), cellColour(c));
        }
        // Cells after the last frame stay black.
        if (sheet.height() > H) {
            EXPECT_EQ(sheet.pixel(sheet.width() - 1, sheet.height() - 1), colors::Black);
        }
    }
    // W = 64, 254 frames: the last frame is the last cell of the first row.
    EXPECT_EQ(frameSheetCell(253, 254, 64, 32), (Point{253 * 64, 0}));
    // A sheet 2.5 boards wide holds two cells a row.
    EXPECT_EQ(frameSheetCellsPerRow(160, 64), 2);
    EXPECT_EQ(frameSheetCell(3, 2, 64, 32), (Point{64, 32}));
    EXPECT_EQ(frameSheetCellsPerRow(32, 64), 0);
}

TEST(FrameSheet, NegativeSheetTurnsEmptyCellsRed)
{
    std::vector<Surface> composed{Surface(32, 16, Red)};
    const std::vector<int> frames(509, 0);
    const Surface sheet = buildFrameSheet(composed, frames, 32, 16, FitMode::Normal, true);
    ASSERT_EQ(sheet.height(), 32);
    EXPECT_EQ(sheet.pixel(0, 0), colors::Black);        // a lit frame goes dark
    EXPECT_EQ(sheet.pixel(32 * 507, 16), Red);           // an empty cell turns full red
    EXPECT_EQ(sheet.pixel(0, 16), colors::Black);        // frame 509 in column 0 of row 1
}

TEST(FrameSheet, TimedFramesRepeatByTheNearestWholeNumberOfShortestDelays)
{
    struct Row {
        std::vector<int> delays;  // milliseconds
        std::vector<int> frames;
        int unit;
    };
    const Row rows[] = {
        {{100, 100, 300}, {0, 1, 2, 2, 2}, 100},
        {{0, 0}, {0, 1}, 1},                 // no delay: one entry each
        {{10, 10, 10}, {0, 1, 2}, 10},
        {{240, 100}, {0, 0, 1}, 100},        // 2.4 units: two
        {{250, 100}, {0, 0, 0, 1}, 100},     // 2.5 units: three
        {{260, 100}, {0, 0, 0, 1}, 100},
        {{40, 100}, {0, 1, 1, 1}, 40},       // 2.5 units, halves up
        {{70, 100}, {0, 1}, 70},             // 1.43 units: one
        {{0, 30}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
    };
    for (const Row& r : rows) {
        const TimedFrames t = expandTimedFrames(r.delays, 1000);
        EXPECT_EQ(t.frames, r.frames) << r.delays[0] << ", " << r.delays[1];
        EXPECT_EQ(t.unit, r.unit);
        EXPECT_FALSE(t.cut);
    }
    // Delays of 10 and 655350 ms (the largest a file gives): the cap cuts
    // the list.
    const std::vector<int> longest{10, 655350};
    const TimedFrames t = expandTimedFrames(longest, FrameSheetMaxFrames);
    EXPECT_EQ(t.frames.size(), std::size_t(FrameSheetMaxFrames));
    EXPECT_TRUE(t.cut);
    const std::vector<int> ms{1, 1001};
    EXPECT_EQ(expandTimedFrames(ms, FrameSheetMaxFrames).frames.size(), 1002u);
    const TimedFrames cut = expandTimedFrames(ms, 300);
    EXPECT_EQ(cut.frames.size(), 300u);
    EXPECT_TRUE(cut.cut);
    EXPECT_TRUE(expandTimedFrames({}, 10).frames.empty());
}

TEST(FrameSheet, RedAndNegativeRed)
{
    Surface p(2, 1);
    p.setPixel(0, 0, makePixel(0x10, 0x21, 0x40));
    p.setPixel(1, 0, makePixel(0, 0, 0));
    toRed(p);
    EXPECT_EQ(p.pixel(0, 0), makePixel(0x71, 0, 0));
    EXPECT_EQ(p.pixel(1, 0), colors::Black);
    toRed(p, true);
    EXPECT_EQ(p.pixel(0, 0), makePixel(0x8E, 0, 0));
    EXPECT_EQ(p.pixel(1, 0), Red);
}

TEST(FrameSheet, FitPlacesTheCanvasOnTheBoard)
{
    // The lit rectangle of a fitted canvas, found by scanning.
    const auto litRect = [](const Surface& s) {
        int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != colors::Black) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    };
    struct Row {
        int fw, fh;
        FitMode fit;
        Rect lit;
    };
    const Row rows[] = {
        {40, 19, FitMode::Normal, {12, 6, 40, 19}},      // 6.5 goes to the even 6
        {40, 17, FitMode::Normal, {12, 8, 40, 17}},      // 7.5 goes to 8
        {41, 16, FitMode::Normal, {11, 8, 41, 16}},      // 11.5 taken down
        {100, 40, FitMode::Normal, {0, 0, 64, 32}},      // larger than the board: cut on both sides
        {20, 10, FitMode::Stretch, {0, 0, 64, 32}},
        {20, 20, FitMode::FitHeight, {16, 0, 32, 32}},
        {10, 5, FitMode::FitHeight, {0, 0, 64, 32}},
        {32, 8, FitMode::FitWidth, {0, 8, 64, 16}},
        {64, 64, FitMode::FitWidth, {0, 0, 64, 32}},     // taller than the board: cut top and bottom
    };
    for (const Row& r : rows) {
        const Surface fitted = fitOnBoard(Surface(r.fw, r.fh, Red), 64, 32, r.fit);
        ASSERT_EQ(fitted.width(), 64);
        ASSERT_EQ(fitted.height(), 32);
        EXPECT_EQ(litRect(fitted), r.lit) << r.fw << " x " << r.fh << " fit " << int(r.fit);
    }
    // Nothing to fit, or no board.
    EXPECT_EQ(litRect(fitOnBoard(Surface(), 64, 32, FitMode::Stretch)), Rect{});
    EXPECT_TRUE(fitOnBoard(Surface(4, 4, Red), 0, 32, FitMode::Normal).isNull());
    // A sliver fitted to the height is wider than any board: clipped, not allocated.
    const Surface sliver = fitOnBoard(Surface(16000, 1, Red), 64, 32, FitMode::FitHeight);
    EXPECT_EQ(sliver.pixel(0, 0), Red);
}

#include "renderers/InputFilePlayer.h"

#include "model/FrameSheet.h"
#include "renderers/RenderRig.h"

#include <gtest/gtest.h>

using namespace px;
using px::rendertest::RenderRig;

namespace {

Pixel cellColour(int c)
{
    return makePixel(10 + c, 200, 3);
}

// A sheet of n cells, `perRow` a row, each filled with its own colour.
Surface sheetOf(int n, int perRow, int W, int H, int extraWidth = 0)
{
    const int rows = (n + perRow - 1) / perRow;
    Surface s(perRow * W + extraWidth, std::max(rows, 1) * H);
    for (int c = 0; c < n; ++c) {
        const Point at = frameSheetCell(c, perRow, W, H);
        s.fillRect(at.x, at.y, W, H, cellColour(c));
    }
    return s;
}

struct PlayRun {
    std::vector<int> cells;  // the cell drawn on each pass, -1 for none
    int passes = 0;
};

const Surface& layer(RenderRig& rig)
{
    return rig.pics().Pic_EffectEnd.image;
}

// The player on the cleared layer at the current counters.
void draw(RenderRig& rig)
{
    clearPicture(rig.pics().Pic_EffectEnd);
    rig.renderers->ShowEffectInputFile(rig.pics().Pic_EffectEnd);
}

// Plays the item as the frame loop does, from ItemProgress = start, until it ends.
PlayRun play(RenderRig& rig, double start = 0)
{
    PlayRun run;
    rig.phases().ItemProgress = start;
    while (run.passes < 10000) {
        rig.phases().ItemProgress += phaseStep(rig.item().HorizantalSpeed, 16);
        draw(rig);
        ++run.passes;
        int drawn = -1;
        for (int c = 0; c < 64; ++c)
            if (layer(rig).pixel(0, 0) == cellColour(c))
                drawn = c;
        run.cells.push_back(drawn);
        if (rig.phases().ItemProgress == EndOfItem)
            break;
    }
    return run;
}

// The distinct cells in order of a run.
std::vector<int> sequence(const PlayRun& run)
{
    std::vector<int> s;
    for (int c : run.cells)
        if (s.empty() || s.back() != c)
            s.push_back(c);
    return s;
}

} // namespace

TEST(InputFilePlayer, StepTable)
{
    struct Row {
        double p;
        int n, r, perRow;
        InputFileStep step;
    };
    const Row rows[] = {
        {0, 12, 2, 4, {0, false}},
        {-0.75, 12, 2, 4, {0, false}},   // a negative step counts as 0
        {13.9, 12, 2, 4, {1, false}},
        {22, 12, 2, 4, {10, true}},      // (12 - 1) x 2: drawn, then the end
        {24, 12, 2, 4, {0, true}},       // up to n x r a step is still drawn
        {25, 12, 2, 4, {-1, true}},      // beyond n x r: the end, nothing drawn
        {0, 0, 2, 4, {-1, true}},        // no cells
        {0, -3, 2, 4, {-1, true}},       // a damaged count is 0
        {0, 12, 2, 0, {-1, true}},       // a sheet narrower than the board
        {0, 1, 1, 1, {0, true}},
        {0, 1, 3, 1, {0, true}},
        {8, 10, 1, 10, {8, false}},
        {9, 10, 1, 10, {9, true}},
        {0, 3, 0, 3, {0, true}},         // no repeat: cell 0 once
        {0, 32767, 10, 254, {0, false}}, // n x r beyond 16 bits
        {294903, 32767, 10, 254, {0, false}},
        {327660, 32767, 10, 254, {32757, true}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(inputFileStep(r.p, std::int16_t(r.n), std::int16_t(r.r), r.perRow), r.step)
            << "p " << r.p << " n " << r.n << " r " << r.r;
}

TEST(InputFilePlayer, PlaysTheCellsOfTheSheetAndEnds)
{
    // 12 cells, four a row, repeated twice at speed 0 (four passes a cell).
    RenderRig rig(64, 32, ItemKind::Input, sheetOf(12, 4, 64, 32));
    rig.item().FrameCount = 12;
    rig.item().CountRepet = 2;
    rig.item().HorizantalSpeed = 0;
    const PlayRun run = play(rig);
    std::vector<int> expected;
    for (int k = 0; k <= 22; ++k)
        expected.push_back(k % 12);
    EXPECT_EQ(sequence(run), expected);
    // Steps 0 to 21 last four passes each (step 0 three: the loop adds before
    // the first pass), step 22 one pass.
    EXPECT_EQ(run.passes, 3 + 21 * 4 + 1);
    EXPECT_EQ(run.cells.back(), 10);
    EXPECT_EQ(rig.phases().ItemFrameNo, 0);  // not touched

    // Cell 6 comes from (2 W, H).
    rig.phases().ItemProgress = 6;
    draw(rig);
    EXPECT_EQ(layer(rig).pixel(63, 31), cellColour(6));
}

TEST(InputFilePlayer, OneCellTenCellsAndNone)
{
    for (const int r : {1, 3}) {
        RenderRig rig(64, 32, ItemKind::Input, sheetOf(1, 1, 64, 32));
        rig.item().FrameCount = 1;
        rig.item().CountRepet = std::int16_t(r);
        const PlayRun run = play(rig);
        EXPECT_EQ(run.passes, 1);
        EXPECT_EQ(run.cells, std::vector<int>{0});
    }
    RenderRig ten(64, 32, ItemKind::Input, sheetOf(10, 10, 64, 32));
    ten.item().FrameCount = 10;
    ten.item().CountRepet = 1;
    const PlayRun run = play(ten);
    EXPECT_EQ(sequence(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run.passes, 3 + 8 * 4 + 1);

    // No cells: the item ends at once and the layer stays empty.
    RenderRig none(64, 32, ItemKind::Input, sheetOf(3, 3, 64, 32));
    none.item().FrameCount = 0;
    const PlayRun empty = play(none);
    EXPECT_EQ(empty.passes, 1);
    EXPECT_EQ(layer(none), Surface(64, 32));

    // Replayed in the preview from -1.0: the sequence starts again at cell 0.
    const PlayRun again = play(ten, EndOfItem);
    EXPECT_EQ(sequence(again).front(), 0);
    EXPECT_EQ(again.passes, 4 + 3 + 8 * 4 + 1);
}

TEST(InputFilePlayer, ASheetTwoAndAHalfBoardsWideHoldsTwoCellsARow)
{
    RenderRig rig(64, 32, ItemKind::Input, sheetOf(6, 2, 64, 32, 32));  // 160 pixels wide
    rig.item().FrameCount = 6;
    rig.item().CountRepet = 1;
    EXPECT_EQ(sequence(play(rig)), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // A sheet narrower than the board: the end without drawing.
    RenderRig narrow(64, 32, ItemKind::Input, Surface(32, 32, cellColour(0)));
    narrow.item().FrameCount = 4;
    const PlayRun run = play(narrow);
    EXPECT_EQ(run.passes, 1);
    EXPECT_EQ(run.cells, std::vector<int>{-1});
}

TEST(InputFilePlayer, PlaysTheSheetTheEditorBuilds)
{
    // The editor's sheet of 509 frames on a 32 x 16 board has two rows.
    std::vector<Surface> composed;
    std::vector<int> frames;
    for (int c = 0; c < 509; ++c) {
        composed.emplace_back(32, 16, makePixel(c % 256, c / 256, 9));
        frames.push_back(c);
    }
    RenderRig rig(32, 16, ItemKind::Input, buildFrameSheet(composed, frames, 32, 16, FitMode::Normal, false));
    rig.item().FrameCount = 509;
    rig.item().CountRepet = 1;
    for (const int k : {0, 507, 508}) {
        rig.phases().ItemProgress = k;
        draw(rig);
        EXPECT_EQ(layer(rig).pixel(5, 5), makePixel(k % 256, k / 256, 9)) << k;
    }
    EXPECT_EQ(rig.phases().ItemProgress, EndOfItem);
}

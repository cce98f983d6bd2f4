// The graphic fixed border: placement of the template pieces, heights, the
// cache, and the generated templates themselves.
#include "BorderRig.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::test;

namespace {

// A template whose pixels tell their own position (never white).
Surface coordinateTemplate(int w, int h)
{
    // Red holds the column, green the low byte of the row and blue 1 plus the row's next bits, so
    // (102, 2016) becomes (102, 224, 8). Positions stay distinct for templates up to 256 columns
    // wide. Blue lies between 1 and 64, which rules out white, black and the pure red of the
    // outlines.
    Surface t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y, makePixel(x & 0xFF, y & 0xFF, 1 + ((y >> 8) & 0x3F)));
    return t;
}

// Draws one design on construction and keeps the template beside the frame, so that a test can ask
// where a frame pixel came from.
struct Drawn {
    PictureBox frame;
    Surface templ;
    Drawn(int design, int W, int H, int tw, int th) : templ(coordinateTemplate(tw, th))
    {
        drawFixedDesign(design, W, H, templ, frame);
    }
    // The frame pixel at (x, y) comes from template pixel (sx, sy).
    bool from(int x, int y, int sx, int sy) const { return frame.image.pixel(x, y) == templ.pixel(sx, sy); }
    bool white(int x, int y) const { return frame.image.pixel(x, y) == colors::White; }
};

} // namespace

// Design 1 puts the left half of its 48-row template on the bottom edge. On 32 rows it starts at
// 32 - 48 = -16, so frame row 0 shows template row 16; on 64 rows it starts at row 16. The right
// half hangs from the top and is left out on 32 rows.
TEST(FixedBorderDesigns, ScrollsStandOnTheBottomAndTopRightOnlyAbove32Rows)
{
    Drawn d(1, 128, 32, 128, 48);
    EXPECT_EQ(d.frame.height(), 32);
    EXPECT_TRUE(d.from(0, 0, 0, 16));
    EXPECT_TRUE(d.from(63, 31, 63, 47));
    EXPECT_TRUE(d.white(64, 0));
    EXPECT_TRUE(d.white(127, 0));
    Drawn tall(1, 128, 64, 128, 48);
    EXPECT_TRUE(tall.from(0, 16, 0, 0));
    EXPECT_TRUE(tall.from(64, 0, 64, 0));
    EXPECT_TRUE(tall.from(127, 47, 127, 47));
    EXPECT_TRUE(tall.white(127, 48));
}

// Design 2 splits its 26-row template: rows 0-12 lie along the top and rows 13-25 along the
// bottom, from frame row 32 - 13 = 19. A bar wider than the board is cut equally on both sides,
// (160 - 224) / 2 = -32.
TEST(FixedBorderDesigns, BarIsCentredWithHalvesToEven)
{
    Drawn d(2, 160, 32, 224, 26);          // x0 = -32
    EXPECT_TRUE(d.from(0, 0, 32, 0));
    EXPECT_TRUE(d.from(159, 12, 191, 12));
    EXPECT_TRUE(d.white(0, 13));
    EXPECT_TRUE(d.from(0, 19, 32, 13));
    EXPECT_TRUE(d.from(10, 31, 42, 25));
    Drawn even(2, 225, 32, 224, 26);       // x0 = nearest(0.5) = 0
    EXPECT_TRUE(even.from(0, 0, 0, 0));
    EXPECT_TRUE(even.white(224, 0));
    Drawn odd(2, 227, 32, 224, 26);        // x0 = nearest(1.5) = 2
    EXPECT_TRUE(odd.white(1, 0));
    EXPECT_TRUE(odd.from(2, 0, 0, 0));
}

TEST(FixedBorderDesigns, VineOnA16RowBoard)
{
    const int W = 128, H = 16;
    Drawn d(4, W, H, 132, 2064);
    // One picture per 48-row cell of the template, 2064 / 48 = 43, stacked in a frame of 43 board
    // heights.
    ASSERT_EQ(d.frame.height(), 43 * H);
    for (int i : {0, 1, 20, 42}) {
        const int top = i * H;
        // Bottom 16 rows of the cell's bottom-left part, top 16 rows of its top-right part.
        EXPECT_TRUE(d.from(0, top, 0, 48 * i + 32)) << i;
        // The left part is columns 0-73 of a cell and the right part columns 102-131, moved to the
        // board's right edge. Column 80 lies between them and stays white.
        EXPECT_TRUE(d.from(73, top + 15, 73, 48 * i + 47)) << i;
        EXPECT_TRUE(d.from(W - 30, top, 102, 48 * i)) << i;
        EXPECT_TRUE(d.from(W - 1, top + 15, 131, 48 * i + 15)) << i;
        EXPECT_TRUE(d.white(80, top + 5)) << i;
    }
    Drawn tall(4, W, 64, 132, 2064);
    ASSERT_EQ(tall.frame.height(), 43 * 64);
    // Picture 1 begins at frame row 64 and its left part is 48 rows tall, so it starts 64 - 48 =
    // 16 rows further down, with the first row of cell 1.
    EXPECT_TRUE(tall.from(0, 64 + 16, 0, 48));      // standing on picture 1's bottom row
    EXPECT_TRUE(tall.from(W - 30, 64, 102, 48));    // hanging from its top row
    EXPECT_TRUE(tall.white(0, 64 + 15));
}

TEST(FixedBorderDesigns, OutlinesAndEdgePieces)
{
    constexpr Pixel Red = makePixel(255, 0, 0);
    // Design 6 on 16 rows: red, dark, red, red; the 64-row band squeezed to 16 rows.
    Drawn six(6, 128, 16, 64, 144);
    EXPECT_EQ(six.frame.image.pixel(60, 0), Red);
    EXPECT_EQ(six.frame.image.pixel(60, 1), colors::Black);
    EXPECT_EQ(six.frame.image.pixel(60, 2), Red);
    EXPECT_EQ(six.frame.image.pixel(60, 3), Red);
    EXPECT_TRUE(six.white(60, 8));
    EXPECT_TRUE(six.from(0, 0, 0, 0));
    EXPECT_TRUE(six.from(0, 15, 0, 60));            // row 15 of 16 from row 60 of 64
    EXPECT_TRUE(six.from(127, 0, 63, 0));
    Drawn six32(6, 128, 32, 64, 144);
    // On 32 rows the pieces come unscaled from the template's last band, rows 112-143.
    EXPECT_TRUE(six32.from(0, 0, 0, 112));
    EXPECT_TRUE(six32.white(60, 2));
    // Design 7 at 48 rows: the plug's band from row 64.
    Drawn seven(7, 128, 48, 64, 144);
    EXPECT_TRUE(seven.from(0, 0, 0, 64));
    // The plug ends at the right edge: frame column 74 is template column 10 of 64, and frame row
    // 47 is band row 64 + 47 = 111.
    EXPECT_TRUE(seven.from(128 - 54, 47, 10, 111));
    EXPECT_EQ(seven.frame.image.pixel(60, 1), Red);
    EXPECT_EQ(seven.frame.image.pixel(60, 2), colors::Black);
    // Design 8 on 16 rows: y0 = -24, rows 24-39 of the ornament.
    Drawn eight(8, 128, 16, 32, 64);
    EXPECT_TRUE(eight.from(0, 0, 0, 24));
    EXPECT_TRUE(eight.from(127, 15, 31, 39));
    EXPECT_EQ(eight.frame.image.pixel(60, 0), Red);
    EXPECT_TRUE(eight.white(60, 5));
    // Design 5: the pencil at the bottom-right corner over the outline.
    Drawn five(5, 128, 32, 32, 32);
    EXPECT_EQ(five.frame.image.pixel(10, 0), Red);
    EXPECT_EQ(five.frame.image.pixel(10, 31), colors::Black);
    // A 32-column template against the right edge of 128 starts at column 96.
    EXPECT_TRUE(five.from(96, 0, 0, 0));
    // Design 11: the flower over the bottom-right corner.
    Drawn eleven(11, 128, 32, 64, 32);
    // The 64-column template is aligned to the right edge here, so frame column 99 shows template
    // column 99 - 64 = 35.
    EXPECT_TRUE(eleven.from(99, 6, 35, 6));
    EXPECT_TRUE(eleven.from(112, 0, 48, 0));
    EXPECT_TRUE(eleven.from(0, 26, 0, 26));
    // The coordinate template holds no black, so this pixel must come from the outline and not
    // from the flower.
    EXPECT_EQ(eleven.frame.image.pixel(120, 3), colors::Black);
}

// Designs 9 and 10 make two pictures from corner blocks twice the corner size. Boards of 32 and 48
// rows use 16-pixel corners, those of 64 and 128 rows 32-pixel ones.
TEST(FixedBorderDesigns, CornerSizesByHeight)
{
    struct Row {
        int H, c;
    };
    for (const Row& r : {Row{32, 16}, Row{48, 16}, Row{64, 32}, Row{128, 32}}) {
        for (int design : {9, 10}) {
            Drawn d(design, 128, r.H, 64, 192);
            ASSERT_EQ(d.frame.height(), 2 * r.H);
            // The large blocks start at template rows 0 and 64, the small ones at 128 and 160.
            const int base = r.c == 32 ? 0 : 128, next = r.c == 32 ? 64 : 32;
            for (int pic = 0; pic < 2; ++pic) {
                // For 48 rows, picture 1 starts at frame row 48 and block row 128 + 32 = 160; its
                // last row, 95, comes from row 191.
                const int t = pic * r.H, sy = base + pic * next;
                EXPECT_TRUE(d.from(0, t, 0, sy)) << r.H;
                EXPECT_TRUE(d.from(127, t, 2 * r.c - 1, sy)) << r.H;
                EXPECT_TRUE(d.from(0, t + r.H - 1, 0, sy + 2 * r.c - 1)) << r.H;
                EXPECT_TRUE(d.from(127, t + r.H - 1, 2 * r.c - 1, sy + 2 * r.c - 1)) << r.H;
                EXPECT_FALSE(d.from(r.c, t, r.c, sy)) << r.H;   // beyond the corner: the outline
            }
        }
    }
}

TEST(FixedBorderDesigns, UnknownDesignOrMissingTemplateDrawsNothing)
{
    // Valid designs run from 1 to 11. Any of these numbers still gives a frame of the board's
    // size, filled with white.
    for (int design : {0, 12, -3}) {
        Drawn d(design, 64, 16, 10, 10);
        EXPECT_EQ(d.frame.height(), 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_TRUE(d.white(x, y));
    }
    PictureBox frame;
    // Design 3 exists, but its template is a null surface.
    drawFixedDesign(3, 64, 16, Surface(), frame);
    EXPECT_TRUE(frame.image.pixel(0, 0) == colors::White);
}

TEST(FixedBorderCache, ColourAndNegativeRebuildTileAndRoundnessDoNot)
{
    BorderRig r;
    FixedBorderTemplates templates(11);
    // Templates are stored from index 0, so index 1 belongs to design 2, the one chosen by
    // CharChobFix.
    templates[1] = coordinateTemplate(224, 26);
    r.item.MoveOrFixeFrame = 1;
    r.item.CharChobFix = 2;
    BorderSurfaces s = r.surfaces();
    const auto build = [&] { Create_Gab_FixImage(r.context(), templates, r.pictures, s); };
    build();
    const Surface first = r.fixed.image;
    const Pixel mark = makePixel(1, 2, 3);
    const auto marked = [&] { return r.fixed.image.pixel(64, 20) == mark; };

    // The mark sits inside the lower bar, where a rebuild paints a template pixel over it.
    // Roundness and tile number are keys of the classic border only, so it must survive them.
    r.fixed.image.setPixel(64, 20, mark);
    r.item.FrameRR = 50;
    r.item.CharChob = 9;
    build();
    EXPECT_TRUE(marked());
    r.item.ColorCharchob = 4;
    build();
    EXPECT_FALSE(marked());
    // The colour forces a rebuild, yet with this template the result equals the first picture
    // pixel for pixel.
    EXPECT_EQ(r.fixed.image, first);
    r.fixed.image.setPixel(64, 20, mark);
    r.item.FrameNegativ = 1;
    build();
    EXPECT_FALSE(marked());
    r.W = 160;
    build();
    EXPECT_EQ(r.fixed.width(), 160);
    r.H = 48;
    build();
    EXPECT_EQ(r.fixed.height(), 48);
}

// Checks the real template files from the share directory, not the coordinate pattern used above.
TEST(FixedBorderTemplates, GeneratedSizesColoursAndPreviews)
{
    const FixedBorderTemplates t = loadFixedBorderTemplates(PIXORA_SHARE_DIR);
    ASSERT_EQ(t.size(), 11u);
    const int sizes[11][2] = {{128, 48}, {224, 26}, {224, 128}, {132, 2064}, {32, 32}, {64, 144},
                              {64, 144}, {32, 64}, {64, 192}, {64, 192}, {64, 32}};
    for (int d = 0; d < 11; ++d) {
        const Surface& s = t[std::size_t(d)];
        EXPECT_EQ(s.width(), sizes[d][0]) << d + 1;
        EXPECT_EQ(s.height(), sizes[d][1]) << d + 1;
        int red = 0, white = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const Pixel p = s.pixel(x, y);
                // Pure colours only: a single blended edge pixel would stop the test.
                ASSERT_TRUE(p == colors::White || p == colors::Black || p == Red) << d + 1;
                red += p == Red;
                white += p == colors::White;
            }
        EXPECT_GT(red, 0) << d + 1;
        EXPECT_EQ(white == 0, d + 1 == 8) << d + 1;   // only the ornament of design 8 has no white
    }
    // The vine grows from nothing: cell 0 is blank, the last cell holds the most.
    const auto litIn = [&](int cell) {
        int n = 0;
        for (int y = 48 * cell; y < 48 * cell + 48; ++y)
            for (int x = 0; x < 132; ++x)
                n += t[3].pixel(x, y) == Red;
        return n;
    };
    EXPECT_EQ(litIn(0), 0);
    EXPECT_GT(litIn(42), litIn(21));
    EXPECT_GT(litIn(21), litIn(1));
    // These columns separate the vine's left part from its right part, and they must be blank in
    // each cell.
    for (int y = 0; y < 2064; ++y)
        for (int x = 74; x < 102; ++x)
            ASSERT_EQ(t[3].pixel(x, y), colors::White);

    // One preview per design, each 128 x 32 whatever the size of its template.
    const std::vector<Surface> previews = fixedDesignPreviews(t);
    ASSERT_EQ(previews.size(), 11u);
    for (const Surface& p : previews) {
        EXPECT_EQ(p.width(), 128);
        EXPECT_EQ(p.height(), 32);
    }
}

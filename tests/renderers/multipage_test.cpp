// The multi-page renderer's page clock and the page changes: the timing of
// the worked example, the period per effect, a strip lower than the board,
// effect geometry, the mask frames, the seeded shake, and every effect on a
// few boards under the sanitizers.
#include "RenderRig.h"

#include "renderers/MaskStrips.h"
#include "renderers/MultiPageRenderer.h"
#include "renderers/PageEffects.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace px;
using namespace px::rendertest;

namespace {

const Pixel Red = makePixel(255, 0, 0);
const Pixel Green = makePixel(0, 255, 0);

// Three pages of 64 x 32: red, green, blue blocks.
Surface threePages(int W = 64, int H = 32)
{
    Surface s(W, 3 * H);
    s.fillRect(0, 0, W, H, Red);
    s.fillRect(0, H, W, H, Green);
    s.fillRect(0, 2 * H, W, H, makePixel(0, 0, 255));
    return s;
}

LstItem pageItem(int effect, int speed, int stay, int repeat)
{
    LstItem item;
    item.KeyMultiLine = std::int16_t(effect);
    item.MultiLineSpeed = std::int16_t(speed);
    item.CenterMaks = std::uint8_t(stay);
    item.CountRepet = std::int16_t(repeat);
    return item;
}

// The pass values of a 64 x 32 board (work pictures 84 x 52).
PagePass pass64(int t, int T, int d, double stay)
{
    PagePass s;
    s.W = 64;
    s.H = 32;
    s.Wc = 84;
    s.Hc = 52;
    s.mx = s.my = 10;
    s.t = t;
    s.T = T;
    s.d = d;
    s.stay = stay;
    return s;
}

struct PageBoxes {
    PictureBox cur{84, 52}, cur3{84, 52}, prev{84, 52}, prev3{84, 52}, front{84, 52}, depth{84, 52};
    PageBoxes()
    {
        cur.image.fillRect(10, 10, 64, 32, Red);
        prev.image.fillRect(10, 10, 64, 32, Green);
    }
    PagePictures pictures() { return PagePictures{cur, cur3, prev, prev3, front, depth}; }
};

// The bounding box of the pixels of colour c.
Rect boxOf(const Surface& s, Pixel c)
{
    int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == c) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

TEST(MultiPageTiming, WorkedExample)
{
    // Effect 0, speed 3, stay factor 10, two repeats of three pages.
    const LstItem item = pageItem(0, 3, 10, 2);
    MultiPageTiming m = multiPageTiming(item, 32, 96, 0);
    EXPECT_EQ(m.d, 1);
    EXPECT_DOUBLE_EQ(m.stay, 200);
    EXPECT_EQ(m.T, 201);
    EXPECT_EQ(m.n, 3);
    // Pages 0, 1, 2, 0, 1, 2, each for 201 clock steps.
    const struct {
        double progress;
        int k;
        int t;
        bool ends;
    } rows[] = {{0, 0, 0, false},     {200.4, 0, 200, false}, {201, 1, 0, false}, {402, 2, 0, false},
                {603, 0, 0, false},   {1205, 2, 200, false},  {1205.5, 0, 0, true}, {0.5, 0, 0, false},
                {1.5, 0, 2, false},   {-0.875, 0, -1, false}, {-0.5, 0, 0, false}};
    for (const auto& r : rows) {
        m = multiPageTiming(item, 32, 96, r.progress);
        EXPECT_EQ(m.k, r.k) << r.progress;
        EXPECT_EQ(m.t, r.t) << r.progress;
        EXPECT_EQ(m.ends, r.ends) << r.progress;
    }
}

TEST(MultiPageTiming, PeriodPerEffect)
{
    // Stay factor 10 at speed 3: stay 200.
    const int d[] = {1, 40, 40, 40, 40, 40, 40, 50, 40, 40, 40, 40, 40, 20, 40, 40, 40, 45, 30, 10, 40, 80};
    for (int e = 0; e < PageEffectCount; ++e)
        EXPECT_EQ(multiPageTiming(pageItem(e, 3, 10, 1), 32, 96, 0).T, d[e] + 200) << e;
    EXPECT_EQ(multiPageTiming(pageItem(25, 3, 10, 1), 32, 96, 0).T, 280);
    EXPECT_EQ(multiPageTiming(pageItem(-1, 3, 10, 1), 32, 96, 0).T, 280);
    // A strip of 2.5 boards has two pages; a repeat count of 0 ends at once.
    EXPECT_EQ(multiPageTiming(pageItem(0, 3, 10, 1), 32, 80, 0).n, 2);
    EXPECT_TRUE(multiPageTiming(pageItem(0, 3, 10, 0), 32, 96, 0).ends);
}

TEST(MultiPageRenderer, PassesOfTheWorkedExampleAndTheEmptyLastPass)
{
    RenderRig rig(64, 32, ItemKind::TextM, threePages());
    rig.item() = pageItem(0, 3, 10, 2);
    rig.item().setItemName("Text  M1");
    int passes = 0;
    std::vector<Pixel> seen;
    do {
        rig.multiPagePass(0.875);
        ++passes;
        const Pixel c = rig.pics().Pic_EffectEnd.image.pixel(32, 16);
        if (seen.empty() || seen.back() != c)
            seen.push_back(c);
    } while (rig.phases().ItemProgress != EndOfItem && passes < 5000);
    EXPECT_EQ(passes, 1378);   // 0.875 x 1378 = 1205.75, the first p of 1206
    EXPECT_EQ(rig.phases().ItemFrameNo, 0);
    const std::vector<Pixel> pages = {Red, Green, makePixel(0, 0, 255), Red, Green, makePixel(0, 0, 255), colors::Black};
    EXPECT_EQ(seen, pages);
}

TEST(MultiPageRenderer, AStripLowerThanTheBoardEndsAtOnceAndDrawsNothing)
{
    RenderRig rig(64, 64, ItemKind::TextM, Surface(32, 32, Red));
    rig.item() = pageItem(3, 0, 10, 1);
    rig.item().setItemName("Text  M1");
    rig.multiPagePass(0.5);
    EXPECT_EQ(rig.phases().ItemProgress, EndOfItem);
    EXPECT_EQ(litCount(rig.pics().Pic_EffectEnd.image), 0);
}

TEST(PageEffects, EffectOneAtMidTransition)
{
    PageBoxes b;
    CornerPoints corners;
    SeededRandom random(1);
    PagePictures pics = b.pictures();
    drawPageEffect(1, pass64(20, 240, 40, 200), pics, corners, random, nullptr);
    EXPECT_EQ(boxOf(b.front.image, Red), (Rect{10, 15, 44, 22}));
    EXPECT_EQ(boxOf(b.front.image, Green), (Rect{54, 21, 20, 10}));

    PageBoxes start;
    PagePictures first = start.pictures();
    drawPageEffect(1, pass64(0, 240, 40, 200), first, corners, random, nullptr);
    EXPECT_EQ(boxOf(start.front.image, Red), Rect{});
    EXPECT_EQ(boxOf(start.front.image, Green), (Rect{10, 10, 64, 32}));
}

TEST(PageEffects, ShakeFromTheSeededSource)
{
    const std::uint32_t seed = 77;
    SeededRandom random(seed), expected(seed);
    CornerPoints corners;
    for (int t : {0, 5, 19, 225, 239}) {
        PageBoxes b;
        PagePictures pics = b.pictures();
        drawPageEffect(20, pass64(t, 240, 40, 200), pics, corners, random, nullptr);
        const float rx = expected.next(), ry = expected.next();
        const int x = int(std::floor(rx * 20.0f)) - 10;
        const int y = int(std::floor(ry * 32.0f)) - 16;
        EXPECT_GE(x, -10);
        EXPECT_LE(x, 9);
        const Rect r = boxOf(b.front.image, Red);
        EXPECT_EQ(r.x, std::max(0, 10 + x)) << t;
        EXPECT_EQ(r.y, std::max(0, 10 + y)) << t;
    }
    // The still passes leave the page at the margin and draw no number.
    PageBoxes still;
    PagePictures pics = still.pictures();
    SeededRandom untouched(seed);
    drawPageEffect(20, pass64(100, 240, 40, 200), pics, corners, untouched, nullptr);
    EXPECT_EQ(boxOf(still.front.image, Red), (Rect{10, 10, 64, 32}));
    SeededRandom fresh(seed);
    EXPECT_EQ(untouched.next(), fresh.next());
}

namespace {

// Mask strips whose frame j of mask m is one colour naming both.
MaskStrips namedMasks()
{
    MaskStrips masks;
    for (int m = 3; m <= 9; ++m) {
        const int width = m <= 4 ? 128 : 640;
        const int frames = m == 5 ? 40 : m >= 8 ? 30 : 20;
        Surface s(width, frames * 128);
        for (int j = 0; j < frames; ++j)
            s.fillRect(0, j * 128, width, 128, makePixel(m, j + 1, 7));
        masks.set(m, s);
    }
    Surface columns(640, 40 * 128);
    for (int x = 0; x < 640; ++x)
        columns.fillRect(x, 0, 1, 40 * 128, makePixel(x >> 8, x & 255, 9));
    masks.set(5, columns);
    return masks;
}

} // namespace

TEST(PageEffects, MaskFrameByPhaseForEffectFourteen)
{
    const MaskStrips masks = namedMasks();
    PictureBox front(84, 52);
    for (int t = -1; t < 40; ++t) {
        PictureBox out(64, 32);
        overlayPageMask(14, pass64(t, 40, 40, 0), front, out, &masks);
        const Pixel c = out.image.pixel(5, 5);
        if (t >= 0 && t < 20)
            EXPECT_EQ(c, makePixel(3, t + 1, 7)) << t;
        else if (t > 20)
            EXPECT_EQ(c, makePixel(4, t - 20 + 1, 7)) << t;
        else
            EXPECT_EQ(c, colors::Black) << t;
    }
}

TEST(PageEffects, CentredBandOfEffectFifteen)
{
    // 64 x 32: ws = 160, columns 240 .. 399 stretched over the board.
    const MaskStrips masks = namedMasks();
    PictureBox front(84, 52), out(64, 32);
    overlayPageMask(15, pass64(3, 240, 40, 200), front, out, &masks);
    EXPECT_EQ(out.image.pixel(0, 0), makePixel(0, 240, 9));
    EXPECT_EQ(out.image.pixel(63, 31), makePixel(1, 397 - 256, 9));
    PictureBox late(64, 32);
    overlayPageMask(15, pass64(40, 240, 40, 200), front, late, &masks);
    EXPECT_EQ(litCount(late.image), 0);
}

// Every effect, the two sides of every phase, on boards of odd and even size
// with the program's mask strips: nothing outside a surface, and a page shows.
TEST(MultiPageRenderer, EveryEffectOnSeveralBoards)
{
    const MaskStrips masks(QStringLiteral(PIXORA_SHARE_DIR "/Masks"));
    for (int m = 1; m <= MaskStrips::Count; ++m)
        ASSERT_FALSE(masks[m].isNull()) << m;
    const struct {
        int W, H;
    } boards[] = {{64, 16}, {33, 17}, {128, 32}, {16, 64}};
    for (const auto& b : boards) {
        for (int e = -1; e <= PageEffectCount; ++e) {
            RenderRig rig(b.W, b.H, ItemKind::TextM, threePages(b.W, b.H), 3, &masks);
            rig.item() = pageItem(e, 3, 1, 1);
            rig.item().setItemName("Text  M1");
            rig.item().Effectl3D = b.W == 64 ? 2 : 0;   // the depth copies on one board
            rig.values.BaseDepth3D = 30;
            int lit = 0;
            // A period is d + 20 steps: every phase of two pages, a few steps a pass.
            for (int pass = 0; pass < 60 && rig.phases().ItemProgress != EndOfItem; ++pass) {
                rig.multiPagePass(2.625);
                lit += litCount(rig.pics().Pic_EffectEnd.image);
            }
            if (e >= 0 && e < PageEffectCount)
                EXPECT_GT(lit, 0) << b.W << "x" << b.H << " effect " << e;
            else
                EXPECT_EQ(lit, 0) << b.W << "x" << b.H << " effect " << e;
        }
    }
}

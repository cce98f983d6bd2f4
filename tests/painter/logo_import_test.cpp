// The logo import: preview factor, crop corners, placement and presets, and
// the colour adjustment on one-colour and colour boards.
#include "painter/LogoImport.h"

#include <gtest/gtest.h>

using namespace px;

// The factor is the smaller of the two box ratios, cut down to two decimals and held at 1 at most:
// 600 / 1234 = 0.486 becomes 0.48. The sizes are then rounded, not cut: 1234 x 0.48 = 592.32 gives
// 592 and 10 x 0.48 = 4.8 gives 5.
TEST(LogoPreview, FactorTable)
{
    struct Case {
        int LW, LH, BW, BH;
        double f;
        int w, h;
    };
    const Case cases[] = {
        {300, 200, 600, 400, 1.0, 300, 200},    // smaller: pixel for pixel
        {600, 400, 600, 400, 1.0, 600, 400},
        {1000, 500, 600, 400, 0.6, 600, 300},   // the width decides
        {500, 1000, 600, 400, 0.4, 200, 400},   // the height decides
        {1234, 10, 600, 400, 0.48, 592, 5},
        {601, 10, 600, 400, 0.99, 595, 10},
    };
    for (const Case& c : cases) {
        const double f = previewFactor(c.LW, c.LH, c.BW, c.BH);
        EXPECT_NEAR(f, c.f, 1e-12) << c.LW << " x " << c.LH;
        const PreviewSize s = previewSize(c.LW, c.LH, f);
        EXPECT_EQ(s.width, c.w) << c.LW;
        EXPECT_EQ(s.height, c.h) << c.LW;
        EXPECT_LE(s.width, c.BW);
        EXPECT_LE(s.height, c.BH);
    }
    // A picture a hundred times the box still gives a positive size.
    const double tiny = previewFactor(100000, 50, 600, 400);
    // 600 / 100000 is 0.006, which two decimals would turn into 0, so here the finer value has to
    // survive. The height, 50 x 0.006 = 0.3, is raised to 1.
    EXPECT_GT(tiny, 0);
    const PreviewSize s = previewSize(100000, 50, tiny);
    EXPECT_EQ(s.width, 600);
    EXPECT_EQ(s.height, 1);
}

TEST(LogoCrop, CornerTable)
{
    struct Click {
        double x, y;
    };
    // crop is what the last release must return, nullopt as long as the corners enclose no area.
    struct Case {
        std::vector<Click> clicks;
        std::optional<Rect> crop;
    };
    // Corners may come in either order and are cut to whole pixels, 20.9 to 20 and 50.5 to 50. A
    // refused release still counts: after (10, 50) and (10, 20) the top edge is 20, so (30, 60)
    // gives a height of 40 and not 10.
    const Case cases[] = {
        {{{50, 40}, {20, 10}}, Rect{20, 10, 30, 30}},
        {{{20.9, 10.2}, {50.5, 40.99}}, Rect{20, 10, 30, 30}},
        {{{10, 50}, {10, 20}}, std::nullopt},
        {{{10, 50}, {10, 20}, {30, 60}}, Rect{10, 20, 20, 40}},
        // Released outside the preview: corners kept on it.
        {{{-30, -5}, {500, 90}}, Rect{0, 0, 300, 90}},
    };
    for (const Case& c : cases) {
        CropCorners corners;
        std::optional<Rect> got;
        // Each release overwrites got, so an earlier result does not hide a later refusal.
        for (const Click& k : c.clicks)
            got = corners.release(k.x, k.y, 300, 200);
        EXPECT_EQ(got.has_value(), c.crop.has_value());
        if (got && c.crop) {
            EXPECT_EQ(*got, *c.crop);
        }
    }
    EXPECT_EQ(CropCorners::whole(300, 200), (Rect{0, 0, 300, 200}));
}

TEST(LogoPlacement, SizesPresetsAndClamp)
{
    // A 2 x 3 crop at 100 % is placed at 5 x 5 in the centre.
    Placement p = placeLogo(2, 3, 128, 32, 100, 100);
    // Both sides are raised to the minimum of 5. The centre then lies at (128 - 5) / 2 = 61.5 and
    // (32 - 5) / 2 = 13.5, rounded to 62 and 14.
    EXPECT_EQ(p.rect(), (Rect{62, 14, 5, 5}));

    // Fit width of a 300 x 100 crop on 128 x 32: both sliders 43, 129 x 43.
    const SliderPair fw = fitPreset(3, 300, 100, 128, 32);
    // 128 / 300 is 42.67 %, rounded up to 43, so the placed logo is 300 x 0.43 = 129 wide, one
    // pixel more than the box.
    EXPECT_EQ(fw.width, 43);
    EXPECT_EQ(fw.height, 43);
    p = placeLogo(300, 100, 128, 32, fw.width, fw.height);
    EXPECT_DOUBLE_EQ(p.w, 129);
    EXPECT_EQ(p.h, 43);
    EXPECT_EQ(p.rect().w, 129);

    struct Case {
        int preset, OW, OH, EW, EH, w, h;
    };
    // Preset 0 is the natural size, 1 fits each axis by itself, 2 takes the height's percentage
    // for both and 3 the width's. For 100 x 50 on 128 x 32 the width gives 128 and the height 64.
    // Results are held between 10 and 200: 10 x 10 would need 1280 and 320.
    const Case cases[] = {
        {0, 300, 100, 128, 32, 100, 100},
        {1, 100, 50, 128, 32, 128, 64},
        {2, 100, 50, 128, 32, 64, 64},
        {1, 10, 10, 128, 32, 200, 200},       // more than twice: clamped
        {3, 5000, 100, 128, 32, 10, 10},      // the crop far larger: clamped
    };
    for (const Case& c : cases) {
        const SliderPair s = fitPreset(c.preset, c.OW, c.OH, c.EW, c.EH);
        EXPECT_EQ(s.width, c.w) << c.preset << " " << c.OW;
        EXPECT_EQ(s.height, c.h) << c.preset << " " << c.OW;
    }
    EXPECT_EQ(clampPercent(5), 10);
    EXPECT_EQ(clampPercent(900), 200);
}

TEST(LogoPlacement, ComposedBoxHasTheEditedSizeAndCutsWhatFallsOutside)
{
    Surface crop(300, 100, makePixel(255, 0, 0));
    // At 43 % the crop becomes 129 x 43, larger than the box both ways, so red must reach both
    // opposite corners while the result stays 128 x 32.
    const Placement p = placeLogo(300, 100, 128, 32, 43, 43);
    const Surface out = composeLogo(crop, 128, 32, p);
    EXPECT_EQ(out.width(), 128);
    EXPECT_EQ(out.height(), 32);
    EXPECT_EQ(out.pixel(0, 0), makePixel(255, 0, 0));
    EXPECT_EQ(out.pixel(127, 31), makePixel(255, 0, 0));

    // The 2 x 3 crop grows to 5 x 5 around the centre of 20 x 10, which covers (10, 5) and leaves
    // the corner black.
    const Surface small = composeLogo(Surface(2, 3, makePixel(0, 0, 255)), 20, 10, placeLogo(2, 3, 20, 10, 100, 100));
    EXPECT_EQ(small.pixel(0, 0), colors::Black);
    EXPECT_EQ(small.pixel(10, 5), makePixel(0, 0, 255));
}

TEST(LogoColors, PixelTable)
{
    struct Case {
        LogoColors c;
        int colorCount;
        Pixel in, out;
    };
    const Pixel p = makePixel(200, 100, 40);
    // The braces hold red, green, blue, light and threshold. On a one-colour board the light joins
    // the grey before quantising: (200 + 100 + 40) / 3 = 113 gives 64, and 113 + 20 = 133 gives
    // 128. On a colour board it is added after: 100 becomes 64, then 84, which is no LED level.
    const Case cases[] = {
        {{}, 1, p, makePixel(64, 0, 0)},
        {{0, 0, 0, 20, 1}, 1, p, makePixel(128, 0, 0)},
        {{0, 0, 0, 20, 1}, 1, makePixel(100, 100, 100), makePixel(128, 0, 0)},
        {{}, 3, p, makePixel(255, 64, 0)},
        {{0, 0, 0, 20, 1}, 3, p, makePixel(255, 84, 20)},
        {{0, 0, 0, 0, 128}, 1, p, makePixel(64, 0, 0)},       // (200, 0, 0): grey 67
        {{50, 0, 0, 0, 128}, 3, makePixel(100, 0, 0), makePixel(0, 0, 0)},   // 100 -> 0 -> 50 -> level 0
        {{50, 0, 0, 0, 128}, 1, makePixel(100, 0, 0), makePixel(0, 0, 0)},   // 50 / 3
        {{0, 0, 0, -100, 1}, 3, makePixel(255, 130, 70), makePixel(155, 28, 0)},
        {{0, 0, 0, 0, 1}, 2, makePixel(0, 0, 0), makePixel(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changColorPixel(c.in, c.c, c.colorCount), c.out)
            << std::hex << c.in << " board " << c.colorCount << " light " << std::dec << c.c.light;

    // The threshold judges each channel alone, the offset applies after it.
    LogoColors offset;
    offset.red = 50;
    offset.threshold = 128;
    EXPECT_EQ(pixelRed(changColorPixel(makePixel(100, 0, 0), offset, 3)), 0);   // 50 -> level 0
    // With the threshold at 1 the channel survives, and 100 + 50 = 150 is quantised to 128.
    offset.threshold = 1;
    EXPECT_EQ(pixelRed(changColorPixel(makePixel(100, 0, 0), offset, 3)), 128);
}

TEST(LogoColors, CropNotAMultipleOf8KeepsItsSize)
{
    Surface crop(13, 7, makePixel(200, 200, 200));
    const Surface out = ChangColor(crop, LogoColors{}, 1);
    EXPECT_EQ(out.width(), 13);
    EXPECT_EQ(out.height(), 7);
    // The last pixel lies outside the whole 8 x 8 blocks, so it shows that the remainder is
    // adjusted too.
    EXPECT_EQ(out.pixel(12, 6), makePixel(255, 0, 0));
}

TEST(LogoModel, CropPlaceAndAdjustAPicture)
{
    // A 1000 x 500 picture: red left half, white right half.
    Surface logo(1000, 500, makePixel(250, 250, 250));
    logo.fillRect(0, 0, 500, 500, makePixel(255, 0, 0));
    LogoImportModel m(logo, 128, 32, 3);
    // The clicks below are in preview pixels, so the layout has to come first. The factor is 0.6,
    // which puts the red and white border at x = 300.
    m.layout(600, 400);
    EXPECT_EQ(m.PicSelect().width(), 600);
    EXPECT_EQ(m.PicSelect().height(), 300);
    EXPECT_FALSE(m.release(250, 50));
    EXPECT_TRUE(m.corners().Bol_FirstPoint);
    EXPECT_FALSE(m.release(250, 90));     // same column: nothing
    EXPECT_TRUE(m.release(350, 90));      // 100 x 40 across the border
    ASSERT_TRUE(m.page2());
    // The crop is measured in preview pixels, 350 - 250 by 90 - 50, not scaled back to the 1000 x
    // 500 source.
    EXPECT_EQ(m.PicOrginal().width(), 100);
    EXPECT_EQ(m.PicOrginal().height(), 40);
    EXPECT_EQ(m.PicChangColor().pixel(0, 0), makePixel(255, 0, 0));
    EXPECT_EQ(m.PicChangColor().pixel(99, 0), makePixel(255, 255, 255));

    Surface end = m.PicEnd();
    EXPECT_EQ(end.width(), 128);
    EXPECT_EQ(end.height(), 32);
    EXPECT_EQ(end.pixel(0, 0), colors::Black);         // natural size: 100 wide, centred
    // The 100 wide crop starts at (128 - 100) / 2 = 14, so column 20 shows its column 6, still in
    // the red half.
    EXPECT_EQ(end.pixel(20, 10), makePixel(255, 0, 0));

    m.chooseFit(1);   // stretch over the whole box
    EXPECT_EQ(m.fitPreset(), 1);
    end = m.PicEnd();
    EXPECT_EQ(end.pixel(0, 0), makePixel(255, 0, 0));
    EXPECT_EQ(end.pixel(127, 31), makePixel(255, 255, 255));

    // Sizes set by hand match no preset, so the chosen one is reset to -1.
    m.setSize(50, 50);
    EXPECT_EQ(m.fitPreset(), -1);
    EXPECT_EQ(m.Int_FitMode, -1);

    // With CheckRGB set, moving the red slider carries green and blue along.
    m.CheckRGB = true;
    m.setColorSlider(0, 30);
    EXPECT_EQ(m.colors().green, 30);
    EXPECT_EQ(m.colors().blue, 30);
    m.setLight(-100);
    EXPECT_EQ(m.PicChangColor().pixel(0, 0), makePixel(155, 0, 0));   // 30 is quantised to 0 first
}

TEST(LogoModel, EnterTakesTheWholePreviewOnAOneColourBoard)
{
    Surface logo(40, 20, makePixel(200, 100, 40));
    LogoImportModel m(logo, 64, 16, 1);
    m.layout(600, 400);
    // The 40 x 20 picture fits the box at factor 1, so the whole preview has the picture's own
    // size. Its grey of 113 lands on level 64, in the red channel.
    m.takeWhole();
    ASSERT_TRUE(m.page2());
    EXPECT_EQ(m.PicOrginal().width(), 40);
    EXPECT_EQ(m.PicChangColor().pixel(5, 5), makePixel(64, 0, 0));
}

// One pass of the frame loop: the order of its calls, the phase counters and
// the item start, the end of an item in the preview, the empty list.
#include "frameloop_fakes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

namespace {

// Clearing the log first leaves only the calls of the one pass run here, without entries from
// building the rig or from an earlier pass. The result is a copy, so a second call does not change
// a list the caller has kept.
QStringList passLog(Rig& rig)
{
    rig.log.clear();
    rig.step();
    return rig.log;
}

} // namespace

TEST(FrameLoopPass, ComposesInLayerOrder)
{
    struct Case {
        QString kind;
        std::int16_t animation;
        std::uint8_t fixedFrame;
        std::int16_t charChob;
        QStringList expected;
    };
    const QStringList tail = {"CreateOutline", "ShowForGround"};
    // Each CreateCheshmak entry begins with the blink value of the item part it serves, so 3,0,0
    // and 3,0,1 come from HorizantalCheshmak and 5,1,0 from CenterCheshmak. TextCH has both a
    // horizontal and a centre part, and each part's blink sets must come directly before its own
    // effect call. The unknown kind "Nonsens" has no item layer, yet the background, outline,
    // foreground and zoom still run.
    const std::vector<Case> cases = {
        {kindLabel(ItemKind::TextCH), 1, 0, 2,
         {"ShowBackground", "CreateCheshmak 3,0,0", "CreateCheshmak 3,0,1", "ShowEffectHorizantal",
          "CreateCheshmak 5,1,0", "CreateCheshmak 5,1,1", "ShowEffectCenter", "CreateOutline", "ShowForGround",
          "ShowAnimation", "Create_Gab_Dor", "ShowGabDor", "SHOW_ZOOM"}},
        {kindLabel(ItemKind::TextV), 0, 1, 2,
         {"ShowBackground", "CreateCheshmak 4,0,0", "CreateCheshmak 4,0,1", "ShowEffectVertical", "CreateOutline",
          "ShowForGround", "Create_Gab_FixImage", "ShowGabFixImage", "SHOW_ZOOM"}},
        {kindLabel(ItemKind::TextM), 0, 0, 1,
         {"ShowBackground", "CreateCheshmak 6,1,0", "CreateCheshmak 6,1,1", "ShowEffectMultiLine", "CreateOutline",
          "ShowForGround", "SHOW_ZOOM"}},
        {kindLabel(ItemKind::Input), 0, 0, 0,
         {"ShowBackground", "ShowEffectInputFile", "CreateOutline", "ShowForGround", "SHOW_ZOOM"}},
        {"Nonsens", 0, 0, 0, {"ShowBackground", "CreateOutline", "ShowForGround", "SHOW_ZOOM"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        LstItem it = makeItem(c.kind);
        // The four blink values differ so that the log shows which field was read; with equal
        // values a mix-up between the parts would pass unnoticed.
        it.HorizantalCheshmak = 3;
        it.VerticalCheshmak = 4;
        it.CenterCheshmak = 5;
        it.MultiLineCheshmak = 6;
        // In the table, Animation 1 with MoveOrFixeFrame 0 adds ShowAnimation and the Gab_Dor
        // pair, 0 with 1 adds the Gab_FixImage pair, and 0 with 0 adds neither.
        it.Animation = c.animation;
        it.MoveOrFixeFrame = c.fixedFrame;
        it.CharChob = c.charChob;
        rig.add(it);
        EXPECT_EQ(passLog(rig), c.expected) << c.kind;
        // The blink sets are rebuilt once per request.
        const QStringList second = passLog(rig);
        // The entries carry arguments, and contains() on a QStringList matches whole entries, so
        // the list is joined into one string to search for the bare call name.
        EXPECT_FALSE(second.join(' ').contains("CreateCheshmak")) << c.kind;
    }
}

TEST(FrameLoopPass, ItemLayerOverBackgroundWithColourKey)
{
    Rig rig;
    StandInItemRenderers standIn(rig.list, rig.main.surfaces, rig.frame.phases);
    FrameEngine engine(rig.parts(standIn));
    Surface picture(64, 16, RGB(40, 40, 40).toPixel());
    // One pixel differs from the 40,40,40 fill. It must survive in Pic_Show, while the filled
    // pixel at 0,0 must turn black.
    picture.setPixel(3, 2, makePixel(255, 0, 0));
    rig.add(makeItem(ItemKind::TextH), picture);
    engine.step();
    // The stand-in item layer is the source picture; its key pixels let the
    // (black) background through.
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.image.pixel(3, 2), makePixel(255, 0, 0));
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.image.pixel(0, 0), colors::Black);
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.image.width(), 64);
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.image.height(), 16);
}

TEST(FrameLoopPass, CountersAdvanceByKindAndSpeed)
{
    struct Case {
        QString kind;
        std::int16_t speed;
        double item;
        double center;
    };
    // The three TextH rows fit (4 + speed) / 4: speed 3 gives 7/4 and speed -3 gives 1/4. TextC
    // moves CenterProgress alone, and TextCH moves both counters. The quotients need a double
    // operand, since 4 / 7 in integers would be 0.
    const std::vector<Case> cases = {
        {kindLabel(ItemKind::TextH), 0, 1.0, 0},      {kindLabel(ItemKind::TextH), 3, 7.0 / 4, 0}, {kindLabel(ItemKind::TextH), -3, 0.25, 0},
        {kindLabel(ItemKind::TextV), 0, 4.0 / 7, 0},  {kindLabel(ItemKind::TextM), 0, 0.5, 0},     {kindLabel(ItemKind::Input), 0, 0.25, 0},
        {kindLabel(ItemKind::TextC), 0, 0.0, 0.5},    {kindLabel(ItemKind::TextCH), 0, 1.0, 0.5},  {kindLabel(ItemKind::Clock), 0, 1.0, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        LstItem it = makeItem(c.kind);
        // The speed goes into all three fields, so the table need not know which one a kind reads.
        it.HorizantalSpeed = it.VerticalSpeed = it.MultiLineSpeed = c.speed;
        rig.add(it);
        rig.step();
        EXPECT_DOUBLE_EQ(rig.frame.phases.ItemProgress, c.item) << c.kind << " speed " << c.speed;
        EXPECT_DOUBLE_EQ(rig.frame.phases.CenterProgress, c.center) << c.kind;
        EXPECT_DOUBLE_EQ(rig.frame.phases.ItemFrameNo, 1) << c.kind;
        // Layer phases at speed 0.
        EXPECT_DOUBLE_EQ(rig.frame.phases.BackgroundPhase, 2.0 / 3) << c.kind;
        EXPECT_DOUBLE_EQ(rig.frame.phases.ForegroundPhase, 1.0) << c.kind;
        EXPECT_DOUBLE_EQ(rig.frame.phases.FramePhase, 0.5) << c.kind;
        EXPECT_DOUBLE_EQ(rig.frame.phases.AnimationPhase, 0.5) << c.kind;
    }
}

TEST(FrameLoopPass, LayerPhasesCarryAcrossSameKeysUpTo1280)
{
    struct Case {
        double before;
        bool sameKey;
        double after;
    };
    // After the item start the phase gets its first increment (2/3).
    const std::vector<Case> cases = {
        {100, true, 100 + 2.0 / 3}, {1280, true, 1280 + 2.0 / 3}, {1280.5, true, 2.0 / 3}, {100, false, 2.0 / 3}};
    for (const Case& c : cases) {
        Rig rig;
        LstItem a = makeItem(ItemKind::TextH, 1);
        LstItem b = makeItem(ItemKind::TextH, 2);
        a.KeyBackgrund = 5;
        b.KeyBackgrund = c.sameKey ? 5 : 6;
        rig.add(a);
        rig.add(b);
        // The second item must be selected, because carrying a phase over depends on comparing
        // keys with the item before it, and the first item has none.
        rig.host.select(1);
        rig.frame.phases.BackgroundPhase = c.before;
        rig.frame.phases.ForegroundPhase = 7; // same key 0 on both: carries on
        rig.step();
        EXPECT_DOUBLE_EQ(rig.frame.phases.BackgroundPhase, c.after) << c.before << " same " << c.sameKey;
        EXPECT_DOUBLE_EQ(rig.frame.phases.ForegroundPhase, 8.0);
    }
    // The first item of the list always starts every layer phase from 0.
    Rig rig;
    rig.add(makeItem(ItemKind::TextH));
    // The phases start at 9 so that a missing reset would show, for example as 10 instead of 1.0
    // in ForegroundPhase.
    rig.frame.phases.BackgroundPhase = rig.frame.phases.FramePhase = rig.frame.phases.AnimationPhase = rig.frame.phases.ForegroundPhase = 9;
    rig.step();
    EXPECT_DOUBLE_EQ(rig.frame.phases.BackgroundPhase, 2.0 / 3);
    EXPECT_DOUBLE_EQ(rig.frame.phases.FramePhase, 0.5);
    EXPECT_DOUBLE_EQ(rig.frame.phases.AnimationPhase, 0.5);
    EXPECT_DOUBLE_EQ(rig.frame.phases.ForegroundPhase, 1.0);
}

TEST(FrameLoopPass, ItemStartRepeatsWhileProgressStaysAtOrBelowZero)
{
    // An input-file item restarting from -1.0 at speed 0 starts its passes at
    // -1, -0.75, -0.5, -0.25 and 0: five item starts, ItemFrameNo 1 each time.
    Rig rig;
    rig.add(makeItem(ItemKind::Input));
    rig.frame.phases.ItemProgress = EndOfItem;
    std::vector<double> frameNo;
    for (int i = 0; i < 7; ++i) {
        rig.step();
        frameNo.push_back(rig.frame.phases.ItemFrameNo);
    }
    EXPECT_EQ(frameNo, (std::vector<double>{1, 1, 1, 1, 1, 2, 3}));
    // Seven steps of 0.25 from -1 give 0.75.
    EXPECT_DOUBLE_EQ(rig.frame.phases.ItemProgress, 0.75);
    // CenterProgress starts afresh with the item, whatever the last centred
    // part left; within the item it runs on.
    Rig c;
    c.add(makeItem(ItemKind::TextCH));
    c.frame.phases.CenterProgress = 12.5;
    c.step();
    EXPECT_DOUBLE_EQ(c.frame.phases.CenterProgress, 0.5);
    // The first pass left ItemProgress above zero, so this one is no item start and CenterProgress
    // adds another 0.5.
    c.step();
    EXPECT_DOUBLE_EQ(c.frame.phases.CenterProgress, 1.0);
}

TEST(FrameLoopPass, PreviewRestartsTheSelectedItemAtItsEnd)
{
    Rig rig;
    rig.renderers.endAt = 3;
    rig.add(makeItem(ItemKind::TextH, 1));
    // The second item gives the preview somewhere to go, so the unchanged ListIndex below means
    // something.
    rig.add(makeItem(ItemKind::TextH, 2));
    std::vector<double> progress;
    for (int i = 0; i < 8; ++i) {
        rig.step();
        progress.push_back(rig.frame.phases.ItemProgress);
    }
    // Ends at the third pass, then starts again from -1.0.
    EXPECT_EQ(progress, (std::vector<double>{1, 2, -1, 0, 1, 2, -1, 0}));
    EXPECT_EQ(rig.list.ListIndex, 0);
    EXPECT_FALSE(rig.log.contains("SelectNext"));
    EXPECT_EQ(rig.host.zooms, 8);
    EXPECT_EQ(rig.card.calls.size(), 0u);
}

TEST(FrameLoopPass, EmptyListShowsAnEmptyBoard)
{
    Rig rig;
    sizeWorkPictures(rig.frame.surfaces, 64, 16);
    // The picture starts white, so a black result shows that the pass cleared it.
    rig.frame.surfaces.Pic_Show.image.fill(colors::White);
    rig.step();
    EXPECT_EQ(rig.host.zooms, 1);
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.image, Surface(64, 16, colors::Black));
    EXPECT_FALSE(rig.log.contains("ShowBackground"));
    EXPECT_DOUBLE_EQ(rig.frame.phases.ItemProgress, 0);
    // A start request on an empty list is refused; no run begins.
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    EXPECT_FALSE(rig.engine->creating());
    // The request is used up even though it was refused, so it does not stay set for the next
    // pass.
    EXPECT_EQ(rig.frame.flags.Bol_CrateCode_Start, FlagFalse);
    EXPECT_EQ(rig.host.refusals.size(), 1);
}

TEST(FrameLoopPass, PreviewWaitsForTheNextTick)
{
    Rig rig;
    rig.add(makeItem(ItemKind::TextH));
    rig.tick.set(1000);
    rig.step();
    EXPECT_EQ(rig.engine->passStartTick(), 1000u);
    EXPECT_FALSE(rig.engine->previewDue(1000));
    // No time elapsed is not due and 15 is; the values between are not pinned down here.
    EXPECT_TRUE(rig.engine->previewDue(1015));
    // A counter that wrapped below the pass start ends the wait at once.
    EXPECT_TRUE(rig.engine->previewDue(3));
}

TEST(FrameLoopPass, BoardSizeChangeResizesTheWorkPictures)
{
    Rig rig;
    rig.add(makeItem(ItemKind::TextH));
    // This pass runs at the old board size, so the next one has to notice the change between
    // passes.
    rig.step();
    rig.settings.Width = 128;
    rig.settings.Height = 32;
    rig.step();
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.width(), 128);
    EXPECT_EQ(rig.frame.surfaces.Pic_Show.height(), 32);
    EXPECT_EQ(rig.frame.surfaces.PicCode.width(), 128);
    // PicCode follows the new width but not the board height: it is 128 high on a board of 32.
    EXPECT_EQ(rig.frame.surfaces.PicCode.height(), 128);
}

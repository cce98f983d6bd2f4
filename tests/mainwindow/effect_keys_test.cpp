// The effect panel's rules without its window: what each control stores into
// the selected item, the repairs made when an item is shown, the captions,
// the gallery hit test and the colour swatches.
#include "model/EffectKeys.h"

#include "model/AppState.h"
#include "mainwindow/ListStrip.h"
#include "pipeline/HeadlessCardRun.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace px;

namespace {

using Get = std::function<int(const LstItem&)>;
// The cast to int lets members of different integer types share one table column and one
// comparison. The lambda captures nothing, so a table row can name a member and have it read from
// whichever record the test holds.
#define MEMBER(m) Get([](const LstItem& i) { return int(i.m); })

// An application with `n` items (all with the initial record values) and
// the last one selected.
struct Panel {
    AppState app;
    explicit Panel(int n = 1, EffectListSizes sizes = {18, 11, 12})
    {
        // The order matters: the initial values must be in place before items are inserted, and
        // the change flag is cleared last so that a flag raised later comes from the call under
        // test. With n = 0 nothing is inserted and nothing is selected.
        MegdarAvalieh(app.items, app.main);
        for (int k = 0; k < n; ++k)
            insertItem(app.items, app.main, itemLabel(ItemKind::TextH, k + 1));
        app.main.Bol_Change_Project = FlagFalse;
        // The lambda keeps its own copy of the sizes because the parameter is gone once the
        // constructor returns. The three numbers are the highest tile, design and gallery cell
        // that may be stored.
        app.effectListSizes = [sizes] { return sizes; };
    }
    LstItem& item() { return app.items.selectedRecord(); }
};

// One row is one control operated once on a fresh record. The value is what the control reports,
// and stored is what the member must hold afterwards. They differ where the value is clamped,
// scaled, inverted or toggled: roundness 7 is kept as 35, and ticking the animated frame leaves
// FrameNoAnimation at 0.
struct StoreCase {
    const char* name;
    EffectControl control;
    int value;
    Get member;
    int stored;
    // Tells whether the record itself differs after the call, which is also the condition for
    // marking the project as changed. Storing the value already held gives false.
    bool changed;
    // Not tied to changed: side right reports 5, is clamped to 1 and already held 1, so the record
    // stays the same while a refresh is still asked for. Every clamped row asks for it, since the
    // control would otherwise go on showing a value that was not stored.
    bool refresh;
};

// The initial record has the four sides on, StartTxt 1, 3D level 2, the
// pause 10 and everything else 0.
const StoreCase StoreCases[] = {
    {"side top off", EffectControl::CheckCharchobTop, 0, MEMBER(CharchobTop), 0, true, false},
    {"side down on again", EffectControl::CheckCharchobDown, 1, MEMBER(CharchobDown), 1, false, false},
    {"side left off", EffectControl::CheckCharchobLeft, 0, MEMBER(CharchobLeft), 0, true, false},
    {"side right 5 clamps", EffectControl::CheckCharchobRight, 5, MEMBER(CharchobRight), 1, false, true},
    {"frame negative", EffectControl::Chk_FrameNegativ, 1, MEMBER(FrameNegativ), 1, true, false},
    {"frame animated ticked", EffectControl::Chk_Frame_Animation, 1, MEMBER(FrameNoAnimation), 0, false, false},
    {"frame animated clear", EffectControl::Chk_Frame_Animation, 0, MEMBER(FrameNoAnimation), 1, true, false},
    {"background negative", EffectControl::ChkBackgruondNegativ, 1, MEMBER(BackgruondNegativ), 1, true, true},
    {"animation negative", EffectControl::CheckNegativeAniamtion, 1, MEMBER(NegativeAniamtion), 1, true, true},
    {"fit ticked", EffectControl::CheckFitTextAnimation, 1, MEMBER(FitTextAnimation), -1, true, false},
    {"fit clear", EffectControl::CheckFitTextAnimation, 0, MEMBER(FitTextAnimation), 0, false, false},
    {"start text", EffectControl::CheckStartTxt, 0, MEMBER(StartTxt), 0, true, false},
    {"start vertical", EffectControl::CheckStartTxt_Vertical, 1, MEMBER(StartTxtVertical), 1, true, false},
    {"border motion", EffectControl::OpnHarakatCharchob, 5, MEMBER(HarakatCharchob), 5, true, false},
    {"border motion 9 clamps", EffectControl::OpnHarakatCharchob, 9, MEMBER(HarakatCharchob), 5, true, true},
    {"background motion", EffectControl::OpnBackgruondHarakatType, 1, MEMBER(BackgruondHarakatType), 1, true, false},
    {"animation motion", EffectControl::OpnAnimationHarakatType, 1, MEMBER(AnimationHarakatType), 1, true, false},
    {"animation side", EffectControl::Option_Type_Animation, 2, MEMBER(TypeAnimation), 2, true, false},
    {"animation side -1 clamps", EffectControl::Option_Type_Animation, -1, MEMBER(TypeAnimation), 0, false, true},
    {"blink horizontal", EffectControl::Option_Horizantal_Cheshmak, 7, MEMBER(HorizantalCheshmak), 7, true, false},
    {"blink vertical", EffectControl::Option_Vertical_Cheshmak, 3, MEMBER(VerticalCheshmak), 3, true, false},
    {"blink multi-page", EffectControl::Option_MultiLine_Cheshmak, 4, MEMBER(MultiLineCheshmak), 4, true, false},
    {"blink centre", EffectControl::Option_Center_Cheshmak, 6, MEMBER(CenterCheshmak), 6, true, false},
    {"graphic frame", EffectControl::OptionMoveOrFixeFrame, 1, MEMBER(MoveOrFixeFrame), 1, true, false},
    {"background key", EffectControl::Img_Key_Backgrund, 58, MEMBER(KeyBackgrund), 58, true, true},
    {"background key 59 clamps", EffectControl::Img_Key_Backgrund, 59, MEMBER(KeyBackgrund), 58, true, true},
    {"horizontal key", EffectControl::Img_Key_Horizantal, 15, MEMBER(KeyHorizantal), 15, true, true},
    {"horizontal key 16 clamps", EffectControl::Img_Key_Horizantal, 16, MEMBER(KeyHorizantal), 15, true, true},
    {"vertical key", EffectControl::Img_Key_Vertical, 5, MEMBER(KeyVertical), 5, true, true},
    {"centre key", EffectControl::Img_Key_Center, 7, MEMBER(KeyCenter), 7, true, true},
    {"multi-page key", EffectControl::Img_Key_MultiLine, 21, MEMBER(KeyMultiLine), 21, true, true},
    {"foreground key", EffectControl::Img_Key_ForeGround, 10, MEMBER(KeyForeGround), 10, true, true},
    {"gallery cell", EffectControl::Image_Animation, 12, MEMBER(Animation), 12, true, true},
    {"gallery cell past the strips", EffectControl::Image_Animation, 13, MEMBER(Animation), 12, true, true},
    {"background colour", EffectControl::ImgComboColorBackground, 8, MEMBER(ColorBackground), 8, true, true},
    {"foreground colour", EffectControl::ImgCobForeGroundColor, 2, MEMBER(ForeGroundColor), 2, true, true},
    {"frame colour", EffectControl::ImgComboColorCharchob, 7, MEMBER(ColorCharchob), 7, true, false},
    {"frame colour 0 clamps", EffectControl::ImgComboColorCharchob, 0, MEMBER(ColorCharchob), 1, true, true},
    {"tile", EffectControl::ImgComboCharChob, 18, MEMBER(CharChob), 18, true, false},
    {"tile past the list", EffectControl::ImgComboCharChob, 25, MEMBER(CharChob), 18, true, true},
    {"design", EffectControl::ImgComboCharChob_Fix, 11, MEMBER(CharChobFix), 11, true, false},
    {"direction toggles", EffectControl::Img_Ker_Horizantal_LeftRight, 0, MEMBER(HorizantalLeftRight), 1, true, true},
    {"vertical toggles", EffectControl::ImgKey_UpDownVertical, 7, MEMBER(UpDownVertical), 1, true, true},
    {"3D level", EffectControl::Cmb_Effectl_3D, 3, MEMBER(Effectl3D), 3, true, false},
    {"roundness x5", EffectControl::Slider_FrameRR, 7, MEMBER(FrameRR), 35, true, false},
    {"roundness full", EffectControl::Slider_FrameRR, 20, MEMBER(FrameRR), 100, true, false},
    {"roundness 21 clamps", EffectControl::Slider_FrameRR, 21, MEMBER(FrameRR), 100, true, true},
    {"pause", EffectControl::SliderCenterMaks, 11, MEMBER(CenterMaks), 11, true, false},
    {"pause 150 clamps", EffectControl::SliderCenterMaks, 150, MEMBER(CenterMaks), 100, true, true},
    {"background speed", EffectControl::UpDown_BackgruondSpeed, -3, MEMBER(BackgruondSpeed), -3, true, false},
    {"horizontal speed", EffectControl::UpDwn_Horizantal_Speed, 3, MEMBER(HorizantalSpeed), 3, true, false},
    {"horizontal speed 4 clamps", EffectControl::UpDwn_Horizantal_Speed, 4, MEMBER(HorizantalSpeed), 3, true, true},
    {"horizontal blink speed", EffectControl::UpDwn_Horizantal_Speed_Cheshmak, 1, MEMBER(HorizantalSpeedCheshmak), 1,
     true, false},
    {"vertical speed", EffectControl::UpDwn_VerticalSpeed, -2, MEMBER(VerticalSpeed), -2, true, false},
    {"vertical blink speed", EffectControl::UpDwn_Vertical_Speed_Cheshmak, 2, MEMBER(VerticalSpeedCheshmak), 2, true,
     false},
    {"centre speed", EffectControl::UpDown_CenterSpeed, -1, MEMBER(CenterSpeed), -1, true, false},
    {"centre blink speed", EffectControl::UpDown_CenterSpeedCheshmak, 3, MEMBER(CenterSpeedCheshmak), 3, true, false},
    {"multi-page speed", EffectControl::UpDown_MultiLineSpeed, 1, MEMBER(MultiLineSpeed), 1, true, false},
    {"multi-page blink speed", EffectControl::UpDown_MultiLineSpeedEye, -3, MEMBER(MultiLineSpeedEye), -3, true,
     false},
    {"animation speed", EffectControl::UpDownSpeedAnimation, 2, MEMBER(SpeedAnimation), 2, true, false},
    {"foreground speed", EffectControl::UpDown_ForeGroundSpeed, -2, MEMBER(ForeGroundSpeed), -2, true, false},
    {"frame speed", EffectControl::UpDwnSpeedCharchop, 1, MEMBER(SpeedCharchop), 1, true, false},
    {"speed -9 clamps", EffectControl::UpDwnSpeedCharchop, -9, MEMBER(SpeedCharchop), -3, true, true},
    {"input file speed is the horizontal speed", EffectControl::UpDwn_InpuFile_Speed, -1, MEMBER(HorizantalSpeed), -1,
     true, false},
    {"multi-page repeat", EffectControl::UpDown_MultiLineCountRepet, 10, MEMBER(CountRepet), 10, true, false},
    {"input file repeat is the same member", EffectControl::UpDwn_InputFileCountRepet, 4, MEMBER(CountRepet), 4, true,
     false},
    {"repeat 0 clamps", EffectControl::UpDwn_InputFileCountRepet, 0, MEMBER(CountRepet), 1, true, true},
};

TEST(EffectStore, EveryControlStoresIntoItsMember)
{
    for (const StoreCase& c : StoreCases) {
        SCOPED_TRACE(c.name);
        // A new panel for each row keeps the rows independent. With a shared record, a value
        // stored by one row would decide whether the next one counts as a change; the horizontal
        // speed, for example, is written by two controls.
        Panel p;
        const EffectStoreResult r = storeEffectValue(p.app, c.control, c.value);
        EXPECT_EQ(c.member(p.item()), c.stored);
        EXPECT_EQ(r.changed, c.changed);
        EXPECT_EQ(r.refresh, c.refresh);
        // Only a change of the record asks to save the project.
        EXPECT_EQ(p.app.main.Bol_Change_Project, c.changed ? FlagTrue : FlagFalse);
    }
}

TEST(EffectStore, OnlyTheSelectedItemChanges)
{
    Panel p(3);
    p.app.items.ListIndex = 1;
    alignWindow(p.app.items);
    // These are copies, not references, so the comparison below sets the neighbours against their
    // state before the call. The selected item sits between them, which would expose a store that
    // lands one record too early or too late.
    const LstItem before0 = p.app.items.record(0), before2 = p.app.items.record(2);
    storeEffectValue(p.app, EffectControl::UpDwn_Horizantal_Speed, 2);
    EXPECT_EQ(p.app.items.record(1).HorizantalSpeed, 2);
    EXPECT_EQ(p.app.items.record(0), before0);
    EXPECT_EQ(p.app.items.record(2), before2);
}

TEST(EffectStore, WithoutSelectionNothingHappens)
{
    // Record 0 can be read even when the list is empty, so a store that did not test the selection
    // could land there. That is why the record, the change flag, the rebuild flag and the
    // remembered pause are all compared after the whole table has run.
    Panel p(0);
    const LstItem before = p.app.items.record(0);
    for (const StoreCase& c : StoreCases) {
        const EffectStoreResult r = storeEffectValue(p.app, c.control, c.value);
        EXPECT_FALSE(r.changed);
        EXPECT_FALSE(r.refresh);
    }
    EXPECT_EQ(p.app.items.record(0), before);
    EXPECT_EQ(p.app.main.Bol_Change_Project, FlagFalse);
    EXPECT_EQ(p.app.frame.flags.Bol_CreateCheshmak, FlagFalse);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 10);
}

TEST(EffectStore, BlinkRowsRaiseTheirRebuildFlag)
{
    // Here text stands for the flag shared by the horizontal, vertical and multi-page blink rows,
    // and center for the separate flag of the centre row. The last two rows, a blink speed and an
    // effect key, raise neither and would catch a flag raised for too many controls.
    struct Row {
        EffectControl control;
        bool text, center;
    };
    for (const Row& row : {Row{EffectControl::Option_Horizantal_Cheshmak, true, false},
                           Row{EffectControl::Option_Vertical_Cheshmak, true, false},
                           Row{EffectControl::Option_MultiLine_Cheshmak, true, false},
                           Row{EffectControl::Option_Center_Cheshmak, false, true},
                           Row{EffectControl::UpDwn_Horizantal_Speed_Cheshmak, false, false},
                           Row{EffectControl::Img_Key_Center, false, false}}) {
        SCOPED_TRACE(int(row.control));
        Panel p;
        // The same value again still asks for the rebuild.
        storeEffectValue(p.app, row.control, 0);
        EXPECT_EQ(p.app.frame.flags.Bol_CreateCheshmak == FlagTrue, row.text);
        EXPECT_EQ(p.app.frame.flags.Bol_CreateCheshmak_Center == FlagTrue, row.center);
    }
}

TEST(EffectStore, TogglesFlipEachTime)
{
    Panel p;
    // The passed value is ignored: each call turns the member over, so two calls with 1 end at 0
    // again, and a single call with 0 gives 1.
    storeEffectValue(p.app, EffectControl::Img_Ker_Horizantal_LeftRight, 1);
    storeEffectValue(p.app, EffectControl::Img_Ker_Horizantal_LeftRight, 1);
    EXPECT_EQ(p.item().HorizantalLeftRight, 0);
    storeEffectValue(p.app, EffectControl::ImgKey_UpDownVertical, 0);
    EXPECT_EQ(p.item().UpDownVertical, 1);
}

TEST(EffectStore, PauseBecomesTheNewItemPause)
{
    Panel p;
    storeEffectValue(p.app, EffectControl::SliderCenterMaks, 11);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 11);
    EXPECT_EQ(pauseCaption(p.item().CenterMaks), "2.2 Sec");
    // Zero is stored in the item but not remembered for new ones, so the earlier 11 survives and
    // goes into the item inserted below. Copying the pause on every store would hand out zero
    // there.
    storeEffectValue(p.app, EffectControl::SliderCenterMaks, 0);
    EXPECT_EQ(p.item().CenterMaks, 0);
    EXPECT_EQ(pauseCaption(p.item().CenterMaks), "0 Sec");
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 11);
    // The next new item takes it.
    insertItem(p.app.items, p.app.main, itemLabel(ItemKind::TextC, 1));
    EXPECT_EQ(p.item().CenterMaks, 11);
}

TEST(EffectStore, GalleryCellWithoutThumbnailStoresNothing)
{
    Panel p;
    // Cell -1 is the hit test's answer for a point without a thumbnail. The animation starts at 4
    // so that the treatment low values get elsewhere, a clamp to the first entry, would show up as
    // 0.
    p.item().Animation = 4;
    const EffectStoreResult r = storeEffectValue(p.app, EffectControl::Image_Animation, -1);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(p.item().Animation, 4);
}

TEST(EffectStore, UnknownListsOnlyBoundTheFirstEntry)
{
    Panel p(1, EffectListSizes{});
    // With no size function the upper ends of the lists are unknown, so tile 40 and cell 150 are
    // stored as they come. The lower end still holds, as tiles and designs are numbered from 1:
    // design 0 becomes 1.
    p.app.effectListSizes = nullptr;
    storeEffectValue(p.app, EffectControl::ImgComboCharChob, 40);
    EXPECT_EQ(p.item().CharChob, 40);
    storeEffectValue(p.app, EffectControl::ImgComboCharChob_Fix, 0);
    EXPECT_EQ(p.item().CharChobFix, 1);
    storeEffectValue(p.app, EffectControl::Image_Animation, 150);
    EXPECT_EQ(p.item().Animation, 150);
}

// ---------------------------------------------------------------------------
// Repairs.

using Set = std::function<void(LstItem&, int)>;
// The value is cast to the member's own type, so one int column can feed members of different
// widths. A new table value has to fit the member it is written to.
#define SETTER(m) Set([](LstItem& i, int v) { i.m = decltype(i.m)(v); })

// A row damages one member and names what the repair leaves there. Unlike a store, a repair does
// not clamp to the nearest limit but falls back to a fixed value: a horizontal speed of 4 sent by
// the control is stored as 3, while a speed of 5 found in a record becomes 0.
struct RepairCase {
    const char* name;
    Set set;
    Get get;
    int value;
    // Equal to value in the rows that must be left alone. Flags are brought to values their
    // controls store, but not all the same way: a negative flag of 2 becomes 1, a side flag of 2
    // becomes 0 and a fit flag of 5 becomes -1.
    int expected;
};

const RepairCase RepairCases[] = {
    {"3D level 7", SETTER(Effectl3D), MEMBER(Effectl3D), 7, 2},
    {"3D level 3 stays", SETTER(Effectl3D), MEMBER(Effectl3D), 3, 3},
    {"3D level 0 stays", SETTER(Effectl3D), MEMBER(Effectl3D), 0, 0},
    {"background speed 4", SETTER(BackgruondSpeed), MEMBER(BackgruondSpeed), 4, 0},
    {"horizontal speed 5", SETTER(HorizantalSpeed), MEMBER(HorizantalSpeed), 5, 0},
    {"horizontal blink speed 6", SETTER(HorizantalSpeedCheshmak), MEMBER(HorizantalSpeedCheshmak), 6, 0},
    {"vertical speed -4", SETTER(VerticalSpeed), MEMBER(VerticalSpeed), -4, 0},
    {"vertical blink speed -3 stays", SETTER(VerticalSpeedCheshmak), MEMBER(VerticalSpeedCheshmak), -3, -3},
    {"centre speed 3 stays", SETTER(CenterSpeed), MEMBER(CenterSpeed), 3, 3},
    {"centre blink speed 4", SETTER(CenterSpeedCheshmak), MEMBER(CenterSpeedCheshmak), 4, 0},
    {"multi-page speed 6", SETTER(MultiLineSpeed), MEMBER(MultiLineSpeed), 6, 0},
    {"multi-page blink speed 5", SETTER(MultiLineSpeedEye), MEMBER(MultiLineSpeedEye), 5, 0},
    {"frame speed 4", SETTER(SpeedCharchop), MEMBER(SpeedCharchop), 4, 0},
    {"animation speed -7", SETTER(SpeedAnimation), MEMBER(SpeedAnimation), -7, 0},
    {"foreground speed 4", SETTER(ForeGroundSpeed), MEMBER(ForeGroundSpeed), 4, 0},
    {"pause 100 stays", SETTER(CenterMaks), MEMBER(CenterMaks), 100, 100},
    {"pause 101", SETTER(CenterMaks), MEMBER(CenterMaks), 101, 0},
    {"repeat 0", SETTER(CountRepet), MEMBER(CountRepet), 0, 1},
    {"repeat 11", SETTER(CountRepet), MEMBER(CountRepet), 11, 1},
    {"repeat 10 stays", SETTER(CountRepet), MEMBER(CountRepet), 10, 10},
    {"blink -1", SETTER(HorizantalCheshmak), MEMBER(HorizantalCheshmak), -1, 0},
    {"blink 8", SETTER(VerticalCheshmak), MEMBER(VerticalCheshmak), 8, 0},
    {"centre blink 8", SETTER(CenterCheshmak), MEMBER(CenterCheshmak), 8, 0},
    {"multi-page blink 7 stays", SETTER(MultiLineCheshmak), MEMBER(MultiLineCheshmak), 7, 7},
    {"background colour 0", SETTER(ColorBackground), MEMBER(ColorBackground), 0, 1},
    {"frame colour 9", SETTER(ColorCharchob), MEMBER(ColorCharchob), 9, 1},
    {"foreground colour 8 stays", SETTER(ForeGroundColor), MEMBER(ForeGroundColor), 8, 8},
    {"tile past the tile count", SETTER(CharChob), MEMBER(CharChob), 19, 1},
    {"tile 0", SETTER(CharChob), MEMBER(CharChob), 0, 1},
    {"tile negative", SETTER(CharChob), MEMBER(CharChob), -2, 1},
    {"last tile stays", SETTER(CharChob), MEMBER(CharChob), 18, 18},
    {"design past the design count", SETTER(CharChobFix), MEMBER(CharChobFix), 12, 1},
    {"design 0", SETTER(CharChobFix), MEMBER(CharChobFix), 0, 1},
    {"border motion 6", SETTER(HarakatCharchob), MEMBER(HarakatCharchob), 6, 0},
    {"border motion 5 stays", SETTER(HarakatCharchob), MEMBER(HarakatCharchob), 5, 5},
    {"animation side 3", SETTER(TypeAnimation), MEMBER(TypeAnimation), 3, 0},
    {"animation motion 2", SETTER(AnimationHarakatType), MEMBER(AnimationHarakatType), 2, 0},
    // Left to our choice: galleries and options outside their controls.
    {"background key 59", SETTER(KeyBackgrund), MEMBER(KeyBackgrund), 59, 0},
    {"background key -1", SETTER(KeyBackgrund), MEMBER(KeyBackgrund), -1, 0},
    {"horizontal key 15 stays", SETTER(KeyHorizantal), MEMBER(KeyHorizantal), 15, 15},
    {"horizontal key 16", SETTER(KeyHorizantal), MEMBER(KeyHorizantal), 16, 0},
    {"vertical key 6", SETTER(KeyVertical), MEMBER(KeyVertical), 6, 0},
    {"centre key 8", SETTER(KeyCenter), MEMBER(KeyCenter), 8, 0},
    {"multi-page key 21 stays", SETTER(KeyMultiLine), MEMBER(KeyMultiLine), 21, 21},
    {"foreground key 11", SETTER(KeyForeGround), MEMBER(KeyForeGround), 11, 0},
    {"background motion 2", SETTER(BackgruondHarakatType), MEMBER(BackgruondHarakatType), 2, 0},
    {"animation past the gallery", SETTER(Animation), MEMBER(Animation), 13, 0},
    {"last animation stays", SETTER(Animation), MEMBER(Animation), 12, 12},
    {"animation negative", SETTER(Animation), MEMBER(Animation), -3, 0},
    {"negative flag 2 is on", SETTER(BackgruondNegativ), MEMBER(BackgruondNegativ), 2, 1},
    {"still frame 9 stays still", SETTER(FrameNoAnimation), MEMBER(FrameNoAnimation), 9, 1},
    {"graphic frame 3", SETTER(MoveOrFixeFrame), MEMBER(MoveOrFixeFrame), 3, 1},
    {"side 2 is off", SETTER(CharchobTop), MEMBER(CharchobTop), 2, 0},
    {"fit 5 is ticked", SETTER(FitTextAnimation), MEMBER(FitTextAnimation), 5, -1},
};

TEST(EffectRepair, OutOfRangeMembersTakeTheirRepairValue)
{
    const EffectListSizes sizes{18, 11, 12};
    for (const RepairCase& c : RepairCases) {
        SCOPED_TRACE(c.name);
        Panel p;
        LstItem item = p.item();
        // The initial record leaves the lists that start at 1 empty-handed.
        EXPECT_TRUE(repairEffectKeys(item, sizes));
        EXPECT_EQ(item.CountRepet, 1);
        EXPECT_EQ(item.ColorBackground, 1);
        EXPECT_EQ(item.CharChob, 1);
        // A second pass finds nothing to do. The baseline must be fully repaired, or the return
        // value checked further down could be true because of a leftover and not because of the
        // row's own member.
        ASSERT_FALSE(repairEffectKeys(item, sizes));
        c.set(item, c.value);
        // The same setter writes the expected value into a copy of the repaired record, so
        // comparing whole records shows whether the repair disturbed another member, without
        // listing them.
        LstItem expected = item;
        c.set(expected, c.expected);
        EXPECT_EQ(repairEffectKeys(item, sizes), c.value != c.expected);
        EXPECT_EQ(c.get(item), c.expected);
        // Nothing else moves.
        EXPECT_EQ(item, expected);
    }
}

TEST(EffectRepair, TilesOfAnUnknownLibraryAreKeptWhenPositive)
{
    LstItem item;
    item.CharChob = 30;
    item.CharChobFix = 20;
    item.Animation = 90;
    // Default sizes mean that the lists are unknown, so positive numbers are kept. Otherwise a
    // record would lose its tile whenever it is repaired before the library is known.
    repairEffectKeys(item, EffectListSizes{});
    EXPECT_EQ(item.CharChob, 30);
    EXPECT_EQ(item.CharChobFix, 20);
    EXPECT_EQ(item.Animation, 90);
    // An empty gallery is known: only "no animation" remains.
    repairEffectKeys(item, EffectListSizes{18, 11, 0});
    // A count of 0 is a real limit and differs from unknown, so animation 90 falls back to 0. With
    // 18 tiles known, tile 30 is now out of range too and falls back to 1.
    EXPECT_EQ(item.Animation, 0);
    EXPECT_EQ(item.CharChob, 1);
}

// ---------------------------------------------------------------------------
// Activation.

TEST(EffectActivation, RepairsRoundsAndKeepsThePause)
{
    Panel p;
    LstItem& item = p.item();
    item.Effectl3D = 7;
    item.FrameRR = 7;
    item.CenterMaks = 15;
    activateEffectKeys(p.app, EffectListSizes{18, 11, 12});
    EXPECT_EQ(item.Effectl3D, 2);
    EXPECT_EQ(level3DCaption(item.Effectl3D), "128 Level");
    // Roundness goes to the nearest multiple of 5, the step of its slider: 7 / 5 = 1.4 gives 1 and
    // so 5, and 13 / 5 = 2.6 gives 3 and so 15. Values above the end come down to 100.
    EXPECT_EQ(item.FrameRR, 5);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 15);
    // Activation is no edit of the user's: the project is not marked changed.
    EXPECT_EQ(p.app.main.Bol_Change_Project, FlagFalse);

    item.FrameRR = 13;
    item.CenterMaks = 0;
    activateEffectKeys(p.app, EffectListSizes{18, 11, 12});
    EXPECT_EQ(item.FrameRR, 15);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 15);

    item.FrameRR = 200;
    activateEffectKeys(p.app, EffectListSizes{18, 11, 12});
    EXPECT_EQ(item.FrameRR, 100);
}

TEST(EffectActivation, WithoutSelectionNothing)
{
    Panel p(0);
    // Both values are written straight into record 0 although no item is selected. Activation
    // would repair the level and take over the pause if it ran on this record, so the checks show
    // that the selection is tested first.
    p.app.items.record(0).Effectl3D = 9;
    p.app.items.record(0).CenterMaks = 40;
    activateEffectKeys(p.app, EffectListSizes{18, 11, 12});
    EXPECT_EQ(p.app.items.record(0).Effectl3D, 9);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 10);
}

// Lets the strip run without a main window. Paths come back empty, the dialogs do nothing, and a
// test can hook onLoaded to look at the state at the very moment the strip reports a loaded
// selection.
class QuietHost : public MainHost {
public:
    std::function<void()> onLoaded;
    int ShowMessagePicture(int, int) override { return 1; }
    QString chooseSaveProjectPath(const QString&, const QString&) override { return {}; }
    QString chooseOpenProjectPath(const QString&, const QString&) override { return {}; }
    void showText(const QString&) override {}
    bool runAccessCode() override { return false; }
    void runBoardSettings() override {}
    void runAbout() override {}
    void runLanguage() override {}
    void closeWindow() override {}
    void minimizeWindow() override {}
    void selectionLoaded() override
    {
        // An empty std::function throws when called, so this check is what makes the hook
        // optional.
        if (onLoaded)
            onLoaded();
    }
};

TEST(EffectActivation, SelectingInTheStripRepairsBeforeThePanelLoads)
{
    Panel p(3);
    QuietHost host;
    ListStrip strip(p.app, host);
    p.app.items.record(0).CharChob = 19;
    p.app.items.record(0).HarakatCharchob = 6;
    p.app.items.record(1).HorizantalSpeed = 5;
    p.app.items.record(1).CenterMaks = 33;

    // The panel sees the repaired record when it is told to load.
    int tileWhenLoaded = -1;
    // The hook reads the tile at the time of the call, so 1 proves that the repair came before the
    // notice; the other order would give 19. A value of -1 would mean that the host was not told
    // at all.
    host.onLoaded = [&] { tileWhenLoaded = p.app.items.selectedRecord().CharChob; };
    strip.pressSlot(0);
    EXPECT_EQ(tileWhenLoaded, 1);
    EXPECT_EQ(p.app.items.record(0).CharChob, 1);
    EXPECT_EQ(p.app.items.record(0).HarakatCharchob, 0);
    EXPECT_EQ(p.app.items.record(1).HorizantalSpeed, 5) << "only the shown item is repaired";

    // The frame loop's move to the next item takes the same path.
    strip.SelectNext();
    EXPECT_EQ(p.app.items.ListIndex, 1);
    EXPECT_EQ(p.app.items.record(1).HorizantalSpeed, 0);
    EXPECT_EQ(p.app.main.Int_Zaman_Maks_Avalyeh, 33);
    EXPECT_EQ(p.app.main.Bol_Change_Project, FlagFalse);
}

TEST(EffectActivation, RunWithoutWindowRepairsTheItemsItPlays)
{
    Panel p(2);
    TabloSettings board;
    board.Width = 64;
    board.Height = 16;
    board.FrameCountThis1Page = 1;
    board.ColorCount = 1;
    p.app.items.record(0).Effectl3D = 7;
    p.app.items.record(0).CharChob = 99;
    p.app.items.record(1).CountRepet = 0;
    PlayOptions options;
    // Only item 0 is played, for one frame, so record 1 keeps its invalid repeat count of 0 and
    // shows that the repair goes item by item.
    options.item = 0;
    options.frames = 1;
    // A fixed clock makes the run independent of the time at which the test is started.
    options.now = QDateTime(QDate(2026, 12, 18), QTime(3, 0));
    const QString error = playItem(p.app.items, board, options, [](const PlayedFrame&) { return true; });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(p.app.items.record(0).Effectl3D, 2);
    EXPECT_EQ(p.app.items.record(0).CharChob, 1);   // the built-in library has 18 tiles
    EXPECT_EQ(p.app.items.record(1).CountRepet, 0); // not played
}

// ---------------------------------------------------------------------------
// Captions and pictures.

TEST(EffectCaptions, SpeedsDirectionsRoundnessPauseLevelsTabs)
{
    // The picture number is the speed plus 4, so -3 to 3 give 1 to 7. The direction pictures
    // follow at 8 and 9 for horizontal and at 10 and 11 for vertical.
    EXPECT_EQ(speedPicture(-3), 1);
    EXPECT_EQ(speedPicture(0), 4);
    EXPECT_EQ(speedPicture(3), 7);
    EXPECT_EQ(horizontalDirectionPicture(0), 8);
    EXPECT_EQ(horizontalDirectionPicture(1), 9);
    EXPECT_EQ(verticalDirectionPicture(0), 10);
    EXPECT_EQ(verticalDirectionPicture(1), 11);

    EXPECT_EQ(frameRRSlider(7), 1);
    EXPECT_EQ(frameRRSlider(13), 3);
    EXPECT_EQ(frameRRSlider(12), 2);
    EXPECT_EQ(frameRRSlider(255), FrameRRSliderMax);
    EXPECT_EQ(frameRRCaption(0), "0");
    EXPECT_EQ(frameRRCaption(100), "100 %");
    EXPECT_EQ(frameRRCaption(35), "35 %");

    EXPECT_EQ(pauseCaption(11), "2.2 Sec");
    EXPECT_EQ(pauseCaption(10), "2 Sec");
    EXPECT_EQ(pauseCaption(0), "0 Sec");
    EXPECT_EQ(pauseCaption(1), "0.2 Sec");
    EXPECT_EQ(pauseCaption(100), "20 Sec");

    EXPECT_EQ(level3DCaption(0), "Non");
    EXPECT_EQ(level3DCaption(3), "256 Level");
    EXPECT_EQ(level3DCaption(4), "");

    // The chosen tab takes its index plus 1, the others their index plus 10: tab 4 gives 5 while
    // chosen, and tabs 0 and 8 give 10 and 18.
    EXPECT_EQ(tabPicture(4, 4), 5);
    EXPECT_EQ(tabPicture(0, 4), 10);
    EXPECT_EQ(tabPicture(8, 4), 18);
    EXPECT_EQ(sideLineColour(true), RGB(32, 32, 32));
    EXPECT_EQ(sideLineColour(false), RGB(57, 57, 57));
}

TEST(EffectGallery, HitTest)
{
    struct Hit {
        double x, y;
        int cells;
        int cell;
    };
    // Cells are 138 x 74 in four columns, and the point is rounded to whole pixels first: 137.4 is
    // in column 0, while 137.6 becomes 138 and so column 1. Point (140, 80) lies in column 1 of
    // row 1, cell 1 x 4 + 1 = 5, which exists with 6 cells but not with 5. The huge coordinates do
    // not fit a 32-bit int, so they must be ruled out before any conversion to one.
    for (const Hit& h : {Hit{140, 80, 13, 5}, Hit{0, 0, 13, 0}, Hit{137.4, 73.4, 13, 0}, Hit{137.6, 0, 13, 1},
                         Hit{551, 0, 13, 3}, Hit{552, 0, 13, -1},     // right of the fourth column
                         Hit{140, 80, 5, -1}, Hit{140, 80, 6, 5},    // beyond the last cell, the last cell
                         Hit{10, 3 * 74, 13, 12}, Hit{200, 3 * 74, 13, -1}, Hit{-1, 10, 13, -1},
                         Hit{10, -1, 13, -1}, Hit{1e300, 0, 13, -1}, Hit{0, 1e12, 13, -1}}) {
        SCOPED_TRACE(testing::Message() << h.x << "," << h.y << " of " << h.cells);
        EXPECT_EQ(animationGalleryCell(h.x, h.y, h.cells), h.cell);
    }
}

TEST(EffectGallery, KeyPicturesAndFrameOutline)
{
    EXPECT_EQ(keyPicturePosition(0, 6, QSize(64, 16)), QPoint(0, 0));
    // Key 7 in rows of 6 is column 1 of row 1, and each step is the picture plus a gap of 5: 64 +
    // 5 = 69 and 16 + 5 = 21. Zero columns means a single column and must not lead to a division
    // by zero: key 3 stands at 3 x 15 = 45.
    EXPECT_EQ(keyPicturePosition(7, 6, QSize(64, 16)), QPoint(69, 21));
    EXPECT_EQ(keyPicturePosition(3, 0, QSize(10, 10)), QPoint(0, 45));
    // The outline lies 5 outside the list on each side, so width and height both grow by 10.
    EXPECT_EQ(frameListOutline(QRect(100, 40, 200, 22)), QRect(95, 35, 210, 32));
}

// ---------------------------------------------------------------------------
// Swatches.

TEST(EffectSwatches, SingleColoursAndTheMulticolourBox)
{
    const auto swatches = CreateColorBackgroundAndCharchob();
    const Pixel single[] = {makePixel(255, 0, 0),   makePixel(0, 255, 0),   makePixel(0, 0, 255),
                            makePixel(255, 255, 0), makePixel(255, 0, 255), makePixel(0, 255, 255),
                            makePixel(255, 255, 255)};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const Surface& s = swatches[std::size_t(k)];
        ASSERT_EQ(s.width(), SwatchWidth);
        ASSERT_EQ(s.height(), SwatchHeight);
        // A band from row 5 to row 14 across the whole width, black around it.
        Surface expected(SwatchWidth, SwatchHeight, colors::Black);
        expected.fillRect(0, 5, SwatchWidth, 10, single[k]);
        EXPECT_EQ(s, expected);
    }

    // Seven boxes at k x 200 / 7, white before cyan, inside a black outline.
    const Surface& m = swatches[7];
    const Pixel multi[] = {makePixel(255, 0, 0),   makePixel(0, 255, 0),   makePixel(0, 0, 255),
                           makePixel(255, 255, 0), makePixel(255, 0, 255), makePixel(255, 255, 255),
                           makePixel(0, 255, 255)};
    // Edges are k x 200 / 7 rounded to the nearest column, for example 28.57 to 29 and 57.14 to
    // 57. Widths are differences of neighbouring edges, so the boxes vary between 28 and 29
    // columns but leave no gap and add up to 200.
    const int edges[] = {0, 29, 57, 86, 114, 143, 171, 200};
    Surface expected(SwatchWidth, SwatchHeight, colors::Black);
    for (int k = 0; k < 7; ++k)
        expected.fillRect(edges[k], 5, edges[k + 1] - edges[k], 10, multi[k]);
    for (int y = 0; y < SwatchHeight; ++y) {
        // The outline covers the outer column of the first and the last box, so it has to be drawn
        // after the fills. The rows above and below the band are black already, which leaves only
        // the two end columns to paint.
        expected.setPixel(0, y, colors::Black);
        expected.setPixel(SwatchWidth - 1, y, colors::Black);
    }
    EXPECT_EQ(m, expected);
    EXPECT_EQ(m.pixel(0, 10), colors::Black);
    EXPECT_EQ(m.pixel(1, 10), multi[0]);
    EXPECT_EQ(m.pixel(150, 10), multi[5]);
    EXPECT_EQ(m.pixel(199, 10), colors::Black);
    EXPECT_EQ(m.pixel(198, 10), multi[6]);
}

} // namespace

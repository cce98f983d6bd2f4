// The card creation run: start, walking the list, the encoder and plane
// choice, the end, Esc, and the refusals before a run starts.
#include "frameloop_fakes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

namespace {

QStringList callNames(const RecordingCard& card)
{
    QStringList out;
    for (const EncodeCall& c : card.calls)
        out << QStringLiteral("%1 %2 %3").arg(c.what).arg(c.mask).arg(c.power);
    return out;
}

} // namespace

TEST(FrameLoopRun, WalksTheWholeListOnceAndWritesTheCard)
{
    Rig rig;
    rig.renderers.endAt = 3;
    rig.settings.Clasic = 1;
    for (int i = 1; i <= 3; ++i)
        rig.add(makeItem(ItemKind::TextH, i));
    rig.host.select(2); // the run starts from the first item whatever is selected
    rig.frame.phases.ItemProgress = 1.5;
    rig.frame.flags.Bol_EscKey = FlagTrue; // an Esc before the run is forgotten
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    EXPECT_TRUE(rig.engine->creating());
    EXPECT_TRUE(rig.host.panelVisible);
    EXPECT_EQ(rig.list.ListIndex, 0);
    EXPECT_DOUBLE_EQ(rig.frame.phases.ItemProgress, 0);
    EXPECT_EQ(rig.frame.flags.Bol_EscKey, FlagFalse);
    EXPECT_EQ(rig.card.runs, 1);

    rig.log.clear();
    rig.host.zooms = 0;
    rig.runToEnd();
    EXPECT_FALSE(rig.engine->creating());
    EXPECT_FALSE(rig.host.panelVisible);
    // Three passes per item, one frame each (one plane, one repetition).
    EXPECT_EQ(rig.card.calls.size(), 9u);
    EXPECT_EQ(rig.log.count("SelectNext"), 2);
    EXPECT_EQ(rig.card.writes, 1);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], std::make_pair(1, 2));
    // The pass that wrote the card goes on in the preview with the last item.
    EXPECT_EQ(rig.host.zooms, 1);
    EXPECT_EQ(rig.list.ListIndex, 2);
    rig.step(4);
    EXPECT_EQ(rig.list.ListIndex, 2);
    EXPECT_EQ(rig.card.calls.size(), 9u);
    EXPECT_EQ(rig.host.codedFrames, 9);
}

TEST(FrameLoopRun, ChoosesEncoderAndPlanesByModel)
{
    struct Case {
        std::int16_t model;
        std::uint8_t module;
        std::int16_t clasic;
        std::int16_t repeat;
        int passes;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        // Two planes, one repetition: the first frame of a run is a 64-plane
        // frame, then the planes alternate pass by pass.
        {0, 0, 0, 1, 3, {"RunNibble 64 0", "RunNibble 128 -1", "RunNibble 64 0"}},
        {1, 2, 0, 3, 1, {"RunNibble2RGB 128 -1", "RunNibble2RGB 64 0", "RunNibble2RGB 128 -1", "RunNibble2RGB 64 0"}},
        {3, 1, 1, 3, 1, {"RunNibbleMono 128 -1", "RunNibbleMono 128 -1", "RunNibbleMono 128 -1"}},
        {4, 2, 1, 1, 2, {"RunNibble2RGBMono 128 -1", "RunNibble2RGBMono 128 -1"}},
        {2, 0, 1, 2, 1, {"RunPairMono 128 -1", "RunPairMono 128 -1"}},
        {2, 2, 0, 2, 1, {"RunPair 128 -1", "RunPair 64 0"}},
        {2, 2, 1, 2, 2, {}},
        {5, 0, 1, 2, 1, {"Columns 128 -1", "Columns 128 -1"}},
        {6, 0, 1, 2, 2, {}},
        {0, 0, 1, 0, 2, {}},
        {0, 0, 0, 0, 2, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.settings.MainBoard = c.model;
        rig.settings.MajolType = c.module;
        rig.settings.Clasic = c.clasic;
        rig.card.repeat = c.repeat;
        rig.add(makeItem(ItemKind::TextH));
        rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
        rig.step();
        rig.step(c.passes);
        EXPECT_EQ(callNames(rig.card), c.expected)
            << "model " << c.model << " module " << int(c.module) << " clasic " << c.clasic << " g " << c.repeat;
    }
}

TEST(FrameLoopRun, Model5UnderTwoPlanesSwitchesToOnePlane)
{
    Rig rig;
    rig.settings.MainBoard = 5;
    rig.settings.Clasic = 0;
    rig.card.repeat = 2;
    rig.add(makeItem(ItemKind::TextH));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step(3);
    EXPECT_EQ(rig.settings.Clasic, 1);
    EXPECT_EQ(callNames(rig.card), (QStringList{"Columns 128 -1", "Columns 128 -1"}));
}

TEST(FrameLoopRun, PlaneToggleStartsAfreshWithEveryRun)
{
    // Two runs of the same one-item list give the same planes.
    Rig rig;
    rig.renderers.endAt = 3;
    rig.add(makeItem(ItemKind::TextH));
    QStringList first;
    for (int run = 0; run < 2; ++run) {
        rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
        rig.step();
        rig.runToEnd();
        if (run == 0)
            first = callNames(rig.card);
        else
            EXPECT_EQ(callNames(rig.card), first);
        rig.step(1); // a preview pass between the runs
    }
    EXPECT_EQ(first, (QStringList{"RunNibble 64 0", "RunNibble 128 -1", "RunNibble 64 0"}));
}

TEST(FrameLoopRun, EscStopsTheRunAndWritesNothing)
{
    Rig rig;
    rig.renderers.endAt = 3;
    rig.add(makeItem(ItemKind::TextH, 1));
    rig.add(makeItem(ItemKind::TextH, 2));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step(3);
    rig.frame.flags.Bol_EscKey = FlagTrue;
    rig.host.zooms = 0;
    rig.step();
    EXPECT_FALSE(rig.engine->creating());
    EXPECT_FALSE(rig.host.panelVisible);
    EXPECT_EQ(rig.card.writes, 0);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], std::make_pair(1, 3));
    EXPECT_EQ(rig.frame.flags.Bol_EscKey, FlagFalse);
    // The stopped pass and the next ones preview.
    EXPECT_EQ(rig.host.zooms, 1);
    const size_t coded = rig.card.calls.size();
    rig.step(2);
    EXPECT_EQ(rig.card.calls.size(), coded);
}

TEST(FrameLoopRun, EscInThePassThatEndsTheListKeepsTheCardReportedWritten)
{
    Rig rig;
    rig.renderers.endAt = 2;
    rig.add(makeItem(ItemKind::TextH));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step(3); // start, then two passes: the item ends in the last one
    EXPECT_DOUBLE_EQ(rig.frame.phases.ItemProgress, EndOfItem);
    rig.frame.flags.Bol_EscKey = FlagTrue;
    rig.step();
    EXPECT_EQ(rig.card.writes, 1);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0], std::make_pair(1, 2));
    EXPECT_EQ(rig.frame.flags.Bol_EscKey, FlagFalse);
}

TEST(FrameLoopRun, FailuresStopTheRunWithAMessage)
{
    // The card cannot be written.
    Rig rig;
    rig.renderers.endAt = 1;
    rig.card.writeError = "The card file could not be written: disk full.";
    rig.add(makeItem(ItemKind::TextH));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    rig.runToEnd();
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.host.refusals, QStringList{rig.card.writeError});
    EXPECT_FALSE(rig.engine->creating());

    // The frame list is full: the run stops at once, nothing is written.
    Rig full;
    full.card.limit = 5;
    full.card.repeat = 3;
    full.settings.Clasic = 1;
    full.add(makeItem(ItemKind::TextH));
    full.frame.flags.Bol_CrateCode_Start = FlagTrue;
    full.step();
    const int passes = full.runToEnd(50);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(full.engine->creating());
    EXPECT_EQ(full.card.writes, 0);
    EXPECT_EQ(full.host.refusals.size(), 1);
}

TEST(FrameLoopRun, RequestsDuringARunAndClicksOnTheList)
{
    Rig rig;
    rig.renderers.endAt = 4;
    rig.settings.Clasic = 1;
    for (int i = 1; i <= 3; ++i)
        rig.add(makeItem(ItemKind::TextH, i));
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step(2); // the start, then one coded pass
    // Another request during the run does not restart it.
    rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    rig.step();
    EXPECT_EQ(rig.card.runs, 1);
    EXPECT_EQ(rig.frame.flags.Bol_CrateCode_Start, FlagFalse);
    // A click on the second item: the run goes on from there.
    rig.host.select(1);
    rig.runToEnd();
    EXPECT_EQ(rig.log.count("SelectNext"), 1);
    // 2 passes of item 1, then 4 of item 2 and 4 of item 3.
    EXPECT_EQ(rig.card.calls.size(), 10u);
}

TEST(FrameLoopRun, ClockItemsAreRefusedWhereTheCardCannotCarryThem)
{
    struct Case {
        std::int16_t width;
        std::int16_t model;
        std::int16_t leftOver;
        bool refused;
    };
    const std::vector<Case> cases = {
        {96, 0, 0, true},  {112, 0, 0, false}, {128, 4, 0, true}, {128, 6, 0, true},
        {128, 5, 0, false}, {128, 2, 16, false}, {128, 1, 24, true}, {128, 1, -8, true},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.settings.Width = c.width;
        rig.settings.MainBoard = c.model;
        rig.add(makeItem(ItemKind::TextH));
        LstItem clock = makeItem(ItemKind::Clock);
        clock.ClockLeftOver = c.leftOver;
        rig.add(clock);
        rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
        rig.step();
        EXPECT_EQ(rig.engine->creating(), !c.refused) << c.width << " model " << c.model << " at " << c.leftOver;
        EXPECT_EQ(rig.host.refusals.size(), c.refused ? 1 : 0);
        EXPECT_EQ(rig.card.runs, c.refused ? 0 : 1);
        if (c.refused)
            EXPECT_TRUE(rig.host.refusals[0].contains("Clock  1")) << rig.host.refusals[0];
    }
}

/*
 * Checks the rules behind the settings dialog without opening one: size limits per controller
 * model, texts shown, controls hidden, and the way between module counts and the stored record.
 * Counts are modules of 32 x 16 before mounting; the record holds the size after mounting, so
 * turned boards swap width and height. The dialog's choices travel in a DialogChoices and are
 * merged into an existing record, so members it does not own must survive.
 */
#include "foundation/BoardLimits.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

TEST(BoardLimits, LimitsAndLabelPerModelAndCodingMode)
{
    // The label states the limits that are enforced: model 2 with two planes
    // allows 224, models 0, 1 and 3 with one plane 640, model 5 384.
    struct Case { int model; bool onePlane; int minDown; int maxDown; int maxAcross; const char* label; };
    // The label has to agree with the counts: model 2 with two planes gives 7 * 32 = 224 and 8 *
    // 16 = 128. Model 5 has the same limits in both modes.
    const Case cases[] = {
        {0, false, 1, 4, 12, "Max Width : 384 \n\r Max Height : 64"},
        {0, true, 1, 4, 20, "Max Width : 640 \n\r Max Height : 64"},
        {1, false, 1, 4, 12, "Max Width : 384 \n\r Max Height : 64"},
        {1, true, 1, 4, 20, "Max Width : 640 \n\r Max Height : 64"},
        {2, false, 5, 8, 7, "Max Width : 224 \n\r Max Height : 128"},
        {2, true, 5, 8, 10, "Max Width : 320 \n\r Max Height : 128"},
        {3, false, 1, 2, 12, "Max Width : 384 \n\r Max Height : 32"},
        {3, true, 1, 2, 20, "Max Width : 640 \n\r Max Height : 32"},
        {4, false, 1, 2, 6, "Max Width : 192 \n\r Max Height : 32"},
        {4, true, 1, 2, 10, "Max Width : 320 \n\r Max Height : 32"},
        {5, false, 1, 6, 12, "Max Width : 384 \n\r Max Height : 96"},
        {5, true, 1, 6, 12, "Max Width : 384 \n\r Max Height : 96"},
    };
    for (const Case& c : cases) {
        const auto l = boardLimits(c.model, c.onePlane);
        // The result is empty for an unknown model, so it must be checked before the members are
        // read.
        ASSERT_TRUE(l.has_value()) << c.model;
        EXPECT_EQ(l->minAcross, 1) << c.model;
        EXPECT_EQ(l->maxAcross, c.maxAcross) << c.model << ' ' << c.onePlane;
        EXPECT_EQ(l->minDown, c.minDown) << c.model;
        EXPECT_EQ(l->maxDown, c.maxDown) << c.model;
        EXPECT_EQ(maxSizeLabel(c.model, c.onePlane), QString::fromLatin1(c.label)) << c.model << ' ' << c.onePlane;
    }
    // Models run from 0 to 5; -1 and 6 are the first values outside on either side, and they give
    // an empty label instead of a guess.
    for (int bad : {-1, 6, 100}) {
        EXPECT_FALSE(boardLimits(bad, false).has_value());
        EXPECT_EQ(maxSizeLabel(bad, true), QString());
    }
    EXPECT_TRUE(modelSelectsOnePlane(5));
    EXPECT_FALSE(modelSelectsOnePlane(0));
    EXPECT_EQ(QString::fromLatin1(controllerModel(5)->rowText), "VK6 - Constant current");
    EXPECT_EQ(controllerModel(2)->moduleGroupBase, 8);
    EXPECT_EQ(controllerModel(5)->moduleGroupBase, 16);
}

TEST(BoardLimits, ModuleTypesGiveColourCountAndPolarityDefaults)
{
    EXPECT_EQ(moduleType(0)->colorCount, 1);
    EXPECT_EQ(moduleType(1)->dataPolarity, 1);
    EXPECT_EQ(moduleType(1)->oePolarity, 1);
    EXPECT_EQ(moduleType(2)->colorCount, 3);
    EXPECT_TRUE(moduleType(2)->hasWiringPanel);
    EXPECT_EQ(QString::fromLatin1(moduleType(1)->rowText), "Mono color P10 (Hub12) - BMI");
    // One past the last type gives a null pointer, so an index from a record needs checking before
    // use.
    EXPECT_EQ(moduleType(3), nullptr);
    // Type 1's defaults in the labels, and the values saving reads back from them.
    EXPECT_EQ(dataPolarityText(moduleType(1)->dataPolarity), "Data Polarity  : high Enable");
    // The two polarities read in opposite ways: 1 is high for data but Low for OE. Swapping the
    // text functions would invert the setting.
    EXPECT_EQ(oePolarityText(moduleType(1)->oePolarity), "OE Polarity    : Low Enable");
    EXPECT_EQ(dataPolarityFromText("Data Polarity  : high Enable"), 1);
    EXPECT_EQ(oePolarityFromText("OE Polarity    : Low Enable"), 1);
    // A value other than 1 can also show as high, so going through the label does not bring 255
    // back: the text reads as 1.
    EXPECT_EQ(dataPolarityText(255), "Data Polarity  : high Enable");
    // Toggling looks at the label text, not at a stored value. Text it does not know turns into
    // the Low form, and the Low form turns into high.
    EXPECT_EQ(toggledDataPolarityText("anything"), "Data Polarity  : Low Enable");
    EXPECT_EQ(toggledDataPolarityText("Data Polarity  : Low Enable"), "Data Polarity  : high Enable");
    EXPECT_EQ(toggledOePolarityText("OE Polarity    : Low Enable"), "OE Polarity    : high Enable");
}

TEST(BoardLimits, ConstantCurrentModelHidesWhatDoesNotApply)
{
    const ControlStates two = controlStates(0, 2, true);
    EXPECT_TRUE(two.wiringPanelVisible);
    EXPECT_TRUE(two.powerPanelVisible);
    EXPECT_TRUE(two.codingOptionsEnabled);
    EXPECT_TRUE(two.polarityLabelsVisible);
    EXPECT_FALSE(two.constantCurrentNotice);
    EXPECT_FALSE(controlStates(3, 1, false).wiringPanelVisible);
    EXPECT_FALSE(controlStates(3, 1, false).powerPanelVisible);

    // Module type and last argument are the same as in the first call, so each difference from it
    // is due to model 5.
    const ControlStates five = controlStates(5, 2, true);
    EXPECT_FALSE(five.codingOptionsEnabled);
    EXPECT_FALSE(five.brightnessEnabled);
    EXPECT_FALSE(five.powerProtectionEnabled);
    EXPECT_FALSE(five.powerPanelVisible);
    EXPECT_FALSE(five.polarityLabelsVisible);
    EXPECT_FALSE(five.moduleTypeListVisible);
    EXPECT_FALSE(five.wiringPanelVisible);
    EXPECT_TRUE(five.constantCurrentNotice);
    EXPECT_EQ(QString::fromLatin1(ConstantCurrentNotice), "Used 6 Pin module  (constant current)");
}

TEST(BoardLimits, CountsFromTheStoredSizeAndBackForEachMounting)
{
    // The limits are 1 to 12 across and 1 to 4 down. The design counts are what the controls hold
    // at first, and a count beyond its limit leaves its control at that value.
    const BoardLimits model0{1, 12, 1, 4};
    const ModuleCounts design{2, 2};
    struct Case { std::int16_t nasb, w, h; int across, down; int savedW, savedH; };
    // The axes are decided separately: for 416 x 64 the 13 across is refused but the 4 down is
    // taken, so saving gives 64 x 64. Mountings 1 and 2 both read the height as across, so 64 x
    // 384 is 384 / 32 = 12 by 64 / 16 = 4.
    const Case cases[] = {
        {0, 384, 64, 12, 4, 384, 64},
        {1, 64, 384, 12, 4, 64, 384},
        {2, 64, 384, 12, 4, 64, 384},
        {0, 416, 64, 2, 4, 64, 64},   // 13 across is beyond the limit: the control keeps 2
        {0, 384, 80, 12, 2, 384, 32}, // 5 down is beyond the limit: the control keeps 2
        {0, 48, 24, 2, 2, 64, 32},    // 1.5 across is tested exactly, 1.5 down rounds to 2
        {0, 80, 40, 2, 2, 64, 32},    // 2.5 across rounds to 2, 2.5 down to 2
    };
    for (const Case& c : cases) {
        TabloSettings s;
        s.Nasb = c.nasb;
        s.Width = c.w;
        s.Height = c.h;
        const ModuleCounts counts = countsFromRecord(s, model0, design);
        EXPECT_EQ(counts.across, c.across) << c.w << 'x' << c.h;
        EXPECT_EQ(counts.down, c.down) << c.w << 'x' << c.h;
        // Converting back shows what saving would store: unchanged for sizes that fit, different
        // where a count was refused or rounded.
        const BoardSize size = mountedBoardSize(counts, c.nasb);
        EXPECT_EQ(size.width, c.savedW) << c.w << 'x' << c.h;
        EXPECT_EQ(size.height, c.savedH) << c.w << 'x' << c.h;
    }
    EXPECT_EQ(boardSizeLabel({12, 4}), "Width x Height : 384 x 64");
    // Clamping works in both directions, unlike the reading above: 20 across is cut to 7, and 4
    // down is raised to the minimum of 5.
    const ModuleCounts clamped = clampCounts({20, 4}, *boardLimits(2, false));
    EXPECT_EQ(clamped.across, 7);
    EXPECT_EQ(clamped.down, 5);
}

TEST(BoardLimits, FrameRepetitionTexts)
{
    const QStringList design = frameRepeatDesignTexts();
    ASSERT_EQ(design.size(), 6);
    // Row 0 is the automatic entry with the number filled in; the number also selects the wording
    // of the rows below it.
    const QStringList three = frameRepeatTexts(3, design);
    EXPECT_EQ(three, QStringList({"Auto ( 3 )", "1 - Very Fast", "2 - Fast", "3 - Normal Fast", "4 - Slow",
                                  "5 - Very Slow "}));
    // The rows of the previous call go in as the base, as happens when the automatic value changes
    // while the dialog is open. Trailing blanks belong to the texts.
    const QStringList one = frameRepeatTexts(1, three);
    EXPECT_EQ(one[2], "2 - Normal ");
    EXPECT_EQ(one[3], "3 - Normal Slow");
    EXPECT_EQ(frameRepeatTexts(4, design)[5], "5 - Slow ");
    // 5, 6 and 0 change row 0 only.
    for (int n : {0, 5, 6}) {
        const QStringList rows = frameRepeatTexts(n, three);
        EXPECT_EQ(rows[0], QStringLiteral("Auto ( %1 )").arg(n));
        EXPECT_EQ(rows.mid(1), three.mid(1)) << n;
    }
    // A minus sign takes the place of the blank that stands before a number without sign.
    EXPECT_EQ(frameRepeatTexts(-2, design)[0], "Auto (-2 )");
    // Model 4 chosen in the list halves the value, halves to even.
    EXPECT_EQ(shownAutomaticRepeat(1, 4), 0);
    // 1.5 goes up to 2 and 2.5 goes down to 2, so 3, 4 and 5 all show 2; model 3 shows its value
    // unhalved.
    EXPECT_EQ(shownAutomaticRepeat(3, 4), 2);
    EXPECT_EQ(shownAutomaticRepeat(5, 4), 2);
    EXPECT_EQ(shownAutomaticRepeat(4, 4), 2);
    EXPECT_EQ(shownAutomaticRepeat(5, 3), 5);
}

TEST(BoardLimits, LabelTexts)
{
    EXPECT_EQ(brightnessText(100), "100 %");
    EXPECT_EQ(temperatureText(0), "Temp No change.");
    EXPECT_EQ(temperatureText(3), "Temp + 3");
    EXPECT_EQ(temperatureText(-10), "Temp - 10");
    EXPECT_EQ(supplyRating(0), 40);
    EXPECT_EQ(supplyRating(4), 60);
    // Rows 0 to 4 have a rating; the first row beyond gives no value rather than a default.
    EXPECT_FALSE(supplyRating(5).has_value());
    EXPECT_EQ(supplyTotalText(40, 2), "Display Full Ampere is 80 A - 5V");
}

TEST(BoardLimits, SavingWritesTheRecordFromTheControls)
{
    TabloSettings s;
    s.LastCity = 7;
    s.Zaban = LangEnglish;
    s.HatehOffset = 3;
    s.Reserved3[0] = 0xEE;
    // Copied after the members above were given values other than the defaults, so that resetting
    // them would be noticed.
    const TabloSettings untouched = s;

    DialogChoices c;
    c.mainBoard = 0;
    c.majolType = 1;
    c.counts = {12, 4};
    c.nasb = 1;
    c.frameCountRow = 3;
    // The choices carry the polarity as label text, and saving reads the number back from it, so
    // the exact wording matters.
    c.dataPolarityLabel = dataPolarityText(1);
    c.oePolarityLabel = oePolarityText(1);
    c.tempCalibr = -4;
    c.mode2RGB = 2;
    c.powerProtection = true;
    c.countPower = 3;
    c.powerAmperRow = 4;
    c.twoPlanesSelected = false;
    c.brightness = 60;
    applyDialogChoices(s, c);
    // Mounting 1 turns the board: 4 down * 16 gives the width 64, and 12 across * 32 gives the
    // height 384.
    EXPECT_EQ(s.Width, 64);
    EXPECT_EQ(s.Height, 384);
    EXPECT_EQ(s.Nasb, 1);
    EXPECT_EQ(s.MajolType, 1);
    EXPECT_EQ(s.ColorCount, 3);
    EXPECT_EQ(s.DataPolarity, 1);
    EXPECT_EQ(s.OEPolarity, 1);
    EXPECT_EQ(s.FrameCountThis1Page, 3);
    EXPECT_EQ(s.TempCalibr, -4);
    EXPECT_EQ(s.Mode2RGB, 2);
    EXPECT_EQ(s.MohafezatAzPower, 1);
    EXPECT_EQ(s.CountPower, 3);
    EXPECT_EQ(s.PowerAmper, 4);
    // Clasic is the reverse of the two-planes choice: 1 stands for one plane.
    EXPECT_EQ(s.Clasic, 1);
    EXPECT_EQ(s.ShedatNoor, 60);
    // What the dialog saves must pass the check used on loading, or the next start would ask for
    // the settings again.
    EXPECT_EQ(settingsProblem(s), QString());
    // Members the dialog does not own stay.
    EXPECT_EQ(s.LastCity, untouched.LastCity);
    EXPECT_EQ(s.Zaban, untouched.Zaban);
    EXPECT_EQ(s.HatehOffset, untouched.HatehOffset);
    EXPECT_EQ(s.Reserved3, untouched.Reserved3);

    // No mounting or wiring button selected: those members keep their values.
    c.nasb.reset();
    c.mode2RGB.reset();
    c.counts = {2, 2};
    applyDialogChoices(s, c);
    EXPECT_EQ(s.Nasb, 1);
    EXPECT_EQ(s.Mode2RGB, 2);
    // The mounting kept in the record still applies to the new counts: 2 * 16 = 32 wide and 2 * 32
    // = 64 high.
    EXPECT_EQ(s.Width, 32);
    EXPECT_EQ(s.Height, 64);

    // Model 5 fixes coding, colour count and module type whatever the hidden controls show.
    c.mainBoard = 5;
    // Type 2 with two planes would give three colours and Clasic 0, so the values below can only
    // come from the model.
    c.majolType = 2;
    c.twoPlanesSelected = true;
    applyDialogChoices(s, c);
    EXPECT_EQ(s.Clasic, 1);
    EXPECT_EQ(s.ColorCount, 1);
    EXPECT_EQ(s.MajolType, 0);

    // Back on model 0 the same two-planes choice takes effect again, giving Clasic 0.
    c.mainBoard = 0;
    c.majolType = 0;
    applyDialogChoices(s, c);
    EXPECT_EQ(s.ColorCount, 1);
    EXPECT_EQ(s.Clasic, 0);
}

TEST(BoardLimits, RepairsOnOpeningAndWeekdayArrows)
{
    TabloSettings s;
    // Three values just outside their ranges fall back to model 0, repetition 0 and brightness
    // 100; the second round, at the edge of each range, must stay as it is.
    s.MainBoard = 6;
    s.FrameCountThis1Page = -1;
    s.ShedatNoor = 0;
    repairOnDialogOpen(s);
    EXPECT_EQ(s.MainBoard, 0);
    EXPECT_EQ(s.FrameCountThis1Page, 0);
    EXPECT_EQ(s.ShedatNoor, 100);
    s.MainBoard = 5;
    s.FrameCountThis1Page = 5;
    s.ShedatNoor = 1;
    repairOnDialogOpen(s);
    EXPECT_EQ(s.MainBoard, 5);
    EXPECT_EQ(s.FrameCountThis1Page, 5);
    EXPECT_EQ(s.ShedatNoor, 1);

    // The offset stays within 0 to 6 and wraps at both ends.
    EXPECT_EQ(stepWeekdayOffset(6, +1), 0);
    EXPECT_EQ(stepWeekdayOffset(0, -1), 6);
    EXPECT_EQ(stepWeekdayOffset(3, +1), 4);
}

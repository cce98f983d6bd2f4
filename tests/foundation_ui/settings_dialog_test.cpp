// The board settings dialog: filled from the record, limits per controller
// model, what saving writes, what cancelling keeps, the date and weekday
// arrows, the language and the first start.
#include "foundation/BoardLimits.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "foundation/StartupPictures.h"
#include "foundation/ui/SettingsDialog.h"
#include "foundation/ui/SmallDialogs.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "support/TextInk.h"

#include <gtest/gtest.h>

#include <functional>

using namespace px;

namespace {

// Delivers a key press straight to the widget, so it needs no focus, and the handler has finished
// when this returns. No release follows. A press the widget ignores climbs to its parent, which is
// how a key sent to a spin box or combo box can reach the dialog.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(w, &press);
}

// Imitates a choice by the user. setCurrentIndex alone does not emit activated, since Qt reserves
// that signal for user interaction, so it is emitted by hand after the index is in place.
void chooseRow(QComboBox* combo, int row)
{
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// Gives a test its own record, state and folder. The dialogs reach the record through ctx, so a
// test reads the results from settings after saving or cancelling. ctx is built from state,
// settings and pictures and must stay declared below them. The dialogs are locals of the test
// bodies and are gone before the fixture is, which the hook capturing this relies on.
struct SettingsDialogFixture : ::testing::Test {
    QTemporaryDir dir;
    ModuleState state;
    TabloSettings settings;
    PictureProvider pictures;
    UiContext ctx{state, settings, pictures};
    UserPreferences prefs;
    SettingsDialogHooks hooks;
    // The arguments of the findFrameRepeat calls in call order, so back() tells what the dialog
    // asked for last.
    std::vector<std::array<int, 3>> repeatCalls;

    void SetUp() override
    {
        // Roots the paths in the temporary folder, so that the files written by a test land there
        // and vanish with dir. The config folder has to exist before a dialog saves.
        state.paths = Paths::under(dir.path());
        createFolders(state.paths.configDir);
        addStartupPictures(pictures);
        // Wednesday 3 August 2016 = 13 Mordad 1395.
        hooks.now = fixedNow(QDateTime(QDate(2016, 8, 3), QTime(10, 30)));
        // Records the size and mounting it is asked about and answers 4 whatever they are. That
        // fixed answer is the number in the "Auto ( 4 )" row checked below.
        hooks.findFrameRepeat = [this](int w, int h, int swap) {
            repeatCalls.push_back({w, h, swap});
            return 4;
        };
        // A module is 32 pixels wide and 16 high, so this board is 384 / 32 = 12 modules across
        // and 64 / 16 = 4 down. Tests that do not set a size of their own count on these numbers.
        settings.Width = 384;
        settings.Height = 64;
        settings.MainBoard = 0;
        settings.ShedatNoor = 80;
        settings.CountPower = 2;
        settings.Zaban = LangEnglish;
    }

    // Reads the settings file back from disk, so a test can tell what was written from what merely
    // changed in memory. The result is empty when the file cannot be read.
    std::optional<TabloSettings> savedFile()
    {
        const auto bytes = readFileLimited(state.paths.config(SettingsFileName), 1000);
        if (!bytes)
            return std::nullopt;
        return TabloSettings::fromFileBytes(*bytes);
    }
};

} // namespace

TEST_F(SettingsDialogFixture, OpensOnTheRecordAndSavesItUnchanged)
{
    // The two polarities count in opposite directions: data 1 and OE 0 both read "high Enable"
    // below, while OE 1 reads "Low Enable".
    settings.DataPolarity = 1;
    settings.OEPolarity = 0;
    settings.TempCalibr = -3;
    settings.MohafezatAzPower = 1;
    settings.PowerAmper = 4;
    settings.FrameCountThis1Page = 2;
    // These two fields are not touched through the dialog here. Odd values in them show up a save
    // that builds a new record instead of updating the loaded one.
    settings.Reserved3[4] = 9;
    settings.LastCity = 17;
    // Copied before the dialog exists, because opening it can already repair fields of the record.
    const TabloSettings before = settings;
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_EQ(state.Bol_SettingOpen, FlagTrue);
    EXPECT_EQ(dlg.UpDwn_MajolWidth->value(), 12);
    EXPECT_EQ(dlg.UpDwn_MajolHeight->value(), 4);
    EXPECT_EQ(dlg.PicDisplayNasb().width(), 384);
    EXPECT_EQ(dlg.PicDisplayNasb().height(), 64);
    EXPECT_EQ(dlg.Lbl_Pixel->text(), QStringLiteral("Width x Height : 384 x 64"));
    EXPECT_EQ(dlg.Lbl_Command[0]->text(), QStringLiteral("Data Polarity  : high Enable"));
    EXPECT_EQ(dlg.Lbl_Command[1]->text(), QStringLiteral("OE Polarity    : high Enable"));
    EXPECT_EQ(dlg.Lbl_Temp->text(), QStringLiteral("Temp - 3"));
    EXPECT_EQ(dlg.LabelShedatNoor->text(), QStringLiteral("80 %"));
    // The dialog is not shown in this test, so isVisible would be false for its children in any
    // case. isHidden reports whether the control itself was hidden, which is what the dialog
    // decides.
    EXPECT_FALSE(dlg.PicPowerSeting->isHidden());
    EXPECT_EQ(dlg.Lbl_Amper->text(), QStringLiteral("Display Full Ampere is 120 A - 5V"));
    // The stored count is the row number itself: 2 selects row 2, and row 0 stands for the
    // automatic choice with the hook's answer in brackets.
    EXPECT_EQ(dlg.Cmb_FrameCountThis1Page->currentIndex(), 2);
    EXPECT_EQ(dlg.Cmb_FrameCountThis1Page->itemText(0), QStringLiteral("Auto ( 4 )"));
    EXPECT_EQ(dlg.Cmb_FrameCountThis1Page->itemText(4), QStringLiteral("4 - Normal "));
    EXPECT_FALSE(dlg.CMD_Cancel->isHidden());

    // Enter anywhere saves.
    pressKey(dlg.UpDwn_MajolWidth, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(state.Bol_SettingOpen, FlagFalse);
    TabloSettings expected = before;
    // Saving sets the colour count itself, so this is the one field where the saved record may
    // differ from the copy.
    expected.ColorCount = 1;
    EXPECT_EQ(settings, expected);
    const auto file = savedFile();
    ASSERT_TRUE(file);
    // Compares the whole record, so a field lost on the way to the file or back fails here even if
    // the dialog has no control for it.
    EXPECT_EQ(*file, expected);
}

// With mounting 1 the record holds the turned size, 64 x 384, while the spin boxes and the size
// label keep describing the board unturned: 12 modules across, 4 down, 384 x 64. The dialog has to
// swap on opening and swap back on saving; doing one without the other would turn the board with
// each save.
TEST_F(SettingsDialogFixture, TurnedMountingOpensAndSavesTurned)
{
    settings.Nasb = 1;
    settings.Width = 64;
    settings.Height = 384;
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_EQ(dlg.UpDwn_MajolWidth->value(), 12);
    EXPECT_EQ(dlg.UpDwn_MajolHeight->value(), 4);
    EXPECT_EQ(dlg.PicDisplayNasb().width(), 64);
    EXPECT_EQ(dlg.PicDisplayNasb().height(), 384);
    EXPECT_EQ(dlg.Lbl_Pixel->text(), QStringLiteral("Width x Height : 384 x 64"));
    // back() on an empty vector is undefined, so the test stops here if the hook was not called.
    ASSERT_FALSE(repeatCalls.empty());
    // The hook gets the unturned size, with the mounting passed separately as the third value.
    EXPECT_EQ(repeatCalls.back(), (std::array<int, 3>{384, 64, 1}));
    dlg.save();
    EXPECT_EQ(settings.Width, 64);
    EXPECT_EQ(settings.Height, 384);

    // Mounting 2 from the buttons, then back to 0.
    FRM_Start again(ctx, prefs, hooks);
    again.Option_Nasb[2]->click();
    EXPECT_EQ(repeatCalls.back()[2], 2);
    again.Option_Nasb[0]->click();
    EXPECT_EQ(again.PicDisplayNasb().width(), 384);
    again.save();
    EXPECT_EQ(settings.Nasb, 0);
    EXPECT_EQ(settings.Width, 384);
    EXPECT_EQ(settings.Height, 64);
}

TEST_F(SettingsDialogFixture, OnePlaneRecordKeepsItsWideBoard)
{
    // 640 / 32 = 20 modules across, a count the one plane option has to admit. A spin box clamps a
    // value to its current range, so the range for this option must be in force before the count
    // is set, or the board would shrink just by being opened and saved.
    settings.Clasic = 1;
    settings.Width = 640;
    settings.Height = 32;
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_TRUE(dlg.OptionClasic[1]->isChecked());
    EXPECT_EQ(dlg.UpDwn_MajolWidth->value(), 20);
    dlg.save();
    EXPECT_EQ(settings.Width, 640);
    EXPECT_EQ(settings.Clasic, 1);
}

TEST_F(SettingsDialogFixture, LimitsFollowTheModelAndCodingOption)
{
    FRM_Start dlg(ctx, prefs, hooks);
    // Goes through the models with both coding options and compares the spin box ranges with
    // boardLimits, so the dialog and the table cannot drift apart. One dialog serves the whole
    // run, which means the counts left by one model are carried into the limits of the next.
    for (int model = 0; model < ControllerModelCount; ++model) {
        chooseRow(dlg.Cmb_MainBoard, model);
        EXPECT_FALSE(dlg.PicMainBoard->isHidden());
        EXPECT_EQ(dlg.PicMainBoard->picture(), pictures.image(mainBoardPictureKey(model), 0));
        for (const bool onePlane : {false, true}) {
            // The constant current model has its coding buttons disabled, and click() does nothing
            // on a disabled button. Both passes therefore expect the one plane limits for it.
            if (model != ConstantCurrentModel)
                dlg.OptionClasic[onePlane ? 1 : 0]->click();
            const bool effective = model == ConstantCurrentModel ? true : onePlane;
            const auto limits = boardLimits(model, effective);
            // The limits are optional and are dereferenced below, so a missing entry has to end
            // the test here.
            ASSERT_TRUE(limits);
            // Adds the model and the option to the failure messages of the checks below, which
            // otherwise look alike in each round.
            SCOPED_TRACE(testing::Message() << "model " << model << " one plane " << effective);
            EXPECT_EQ(dlg.UpDwn_MajolWidth->minimum(), 1);
            EXPECT_EQ(dlg.UpDwn_MajolWidth->maximum(), limits->maxAcross);
            EXPECT_EQ(dlg.UpDwn_MajolHeight->minimum(), limits->minDown);
            EXPECT_EQ(dlg.UpDwn_MajolHeight->maximum(), limits->maxDown);
            EXPECT_EQ(dlg.Lbl_ClassicAnd3DVersion->text(), maxSizeLabel(model, effective));
            // Counts are kept within the limits, and the preview follows them.
            EXPECT_EQ(dlg.PicDisplayNasb().width(), dlg.UpDwn_MajolWidth->value() * 32);
            EXPECT_EQ(dlg.PicDisplayNasb().height(), dlg.UpDwn_MajolHeight->value() * 16);
        }
    }
    // Spot checks of the table: model 2 has rows 5 to 8, model 3 rows 1 to 2.
    chooseRow(dlg.Cmb_MainBoard, 2);
    EXPECT_EQ(dlg.UpDwn_MajolHeight->minimum(), 5);
    EXPECT_EQ(dlg.UpDwn_MajolHeight->maximum(), 8);
    // A count below the new minimum has to be raised: a board of 4 rows, for example, cannot stay
    // at 4 under this model.
    EXPECT_GE(dlg.UpDwn_MajolHeight->value(), 5);
    chooseRow(dlg.Cmb_MainBoard, 3);
    dlg.OptionClasic[1]->click();
    EXPECT_EQ(dlg.UpDwn_MajolHeight->maximum(), 2);
    EXPECT_EQ(dlg.UpDwn_MajolWidth->maximum(), 20);
    // Choosing a model selects its coding option again.
    chooseRow(dlg.Cmb_MainBoard, 0);
    // One plane was still selected from the model before, so this shows that the choice of a model
    // resets the option.
    EXPECT_TRUE(dlg.OptionClasic[0]->isChecked());
}

TEST_F(SettingsDialogFixture, ConstantCurrentModelFixesCodingAndHidesWhatDoesNotApply)
{
    // Type 2 and the power protection make their panels visible at first, so the checks below see
    // them disappear and not merely stay hidden.
    settings.MajolType = 2;
    settings.MohafezatAzPower = 1;
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_FALSE(dlg.Pic2RGBOption->isHidden());
    chooseRow(dlg.Cmb_MainBoard, ConstantCurrentModel);
    EXPECT_TRUE(dlg.OptionClasic[1]->isChecked());
    EXPECT_FALSE(dlg.OptionClasic[0]->isEnabled());
    EXPECT_FALSE(dlg.OptionClasic[1]->isEnabled());
    EXPECT_FALSE(dlg.Slider_ShedatNoor->isEnabled());
    EXPECT_FALSE(dlg.CheckMohafezatAzPower->isEnabled());
    EXPECT_TRUE(dlg.Cmb_MajolType->isHidden());
    EXPECT_TRUE(dlg.Pic2RGBOption->isHidden());
    EXPECT_TRUE(dlg.PicPowerSeting->isHidden());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dlg.Lbl_Command[std::size_t(i)]->isHidden());
    // The timer counts as active from its start, although no event loop runs here to fire it.
    EXPECT_TRUE(dlg.TimerMsgConstantcurrentMesage->isActive());
    EXPECT_EQ(dlg.TimerMsgConstantcurrentMesage->interval(), 1000);
    // The notice may be in either phase, so the test remembers the present one and calls the blink
    // step directly instead of waiting a second for the timer.
    const bool shown = !dlg.Lbl_MSG_ConstantCurent->isHidden();
    dlg.blinkConstantCurrentNotice();
    EXPECT_EQ(!dlg.Lbl_MSG_ConstantCurent->isHidden(), !shown);

    dlg.save();
    EXPECT_EQ(settings.MainBoard, ConstantCurrentModel);
    // Saving writes the values this model dictates and not those the record came with: the module
    // type 2 set above is stored as 0.
    EXPECT_EQ(settings.Clasic, 1);
    EXPECT_EQ(settings.ColorCount, 1);
    EXPECT_EQ(settings.MajolType, 0);

    // Back to another model: everything returns and the notice stops.
    FRM_Start again(ctx, prefs, hooks);
    chooseRow(again.Cmb_MainBoard, 1);
    EXPECT_FALSE(again.TimerMsgConstantcurrentMesage->isActive());
    EXPECT_TRUE(again.Lbl_MSG_ConstantCurent->isHidden());
    EXPECT_TRUE(again.OptionClasic[0]->isEnabled());
    EXPECT_FALSE(again.Cmb_MajolType->isHidden());
}

TEST_F(SettingsDialogFixture, ModuleTypeSetsPolarityDefaultsAndColourCount)
{
    FRM_Start dlg(ctx, prefs, hooks);
    // Choosing a module type overwrites both polarities. Type 1 sets data 1 and OE 1, and its
    // colour count is saved as 3.
    chooseRow(dlg.Cmb_MajolType, 1);
    EXPECT_EQ(dlg.Lbl_Command[0]->text(), QStringLiteral("Data Polarity  : high Enable"));
    EXPECT_EQ(dlg.Lbl_Command[1]->text(), QStringLiteral("OE Polarity    : Low Enable"));
    dlg.save();
    EXPECT_EQ(settings.DataPolarity, 1);
    EXPECT_EQ(settings.OEPolarity, 1);
    EXPECT_EQ(settings.ColorCount, 3);

    FRM_Start twoRgb(ctx, prefs, hooks);
    chooseRow(twoRgb.Cmb_MajolType, 2);
    EXPECT_FALSE(twoRgb.Pic2RGBOption->isHidden());
    twoRgb.Option2RGB[3]->click();
    // Data polarity was saved as 1 above and is 1 again after this single toggle, so choosing type
    // 2 must have set it to 0 in between. Emitting the signal takes the place of a mouse click.
    emit twoRgb.Lbl_Command[0]->clicked();  // toggles data polarity
    twoRgb.save();
    EXPECT_EQ(settings.MajolType, 2);
    EXPECT_EQ(settings.Mode2RGB, 3);
    EXPECT_EQ(settings.DataPolarity, 1);
    EXPECT_EQ(settings.OEPolarity, 0);
}

TEST_F(SettingsDialogFixture, CancelKeepsTheRecordButTheOpeningRepairsStay)
{
    // Three values the dialog repairs in the record as it opens: brightness 0 becomes 100, model 9
    // becomes 0 and frame count 7 becomes 0. The repairs outlive a cancel.
    settings.ShedatNoor = 0;
    settings.MainBoard = 9;
    settings.FrameCountThis1Page = 7;
    settings.Zaban = LangFarsi;
    // Three ways out: Escape from inside a control, Alt+F4 on the dialog and the button. They have
    // to leave the record in the same state.
    const std::function<void(FRM_Start&)> ways[] = {
        [](FRM_Start& d) { pressKey(d.Cmb_MainBoard, Qt::Key_Escape); },
        [](FRM_Start& d) { pressKey(&d, Qt::Key_F4, Qt::AltModifier); },
        [](FRM_Start& d) { d.CMD_Cancel->click(); },
    };
    for (const auto& way : ways) {
        FRM_Start dlg(ctx, prefs, hooks);
        EXPECT_EQ(dlg.LabelShedatNoor->text(), QStringLiteral("100 %"));
        // 3 modules would give a width of 96 and the click a mounting of 1. Neither may reach the
        // record before a save.
        dlg.UpDwn_MajolWidth->setValue(3);
        dlg.Option_Nasb[1]->click();
        way(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(settings.Width, 384);
        EXPECT_EQ(settings.Nasb, 0);
        EXPECT_EQ(settings.ShedatNoor, 100);
        EXPECT_EQ(settings.MainBoard, 0);
        EXPECT_EQ(settings.FrameCountThis1Page, 0);
        EXPECT_EQ(state.Bol_SettingOpen, FlagFalse);
    }
    // The repairs stay in memory: cancelling writes no settings file.
    EXPECT_FALSE(fileExists(state.paths.config(SettingsFileName)));
}

TEST_F(SettingsDialogFixture, WeekdayAndDateArrowsMoveOffsetsNotTheClock)
{
    settings.Zaban = LangFarsi;
    // The offset is added to the weekday modulo 7: (4 + 6) % 7 = 3.
    settings.HatehOffset = 6;
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_FALSE(dlg.PicDateShamsi->isHidden());
    EXPECT_EQ(dlg.L_Sal->text(), QStringLiteral("1395"));
    EXPECT_EQ(dlg.L_Mah->text(), QStringLiteral("5"));
    EXPECT_EQ(dlg.L_Roz->text(), QStringLiteral("13"));
    // Wednesday is weekday 4; with the offset 6 the picture names Tuesday (3).
    EXPECT_EQ(dlg.shownWeekday(), 3);
    // The first index picks the row (0 year, 1 month, 2 day, 3 weekday) and the second the
    // direction (0 forward, 1 back). The offset wraps from 6 to 0 here and from 0 back to 6 below,
    // so it stays within 0 to 6.
    dlg.UD_Sal_Mah_Roz[3][0]->click();
    EXPECT_EQ(settings.HatehOffset, 0);
    EXPECT_EQ(dlg.shownWeekday(), 4);
    EXPECT_EQ(dlg.Pic_Week->picture(), pictures.image(QStringLiteral("Week.4"), 0));
    dlg.UD_Sal_Mah_Roz[3][1]->click();
    EXPECT_EQ(settings.HatehOffset, 6);

    // A day back, then a month forward: the offset moves and is stored at once.
    dlg.UD_Sal_Mah_Roz[2][1]->click();
    // The clock is fixed by the hook, so the shown date can move only through this offset: one day
    // back is -1 and turns 13 into 12.
    EXPECT_EQ(prefs.DateOffsetDays, -1);
    EXPECT_EQ(dlg.L_Roz->text(), QStringLiteral("12"));
    dlg.UD_Sal_Mah_Roz[1][0]->click();
    // Loads the preferences from disk while the dialog is still open, which proves that the arrow
    // stored them without waiting for a save.
    EXPECT_EQ(loadUserPreferences(state.paths).DateOffsetDays, prefs.DateOffsetDays);
    EXPECT_EQ(dlg.L_Mah->text(), QStringLiteral("6"));
    dlg.UD_Sal_Mah_Roz[0][0]->click();
    EXPECT_EQ(dlg.L_Sal->text(), QStringLiteral("1396"));
    // Cancelling keeps both offsets.
    dlg.reject();
    // The weekday offset belongs to the record, yet cancelling does not undo it, unlike the size
    // and the mounting.
    EXPECT_EQ(settings.HatehOffset, 6);
    EXPECT_NE(prefs.DateOffsetDays, 0);
}

TEST_F(SettingsDialogFixture, LanguageShowsAtOnceAndHidesTheDateOutsideFarsi)
{
    FRM_Start dlg(ctx, prefs, hooks);
    EXPECT_TRUE(dlg.PicDateShamsi->isHidden());
    EXPECT_TRUE(dlg.Pic_Week->isHidden());
    // Grabs the strip along the top edge to compare it after the change of language. Both grabs
    // are converted to one pixel format, so a difference comes from the picture and not from how
    // it is stored.
    const QImage english = dlg.grab(QRect(0, 0, 962, 34)).toImage().convertToFormat(QImage::Format_RGB32);
    // Queued before the signal below, because that call returns only after the language dialog has
    // closed. The timer fires inside the modal loop and makes the choice there.
    QTimer::singleShot(0, [] {
        auto* zaban = qobject_cast<Frm_Zaban*>(QApplication::activeModalWidget());
        // A failed assertion here leaves the lambda and not the test.
        ASSERT_NE(zaban, nullptr);
        zaban->option(LangFarsi)->click();
        zaban->saveButton()->click();
    });
    emit dlg.Lbl_Command[7]->clicked();
    EXPECT_EQ(settings.Zaban, LangFarsi);
    EXPECT_FALSE(dlg.PicDateShamsi->isHidden());
    const QImage farsi = dlg.grab(QRect(0, 0, 962, 34)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(english, farsi);
    // The file holds the language index as text with a line end; Farsi is index 0.
    EXPECT_EQ(readFileLimited(state.paths.config(LanguageFileName), 10).value_or(QByteArray()), QByteArray("0\r\n"));
}

namespace {

// Acts on the modal dialog of type T once it is the active one, looking
// again every 10 ms (the dialogs open in their own good time on a loaded
// machine). After 10 s without it, every open modal dialog is rejected so
// that the test fails instead of waiting for ever.
template <class T>
void whenModal(std::function<void(T*)> act, int triesLeft = 1000)
{
    // Returns at once, so it must be called before the code that opens the dialog and blocks. Each
    // try is a one-shot timer that hands the action on to the next, and the lambda is mutable
    // because it moves its own copy out. Once the dialog is found no further timer is set, so the
    // action runs at most once.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(w);
        } else if (triesLeft > 0) {
            whenModal<T>(std::move(act), triesLeft - 1);
        } else {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
            // Rejecting the top dialog makes the one below it the active modal widget, so the loop
            // works its way down the stack.
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        }
    });
}

} // namespace

TEST_F(SettingsDialogFixture, FirstStartHidesCancelAndOpensTheLanguageDialog)
{
    // A default record has width 0, which Load_Setting takes as a first start: it then runs the
    // function it is given and reports whether a board exists afterwards.
    settings = TabloSettings{};
    QStringList seen;
    const bool board = Load_Setting(settings, state, [&] {
        // The language dialog comes up over the settings dialog.
        whenModal<Frm_Zaban>([&](Frm_Zaban* z) {
            seen << z->objectName();
            z->option(LangTurkish)->click();
            z->accept();
            // Queued from within the first action, since the settings dialog becomes the active
            // modal one only when the language dialog above it has gone. The captured references
            // stay valid because Load_Setting does not return before both dialogs are closed.
            whenModal<FRM_Start>([&](FRM_Start* s) {
                seen << (s->CMD_Cancel->isHidden() ? "cancel hidden" : "cancel shown");
                // 4 modules of 32 pixels give the width of 128 expected below.
                s->UpDwn_MajolWidth->setValue(4);
                s->save();
            });
        });
        openBoardSettings(ctx, prefs, hooks);
    });
    EXPECT_TRUE(board);
    EXPECT_EQ(seen, (QStringList{"Frm_Zaban", "cancel hidden"}));
    EXPECT_EQ(settings.Width, 128);
    // The language was chosen in the other dialog before the save, so saving the settings must not
    // put the earlier one back.
    EXPECT_EQ(settings.Zaban, LangTurkish);
    EXPECT_EQ(state.Bol_FirstStart, FlagFalse);
    const auto file = savedFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Width, 128);
}

TEST_F(SettingsDialogFixture, FirstStartLeftWithEscHasNoBoard)
{
    settings = TabloSettings{};
    const bool board = Load_Setting(settings, state, [&] {
        whenModal<Frm_Zaban>([](Frm_Zaban* z) {
            z->reject();
            // Escape works on a first start too, even though the Cancel button is hidden then.
            whenModal<FRM_Start>([](FRM_Start* s) { pressKey(s, Qt::Key_Escape); });
        });
        openBoardSettings(ctx, prefs, hooks);
    });
    EXPECT_FALSE(board);
    // The width stays 0, and that is what makes the answer "no board".
    EXPECT_EQ(settings.Width, 0);
}

namespace {

// Hands a mouse event directly to a widget, without hit testing or a mouse grab, so a test decides
// who receives it. button is the one that caused the event and held the state after it: a release
// passes no held button, and a move passes no causing button. The screen position is worked out
// from where the widget is at that moment, so it shifts once the dialog has been dragged.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(SettingsDialogFixture, OnlyAPressOnTheBackgroundDragsAndEveryReleaseEndsIt)
{
    FRM_Start dialog(ctx, prefs, hooks);
    // The dialog has to be shown here, because childAt and isVisible take visibility into account.
    // The known position makes the drag distances below easy to read.
    dialog.show();
    dialog.move(100, 100);
    // A point of the background picture that no control covers.
    QWidget* background = nullptr;
    QPoint free;
    for (int y = 5; y < dialog.height() && !background; y += 7)
        for (int x = 5; x < dialog.width() && !background; x += 7) {
            // childAt returns the topmost child at the point. If that child fills the whole dialog
            // it is the background, and no control lies over it there. The search samples a grid
            // of 7 pixels and stops at the first hit.
            QWidget* hit = dialog.childAt(x, y);
            if (hit && hit->geometry() == dialog.rect()) {
                background = hit;
                free = {x, y};
            }
        }
    ASSERT_NE(background, nullptr);

    // A click on each link label, then the pointer wanders with no button:
    // the dialog stays where it is.
    for (int i : {0, 1, 2}) {
        LinkLabel* link = dialog.Lbl_Command[std::size_t(i)];
        ASSERT_TRUE(link->isVisible()) << i;
        const QPoint c = link->rect().center();
        sendMouse(link, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        sendMouse(link, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        // A drag left over from the click would show here: the pointer moves far away with no
        // button held, and the dialog must not follow.
        sendMouse(background, QEvent::MouseMove, free + QPoint(300, 200), Qt::NoButton, Qt::NoButton);
        sendMouse(background, QEvent::MouseMove, free + QPoint(-900, 700), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(dialog.pos(), QPoint(100, 100)) << "after a click on link " << i;
        EXPECT_EQ(state.Bol_FormDrag, FlagFalse) << i;
    }
    // A press on a link that moves with the button held does not drag either.
    const QPoint c = dialog.Lbl_Command[2]->rect().center();
    sendMouse(dialog.Lbl_Command[2], QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    sendMouse(background, QEvent::MouseMove, free + QPoint(40, 40), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), QPoint(100, 100));
    sendMouse(dialog.Lbl_Command[2], QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);

    // A press on the background drags while the button is held.
    sendMouse(background, QEvent::MouseButtonPress, free, Qt::LeftButton, Qt::LeftButton);
    sendMouse(background, QEvent::MouseMove, free + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), QPoint(130, 120));
    // The release lands on a link label, which keeps it: the next move
    // without a button ends the drag all the same.
    sendMouse(dialog.Lbl_Command[2], QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    sendMouse(background, QEvent::MouseMove, free + QPoint(200, 200), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), QPoint(130, 120));
    EXPECT_EQ(state.Bol_FormDrag, FlagFalse);
    // The drag has ended, so a held button alone does not resume it; a new press on the background
    // is needed.
    sendMouse(background, QEvent::MouseMove, free + QPoint(250, 250), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), QPoint(130, 120));

    // A right press on the background does not start a drag.
    sendMouse(background, QEvent::MouseButtonPress, free, Qt::RightButton, Qt::RightButton);
    // The move claims the left button is held, so it is the kind of press, and not the move, that
    // must prevent the drag.
    sendMouse(background, QEvent::MouseMove, free + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), QPoint(130, 120));
}

TEST_F(SettingsDialogFixture, EveryTextFollowsTheLanguageAndThePolaritiesKeepTheirValues)
{
    settings.DataPolarity = 1;
    settings.OEPolarity = 0;
    FRM_Start dialog(ctx, prefs, hooks);
    EXPECT_EQ(dialog.Lbl_Command[2]->text(), QStringLiteral("Default Data and OE"));
    EXPECT_EQ(dialog.Lbl_Command[3]->text(), QStringLiteral("Explain"));
    EXPECT_EQ(dialog.Lbl_Command[0]->text(), dataPolarityText(1));
    for (int lang = 0; lang < LanguageCount; ++lang) {
        // Writing the language into the record tells the dialog nothing, so ChangZabanSeting has
        // to be called to renew the texts.
        settings.Zaban = std::int16_t(lang);
        dialog.ChangZabanSeting();
        // The polarities stay 1 and 0 while their wording changes. A dialog that worked out the
        // value from the label text would lose it in another language.
        EXPECT_EQ(dialog.Lbl_Command[0]->text(), dataPolarityText(1, lang)) << lang;
        EXPECT_EQ(dialog.Lbl_Command[1]->text(), oePolarityText(0, lang)) << lang;
        EXPECT_EQ(dialog.Lbl_Command[2]->text(), uiText("Set.DefaultPolarity", lang)) << lang;
        EXPECT_EQ(dialog.Lbl_Command[7]->text(), uiText("Set.Language", lang)) << lang;
        EXPECT_EQ(dialog.Lbl_Temp->text(), temperatureText(dialog.SliderTempCalibr->value(), lang)) << lang;
        // The size label is built again from the counts in the spin boxes, so the change of
        // language must leave those alone as well.
        EXPECT_EQ(dialog.Lbl_Pixel->text(), boardSizeLabel({dialog.UpDwn_MajolWidth->value(),
                                                            dialog.UpDwn_MajolHeight->value()}, lang)) << lang;
        EXPECT_TRUE(dialog.Lbl_Amper->text().contains(QStringLiteral("80"))) << lang;
    }
    // A click on a polarity line in Arabic toggles it, and saving stores it.
    settings.Zaban = LangArabic;
    dialog.ChangZabanSeting();
    // The toggle has to work on the stored value, 1 to 0, also when the label is not in English.
    emit dialog.Lbl_Command[0]->clicked();
    EXPECT_EQ(dialog.Lbl_Command[0]->text(), dataPolarityText(0, LangArabic));
    dialog.save();
    // A failed save stops the test with its own message, before the record is compared.
    ASSERT_TRUE(dialog.saveError().isEmpty()) << dialog.saveError().toStdString();
    EXPECT_EQ(settings.DataPolarity, 0);
    EXPECT_EQ(settings.OEPolarity, 0);
}

TEST_F(SettingsDialogFixture, TheLimitsLineKeepsEveryLetterInEveryLanguage)
{
    for (int lang = 0; lang < LanguageCount; ++lang) {
        settings.Zaban = std::uint8_t(lang);
        {
            // A new dialog for each language, so the line is laid out by opening and not by a
            // later change of language. The inner scope destroys it before the next one is built.
            FRM_Start dlg(ctx, prefs, hooks);
            EXPECT_FALSE(px::inktest::textIsCut(*dlg.Lbl_ClassicAnd3DVersion)) << lang;
        }
    }
}

// The effect panel in the main window on the offscreen platform: tabs and
// pages, every page's controls storing into the selected item and showing it
// again, the shared members, the galleries, and a real frame loop that shows
// a change of the panel in the next frames.
#include "mainwindow/ui/AnimationPage.h"
#include "mainwindow/ui/EffectPanel.h"
#include "mainwindow/ui/FramePage.h"
#include "mainwindow/ui/EffectPanelPage.h"
#include "mainwindow/ui/EffectPanelWidgets.h"
#include "mainwindow/ui/Frm_Main.h"
#include "mainwindow/ui/MainFrameHost.h"
#include "mainwindow/ui/MainPictures.h"
#include "mainwindow/ui/MainWidgets.h"
#include "pipeline/FrameStack.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace px;

namespace {

// Delivers the event directly, so its effect can be checked right after the call. The button state
// is left empty on a release, since the button is up by then.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const QPointF local(at);
    QMouseEvent e(type, local, w->mapToGlobal(local), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The default point lies just inside the corner, which is enough for tabs and picture buttons;
// galleries and slots are given their own point.
void click(QWidget* w, QPoint at = QPoint(5, 5))
{
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

// Runs the complete main window on a 64 x 16 one-colour board in English. Items are added through
// the window's own buttons, so the list, the tabs and the panel change together as they do in use.
class EffectPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Keeps the program's beeps quiet while the tests run; TearDown puts the default back.
        setBeepHandler([] {});
        app = std::make_unique<AppState>(Paths::under(dir.path()));
        app->settings.Width = 64;
        app->settings.Height = 16;
        app->settings.ColorCount = 1;
        app->settings.CountPower = 1;
        app->settings.ShedatNoor = 100;
        app->settings.Zaban = LangEnglish;
        // Every item kind gets an editor that opens no window. It leaves its picture in the shared
        // surface at once, so that adding an item does not wait for a user.
        for (int k = 0; k < ItemKindCount; ++k)
            editors.setEditor(ItemKind(k), [](AppState& a, int) {
                Surface pic(40, 16, colors::Black);
                // Twelve red bars, at x 2, 5 and so on up to 35, each ten rows high. The pattern
                // has no long even stretch, so a shift of the picture shows in the frames.
                for (int x = 2; x < 38; x += 3)
                    for (int y = 3; y < 13; ++y)
                        pic.setPixel(x, y, makePixel(255, 0, 0));
                a.main.surfaces.Pic_TXT.load(pic);
            });
        win = std::make_unique<Frm_Main>(*app, editors);
        // Lays the window out for a fixed screen area, on which the panel position checked below
        // depends.
        win->load(QRect(0, 0, 1366, 768));
        // Needed for the tests that ask isVisible, which is false for any child of a hidden
        // window.
        win->show();
    }
    void TearDown() override
    {
        // The window goes while the quiet beep handler is still in place, and before the state it
        // refers to.
        win.reset();
        setBeepHandler({});
    }

    EffectPanel* panel() const { return win->effectPanel(); }
    // Finds a control on one page by its type and Qt object name. Controls that form a group carry
    // their index in the name, as in SliderCenterMaks(0), so the brackets are part of the text to
    // search for.
    template <class W>
    W* control(int tab, const QString& name) const
    {
        W* w = panel()->page(tab)->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Follows the selection, so the same call gives another record after an item is added or a
    // slot is clicked.
    LstItem& item() { return app->items.selectedRecord(); }
    // Takes the path of a click on the button, through the editor set above, and leaves the new
    // item selected.
    void add(int button) { win->commands().Img_Button_Click(button); }
    // Shows the record again after a change made behind the panel's back.
    void reshow() { panel()->SetALL_EffectKey(); }

    QTemporaryDir dir;
    EditorRegistry editors;
    std::unique_ptr<AppState> app;
    std::unique_ptr<Frm_Main> win;
};

TEST_F(EffectPanelTest, EachTabShowsItsPageAndTheTabPicturesFollow)
{
    EXPECT_FALSE(panel()->isVisible());   // an empty list shows no page
    add(BtnAddHorizontal);
    ASSERT_EQ(app->items.count(), 1);
    EXPECT_EQ(panel()->geometry(), QRect(175, 324, 834, 283));
    EXPECT_TRUE(panel()->isVisible());
    // The horizontal text opens on tab 1, the page with its own settings.
    EXPECT_EQ(app->main.Int_Tab_Select, 1);
    EXPECT_TRUE(panel()->page(1)->isVisible());

    // Begins away from tab 1, which is open already, and comes back to it at the end, so each
    // click is a real change.
    for (int t : {0, 5, 6, 7, 1}) {
        ASSERT_TRUE(win->tab(t)->isVisible()) << t;
        click(win->tab(t));
        EXPECT_EQ(app->main.Int_Tab_Select, t);
        // Goes through the pages of hidden tabs too: exactly the clicked one may be visible.
        for (int k = 0; k < EffectTabCount; ++k) {
            EXPECT_EQ(panel()->page(k)->isVisible(), k == t) << "tab " << t << " page " << k;
            // The expected picture makes the same trip through QPixmap as the one on the tab, so
            // both images end up in the same format.
            if (win->tab(k)->isVisible())
                EXPECT_EQ(win->tab(k)->pixmap().toImage(),
                          QPixmap::fromImage(mainTabPicture(nullptr, k, k == t, LangEnglish)).toImage())
                    << "tab " << t << " picture " << k;
        }
        // The status line depends on the item kind and the tab, so it has to change with each
        // click as well.
        EXPECT_EQ(win->informationLabel()->text(), statusLine(ItemKind::TextH, t, LangEnglish));
    }
    // The horizontal text has no vertical, centre, multi-page or input tab.
    for (int t : {2, 3, 4, 8})
        EXPECT_FALSE(win->tab(t)->isVisible()) << t;

    // An input item brings its own first tab.
    add(BtnAddInput);
    // Adding selects the new item, so the window leaves tab 1, which was open for the horizontal
    // text.
    EXPECT_EQ(app->main.Int_Tab_Select, 8);
    EXPECT_TRUE(panel()->page(8)->isVisible());

    // Deleting every item leaves no tab and no page.
    win->commands().IMG_Key_Click(2);
    // Each click deletes the selected item, so two are needed for the two items added above.
    win->commands().IMG_Key_Click(2);
    ASSERT_EQ(app->items.count(), 0);
    EXPECT_FALSE(panel()->isVisible());
    for (int t = 0; t < EffectTabCount; ++t)
        EXPECT_FALSE(win->tab(t)->isVisible()) << t;
}

// One control of a page, how to set it, and the member it stores into.
struct StoreCase {
    const char* name;
    int tab;
    // The Qt object name. For options it is the group's name without the index, which the test
    // appends.
    const char* control;
    enum Kind { Spin, Check, Combo, Option, Slider } kind;
    // Not always equal to the stored number: index 4 of a colour list stores 5.
    int value;                                  // spin value, check 0/1, list index, option index, slider value
    // Widened to int so that members of different types can be compared with one field.
    std::function<int(const LstItem&)> member;
    int stored;                                 // the member after the change
    // Writes past the panel, so the control can learn of it only when the record is shown again.
    // Some cases use values out of range.
    std::function<void(LstItem&)> other;        // puts another value into the record
    // Differs from the value written where the record counts from 1 or the value is out of range.
    int shown;                                  // what the control shows after the record is shown again
};

// The table behind the store test. Some members have two controls: the input page shares
// HorizantalSpeed with the horizontal page and CountRepet with the multi-page page, and both pause
// sliders work on CenterMaks. A new control needs a row here to be covered.
std::vector<StoreCase> storeCases()
{
    using L = const LstItem&;
    // Colour lists show number n at index n - 1, so 8 appears as index 7, while a stored 0 shows
    // the first entry. Values out of range fall back: a speed of 5 shows as 0, a blink of 8 or -1
    // as option 0, a pause of 101 as 0 and a repeat of 11 as 1.
    return {
        {"background speed", 0, "UpDown_BackgruondSpeed", StoreCase::Spin, -2,
         [](L i) { return int(i.BackgruondSpeed); }, -2, [](LstItem& i) { i.BackgruondSpeed = 3; }, 3},
        {"background negative", 0, "ChkBackgruondNegativ", StoreCase::Check, 1,
         [](L i) { return int(i.BackgruondNegativ); }, 1, [](LstItem& i) { i.BackgruondNegativ = 0; }, 0},
        {"background colour", 0, "ImgComboColorBackground", StoreCase::Combo, 4,
         [](L i) { return int(i.ColorBackground); }, 5, [](LstItem& i) { i.ColorBackground = 8; }, 7},
        {"background movement", 0, "OpnBackgruondHarakatType", StoreCase::Option, 1,
         [](L i) { return int(i.BackgruondHarakatType); }, 1, [](LstItem& i) { i.BackgruondHarakatType = 0; }, 0},
        {"horizontal speed", 1, "UpDwn_Horizantal_Speed", StoreCase::Spin, 2,
         [](L i) { return int(i.HorizantalSpeed); }, 2, [](LstItem& i) { i.HorizantalSpeed = -3; }, -3},
        {"horizontal blink speed", 1, "UpDwn_Horizantal_Speed_Cheshmak", StoreCase::Spin, -1,
         [](L i) { return int(i.HorizantalSpeedCheshmak); }, -1, [](LstItem& i) { i.HorizantalSpeedCheshmak = 1; },
         1},
        {"horizontal blink", 1, "Option_Horizantal_Cheshmak", StoreCase::Option, 5,
         [](L i) { return int(i.HorizantalCheshmak); }, 5, [](LstItem& i) { i.HorizantalCheshmak = 8; }, 0},
        {"horizontal start", 1, "CheckStartTxt", StoreCase::Check, 0, [](L i) { return int(i.StartTxt); }, 0,
         [](LstItem& i) { i.StartTxt = 1; }, 1},
        {"vertical speed", 2, "UpDwn_VerticalSpeed", StoreCase::Spin, 1, [](L i) { return int(i.VerticalSpeed); },
         1, [](LstItem& i) { i.VerticalSpeed = 5; }, 0},
        {"vertical blink speed", 2, "UpDwn_Vertical_Speed_Cheshmak", StoreCase::Spin, 3,
         [](L i) { return int(i.VerticalSpeedCheshmak); }, 3, [](LstItem& i) { i.VerticalSpeedCheshmak = -2; }, -2},
        {"vertical blink", 2, "Option_Vertical_Cheshmak", StoreCase::Option, 7,
         [](L i) { return int(i.VerticalCheshmak); }, 7, [](LstItem& i) { i.VerticalCheshmak = 2; }, 2},
        {"vertical start", 2, "CheckStartTxt_Vertical", StoreCase::Check, 1,
         [](L i) { return int(i.StartTxtVertical); }, 1, [](LstItem& i) { i.StartTxtVertical = 0; }, 0},
        {"centre speed", 3, "UpDown_CenterSpeed", StoreCase::Spin, -3, [](L i) { return int(i.CenterSpeed); }, -3,
         [](LstItem& i) { i.CenterSpeed = 2; }, 2},
        {"centre blink speed", 3, "UpDown_CenterSpeedCheshmak", StoreCase::Spin, 2,
         [](L i) { return int(i.CenterSpeedCheshmak); }, 2, [](LstItem& i) { i.CenterSpeedCheshmak = 0; }, 0},
        {"centre blink", 3, "Option_Center_Cheshmak", StoreCase::Option, 3,
         [](L i) { return int(i.CenterCheshmak); }, 3, [](LstItem& i) { i.CenterCheshmak = -1; }, 0},
        {"centre pause", 3, "SliderCenterMaks(0)", StoreCase::Slider, 40, [](L i) { return int(i.CenterMaks); }, 40,
         [](LstItem& i) { i.CenterMaks = 100; }, 100},
        {"multi-page speed", 4, "UpDown_MultiLineSpeed", StoreCase::Spin, 1,
         [](L i) { return int(i.MultiLineSpeed); }, 1, [](LstItem& i) { i.MultiLineSpeed = -1; }, -1},
        {"multi-page blink speed", 4, "UpDown_MultiLineSpeedEye", StoreCase::Spin, -2,
         [](L i) { return int(i.MultiLineSpeedEye); }, -2, [](LstItem& i) { i.MultiLineSpeedEye = 3; }, 3},
        {"multi-page blink", 4, "Option_MultiLine_Cheshmak", StoreCase::Option, 6,
         [](L i) { return int(i.MultiLineCheshmak); }, 6, [](LstItem& i) { i.MultiLineCheshmak = 1; }, 1},
        {"multi-page pause", 4, "SliderCenterMaks(1)", StoreCase::Slider, 7, [](L i) { return int(i.CenterMaks); }, 7,
         [](LstItem& i) { i.CenterMaks = 101; }, 0},
        {"multi-page repeat", 4, "UpDown_MultiLineCountRepet", StoreCase::Spin, 6,
         [](L i) { return int(i.CountRepet); }, 6, [](LstItem& i) { i.CountRepet = 11; }, 1},
        {"foreground speed", 5, "UpDown_ForeGroundSpeed", StoreCase::Spin, 3,
         [](L i) { return int(i.ForeGroundSpeed); }, 3, [](LstItem& i) { i.ForeGroundSpeed = -3; }, -3},
        {"foreground colour", 5, "ImgCobForeGroundColor", StoreCase::Combo, 7,
         [](L i) { return int(i.ForeGroundColor); }, 8, [](LstItem& i) { i.ForeGroundColor = 0; }, 0},
        {"input speed", 8, "UpDwn_InpuFile_Speed", StoreCase::Spin, -1, [](L i) { return int(i.HorizantalSpeed); },
         -1, [](LstItem& i) { i.HorizantalSpeed = 2; }, 2},
        {"input repeat", 8, "UpDwn_InputFileCountRepet", StoreCase::Spin, 10, [](L i) { return int(i.CountRepet); },
         10, [](LstItem& i) { i.CountRepet = 3; }, 3},
    };
}

TEST_F(EffectPanelTest, EveryControlStoresIntoTheSelectedItemAndShowsTheRecordAgain)
{
    add(BtnAddHorizontal);
    add(BtnAddVertical);
    // The second item is selected and the first one serves as the witness that must not change.
    ASSERT_EQ(app->items.ListIndex, 1);
    for (const StoreCase& c : storeCases()) {
        SCOPED_TRACE(c.name);
        // Cleared for every case, so the check further down sees the change made by this control
        // and not by an earlier one.
        app->main.Bol_Change_Project = FlagFalse;
        const LstItem before = app->items.record(0);
        const QString name = QString::fromLatin1(c.control);
        // Reads back what the control shows, in the same units as the value and shown fields of
        // the case.
        auto shows = [&]() -> int {
            switch (c.kind) {
            case StoreCase::Spin: return control<QSpinBox>(c.tab, name)->value();
            case StoreCase::Check: return control<QCheckBox>(c.tab, name)->isChecked() ? 1 : 0;
            case StoreCase::Combo: return control<QComboBox>(c.tab, name)->currentIndex();
            case StoreCase::Slider: return control<QSlider>(c.tab, name)->value();
            case StoreCase::Option:
                // A group has up to eight buttons, and the index of the checked one is the answer;
                // -1 means that none is checked.
                for (int i = 0; i < 8; ++i)
                    if (auto* b = panel()->page(c.tab)->findChild<QRadioButton*>(name + QStringLiteral("(%1)").arg(i));
                        b && b->isChecked())
                        return i;
                return -1;
            }
            // Not reached, since the switch answers for every kind; it gives the function a value
            // on all paths.
            return -99;
        };
        // Set the control the other way first, so that the change is a change.
        if (c.kind == StoreCase::Check) {
            // setChecked sends nothing when the state stays the same. For a case that wants 0, a
            // box that is already clear is checked first, so that clearing it stores.
            auto* box = control<QCheckBox>(c.tab, name);
            if (box->isChecked() == (c.value != 0))
                box->setChecked(c.value == 0);
        }
        switch (c.kind) {
        case StoreCase::Spin: control<QSpinBox>(c.tab, name)->setValue(c.value); break;
        case StoreCase::Check: control<QCheckBox>(c.tab, name)->setChecked(c.value != 0); break;
        case StoreCase::Combo: control<QComboBox>(c.tab, name)->setCurrentIndex(c.value); break;
        case StoreCase::Slider: control<QSlider>(c.tab, name)->setValue(c.value); break;
        case StoreCase::Option:
            // A click rather than setChecked, so the option goes the way of the user's press.
            panel()->page(c.tab)->findChild<QRadioButton*>(name + QStringLiteral("(%1)").arg(c.value))->click();
            break;
        }
        EXPECT_EQ(c.member(item()), c.stored);
        // The project must count as changed, or the user could leave without being asked to save.
        EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);
        // Two members that the table writes through more than one control stand for the record of
        // the other item.
        EXPECT_EQ(app->items.record(0).HorizantalSpeed, before.HorizantalSpeed);   // the other item is left alone
        EXPECT_EQ(app->items.record(0).CountRepet, before.CountRepet);

        c.other(item());
        // Checks the way back, from the record to the control, after the way forward was checked
        // above.
        reshow();
        EXPECT_EQ(shows(), c.shown);
    }
}

TEST_F(EffectPanelTest, EveryTabHasItsRealPageFromTheStart)
{
    // Before any item: no tab is left with an empty page to show.
    ASSERT_EQ(app->items.count(), 0);
    // The casts prove that these two tabs hold the real page classes and not a plain page in their
    // place.
    EXPECT_NE(dynamic_cast<AnimationPage*>(panel()->page(6)), nullptr);
    EXPECT_NE(dynamic_cast<FramePage*>(panel()->page(7)), nullptr);
    for (int t = 0; t < EffectTabCount; ++t) {
        EffectPanelPage* p = panel()->page(t);
        ASSERT_NE(p, nullptr) << t;
        // The panel owns its pages as their Qt parent, so they are laid out and destroyed with it.
        EXPECT_EQ(p->parentWidget(), panel()) << t;
        EXPECT_FALSE(p->findChildren<QWidget*>().isEmpty()) << "tab " << t << " has an empty page";
    }
    // A number outside the tabs gives a null pointer, on either side of the range.
    EXPECT_EQ(panel()->page(-1), nullptr);
    EXPECT_EQ(panel()->page(EffectTabCount), nullptr);
}

TEST_F(EffectPanelTest, TheSideAnimationAndBorderPagesStoreThroughThePanel)
{
    add(BtnAddHorizontal);
    auto* animation = dynamic_cast<AnimationPage*>(panel()->page(6));
    auto* frame = dynamic_cast<FramePage*>(panel()->page(7));
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(frame, nullptr);
    // Cleared after adding the item, which may mark the project as changed by itself.
    app->main.Bol_Change_Project = FlagFalse;
    animation->speedBox()->setValue(-2);
    EXPECT_EQ(item().SpeedAnimation, -2);
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);
    frame->roundness()->setValue(4);
    // Slider step 4 at 5 percent a step stores 20.
    EXPECT_EQ(item().FrameRR, 20);
    // Shown again from the record with the other pages.
    item().SpeedAnimation = 3;
    // 7 is no multiple of 5: the slider can only show step 7 / 5 = 1, and showing the record
    // brings the member to 1 * 5 = 5 as well.
    item().FrameRR = 7;
    reshow();
    EXPECT_EQ(animation->speedBox()->value(), 3);
    EXPECT_EQ(frame->roundness()->value(), 1);
    EXPECT_EQ(item().FrameRR, 5);
}

TEST_F(EffectPanelTest, BlinkOptionsAskForTheBlinkFramesToBeRebuilt)
{
    add(BtnAddSpecial);
    // Both flags start cleared, so each click below shows which of them it raises.
    app->frame.flags.Bol_CreateCheshmak = FlagFalse;
    app->frame.flags.Bol_CreateCheshmak_Center = FlagFalse;
    panel()->page(3)->findChild<QRadioButton*>(QStringLiteral("Option_Center_Cheshmak(2)"))->click();
    EXPECT_NE(app->frame.flags.Bol_CreateCheshmak_Center, FlagFalse);
    // The centre page must raise its own flag alone. This is checked before the horizontal option
    // is clicked, because that one raises the other flag.
    EXPECT_EQ(app->frame.flags.Bol_CreateCheshmak, FlagFalse);
    panel()->page(1)->findChild<QRadioButton*>(QStringLiteral("Option_Horizantal_Cheshmak(1)"))->click();
    EXPECT_NE(app->frame.flags.Bol_CreateCheshmak, FlagFalse);
}

TEST_F(EffectPanelTest, A3DLevelChosenInOneListShowsInAllFour)
{
    add(BtnAddHorizontal);
    // The number in the name does not follow the tab: list 1 is on tab 4 and list 3 on tab 2.
    const std::array<std::pair<int, const char*>, 4> lists{
        {{1, "Cmb_Effectl_3D(0)"}, {4, "Cmb_Effectl_3D(1)"}, {3, "Cmb_Effectl_3D(2)"}, {2, "Cmb_Effectl_3D(3)"}}};
    // Neighbouring levels differ, because setting a list to the index it already has sends no
    // change.
    for (int level : {3, 0, 1}) {
        control<QComboBox>(2, QStringLiteral("Cmb_Effectl_3D(3)"))->setCurrentIndex(level);
        EXPECT_EQ(item().Effectl3D, level);
        for (const auto& [tab, name] : lists) {
            auto* list = control<QComboBox>(tab, QString::fromLatin1(name));
            // Three of the four lists were not touched, so they can show the level only if the
            // store refreshed the other pages.
            EXPECT_EQ(list->currentIndex(), level) << name;
            EXPECT_EQ(list->currentText(), level3DCaption(level)) << name;
        }
    }
    // A damaged level shows as "128 Level" everywhere.
    item().Effectl3D = 7;
    reshow();
    // The record itself is corrected to 2, not just its display, so the damaged number is gone
    // afterwards.
    EXPECT_EQ(item().Effectl3D, 2);
    for (const auto& [tab, name] : lists)
        EXPECT_EQ(control<QComboBox>(tab, QString::fromLatin1(name))->currentText(), QStringLiteral("128 Level"));
}

TEST_F(EffectPanelTest, PauseSliderCaptionAndThePauseOfNewItems)
{
    add(BtnAddSpecial);
    auto* slider = control<QSlider>(3, QStringLiteral("SliderCenterMaks(0)"));
    auto* label = control<QLabel>(3, QStringLiteral("LblCenterMaks(0)"));
    // The slider counts in fifths of a second, so 100 stands for 20 seconds.
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->pageStep(), 5);
    slider->setValue(11);
    // 11 * 0.2 is 2.2 seconds; the 10 below gives a whole number and is written without a decimal.
    EXPECT_EQ(label->text(), QStringLiteral("2.2 Sec"));
    EXPECT_EQ(app->main.Int_Zaman_Maks_Avalyeh, 11);
    // The multi-page slider shares the member.
    EXPECT_EQ(control<QSlider>(4, QStringLiteral("SliderCenterMaks(1)"))->value(), 11);
    EXPECT_EQ(control<QLabel>(4, QStringLiteral("LblCenterMaks(1)"))->text(), QStringLiteral("2.2 Sec"));
    slider->setValue(10);
    EXPECT_EQ(label->text(), QStringLiteral("2 Sec"));
    slider->setValue(0);
    EXPECT_EQ(label->text(), QStringLiteral("0 Sec"));
    // A pause of 0 goes into the item but not into the value for new items, which stays at the 10
    // set before it.
    EXPECT_EQ(app->main.Int_Zaman_Maks_Avalyeh, 10);
    // A new item takes the last non-zero pause.
    add(BtnAddMultiPage);
    EXPECT_EQ(item().CenterMaks, 10);
    EXPECT_EQ(control<QSlider>(4, QStringLiteral("SliderCenterMaks(1)"))->value(), 10);
}

TEST_F(EffectPanelTest, SpeedPicturesFollowTheirUpDowns)
{
    add(BtnAddHorizontal);
    const PanelPictures& pics = panel()->pictures();
    // One box from each of four pages, with the label that shows its speed as a picture.
    const std::array<std::tuple<int, const char*, const char*>, 4> boxes{{
        {0, "UpDown_BackgruondSpeed", "Img_SppedBackgruond"},
        {1, "UpDwn_Horizantal_Speed_Cheshmak", "Img_Horizantal_Speed_Cheshmak"},
        {5, "UpDown_ForeGroundSpeed", "ImgForGroundSpeed"},
        {8, "UpDwn_InpuFile_Speed", "Img_InpuFilel_Speed"},
    }};
    for (const auto& [tab, box, picture] : boxes) {
        auto* spin = control<QSpinBox>(tab, QString::fromLatin1(box));
        auto* pic = control<QLabel>(tab, QString::fromLatin1(picture));
        EXPECT_EQ(spin->minimum(), -3);
        EXPECT_EQ(spin->maximum(), 3);
        // The picture number is the speed plus 4: -3 gives 1, 0 gives 4 and 3 gives 7.
        for (auto [speed, number] : {std::pair{-3, 1}, {0, 4}, {3, 7}, {-1, 3}}) {
            spin->setValue(speed);
            // The label keeps the number of its picture as a property, which is checked along with
            // the pixels.
            EXPECT_EQ(pic->property("picture").toInt(), number) << box << " " << speed;
            EXPECT_EQ(pic->pixmap().toImage(), QPixmap::fromImage(pics.speedImage(number)).toImage());
        }
        // Shown from the record, too.
        item().BackgruondSpeed = item().HorizantalSpeedCheshmak = item().ForeGroundSpeed = item().HorizantalSpeed = 2;
        reshow();
        EXPECT_EQ(pic->property("picture").toInt(), 6) << box;
    }
}

TEST_F(EffectPanelTest, GalleryClickStoresTheNumberAndAnEmptyCellChangesNothing)
{
    add(BtnAddHorizontal);
    auto* view = control<KeyGalleryView>(1, QStringLiteral("Img_Key_Horizantal"));
    KeyGalleryCanvas* canvas = view->canvas();
    // Cell 8 is clicked below, so there must be at least nine thumbnails.
    ASSERT_GT(canvas->count(), 8);
    app->main.Bol_Change_Project = FlagFalse;
    // An open context menu has to close when the gallery is clicked, even though the click goes to
    // a page of the panel.
    win->showContextMenu(0, 10, 10, true);
    ASSERT_TRUE(win->contextMenu()->isVisible());
    click(canvas, canvas->cellRect(8).center());
    EXPECT_FALSE(win->contextMenu()->isVisible());
    EXPECT_EQ(item().KeyHorizantal, 8);
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);
    EXPECT_EQ(canvas->selected(), 8);
    // The frame stands 2 pixels outside the thumbnail on each side.
    EXPECT_EQ(canvas->selectionFrame(), canvas->cellRect(8).adjusted(-2, -2, 2, 2));

    // Right of the last thumbnail of the last row, and in the gap between two.
    app->main.Bol_Change_Project = FlagFalse;
    const QRect last = canvas->cellRect(canvas->count() - 1);
    // A point near the right edge in the last row, level with its thumbnail. The assertion after
    // it makes sure that no cell lies there, as a full last row would spoil the test.
    const QPoint empty(canvas->width() - 3, last.center().y());
    ASSERT_EQ(canvas->cellAt(empty), -1);
    click(canvas, empty);
    click(canvas, QPoint(canvas->cellRect(0).right() + 3, canvas->cellRect(0).center().y()));
    EXPECT_EQ(item().KeyHorizantal, 8);
    EXPECT_EQ(canvas->selected(), 8);
    // A click that selects nothing must not mark the project as changed.
    EXPECT_EQ(app->main.Bol_Change_Project, FlagFalse);

    // The background gallery scrolls: 59 thumbnails in a 271-pixel window.
    // Its page was never shown, so its thumbnails are not drawn yet.
    auto* background = control<KeyGalleryView>(0, QStringLiteral("Img_Key_Backgrund"));
    EXPECT_FALSE(background->canvas()->drawn());
    // Draws the thumbnails that would otherwise wait until the page is shown.
    background->canvas()->drawAll();
    EXPECT_TRUE(background->canvas()->drawn());
    EXPECT_EQ(background->canvas()->thumbnail(58).size(), keyGalleryShape(KeyGallery::Backgrund).picture);
    EXPECT_EQ(background->canvas()->count(), 59);
    EXPECT_LE(background->height(), 271);
    // The last of the 59 cells lies below the visible part, but the event uses the canvas's own
    // coordinates, so no scrolling is needed first.
    click(background->canvas(), background->canvas()->cellRect(58).center());
    EXPECT_EQ(item().KeyBackgrund, 58);
}

TEST_F(EffectPanelTest, TheDirectionButtonsToggleOnMouseDown)
{
    add(BtnAddHorizontal);
    auto* button = control<PressPicture>(1, QStringLiteral("Img_Ker_Horizantal_LeftRight"));
    // The starting direction is read and not assumed; the expected value is its opposite.
    const int start = item().HorizantalLeftRight;
    mouse(button, QEvent::MouseButtonPress, QPoint(3, 3));
    EXPECT_EQ(int(item().HorizantalLeftRight), start == 0 ? 1 : 0);
    EXPECT_EQ(button->property("picture").toInt(), horizontalDirectionPicture(item().HorizantalLeftRight));
    // The button stays pressed until the release, which lifts it without turning the direction
    // back.
    EXPECT_TRUE(button->held());
    mouse(button, QEvent::MouseButtonRelease, QPoint(3, 3));
    EXPECT_FALSE(button->held());
    EXPECT_EQ(int(item().HorizantalLeftRight), start == 0 ? 1 : 0);

    auto* vertical = control<PressPicture>(2, QStringLiteral("ImgKey_UpDownVertical"));
    // Set by hand to get a known start: direction 0 shows picture 10 and direction 1 picture 11.
    item().UpDownVertical = 0;
    reshow();
    EXPECT_EQ(vertical->property("picture").toInt(), 10);
    click(vertical);
    EXPECT_EQ(item().UpDownVertical, 1);
    EXPECT_EQ(vertical->property("picture").toInt(), 11);
}

TEST_F(EffectPanelTest, SelectingAnotherItemShowsItsRecord)
{
    add(BtnAddHorizontal);
    control<QSpinBox>(1, QStringLiteral("UpDwn_Horizantal_Speed"))->setValue(3);
    control<QComboBox>(1, QStringLiteral("Cmb_Effectl_3D(0)"))->setCurrentIndex(3);
    add(BtnAddHorizontal);
    // The second item gets other values than the first, so a page that was not loaded again would
    // show the wrong ones.
    control<QSpinBox>(1, QStringLiteral("UpDwn_Horizantal_Speed"))->setValue(-2);
    control<QComboBox>(1, QStringLiteral("Cmb_Effectl_3D(0)"))->setCurrentIndex(1);
    ASSERT_EQ(app->items.ListIndex, 1);

    // The point lies inside the slot's picture area; the click selects the item and loads its
    // record into all pages.
    click(win->slotBox(0), QPoint(10, 40));
    ASSERT_EQ(app->items.ListIndex, 0);
    EXPECT_EQ(control<QSpinBox>(1, QStringLiteral("UpDwn_Horizantal_Speed"))->value(), 3);
    // The input page shows the same member, although its tab is hidden for a horizontal text.
    EXPECT_EQ(control<QSpinBox>(8, QStringLiteral("UpDwn_InpuFile_Speed"))->value(), 3);
    EXPECT_EQ(control<QComboBox>(3, QStringLiteral("Cmb_Effectl_3D(2)"))->currentIndex(), 3);
    // Loading stored nothing: the records keep their values.
    EXPECT_EQ(app->items.record(1).HorizantalSpeed, -2);
    EXPECT_EQ(app->items.record(1).Effectl3D, 1);
    // Going back shows that the second record survived the loading of the first.
    click(win->slotBox(1), QPoint(10, 40));
    EXPECT_EQ(control<QSpinBox>(1, QStringLiteral("UpDwn_Horizantal_Speed"))->value(), -2);
}

TEST_F(EffectPanelTest, ColourListsShowOnlyOnThreePlaneBoards)
{
    add(BtnAddHorizontal);
    // The page must be open, or isVisible would be false whatever the board has.
    click(win->tab(0));
    auto* list = control<QComboBox>(0, QStringLiteral("ImgComboColorBackground"));
    ASSERT_EQ(list->count(), 8);
    // Entry 7 stands for the stored colour 8, and its data carries that number.
    EXPECT_EQ(list->itemData(7).toString(), QStringLiteral("id8"));
    win->applyLayout();
    EXPECT_FALSE(list->isVisible());
    app->settings.ColorCount = 3;
    // A changed colour count takes effect when the layout is applied, not when the setting is
    // written.
    win->applyLayout();
    EXPECT_TRUE(list->isVisible());
}

TEST_F(EffectPanelTest, EscapeInAPageStillReachesTheWindowAndLanguagesTurnThePages)
{
    add(BtnAddHorizontal);
    auto* spin = control<QSpinBox>(1, QStringLiteral("UpDwn_Horizantal_Speed"));
    app->frame.flags.Bol_EscKey = FlagFalse;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the spin box and not to the window, so the key has to find its way up through the
    // page.
    QApplication::sendEvent(spin, &esc);
    EXPECT_NE(app->frame.flags.Bol_EscKey, FlagFalse);

    auto* start = control<QCheckBox>(1, QStringLiteral("CheckStartTxt"));
    EXPECT_EQ(start->text(), QStringLiteral("Start inside the board"));
    app->settings.Zaban = LangFarsi;
    // Tells the window about the new language; writing the setting alone changes no caption.
    win->languageChanged();
    EXPECT_EQ(panel()->page(1)->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(start->text(), QStringLiteral("شروع از داخل تابلو"));
    app->settings.Zaban = LangTurkish;
    // The second way a new language arrives: languageChanged is not called here, and the pages
    // still have to turn on this call.
    win->Mouse_Move_ALL();
    EXPECT_EQ(panel()->page(1)->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(start->text(), QStringLiteral("Panonun içinden başla"));
}

// The program's frame loop on the window: a change of the horizontal style
// in the panel shows in the frames that follow.
TEST_F(EffectPanelTest, AChangedHorizontalStyleShowsInTheNextFrames)
{
    add(BtnAddHorizontal);
    ASSERT_EQ(app->items.count(), 1);
    MainFrameHost host(*win);
    // The time stands still unless the test advances it, so the frames do not depend on the speed
    // of the machine.
    ManualTickClock tick;
    // The fixture's paths were made without naming a resource folder. They are set here before the
    // loop is built, because its parts take them.
    app->module.paths = Paths::under(dir.path(), QStringLiteral(PIXORA_SHARE_DIR));
    // The loop works on the window's own items, settings and surfaces, so a change in the panel
    // reaches it without being passed on. The clock always gives the same date and noon, which
    // keeps runs repeatable.
    FrameStack loop(FrameStackParts{host, app->items, app->settings, app->board, app->frame, app->main.surfaces, tick,
                                    app->module.paths, [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); },
                                    app->module.Str_DesktopPath});
    // Plays twelve frames of 16 ms and keeps the board picture after each step, so that two runs
    // can be compared frame by frame.
    auto run = [&] {
        click(win->slotBox(0), QPoint(10, 40));   // the item starts again
        std::vector<Surface> frames;
        for (int i = 0; i < 12; ++i) {
            tick.advance(16);
            loop.engine().step();
            frames.push_back(app->frame.surfaces.Pic_Show.image);
        }
        return frames;
    };
    const std::vector<Surface> first = run();
    ASSERT_EQ(first.front().width(), 64);
    const Surface dark(64, 16, colors::Black);
    // At least one frame must show something, since two runs of black frames would be equal and
    // prove nothing.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const Surface& f) { return !(f == dark); }));
    // Without this, a difference found later could come from the loop itself and not from the
    // style.
    EXPECT_EQ(run(), first);   // the same settings play the same frames

    auto* canvas = control<KeyGalleryView>(1, QStringLiteral("Img_Key_Horizantal"))->canvas();
    // Picks a style that differs from the present one: 5 if it is 0, otherwise 0.
    const int style = item().KeyHorizantal == 0 ? 5 : 0;
    click(canvas, canvas->cellRect(style).center());
    ASSERT_EQ(item().KeyHorizantal, style);
    const std::vector<Surface> changed = run();
    // Counts the frames that changed. One is enough, because two styles may share some of their
    // pictures.
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        differing += changed[i] == first[i] ? 0 : 1;
    EXPECT_GT(differing, 0);
}

} // namespace

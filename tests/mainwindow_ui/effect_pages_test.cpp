// The side-animation and border-frame pages of the effect panel, offscreen:
// the gallery's clicks and selection frame, the frame layout, the side lines,
// the stores of the controls, loading a record and the tile editor.
#include "foundation/ui/WindowHelpers.h"
#include "layers/BorderLayer.h"
#include "layers/ui/FRM_Frame.h"
#include "model/EffectKeys.h"
#include "mainwindow/ui/AnimationPage.h"
#include "mainwindow/ui/FramePage.h"
#include "mainwindow/ui/Frm_Main.h"
#include "pipeline/frameloop_fakes.h"
#include "pipeline/ui/FrameDriver.h"
#include "platform/System.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace px;

namespace {

// Sends the event straight to the widget and returns once it is handled, so the caller can check
// the result on the next line. A release reports no button as still held, as Qt does for a real
// one.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const QPointF local(at);
    const Qt::MouseButton b = Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(local), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs `act` on the modal window as soon as one is open.
void whenModal(std::function<void(QWidget*)> act)
{
    // A modal window blocks its caller in a nested event loop, so this must be armed before the
    // window is opened. The timer then fires inside that loop, and it arms itself again every 10
    // ms until a modal window is active.
    QTimer::singleShot(10, [act = std::move(act)] {
        if (QWidget* w = QApplication::activeModalWidget())
            act(w);
        else
            whenModal(act);
    });
}

// The picture a speed label shows, comparable with effectSpeedImage.
QImage shown(QLabel* label)
{
    // QImage comparison takes the pixel format into account, so both sides are brought to ARGB32
    // first.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The side lines are plain widgets filled with their Window palette colour, so the palette tells
// how a line is drawn.
QColor lineColour(QWidget* line)
{
    return line->palette().color(QPalette::Window);
}

// A main window on a 128 x 32 three-colour board with one item selected.
// The pages store through the panel's rules, and reload when a rule asks.
class EffectPages : public ::testing::Test {
protected:
    // The building is kept apart from SetUp so that a test can drop the window and build it again
    // with another resource folder.
    void SetUp() override { build(PIXORA_SHARE_DIR); }

    // Needs win and app to be empty or already reset in that order, since the window is made from
    // references to the state.
    void build(const QString& share)
    {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<AppState>(Paths::under(dir.path(), share));
        app->settings.Width = 128;
        app->settings.Height = 32;
        // Chang_Size_Tablo sets the colour count from this type: type 0 leaves a count of 1, as
        // the colour list test checks.
        app->settings.MajolType = 2;
        app->settings.ColorCount = 3;
        app->settings.CountPower = 1;
        app->settings.ShedatNoor = 100;
        win = std::make_unique<Frm_Main>(*app, editors);
        // Must follow the board settings, because the gallery the pages show is made for the board
        // height set above.
        win->commands().Chang_Size_Tablo(1366);
        ASSERT_TRUE(addItem(app->items, app->main, ItemKind::TextH, app->settings));
    }

    // Makes a page wired the way the panel would do it: a control calls store, the value goes
    // through storeEffectValue into the selected record, and the page loads again when the rule
    // asks for a refresh. The page must go before the fixture, whose this pointer the callback
    // keeps.
    template <class Page>
    std::unique_ptr<Page> page()
    {
        auto p = std::make_unique<Page>(*win);
        // The callback keeps the plain pointer because p is moved out on return; the page itself
        // stays at the same address.
        Page* raw = p.get();
        p->store = [this, raw](EffectControl c, int v) {
            // Noted before the rule runs, so a test can count what the page sent even when the
            // record ends up unchanged.
            stores.emplace_back(c, v);
            if (storeEffectValue(*app, c, v).refresh)
                raw->load(item());
        };
        p->load(item());
        // Forgets what building and the first load may have sent, so that tests count from zero.
        stores.clear();
        return p;
    }

    // Asks the list anew at each call, so it follows the current app after a rebuild and the
    // current selection.
    LstItem& item() { return app->items.selectedRecord(); }

    QTemporaryDir dir;
    EditorRegistry editors;
    // Declared before win, so the window is destroyed first and does not outlive the state and
    // editors it refers to.
    std::unique_ptr<AppState> app;
    std::unique_ptr<Frm_Main> win;
    std::vector<std::pair<EffectControl, int>> stores;
};

// Where the selection frame of cell n belongs: four cells to a row, 138 apart across and 74 down,
// inset by 6. Cell 5 is column 1 of row 1, which gives x 144 and y 80.
QRect cellFrame(int n)
{
    return QRect((n % 4) * 138 + 6, (n / 4) * 74 + 6, 127, 63);
}

} // namespace

TEST_F(EffectPages, GalleryShowsTheMainWindowsGalleryAndItsScrollRange)
{
    auto p = page<AnimationPage>();
    const AnimationGallery& g = win->commands().gallery();
    // Later tests click cell 5, so there must be at least the cells 0 to 5.
    ASSERT_GE(g.cells.size(), 6u) << "the generated strips for 32-row boards";
    EXPECT_EQ(p->galleryCells(), int(g.cells.size()));
    EXPECT_EQ(p->gallery()->height(), g.height);
    const int range = galleryScrollRange(g.height, AnimationPage::GalleryWindowHeight);
    EXPECT_EQ(p->scrollBar()->maximum(), range);
    EXPECT_EQ(p->scrollBar()->isEnabled(), range > 0);
    if (range > 0) {
        p->scrollBar()->setValue(range);
        // Scrolling moves the whole gallery widget up behind its window, so at the end of the
        // range its y is the negative range.
        EXPECT_EQ(p->gallery()->y(), -range);
    }
}

TEST_F(EffectPages, GalleryPressOnACellAndReleaseOnAThumbnailSelect)
{
    auto p = page<AnimationPage>();
    ASSERT_GE(p->galleryCells(), 6);
    // (140, 80) lies in cell 5 beside its thumbnail: the press selects it.
    mouse(p->gallery(), QEvent::MouseButtonPress, QPoint(140, 80));
    // 140 / 138 is column 1 and 80 / 74 is row 1, so the cell is 1 * 4 + 1 = 5. The point lies
    // left of the frame, which begins at x 144, so the margin counts as part of the cell.
    EXPECT_EQ(item().Animation, 5);
    EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(5));
    mouse(p->gallery(), QEvent::MouseButtonRelease, QPoint(140, 80));
    // The release at the same place must not store a second time.
    EXPECT_EQ(stores.size(), 1u);

    // On a thumbnail the press does nothing; the release selects it.
    const AnimationGallery& g = win->commands().gallery();
    const Rect& r = g.cells[2].place;
    // An empty picture would put the centre beside it, and the press would then select the cell at
    // once.
    ASSERT_GT(r.w, 0);
    const QPoint centre(r.x + r.w / 2, r.y + r.h / 2);
    stores.clear();
    // The first half of the click: record and store list must both still be as they were.
    mouse(p->gallery(), QEvent::MouseButtonPress, centre);
    EXPECT_TRUE(stores.empty());
    EXPECT_EQ(item().Animation, 5);
    mouse(p->gallery(), QEvent::MouseButtonRelease, centre);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0], std::make_pair(EffectControl::Image_Animation, 2));
    EXPECT_EQ(item().Animation, 2);
    EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(2));
}

TEST_F(EffectPages, GalleryCellWithoutAStripChangesNothing)
{
    auto p = page<AnimationPage>();
    const int cells = p->galleryCells();
    // Written into the record directly, so the page has to load it before the frame can stand on
    // cell 1.
    item().Animation = 1;
    p->load(item());
    stores.clear();
    // The first empty cell after the last strip, when its row is in the gallery.
    if (cells % 4 != 0) {
        // With 6 cells this is column 2 of row 1, the point (279, 77) in cell 6. When the count
        // divides by four the next cell would open a new row, so there is nothing to click and the
        // checks below simply confirm the loaded state.
        mouse(p->gallery(), QEvent::MouseButtonPress, QPoint((cells % 4) * 138 + 3, (cells / 4) * 74 + 3));
        mouse(p->gallery(), QEvent::MouseButtonRelease, QPoint((cells % 4) * 138 + 3, (cells / 4) * 74 + 3));
    }
    EXPECT_TRUE(stores.empty());
    EXPECT_EQ(item().Animation, 1);
    EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(1));
}

TEST_F(EffectPages, GalleryWithoutStripsHoldsOnlyTheNoAnimationCell)
{
    // The window goes first because it refers to the state that is released next.
    win.reset();
    app.reset();
    build(QString());   // no resource folder: no strips
    auto p = page<AnimationPage>();
    EXPECT_EQ(p->galleryCells(), 1);
    EXPECT_FALSE(p->scrollBar()->isEnabled());
    item().Animation = 0;
    // Only the last press, on cell 0, may store; the ones before it hit places of strips that do
    // not exist here.
    mouse(p->gallery(), QEvent::MouseButtonPress, QPoint(140, 10));    // cell 1
    mouse(p->gallery(), QEvent::MouseButtonRelease, QPoint(140, 10));
    mouse(p->gallery(), QEvent::MouseButtonPress, QPoint(10, 80));     // cell 4
    EXPECT_TRUE(stores.empty());
    mouse(p->gallery(), QEvent::MouseButtonPress, QPoint(2, 2));       // cell 0, beside its picture
    ASSERT_EQ(stores.size(), 1u);
    // The record already holds 0, yet the click is sent: the page does not compare with the
    // present value.
    EXPECT_EQ(stores[0], std::make_pair(EffectControl::Image_Animation, 0));
}

TEST_F(EffectPages, SelectionFrameFollowsTheRecord)
{
    auto p = page<AnimationPage>();
    // The numbers cover the first row's ends, the start of the second row and places far below.
    // 198 is column 2 of row 49, so its frame stands at (282, 3632).
    for (int n : {0, 3, 4, 6, 13, 198}) {
        item().Animation = std::int16_t(n);
        p->load(item());
        EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(n)) << n;
    }
    // Worked out without a limit, -4 would give column 0 of row -1 and a frame at y -68, above the
    // gallery; it has to stand at (6, 6) instead.
    item().Animation = -4;   // damaged record: framed as no animation
    p->load(item());
    EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(0));
    // Six good records and a damaged one were loaded, and none of the loads may come back as a
    // store.
    EXPECT_TRUE(stores.empty());
}

TEST_F(EffectPages, GalleryFollowsABoardSizeChange)
{
    auto p = page<AnimationPage>();
    ASSERT_GE(p->galleryCells(), 2);
    // A thumbnail is as tall as the board, here 32 rows and 64 after the change below.
    EXPECT_EQ(p->thumbnailPlace(1).height(), 32);
    app->settings.Height = 64;
    // Makes the gallery for the new height. The page takes it over in load, so the load has to
    // come after this call.
    win->commands().Chang_Size_Tablo(1366);
    p->load(item());
    const AnimationGallery& g = win->commands().gallery();
    ASSERT_EQ(p->galleryCells(), int(g.cells.size()));
    // Starts at 1 because cell 0 is the one without an animation and has no strip to place.
    for (int i = 1; i < p->galleryCells(); ++i) {
        const Rect& r = g.cells[std::size_t(i)].place;
        EXPECT_EQ(p->thumbnailPlace(i), QRect(r.x, r.y, r.w, r.h)) << i;
    }
    EXPECT_EQ(p->thumbnailPlace(1).height(), 64);
    EXPECT_EQ(p->gallery()->height(), g.height);
    EXPECT_EQ(p->scrollBar()->maximum(),
              galleryScrollRange(p->gallery()->height(), AnimationPage::GalleryWindowHeight));
}

TEST_F(EffectPages, AnimationSettingsStoreIntoTheItem)
{
    auto p = page<AnimationPage>();
    p->sideOption(2)->click();
    EXPECT_EQ(item().TypeAnimation, 2);
    p->directionOption(1)->click();
    EXPECT_EQ(item().AnimationHarakatType, 1);
    p->fitTextBox()->click();
    // This box stores -1 for checked, while the negative box below stores 1. Code that reads the
    // two members must not compare both with the same number.
    EXPECT_EQ(item().FitTextAnimation, -1);
    p->fitTextBox()->click();
    EXPECT_EQ(item().FitTextAnimation, 0);
    p->negativeBox()->click();
    EXPECT_EQ(item().NegativeAniamtion, 1);
    EXPECT_TRUE(p->negativeBox()->isChecked());   // the refresh keeps the box as it is
    // Kept to show that the picture changes with the speed at all, before it is compared with the
    // exact one.
    const QImage still = shown(p->speedPicture());
    p->speedBox()->setValue(-3);
    EXPECT_EQ(item().SpeedAnimation, -3);
    EXPECT_NE(shown(p->speedPicture()), still);
    p->speedBox()->setValue(3);
    EXPECT_EQ(item().SpeedAnimation, 3);
    EXPECT_EQ(shown(p->speedPicture()), effectSpeedImage(3).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(EffectPages, AnimationLoadShowsTheRecordWithoutStoring)
{
    auto p = page<AnimationPage>();
    // A copy, so the page shows a record that is not in the list and the selected item keeps its
    // own values.
    LstItem r = item();
    r.Animation = 6;
    r.TypeAnimation = 1;
    r.AnimationHarakatType = 1;
    r.FitTextAnimation = -1;
    r.NegativeAniamtion = 1;
    r.SpeedAnimation = -2;
    p->load(r);
    EXPECT_TRUE(stores.empty());
    EXPECT_EQ(p->selectionFrame()->geometry(), cellFrame(6));
    EXPECT_TRUE(p->sideOption(1)->isChecked());
    EXPECT_TRUE(p->directionOption(1)->isChecked());
    EXPECT_TRUE(p->fitTextBox()->isChecked());
    EXPECT_TRUE(p->negativeBox()->isChecked());
    EXPECT_EQ(p->speedBox()->value(), -2);
    EXPECT_EQ(shown(p->speedPicture()), effectSpeedImage(-2).convertToFormat(QImage::Format_ARGB32));

    // Loads a blank record over the filled one: a control that load forgot to reset would still
    // show the earlier value.
    r = LstItem();
    p->load(r);
    EXPECT_TRUE(stores.empty());
    EXPECT_TRUE(p->sideOption(0)->isChecked());
    EXPECT_TRUE(p->directionOption(0)->isChecked());
    EXPECT_FALSE(p->fitTextBox()->isChecked());
    EXPECT_FALSE(p->negativeBox()->isChecked());
    EXPECT_EQ(p->speedBox()->value(), 0);
}

TEST_F(EffectPages, GraphicAndClassicLayouts)
{
    auto p = page<FramePage>();
    // The outline marks the active list by surrounding it with 5 pixels on each side.
    const auto outlineOf = [](QWidget* list) { return list->geometry().adjusted(-5, -5, 5, 5); };
    // The entries are pictures alone, without a caption.
    for (QComboBox* list : {p->tileList(), p->designList()}) {
        ASSERT_GT(list->count(), 0);
        for (int k = 0; k < list->count(); ++k) {
            EXPECT_TRUE(list->itemText(k).isEmpty()) << k;
            EXPECT_FALSE(list->itemIcon(k).isNull()) << k;
        }
    }

    // Kind 1 is the graphic frame with the design list, kind 0 the classic one with tiles and side
    // checks.
    p->frameKind(1)->click();
    EXPECT_EQ(item().MoveOrFixeFrame, 1);
    EXPECT_EQ(p->outline()->geometry(), outlineOf(p->designList()));
    EXPECT_TRUE(p->designList()->isEnabled());
    EXPECT_FALSE(p->tileList()->isEnabled());
    // The page itself is never shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the panel would appear along with the page.
    EXPECT_FALSE(p->sidesPanel()->isVisibleTo(p.get()));
    // The tile list is disabled in this layout, but the editor can still be opened; using it
    // switches back to the classic frame.
    EXPECT_TRUE(p->tileEditorButton()->isEnabled());

    p->frameKind(0)->click();
    EXPECT_EQ(item().MoveOrFixeFrame, 0);
    EXPECT_EQ(p->outline()->geometry(), outlineOf(p->tileList()));
    EXPECT_FALSE(p->designList()->isEnabled());
    EXPECT_TRUE(p->tileList()->isEnabled());
    EXPECT_TRUE(p->sidesPanel()->isVisibleTo(p.get()));
}

TEST_F(EffectPages, SideChecksStoreAndRecolourTheirLines)
{
    auto p = page<FramePage>();
    // The two line colours: dark for a side that is drawn, lighter for one that is switched off.
    const QColor on(32, 32, 32), off(57, 57, 57);
    struct Case {
        int side;
        std::uint8_t LstItem::*member;
    };
    // Pairs each check box with its own member, so a side stored into the wrong member shows up.
    const Case cases[] = {{FramePage::Top, &LstItem::CharchobTop},
                          {FramePage::Down, &LstItem::CharchobDown},
                          {FramePage::Left, &LstItem::CharchobLeft},
                          {FramePage::Right, &LstItem::CharchobRight}};
    for (const Case& c : cases) {
        ASSERT_EQ(item().*c.member, 1) << c.side;   // new items have every side on
        EXPECT_TRUE(p->sideCheck(c.side)->isChecked());
        EXPECT_EQ(lineColour(p->sideLine(c.side)), on);
        p->sideCheck(c.side)->click();
        EXPECT_EQ(item().*c.member, 0) << c.side;
        EXPECT_EQ(lineColour(p->sideLine(c.side)), off) << c.side;
    }
    // The other lines keep their own colours.
    p->sideCheck(FramePage::Left)->click();
    // The loop has left all four sides off, so switching one on must change one line and leave its
    // neighbours in the off colour.
    EXPECT_EQ(item().CharchobLeft, 1);
    EXPECT_EQ(lineColour(p->sideLine(FramePage::Left)), on);
    EXPECT_EQ(lineColour(p->sideLine(FramePage::Top)), off);
    EXPECT_EQ(lineColour(p->sideLine(FramePage::Right)), off);
}

TEST_F(EffectPages, FrameChecksSliderSpeedAndListsStore)
{
    auto p = page<FramePage>();
    // The box says the opposite of the member: unchecked stores FrameNoAnimation 1, checked stores
    // 0. setChecked sends a change only if the state differs, so the box has to start out checked.
    p->animatedBox()->setChecked(false);
    EXPECT_EQ(item().FrameNoAnimation, 1);
    p->animatedBox()->setChecked(true);
    EXPECT_EQ(item().FrameNoAnimation, 0);
    p->negativeBox()->click();
    EXPECT_EQ(item().FrameNegativ, 1);

    // One slider step is 5 percent, so step 20 stores 100.
    p->roundness()->setValue(20);
    EXPECT_EQ(item().FrameRR, 100);
    EXPECT_EQ(p->roundnessLabel()->text(), "100 %");
    p->roundness()->setValue(0);
    EXPECT_EQ(item().FrameRR, 0);
    // Zero is shown without the percent sign.
    EXPECT_EQ(p->roundnessLabel()->text(), "0");

    p->speedBox()->setValue(-3);
    EXPECT_EQ(item().SpeedCharchop, -3);
    EXPECT_EQ(shown(p->speedPicture()), effectSpeedImage(-3).convertToFormat(QImage::Format_ARGB32));

    // Counts down so that movement 0 is clicked after another one was chosen.
    for (int i = BorderMotionCount - 1; i >= 0; --i) {
        p->movement(i)->click();
        EXPECT_EQ(item().HarakatCharchob, i);
    }

    ASSERT_GE(p->tileList()->count(), 18);
    // The record counts tiles, designs and colours from 1 and the lists count from 0, so index 4
    // stores 5. The two lists below follow the same rule, with 10 giving 11 and 7 giving 8.
    p->tileList()->setCurrentIndex(4);
    EXPECT_EQ(item().CharChob, 5);
    EXPECT_EQ(p->designList()->count(), 11);
    p->designList()->setCurrentIndex(10);
    EXPECT_EQ(item().CharChobFix, 11);
    EXPECT_EQ(p->colourList()->count(), 8);
    p->colourList()->setCurrentIndex(7);
    EXPECT_EQ(item().ColorCharchob, 8);
}

TEST_F(EffectPages, MovementTooltipsNameEachMovement)
{
    auto p = page<FramePage>();
    p->setLanguage(1);
    QStringList tips;
    for (int i = 0; i < BorderMotionCount; ++i)
        tips << p->movement(i)->toolTip();
    EXPECT_TRUE(tips[0].contains("anticlockwise")) << tips[0].toStdString();
    // "anticlockwise" contains "clockwise", so finding the shorter word alone would not tell the
    // two directions apart.
    EXPECT_TRUE(tips[1].contains("clockwise") && !tips[1].contains("anticlockwise"));
    EXPECT_TRUE(tips[4].contains("still"));
    EXPECT_TRUE(tips[5].contains("Flash"));
    // removeDuplicates returns how many entries it took out; 0 means that no two movements share a
    // tooltip.
    EXPECT_EQ(tips.removeDuplicates(), 0);
}

TEST_F(EffectPages, FrameLoadShowsTheRecordWithoutStoring)
{
    auto p = page<FramePage>();
    LstItem r = item();
    r.MoveOrFixeFrame = 1;
    r.CharChob = 2;
    r.CharChobFix = 4;
    r.HarakatCharchob = 3;
    // Opposite sides get different values, so a mix-up of top with down or left with right would
    // be seen.
    r.CharchobTop = 1;
    r.CharchobDown = 0;
    r.CharchobLeft = 1;
    r.CharchobRight = 0;
    r.FrameNoAnimation = 1;
    r.FrameNegativ = 1;
    r.SpeedCharchop = 2;
    r.ColorCharchob = 5;
    r.FrameRR = 35;
    p->load(r);
    EXPECT_TRUE(stores.empty());
    EXPECT_TRUE(p->frameKind(1)->isChecked());
    EXPECT_FALSE(p->sidesPanel()->isVisibleTo(p.get()));
    // The record's 1-based numbers become 0-based list places: tile 2 is index 1, design 4 is
    // index 3 and colour 5 is index 4.
    EXPECT_EQ(p->tileList()->currentIndex(), 1);
    EXPECT_EQ(p->designList()->currentIndex(), 3);
    EXPECT_TRUE(p->movement(3)->isChecked());
    EXPECT_TRUE(p->sideCheck(FramePage::Top)->isChecked());
    EXPECT_FALSE(p->sideCheck(FramePage::Down)->isChecked());
    EXPECT_TRUE(p->sideCheck(FramePage::Left)->isChecked());
    EXPECT_FALSE(p->sideCheck(FramePage::Right)->isChecked());
    EXPECT_EQ(lineColour(p->sideLine(FramePage::Down)), QColor(57, 57, 57));
    EXPECT_EQ(lineColour(p->sideLine(FramePage::Left)), QColor(32, 32, 32));
    // FrameNoAnimation is 1 here, which leaves the box for an animated frame unchecked.
    EXPECT_FALSE(p->animatedBox()->isChecked());
    EXPECT_TRUE(p->negativeBox()->isChecked());
    EXPECT_EQ(p->speedBox()->value(), 2);
    EXPECT_EQ(p->colourList()->currentIndex(), 4);
    // 35 percent at 5 percent a step is slider step 7.
    EXPECT_EQ(p->roundness()->value(), 7);
    EXPECT_EQ(p->roundnessLabel()->text(), "35 %");

    // Turns the kind and the animation back in the same record, so the load must also undo what
    // the first one hid and cleared.
    r.MoveOrFixeFrame = 0;
    r.FrameNoAnimation = 0;
    p->load(r);
    EXPECT_TRUE(stores.empty());
    EXPECT_TRUE(p->frameKind(0)->isChecked());
    EXPECT_TRUE(p->sidesPanel()->isVisibleTo(p.get()));
    EXPECT_TRUE(p->animatedBox()->isChecked());
}

TEST_F(EffectPages, ColourListOnlyOnThreeColourBoards)
{
    auto p = page<FramePage>();
    EXPECT_TRUE(p->colourList()->isVisibleTo(p.get()));
    app->settings.MajolType = 0;
    // Brings the colour count down to 1; the page looks at it in load and hides the list.
    win->commands().Chang_Size_Tablo(1366);
    ASSERT_EQ(app->settings.ColorCount, 1);
    p->load(item());
    EXPECT_FALSE(p->colourList()->isVisibleTo(p.get()));
}

TEST_F(EffectPages, TileEditorClosedWithoutSavingKeepsTheTile)
{
    auto p = page<FramePage>();
    item().CharChob = 3;
    // Starts from the graphic frame, so the switch to the classic one after the editor can be
    // seen.
    item().MoveOrFixeFrame = 1;
    p->load(item());
    const int tiles = p->tileList()->count();
    // A frame loop driven from the event loop stands still while the editor is open.
    looptest::Rig rig;
    rig.add(looptest::makeItem(ItemKind::TextH));
    FrameDriver driver(*rig.engine);
    // The first tick makes one pass, which shows that the loop runs before the editor opens.
    EXPECT_EQ(driver.tick(), 1);
    bool seen = false;
    // A value tick does not give here, so the 0 expected later also proves that the callback ran.
    int passesInside = -1;
    whenModal([&](QWidget* w) {
        seen = qobject_cast<FRM_Frame*>(w) != nullptr;
        // Makes a pass due. Without the step in time, 0 passes would not show that the loop is
        // held.
        rig.tick.advance(16);
        passesInside = driver.tick();
        // Ends the editor's modal loop; openTileEditor returns only after this.
        w->close();
    });
    p->openTileEditor();
    EXPECT_TRUE(seen);
    EXPECT_EQ(passesInside, 0);
    // The clock is not advanced again: the pass held back during the editor is made now.
    EXPECT_EQ(driver.tick(), 1);
    EXPECT_EQ(item().CharChob, 3);
    EXPECT_EQ(p->tileList()->currentIndex(), 2);
    EXPECT_EQ(p->tileList()->count(), tiles);
    // The classic frame is selected afterwards.
    EXPECT_EQ(item().MoveOrFixeFrame, 0);
    EXPECT_TRUE(p->frameKind(0)->isChecked());
    EXPECT_TRUE(p->sidesPanel()->isVisibleTo(p.get()));
    // Closing without saving must leave no tile picture on the disk either.
    EXPECT_TRUE(QDir(tileFolder(app->module.paths.dataDir)).entryList({"*.BMP"}, QDir::Files).isEmpty());
}

TEST_F(EffectPages, SavedTileBecomesTheItemsTile)
{
    // Replaces the beep for the time of the test; the empty handler set after the editor closes
    // takes this one off again.
    setBeepHandler([] {});
    auto p = page<FramePage>();
    item().CharChob = 3;
    item().MoveOrFixeFrame = 1;
    p->load(item());
    // Counted before the editor opens, since the saved tile is expected right behind the last one.
    const int tiles = p->tileList()->count();
    whenModal([](QWidget* w) {
        auto* editor = qobject_cast<FRM_Frame*>(w);
        ASSERT_NE(editor, nullptr);
        QWidget* key = editor->key(4);   // a letter of the keyboard
        const QPointF at(key->width() / 2.0, key->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, key->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(key, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, key->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(key, &up);
        // Leaving by the editor's own key saves the tile, whereas closing the window in the test
        // above does not.
        editor->closeKey()->click();
    });
    p->openTileEditor();
    setBeepHandler({});
    ASSERT_EQ(p->tileList()->count(), tiles + 1);
    // The new tile is appended: with 18 tiles before, it stands at list index 18 and the record
    // stores 19.
    EXPECT_EQ(item().CharChob, tiles + 1);
    EXPECT_EQ(p->tileList()->currentIndex(), tiles);
    // The list and the library behind it must agree, or the stored number would point at another
    // tile.
    EXPECT_EQ(p->borders().library().tileCount(), tiles + 1);
    EXPECT_EQ(item().MoveOrFixeFrame, 0);
    EXPECT_TRUE(p->tileList()->isEnabled());
}

TEST_F(EffectPages, ListsFollowTheFrameLoopsBorderLayer)
{
    auto p = page<FramePage>();
    // Until the window has a border layer the page works with one of its own; the next load after
    // setBorderLayer changes over.
    ASSERT_EQ(win->borderLayer(), nullptr);
    BorderLayer loop;
    loop.prepare(app->module.paths);
    win->setBorderLayer(&loop);
    p->load(item());
    // Compares addresses: the page must use the loop's layer itself, so that both work with the
    // same tiles.
    EXPECT_EQ(&p->borders(), &loop);
    EXPECT_EQ(p->tileCount(), loop.library().tileCount());
    EXPECT_EQ(p->designCount(), 11);
    // The local layer is destroyed before the page and the window, so the window must let go of it
    // here.
    win->setBorderLayer(nullptr);
}

TEST_F(EffectPages, CaptionsInEveryLanguage)
{
    auto a = page<AnimationPage>();
    auto f = page<FramePage>();
    a->setLanguage(1);
    f->setLanguage(1);
    // The spelling is the caption as the program shows it, so the comparison has to keep it.
    EXPECT_EQ(f->frameKind(0)->text(), "Clasic");
    EXPECT_EQ(f->frameKind(1)->text(), "Graphic");
    QStringList seen;
    for (int l = 0; l < 5; ++l) {
        a->setLanguage(l);
        f->setLanguage(l);
        EXPECT_FALSE(a->sideOption(2)->text().isEmpty());
        EXPECT_FALSE(f->tileEditorButton()->text().isEmpty());
        seen << f->tileEditorButton()->text();
        // Languages 0 and 4 are written from right to left, the other three from left to right.
        EXPECT_EQ(f->sidesPanel()->layoutDirection(), l == 0 || l == 4 ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // No two languages may share the button's caption, which would hint at a missing translation.
    EXPECT_EQ(seen.removeDuplicates(), 0);

    // A look at both pages: set PIXORA_GRAB_DIR to keep the pictures.
    const QString out = qEnvironmentVariable("PIXORA_GRAB_DIR");
    // Gives the pictures something to show: a selected gallery cell and one side line switched
    // off.
    item().Animation = 5;
    item().CharchobDown = 0;
    a->load(item());
    f->load(item());
    for (int l = 0; l < 5; ++l) {
        a->setLanguage(l);
        f->setLanguage(l);
        // grab draws the page without it being on the screen.
        const QImage ga = a->grab().toImage();
        const QImage gf = f->grab().toImage();
        EXPECT_EQ(ga.size(), QSize(834, 283));
        EXPECT_EQ(gf.size(), QSize(834, 283));
        // Without the variable nothing is written. QImage::save does not create folders, so the
        // one named must exist.
        if (!out.isEmpty()) {
            ga.save(QStringLiteral("%1/animation-%2.png").arg(out).arg(l));
            gf.save(QStringLiteral("%1/frame-%2.png").arg(out).arg(l));
        }
    }
}

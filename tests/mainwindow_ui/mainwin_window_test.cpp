// The main window on the offscreen platform: start-up animation, buttons,
// slots, keys, context menu and the magnified preview.
#include "mainwindow/ui/EffectPanel.h"
#include "mainwindow/ui/Frm_Main.h"
#include "mainwindow/ui/MainFrameHost.h"
#include "pipeline/FrameEngine.h"
#include "support/StandIns.h"
#include "pipeline/ui/CreationPanel.h"
#include "mainwindow/ui/MainPictures.h"
#include "mainwindow/ui/MainWidgets.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include "support/TextInk.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

// Fills the engine's calendar slot with default results and no side effects, so the frame loop
// test does not depend on dates or prayer times.
struct NoCalendar final : ClockCalendar {
    SolarDate MiladiToShamsi(const QDate&) override { return {}; }
    void FindAzan(const QString&, const QString&, Flag16) override {}
    AzanHourMinute azan(int, int, int) const override { return {}; }
};

// Keeps the event loop running for at least the given milliseconds, so timers and repaints go on
// while the test waits. The one millisecond sleep keeps the loop from taking a whole processor
// core.
void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton b, QPoint at)
{
    const QPointF local(at);
    // Qt reports in buttons() the buttons still held after the event, so a release carries
    // NoButton there while button() still names the one that was let go.
    QMouseEvent e(type, local, w->mapToGlobal(local), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    // sendEvent delivers before it returns, so a test can check the result on the next line
    // without pumping the event loop.
    QApplication::sendEvent(w, &e);
}

void keyClick(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QString text;
    // Only a plain or shifted letter carries text, and always in lower case: Key_C gives 'a' + 2 =
    // 'c'. With Ctrl or Alt held the text stays empty, so Alt+H reaches the window as a key code
    // with modifiers and no character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        text = QChar(char('a' + key - Qt::Key_A));
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setBeepHandler([this] { ++beeps; });
        app = std::make_unique<AppState>(Paths::under(dir.path()));
        // The board size sets the numbers used further down: 64 by 16 LEDs at zoom 10 make the 640
        // by 160 preview. It is set before the window is built.
        app->settings.Width = 64;
        app->settings.Height = 16;
        app->settings.ColorCount = 1;
        app->settings.CountPower = 1;
        app->settings.ShedatNoor = 100;
        for (int k = 0; k < ItemKindCount; ++k)
            editors.setEditor(ItemKind(k), [k](AppState& a, int) {
                // The width tells which kind's editor ran, as kind k loads a picture 40 + 10 * k
                // wide. k is captured by value because the editor is called long after the loop
                // has ended.
                a.main.surfaces.Pic_TXT.load(Surface(40 + 10 * k, 16, makePixel(0, 200, 0)));
            });
        win = std::make_unique<Frm_Main>(*app, editors);
        win->load(QRect(0, 0, 1366, 768));
        win->show();
    }
    void TearDown() override
    {
        // The window was built from app and editors, so it goes while both still exist. The beep
        // handler captures this fixture and must be replaced before the fixture is destroyed.
        win.reset();
        setBeepHandler({});
    }

    // Runs the start-up animation to its end.
    void runStartup()
    {
        bool finished = false;
        win->startupFinished = [&] { finished = true; };
        win->startAnimation();
        QElapsedTimer t;
        t.start();
        // The limit of 20 seconds turns a stalled animation into a failed assertion instead of a
        // hung run. The animation can only advance while wait() pumps events.
        while (!finished && t.elapsed() < 20000)
            wait(5);
        // A fatal assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(finished);
    }

    void click(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(5, 30))
    {
        mouse(w, QEvent::MouseButtonPress, b, at);
        mouse(w, QEvent::MouseButtonRelease, b, at);
    }

    // Holds the files under the paths given to AppState. As the first member it is destroyed last,
    // after the window and the state.
    QTemporaryDir dir;
    EditorRegistry editors;
    std::unique_ptr<AppState> app;
    std::unique_ptr<Frm_Main> win;
    // Raised by the handler set in SetUp; a test sets it to zero just before the actions it wants
    // to count.
    int beeps = 0;
};

TEST_F(MainWindowTest, StartUpSlidesTheKeyFrameStripAndButtonsIn)
{
    // Before the animation the parts wait out of sight: the key frame and the buttons beyond the
    // left edge, the strip with no height.
    EXPECT_LT(win->keyFrame()->x(), 0);
    EXPECT_EQ(win->strip()->height(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_LE(win->button(i)->x(), -300);
    runStartup();
    EXPECT_GE(win->keyFrame()->x(), 0);
    EXPECT_LT(win->keyFrame()->x(), 15);
    EXPECT_EQ(win->strip()->height(), Frm_Main::StripHeight);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(win->button(i)->x(), 0) << i;
    // The keys sit at the right edge; the slots share the strip's width.
    EXPECT_EQ(win->windowKey(KeyClose)->geometry().right(), 1365);
    // Whole-number division gives 1366 / 8 = 170, so a slot is 167 wide with a gap of 3 and the
    // first starts at 2. Slot 7 starts at 7 * 170 + 2 = 1192 and ends at 1192 + 167 - 1 = 1358,
    // since QRect::right() is the last column inside.
    EXPECT_EQ(win->slotBox(7)->geometry().right(), 7 * (1366 / 8 - 3 + 3) + 2 + (1366 / 8 - 3) - 1);
}

TEST_F(MainWindowTest, KeepsItsLayoutWholeOnEveryScreen)
{
    runStartup();
    // Fixed to the screen: a window manager cannot shrink it under its parts.
    win->resize(900, 600);
    EXPECT_EQ(win->size(), QSize(1366, 768));
    // The same window is loaded again for each screen, so leftovers of the previous layout would
    // show. The last entry returns to the size the test began with.
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1187, 768), QRect(0, 0, 1366, 768)}) {
        win->load(screen);
        runStartup();
        const QRect all = win->rect();
        EXPECT_EQ(win->size(), screen.size());
        EXPECT_EQ(win->windowKey(0)->geometry().topRight(), QPoint(all.right(), 0));
        // right() is the last column inside a key, so adding 1 gives the first column of its
        // neighbour: the two keys touch without gap or overlap.
        EXPECT_EQ(win->windowKey(1)->geometry().right() + 1, win->windowKey(0)->x());
        EXPECT_EQ(win->strip()->geometry(), QRect(0, all.height() - Frm_Main::StripHeight, all.width(),
                                                  Frm_Main::StripHeight));
        EXPECT_TRUE(all.contains(win->preview()->geometry())) << win->preview()->geometry().right();
        EXPECT_LE(win->effectPanel()->geometry().bottom(), win->strip()->y()) << screen.height();
        // The board-size line at the right edge, every letter of it inside.
        for (int lang = 0; lang < LanguageCount; ++lang) {
            // Changing the setting does not redraw the window by itself here; languageChanged()
            // follows it to bring the labels up to date before they are measured.
            app->settings.Zaban = std::int16_t(lang);
            win->languageChanged();
            const QLabel* size = win->sizeLabel();
            EXPECT_TRUE(size->isVisible());
            EXPECT_LE(size->geometry().right(), all.right());
            EXPECT_FALSE(px::inktest::textIsCut(*size)) << lang;
        }
    }
}

TEST_F(MainWindowTest, ButtonsAddItemsThatShowInTheSlots)
{
    runStartup();
    click(win->button(BtnAddHorizontal));
    click(win->button(BtnAddClock));
    ASSERT_EQ(app->items.count(), 2);
    const SlotBox* s1 = win->slotBox(1);
    EXPECT_EQ(s1->caption().trimmed(), QStringLiteral("Clock  1"));
    EXPECT_TRUE(s1->highlighted());
    // The item added last takes the selection, so the first slot has lost its highlight.
    EXPECT_FALSE(win->slotBox(0)->highlighted());
    EXPECT_EQ(s1->thumb().width(), 40 + 10 * int(ItemKind::Clock));
    // The fixed 80 agrees with the width formula above only while ItemKind::Clock is 4: 40 + 10 *
    // 4 = 80.
    EXPECT_EQ(s1->toolTip(), QStringLiteral("80W * 16H"));
    EXPECT_FALSE(win->slotBox(2)->isEnabled());

    // A press on slot 0 selects it; a right press opens the menu there.
    click(win->slotBox(0));
    EXPECT_EQ(app->items.ListIndex, 0);
    EXPECT_TRUE(win->slotBox(0)->highlighted());
    click(win->slotBox(0), Qt::RightButton, QPoint(10, 40));
    EXPECT_TRUE(win->contextMenu()->isVisible());
    // A press on the window background closes it.
    mouse(win.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(700, 250));
    EXPECT_FALSE(win->contextMenu()->isVisible());
}

TEST_F(MainWindowTest, KeysMoveDeleteAndRefuseWhileBusy)
{
    runStartup();
    // Answers Yes to any question from the window, so Delete goes through without waiting for a
    // user.
    win->messageBox = [](int, int) { return int(MsgYes); };
    for (int i = 0; i < 3; ++i)
        keyClick(win.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(app->items.count(), 3);
    keyClick(win.get(), Qt::Key_Home);
    EXPECT_EQ(app->items.ListIndex, 0);
    keyClick(win.get(), Qt::Key_Right, Qt::ControlModifier);
    // Home selected index 0, and Ctrl+Right moves that item, not just the selection: the first
    // text now stands at index 1.
    EXPECT_EQ(app->items.LST_Add[1].trimmed(), QStringLiteral("Text  H1"));
    keyClick(win.get(), Qt::Key_Delete);
    EXPECT_EQ(app->items.count(), 2);

    // From here the window counts as busy. Delete, Alt+V, Ctrl+N and the add button must each be
    // refused with exactly one beep, which makes four, and the list must keep its two items.
    app->frame.flags.Bol_CrateCode = FlagTrue;
    beeps = 0;
    keyClick(win.get(), Qt::Key_Delete);
    keyClick(win.get(), Qt::Key_V, Qt::AltModifier);
    keyClick(win.get(), Qt::Key_N, Qt::ControlModifier);
    click(win->button(BtnAddVertical));
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(app->items.count(), 2);
}

TEST_F(MainWindowTest, PreviewShowsTheFrameMagnifiedWithItsGrid)
{
    runStartup();
    const QRect box = win->preview()->geometry();
    EXPECT_EQ(box, QRect(293, (230 - 160) / 2 + 55, 640, 160));
    app->frame.surfaces.Pic_Show.image.fill(colors::Black);
    app->frame.surfaces.Pic_Show.image.setPixel(2, 1, makePixel(255, 0, 0));
    win->SHOW_ZOOM();
    const QImage shown = static_cast<PreviewBox*>(win->preview())->frame();
    ASSERT_EQ(shown.size(), QSize(640, 160));
    // At zoom 10, LED (2, 1) covers columns 20 to 29 and rows 10 to 19, so (25, 15) lies inside it
    // and (20, 15) on its left edge. The mask drops the alpha byte. The grid colour is one step
    // off black, which tells a grid line from a dark LED.
    EXPECT_EQ(shown.pixel(25, 15) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(20, 15) & 0xFFFFFF, 0x010101u);   // the grid line
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0u);
}

TEST_F(MainWindowTest, ScrollBarAppearsWithTheNinthItemAndScrollsTheSlots)
{
    runStartup();
    for (int i = 0; i < 9; ++i)
        click(win->button(BtnAddHorizontal));
    ASSERT_TRUE(win->slider()->isVisible());
    // Nine items in eight slots leave 9 - 8 = 1 step to scroll. The bar stands at its end after
    // the last add, so slot 0 shows the second item.
    EXPECT_EQ(win->slider()->maximum(), 1);
    EXPECT_EQ(win->slotBox(0)->caption().trimmed(), QStringLiteral("Text  H2"));
    win->slider()->setValue(0);
    EXPECT_EQ(win->slotBox(0)->caption().trimmed(), QStringLiteral("Text  H1"));
    // Scrolling changes only which items the slots show; the ninth item, index 8, stays selected.
    EXPECT_EQ(app->items.ListIndex, 8);
}

TEST_F(MainWindowTest, FrameLoopShowsTheSelectedItemMagnifiedWithItsGrid)
{
    // Replaces the editor SetUp registered for this kind, and must do so before the first click
    // adds an item. The picture has the board's size, so its pixel (3, 2) is also LED (3, 2).
    editors.setEditor(ItemKind::TextH, [](AppState& a, int) {
        Surface pic(64, 16, colors::Black);
        pic.setPixel(3, 2, makePixel(0, 255, 0));
        a.main.surfaces.Pic_TXT.load(pic);
    });
    runStartup();
    MainFrameHost host(*win);
    StandInItemRenderers renderers(app->items, app->main.surfaces, app->frame.phases);
    StandInLayers layers;
    StandInClockRenderers clocks;
    NoCalendar calendar;
    StandInCardOutput card;
    ManualTickClock tick;
    // Declared after the parts it is given, so it is destroyed before them.
    FrameEngine engine(FrameEngineParts{host, app->items, app->settings, app->frame, app->main.surfaces, renderers,
                                        layers, clocks, calendar, card, tick, fixedNow(QDateTime())});
    click(win->button(BtnAddHorizontal));
    click(win->button(BtnAddVertical));
    // Adding left the second item selected; this goes back to the first, whose green pixel the
    // next step must bring to the preview.
    host.GotoHomeSelect();
    EXPECT_EQ(app->items.ListIndex, 0);
    engine.step();

    const QImage shown = static_cast<PreviewBox*>(win->preview())->frame();
    ASSERT_EQ(shown.size(), QSize(640, 160));
    EXPECT_EQ(shown.pixel(35, 25) & 0xFFFFFF, 0x00FF00u);   // LED (3, 2), zoom 10
    EXPECT_EQ(shown.pixel(30, 25) & 0xFFFFFF, 0x010101u);   // its grid line
    EXPECT_EQ(shown.pixel(45, 25) & 0xFFFFFF, 0u);          // a dark LED

    host.SelectNext();
    EXPECT_EQ(app->items.ListIndex, 1);
    EXPECT_TRUE(win->slotBox(1)->highlighted());
    host.showCreationPanel(true);
    EXPECT_TRUE(host.panel()->isVisible());
    host.showCreationPanel(false);
    EXPECT_FALSE(host.panel()->isVisible());
}

} // namespace

namespace {

// Adds scripted file and text dialogs to the window, so project commands run without a user. Each
// request is recorded as "save|title|folder" or "open|title|folder".
class MainWindowProjectTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Has to come first, because it creates the window whose callbacks are set below.
        MainWindowTest::SetUp();
        win->fileDialog = [this](bool save, const QString& title, const QString& folder) {
            dialogs << QStringLiteral("%1|%2|%3").arg(save ? "save" : "open", title, folder);
            return save ? savePath : openPath;
        };
        win->textBox = [this](const QString& text) { texts << text; };
    }
    // Read through this fixture at the moment a dialog is asked for, so a test may set them at any
    // time before. Left empty, they act as Cancel.
    QString savePath, openPath;
    QStringList dialogs, texts;
};

} // namespace

TEST_F(MainWindowProjectTest, ClosingWithUnsavedWorkAndCancelKeepsTheWindowAndTheWork)
{
    // The dialog title is compared as English text below.
    app->settings.Zaban = LangEnglish;
    runStartup();
    click(win->button(BtnAddHorizontal));
    ASSERT_EQ(app->items.count(), 1);
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(app->items.count(), 1);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0], QStringLiteral("save|Save the current project first|") + QDir::homePath());
    // The close key and Alt+F4 go the same way.
    click(win->windowKey(KeyClose), Qt::LeftButton, QPoint(5, 5));
    keyClick(win.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(win->isVisible());
    // One dialog each for close(), the close key and Alt+F4, so no route asks twice or skips the
    // question.
    EXPECT_EQ(dialogs.size(), 3);

    // New asks the same and Cancel cancels it.
    click(win->button(BtnNew), Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(app->items.count(), 1);
    EXPECT_EQ(dialogs.size(), 4);

    // Saved, the window closes.
    savePath = dir.filePath("work.VK3");
    EXPECT_TRUE(win->close());
    EXPECT_TRUE(QFileInfo::exists(savePath));
}

TEST_F(MainWindowProjectTest, AProjectInAnotherLanguageTurnsTheWholeWindowToIt)
{
    app->settings.Zaban = LangTurkish;
    runStartup();
    click(win->button(BtnAddHorizontal));
    savePath = dir.filePath("turkish.VK3");
    // The project is saved while the window is Turkish; the later switch to English makes the
    // language change on opening visible.
    ASSERT_TRUE(win->commands().Save_Project());
    win->commands().New_Project();
    app->settings.Zaban = LangEnglish;
    win->languageChanged();
    const QImage english = win->button(BtnNew)->picture();
    EXPECT_EQ(english, mainButtonPicture(nullptr, BtnNew, false, LangEnglish));

    openPath = savePath;
    click(win->button(BtnOpen), Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(app->settings.Zaban, LangTurkish);
    for (int i : {int(BtnNew), int(BtnOpen), int(BtnSave), int(BtnAddHorizontal)})
        EXPECT_EQ(win->button(i)->picture(), mainButtonPicture(nullptr, i, false, LangTurkish)) << i;
    // Guards the comparisons above: if both languages had the same picture, they would pass
    // without any change of language.
    EXPECT_NE(win->button(BtnNew)->picture(), english);
    // The Open dialog opened in the project's folder.
    EXPECT_EQ(dialogs.last(), QStringLiteral("open|Open a project|") + dir.path());
}

TEST_F(MainWindowProjectTest, TheContextMenuIsLegibleAndNoEntryIsCut)
{
    runStartup();
    click(win->button(BtnAddHorizontal));
    click(win->slotBox(0), Qt::RightButton, QPoint(10, 40));
    auto* menu = static_cast<RightClickMenu*>(win->contextMenu());
    ASSERT_TRUE(menu->isVisible());
    const QImage shot = menu->grab().toImage();
    for (int m = 0; m < 5; ++m) {
        QLabel* l = menu->entry(m);
        const QColor text = l->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor back = l->palette().color(QPalette::Window);
        // Lightness runs from 0 to 255, so text and background must lie more than half the scale
        // apart.
        EXPECT_GT(std::abs(back.lightness() - text.lightness()), 128) << m;
        EXPECT_TRUE(menu->rect().contains(l->geometry())) << m;
        // The text's advance plus the left margin must fit the label's width, or its end would be
        // cut off.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()) + l->contentsMargins().left(), l->width()) << m;
    }
    // On the screen: dark text pixels inside the light first entry.
    const QRect first = menu->entry(0)->geometry();
    // The palette checks above read only settings; this counts pixels really painted, taking a
    // grey value below 100 as dark. The loops include bottom() and right(), which are the last row
    // and column inside the entry.
    int dark = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 10);
    // The menu stays inside the window.
    EXPECT_TRUE(win->rect().contains(menu->geometry()));
}

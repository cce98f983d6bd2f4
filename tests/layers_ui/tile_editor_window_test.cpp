// The tile editor window, offscreen: keys, pages, painting, saving and Esc.
#include "layers/BorderLayer.h"
#include "foundation/ui/WindowHelpers.h"
#include "layers/ui/FRM_Frame.h"
#include "platform/PictureFile.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <array>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace px;

namespace {

// Every test gets a fresh fixture with its own temporary folder, so saved tiles start again at
// 00.BMP. The member root stands before paths because members are initialised in declaration order
// and paths is built from the folder's name.
struct EditorWindow : ::testing::Test {
    QTemporaryDir root;
    Paths paths = Paths::under(root.path(), PIXORA_SHARE_DIR);
    BorderLayer borders;
    ModuleState state;
    int beeps = 0;

    EditorWindow()
    {
        borders.prepare(paths);
        setBeepHandler([this] { ++beeps; });
    }
    // The handler holds this fixture's address, so it is withdrawn when the fixture goes; a later
    // beep would otherwise count into a destroyed object.
    ~EditorWindow() override { setBeepHandler(nullptr); }

    QStringList tileFiles() const { return QDir(paths.dataDir + "/Frame").entryList(QDir::Files); }
    // A left click in the middle of a widget.
    static void press(QWidget* w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        // sendEvent delivers before it returns, so the effect of a press can be checked on the
        // next line. The release names no pressed button because Qt reports the button state after
        // the event.
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
};

} // namespace

TEST_F(EditorWindow, LettersSavedAsTheNextTileAndSelectedByNumber)
{
    FRM_Frame w(borders, state, 128, 32, 1);
    // The window is not shown in this test, so isVisible would be false for both pages;
    // isVisibleTo asks only whether the page is hidden inside the window.
    EXPECT_TRUE(w.lettersPage()->isVisibleTo(&w));
    EXPECT_FALSE(w.customPage()->isVisibleTo(&w));
    press(w.key(21));   // V
    press(w.key(4));    // E
    press(w.backspaceKey());
    press(w.key(4));
    EXPECT_EQ(w.model().glyphCount(), 3);
    w.closeKey()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_TRUE(w.outcome().saved);
    EXPECT_EQ(w.outcome().fileName, "00.BMP");
    // The library's 18 built-in tiles are numbered from 1, so the first saved file becomes tile
    // 19.
    EXPECT_EQ(w.outcome().tileNumber, 19);
    EXPECT_EQ(borders.library().tileCount(), 19);
    EXPECT_EQ(*borders.library().tile(19), w.model().strip());
    EXPECT_EQ(tileFiles(), QStringList({"00.BMP"}));

    // The new tile runs along the board's top edge.
    LstItem item;
    item.CharChob = std::int16_t(w.outcome().tileNumber);
    item.ColorCharchob = 1;
    item.CharchobTop = 1;
    FrameSurfaces s;
    borders.Create_Gab_Dor(item, 128, 32, s, makePixel(40, 40, 40));
    ASSERT_EQ(s.Pic_FrameUP.height(), 5);
    for (int x = 0; x < 128; ++x)
        EXPECT_EQ(s.Pic_FrameUP.image.pixel(x, 1), w.model().strip().pixel(x % 18, 1)) << x;
    if (const QString dir = qEnvironmentVariable("PIXORA_LOOK_DIR"); !dir.isEmpty())
        QFile::copy(paths.dataDir + "/Frame/00.BMP", dir + "/00.BMP");
}

TEST_F(EditorWindow, EscAndADarkTileWriteNothing)
{
    {
        FRM_Frame w(borders, state, 128, 32, 0);
        press(w.key(0));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &esc);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_FALSE(w.outcome().saved);
    }
    {
        // Letters typed, but closed on the custom page with a dark tile.
        FRM_Frame w(borders, state, 128, 32, 2);
        press(w.key(0));
        // The open page decides which tile is saved, so the typed letter does not count. Closing
        // still gives Accepted with nothing written, so a caller has to look at outcome().saved
        // and not at the result.
        w.pageOption(1)->click();
        EXPECT_TRUE(w.customPage()->isVisibleTo(&w));
        EXPECT_FALSE(w.backspaceKey()->isVisibleTo(&w));
        w.closeKey()->click();
        EXPECT_FALSE(w.outcome().saved);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(tileFiles().isEmpty());
    EXPECT_EQ(borders.library().tileCount(), 18);
}

TEST_F(EditorWindow, CustomTilePaintedAndResized)
{
    FRM_Frame w(borders, state, 192, 64, 4);
    w.setPage(1);
    EXPECT_EQ(w.model().cellSize(), 15);
    w.heightBox()->setValue(10);
    EXPECT_EQ(w.model().cellSize(), 10);
    EXPECT_EQ(w.customView()->width(), 200);
    // A left drag lights a trail, another button darkens.
    w.paintPress(5, 5, true);
    // With cells of 10, x = 5, 25, 45 and 65 fall in cells 0, 2, 4 and 6. Moves paint only between
    // a press and its release.
    w.paintMove(25, 5);
    w.paintMove(45, 5);
    w.paintRelease();
    w.paintMove(65, 5);   // released: no paint
    w.paintPress(25, 5, false);
    w.paintRelease();
    const Surface& t = w.model().customTile();
    EXPECT_EQ(t.pixel(0, 0), tileeditor::Lit);
    EXPECT_EQ(t.pixel(2, 0), colors::Black);
    EXPECT_EQ(t.pixel(4, 0), tileeditor::Lit);
    EXPECT_EQ(t.pixel(6, 0), colors::Black);
    // Cells 0 and 4 lie within the 7 columns kept, and the save below needs a lit tile, so
    // narrowing the tile must not wipe the painting.
    w.widthBox()->setValue(7);
    EXPECT_EQ(w.model().customTile().width(), 7);
    w.closeKey()->click();
    ASSERT_TRUE(w.outcome().saved);
    EXPECT_EQ(borders.library().tile(w.outcome().tileNumber)->width(), 7);
    EXPECT_EQ(borders.library().tile(w.outcome().tileNumber)->height(), 10);
}

TEST_F(EditorWindow, AFullStripBeepsAndEveryLanguageOpens)
{
    FRM_Frame w(borders, state, 64, 16, 1);
    // The opening blank takes one of the 200 places, so 199 presses fit without a beep and the
    // next one is refused.
    for (int i = 1; i < MaxStripGlyphs; ++i)
        press(w.key(1));
    EXPECT_EQ(beeps, 0);
    press(w.key(1));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(w.model().glyphCount(), MaxStripGlyphs);
    // Every language opens on the letters page with the whole keyboard, its
    // page tabs captioned in that language (English captions only in
    // English), and its dots tab opens the custom page.
    std::array<QImage, 5> tabs;
    for (int lang = 0; lang < 5; ++lang) {
        FRM_Frame l(borders, state, 128, 32, lang);
        l.show();
        EXPECT_EQ(l.size(), QSize(975, 466));
        EXPECT_TRUE(l.pageOption(0)->isChecked()) << lang;
        EXPECT_TRUE(l.lettersPage()->isVisible()) << lang;
        EXPECT_FALSE(l.customPage()->isVisible()) << lang;
        for (int k = 0; k < GlyphCount; ++k)
            EXPECT_TRUE(l.key(k) && l.key(k)->isVisible()) << lang << " key " << k;
        // The tabs are found by position. childAt gives the widget at a point or null, so the
        // check below catches a tab that has moved or is covered.
        auto* letters = qobject_cast<PictureButton*>(l.childAt(40, 295));
        auto* dots = qobject_cast<PictureButton*>(l.childAt(40, 319));
        ASSERT_TRUE(letters && dots && letters != dots) << lang;
        // Each picture is taken before the click, while the letters tab is the chosen one in every
        // language, so the comparison at the end sees differences of caption and not of state.
        tabs[std::size_t(lang)] = letters->grab().toImage();
        dots->click();
        EXPECT_TRUE(l.customPage()->isVisible()) << lang;
        EXPECT_TRUE(l.pageOption(1)->isChecked()) << lang;
        l.setPage(0);
        // The page options sit over the right ends of their tabs.
        EXPECT_EQ(l.pageOption(0)->geometry(), QRect(94, 293, 13, 13));
        EXPECT_EQ(l.pageOption(1)->geometry(), QRect(94, 317, 13, 13));
        const QString dir = qEnvironmentVariable("PIXORA_LOOK_DIR");
        if (!dir.isEmpty()) {
            press(l.key(21));
            press(l.key(4));
            press(l.key(18));
            l.grab().save(dir + QStringLiteral("/tile_editor_%1.png").arg(lang));
            l.setPage(1);
            l.paintPress(5, 5, true);
            l.paintMove(60, 40);
            l.paintRelease();
            l.grab().save(dir + QStringLiteral("/tile_editor_custom_%1.png").arg(lang));
        }
    }
    for (const int lang : {0, 2, 3, 4})
        EXPECT_NE(tabs[std::size_t(lang)], tabs[1]) << lang;
}

// The text editor windows offscreen: controls reach the model, every way of
// closing stores, the kinds' own controls, the two-part window, and the
// centred editor on a scratch record. With PIXORA_SHOT_DIR set, pictures of
// the windows with Farsi typed are written there, one per language.
#include "foundation/PictureProvider.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "model/ItemList.h"
#include "pipeline/HeadlessCardRun.h"
#include "platform/PictureFile.h"
#include "texteditors/ui/TextEditorPictures.h"
#include "texteditors/ui/TextEditorWindow.h"
#include "texteditors/ui/TextEditors.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace px;

namespace {

// TxtLen is compared with this string's size() further down, which counts UTF-16 units and not
// bytes.
const QString Farsi = QStringLiteral("سلام به تابلوی روان خوش آمدید");

// Google Test builds a new fixture for each test, so last starts with its default face and size
// and item as an empty record. Editors opened in turn within one test share both.
struct WindowFixture : ::testing::Test {
    ModuleState module;
    LastTextFont last;
    LstItem item;

    // Colour mode 3 makes paletteSize return 8. The faces are those installed on the machine, so
    // results that name a face depend on it.
    TextEditorEnv env(int W = 128, int H = 32, int colorMode = 3)
    {
        TextEditorEnv e;
        e.W = W;
        e.H = H;
        e.colorMode = colorMode;
        e.fonts = QFontDatabase::families();
        e.fonts.sort(Qt::CaseInsensitive);
        return e;
    }
    // The result points at the fixture's module, which outlives the windows a test builds on its
    // stack.
    TextEditorUi ui(int lang = 0)
    {
        TextEditorUi u;
        u.lang = lang;
        u.module = &module;
        return u;
    }
};

// sendEvent delivers the press before it returns, so the expectations after a call need no event
// loop. The default point lies just inside the widget's corner, and no release follows.
void press(QWidget* w, QPoint at = QPoint(2, 2))
{
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The event goes straight to the given widget, whichever widget has the focus, so a key sent to
// the window is not first seen by its text box.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QCoreApplication::sendEvent(w, &e);
}

// The mask drops the alpha byte: QImage gives opaque black as 0xFF000000, which must count as
// dark. An image without rows gives false.
bool hasLitPixel(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0)
                return true;
    return false;
}

// Makes the same edit twice, closed once by the first button and once by Esc, then compares the
// final pictures and the whole records. The pictures come from the model's close, called once the
// window is hidden.
TEST_F(WindowFixture, TypingRendersThePreviewAndEscStoresLikeClose)
{
    // Both copies are taken before the first run, because open and close write into the record and
    // close also writes the last font. Without them the second run would start from what the first
    // one left, and equal results would prove little.
    LstItem viaButton = item;
    LastTextFont lastButton = last;
    Surface byButton;
    {
        TextEditorModel m(TextEditorKind::Horizontal, env(), lastButton);
        m.open(viaButton, 0);
        TextEditorWindow w(m, ui());
        w.show();
        w.textBox()->setText(Farsi);
        w.directionButton(1)->click();
        w.closeButton(0)->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.closeButtonUsed(), 0);
        EXPECT_FALSE(w.openPaintRequested());
        byButton = m.close(viaButton, 0);
    }
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui());
    w.show();
    w.textBox()->setText(Farsi);
    EXPECT_EQ(m.text, Farsi);
    EXPECT_TRUE(hasLitPixel(w.preview()->picture()));
    EXPECT_EQ(w.preview()->picture().height(), 3 * 32);   // zoom 3 by the board height
    w.directionButton(1)->click();
    EXPECT_TRUE(m.rightToLeft);
    key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // -1 tells that no close button was used; the run above got 0 for its button.
    EXPECT_EQ(w.closeButtonUsed(), -1);
    EXPECT_EQ(m.close(item, 0), byButton);
    EXPECT_EQ(item, viaButton);
}

// Alt+F4 is sent as a key event, so the window itself has to react to it; no window manager takes
// part in the closing.
TEST_F(WindowFixture, AltF4ClosesAndTheSecondButtonAsksForThePictureEditor)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui());
    w.show();
    key(&w, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());

    TextEditorModel m2(TextEditorKind::Horizontal, env(), last);
    m2.open(item, 0);
    TextEditorWindow w2(m2, ui());
    w2.show();
    w2.closeButton(1)->click();
    EXPECT_TRUE(w2.openPaintRequested());
}

// Follows the rule of pressColour: index 0 only toggles the row's palette, while a colour index
// sets the colour and toggles the palette as well. The second press on the row therefore both
// picks and hides.
TEST_F(WindowFixture, ColourLabelsOpenPalettesAndTakeColours)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui(1));
    w.show();
    press(w.colourLabel(ColourRow::Fore, 0));
    EXPECT_TRUE(w.palette(ColourRow::Fore)->isVisible());
    press(w.colourLabel(ColourRow::Fore, 2));   // green
    EXPECT_FALSE(w.palette(ColourRow::Fore)->isVisible());
    EXPECT_EQ(m.fore, RGB(0, 255, 0));
    press(w.colourLabel(ColourRow::Back, 0));
    press(w.previewFrame());                   // a press on the frame hides the palettes
    EXPECT_FALSE(w.palette(ColourRow::Back)->isVisible());
}

// The ranges follow from the board height of 16: upDownMin and upDownMax give -16 and 16, and the
// sizes from 8 to 24 make 24 - 8 + 1 = 17 entries.
TEST_F(WindowFixture, SlidersAndSizeComboReachTheModel)
{
    TextEditorModel m(TextEditorKind::Horizontal, env(128, 16), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui());
    w.show();
    EXPECT_EQ(w.upDownSlider()->minimum(), -16);
    EXPECT_EQ(w.upDownSlider()->maximum(), 16);
    EXPECT_EQ(w.sizeCombo()->count(), 17);   // 8..24
    w.upDownSlider()->setValue(-3);
    EXPECT_EQ(m.upDown, -3);
    w.deformeSlider()->setValue(20);
    EXPECT_EQ(m.deforme, 20);
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // emitted by hand. The match is "10" at index 2, and chooseSize turns that into 2 + 8 = 10.
    w.sizeCombo()->lineEdit()->setText(QString());
    w.sizeCombo()->lineEdit()->textEdited(QStringLiteral("1"));
    EXPECT_EQ(m.drawSize, 10);   // the first entry beginning with "1"
}

// Entry 1 of a fresh record has NoAutoWidth 0, which open reads as fit on. The deform slider is
// disabled as long as fit is on; a press on the overlay ends that.
TEST_F(WindowFixture, FitOverlaySwitchesFitOff)
{
    TextEditorModel m(TextEditorKind::Centred, env(), last);
    m.open(item, 1);
    TextEditorWindow w(m, ui());
    w.show();
    ASSERT_NE(w.fitBox(), nullptr);
    EXPECT_TRUE(w.fitBox()->isChecked());
    EXPECT_FALSE(w.deformeSlider()->isEnabled());
    press(w.fitOverlay());
    EXPECT_FALSE(m.fit);
    EXPECT_TRUE(w.deformeSlider()->isEnabled());
    EXPECT_EQ(w.preview()->picture().width(), 3 * 128);   // zoom 3 by the board width
}

// The plain text edit separates lines with a line feed alone, but the model keeps CR LF.
// CreateAllText cuts at the line feed and leaves the CR in the line, where lineRows makes a second
// row of it, so the line spacing depends on this form.
TEST_F(WindowFixture, VerticalWindowTakesLinesAsCrLf)
{
    TextEditorModel m(TextEditorKind::Vertical, env(), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui());
    w.show();
    ASSERT_NE(w.blockBox(), nullptr);
    w.blockBox()->setPlainText(QStringLiteral("A\nB"));
    EXPECT_EQ(m.text, QStringLiteral("A\r\nB"));
    w.alignButton(AlignRight)->click();
    EXPECT_EQ(m.align, AlignRight);
}

// The null stack leaves the pages without bands to unpack. The typed text must land on the page
// chosen in the list, tick it there and appear in its list entry.
TEST_F(WindowFixture, MultiPageListTicksTypedPages)
{
    MultiPageModel pages(env(), last);
    pages.open(item, Surface());
    TextEditorWindow w(pages, ui());
    w.show();
    ASSERT_NE(w.pageList(), nullptr);
    EXPECT_EQ(w.pageList()->count(), 20);
    w.pageList()->setCurrentRow(2);
    EXPECT_EQ(pages.current(), 2);
    w.textBox()->setText(QStringLiteral("Page three"));
    EXPECT_EQ(w.pageList()->item(2)->checkState(), Qt::Checked);
    // entryText puts one space before the page's text.
    EXPECT_EQ(w.pageList()->item(2)->text(), QStringLiteral(" Page three"));
    // Unticking changes only the tick, so the page keeps its text but is left out of the stack at
    // closing.
    w.pageList()->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(pages.ticked(2));
}

TEST_F(WindowFixture, TwoPartWindowComposesEditedParts)
{
    TextEditorHost host;
    host.module = &module;
    host.W = 96;
    host.H = 32;
    int calls = 0;
    // The callback takes the place of the part editors and returns ready pictures of different
    // widths, 96 for the upper part and 160 for the lower one, so the result shows which width is
    // used.
    FRM_Txt_2Line w(host, Surface(32, 32), [&](bool upper, const Surface&) {
        ++calls;
        return upper ? Surface(96, 16, makePixel(255, 255, 255)) : Surface(160, 16, makePixel(0, 255, 0));
    });
    w.show();
    EXPECT_EQ(w.result(), Surface(32, 32));   // untouched: the item picture
    w.lowerButton()->click();
    w.upperButton()->click();
    EXPECT_EQ(calls, 2);
    // The wider part sets the width, 160, and the board sets the height, 32. The lower part begins
    // at halfHeight(32) = 16, so (0, 16) is its first pixel.
    const Surface r = w.result();
    EXPECT_EQ(r.width(), 160);
    EXPECT_EQ(r.height(), 32);
    EXPECT_EQ(r.pixel(0, 0), makePixel(255, 255, 255));
    EXPECT_EQ(r.pixel(0, 16), makePixel(0, 255, 0));
    key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(CentredOnScratch, WritesTheScratchRecordAndReturnsABoardPicture)
{
    AppState app;
    app.settings.Width = 64;
    app.settings.Height = 16;
    app.settings.ColorCount = 1;
    LstItem scratch;
    // runCentredTextEditor does not return until its modal window is closed, so the typing is
    // queued beforehand and runs inside that window's event loop.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Only direct children are searched: an editable combo box has a line edit of its own,
            // which a recursive search could return instead.
            if (auto* e = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
                e->setText(QStringLiteral("Hi"));
            // Esc closes the window and lets the blocked call below return.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &esc);
        }
    });
    const Surface pic = runCentredTextEditor(app, scratch, nullptr);
    EXPECT_EQ(pic.width(), 64);
    EXPECT_EQ(pic.height(), 16);
    // The centred editor works on entry 1, so "Hi" gives length 2 there and entry 0 keeps length
    // 0.
    EXPECT_EQ(scratch.TxtLen[1], 2);
    EXPECT_EQ(scratch.TxtLen[0], 0);
    EXPECT_EQ(app.main.TxtOldFont.face, scratch.fontName(1).left(scratch.FontNameLen[1]));
}

// The start-up face is not installed here: the font box keeps showing it,
// and a note under it names the face that draws, in the window's language;
// an installed face needs no note. The record keeps the stored face.
TEST_F(WindowFixture, FontBoxNamesTheFaceThatDraws)
{
    // The test rests on this face being absent: with it installed there would be no note to look
    // at.
    ASSERT_FALSE(env().fonts.contains(last.face));
    for (int lang = 0; lang < 5; ++lang) {
        SCOPED_TRACE(lang);
        LstItem it;
        LastTextFont lf;
        TextEditorModel m(TextEditorKind::Horizontal, env(), lf);
        m.open(it, 0);
        TextEditorWindow w(m, ui(lang));
        // The drawing face depends on the text as well as on the stored face: Farsi letters lead
        // to FreeFarsi and the Latin text further down to DejaVu Sans. Both fonts have to be on
        // the machine.
        w.textBox()->setText(QStringLiteral("سلام ۱۴۰۳"));
        EXPECT_EQ(w.fontCombo()->currentText(), lf.face);
        // isHidden is asked because the window is never shown here; isVisible would be false for
        // each child of an unshown window, note or no note.
        ASSERT_FALSE(w.faceNote()->isHidden());
        EXPECT_TRUE(w.faceNote()->text().contains(QStringLiteral("FreeFarsi")));
        EXPECT_EQ(w.fontCombo()->toolTip(), w.faceNote()->text());
        if (lang == 1)
            EXPECT_EQ(w.faceNote()->text(), "Not installed: drawn with FreeFarsi");
        w.textBox()->setText(QStringLiteral("Hello"));
        EXPECT_TRUE(w.faceNote()->text().contains(QStringLiteral("DejaVu Sans")));
        m.close(it, 0);
        EXPECT_EQ(it.fontName(0).left(it.FontNameLen[0]), lf.face);
    }
    TextEditorModel m(TextEditorKind::Horizontal, env(), last);
    m.open(item, 0);
    TextEditorWindow w(m, ui(1));
    const int dejavu = w.fontCombo()->findText(QStringLiteral("DejaVu Sans"));
    ASSERT_GE(dejavu, 0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it afterwards.
    w.fontCombo()->setCurrentIndex(dejavu);
    emit w.fontCombo()->activated(dejavu);
    EXPECT_TRUE(w.faceNote()->isHidden());
    EXPECT_TRUE(w.fontCombo()->toolTip().isEmpty());
}

// Without PIXORA_SHOT_DIR only the two pictures are checked in each of the five languages. With
// it, three kinds in five languages are also drawn, which gives 15 editor pictures.
TEST_F(WindowFixture, PicturesForEveryLanguage)
{
    PictureProvider provider;
    addTextEditorPictures(provider);
    const QString dir = qEnvironmentVariable("PIXORA_SHOT_DIR");
    for (int lang = 0; lang < 5; ++lang) {
        const QImage skin = textEditorPicture(&provider, QStringLiteral("TextEditor.Skin.H"), lang);
        EXPECT_EQ(skin.size(), QSize(867, 515));
        EXPECT_FALSE(textEditorPicture(&provider, QStringLiteral("TextEditor.ClosePaint"), lang).isNull());
        if (dir.isEmpty())
            continue;
        for (const auto kind : {TextEditorKind::Horizontal, TextEditorKind::Centred, TextEditorKind::Vertical}) {
            LstItem it;
            LastTextFont lf;
            lf.size = 20;
            TextEditorModel m(kind, env(128, 32), lf);
            // The centred kind has its text in entry 1, the other two kinds here in entry 0.
            m.open(it, kind == TextEditorKind::Centred ? 1 : 0);
            TextEditorUi u = ui(lang);
            u.pictures = &provider;
            TextEditorWindow w(m, u);
            w.show();
            // The vertical window has the multi-line box in place of the single-line one, so
            // textBox() is null for it.
            if (w.textBox())
                w.textBox()->setText(Farsi);
            else
                w.blockBox()->setPlainText(Farsi + QStringLiteral("\nLED ۱۴۰۵"));
            w.directionButton(1)->click();
            // Moves the focus off the text box; the press that follows opens the foreground
            // palette, so the palette is in the picture too.
            w.colourLabel(ColourRow::Marge, 0)->setFocus();
            press(w.colourLabel(ColourRow::Fore, 0));
            const char* k = kind == TextEditorKind::Horizontal ? "H" : kind == TextEditorKind::Centred ? "C" : "V";
            QDir().mkpath(dir);
            // The names run from editor_H_0.png to editor_V_4.png.
            w.grab().save(QStringLiteral("%1/editor_%2_%3.png").arg(dir, QString::fromLatin1(k)).arg(lang));
            if (!qEnvironmentVariableIsEmpty("PIXORA_SHOT_ROOT")) {
                // Under a virtual display: the whole screen as a person sees it.
                QElapsedTimer t;
                t.start();
                // Keeps the event loop running for 400 ms so that the window can be mapped and
                // painted before the screen is captured.
                while (t.elapsed() < 400)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                // import is ImageMagick's capture command. Its exit code is not looked at, so the
                // test also passes where it is not installed.
                QProcess::execute(QStringLiteral("import"),
                                  {QStringLiteral("-window"), QStringLiteral("root"),
                                   QStringLiteral("%1/screen_%2_%3.png").arg(dir, QString::fromLatin1(k)).arg(lang)});
            }
        }
    }
}

} // namespace

namespace {

// Finds the open editor, types into its text box and closes it with its
// first button.
void typeAndClose(const QString& text)
{
    // Has to be queued before the editor opens, since the timer fires in the modal loop the editor
    // starts. The text is captured by value because this function has returned by then.
    QTimer::singleShot(0, [text] {
        auto* w = qobject_cast<TextEditorWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        if (w->textBox())
            w->textBox()->setText(text);
        else
            w->blockBox()->setPlainText(text);
        w->directionButton(1)->click();
        w->closeButton(0)->click();
    });
}

// The part editor opened from the two-part window: typed into and closed.
void typeAndCloseNested()
{
    // Queued while the two-part window is already modal, so the click that opens the part editor
    // has to follow at once. The callback then runs in the inner loop, where the active modal
    // widget is the part editor.
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<TextEditorWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->model().env().H, 16);   // half the board
        w->textBox()->setText(QStringLiteral("LED"));
        w->closeButton(0)->click();
    });
}

// Holds a whole application state with a 96 x 32 board and looks the editors up by item kind. Each
// test starts with no items, so indexes count from its own additions.
struct Registered : ::testing::Test {
    AppState app;
    EditorRegistry registry;

    void SetUp() override
    {
        app.settings.Width = 96;
        app.settings.Height = 32;
        app.settings.ColorCount = 3;
        app.module.FontList = QFontDatabase::families();
        registerTextEditors(registry, nullptr, nullptr);
    }
    // ListIndex is read right after adding, when it points at the new item.
    int add(ItemKind kind)
    {
        addItem(app.items, app.main, kind, app.settings);
        return app.items.ListIndex;
    }
};

TEST_F(Registered, HorizontalItemTakesTheFarsiTextAndItsPicture)
{
    const int index = add(ItemKind::TextH);
    const EditorFunction* editor = registry.editor(ItemKind::TextH);
    ASSERT_NE(editor, nullptr);
    // Set beforehand so that the expectation below shows the editor clearing the flag, not a flag
    // that was clear from the start.
    app.module.Bol_OpenPaint = FlagTrue;
    typeAndClose(Farsi);
    (*editor)(app, index);
    const LstItem& item = app.items.record(index);
    EXPECT_EQ(item.TxtLen[0], Farsi.size());
    EXPECT_EQ(item.LeftRight[0], 1);
    EXPECT_EQ(app.module.Bol_OpenPaint, FlagFalse);   // the first close button
    const Surface& pic = app.main.surfaces.Pic_TXT.image;
    EXPECT_EQ(pic.height(), 32);
    // This kind fixes only the height; the width follows the text, which is longer here than the
    // board's 96 columns.
    EXPECT_GT(pic.width(), 96);
    EXPECT_TRUE(hasLitPixel(toQImage(pic)));
}

TEST_F(Registered, EveryTextKindOpensItsEditor)
{
    // A height of -1 is not compared, because a vertical block is as tall as its lines make it.
    struct {
        ItemKind kind;
        int width;   // of the picture handed over
        int height;
    } kinds[] = {{ItemKind::TextC, 96, 32}, {ItemKind::TextV, 96, -1}, {ItemKind::TextM, 96, 32}};
    for (const auto& k : kinds) {
        const int index = add(k.kind);
        typeAndClose(QStringLiteral("LED"));
        (*registry.editor(k.kind))(app, index);
        const Surface& pic = app.main.surfaces.Pic_TXT.image;
        EXPECT_EQ(pic.width(), k.width) << int(k.kind);
        if (k.height > 0)
            EXPECT_EQ(pic.height(), k.height) << int(k.kind);
        EXPECT_TRUE(hasLitPixel(toQImage(pic))) << int(k.kind);
    }
    // The multi-page item ticked the typed page.
    EXPECT_EQ(app.items.record(app.items.ListIndex).PageSelected[0], 1);
}

TEST_F(Registered, TwoPartItemEditsItsLowerPartAtHalfHeight)
{
    const int index = add(ItemKind::TextCH);
    // Two modal loops are nested here. The callback queues the typing for the part editor and
    // clicks; the click returns only after the part editor has closed, and then Esc closes the
    // two-part window.
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<FRM_Txt_2Line*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        // Has to come before the click, which blocks until the part editor is closed.
        typeAndCloseNested();
        w->lowerButton()->click();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &esc);
    });
    (*registry.editor(ItemKind::TextCH))(app, index);
    EXPECT_EQ(app.settings.Height, 32);   // never halved in the record
    const Surface& pic = app.main.surfaces.Pic_TXT.image;
    EXPECT_EQ(pic.height(), 32);
    // The lower part holds the text; the upper part stays the blank picture.
    bool lowerLit = false;
    // Rows 16 to 31 are the lower half of the board; both loops stop at the first lit pixel.
    for (int y = 16; y < 32 && !lowerLit; ++y)
        for (int x = 0; x < pic.width() && !lowerLit; ++x)
            lowerLit = pic.pixel(x, y) != 0;
    EXPECT_TRUE(lowerLit);
    // "LED" has three characters, and the lower part stores them in entry 0.
    EXPECT_EQ(app.items.record(index).TxtLen[0], 3);
}

} // namespace

namespace {

// Items edited through the registered editors play on the board: the frame
// loop's passes show lit LEDs from the pictures the editors handed over.
TEST_F(Registered, EditedItemsPlayOnTheBoard)
{
    const QString dir = qEnvironmentVariable("PIXORA_SHOT_DIR");
    const struct {
        ItemKind kind;
        QString text;
    } items[] = {{ItemKind::TextH, Farsi}, {ItemKind::TextC, QStringLiteral("خوش آمدید")},
                 {ItemKind::TextV, QStringLiteral("LED\nتابلو")}, {ItemKind::TextM, QStringLiteral("صفحه")}};
    for (const auto& it : items) {
        const int index = add(it.kind);
        typeAndClose(it.text);
        (*registry.editor(it.kind))(app, index);
        // The editor leaves its picture in Pic_TXT, which the next editor in the loop overwrites,
        // so it is put into the item straight away.
        replaceItemPicture(app.items, index, app.main.surfaces.Pic_TXT.image);
        // What the item panel's refresh sets on a new item: one repetition.
        app.items.record(index).CountRepet = 1;
    }
    for (int i = 0; i < app.items.count(); ++i) {
        PlayOptions options;
        options.item = i;
        options.frames = 200;
        // A fixed time keeps the run independent of the machine's clock.
        options.now = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
        bool lit = false;
        const QString error = playItem(app.items, app.settings, options, [&](const PlayedFrame& f) {
            const bool frameLit = hasLitPixel(toQImage(f.frame));
            // One lit frame is enough; dark frames before or after it do not fail the test.
            lit = lit || frameLit;
            // Saves the frames whose number is a multiple of 50, and only when a directory is set.
            if (!dir.isEmpty() && f.number % 50 == 0)
                savePicture(f.frame, QStringLiteral("%1/play_%2_%3.png").arg(dir).arg(i).arg(f.number), "PNG");
            return true;
        });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(lit) << "item " << i;
    }
}

} // namespace

// The picture editor's window on the offscreen platform: drawing through the
// view, keys, commands, the option panel, the logo button's file handling and
// the hand-back of the committed picture. With PIXORA_SHOTS set to a folder
// the window is also saved there as PNG at each stage.
#include "foundation/Strings.h"
#include "painter/ui/Frm_Paint.h"
#include "platform/PictureFile.h"
#include "platform/System.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

using namespace px;

namespace {

constexpr Pixel Red = makePixel(255, 0, 0);

// Sends one mouse event straight to the widget, with at in its own coordinates. Qt reports the
// buttons still held after the event, so a release carries none; a move with NoButton is plain
// hovering.
void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton b, QPointF at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The release follows even when the press has closed the window, so the widget must outlive its
// closing. The tests ensure this by holding the window in a unique_ptr.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, k, mods);
    QApplication::sendEvent(w, &up);
}

// Owns what the editor works with: the session, the clipboard and the module state. They belong to
// the fixture so that a test can look at them from outside, as it does with the clipboard after
// Ctrl+C. The window itself is a local of the test and is destroyed before these members.
class PaintWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setBeepHandler([this] { ++beeps; });
        // Random numbers in [0, 1) come from the generator with the fixed seed, so each run of a
        // test draws the same sequence.
        session.random = [this] { return std::uniform_real_distribution<double>(0, 1)(rng); };
        // The tool and curve phase are put in the session before open() builds a window, which
        // gives each test the same starting tool.
        session.ToolIndex = PaintTool::Pencil;
        session.CurvePhase = false;
    }
    // The handler holds this, and the fixture is destroyed after each test, so it is taken out
    // here.
    void TearDown() override { setBeepHandler({}); }

    // Opens a window without running it modally, so the test goes on beside it. Each call replaces
    // ctx, so a window from an earlier call should be gone by then; the language loop does this by
    // ending the window's scope on each pass.
    std::unique_ptr<Frm_Paint> open(const Surface& s, int colorCount = 1, int lang = 1)
    {
        ctx = std::make_unique<PaintContext>(PaintContext{session, clipboard, state, colorCount, lang, {}});
        auto w = std::make_unique<Frm_Paint>(*ctx, s);
        w->closingStepMs = 0;
        w->show();
        return w;
    }
    // A view position over picture pixel (x, y) plus a fraction.
    QPointF at(Frm_Paint& w, double x, double y) const
    {
        // The offset is where the picture's left or top edge lies in the view, negative once
        // scrolled. With offset -700 and zoom 7, x = 100 gives -700 + 700 = 0, the view's left
        // edge. A fraction picks a spot inside the block, so 2.5 is the middle of pixel 2.
        const PaintDocument& d = w.document();
        return {d.HScroll1().offset + x * d.ZoomLevel(), d.VScroll1().offset + y * d.ZoomLevel()};
    }
    // Presses at a, moves by way of the halfway point to b and releases there, so a tool sees an
    // intermediate position as well as the last one.
    void drag(Frm_Paint& w, QPointF a, QPointF b, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(w.view(), QEvent::MouseButtonPress, button, a);
        mouse(w.view(), QEvent::MouseMove, button, (a + b) / 2);
        mouse(w.view(), QEvent::MouseMove, button, b);
        mouse(w.view(), QEvent::MouseButtonRelease, button, b);
    }
    void shot(Frm_Paint& w, const char* name)
    {
        const QByteArray dir = qgetenv("PIXORA_SHOTS");
        if (!dir.isEmpty())
            w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
    }

    PaintSession session;
    Surface clipboard;
    ModuleState state;
    std::unique_ptr<PaintContext> ctx;
    std::mt19937 rng{3};
    int beeps = 0;
};

} // namespace

TEST_F(PaintWindow, DrawUndoSelectPasteAndHandBack)
{
    auto w = open(Surface(64, 16));
    PaintDocument& d = w->document();
    EXPECT_EQ(d.ZoomLevel(), 5);
    // 64 pixels at zoom 5 take 320 view pixels, which fit without scrolling.
    EXPECT_FALSE(w->HScroll1()->isEnabled());

    // A rectangle with the left button, a line erased with the right one.
    w->chooseTool(int(PaintTool::Rectangle));
    // The fractions fall away: the corners land on pixels (2, 2) and (20, 12).
    drag(*w, at(*w, 2.5, 2.5), at(*w, 20.2, 12.2));
    EXPECT_EQ(d.PicOrginal().pixel(2, 2), Red);
    EXPECT_EQ(d.PicOrginal().pixel(20, 12), Red);
    w->chooseTool(int(PaintTool::Line));
    drag(*w, at(*w, 2.2, 7.2), at(*w, 30.5, 7.5), Qt::RightButton);
    // Both ends of the line lie in row 7, and (2, 7) was on the rectangle's left edge, so black
    // here shows that the right button erased.
    EXPECT_EQ(d.PicOrginal().pixel(2, 7), colors::Black);
    w->chooseTool(int(PaintTool::Ellipse));
    drag(*w, at(*w, 34.2, 1.2), at(*w, 60.2, 14.2));
    shot(*w, "paint-drawing");

    // Undo by key and by command button.
    key(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.PicOrginal().pixel(34, 7), colors::Black);
    key(w.get(), Qt::Key_Y, Qt::ControlModifier);
    // The ellipse's leftmost point may fall in column 34 or 35. Joining the two values with OR
    // differs from black as soon as one of them is lit.
    EXPECT_NE(d.PicOrginal().pixel(34, 7) | d.PicOrginal().pixel(35, 7), colors::Black);
    key(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);   // nothing
    EXPECT_NE(d.PicOrginal().pixel(34, 7) | d.PicOrginal().pixel(35, 7), colors::Black);

    // Select the rectangle, copy, paste, move it and drop it.
    w->chooseTool(int(PaintTool::Select));
    mouse(w.get(), QEvent::MouseMove, Qt::NoButton, QPointF(5, 300));
    EXPECT_TRUE(w->optionPanel()->isVisible());
    drag(*w, at(*w, 1.6, 1.6), at(*w, 22.5, 14.5));
    ASSERT_TRUE(d.selection().shown);
    // The corners at 1.6 and 22.5 leave 20 whole columns.
    EXPECT_EQ(d.selection().width(), 20);
    shot(*w, "paint-selection");
    key(w.get(), Qt::Key_C, Qt::ControlModifier);
    // Copying ends the selection, so the one seen after Ctrl+V comes from the paste.
    EXPECT_FALSE(d.selection().shown);
    EXPECT_EQ(clipboard.width(), 20);
    key(w.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(d.selection().shown);
    // The paste is centred: (64 - 20) / 2 = 22.
    EXPECT_DOUBLE_EQ(d.selection().left, 22);
    // Drag the pasted area by its middle to the right.
    const QPointF grab = at(*w, d.selection().left + 10.2, d.selection().top + 5.2);
    mouse(w->view(), QEvent::MouseButtonPress, Qt::LeftButton, grab);
    // The view works in enlarged pixels, so a move of 10 picture pixels has to be multiplied by
    // the zoom, here 50.
    mouse(w->view(), QEvent::MouseMove, Qt::LeftButton, grab + QPointF(10 * d.ZoomLevel(), 0));
    mouse(w->view(), QEvent::MouseButtonRelease, Qt::LeftButton, grab + QPointF(10 * d.ZoomLevel(), 0));
    EXPECT_DOUBLE_EQ(d.selection().left, 32);
    key(w.get(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(d.selection().left, 33);
    shot(*w, "paint-paste");
    // Enter drops the floating area into the picture, which is why PicOrginal is looked at only
    // after this.
    key(w.get(), Qt::Key_Return);
    EXPECT_FALSE(d.selection().shown);
    EXPECT_EQ(d.PicOrginal().pixel(33 + 1, 2), Red);

    // Zoom in with the main keyboard's key, not with the keypad's.
    key(w.get(), Qt::Key_Equal);
    EXPECT_EQ(d.ZoomLevel(), 6);
    key(w.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d.ZoomLevel(), 6);

    // Esc closes (no selection floats) and hands the picture back.
    const Surface edited = d.PicOrginal();
    key(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), edited);
}

TEST_F(PaintWindow, WidePictureScrollsAndShowsTheGridAtZoom)
{
    Surface s(640, 32);
    // One red dot in every third column, a row lower each time and back to row 0 after 32 dots: x
    // = 93 is in row 31, x = 96 in row 0.
    for (int x = 0; x < 640; x += 3)
        s.setPixel(x, (x / 3) % 32, Red);
    auto w = open(s, 3);
    PaintDocument& d = w->document();
    EXPECT_EQ(d.ZoomLevel(), 3);
    ASSERT_TRUE(w->HScroll1()->isEnabled());
    // The bar covers what does not fit: 1920 enlarged pixels less the 802 of the view leave 1118.
    EXPECT_EQ(w->HScroll1()->maximum(), 640 * 3 - 802);
    w->command(6);   // zoom in by the button's action
    w->command(6);
    w->command(6);
    w->command(6);
    EXPECT_EQ(d.ZoomLevel(), 7);
    // 700 is 100 blocks of 7, so a block begins exactly at view x = 0 and the grid lines can be
    // looked for at 0, 7 and 14.
    w->HScroll1()->setValue(700);
    EXPECT_EQ(d.HScroll1().offset, -700);
    const QImage view = w->view()->grabView();
    // Grid lines at the left edge of every block, in RGB(50, 50, 50).
    const int top = d.VScroll1().offset;
    // The picture is 224 high in a view of 493, so it is centred with (493 - 224) / 2 = 134 after
    // whole-number division.
    EXPECT_EQ(top, (493 - 32 * 7) / 2);
    // Row top + 3 lies between two horizontal lines, so the grey found here belongs to the
    // vertical ones. The checks at x = 3 do the same for the top line, with the white surround one
    // row above it.
    EXPECT_EQ(QColor(view.pixel(0, top + 3)), QColor(50, 50, 50));
    EXPECT_EQ(QColor(view.pixel(14, top + 3)), QColor(50, 50, 50));
    EXPECT_EQ(QColor(view.pixel(3, top)), QColor(50, 50, 50));
    EXPECT_EQ(QColor(view.pixel(3, top - 1)), QColor(Qt::white));
    shot(*w, "paint-grid-zoom7");
    w->Cmd_Close_Click();
}

TEST_F(PaintWindow, PaletteSwatchAndInvertOnAOneColourBoard)
{
    auto w = open(Surface(30, 10), 1);
    PaintDocument& d = w->document();
    mouse(w->palette(), QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 40));
    // The palette holds half-bright red at this spot, not only the full colour.
    EXPECT_EQ(d.swatch(), makePixel(128, 0, 0));
    w->command(9);
    // On a one-colour board the opposite of black is red, not white.
    EXPECT_EQ(d.PicOrginal().pixel(4, 4), Red);
    EXPECT_EQ(d.PicOrginal().width(), 30);
    w->Cmd_Close_Click();
}

TEST_F(PaintWindow, HoverFramesGoWhenThePointerLeaves)
{
    auto w = open(Surface(30, 10), 1);
    // findChild goes by object name and gives null when nothing matches, hence the check before
    // the buttons are used.
    auto button = [&](const char* name) { return w->findChild<PaintButton*>(QString::fromLatin1(name)); };
    PaintButton* copy = button("Image_Toolbar1");
    PaintButton* line = button("Image_Tools1");
    ASSERT_TRUE(copy && line);
    // Straight out of the window from a command button, and from a tool
    // button onto another control.
    mouse(copy, QEvent::MouseMove, Qt::NoButton, QPointF(5, 5));
    EXPECT_EQ(copy->frame(), PaintButton::Frame::Thin);
    // Events sent by hand do not move the real pointer, so Qt raises no Leave of its own and the
    // test has to send it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(copy, &leave);
    EXPECT_EQ(copy->frame(), PaintButton::Frame::None);
    mouse(line, QEvent::MouseMove, Qt::NoButton, QPointF(5, 5));
    EXPECT_EQ(line->frame(), PaintButton::Frame::Thin);
    QApplication::sendEvent(line, &leave);
    EXPECT_EQ(line->frame(), PaintButton::Frame::None);
    EXPECT_EQ(button("Image_Tools0")->frame(), PaintButton::Frame::Raised);   // the current tool keeps its own
    // A move over the window's background clears them as well.
    mouse(copy, QEvent::MouseMove, Qt::NoButton, QPointF(5, 5));
    // Near the lower left corner, where the move goes to the window itself and not to a button.
    mouse(w.get(), QEvent::MouseMove, Qt::NoButton, QPointF(4, w->height() - 4));
    EXPECT_EQ(copy->frame(), PaintButton::Frame::None);
    w->Cmd_Close_Click();
}

TEST_F(PaintWindow, LogoButtonRefusesWhatIsNotAPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // file.
    const QString junk = dir.filePath(QStringLiteral("logo.png"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    // The upper-case ending must be accepted like the lower-case one.
    const QString good = dir.filePath(QStringLiteral("good.PNG"));
    ASSERT_TRUE(savePicture(Surface(10, 6, Red), good, "PNG").isEmpty());

    auto w = open(Surface(40, 16));
    PaintDocument& d = w->document();
    QStringList messages;
    int imports = 0;
    w->showMessage = [&](const QString& m) { messages << m; };
    // Takes the place of the import dialog. It checks that the decoded logo and the board's size
    // of 40x16 arrive, and returns a board-sized picture with a red square over pixels 5 to 8 both
    // ways, which is why (6, 6) is looked at later.
    w->importLogo = [&](const Surface& logo, int W, int H) -> std::optional<Surface> {
        ++imports;
        EXPECT_EQ(logo.width(), 10);
        EXPECT_EQ(W, 40);
        EXPECT_EQ(H, 16);
        Surface out(W, H);
        out.fillRect(5, 5, 4, 4, Red);
        return out;
    };

    QString chosen;
    // Holds chosen by reference, so each new value is what the next click on the logo button
    // receives. It starts out empty, as after a cancelled dialog.
    w->chooseLogoFile = [&] { return chosen; };
    w->Cmd_LoadImage_Click();                                      // cancelled
    chosen = dir.filePath(QStringLiteral("missing.bmp"));
    w->Cmd_LoadImage_Click();                                      // no such file
    // Neither a cancelled choice nor a missing file brings up a message; only the unreadable one
    // below does.
    EXPECT_TRUE(messages.isEmpty());
    chosen = junk;
    w->Cmd_LoadImage_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], uiText(QStringLiteral("Paint.NotPicture"), 1));
    EXPECT_EQ(imports, 0);
    EXPECT_FALSE(d.selection().shown);

    chosen = good;
    w->Cmd_LoadImage_Click();
    EXPECT_EQ(imports, 1);
    ASSERT_TRUE(d.selection().shown);
    // The selection is as wide as the board, not as the 10 pixel logo, since it holds what
    // importLogo returned.
    EXPECT_EQ(d.selection().width(), 40);
    EXPECT_EQ(d.PicShow().pixel(6, 6), Red);
    // Closing drops the imported area into the picture.
    w->Cmd_Close_Click();
    EXPECT_EQ(w->result().pixel(6, 6), Red);
}

TEST_F(PaintWindow, RunsModallyAndHandsBackWhateverClosesIt)
{
    // Built here and not by open(), because runPaintEditor makes its own window.
    ctx = std::make_unique<PaintContext>(PaintContext{session, clipboard, state, 1, 0, {}});
    Surface s(16, 8);
    s.setPixel(3, 3, Red);
    // Queued before the modal call, which blocks until the window closes. The timer fires inside
    // that call's event loop and finds the window among the top-level ones.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<Frm_Paint*>(top); w && w->isVisible()) {
                // open() is not used here, so the step time has to be set before close().
                w->closingStepMs = 0;
                w->document().FlipHorizantal();
                w->close();   // the close box, Alt+F4
            }
    });
    const Surface out = runPaintEditor(*ctx, s);
    // Flipped in a width of 16, column 3 moves to 16 - 1 - 3 = 12.
    EXPECT_EQ(out.pixel(12, 3), Red);
    EXPECT_EQ(out.width(), 16);
}

TEST_F(PaintWindow, TextToolUsesTheEditorItIsGiven)
{
    auto w = open(Surface(64, 16));
    int calls = 0;
    // Takes the place of the text editor and hands back a board-sized picture with a red block as
    // its text.
    w->document().typeText = [&] {
        ++calls;
        Surface t(64, 16);
        t.fillRect(4, 4, 8, 6, Red);
        return std::optional<Surface>(t);
    };
    // The press alone starts the text editor. Its picture then floats as a selection and the tool
    // changes to Select, so the text can be moved straight away.
    mouse(w->toolButton(int(PaintTool::Text)), QEvent::MouseButtonPress, Qt::LeftButton, QPointF(3, 3));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w->document().tool(), PaintTool::Select);
    EXPECT_TRUE(w->document().selection().shown);
    EXPECT_TRUE(w->optionPanel()->isVisible());
    w->Cmd_Close_Click();
}

// Each language opens the window with its own words: the close button's
// tip, the progress panel's title and the drawn caption of the logo button.
TEST_F(PaintWindow, EveryLanguageOpens)
{
    std::vector<QImage> logos;
    for (int lang = 0; lang < 5; ++lang) {
        auto w = open(Surface(32, 16), 1, lang);
        auto* close = w->findChild<QWidget*>(QStringLiteral("Cmd_Close"));
        auto* logo = w->findChild<QWidget*>(QStringLiteral("Cmd_LoadImage"));
        auto* progress = w->findChild<QWidget*>(QStringLiteral("PicProgreesBar"));
        ASSERT_TRUE(close && logo && progress) << lang;
        EXPECT_EQ(close->toolTip(), uiText(QStringLiteral("Button.Close"), lang)) << lang;
        bool titled = false;
        // The title is looked for among all labels of the panel, so the test does not depend on
        // their order or names.
        for (const QLabel* l : progress->findChildren<QLabel*>())
            titled = titled || l->text() == uiText(QStringLiteral("Paint.Rendering"), lang);
        EXPECT_TRUE(titled) << lang;
        // The caption is painted, not kept as a text that could be read, so the button's image is
        // saved and compared after the loop.
        logos.push_back(logo->grab().toImage());
        if (lang == 0)
            shot(*w, "paint-farsi");
        w->Cmd_Close_Click();
    }
    // The words differ by language; Farsi and Arabic are in their own script.
    EXPECT_NE(uiText(QStringLiteral("Button.Close"), 0), uiText(QStringLiteral("Button.Close"), 1));
    EXPECT_NE(uiText(QStringLiteral("Paint.Logo"), 0), uiText(QStringLiteral("Paint.Logo"), 1));
    // The range 0600 to 06FF is the Unicode block for Arabic script, which Farsi uses too.
    for (const int rtl : {0, 4})
        EXPECT_TRUE(uiText(QStringLiteral("Button.Close"), rtl).contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))))
            << rtl;
    // Different captions must also look different once drawn; equal images would mean that the
    // language did not reach the button.
    EXPECT_NE(logos[0], logos[1]);
}

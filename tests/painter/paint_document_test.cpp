// The picture editor's document: zoom and view, undo ring, palette, keys,
// the tools' stroke protocol, selection, clipboard and transforms.
#include "painter/PaintDocument.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <random>

using namespace px;

namespace {

// Also the colour a newly opened one-colour document paints with, so strokes can be checked
// against it without picking a colour first.
constexpr Pixel Red = makePixel(255, 0, 0);
constexpr Pixel Green = makePixel(0, 255, 0);

// Drives one PaintDocument at a time through its public calls. The document works on the fixture's
// session and clipboard rather than on copies, so a test can fill the clipboard after opening and
// watch CurvePhase from outside. Both are declared before doc and therefore outlive it. Tests
// compare PicOrginal, the committed picture, with PicShow, which also holds rubber bands and the
// floating selection, and count beeps to tell a refused undo or redo from a silent stop.
class Paint : public ::testing::Test {
protected:
    void SetUp() override
    {
        setBeepHandler([this] { ++beeps; });
        // The spray draws its random numbers from here. The fixed seed gives each test the same
        // sequence on every run.
        session.random = [this] { return uni(rng); };
    }
    // The handler captures this and is not owned by the fixture, so it must be cleared before the
    // fixture goes away.
    void TearDown() override { setBeepHandler({}); }

    // Replaces the current document, so a reference from an earlier open() is dead after this
    // call. The session and clipboard carry over. The new picture is all black.
    PaintDocument& open(int w, int h, int colorCount = 1)
    {
        doc = std::make_unique<PaintDocument>(session, clipboard, colorCount);
        doc->open(Surface(w, h));
        return *doc;
    }
    PaintDocument& open(const Surface& s, int colorCount = 1)
    {
        doc = std::make_unique<PaintDocument>(session, clipboard, colorCount);
        doc->open(s);
        return *doc;
    }
    // One complete drag with a single move in between, sent even when both points are equal; tools
    // that react to moves therefore act on a plain click too.
    void stroke(PaintTool t, double x0, double y0, double x1, double y1, MouseButton b = MouseButton::Left)
    {
        // Choosing a tool, even the current one, ends a pending curve. Without this test the
        // second drag of a curve would start a new line instead of bending the first.
        if (doc->tool() != t)
            doc->chooseTool(t);
        doc->mouseDown(x0, y0, b);
        doc->mouseMove(x1, y1);
        doc->mouseUp(x1, y1, b);
    }
    // Counts the pixels that are not plain black, whatever their colour or brightness.
    int lit(const Surface& s) const
    {
        int n = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                n += s.pixel(x, y) != 0;
        return n;
    }

    PaintSession session;
    Surface clipboard;
    std::unique_ptr<PaintDocument> doc;
    std::mt19937 rng{7};
    std::uniform_real_distribution<double> uni{0.0, 1.0};
    int beeps = 0;
};

} // namespace

// --- zoom and view ------------------------------------------------------------

TEST(PaintZoom, FitTable)
{
    struct Case {
        int w, h, zoom;
    };
    // The zoom is the largest from 3 to 5 at which the picture fits the 802 x 493 view. 160 x 5 =
    // 800 fits, 161 x 5 = 805 does not and drops to 4. Pictures too large even at 3 stay there and
    // scroll.
    const Case cases[] = {
        {32, 16, 5}, {160, 98, 5}, {161, 16, 4}, {200, 150, 3}, {200, 120, 4},
        {1000, 32, 3}, {8, 493, 3}, {16256, 128, 3}, {1, 1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitZoom(c.w, c.h), c.zoom) << c.w << " x " << c.h;
}

TEST_F(Paint, SmallPictureIsCentredWithoutScrollBars)
{
    PaintDocument& d = open(32, 16);
    EXPECT_EQ(d.ZoomLevel(), 5);
    EXPECT_FALSE(d.HScroll1().enabled);
    EXPECT_FALSE(d.VScroll1().enabled);
    EXPECT_EQ(d.HScroll1().offset, (802 - 160) / 2);
    EXPECT_EQ(d.VScroll1().offset, (493 - 80) / 2);
}

TEST_F(Paint, WidePictureScrollsAndZoomKeepsTheScrollValue)
{
    PaintDocument& d = open(1000, 32);
    EXPECT_EQ(d.ZoomLevel(), 3);
    ASSERT_TRUE(d.HScroll1().enabled);
    // The range is the magnified width less the view, 1000 x 3 - 802 = 2198, and a large step is
    // half the view. At zoom 4 the range is 4000 - 802 = 3198.
    EXPECT_EQ(d.HScroll1().max, 2198);
    EXPECT_EQ(d.HScroll1().largeStep, 401);
    d.setScroll(500, 0);
    EXPECT_EQ(d.HScroll1().offset, -500);
    d.ZoomInc();
    EXPECT_EQ(d.HScroll1().max, 3198);
    EXPECT_EQ(d.HScroll1().value, 500);
    // The scroll value is in view pixels and is not rescaled, so the left edge moves from picture
    // column 500 / 3 to 500 / 4 = 125.
    EXPECT_DOUBLE_EQ(d.viewToPictureX(0), 125.0);
}

TEST_F(Paint, ZoomStopsSilentlyAtItsBounds)
{
    PaintDocument& d = open(32, 16);
    // Twelve steps are more than either direction needs: five from 5 up to 10, then nine down to
    // 1.
    for (int i = 0; i < 12; ++i)
        d.ZoomInc();
    EXPECT_EQ(d.ZoomLevel(), 10);
    for (int i = 0; i < 12; ++i)
        d.ZoomDec();
    EXPECT_EQ(d.ZoomLevel(), 1);
    EXPECT_EQ(beeps, 0);
}

TEST(PaintRender, GridFromZoomThreeOverTheLeftAndTopEdgeOfEveryBlock)
{
    Surface pic(2, 2, Red);
    Surface out3(6, 6, colors::White);
    renderZoomed(pic, 3, 0, 0, out3);
    // The grid takes the first column and row of each 3 x 3 block, so x = 3 is a line of the
    // second block and its inner pixels begin at 4.
    EXPECT_EQ(out3.pixel(0, 1), PaintView::GridColor);
    EXPECT_EQ(out3.pixel(1, 0), PaintView::GridColor);
    EXPECT_EQ(out3.pixel(3, 4), PaintView::GridColor);
    EXPECT_EQ(out3.pixel(1, 1), Red);
    EXPECT_EQ(out3.pixel(5, 5), Red);

    Surface out2(4, 4, colors::White);
    renderZoomed(pic, 2, 0, 0, out2);
    EXPECT_EQ(out2, Surface(4, 4, Red));   // no grid at zoom 2

    // A window into the magnified picture: beyond its edge stays as it was.
    Surface part(4, 4, colors::White);
    // The window starts at (4, 4) of the 6 x 6 magnified picture. Its pixel (2, 2) would be (6,
    // 6), just past the edge, and keeps the white it had.
    renderZoomed(pic, 3, 4, 4, part);
    EXPECT_EQ(part.pixel(0, 0), Red);
    EXPECT_EQ(part.pixel(2, 2), colors::White);
}

// --- undo ring -------------------------------------------------------------------

TEST_F(Paint, MoreStrokesThanSlotsKeep199StepsBack)
{
    PaintDocument& d = open(40, 16);
    // The positions repeat after 80 strokes, so later ones paint red on red. They still count: a
    // stroke enters the ring even when it changes no pixel.
    for (int i = 0; i < 250; ++i)
        stroke(PaintTool::Pencil, i % 40, i % 16, i % 40, i % 16);
    EXPECT_EQ(d.undoRing().states(), 200);
    // The index points at the current state, so 200 states allow 199 steps back. The next one is
    // refused with a beep.
    EXPECT_EQ(d.undoRing().UndoIndex(), 199);
    for (int i = 0; i < 199; ++i)
        ASSERT_TRUE(d.Undo()) << i;
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(d.Undo());
    EXPECT_EQ(beeps, 1);
}

TEST_F(Paint, NewStrokeAfterUndoDiscardsRedo)
{
    PaintDocument& d = open(20, 10);
    stroke(PaintTool::Pencil, 1, 1, 1, 1);
    stroke(PaintTool::Pencil, 2, 2, 2, 2);
    stroke(PaintTool::Pencil, 3, 3, 3, 3);
    // The picture as it was after the first stroke, which two undos of three strokes must restore.
    const Surface two = [&] {
        Surface s(20, 10);
        s.setPixel(1, 1, Red);
        return s;
    }();
    EXPECT_TRUE(d.Undo());
    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(d.PicOrginal(), two);
    EXPECT_TRUE(d.Redo());
    EXPECT_TRUE(d.Undo());
    // One undone step could still be redone here. The new stroke drops it, so the Redo below fails
    // and the pixel at (2, 2) stays black.
    stroke(PaintTool::Pencil, 5, 5, 5, 5);
    EXPECT_FALSE(d.Redo());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(d.PicOrginal().pixel(5, 5), Red);
    EXPECT_EQ(d.PicOrginal().pixel(2, 2), colors::Black);
}

TEST_F(Paint, ReopeningStartsANewRing)
{
    PaintDocument& d = open(20, 10);
    stroke(PaintTool::Pencil, 1, 1, 1, 1);
    stroke(PaintTool::Pencil, 2, 2, 2, 2);
    // Leaves one step to undo and one to redo, so both refusals after the reopening show that the
    // old ring is gone.
    d.Undo();
    d.open(d.PicOrginal());
    EXPECT_FALSE(d.Undo());
    EXPECT_FALSE(d.Redo());
    EXPECT_EQ(beeps, 2);
}

TEST(PaintUndoRingTest, BoundedByBytesOldestFirst)
{
    // Each step changes a whole 100 x 100 picture: 80000 bytes of pixels.
    PaintUndoRing ring(200, 500000);
    Surface s(100, 100);
    ring.reset(s);
    for (int i = 1; i <= 20; ++i) {
        s.fill(makePixel(i, 0, 0));
        ring.push(s);
        EXPECT_LE(ring.bytes(), 500000u);
    }
    EXPECT_LT(ring.states(), 10);
    EXPECT_GT(ring.states(), 2);
    // What is kept still undoes exactly.
    Surface back;
    // back starts empty, so the ring has to deliver the whole picture and not just the changed
    // part.
    ASSERT_TRUE(ring.undo(back));
    EXPECT_EQ(back.pixel(50, 50), makePixel(19, 0, 0));
    ASSERT_TRUE(ring.redo(back));
    EXPECT_EQ(back.pixel(50, 50), makePixel(20, 0, 0));
}

TEST(PaintUndoRingTest, SmallStrokesOnAHugePictureCostLittle)
{
    PaintUndoRing ring;
    Surface s(2000, 500);
    ring.reset(s);
    for (int i = 0; i < 199; ++i) {
        s.setPixel(i, i, Red);
        ring.push(s);
    }
    EXPECT_EQ(ring.states(), 200);
    // The allowance is one full picture of 4,000,000 bytes plus about 1 KB a state. Full copies
    // would need 200 times 4 MB, so each step may store little more than what changed.
    EXPECT_LT(ring.bytes(), 2000u * 500u * 4u + 200u * 1024u);
    Surface back;
    for (int i = 0; i < 199; ++i)
        ASSERT_TRUE(ring.undo(back));
    EXPECT_EQ(back, Surface(2000, 500));
}

TEST_F(Paint, FlipEntersTheRingOnlyWithTheNextStroke)
{
    PaintDocument& d = open(10, 4);
    stroke(PaintTool::Pencil, 1, 1, 1, 1);
    const Surface afterStroke = d.PicOrginal();
    // The flip changes the picture but pushes nothing. The undo below therefore skips past it to
    // before the stroke, and the redo brings back the unflipped picture: the flip is lost.
    d.FlipHorizantal();
    EXPECT_EQ(d.PicOrginal().pixel(8, 1), Red);
    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(d.PicOrginal(), Surface(10, 4));   // before the last stroke, not before the flip
    EXPECT_TRUE(d.Redo());
    EXPECT_EQ(d.PicOrginal(), afterStroke);
}

// --- palette ------------------------------------------------------------------------

TEST_F(Paint, PaletteMappingOnOneColourAndColourBoards)
{
    PaintDocument& one = open(8, 8, 1);
    EXPECT_EQ(one.swatch(), Red);
    // The palette shows the unquantised shade, here 4 x 40 = 160, while picking it stores the LED
    // level 128.
    EXPECT_EQ(one.PicColor().pixel(10, 40), makePixel(160, 0, 0));
    one.pickColor(10, 40);
    EXPECT_EQ(one.swatch(), makePixel(128, 0, 0));
    one.pickColor(2, 62);
    // The marker is held between 0 and 54 on both axes, so it stays on the 64 x 64 palette when a
    // colour at the edge is picked.
    EXPECT_EQ(one.marker(), (Point{0, 54}));
    one.pickColor(63, 0);
    EXPECT_EQ(one.marker(), (Point{54, 0}));
    EXPECT_EQ(one.swatch(), colors::Black);

    EXPECT_EQ(ledLevels(makePixel(200, 100, 30)), makePixel(255, 64, 0));
    // This replaces the document behind one, which must not be used from here on.
    PaintDocument& rgb = open(8, 8, 3);
    // Every picked colour is made of the four LED levels.
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 5) {
            rgb.pickColor(x, y);
            for (int c : {pixelRed(rgb.swatch()), pixelGreen(rgb.swatch()), pixelBlue(rgb.swatch())})
                EXPECT_TRUE(c == 0 || c == 64 || c == 128 || c == 255) << x << "," << y;
        }
    rgb.pickColor(0, 63);
    EXPECT_EQ(rgb.swatch(), colors::White);
}

// --- keys ---------------------------------------------------------------------------

TEST(PaintKeys, Table)
{
    struct Case {
        int code;
        bool shift, ctrl, alt;
        PaintKey key;
    };
    // Modifiers have to match exactly: Z undoes with Ctrl alone, not with Shift or Alt added, and
    // 187 with Shift is no zoom. 107 and 109 map to nothing although 187 and 189 zoom.
    const Case cases[] = {
        {13, false, false, false, PaintKey::Drop},       {27, false, false, false, PaintKey::Escape},
        {37, false, false, false, PaintKey::NudgeLeft},  {39, false, false, false, PaintKey::NudgeRight},
        {38, false, false, false, PaintKey::NudgeUp},    {40, false, false, false, PaintKey::NudgeDown},
        {46, false, false, false, PaintKey::Discard},    {187, false, false, false, PaintKey::ZoomIn},
        {189, false, false, false, PaintKey::ZoomOut},   {107, false, false, false, PaintKey::None},
        {109, false, false, false, PaintKey::None},      {'A', false, true, false, PaintKey::SelectAll},
        {'C', false, true, false, PaintKey::Copy},       {'I', false, true, false, PaintKey::Invert},
        {'V', false, true, false, PaintKey::Paste},      {'X', false, true, false, PaintKey::Cut},
        {'Y', false, true, false, PaintKey::Redo},       {'Z', false, true, false, PaintKey::Undo},
        {'Z', true, true, false, PaintKey::None},        {'Z', false, false, false, PaintKey::None},
        {'Z', false, true, true, PaintKey::None},        {187, true, false, false, PaintKey::None},
        {13, false, true, false, PaintKey::None},        {'P', false, true, false, PaintKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paintKeyFor(c.code, c.shift, c.ctrl, c.alt), c.key) << c.code << c.shift << c.ctrl << c.alt;
}

TEST_F(Paint, EscDropsTheSelectionFirstThenCloses)
{
    PaintDocument& d = open(20, 10);
    d.PicPast();
    ASSERT_TRUE(d.selection().shown);
    // key() returns true when the window should close. With a selection afloat the first Escape
    // only drops it and returns false.
    EXPECT_FALSE(d.key(PaintKey::Escape));
    EXPECT_FALSE(d.selection().shown);
    EXPECT_TRUE(d.key(PaintKey::Escape));
    // Arrows, Enter and Delete do nothing without a selection.
    const Surface before = d.PicOrginal();
    for (PaintKey k : {PaintKey::NudgeLeft, PaintKey::Drop, PaintKey::Discard})
        EXPECT_FALSE(d.key(k));
    EXPECT_EQ(d.PicOrginal(), before);
}

// --- pointer mapping and the tools ---------------------------------------------------

TEST_F(Paint, PressRoundsHalfToEvenAndMovesTruncate)
{
    PaintDocument& d = open(20, 12);
    d.chooseTool(PaintTool::Line);
    d.mouseDown(4.5, 7.5, MouseButton::Left);
    // 4.5 goes to 4 and 7.5 to 8, each to the even neighbour; rounding halves up would give 5 for
    // the first.
    EXPECT_EQ(d.press(), (Point{4, 8}));
    d.mouseUp(4.5, 7.5, MouseButton::Left);
    EXPECT_EQ(lit(d.PicOrginal()), 0);           // a line without a move draws nothing
    EXPECT_EQ(d.undoRing().UndoIndex(), 1);      // and still pushes

    d.chooseTool(PaintTool::Pencil);
    d.mouseDown(4.5, 7.5, MouseButton::Left);
    // The pencil draws at the truncated point (4, 7), although press() holds the rounded (4, 8).
    // The two mappings must stay separate.
    EXPECT_EQ(d.PicShow().pixel(4, 7), Red);
    d.mouseUp(4.5, 7.5, MouseButton::Left);
    EXPECT_EQ(d.PicOrginal().pixel(4, 7), Red);
    EXPECT_EQ(lit(d.PicOrginal()), 1);

    d.mouseDown(5.5, 1, MouseButton::Left);
    EXPECT_EQ(d.press(), (Point{6, 1}));
    d.mouseUp(5.5, 1, MouseButton::Left);
}

TEST_F(Paint, LineRubberBandAndItsEnds)
{
    PaintDocument& d = open(20, 8);
    d.chooseTool(PaintTool::Line);
    d.mouseDown(2.6, 2.6, MouseButton::Left);
    d.mouseMove(15, 6);
    d.mouseMove(10.9, 2.2);     // the earlier band is gone
    // The shown picture is rebuilt for each move, so the band to (15, 6) leaves no trace.
    EXPECT_EQ(d.PicShow().pixel(15, 6), colors::Black);
    d.mouseUp(10.9, 2.2, MouseButton::Left);
    EXPECT_EQ(d.PicOrginal().pixel(3, 3), Red);
    EXPECT_EQ(d.PicOrginal().pixel(10, 2), Red);
    // The start rounds to (3, 3) and the end truncates to (10, 2). One pixel for each column from
    // 3 to 10 makes 8.
    EXPECT_EQ(lit(d.PicOrginal()), 8);
}

TEST_F(Paint, RightButtonPaintsBlackAndPencilCommitsWhileDrawing)
{
    // The picture starts green because black strokes would not show on the usual black one.
    Surface lit8(8, 4, Green);
    PaintDocument& d = open(lit8);
    d.chooseTool(PaintTool::Pencil);
    d.mouseDown(0, 1, MouseButton::Right);
    d.mouseMove(3, 1);
    EXPECT_EQ(d.PicOrginal().pixel(2, 1), colors::Black);   // committed during the stroke
    d.mouseMove(3, 3);
    d.mouseUp(3, 3, MouseButton::Right);
    for (int x = 0; x <= 3; ++x)
        EXPECT_EQ(d.PicOrginal().pixel(x, 1), colors::Black);
    EXPECT_EQ(d.PicOrginal().pixel(3, 3), colors::Black);
    EXPECT_EQ(d.PicOrginal().pixel(5, 1), Green);
}

TEST_F(Paint, RectangleOutline)
{
    PaintDocument& d = open(12, 8);
    // Dragged from the lower right to the upper left, so the corners have to be put in order
    // first.
    stroke(PaintTool::Rectangle, 8, 6, 2, 1);
    EXPECT_EQ(d.PicOrginal().pixel(2, 1), Red);
    EXPECT_EQ(d.PicOrginal().pixel(8, 6), Red);
    EXPECT_EQ(d.PicOrginal().pixel(5, 1), Red);
    EXPECT_EQ(d.PicOrginal().pixel(5, 3), colors::Black);
    // Columns 2 to 8 give two rows of 7, and rows 1 to 6 give two sides of 4 once the corners are
    // counted with the rows.
    EXPECT_EQ(lit(d.PicOrginal()), 2 * 7 + 2 * 4);
}

TEST_F(Paint, EllipseCentreAndSemiAxes)
{
    PaintDocument& d = open(20, 12);
    stroke(PaintTool::Ellipse, 0, 0, 10, 6);
    const Surface& s = d.PicOrginal();
    // centre (5, 3), semi-axes 5 and 3: the four extremes are set.
    EXPECT_EQ(s.pixel(0, 3), Red);
    EXPECT_EQ(s.pixel(10, 3), Red);
    EXPECT_EQ(s.pixel(5, 0), Red);
    EXPECT_EQ(s.pixel(5, 6), Red);
    EXPECT_EQ(s.pixel(5, 3), colors::Black);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            if (s.pixel(x, y) != 0) {
                EXPECT_LE(x, 10);
                EXPECT_LE(y, 6);
            }
    stroke(PaintTool::Ellipse, 14, 0, 14, 9);   // dx = 0 draws nothing
    EXPECT_EQ(lit(d.PicOrginal()), lit(s));
}

TEST_F(Paint, CurveInTwoDrags)
{
    PaintDocument& d = open(120, 60);
    stroke(PaintTool::Pencil, 60, 50, 60, 50);    // an earlier state
    // The first drag only fixes the two ends. CurvePhase stays set until a second drag bends the
    // line, and the undo index still counts the pencil stroke alone.
    stroke(PaintTool::Curve, 0, 0, 100, 0);
    // The first drag shows a straight line, neither committed nor pushed.
    EXPECT_TRUE(session.CurvePhase);
    EXPECT_EQ(d.PicShow().pixel(50, 0), Red);
    EXPECT_EQ(d.PicOrginal().pixel(50, 0), colors::Black);
    EXPECT_EQ(d.undoRing().UndoIndex(), 1);

    d.mouseDown(30, 30, MouseButton::Left);
    d.mouseMove(50, 50);
    // The release point (50, 50) pulls the curve towards it. This drag commits the curve and
    // pushes a single state for both.
    d.mouseUp(50, 50, MouseButton::Left);
    EXPECT_FALSE(session.CurvePhase);
    EXPECT_EQ(d.undoRing().UndoIndex(), 2);
    const Surface& s = d.PicOrginal();
    EXPECT_EQ(s.pixel(69, 19), Red);
    EXPECT_EQ(s.pixel(100, 0), Red);
    EXPECT_EQ(s.pixel(0, 0), Red);
    // The curve turns back at row 22, well short of the pointer's row 50. Below it nothing may be
    // set but the earlier pencil dot.
    for (int y = 23; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (!(x == 60 && y == 50)) {
                ASSERT_EQ(s.pixel(x, y), colors::Black) << x << "," << y;
            }
    // The peak may fall on any of three neighbouring columns. The OR equals Red if at least one of
    // them is red and none holds another colour.
    EXPECT_EQ(s.pixel(50, 22) | s.pixel(49, 22) | s.pixel(51, 22), Red);
}

TEST_F(Paint, UnbentCurveVanishesOnUndoOrToolChoice)
{
    PaintDocument& d = open(120, 10);
    stroke(PaintTool::Pencil, 5, 5, 5, 5);
    stroke(PaintTool::Curve, 0, 0, 100, 0);
    // One undo does both: it drops the pending line, which has no state of its own, and goes back
    // one step in the ring.
    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(lit(d.PicShow()), 0);   // back before the pencil stroke, line gone

    d.chooseTool(PaintTool::Curve);
    stroke(PaintTool::Curve, 0, 0, 100, 0);
    // Choosing the tool that is already current still ends the pending curve, and the pencil
    // stroke afterwards must not commit the old line.
    d.chooseTool(PaintTool::Curve);
    EXPECT_FALSE(session.CurvePhase);
    stroke(PaintTool::Pencil, 7, 7, 7, 7);
    EXPECT_EQ(d.PicOrginal().pixel(50, 0), colors::Black);
}

TEST_F(Paint, SprayWithOneMoveSetsDotsNearThePointer)
{
    PaintDocument& d = open(40, 40);
    d.chooseTool(PaintTool::Spray);
    d.mouseDown(20, 20, MouseButton::Left);
    EXPECT_EQ(lit(d.PicShow()), 0);   // a press alone sprays nothing
    d.mouseMove(20, 20);
    const Surface& s = d.PicOrginal();
    // One move sets at most 32 dots, each within 5 pixels of the pointer. Dots may coincide, so
    // the count has a range and no fixed value.
    EXPECT_GT(lit(s), 5);
    EXPECT_LE(lit(s), 32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (s.pixel(x, y) != 0) {
                EXPECT_LE(std::abs(x - 20), 5);
                EXPECT_LE(std::abs(y - 20), 5);
            }
    // Dots accumulate over moves.
    const int first = lit(s);
    // The new centre is 10 pixels away in both directions, so the two areas share just one corner
    // pixel. The dots are in the committed picture before the button is released.
    d.mouseMove(30, 10);
    EXPECT_GT(lit(d.PicOrginal()), first);
    d.mouseUp(30, 10, MouseButton::Left);
}

TEST_F(Paint, FillClickedAreaAndFillFollowedByAMove)
{
    Surface s(10, 6);
    drawRect(s, 0, 0, 6, 6, Green);
    PaintDocument& d = open(s);
    d.chooseTool(PaintTool::Fill);
    d.mouseDown(2.2, 2.7, MouseButton::Left);
    d.mouseUp(2.2, 2.7, MouseButton::Left);
    EXPECT_EQ(d.PicOrginal().pixel(3, 3), Red);
    EXPECT_EQ(d.PicOrginal().pixel(8, 3), colors::Black);   // outside the border
    EXPECT_EQ(d.PicOrginal().pixel(0, 0), Green);

    // A move after the press leaves the area unfilled, yet the release still pushes a state, which
    // brings the index to 2.
    d.mouseDown(8, 3, MouseButton::Left);
    d.mouseMove(8, 4);
    d.mouseUp(8, 4, MouseButton::Left);
    EXPECT_EQ(d.PicOrginal().pixel(8, 3), colors::Black);
    EXPECT_EQ(d.undoRing().UndoIndex(), 2);
}

// --- selection ------------------------------------------------------------------------

TEST_F(Paint, SelectionRectangleAndLift)
{
    Surface s(12, 8, Green);
    PaintDocument& d = open(s);
    d.chooseTool(PaintTool::Select);
    d.mouseDown(2.2, 3.7, MouseButton::Left);
    d.mouseMove(6.9, 5.1);
    // The press rounds to (2, 4) and the move truncates to (6, 5), so the frame is 6 - 2 = 4 wide
    // and 5 - 4 = 1 high. The far edge is not included: column 6 stays green.
    EXPECT_EQ(d.frame().x, 2);
    EXPECT_EQ(d.frame().y, 4);
    EXPECT_EQ(d.frame().w, 4);
    EXPECT_EQ(d.frame().h, 1);
    d.mouseUp(6.9, 5.1, MouseButton::Left);
    ASSERT_TRUE(d.selection().shown);
    EXPECT_EQ(d.selection().width(), 4);
    EXPECT_EQ(d.selection().height(), 1);
    // Lifting moves the pixels out of the committed picture into the selection. The shown picture
    // draws them over the hole, so nothing seems to change until they are moved or discarded.
    EXPECT_EQ(d.PicOrginal().pixel(2, 4), colors::Black);    // the hole
    EXPECT_EQ(d.PicOrginal().pixel(6, 4), Green);
    EXPECT_EQ(d.PicShow().pixel(2, 4), Green);               // still shown in place
    d.key(PaintKey::Discard);
    EXPECT_EQ(d.PicShow().pixel(3, 4), colors::Black);       // delete leaves the hole

    // A drag narrower than a pixel lifts nothing.
    d.mouseDown(1, 1, MouseButton::Left);
    d.mouseMove(1.5, 4);
    d.mouseUp(1.5, 4, MouseButton::Left);
    EXPECT_FALSE(d.selection().shown);
}

TEST_F(Paint, DraggedSelectionThenEnterThenUndoReturnsBeforeTheLift)
{
    Surface s(20, 10);
    s.fillRect(2, 2, 3, 3, Green);
    PaintDocument& d = open(s);
    stroke(PaintTool::Select, 2, 2, 5, 5);
    ASSERT_TRUE(d.selection().shown);
    // Grab inside the area, drag three pixels right.
    d.selectionMouseDown(3.4, 3.4);
    // Only the distance from the grab point counts: 6.4 - 3.4 = 3 moves the left edge from 2 to 5.
    // A left-button release leaves the selection afloat.
    d.selectionMouseMove(6.4, 3.4);
    d.selectionMouseUp(MouseButton::Left);
    EXPECT_TRUE(d.selection().shown);
    EXPECT_EQ(d.selection().left, 5);
    d.key(PaintKey::Drop);
    EXPECT_EQ(d.PicOrginal().pixel(6, 3), Green);
    EXPECT_EQ(d.PicOrginal().pixel(2, 2), colors::Black);
    // Lift, drag and drop count as one step, so a single undo brings back the picture from before
    // the lift.
    d.Undo();
    EXPECT_EQ(d.PicOrginal(), s);

    // Nudging keeps fractions; a right-button release drops.
    d.PicPast();
    const double left = d.selection().left;
    d.key(PaintKey::NudgeRight);
    d.key(PaintKey::NudgeDown);
    EXPECT_DOUBLE_EQ(d.selection().left, left + 1);
    d.selectionMouseDown(d.selection().left + 1, d.selection().top + 1);
    d.selectionMouseUp(MouseButton::Right);
    EXPECT_FALSE(d.selection().shown);
}

TEST_F(Paint, PastePlacement)
{
    PaintDocument& d = open(100, 32);
    d.PicPast();   // nothing copied yet: a black 44 x 26 area
    // The default area is centred like any other: (100 - 44) / 2 = 28 and (32 - 26) / 2 = 3.
    EXPECT_EQ(d.selection().width(), 44);
    EXPECT_EQ(d.selection().left, 28);
    EXPECT_EQ(d.selection().top, 3);
    EXPECT_EQ(lit(d.PicShow()), 0);

    clipboard = Surface(45, 25, Red);
    d.PicPast();
    // The left edge keeps its half, (100 - 45) / 2 = 27.5, while the top, (32 - 25) / 2 = 3.5, is
    // rounded to 4. On screen 27.5 is drawn from column 28.
    EXPECT_DOUBLE_EQ(d.selection().left, 27.5);
    EXPECT_DOUBLE_EQ(d.selection().top, 4);
    EXPECT_EQ(d.PicShow().pixel(28, 4), Red);
    EXPECT_EQ(d.PicShow().pixel(27, 4), colors::Black);

    // Scrolled: the top-left of the visible part.
    PaintDocument& wide = open(1000, 32);
    wide.setScroll(600, 0);
    wide.PicPast();
    // The scroll value is divided by the zoom: 600 / 3 = 200.
    EXPECT_DOUBLE_EQ(wide.selection().left, 200);
    EXPECT_DOUBLE_EQ(wide.selection().top, 4);
}

TEST_F(Paint, TransparentAndOpaqueDrops)
{
    Surface s(20, 10, Green);
    PaintDocument& d = open(s);
    clipboard = Surface(4, 4);   // all black
    d.PicPast();
    // Without the opaque setting black pixels count as see-through, so an all-black area leaves
    // the picture as it was.
    d.dropSelection();
    EXPECT_EQ(d.PicOrginal(), s);
    d.setOpaque(true);
    d.PicPast();
    d.dropSelection();
    EXPECT_EQ(d.PicOrginal().pixel(8, 3), colors::Black);
    // The 4 x 4 area lands at (8, 3) and blackens 16 of the 200 green pixels.
    EXPECT_EQ(lit(d.PicOrginal()), 200 - 16);
}

TEST_F(Paint, InvertAndFlips)
{
    Surface s(30, 10);
    s.setPixel(0, 0, Red);
    s.setPixel(1, 0, makePixel(0, 40, 0));
    PaintDocument& one = open(s, 1);
    // On a one-colour board only the red channel is inverted; a colour board inverts all three, so
    // the same red pixel turns to cyan below.
    one.PicInvert();
    EXPECT_EQ(one.PicOrginal().width(), 30);
    EXPECT_EQ(one.PicOrginal().height(), 10);
    EXPECT_EQ(one.PicOrginal().pixel(0, 0), colors::Black);
    EXPECT_EQ(one.PicOrginal().pixel(5, 5), Red);
    EXPECT_EQ(one.PicOrginal().pixel(1, 0), makePixel(255, 40, 0));   // green kept

    PaintDocument& rgb = open(s, 3);
    rgb.PicInvert();
    EXPECT_EQ(rgb.PicOrginal().pixel(5, 5), colors::White);
    EXPECT_EQ(rgb.PicOrginal().pixel(0, 0), makePixel(0, 255, 255));

    PaintDocument& f = open(s, 1);
    f.FlipHorizantal();
    EXPECT_EQ(f.PicOrginal().pixel(29, 0), Red);
    f.FlipVertical();
    EXPECT_EQ(f.PicOrginal().pixel(29, 9), Red);
    EXPECT_EQ(f.PicShow(), f.PicOrginal());

    // On a floating selection only the selection turns.
    stroke(PaintTool::Select, 20, 0, 30, 10);
    f.FlipHorizantal();
    EXPECT_EQ(f.selection().pixels.pixel(0, 9), Red);
    EXPECT_EQ(f.PicShow().pixel(20, 9), Red);
}

TEST_F(Paint, CutWithoutASelectionClearsAndUndoRedoAroundIt)
{
    PaintDocument& d = open(10, 4);
    stroke(PaintTool::Pencil, 1, 1, 1, 1);
    stroke(PaintTool::Pencil, 2, 2, 2, 2);
    const Surface beforeCut = d.PicOrginal();
    // With nothing selected the whole picture goes to the clipboard and is cleared, but no state
    // is pushed. Undo and redo therefore move around the cut, and the cleared picture cannot be
    // reached again.
    d.PicCut();
    EXPECT_EQ(clipboard, beforeCut);
    EXPECT_EQ(lit(d.PicOrginal()), 0);
    EXPECT_EQ(d.PicOrginal().width(), 10);
    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(lit(d.PicOrginal()), 1);          // before the last stroke
    EXPECT_TRUE(d.Redo());
    EXPECT_EQ(d.PicOrginal(), beforeCut);        // the picture before the cut
}

TEST_F(Paint, CutAndCopyOfASelection)
{
    Surface s(10, 6, Green);
    PaintDocument& d = open(s);
    stroke(PaintTool::Select, 1, 1, 4, 3);
    // The lift already left the hole, so cutting just moves the floating pixels to the clipboard
    // and ends the selection.
    d.PicCut();
    EXPECT_FALSE(d.selection().shown);
    EXPECT_EQ(clipboard, Surface(3, 2, Green));
    EXPECT_EQ(d.PicShow().pixel(2, 2), colors::Black);

    stroke(PaintTool::Select, 5, 0, 10, 6);
    d.PicCopy();
    EXPECT_FALSE(d.selection().shown);              // copied, then dropped in place
    EXPECT_EQ(clipboard, Surface(5, 6, Green));
    // Copying puts the pixels back where they were lifted, so no hole remains.
    EXPECT_EQ(d.PicOrginal().pixel(7, 3), Green);
}

TEST_F(Paint, SelectAllCommitsAndLiftsEverything)
{
    Surface s(16, 8, Green);
    PaintDocument& d = open(s);
    // Switches to the select tool, pushes a state and lifts the full picture, which leaves the
    // committed one black.
    d.PicSelectAll();
    EXPECT_EQ(d.tool(), PaintTool::Select);
    ASSERT_TRUE(d.selection().shown);
    EXPECT_EQ(d.selection().pixels, s);
    EXPECT_EQ(lit(d.PicOrginal()), 0);
    EXPECT_EQ(d.undoRing().UndoIndex(), 1);
}

TEST_F(Paint, TextToolPlacesTheLitPartOrNothing)
{
    PaintDocument& d = open(64, 16);
    d.typeText = [] {
        Surface t(64, 16);
        return std::optional<Surface>(t);
    };
    // Choosing the text tool calls typeText at once and ends on the select tool, whether or not
    // there was anything to place. An all-black text yields no selection.
    d.chooseTool(PaintTool::Text);
    EXPECT_EQ(d.tool(), PaintTool::Select);
    EXPECT_FALSE(d.selection().shown);

    d.typeText = [] {
        Surface t(64, 16);
        t.fillRect(10, 3, 5, 4, Red);
        return std::optional<Surface>(t);
    };
    d.chooseTool(PaintTool::Text);
    ASSERT_TRUE(d.selection().shown);
    EXPECT_EQ(d.selection().width(), 5);
    EXPECT_EQ(d.selection().height(), 4);
    // The text is cropped to its lit box, here 5 x 4, and then centred like a paste: (64 - 5) / 2
    // = 29.5 and (16 - 4) / 2 = 6. Its place in the typed surface is lost.
    EXPECT_DOUBLE_EQ(d.selection().left, 29.5);
    EXPECT_DOUBLE_EQ(d.selection().top, 6);

    // A green or blue text on a colour board is lit too.
    d.typeText = [] {
        Surface t(64, 16);
        t.fillRect(2, 1, 3, 3, makePixel(0, 0, 255));
        t.setPixel(9, 6, makePixel(0, 255, 0));
        return std::optional<Surface>(t);
    };
    d.chooseTool(PaintTool::Text);
    ASSERT_TRUE(d.selection().shown);
    // The box spans both lit parts, columns 2 to 9 and rows 1 to 6, which makes 8 x 6.
    EXPECT_EQ(d.selection().width(), 8);
    EXPECT_EQ(d.selection().height(), 6);
    EXPECT_DOUBLE_EQ(d.selection().top, 5);
}

TEST_F(Paint, ZoomKeepsTheSelectionsPlace)
{
    PaintDocument& d = open(40, 20);
    clipboard = Surface(6, 6, Red);
    d.PicPast();
    const double l = d.selection().left, t = d.selection().top;
    d.ZoomInc();
    d.ZoomDec();
    d.ZoomDec();
    // The place is kept in picture coordinates, so the comparison is exact: zooming must not shift
    // it even by a rounding error.
    EXPECT_EQ(d.selection().left, l);
    EXPECT_EQ(d.selection().top, t);
    EXPECT_EQ(d.PicShow().pixel(int(l) + 1, int(t) + 1), Red);
}

TEST_F(Paint, UndoWhileASelectionFloatsKeepsItInView)
{
    PaintDocument& d = open(20, 10);
    stroke(PaintTool::Pencil, 1, 1, 1, 1);
    clipboard = Surface(2, 2, Red);
    d.PicPast();
    d.Undo();
    // The undo swaps the picture underneath, and the selection has to be drawn over it again. The
    // 2 x 2 area sits at ((20 - 2) / 2, (10 - 2) / 2) = (9, 4).
    EXPECT_EQ(d.PicShow().pixel(9, 4), Red);
    d.dropSelection();
    EXPECT_EQ(d.PicOrginal().pixel(9, 4), Red);
}

TEST_F(Paint, DrawingFarOutsideThePictureIsClipped)
{
    PaintDocument& d = open(10, 10);
    // 1e12 does not fit a 32-bit int, so coordinates have to be limited before they are converted,
    // and loops along a line must not walk the whole distance. Returning from each stroke is the
    // main thing tested here.
    for (PaintTool t : {PaintTool::Pencil, PaintTool::Line, PaintTool::Rectangle, PaintTool::Ellipse,
                        PaintTool::Spray, PaintTool::Fill, PaintTool::Select})
        stroke(t, -50000, -3, 1e12, -1e12);
    stroke(PaintTool::Curve, -1e9, 5, 1e9, 5);
    // The second drag of the same curve, so the bending point lies far outside as well as the two
    // ends.
    stroke(PaintTool::Curve, 5, 5, 5, 1e9);
    EXPECT_EQ(d.PicOrginal().width(), 10);
}

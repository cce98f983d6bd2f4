#pragma once
// The picture editor without its window: the committed picture (what undo
// keeps and what is handed back) and the working picture (the committed one
// plus the stroke in progress or the floating selection), the undo ring, the
// zoom and scroll geometry of the view, the palette, the key table, the nine
// tools' stroke protocol, the floating selection, the clipboard, the flips and
// the inversion. The window forwards its events here and paints what it reads.
#include "foundation/LedColor.h"
#include "painter/PaintUndoRing.h"
#include "platform/Surface.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace px {

// The view area and its magnified picture.
namespace PaintView {
constexpr int Width = 802;
constexpr int Height = 493;
constexpr int LargeStepH = 401;
constexpr int LargeStepV = 246;
constexpr int MinZoom = 1;
constexpr int MaxZoom = 10;
constexpr Pixel GridColor = makePixel(50, 50, 50);
constexpr int PaletteSide = 64;
constexpr int MarkerSide = 10;
} // namespace PaintView

enum class PaintTool : std::int16_t {
    Pencil = 0,
    Line = 1,
    Curve = 2,
    Ellipse = 3,
    Rectangle = 4,
    Select = 5,
    Text = 6,
    Spray = 7,
    Fill = 8,
};
constexpr int PaintToolCount = 9;

enum class MouseButton { None, Left, Right, Middle };

// What a key does in the editor.
enum class PaintKey {
    None,
    Drop,        // Enter
    Escape,      // drop a floating selection, else close
    NudgeLeft,
    NudgeRight,
    NudgeUp,
    NudgeDown,
    Discard,     // Delete
    ZoomIn,
    ZoomOut,
    SelectAll,
    Copy,
    Invert,
    Paste,
    Cut,
    Redo,
    Undo,
};

// The key table: Windows key codes (13 Enter, 27 Esc, 37..40 arrows, 46
// Delete, 187 and 189 the main keyboard's = and - keys, 65..90 letters) and
// the modifiers held.
PaintKey paintKeyFor(int keyCode, bool shift, bool ctrl, bool alt);

// The largest of 5, 4 and 3 at which a w x h picture fits the view, else 3.
int fitZoom(int w, int h);

// One scroll bar of the view: its range and value, and where the magnified
// picture's edge goes.
struct ScrollAxis {
    bool enabled = false;
    int max = 0;          // range 0..max
    int value = 0;
    int largeStep = 0;
    int offset = 0;       // the magnified picture's left (or top) edge in the view
};

// Paints `pic` magnified `zoom` times, with the LED grid from zoom 3 on, into
// `out`: the part of the magnified picture whose top-left is at (x0, y0).
void renderZoomed(const Surface& pic, int zoom, int x0, int y0, Surface& out);

// The palette: a black-to-red ramp on one-colour boards, hues across and dark
// to white down on the others.
Surface paintPalette(int colorCount);
// Each byte of a colour taken to the nearest lower of the four LED levels.
Pixel ledLevels(Pixel p);

// The one-pixel outline of the ellipse with centre (cx, cy) and semi-axes rx
// and ry (a flat ellipse is a line); clipped.
void drawEllipseOutline(Surface& dst, int cx, int cy, int rx, int ry, Pixel p);
// The editor's cubic curve from p0 to p2 bent toward p1 (p2 doubled as the
// fourth control point): 1000 points for t = 0, 0.001, ... each taken to the
// nearest pixel.
void drawPaintCurve(Surface& dst, Point p0, Point p1, Point p2, Pixel p);

// What lives on between openings of the editor (the tool, the curve phase)
// and the program's random source of the spray.
struct PaintSession {
    PaintTool ToolIndex = PaintTool::Pencil;
    bool CurvePhase = false;
    Point CurveP0, CurveP1, CurveP2;
    // Uniform numbers in [0, 1); set by whoever owns the program's generator.
    std::function<double()> random;
};

// A rectangle area floating over the committed picture.
struct FloatingSelection {
    bool shown = false;
    double left = 0;
    double top = 0;
    Surface pixels;
    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }
};

// The dotted frame of the select tool's drag and of a floating selection.
struct SelectFrame {
    bool shown = false;
    double x = 0, y = 0, w = 0, h = 0;
};

class PaintDocument {
public:
    // `clipboard` is the main window's clipboard picture; it outlives the
    // editor. `colorCount` is the board's colour planes (1, 2 or 3).
    PaintDocument(PaintSession& session, Surface& clipboard, int colorCount);

    // Opening: the picture to edit, the zoom fitted, the undo ring started,
    // the swatch red, no selection.
    void open(const Surface& picture);

    const Surface& PicOrginal() const { return committed_; }
    const Surface& PicShow() const { return working_; }
    int pictureWidth() const { return committed_.width(); }
    int pictureHeight() const { return committed_.height(); }

    // --- view ---
    int ZoomLevel() const { return zoom_; }
    void ZoomInc();
    void ZoomDec();
    const ScrollAxis& HScroll1() const { return h_; }
    const ScrollAxis& VScroll1() const { return v_; }
    void setScroll(int hValue, int vValue);
    // The view point (in view pixels) as a picture position, fractions kept.
    double viewToPictureX(double vx) const { return (vx - h_.offset) / zoom_; }
    double viewToPictureY(double vy) const { return (vy - v_.offset) / zoom_; }
    bool onPicture(double vx, double vy) const;

    // --- undo ---
    void CreateUndoRedo();
    bool Undo();    // false: beeped, nothing changed
    bool Redo();
    const PaintUndoRing& undoRing() const { return undo_; }

    // --- palette ---
    const Surface& PicColor() const { return palette_; }
    Point marker() const { return marker_; }
    Pixel swatch() const { return swatch_; }
    void pickColor(int x, int y);

    // --- tools and strokes (positions in picture pixels) ---
    PaintTool tool() const { return session_.ToolIndex; }
    // Chooses a tool. The text tool runs `typeText` at once and leaves the
    // select tool current.
    void chooseTool(PaintTool t);
    bool strokeActive() const { return strokeActive_; }
    void mouseDown(double x, double y, MouseButton b);
    void mouseMove(double x, double y);
    void mouseUp(double x, double y, MouseButton b);
    void PicFill(int x, int y);
    Point press() const { return {PressX_, PressY_}; }
    Pixel penColor() const { return PenColor_; }

    // --- selection ---
    const FloatingSelection& selection() const { return sel_; }
    const SelectFrame& frame() const { return frame_; }
    bool hitsSelection(double x, double y) const;
    bool opaque() const { return opaque_; }
    void setOpaque(bool keepBackground);
    void ShowPicSelect();
    void dropSelection();
    void discardSelection();
    void nudge(int dx, int dy);
    void selectionMouseDown(double x, double y);
    void selectionMouseMove(double x, double y);
    void selectionMouseUp(MouseButton b);
    bool draggingSelection() const { return dragging_; }

    // --- clipboard and transforms ---
    void PicCut();
    void PicCopy();
    void PicPast();
    void PicSelectAll();
    void FlipHorizantal();
    void FlipVertical();
    void PicInvert();
    // Places a picture (the logo import's result) as a new floating selection.
    void PicShowLogo(const Surface& logo);
    // Places the lit part of a rendered text (every pixel that is not black,
    // in any colour) as a floating selection; a text with nothing lit places
    // nothing. Returns whether something was placed.
    bool placeText(const Surface& rendered);

    // The text tool's editor: the rendered text, or nothing when there is none.
    std::function<std::optional<Surface>()> typeText;

    // --- keys ---
    // Runs a key of the table; true when the editor is to close.
    bool key(PaintKey k);

private:
    void layoutView();
    void resetWorking() { working_ = committed_; }
    void drawStroke(int x, int y);
    void drawCurve();
    void placeSelection(Surface pixels, bool keepFractionY);
    Surface& clipboard();

    PaintSession& session_;
    Surface& clipboard_;
    int colorCount_;

    Surface committed_;
    Surface working_;
    PaintUndoRing undo_;

    int zoom_ = 5;
    ScrollAxis h_, v_;

    Surface palette_;
    Point marker_;
    Pixel swatch_ = makePixel(255, 0, 0);

    bool strokeActive_ = false;
    Pixel PenColor_ = 0;
    int PressX_ = 0, PressY_ = 0;
    Point lastMove_;

    FloatingSelection sel_;
    SelectFrame frame_;
    bool opaque_ = false;
    bool dragging_ = false;
    int grabX_ = 0, grabY_ = 0;
};

} // namespace px

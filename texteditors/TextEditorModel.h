#pragma once
// The headless model under every text editor window: what the controls hold
// (font face and size, bold, italic, reading order, offset or spacing,
// stretch, the three colours and their palettes, "Fit", the line alignment,
// the text), the rules that fill them from a text entry when the editor
// opens, the colour-label and drag rules, the render of each editor kind and
// the closing that stores the entry and hands over the picture.
//
// The window forwards every event here and shows preview(); a test drives
// the same calls without a display.
#include "model/LstItem.h"
#include "platform/Surface.h"
#include "platform/TextDrawing.h"
#include "model/LastTextFont.h"
#include "texteditors/TextPicture.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace px {

enum class TextEditorKind {
    Horizontal,   // one scrolling line; picture as wide as the text
    Centred,      // one line on a W x H picture, fitted or centred
    Vertical,     // a block of lines, W wide
    MultiPage,    // one centred page of a multi-page item
};

// The board the editor draws for. H is the editing height: the two-part
// editor gives its part editors half the board height here, the settings
// record is never changed for it.
struct TextEditorEnv {
    int W = 64;
    int H = 32;
    int colorMode = 1;                 // TabloSettings.ColorCount: 1, 2 or 3
    QStringList fonts;                 // installed faces, sorted
    const TextDrawer* drawer = nullptr;
};

// The eight LED colours of every palette, index 1..8 (0 unused).
ColorRef paletteColour(int index);
// Colours a palette shows: all eight in colour mode 3, else red, green,
// yellow and black.
int paletteSize(int colorMode);

enum class ColourRow { Fore = 0, Back = 1, Marge = 2 };

// Vertical-block line alignment (LeftRight(1) of a vertical item).
enum LineAlign : int { AlignCentre = 0, AlignLeft = 1, AlignRight = 2 };

// Preview frames of the windows.
constexpr int PreviewFrameHeight = 290;
constexpr int HorizontalFrameWidth = 838;
constexpr int CentredFrameWidth = 836;
constexpr int VerticalFrameWidth = 830;

// The text box takes what the record keeps.
constexpr int MaxTextLength = LstItem::TxtTypeLength;

class TextEditorModel {
public:
    TextEditorModel(TextEditorKind kind, TextEditorEnv env, LastTextFont& last);

    TextEditorKind kind() const { return kind_; }
    const TextEditorEnv& env() const { return env_; }

    // --- Opening and closing ---------------------------------------------
    // Fills the controls from text entry `entry` of `item`. An entry without
    // a font takes the last font into the record; a size outside the size
    // list is repaired to 32 in the record. Vertical: an alignment above 2
    // is written back as centre.
    void open(LstItem& item, int entry);
    // Stores the controls into the entry and returns the picture to hand
    // over. The picture is rendered again only when the entry changed (or
    // `current` is not a picture of this editor's shape); otherwise the
    // current picture, which the picture editor may have changed, stays.
    Surface close(LstItem& item, int entry, const Surface& current = Surface());
    // Writes the controls into the entry (the closing's storing steps).
    void store(LstItem& item, int entry) const;
    // The last-font memory after a closing.
    void rememberFont() const;

    // --- Controls ----------------------------------------------------------
    const QStringList& sizeList() const { return sizes_; }
    const QStringList& fontList() const { return env_.fonts; }
    // Choosing a face in the list (its click): the text takes that face.
    void chooseFace(int index);
    // Type-ahead in the face combo after a key; true when it chose an entry.
    bool typeFace(const QString& typed, int keyCode);
    void chooseSize(int index);
    bool typeSize(const QString& typed, int keyCode);
    void setBold(bool on) { bold = on; }
    void setItalic(bool on) { italic = on; }
    void setRightToLeft(bool on) { rightToLeft = on; }
    void setUpDown(int v);
    void setDeforme(int v) { deforme = std::clamp(v, -50, 50); }
    void resetDeforme() { deforme = 0; }
    void setText(const QString& t);
    void setFit(bool on) { fit = on; }
    void setAlign(int a) { align = (a >= 0 && a <= 2) ? a : AlignCentre; }

    // The range of the offset (spacing) slider.
    int upDownMin() const;
    int upDownMax() const;

    // A press on label `index` (0 = the caption, 1..8 the palette) of a
    // colour row; a double click is a second press.
    void pressColour(ColourRow row, int index);
    void hidePalettes() { paletteShown = {false, false, false}; }

    // Dragging on the preview moves the offset (spacing) one step per three
    // preview pixels; true when the value changed.
    void dragPress(double y);
    bool dragMove(double y);
    void dragRelease() { dragging_ = false; }
    bool dragging() const { return dragging_; }

    // --- Rendering ---------------------------------------------------------
    // The face the glyphs are drawn with: the chosen face, or the substitute
    // (with its compact line) of a face that is not installed.
    DrawingFace drawFace() const;
    FontSpec drawFont() const;
    // The text picture (Pic_Show_Text) and the editor's picture (PicDeforme).
    Surface textPicture(bool finalRender) const;
    Surface render(bool finalRender) const;
    int zoom() const { return zoom_; }
    Surface preview() const { return zoomPreview(render(false), zoom_); }
    // The picture of the closing render, finished (rounded to 8, thresholded).
    Surface finalPicture() const { return finishPicture(render(true)); }

    // The size the last-font memory takes: the number in the size combo
    // (centred, vertical, multi-page) or the drawing size (horizontal).
    double rememberedSize() const;

    // --- What the controls hold (read by the window) -----------------------
    QString face;            // the text box's face: what closing stores
    QString faceText;        // the face combo's text
    double drawSize = 24.0;  // the drawing surface's size
    QString sizeText;        // the size combo's text
    bool bold = false;
    bool italic = false;
    bool rightToLeft = false;
    int upDown = 0;          // offset in pixels, or line spacing in percent (vertical)
    int deforme = 0;         // width stretch in percent
    QString text;
    ColorRef fore = LedRedRef;
    ColorRef back = LedBlackRef;
    ColorRef marge = LedBlackRef;
    std::array<bool, 3> paletteShown{};
    bool fit = true;         // centred and multi-page: "Fit"
    int align = AlignCentre; // vertical: line alignment

    // The colour members written at opening (used by the multi-page editor,
    // whose pages inherit the controls).
    TextColours colours() const { return {fore, back, marge}; }

private:
    ColorRef& rowColour(ColourRow row);

    TextEditorKind kind_;
    TextEditorEnv env_;
    LastTextFont& last_;
    QStringList sizes_;
    int zoom_ = 1;
    bool dragging_ = false;
    int dragLastY_ = 0;
    std::optional<LstItem> opened_;   // the record as it was before opening
};

// --- The vertical block ----------------------------------------------------

// Splits the text into lines: at every LF a line of a blank, the characters
// before it (a CR included) and a blank. The text with CR LF appended, so
// the last line always ends in CR; an empty text gives one line.
QStringList CreateAllText(const QString& text);

// The rows of a line: its parts between CRs.
QStringList lineRows(const QString& line);

struct BlockLayout {
    int B = 0;                  // block width: the widest line, at least W
    int Hb = 0;                 // block height
    std::vector<int> x;         // left edge of each line's first row
    std::vector<int> y;         // top of each line; y[n] is the pen after the last line
    int h = 0;                  // row height
};

// The positions of the lines in the block from their measured widths and row
// counts, the row height h, the board width W, the spacing V (percent) and
// the alignment.
BlockLayout layoutBlock(const std::vector<double>& widths, const std::vector<int>& rows, int h, int W, int V,
                        int align);

// The block picture (Pic_Show_Text of the vertical editor).
Surface renderBlock(const TextDrawer& drawer, const QStringList& lines, const FontSpec& font, bool rightToLeft,
                    int W, int V, int align, const TextColours& colours, bool finalRender);

// The block placed on a board W wide: stretched by s percent, at the left,
// centred or at the right.
Surface placeBlock(const Surface& block, int W, int s, int align);

// --- The two-part item -----------------------------------------------------

// Half of a board height, rounded half to even (17 gives 8).
int halfHeight(int H);

struct TwoParts {
    Surface upper;   // W x H/2 from the top-left of the item picture
    Surface lower;   // item width x H/2 from the lower half, stretched when the picture is not H high
};
TwoParts splitTwoParts(const Surface& item, int W, int H);

// The item picture from its parts: the wider part's width, H high, the upper
// part at (0, 0), the lower part centred across at y = H/2, the rest black.
Surface composeTwoParts(const Surface& upper, const Surface& lower, int H);

} // namespace px

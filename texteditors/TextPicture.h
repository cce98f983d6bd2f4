#pragma once
// Typed text to an LED picture, the pieces every text editor shares: the
// colour passes (a 25-copy outline, then the fill; on a black background the
// closing render draws in red and recolours), the width stretch, the
// threshold that leaves only the eight LED colours, and the magnified preview
// with its LED grid. Glyphs go through the one text-drawing interface; the
// rest works on surfaces.
#include "platform/Color.h"
#include "platform/Surface.h"
#include "platform/TextDrawing.h"

#include <QString>
#include <QStringList>

namespace px {

constexpr ColorRef LedRedRef = RGB(255, 0, 0);
constexpr ColorRef LedBlackRef = RGB(0, 0, 0);

// The readable caption colour of a colour label: RGB(255 - r, 255 - g, 255 - b).
ColorRef InvertColor(ColorRef colour);

// Maps a picture drawn in red onto `colour`: every pixel's red byte becomes
// each channel that the colour has (red, green, blue above 0), others 0.
void ChangTextColor(Surface& pic, ColorRef colour);

// Every channel below `level` becomes 0, the others 255.
void PicThreshold(Surface& pic, int level);

// w stretched by s percent: w + round(w / 100 x s), halves to even.
int stretchedWidth(int w, int s);

// The colours of one render, chosen from the three editor colours.
struct TextColours {
    ColorRef fore = LedRedRef;
    ColorRef back = LedBlackRef;
    ColorRef marge = LedBlackRef;
};

// What the outline and fill passes draw in, and which recolouring follows
// each: on a black background the closing render draws red and maps it onto
// the chosen colour afterwards.
struct PassColours {
    Pixel outline = 0;
    bool recolourOutline = false;   // ChangTextColor(marge) after the outline pass
    Pixel fill = 0;
    bool recolourFill = false;      // ChangTextColor(fore) after the fill pass
};
PassColours passColours(const TextColours& c, bool finalRender);

// One line of text with its drawing font.
struct TextLineStyle {
    QString text;             // as typed (without the blanks around it)
    FontSpec font;            // family already resolved to an installed face
    bool rightToLeft = false;
    int upDown = 0;           // vertical offset of the text in pixels
    TextColours colours;
    bool finalRender = false;
};

// Paints `colour` wherever `mask` is not black, the mask's top-left corner
// landing on (x, y). The passes draw the glyphs once into a mask and stamp
// it: the 25 outline copies and the fill give what drawing 26 times gives.
void stampMask(Surface& dst, const Surface& mask, int x, int y, Pixel colour);

// The colour passes over a glyph mask drawn with `reach` pixels of margin on
// every side: the outline stamped at the 25 offsets of -2..2 in both
// directions, its recolouring, the fill, its recolouring.
void paintTextPasses(Surface& pic, const Surface& mask, int reach, const TextColours& colours, bool finalRender);

// The text picture (the editors' Pic_Show_Text): " T " drawn on a surface as
// wide as the text with two blanks and `height` rows, outline pass then fill.
Surface renderTextLine(const TextDrawer& drawer, const TextLineStyle& style, int height);

// The horizontal editor's picture: the text picture stretched by s percent.
Surface stretchText(const Surface& line, int s);

// The centred placement on a W x H board: "Fit" stretches the text over the
// whole board; otherwise it is stretched by s percent and centred, the board
// beside it black. A half-pixel left edge rounds down.
Surface placeCentred(const Surface& line, int W, int H, bool fit, int s);

// The picture an editor hands over: sides rounded up to multiples of 8 (the
// added strip black) and thresholded at 128.
Surface finishPicture(Surface picture);

// Magnification of the preview: 3, lowered while zoom x side exceeds the
// frame, at least 1.
int previewZoom(int side, int frameSide);

// The preview: each LED a Z x Z square; for Z > 1 a black grid line at every
// multiple of Z in both directions.
Surface zoomPreview(const Surface& picture, int Z);

// The sizes of the size list: "8" up to 1.5 x H rounded half to even, at
// most 255 (a byte). Empty when that is below 8.
QStringList fontSizeList(int H);

// The face that draws a stored face. An installed face draws as itself with
// its own line. A face that is not installed stays the stored face and is
// drawn with a substitute that covers the text's script (the Persian face
// for Farsi and Arabic, a Latin face otherwise), with a compact line.
struct DrawingFace {
    QString family;
    LineFit line = LineFit::Natural;
    bool substitute() const { return line != LineFit::Natural; }
};
DrawingFace drawingFace(const QString& face, const QString& text, const QStringList& installed);

} // namespace px

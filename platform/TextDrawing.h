#pragma once
// Text drawing: one small interface, so that colour and layout rules can be
// tested with a fake. The real one draws with Qt's shaping (Farsi and Arabic
// join and run right to left), without anti-aliasing, sizes in points at 96 dpi.
#include "platform/Surface.h"

#include <QString>
#include <QStringList>

namespace px {

// How the glyphs sit in a line. Natural: the face's own ascent and descent.
// The compact lines are for a face that stands in for a sign face which is
// not installed: like a sign face, s points fill round(s x 4 / 3) rows, the
// ink of the script's tall and deep letters (Arabic script: ا ل گ ک ی ر ن;
// Latin: H b d f g j p q y) reaching from the line's top to its bottom row.
// The glyphs are scaled and shifted by the face's own ink, measured once.
enum class LineFit { Natural, CompactArabic, CompactLatin };

struct FontSpec {
    QString family;
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    LineFit line = LineFit::Natural;
};

// The rows of a compact line of `pointSize` points: round(pointSize x 4 / 3).
int compactLineHeight(double pointSize);

// The faces that stand in for a face that is not installed, best first:
// for Farsi and Arabic a Persian face (Persian digit forms, Arabic digits
// kept Arabic, a compact line) that the setup installs, then faces that
// cover the script; for other text Latin faces.
const QStringList& substituteFaces(LineFit script);
// The first of them in `installed` (compared without case, returned as
// `installed` spells it); empty when none is.
QString substituteFace(LineFit script, const QStringList& installed);

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextExtent {
    int width = 0;    // advance of the whole text in pixels
    int height = 0;   // line height (ascent + descent; the band of a compact line)
    int ascent = 0;   // rows from the line's top to the baseline
};

class TextDrawer {
public:
    virtual ~TextDrawer() = default;
    virtual TextExtent measure(const QString& text, const FontSpec& font,
                               TextDirection dir = TextDirection::Auto) const = 0;
    // Draws the text with its line box's top-left corner at (x, y).
    virtual void draw(Surface& dst, int x, int y, const QString& text, const FontSpec& font, Pixel color,
                      TextDirection dir = TextDirection::Auto) const = 0;
};

class QtTextDrawer final : public TextDrawer {
public:
    TextExtent measure(const QString& text, const FontSpec& font, TextDirection dir) const override;
    void draw(Surface& dst, int x, int y, const QString& text, const FontSpec& font, Pixel color,
              TextDirection dir) const override;
};

// The text drawer the program uses.
const TextDrawer& defaultTextDrawer();

} // namespace px

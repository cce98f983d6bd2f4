#pragma once
// Text drawing: one small interface, so that colour and layout rules can be
// tested with a fake. The real one draws with Qt's shaping (Farsi and Arabic
// join and run right to left), without anti-aliasing, sizes in points at 96 dpi.
#include "platform/Surface.h"

#include <QString>

namespace px {

struct FontSpec {
    QString family;
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextExtent {
    int width = 0;    // advance of the whole text in pixels
    int height = 0;   // line height (ascent + descent)
    int ascent = 0;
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

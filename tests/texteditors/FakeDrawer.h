#pragma once
// A text drawer for layout and colour rules: every character is 6 pixels
// wide, a line 10 high; a character other than a blank or CR draws a block
// of 4 x 6 pixels at (x + 6i + 1, y + 2).
#include "platform/TextDrawing.h"

#include <vector>

namespace px::test {

struct FakeDrawer final : TextDrawer {
    static constexpr int CharW = 6;
    static constexpr int LineH = 10;
    mutable int draws = 0;
    mutable std::vector<QString> drawn;

    TextExtent measure(const QString& text, const FontSpec&, TextDirection) const override
    {
        return {int(text.size()) * CharW, LineH, 8};
    }
    void draw(Surface& dst, int x, int y, const QString& text, const FontSpec&, Pixel color,
              TextDirection) const override
    {
        ++draws;
        drawn.push_back(text);
        for (int i = 0; i < text.size(); ++i)
            if (text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('\r'))
                dst.fillRect(x + CharW * i + 1, y + 2, 4, 6, color);
    }
};

} // namespace px::test

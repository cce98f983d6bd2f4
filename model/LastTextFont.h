#pragma once
// The last font used in a text editor (face, size, bold, italic, reading
// order). Every text editor's closing writes it; an entry without a font
// starts from it. It lives as long as the program runs.
#include <QString>
#include <QStringList>

namespace px {

struct LastTextFont {
    QString face = QStringLiteral("B Yekan");
    double size = 29.25;
    bool bold = false;
    bool italic = false;
    bool rightToLeft = false;
    // False until an editor closes: the font is still the start-up one.
    bool remembered = false;
};

// The size an entry takes from the start-up font. Its size suits the
// start-up face; where that face is not installed and a default face draws
// instead, the default's taller line would push the text below the board,
// so the entry starts at the largest size (at most the start-up size) whose
// line fits `height` rows.
class TextDrawer;
double startSizeFor(const LastTextFont& last, const QStringList& installed, const TextDrawer& drawer, int height);

} // namespace px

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
// start-up face on a board tall enough for it; where that face is not
// installed, a substitute draws with a compact line of size x 4 / 3 rows,
// and the entry starts at the largest size (at most the start-up size)
// whose line fits `height` rows, so the first text typed is whole: 12 on a
// 16-row board, 24 on a 32-row board, the start-up size from 39 rows up.
class TextDrawer;
double startSizeFor(const LastTextFont& last, const QStringList& installed, const TextDrawer& drawer, int height);

} // namespace px

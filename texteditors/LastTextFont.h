#pragma once
// The last font used in a text editor (face, size, bold, italic, reading
// order). Every text editor's closing writes it; an entry without a font
// starts from it. It lives as long as the program runs.
#include <QString>

namespace px {

struct LastTextFont {
    QString face = QStringLiteral("B Yekan");
    double size = 29.25;
    bool bold = false;
    bool italic = false;
    bool rightToLeft = false;
};

} // namespace px

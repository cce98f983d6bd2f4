#pragma once
// Drawing helpers shared by the recipes of the interface pictures: fonts that
// cover every interface language, text that runs right to left in Farsi and
// Arabic and shrinks to fit its box, button faces, framed groups and the
// question and exclamation marks of the messages.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace px {

// A font for the interface texts of `lang` at a size in pixels.
QFont uiFont(int lang, int pixelSize, bool bold = false);

enum class TextPlace {
    Start,   // at the reading start: left, or right for a right-to-left language
    Centre,
    End,
};

// Draws `text` word-wrapped into `box`, vertically centred, in the direction
// of `lang`. A text that does not fit is drawn smaller (down to 7 pixels).
// Returns the pixel size used.
int drawUiText(QPainter& p, const QRectF& box, const QString& text, int lang, int pixelSize, const QColor& color,
               TextPlace place = TextPlace::Start, bool bold = false);

// A painter on `img` with smooth edges and text.
void beginSmooth(QPainter& p, QImage& img);

// Fills the whole picture with a vertical gradient.
void fillVertical(QImage& img, const QColor& top, const QColor& bottom);

// A raised button face with its caption centred, filling the picture.
void drawButtonFace(QImage& img, const QString& caption, int lang, const QColor& face, const QColor& text);

// An etched frame with its caption on the top edge (at the reading start).
void drawGroupFrame(QPainter& p, const QRectF& frame, const QString& caption, int lang);

// A yellow disc with a dark '?' or '!' in it.
void drawMark(QPainter& p, const QRectF& box, QChar mark);

} // namespace px

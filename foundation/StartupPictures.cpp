/*
 * Paints the pictures of the start-up windows and dialogs in code and registers each one under a
 * string key. A registration hands the provider a size, a flag that marks pictures differing by
 * language, and a callback that fills an image it is given. The callbacks capture what varies,
 * such as a text key, a colour or an index, and pass it on to one of the draw functions. Those
 * keep no state between calls and take many of their positions from the layout constants, while
 * texts are looked up by key and language at the moment of painting.
 */
#include "foundation/StartupPictures.h"

#include "foundation/BoardLimits.h"
#include "foundation/DialogLayouts.h"
#include "foundation/MessageBoxLogic.h"
#include "foundation/PictureDrawing.h"
#include "foundation/PictureProvider.h"
#include "foundation/Strings.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace px {

namespace {

// Fills the splash outside its rounded shape. A colour key matches one exact value, so edges that
// touch this fill must not be blended with it.
const QColor kSplashKey(50, 50, 50);
// The same role for the explanation pictures, which are filled with it before the board and the
// presenter are drawn.
const QColor kDialogKey(50, 50, 0);

// Text drawn as LED dots: each pixel of the text, set in a small font, is one
// glowing dot of `pitch` pixels.
void drawLedWord(QPainter& p, const QRect& box, const QString& word, const QColor& on, int pitch)
{
    // Whole dots only: a 288 x 112 box at pitch 5 gives 57 columns and 22 rows, and the 3 pixels
    // left at the right and 2 at the bottom stay unpainted.
    const int cols = box.width() / pitch;
    const int rows = box.height() / pitch;
    QImage mask(cols, rows, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The inner block ends this painter before the mask is read back pixel by pixel.
        QPainter m(&mask);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Without smoothing the glyph pixels come out fully on or off, which gives clean dots at
        // the alpha threshold below.
        f.setStyleStrategy(QFont::NoAntialias);
        // The largest size at which the word fits the dots.
        for (int size = std::max(5, rows - 2); size >= 5; --size) {
            // Only the width is measured; the height is limited by starting at rows - 2, so 22
            // rows start at size 20. If no size fits, the font stays at 5 and the word is cut at
            // the mask's edge.
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(word) <= cols)
                break;
        }
        m.setFont(f);
        m.setPen(Qt::white);
        m.drawText(mask.rect(), Qt::AlignCenter, word);
    }
    p.save();
    p.setPen(Qt::NoPen);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const bool lit = qAlpha(mask.pixel(x, y)) > 128;
            // The centre of the dot's cell: at pitch 5 the first dot lies 2.5 pixels in from the
            // left and top of the box.
            const QPointF c(box.left() + x * pitch + pitch / 2.0, box.top() + y * pitch + pitch / 2.0);
            if (lit) {
                // The glow reaches past its own cell (radius 4 at pitch 5, where half a cell is
                // 2.5), so neighbouring lit dots run together into strokes.
                QRadialGradient g(c, pitch * 0.8);
                g.setColorAt(0, on.lighter(160));
                g.setColorAt(0.5, on);
                g.setColorAt(1, Qt::transparent);
                p.setBrush(g);
                p.drawEllipse(c, pitch * 0.8, pitch * 0.8);
            } else {
                // An unlit dot is a dark tint of the lit colour: 230, 40, 30 becomes 50, 18, 17 by
                // integer division. Its radius of 0.32 pitch leaves a gap to the next dot, so the
                // grid stays visible.
                p.setBrush(QColor(on.red() / 6 + 12, on.green() / 6 + 12, on.blue() / 6 + 12));
                p.drawEllipse(c, pitch * 0.32, pitch * 0.32);
            }
        }
    }
    p.restore();
}

// --- Splash --------------------------------------------------------------

void drawSplash(QImage& img, int)
{
    // The whole image gets the key colour first; whatever the shape below does not cover keeps it.
    img.fill(kSplashKey);
    QPainter p;
    beginSmooth(p, img);
    p.setRenderHint(QPainter::Antialiasing, false); // the key colour must stay exact at the edge
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 8, SplashLayout::Width, SplashLayout::Height - 16), 36, 36);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(24, 28, 44));
    g.setColorAt(1, QColor(6, 6, 12));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(90, 110, 170), 2));
    p.drawPath(shape);
    // Smoothing can return now, because what follows lies on the dark panel and blends with that
    // instead of the key colour.
    p.setRenderHint(QPainter::Antialiasing, true);
    drawLedWord(p, QRect(300, 44, 288, 112), QStringLiteral("PIXORA"), QColor(230, 40, 30), 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(170, 180, 210));
    p.drawText(QRect(300, 160, 288, 20), Qt::AlignCenter, QStringLiteral("LED sign board composer"));
    // Frame around the LED track.
    const QRect t = SplashLayout::Progress.adjusted(-2, -2, 2, 2);
    p.setPen(QPen(QColor(70, 80, 110), 2));
    // Black like the background of the LED pictures, so their square corners do not show while
    // they run along the track.
    p.setBrush(Qt::black);
    p.drawRoundedRect(t, 4, 4);
}

// Paints one LED of the splash strip as a round glow on black. The radius is half the width in
// both directions, so the dot stays round whatever the height.
void drawSplashLed(QImage& img, const QColor& colour)
{
    img.fill(Qt::black);
    QPainter p;
    beginSmooth(p, img);
    const QPointF c(img.width() / 2.0, img.height() / 2.0);
    QRadialGradient glow(c, img.width() / 2.0);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(0.45, colour);
    // The gradient ends in the background colour exactly at the rim of the circle, so no hard edge
    // appears.
    glow.setColorAt(1, Qt::black);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, img.width() / 2.0, img.width() / 2.0);
}

// --- Message box ---------------------------------------------------------

void drawMessage(QImage& img, int lang, const QString& textKey, QChar mark)
{
    fillVertical(img, QColor(30, 36, 60), QColor(4, 4, 10));
    QPainter p;
    beginSmooth(p, img);
    p.setPen(QPen(QColor(80, 90, 130), 1));
    // The half-pixel offset centres the one-pixel pen on the outermost pixels; on whole
    // coordinates a smoothed line would spread over two rows.
    p.drawRect(QRectF(0.5, 0.5, img.width() - 1, img.height() - 1));
    // The mark takes x 414 to 486. The text box below it in the code ends at 14 + 392 = 406, which
    // leaves 8 pixels between them.
    drawMark(p, QRectF(414, 10, 72, 72), mark);
    drawUiText(p, QRectF(14, 6, 392, 82), uiText(textKey, lang), lang, 17, QColor(235, 235, 245),
               TextPlace::Centre);
}

// Registers one message picture. The callback copies the text key and the mark, since it outlives
// this call, and looks the text up by the language it is given, so one registration serves every
// language.
void addMessage(PictureProvider& pp, const QString& pictureKey, const QString& textKey, QChar mark)
{
    pp.add(pictureKey, {MessageBoxGeometry::PictureWidth, MessageBoxGeometry::PictureHeight, true,
                        [textKey, mark](QImage& img, int lang) { drawMessage(img, lang, textKey, mark); }});
}

// Works like addMessage, but size and face colour are chosen by the caller, so one text can appear
// on buttons of different sizes.
void addButton(PictureProvider& pp, const QString& key, const QString& textKey, int w, int h, QColor face)
{
    pp.add(key, {w, h, true, [textKey, face](QImage& img, int lang) {
                     drawButtonFace(img, uiText(textKey, lang), lang, face, QColor(20, 20, 30));
                 }});
}

// --- Access code ---------------------------------------------------------

void drawAccess(QImage& img, int lang)
{
    fillVertical(img, QColor(36, 40, 64), QColor(6, 6, 12));
    QPainter p;
    beginSmooth(p, img);
    drawUiText(p, AccessLayout::Prompt, uiText(QStringLiteral("Pass.Prompt"), lang), lang, 17,
               QColor(235, 235, 245), TextPlace::Centre);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.setBrush(Qt::white);
    // Moving each side in by half a pixel keeps the outline inside the field's rectangle and sharp
    // on its straight parts.
    p.drawRoundedRect(QRectF(AccessLayout::Field).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    drawMark(p, AccessLayout::Mark, QLatin1Char('!'));
}

// --- Board settings ------------------------------------------------------

void drawSettings(QImage& img, int lang)
{
    using namespace SettingsLayout;
    // A dark grey panel, so the cyan links and white labels read well.
    fillVertical(img, QColor(92, 96, 108), QColor(52, 54, 62));
    QPainter p;
    beginSmooth(p, img);
    // Title strip.
    QLinearGradient tg(0, 0, 0, Title.height());
    // The gradient counts from the top of the image, not of the strip. If Title moved down by its
    // own height, the strip would show only the end colour.
    tg.setColorAt(0, QColor(60, 70, 110));
    tg.setColorAt(1, QColor(30, 34, 60));
    p.fillRect(Title, tg);
    drawUiText(p, Title, uiText(QStringLiteral("Set.Title"), lang), lang, 17, Qt::white, TextPlace::Centre, true);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawRect(QRectF(0.5, 0.5, img.width() - 1, img.height() - 1));

    // Draws one titled frame; the key is a plain literal that is turned into text in the current
    // language here.
    auto group = [&](const QRect& r, const char* key) { drawGroupFrame(p, r, uiText(QString::fromLatin1(key), lang), lang); };
    group(ControlBoard, "Set.ControlBoard");
    group(ModuleTypeGroup, "Set.ModuleType");
    group(ModulesNumber, "Set.ModulesNumber");
    group(Installation, "Set.Installation");
    group(Coding, "");
    group(Brightness, "Set.Brightness");
    group(TempCaliber, "Set.TempCaliber");
    group(Power, "");

    const QColor ink(235, 235, 240);
    drawUiText(p, WidthCaption, uiText(QStringLiteral("Set.Width"), lang), lang, 13, ink);
    drawUiText(p, HeightCaption, uiText(QStringLiteral("Set.Height"), lang), lang, 13, ink);
    drawUiText(p, SpeedCaption, uiText(QStringLiteral("Set.DisplaySpeed"), lang), lang, 13, ink);
    // The captions belong to the array by position: index 0 is the Full3D choice, index 1 the 3D
    // choice. Swapping one side alone would mislabel them.
    drawUiText(p, ClasicCaption[0], uiText(QStringLiteral("Set.Full3D"), lang), lang, 14, ink, TextPlace::Start, true);
    drawUiText(p, ClasicCaption[1], uiText(QStringLiteral("Set.3D"), lang), lang, 14, ink, TextPlace::Start, true);
    drawUiText(p, PowerCheckCaption, uiText(QStringLiteral("Set.PowerProtection"), lang), lang, 13, ink,
               TextPlace::Start, true);

    // The well of the module grid preview.
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(QColor(16, 16, 20));
    // The well is 3 pixels larger than Preview on each side, which leaves a dark border around the
    // grid area.
    p.drawRoundedRect(QRectF(Preview).adjusted(-3, -3, 3, 3), 5, 5);

    if (lang == LangFarsi) {
        // Captions of the Persian date and the weekday, shown in Farsi only.
        drawUiText(p, QRect(DatePanel.left(), DatePanel.top() - 2, DatePanel.width(), 16),
                   uiText(QStringLiteral("Set.Date"), lang), lang, 12, ink, TextPlace::Centre, true);
        // The caption starts 18 pixels above the weekday picture and is 16 high, so 2 pixels stay
        // free between them. It is 6 pixels wider on both sides to give the word room.
        drawUiText(p, QRect(WeekPicture.left() - 6, WeekPicture.top() - 18, WeekPicture.width() + 12, 16),
                   uiText(QStringLiteral("Set.Weekday"), lang), lang, 11, ink, TextPlace::Centre, true);
    }
}

// Paints the power panel as a picture of its own. Its caption rectangles are therefore measured
// from the panel's corner, not from that of the settings dialog.
void drawPowerPanel(QImage& img, int lang)
{
    using namespace SettingsLayout;
    fillVertical(img, QColor(80, 84, 96), QColor(66, 68, 78));
    QPainter p;
    beginSmooth(p, img);
    p.setPen(QPen(QColor(130, 130, 140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, img.width() - 1, img.height() - 1), 4, 4);
    const QColor ink(235, 235, 240);
    drawUiText(p, PowerCountCaption, uiText(QStringLiteral("Set.PowerCount"), lang), lang, 13, ink);
    drawUiText(p, PowerAmperCaption, uiText(QStringLiteral("Set.AmpereType"), lang), lang, 13, ink);
}

// A controller board with `lines` output connectors.
void drawMainBoard(QImage& img, const QString& name, int lines, bool sixPin)
{
    img.fill(QColor(16, 16, 20));
    QPainter p;
    beginSmooth(p, img);
    // A 10-pixel margin all round: the registered size of 260 x 150 leaves a board of 240 x 130,
    // and the parts below are placed relative to it.
    const QRectF pcb(10, 10, img.width() - 20, img.height() - 20);
    p.setPen(QPen(QColor(10, 60, 20), 2));
    p.setBrush(QColor(20, 110, 50));
    p.drawRoundedRect(pcb, 8, 8);
    p.setBrush(QColor(30, 30, 34));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(pcb.left() + 20, pcb.top() + 30, 50, 50));     // processor
    p.drawRect(QRectF(pcb.left() + 90, pcb.top() + 40, 30, 20));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(pcb.left() + 16, pcb.bottom() - 28, 36, 20));   // card slot
    // Output connectors down the right edge.
    const qreal h = (pcb.height() - 16) / std::max(1, lines);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < lines; ++i) {
        // The lines share the board height less 16 pixels. With 130 and eight lines h is 114 / 8 =
        // 14.25, so a connector is 11.25 high with a 3-pixel gap. The floor of 4 keeps connectors
        // visible when there are many lines, and the lower limit of 1 in h avoids a division by
        // zero.
        const QRectF c(pcb.right() - 44, pcb.top() + 8 + i * h + 1, 34, std::max<qreal>(4, h - 3));
        p.setBrush(QColor(40, 40, 44));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.drawRect(c);
        p.setPen(QColor(255, 230, 120));
        // The label box ends 2 pixels left of the connector, and right alignment keeps the numbers
        // against it. Labels count from L1 while i counts from 0.
        p.drawText(QRectF(c.left() - 24, c.top(), 22, c.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("L%1").arg(i + 1));
    }
    p.setPen(Qt::white);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(pcb.left() + 8, pcb.top() + 4, pcb.width() - 70, 22), Qt::AlignLeft | Qt::AlignVCenter,
               sixPin ? name + QStringLiteral(" (6 pin)") : name);
}

// A module picture: a red outline on black with the output line that feeds it.
void drawMajol(QImage& img, int group, int row)
{
    img.fill(Qt::black);
    // A plain painter, not the smooth one: at 32 x 16 pixels the outlines must stay one pixel wide
    // and pure red.
    QPainter p(&img);
    const QColor red(230, 0, 0);
    p.setPen(red);
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen covers one pixel more than its width and height, so 31
    // x 15 fills the 32 x 16 picture exactly.
    p.drawRect(0, 0, 31, 15);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Group 2 adds " 6Pin" to the label and needs the smaller size to fit it into the same width.
    f.setPixelSize(group == 2 ? 7 : 9);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    const QString label = QStringLiteral("L%1").arg(row + 1);
    // The groups differ by the inner frame: a small one for group 0, a nearly full one for group
    // 1, none for group 2.
    if (group == 0) {
        p.drawRect(8, 3, 15, 9);
        p.drawText(QRect(8, 3, 16, 10), Qt::AlignCenter, label);
    } else if (group == 1) {
        p.drawRect(2, 2, 27, 11);
        p.drawText(QRect(2, 2, 28, 12), Qt::AlignCenter, label);
    } else {
        p.drawText(QRect(1, 1, 30, 14), Qt::AlignCenter, label + QStringLiteral(" 6Pin"));
    }
}

// A mounting button: a board with an arrow showing which way the text runs.
void drawNasb(QImage& img, int mounting, bool down)
{
    img.fill(down ? QColor(150, 170, 210) : QColor(225, 228, 234));
    QPainter p;
    beginSmooth(p, img);
    // The pressed state differs in the fill, the border colour and the border width, while the
    // board in the middle stays the same.
    p.setPen(QPen(down ? QColor(30, 50, 120) : QColor(120, 120, 130), down ? 3 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, img.width() - 2, img.height() - 2), 6, 6);
    const bool upright = mounting != 0;
    // Both rectangles are 52 by 20, one turned on its side, and both have their centre at (32,
    // 32), the middle of the 64 x 64 button.
    const QRectF board = upright ? QRectF(22, 6, 20, 52) : QRectF(6, 22, 52, 20);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(board);
    p.save();
    // With the origin at the board's centre, the rotation turns the text in place. Mounting 1 then
    // reads from bottom to top, mounting 2 from top to bottom, and 0 is not turned.
    p.translate(board.center());
    if (mounting == 1)
        p.rotate(-90);
    else if (mounting == 2)
        p.rotate(90);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 60, 40));
    // This box is the lying board seen from its centre, -26 to 26 by -10 to 10; once rotated it
    // matches the upright board too.
    p.drawText(QRectF(-26, -10, 52, 20), Qt::AlignCenter, QStringLiteral("ABC"));
    p.restore();
}

// Paints one weekday name. The text is taken in Farsi whatever language is in use, so the picture
// is registered as independent of the language. The day becomes part of the text key and must be 1
// to 7.
void drawWeekday(QImage& img, int day)
{
    img.fill(Qt::white);
    QPainter p;
    beginSmooth(p, img);
    drawUiText(p, QRectF(0, 0, img.width(), img.height()), uiText(QStringLiteral("Week.%1").arg(day), LangFarsi),
               LangFarsi, 12, Qt::black, TextPlace::Centre, true);
}

// --- Language, about, explanation ----------------------------------------

void drawFlag(QPainter& p, const QRectF& r, int lang)
{
    p.save();
    // Thick diagonals and the extra half pixel of the last stripe run over the edge; the clip cuts
    // them off at the flag's rectangle.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    auto stripes = [&](std::initializer_list<QColor> colours) {
        // Stripes share the height equally. Each is painted half a pixel taller so that no seam
        // shows where h is not whole, and the next stripe covers the excess.
        const qreal h = r.height() / colours.size();
        int i = 0;
        for (const QColor& c : colours)
            p.fillRect(QRectF(r.left(), r.top() + h * i++, r.width(), h + 0.5), c);
    };
    // Builds the crescent from a white disc and a smaller one in the background colour. The
    // cut-out reaches 0.28 + 0.8 = 1.08 radii to the right, just past the white rim, so the
    // crescent opens there. bg must equal the colour behind it or the cut-out would show. A small
    // dot stands for the star.
    auto crescent = [&](QPointF c, qreal rad, const QColor& bg) {
        p.setBrush(Qt::white);
        p.drawEllipse(c, rad, rad);
        p.setBrush(bg);
        p.drawEllipse(c + QPointF(rad * 0.28, 0), rad * 0.8, rad * 0.8);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(rad * 1.05, 0), rad * 0.28, rad * 0.28);
    };
    switch (lang) {
    case LangFarsi:
        stripes({QColor(35, 159, 64), Qt::white, QColor(218, 0, 0)});
        p.setBrush(QColor(218, 0, 0));
        p.drawEllipse(r.center(), r.height() / 9, r.height() / 9);
        break;
    case LangEnglish: {
        p.fillRect(r, QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, r.height() / 5));
        // The order builds the layers: wide white diagonals, narrow red ones on top, then the
        // upright cross, which has to cover the middle of both.
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(QColor(200, 16, 46), r.height() / 12));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(r.left(), r.center().y() - r.height() / 6, r.width(), r.height() / 3), Qt::white);
        // Both arms take their thickness from the height, so they are equally wide although the
        // flag is not square.
        p.fillRect(QRectF(r.center().x() - r.height() / 6, r.top(), r.height() / 3, r.height()), Qt::white);
        p.fillRect(QRectF(r.left(), r.center().y() - r.height() / 10, r.width(), r.height() / 5), QColor(200, 16, 46));
        p.fillRect(QRectF(r.center().x() - r.height() / 10, r.top(), r.height() / 5, r.height()), QColor(200, 16, 46));
        break;
    }
    case LangTurkish:
        p.fillRect(r, QColor(227, 10, 23));
        crescent(QPointF(r.left() + r.width() * 0.38, r.center().y()), r.height() * 0.27, QColor(227, 10, 23));
        break;
    case LangAzerbaijani:
        stripes({QColor(0, 181, 226), QColor(239, 51, 64), QColor(80, 158, 47)});
        // A radius of 0.15 of the height fits inside the middle stripe, which reaches 0.167 from
        // the centre, so the stripe's red is the right colour for the cut-out.
        crescent(QPointF(r.center().x() - r.height() * 0.05, r.center().y()), r.height() * 0.15, QColor(239, 51, 64));
        break;
    // Any language number without a case of its own ends up here, so a newly added language shows
    // this flag until it gets a case.
    default: {
        stripes({QColor(0, 122, 61), Qt::white, Qt::black});
        QPolygonF tri;
        tri << r.topLeft() << QPointF(r.left() + r.width() * 0.33, r.center().y()) << r.bottomLeft();
        p.setBrush(QColor(206, 17, 38));
        p.drawPolygon(tri);
        break;
    }
    }
    // Ends the clip before the outline is drawn, or the outer half of its pen would be cut away.
    p.restore();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Paints the language chooser. The language argument is ignored: each entry shows its flag and its
// name in its own language, so one picture serves all.
void drawLanguage(QImage& img, int)
{
    // Brushed grey: fine horizontal streaks of a fixed pattern.
    img.fill(QColor(176, 178, 182));
    QPainter p;
    beginSmooth(p, img);
    // The fixed seed gives the same streaks on each painting.
    QRandomGenerator rng(1395);
    for (int y = 0; y < img.height(); ++y) {
        // The shade runs from 160 to 199, so even the blue part with its extra 6 stays at 205 or
        // below. The low alpha lets the grey beneath show through.
        const int shade = 160 + int(rng.bounded(40));
        p.setPen(QColor(shade, shade + 2, shade + 6, 90));
        p.drawLine(0, y, img.width(), y);
    }
    p.setPen(QPen(QColor(90, 90, 96), 2));
    p.drawRoundedRect(QRectF(1, 1, img.width() - 2, img.height() - 2), 8, 8);
    QFont hf(QStringLiteral("DejaVu Sans"));
    hf.setPixelSize(26);
    hf.setBold(true);
    hf.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(hf);
    p.setPen(QColor(40, 40, 60));
    p.drawText(LanguageLayout::Heading, Qt::AlignCenter, QStringLiteral("LANGUAGE"));
    // The index is at once the language number and the position in the Flag and Name arrays, so
    // the layout must follow the order of the language constants.
    for (int i = 0; i < LanguageCount; ++i) {
        drawFlag(p, LanguageLayout::Flag[i], i);
        QRectF name = LanguageLayout::Name[i];
        // Only the left edge moves, to 10 pixels past the flag; the right edge stays, and the name
        // is centred in what remains.
        name.setLeft(LanguageLayout::Flag[i].right() + 10);
        drawUiText(p, name, uiText(QStringLiteral("Lang.Name.%1").arg(i), i), i, 18, QColor(20, 20, 30),
                   TextPlace::Centre, true);
    }
}

// Paints the about picture. The glow fades to black 320 pixels from its centre, so anything
// farther out merges with the black fill. The texts are fixed literals, which is why no language
// is needed.
void drawAbout(QImage& img, int)
{
    img.fill(Qt::black);
    QPainter p;
    beginSmooth(p, img);
    QRadialGradient g(QPointF(300, 200), 320);
    g.setColorAt(0, QColor(30, 34, 60));
    g.setColorAt(1, Qt::black);
    p.fillRect(img.rect(), g);
    // At pitch 7 the box holds 74 x 17 dots, coarser than on the splash, where the pitch is 5.
    drawLedWord(p, QRect(40, 150, 520, 120), QStringLiteral("PIXORA"), QColor(230, 40, 30), 7);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(QColor(180, 190, 220));
    p.drawText(QRect(0, 290, 599, 24), Qt::AlignCenter, QStringLiteral("LED sign board composer"));
}

// Paints one explanation page. The scenery is the same for all pages; only the title and the text
// depend on page and language.
void drawExplain(QImage& img, int page, int lang)
{
    using namespace ExplainLayout;
    img.fill(kDialogKey);
    QPainter p;
    beginSmooth(p, img);
    p.setRenderHint(QPainter::Antialiasing, false); // keep the key colour exact at the edges
    // The board on its stand.
    p.setPen(QPen(QColor(90, 70, 50), 6));
    // The legs come before the board, so the board's border and fill cover their upper ends.
    p.drawLine(Board.left() + 60, Board.bottom(), Board.left() + 40, Board.bottom() + 40);
    p.drawLine(Board.right() - 60, Board.bottom(), Board.right() - 40, Board.bottom() + 40);
    p.setPen(QPen(QColor(120, 120, 130), 6));
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(Board);
    // The presenter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(560, 120), 30, 30);
    p.setBrush(QColor(40, 60, 110));
    p.drawRoundedRect(QRectF(515, 154, 90, 170), 20, 20);
    p.setBrush(QColor(30, 30, 40));
    p.drawRect(QRectF(528, 320, 24, 90));
    p.drawRect(QRectF(568, 320, 24, 90));
    p.setPen(QPen(QColor(40, 60, 110), 14, Qt::SolidLine, Qt::RoundCap));
    // The arm is a single thick line with round ends, drawn after the body so that the shoulder
    // joins it without a gap.
    p.drawLine(QPointF(520, 180), QPointF(472, 230));
    // The bar that carries the buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 84));
    // The bar starts at the board's left edge and ends 8 pixels past the Close button, with 6
    // pixels above and below the height of Next. It follows the layout if the buttons move.
    p.drawRoundedRect(QRectF(Board.left(), Next.top() - 6, Close.right() + 8 - Board.left(), Next.height() + 12), 8, 8);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Page 0 ends here without looking up a text, so the keys start with Explain.1.
    if (page < 1)
        return;
    // Title band and the text.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 40, 140));
    p.drawRoundedRect(Band, 8, 8);
    // The page number is part of the key: page 3 reads Explain.3.Title here and Explain.3.Text
    // below.
    drawUiText(p, Band.adjusted(10, 2, -10, -2), uiText(QStringLiteral("Explain.%1.Title").arg(page), lang), lang, 20,
               Qt::white, TextPlace::Start, true);
    drawUiText(p, QRectF(Board).adjusted(22, 18, -22, -18), uiText(QStringLiteral("Explain.%1.Text").arg(page), lang),
               lang, 19, QColor(20, 20, 60), TextPlace::Start);
}

} // namespace

// Builds the key that registration uses too, so a lookup by model number finds the same picture. A
// model for which controllerModel returns null gives an empty key, which callers have to expect.
QString mainBoardPictureKey(int model)
{
    const ControllerModel* m = controllerModel(model);
    return m ? QStringLiteral("MainBoard.") + QString::fromLatin1(m->pictureKey) : QString();
}

// Registers the pictures of this group with the provider. Nothing is painted here; the loops only
// create callbacks. Keys and sizes are relied on by name elsewhere, so they must agree with the
// list in the header.
void addStartupPictures(PictureProvider& pp)
{
    using namespace SplashLayout;
    pp.add(QStringLiteral("Splash.Background"), {SplashLayout::Width, SplashLayout::Height, false, drawSplash});
    const QColor leds[3] = {QColor(255, 40, 20), QColor(40, 230, 60), QColor(40, 110, 255)};
    // The colour is copied into each callback because the array is gone when this function
    // returns. Key numbers start at 1, the index at 0.
    for (int i = 0; i < 3; ++i)
        pp.add(QStringLiteral("Splash.Led.%1").arg(i + 1),
               {LedWidth, LedHeight, false, [c = leds[i]](QImage& img, int) { drawSplashLed(img, c); }});

    // The picture key comes from the message's identifier, while the text key is written out; the
    // two have to be kept in step by hand.
    addMessage(pp, messagePictureKey(MsgDelete), QStringLiteral("Msg.Delet"), QLatin1Char('?'));
    addMessage(pp, messagePictureKey(MsgCardCreated), QStringLiteral("Msg.Create MMC"), QLatin1Char('!'));
    addMessage(pp, messagePictureKey(MsgCardCancelled), QStringLiteral("Msg.Cancel"), QLatin1Char('!'));

    const QColor face(225, 228, 236);
    const int bw = MessageBoxGeometry::ButtonWidth, bh = MessageBoxGeometry::ButtonHeight;
    // For these four, one string is both the picture key and the text key.
    for (const char* name : {"OK", "Yes", "No", "Cancel"}) {
        const QString key = QStringLiteral("Button.") + QString::fromLatin1(name);
        addButton(pp, key, key, bw, bh, face);
    }
    addButton(pp, QStringLiteral("Button.Save"), QStringLiteral("Button.Save"), 96, 30, QColor(170, 210, 170));
    // Shares the text of Button.Cancel but needs a key of its own, since a key stands for one
    // size.
    addButton(pp, QStringLiteral("Button.CancelWide"), QStringLiteral("Button.Cancel"), 96, 30, QColor(220, 180, 170));
    addButton(pp, QStringLiteral("Button.Close"), QStringLiteral("Button.Close"), 80, 26, face);

    pp.add(QStringLiteral("Access.Background"), {AccessLayout::Width, AccessLayout::Height, true, drawAccess});
    pp.add(QStringLiteral("Setting.Background"), {SettingsLayout::Width, SettingsLayout::Height, true, drawSettings});
    pp.add(QStringLiteral("Setting.Power"), {PowerPanelLayout::Width, PowerPanelLayout::Height, true, drawPowerPanel});

    for (int m = 0; m < ControllerModelCount; ++m) {
        // The callback keeps a reference to this table entry rather than a copy, so the model
        // table has to live as long as the provider may paint.
        const ControllerModel& model = controllerModels()[std::size_t(m)];
        pp.add(mainBoardPictureKey(m), {260, 150, false, [&model](QImage& img, int) {
                                            drawMainBoard(img, QString::fromLatin1(model.rowText), model.maxRows,
                                                          model.fixedOnePlane);
                                        }});
    }
    // The 24 pictures are three groups of eight lines. For example i = 17 becomes Majol.18 with
    // group 17 / 8 = 2 and row 17 % 8 = 1, labelled "L2 6Pin".
    for (int i = 0; i < 24; ++i)
        pp.add(QStringLiteral("Majol.%1").arg(i + 1),
               {32, 16, false, [i](QImage& img, int) { drawMajol(img, i / 8, i % 8); }});
    // Each mounting gets a normal and a pressed picture whose keys differ only in the ending.
    for (int n = 0; n < 3; ++n) {
        pp.add(QStringLiteral("Nasb.%1").arg(n), {64, 64, false, [n](QImage& img, int) { drawNasb(img, n, false); }});
        pp.add(QStringLiteral("Nasb.%1.Down").arg(n),
               {64, 64, false, [n](QImage& img, int) { drawNasb(img, n, true); }});
    }
    for (int d = 1; d <= 7; ++d)
        pp.add(QStringLiteral("Week.%1").arg(d), {64, 16, false, [d](QImage& img, int) { drawWeekday(img, d); }});

    // These two ignore the language and are registered without it, unlike the explanation pages
    // that follow, whose title and text change with it.
    pp.add(QStringLiteral("Language.Background"), {LanguageLayout::Width, LanguageLayout::Height, false, drawLanguage});
    pp.add(QStringLiteral("About.Background"), {AboutLayout::Width, AboutLayout::Height, false, drawAbout});
    for (int page = 0; page <= 4; ++page)
        pp.add(QStringLiteral("Explain.%1").arg(page),
               {ExplainLayout::Width, ExplainLayout::Height, true,
                [page](QImage& img, int lang) { drawExplain(img, page, lang); }});
}

} // namespace px

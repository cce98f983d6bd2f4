/*
 * Paints the building blocks of the interface pictures with QPainter. drawUiText sets the text of
 * button faces and frame captions with fonts from uiFont, shrinking it until it fits, while
 * drawMark picks a font of its own. drawUiText, drawGroupFrame and drawMark work on the caller's
 * painter and restore its pen, font and clip before they return. fillVertical and drawButtonFace
 * open their own painter on the image, so no other painter may be active on it during the call.
 */
#include "foundation/PictureDrawing.h"

#include "foundation/Strings.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTextOption>

#include <algorithm>

namespace px {

QFont uiFont(int lang, int pixelSize, bool bold)
{
    QFont f;
    // Qt tries the families in list order and goes on to the next for a missing family or glyph,
    // so the preferred face of each script stands first.
    if (isRightToLeft(lang))
        f.setFamilies({QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                       QStringLiteral("DejaVu Sans")});
    else
        f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Liberation Sans")});
    // Qt refuses a pixel size of zero or less, hence the lower limit of 1.
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

int drawUiText(QPainter& p, const QRectF& box, const QString& text, int lang, int pixelSize, const QColor& color,
               TextPlace place, bool bold)
{
    const bool rtl = isRightToLeft(lang);
    Qt::Alignment h = Qt::AlignHCenter;
    if (place == TextPlace::Start)
        h = rtl ? Qt::AlignRight : Qt::AlignLeft;
    else if (place == TextPlace::End)
        h = rtl ? Qt::AlignLeft : Qt::AlignRight;
    const int flags = int(h) | Qt::AlignVCenter | Qt::TextWordWrap;

    int size = pixelSize;
    // Measures one size after another until the wrapped text fits. The loop ends at 7 without
    // measuring that size: a request for 9 tries 9 and 8, then settles on 7 even if the text still
    // overflows. A request of 7 or less is used as it is.
    for (; size > 7; --size) {
        const QFontMetricsF fm(uiFont(lang, size, bold));
        const QRectF need = fm.boundingRect(box, flags, text);
        // Half a pixel of slack absorbs fractional font metrics. Width is tested as well because
        // word wrapping cannot break a single long word.
        if (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5)
            break;
    }
    p.save();
    p.setFont(uiFont(lang, size, bold));
    p.setPen(color);
    p.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QTextOption opt(h | Qt::AlignVCenter);
    opt.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    opt.setWrapMode(QTextOption::WordWrap);
    // drawText with a text option ignores vertical centring: place the block.
    const QFontMetricsF fm(p.font());
    const QRectF need = fm.boundingRect(box, flags, text);
    QRectF r = box;
    // A 14 pixel high text in a 20 pixel high box starts 3 pixels down. The lower limit of 0 makes
    // a text that is too high start at the top of the box, not above it.
    r.setTop(box.top() + std::max(0.0, (box.height() - need.height()) / 2));
    p.drawText(r, text, opt);
    p.restore();
    return size;
}

// The painter must be idle on entry and stays active on return, so the image has to outlive it.
// The hints come after begin(), which resets the painter's state.
void beginSmooth(QPainter& p, QImage& img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void fillVertical(QImage& img, const QColor& top, const QColor& bottom)
{
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
}

void drawButtonFace(QImage& img, const QString& caption, int lang, const QColor& face, const QColor& text)
{
    // The rounded face leaves the corners of the picture uncovered; they keep this white.
    img.fill(Qt::white);
    QPainter p;
    beginSmooth(p, img);
    // Half a pixel of inset puts the 1 pixel border on pixel centres, which keeps it sharp and
    // inside the picture.
    const QRectF r = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(135));
    p.setPen(QPen(face.darker(180), 1));
    p.setBrush(g);
    // Low buttons get a smaller radius: 4 at a height of 16, and 5 from a height of 20 upwards.
    const qreal radius = std::min<qreal>(5, img.height() / 4.0);
    p.drawRoundedRect(r, radius, radius);
    // The caption starts at 55 percent of the height, at least 8 pixels: a height of 30 gives 16.
    // drawUiText may still shrink it to the inset box.
    drawUiText(p, r.adjusted(3, 1, -3, -1), caption, lang, std::max(8, int(img.height() * 0.55)), text,
               TextPlace::Centre, true);
}

void drawGroupFrame(QPainter& p, const QRectF& frame, const QString& caption, int lang)
{
    p.save();
    const QFont font = uiFont(lang, 12, true);
    const QFontMetricsF fm(font);
    const qreal capW = caption.isEmpty() ? 0 : std::min(frame.width() - 20, fm.horizontalAdvance(caption) + 10);
    const bool rtl = isRightToLeft(lang);
    const qreal capX = rtl ? frame.right() - 10 - capW : frame.left() + 10;
    // The top line of the frame runs through the middle of the caption's height, not along the top
    // of the given rectangle.
    const qreal y = frame.top() + fm.height() / 2;
    const QPainterPath outline = [&] {
        QPainterPath path;
        path.addRoundedRect(QRectF(frame.left(), y, frame.width(), frame.bottom() - y), 4, 4);
        return path;
    }();
    // The frame line stops short of the caption.
    QRegion clip(frame.toAlignedRect().adjusted(-2, -2, 2, 2));
    clip -= QRegion(QRectF(capX, frame.top(), capW, fm.height()).toAlignedRect());
    p.setClipRegion(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // The pale copy, one pixel down and to the right, has to come first so that the dark line lies
    // over it; the pair looks etched.
    p.drawPath(outline.translated(1, 1));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.drawPath(outline);
    // The caption sits in the area cut out of the clip, so clipping must end before it is drawn.
    p.setClipping(false);
    if (capW > 0)
        drawUiText(p, QRectF(capX, frame.top(), capW, fm.height()), caption, lang, 12, QColor(255, 230, 140),
                   TextPlace::Centre, true);
    p.restore();
}

void drawMark(QPainter& p, const QRectF& box, QChar mark)
{
    p.save();
    // The disc takes the shorter side and is centred: a box of 60 by 40 holds a disc 40 wide.
    const qreal d = std::min(box.width(), box.height());
    const QRectF disc(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    // The bright spot lies up and to the left of the centre, which makes the disc look domed. For
    // a diameter of 42 the shift is 7 pixels and the gradient radius 30.
    QRadialGradient g(disc.center() - QPointF(d / 6, d / 6), d / 1.4);
    g.setColorAt(0, QColor(255, 245, 120));
    g.setColorAt(1, QColor(230, 170, 0));
    // Half of this 2 pixel pen falls outside the disc, so the mark reaches one pixel beyond the
    // box where the two touch.
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(g);
    p.drawEllipse(disc);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(d * 0.72));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 40, 0));
    p.drawText(disc, Qt::AlignCenter, QString(mark));
    p.restore();
}

} // namespace px

#include "platform/TextDrawing.h"

#include "platform/PictureFile.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace px {

namespace {

constexpr int DotsPerMeter96 = 3780; // 96 dpi

QFont makeFont(const FontSpec& f)
{
    QFont font(f.family);
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 1.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A 96-dpi paint device for measuring, so sizes match the drawing.
QImage& measureDevice()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(DotsPerMeter96);
        i.setDotsPerMeterY(DotsPerMeter96);
        return i;
    }();
    return img;
}

Qt::LayoutDirection layoutDirection(const QString& text, TextDirection dir)
{
    switch (dir) {
    case TextDirection::LeftToRight: return Qt::LeftToRight;
    case TextDirection::RightToLeft: return Qt::RightToLeft;
    case TextDirection::Auto: break;
    }
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

TextExtent QtTextDrawer::measure(const QString& text, const FontSpec& f, TextDirection) const
{
    const QFontMetrics fm(makeFont(f), &measureDevice());
    TextExtent e;
    e.width = fm.horizontalAdvance(text);
    e.height = fm.height();
    e.ascent = fm.ascent();
    return e;
}

void QtTextDrawer::draw(Surface& dst, int x, int y, const QString& text, const FontSpec& f, Pixel color,
                        TextDirection dir) const
{
    if (dst.isNull() || text.isEmpty())
        return;
    const QFont font = makeFont(f);
    const QFontMetrics fm(font, &measureDevice());
    const int w = fm.horizontalAdvance(text) + fm.maxWidth();
    const int h = fm.height();
    if (w <= 0 || h <= 0 || w > Surface::MaxSide || h > Surface::MaxSide)
        return;
    // Draw on a key-coloured scratch picture, then copy what the text covered.
    const Pixel key = pixelRgb(color) ^ 0x00FFFFFFu;
    QImage scratch(w, h, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(DotsPerMeter96);
    scratch.setDotsPerMeterY(DotsPerMeter96);
    scratch.fill(QColor::fromRgb(0xFF000000u | key));
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font);
        p.setPen(QColor::fromRgb(0xFF000000u | pixelRgb(color)));
        p.setLayoutDirection(layoutDirection(text, dir));
        QTextOption opt;
        opt.setTextDirection(layoutDirection(text, dir));
        opt.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
        p.drawText(QRectF(0, 0, w, h), text, opt);
    }
    const Surface s = fromQImage(scratch);
    transparentBlt(dst, x, y, w, h, s, 0, 0, w, h, key);
}

const TextDrawer& defaultTextDrawer()
{
    static const QtTextDrawer drawer;
    return drawer;
}

} // namespace px

#include "platform/TextDrawing.h"

#include "platform/PictureFile.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace px {

namespace {

constexpr int DotsPerMeter96 = 3780; // 96 dpi

QFont makeFont(const FontSpec& f, double pointSize)
{
    QFont font(f.family);
    font.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    // A compact line is fitted to the face's ink at fractional sizes, which
    // hinting would snap back by whole rows.
    font.setHintingPreference(f.line == LineFit::Natural ? QFont::PreferFullHinting : QFont::PreferNoHinting);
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

// Draws one line with the top of its line box at the rectangle's top, in
// the reading order asked for.
void paintText(QImage& img, const QFont& font, QRgb colour, const QString& text, TextDirection dir, const QRectF& r)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour));
    p.setLayoutDirection(layoutDirection(text, dir));
    QTextOption opt;
    opt.setTextDirection(layoutDirection(text, dir));
    opt.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    p.drawText(r, text, opt);
}

// Where a compact line puts a face: the font to draw with and the rows from
// the line's top to the baseline.
struct CompactFit {
    double pixelSize = 1.0;
    int baseline = 0;
};

// Rows of ink above and below the baseline of a face's tall and deep letters,
// drawn as text is drawn.
struct Ink {
    int above = 0;
    int below = 0;
    bool found = false;
};

constexpr int InkReferenceSize = 200;

Ink measureInk(const FontSpec& f, double pixelSize)
{
    // The tall strokes of alef, lam and the keheh and gaf bars, the deep
    // tails of yeh, reh and noon, joined and apart (گل کالا یار نان
    // ا ل گ ک ی ر ن); Latin ascenders and descenders.
    static const QString arabic = QStringLiteral(
        "\u06AF\u0644 \u06A9\u0627\u0644\u0627 \u06CC\u0627\u0631 \u0646\u0627\u0646 "
        "\u0627 \u0644 \u06AF \u06A9 \u06CC \u0631 \u0646");
    static const QString latin = QStringLiteral("Hbdfgjpqy");
    const QString& sample = f.line == LineFit::CompactArabic ? arabic : latin;
    const QFont font = makeFont(f, pixelSize * 72.0 / 96.0);
    const QFontMetrics fm(font, &measureDevice());
    const int margin = int(pixelSize) + 2;
    const int w = fm.horizontalAdvance(sample) + 2 * margin;
    const int h = fm.height() + 2 * margin;
    const int baseline = margin + fm.ascent();
    Ink ink;
    if (w > Surface::MaxSide || h > Surface::MaxSide)
        return ink;
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(DotsPerMeter96);
    img.setDotsPerMeterY(DotsPerMeter96);
    img.fill(Qt::black);
    paintText(img, font, qRgb(255, 255, 255), sample, TextDirection::Auto,
              QRectF(margin, margin, w - 2 * margin, h - 2 * margin));
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((row[x] & 0x00FFFFFFu) != 0) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    }
    if (top < 0)
        return ink;
    ink.above = baseline - top;
    ink.below = bottom + 1 - baseline;
    ink.found = ink.above + ink.below > 0;
    return ink;
}

// The font whose tall-to-deep ink fills the compact line's rows, and its
// baseline in them: scaled by the face's ink at a large size.
CompactFit measureFit(const FontSpec& f)
{
    const int rows = compactLineHeight(f.pointSize > 0 ? f.pointSize : 1.0);
    CompactFit fit;
    fit.pixelSize = rows;
    fit.baseline = int(std::lround(rows * 0.8));
    const Ink ref = measureInk(f, InkReferenceSize);
    if (!ref.found)
        return fit;   // a face without these letters: its em on the line
    // The hinting of a small size moves the ink's ends by whole rows, so the
    // largest size near the scaled one whose ink fits is taken.
    const double scaled = double(rows) * InkReferenceSize / double(ref.above + ref.below);
    for (double px = scaled + 1.0; px >= std::max(1.0, scaled - 3.0); px -= 0.25) {
        const Ink ink = measureInk(f, px);
        if (!ink.found)
            continue;
        fit.pixelSize = px;
        fit.baseline = ink.above;
        if (ink.above + ink.below <= rows)
            break;
    }
    return fit;
}

CompactFit compactFit(const FontSpec& f)
{
    static std::mutex mutex;
    static std::map<std::tuple<QString, bool, bool, LineFit, double>, CompactFit> cache;
    const auto key = std::make_tuple(f.family, f.bold, f.italic, f.line, f.pointSize);
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    const CompactFit fit = measureFit(f);
    cache.emplace(key, fit);
    return fit;
}



// The font a spec draws with and the rows from the line's top to its
// baseline.
struct LineFont {
    QFont font;
    int baseline = 0;
    int height = 0;
};

LineFont lineFont(const FontSpec& f)
{
    LineFont l;
    if (f.line == LineFit::Natural) {
        l.font = makeFont(f, f.pointSize);
        const QFontMetrics fm(l.font, &measureDevice());
        l.baseline = fm.ascent();
        l.height = fm.height();
        return l;
    }
    const CompactFit fit = compactFit(f);
    l.font = makeFont(f, fit.pixelSize * 72.0 / 96.0);
    l.baseline = fit.baseline;
    l.height = compactLineHeight(f.pointSize > 0 ? f.pointSize : 1.0);
    return l;
}

} // namespace

int compactLineHeight(double pointSize)
{
    return std::max(1, int(std::lround(pointSize * 4.0 / 3.0)));
}

const QStringList& substituteFaces(LineFit script)
{
    static const QStringList arabic = {QStringLiteral("FreeFarsi"), QStringLiteral("Noto Sans Arabic"),
                                       QStringLiteral("Noto Naskh Arabic"), QStringLiteral("DejaVu Sans")};
    static const QStringList latin = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Noto Sans")};
    return script == LineFit::CompactArabic ? arabic : latin;
}

QString substituteFace(LineFit script, const QStringList& installed)
{
    for (const QString& candidate : substituteFaces(script))
        for (const QString& f : installed)
            if (f.compare(candidate, Qt::CaseInsensitive) == 0)
                return f;
    return {};
}

TextExtent QtTextDrawer::measure(const QString& text, const FontSpec& f, TextDirection) const
{
    const LineFont l = lineFont(f);
    const QFontMetrics fm(l.font, &measureDevice());
    TextExtent e;
    e.width = fm.horizontalAdvance(text);
    e.height = l.height;
    e.ascent = l.baseline;
    return e;
}

void QtTextDrawer::draw(Surface& dst, int x, int y, const QString& text, const FontSpec& f, Pixel color,
                        TextDirection dir) const
{
    if (dst.isNull() || text.isEmpty())
        return;
    const LineFont l = lineFont(f);
    const QFont& font = l.font;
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
    paintText(scratch, font, 0xFF000000u | pixelRgb(color), text, dir, QRectF(0, 0, w, h));
    // The scratch line has the font's own ascent; a compact line moves the
    // baseline to its own row.
    const Surface s = fromQImage(scratch);
    transparentBlt(dst, x, y + l.baseline - fm.ascent(), w, h, s, 0, 0, w, h, key);
}

const TextDrawer& defaultTextDrawer()
{
    static const QtTextDrawer drawer;
    return drawer;
}

} // namespace px

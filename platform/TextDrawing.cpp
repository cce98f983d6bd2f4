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

// Where a compact line puts a face: the font to draw with and the rows from
// the line's top to the baseline.
struct CompactFit {
    double pixelSize = 1.0;
    int baseline = 0;
};

// The ink of a face's tall and deep letters, measured once per face at a
// large size: rows above and below the baseline, per pixel of size.
struct InkBand {
    double above = 0.8;
    double below = 0.2;
};

constexpr int InkReferenceSize = 200;

InkBand measureInk(const FontSpec& f)
{
    // Letters apart, so each shows its isolated form: the tall strokes of
    // alef, lam and the keheh/gaf bars, the deep tails of yeh, reh and noon.
    static const QString arabic = QStringLiteral("\u0627 \u0644 \u06AF \u06A9 \u06CC \u0631 \u0646");
    static const QString latin = QStringLiteral("H b d f g j p q y");
    const QString& sample = f.line == LineFit::CompactArabic ? arabic : latin;
    QFont font(f.family);
    font.setPixelSize(InkReferenceSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font, &measureDevice());
    const int w = fm.horizontalAdvance(sample) + 2 * InkReferenceSize;
    const int h = fm.height() + 2 * InkReferenceSize;
    const int baseline = InkReferenceSize + fm.ascent();
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(InkReferenceSize, baseline), sample);
    }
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
    InkBand band;
    if (top < 0 || bottom <= top)
        return band;   // a face without these letters: a plain 4:1 split
    band.above = double(baseline - top) / InkReferenceSize;
    band.below = double(bottom + 1 - baseline) / InkReferenceSize;
    return band;
}

InkBand inkBand(const FontSpec& f)
{
    static std::mutex mutex;
    static std::map<std::tuple<QString, bool, bool, LineFit>, InkBand> cache;
    const auto key = std::make_tuple(f.family, f.bold, f.italic, f.line);
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    const InkBand band = measureInk(f);
    cache.emplace(key, band);
    return band;
}

// The font whose tall-to-deep ink fills the compact line's rows, and its
// baseline in them.
CompactFit compactFit(const FontSpec& f)
{
    const InkBand ink = inkBand(f);
    const int rows = compactLineHeight(f.pointSize > 0 ? f.pointSize : 1.0);
    CompactFit fit;
    fit.pixelSize = double(rows) / (ink.above + ink.below);
    fit.baseline = int(std::lround(ink.above * fit.pixelSize));
    return fit;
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

/*
 * Turns text into finished LED pictures. A line is drawn once as a white mask, stamped in colour
 * for outline and fill, then either stretched in width or placed on a board-sized picture.
 * Finishing pads the sides to multiples of 8 and forces each channel to 0 or 255; previews take a
 * separate zoom step that changes no source picture. The remaining helpers pick the sizes on
 * offer, the face to draw with when the wanted one is not installed, and a starting size that
 * fits.
 */
#include "texteditors/TextPicture.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"
#include "model/LastTextFont.h"

#include <algorithm>
#include <array>

namespace px {

// The value holds red in its low byte and blue in its third, and the top byte is masked off. Pure
// red (255, 0, 0) becomes (0, 255, 255).
ColorRef InvertColor(ColorRef colour)
{
    const std::uint32_t v = colour.value & 0x00FFFFFFu;
    const int blue = int(v / 65536);
    const int green = int((v % 65536) / 256);
    const int red = int(v % 256);
    return RGB(255 - red, 255 - green, 255 - blue);
}

// Uses the red channel as coverage and copies it into each channel the colour has, so 0xFF0000
// recoloured to yellow gives 0xFFFF00. Only zero or non-zero counts in the colour, not its
// strength. Green and blue already in the picture are lost, and pixels without red turn black.
void ChangTextColor(Surface& pic, ColorRef colour)
{
    const std::uint32_t r = colour.red() > 0 ? 1 : 0;
    const std::uint32_t g = colour.green() > 0 ? 1 : 0;
    const std::uint32_t b = colour.blue() != 0 ? 1 : 0;
    Pixel* p = pic.data();
    const std::size_t n = std::size_t(pic.width()) * std::size_t(pic.height());
    if (pic.isNull())
        return;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t R = std::uint32_t(pixelRed(p[i]));
        p[i] = ((R * r) << 16) | ((R * g) << 8) | (R * b);
    }
}

// Channels are judged separately, so mixed colours survive: at level 128, a channel of 127 goes to
// 0 and 128 goes to 255.
void PicThreshold(Surface& pic, int level)
{
    if (pic.isNull())
        return;
    std::array<std::uint32_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = i < level ? 0u : 255u;
    Pixel* p = pic.data();
    const std::size_t n = std::size_t(pic.width()) * std::size_t(pic.height());
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel v = p[i];
        p[i] = (table[std::size_t(pixelRed(v))] << 16) | (table[std::size_t(pixelGreen(v))] << 8)
               | table[std::size_t(pixelBlue(v))];
    }
}

// Ties go to the even number: w = 25 with s = 10 adds 2.5, rounded to 2, giving 27. A stretch of
// -100 or less gives zero or a negative width, so callers clamp the result to at least 1.
int stretchedWidth(int w, int s)
{
    return w + int(roundHalfEven(double(w) / 100.0 * double(s)));
}

PassColours passColours(const TextColours& c, bool finalRender)
{
    const bool blackBack = c.back == LedBlackRef;
    const bool hasOutline = c.marge != LedBlackRef;
    PassColours p;
    // Recolouring repaints the whole picture from its red channel, so it is chosen only over a
    // black background, which it leaves black. The pass concerned is then stamped in red to give
    // it full coverage. At most one of the two recolour flags is set.
    p.recolourOutline = hasOutline && finalRender && blackBack;
    p.outline = p.recolourOutline ? LedRedRef.toPixel() : c.marge.toPixel();
    p.recolourFill = !hasOutline && finalRender && blackBack;
    if (hasOutline)
        p.fill = c.fore.toPixel();
    else
        p.fill = p.recolourFill ? LedRedRef.toPixel() : c.fore.toPixel();
    return p;
}

namespace {

constexpr int OutlineReach = 2;

} // namespace

// Copies the colour wherever the mask is not black, without blending, so faint edge pixels count
// in full. The loop bounds are clipped to both surfaces; with x = -2, destination column 0 reads
// mask column 2.
void stampMask(Surface& dst, const Surface& mask, int x, int y, Pixel colour)
{
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(dst.width(), x + mask.width());
    const int y1 = std::min(dst.height(), y + mask.height());
    for (int yy = y0; yy < y1; ++yy) {
        const Pixel* m = mask.row(yy - y);
        Pixel* d = dst.row(yy);
        for (int xx = x0; xx < x1; ++xx)
            if (m[xx - x] != 0)
                d[xx] = colour;
    }
}

Surface renderTextLine(const TextDrawer& drawer, const TextLineStyle& style, int height)
{
    const QString S = QLatin1Char(' ') + style.text + QLatin1Char(' ');
    const TextDirection dir = style.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    const int width = std::clamp(drawer.measure(S, style.font, dir).width, 1, Surface::MaxSide);
    const int h = std::clamp(height, 1, Surface::MaxSide);
    Surface pic(width, h, style.colours.back.toPixel());

    // The glyphs are drawn once into a mask with room for the outline's
    // reach; the 25 outline copies and the fill are stamped from it, which
    // is what drawing the text 26 times would give.
    Surface mask(width + 2 * OutlineReach, h + 2 * OutlineReach, colors::Black);
    // The vertical offset is applied here, inside the mask, so outline and fill shift together.
    drawer.draw(mask, OutlineReach, OutlineReach + style.upDown, S, style.font, colors::White, dir);

    paintTextPasses(pic, mask, OutlineReach, style.colours, style.finalRender);
    return pic;
}

void paintTextPasses(Surface& pic, const Surface& mask, int reach, const TextColours& colours, bool finalRender)
{
    const PassColours pc = passColours(colours, finalRender);
    // Subtracting reach cancels the mask's border, so the copies land 2 pixels or less from the
    // glyph's own place on each axis. A black outline is stamped too, and shows on a coloured
    // background.
    for (int dy = -OutlineReach; dy <= OutlineReach; ++dy)
        for (int dx = -OutlineReach; dx <= OutlineReach; ++dx)
            stampMask(pic, mask, dx - reach, -dy - reach, pc.outline);
    // This must come before the fill is stamped, or the fill would be recoloured along with the
    // outline.
    if (pc.recolourOutline)
        ChangTextColor(pic, colours.marge);
    stampMask(pic, mask, -reach, -reach, pc.fill);
    if (pc.recolourFill)
        ChangTextColor(pic, colours.fore);
}

Surface stretchText(const Surface& line, int s)
{
    const int w = line.width();
    const int b = std::clamp(stretchedWidth(w, s), 1, Surface::MaxSide);
    Surface out(b, std::max(1, line.height()), colors::Black);
    stretchBlt(out, 0, 0, b, line.height(), line, 0, 0, w, line.height());
    return out;
}

Surface placeCentred(const Surface& line, int W, int H, bool fit, int s)
{
    Surface out(std::clamp(W, 1, Surface::MaxSide), std::clamp(H, 1, Surface::MaxSide), colors::Black);
    if (line.isNull())
        return out;
    // Fitting fills the board in both directions and ignores the stretch s.
    if (fit) {
        stretchBlt(out, 0, 0, out.width(), out.height(), line, 0, 0, line.width(), line.height());
        return out;
    }
    const int b = std::clamp(stretchedWidth(line.width(), s), 1, Surface::MaxSide);
    const int diff = out.width() - b;
    const int x = diff >= 0 ? diff / 2 : -((-diff + 1) / 2);   // a half pixel rounds down
    stretchBlt(out, x, 0, b, out.height(), line, 0, 0, line.width(), line.height());
    return out;
}

// A null picture becomes an 8 x 8 black one, so the result always has pixels. Thresholding comes
// last and covers the padding as well.
Surface finishPicture(Surface picture)
{
    if (picture.isNull())
        picture = Surface(8, 8, colors::Black);
    picture.resize(roundUpTo8(picture.width()), roundUpTo8(picture.height()), colors::Black);
    PicThreshold(picture, 128);
    return picture;
}

// Picks the largest zoom from 3 down to 1 that fits: a side of 100 in a frame of 290 gives 2, as
// 300 is too much. A side larger than the frame still gets 1.
int previewZoom(int side, int frameSide)
{
    int z = 3;
    while (z > 0 && z * side > frameSide)
        --z;
    return z < 1 ? 1 : z;
}

Surface zoomPreview(const Surface& picture, int Z)
{
    Z = std::max(1, Z);
    const int w = std::min(picture.width() * Z, Surface::MaxSide);
    const int h = std::min(picture.height() * Z, Surface::MaxSide);
    if (picture.isNull() || w <= 0 || h <= 0)
        return {};
    Surface out(w, h, colors::Black);
    // The target size is passed unclamped, so the scale stays exactly Z even when the output was
    // cut to MaxSide.
    stretchBlt(out, 0, 0, picture.width() * Z, picture.height() * Z, picture, 0, 0, picture.width(),
               picture.height());
    // The grid takes the first column and row of each cell, leaving 2 x 2 visible pixels at zoom
    // 3. At zoom 1 it would black out everything.
    if (Z > 1) {
        for (int x = 0; x < w; x += Z)
            out.fillRect(x, 0, 1, h, colors::Black);
        for (int y = 0; y < h; y += Z)
            out.fillRect(0, y, w, 1, colors::Black);
    }
    return out;
}

// Sizes run from 8 to one and a half times the height, at most 255: a height of 32 gives 8 to 48,
// and a height of 4 gives an empty list.
QStringList fontSizeList(int H)
{
    QStringList list;
    const int last = std::min(255, int(roundHalfEven(1.5 * double(H))));
    for (int s = 8; s <= last; ++s)
        list << QString::number(s);
    return list;
}

namespace {

bool hasArabicScript(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF))
            return true;
    }
    return false;
}

} // namespace

// An installed face matches regardless of case and is returned in its installed spelling.
// Otherwise the text's script decides the substitute, one Arabic-script character being enough. If
// no substitute is found, the requested name is kept.
DrawingFace drawingFace(const QString& face, const QString& text, const QStringList& installed)
{
    for (const QString& f : installed)
        if (!f.isEmpty() && f.compare(face, Qt::CaseInsensitive) == 0)
            return {f, LineFit::Natural};
    DrawingFace d;
    d.line = hasArabicScript(text) ? LineFit::CompactArabic : LineFit::CompactLatin;
    d.family = substituteFace(d.line, installed);
    if (d.family.isEmpty())
        d.family = face;
    return d;
}

// A remembered size, an installed face or a height of zero or less returns the stored size
// unmeasured. Only a substituted face is measured and shrunk.
double startSizeFor(const LastTextFont& last, const QStringList& installed, const TextDrawer& drawer, int height)
{
    if (last.remembered || installed.contains(last.face, Qt::CaseInsensitive) || height <= 0)
        return last.size;
    // Both scripts' substitutes must fit: Farsi, and Latin letters.
    static const std::array<QString, 2> samples = {QStringLiteral("\u0633\u0644\u0627\u0645 19"),
                                                   QStringLiteral("Hg 19")};
    const auto fits = [&](double size) {
        for (const QString& sample : samples) {
            const DrawingFace d = drawingFace(last.face, sample, installed);
            FontSpec f;
            f.family = d.family;
            f.line = d.line;
            f.bold = last.bold;
            f.italic = last.italic;
            f.pointSize = size;
            if (drawer.measure(sample, f).height > height)
                return false;
        }
        return true;
    };
    const int start = int(roundHalfEven(last.size));
    if (fits(start))
        return last.size;
    // Tries whole sizes downwards and takes the first at which both samples fit. From 12 it tests
    // 11, 10 and 9, then settles for 8 without measuring it.
    for (int size = start - 1; size > 8; --size)
        if (fits(size))
            return size;
    return 8;
}

} // namespace px

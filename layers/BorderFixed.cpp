// The graphic fixed border: eleven designs drawn for the board's size from
// outlines and from ornament pieces of their templates, and the player that
// lays the current picture of a design over the finished frame.
#include "foundation/Numeric.h"
#include "layers/BorderFrames.h"
#include "platform/PictureFile.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace px {

namespace {

constexpr Pixel Red = makePixel(255, 0, 0);
constexpr Pixel Black = colors::Black;
constexpr Pixel White = colors::White;

// The drawing operations of the designs, on the frame picture.
struct Canvas {
    Surface& f;
    const Surface& t;

    // The one-pixel outline between two corners, both included.
    void box(int x1, int y1, int x2, int y2, Pixel p)
    {
        drawRect(f, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, p);
    }
    void filled(int x1, int y1, int x2, int y2, Pixel p)
    {
        f.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, p);
    }
    // A template rectangle onto a frame rectangle, scaled, white left out.
    void piece(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
    {
        transparentBlt(f, dx, dy, dw, dh, t, sx, sy, sw, sh, White);
    }
};

int nearestInt(double v)
{
    return int(toWhole(v));
}

int designHeight(int design, int H, const Surface& templ)
{
    switch (design) {
    case 4: return std::max(templ.height() / 48, 1) * H;
    case 9:
    case 10: return 2 * H;
    default: return H;
    }
}

void drawVine(Canvas& c, int W, int H, int cells)
{
    for (int i = 0; i < cells; ++i) {
        const int top = i * H;
        if (H >= 48) {
            c.piece(0, H * (i + 1) - 48, 74, 48, 0, 48 * i, 74, 48);
            c.piece(W - 30, top, 30, 48, 102, 48 * i, 30, 48);
        } else {
            c.piece(0, top, 74, H, 0, 48 * i + 48 - H, 74, H);
            c.piece(W - 30, top, 30, H, 102, 48 * i, 30, H);
        }
    }
}

} // namespace

void drawFixedDesign(int design, int W, int H, const Surface& templ, PictureBox& frame)
{
    frame.backColor = White;
    frame.picture = Surface();
    const int height = (design >= 1 && design <= FixedDesignCount) ? designHeight(design, H, templ) : H;
    frame.image = Surface(std::max(W, 0), std::max(height, 0), White);
    if (W <= 0 || H <= 0 || design < 1 || design > FixedDesignCount)
        return;
    Canvas c{frame.image, templ};
    switch (design) {
    case 1:
        c.piece(0, H - 48, 64, 48, 0, 0, 64, 48);
        if (H > 32)
            c.piece(W - 64, 0, 64, 48, 64, 0, 64, 48);
        break;
    case 2: {
        const int x0 = nearestInt((W - 224) / 2.0);
        c.piece(x0, 0, 224, 13, 0, 0, 224, 13);
        c.piece(x0, H - 13, 224, 13, 0, 13, 224, 13);
        break;
    }
    case 3:
        c.piece(0, 0, 224, 128, 0, 0, 224, 128);
        break;
    case 4:
        drawVine(c, W, H, templ.height() / 48);
        break;
    case 5:
        c.box(0, 0, W - 1, H - 3, Red);
        c.box(1, 1, W - 2, H - 4, Black);
        c.filled(0, H - 2, W, H - 1, Black);
        c.piece(W - 32, H - 32, 32, 32, 0, 0, 32, 32);
        break;
    case 6:
        c.box(0, 0, W - 1, H - 1, Red);
        c.box(1, 1, W - 2, H - 2, Black);
        if (H == 32) {
            c.piece(0, 0, 32, H, 0, 112, 32, 32);
            c.piece(W - 32, 0, 32, H, 32, 112, 32, 32);
        } else {
            c.box(2, 2, W - 3, H - 3, Red);
            c.box(3, 3, W - 4, H - 4, Red);
            if (H == 48) {
                c.piece(0, 0, 32, H, 0, 64, 32, 48);
                c.piece(W - 32, 0, 32, H, 32, 64, 32, 48);
            } else {
                c.piece(0, 0, 32, H, 0, 0, 32, 64);
                c.piece(W - 32, 0, 32, H, 32, 0, 32, 64);
            }
        }
        break;
    case 7: {
        c.box(0, 0, W - 1, H - 1, Red);
        c.box(1, 1, W - 2, H - 2, Red);
        c.box(2, 2, W - 3, H - 3, Black);
        const int y0 = H == 32 ? 112 : H == 48 ? 64 : 0;
        const int r = H == 32 ? 32 : H == 48 ? 48 : 64;
        c.piece(0, 0, 10, H, 0, y0, 10, r);
        c.piece(W - 54, 0, 54, H, 10, y0, 54, r);
        break;
    }
    case 8: {
        c.filled(0, 0, 15, H - 1, Black);
        c.filled(W - 16, 0, W - 1, H - 1, Black);
        const int y0 = nearestInt((H - 64) / 2.0);
        c.piece(0, y0, 16, 64, 0, 0, 16, 64);
        c.piece(W - 16, y0, 16, 64, 16, 0, 16, 64);
        c.box(14, 0, W - 15, H - 1, Red);
        break;
    }
    case 9:
    case 10: {
        c.box(0, 0, W - 1, H - 1, Red);
        c.box(1, 1, W - 2, H - 2, Black);
        c.box(0, H, W - 1, 2 * H - 1, Red);
        c.box(1, H + 1, W - 2, 2 * H - 2, Black);
        const int cs = H <= 48 ? 16 : 32;
        for (int pic = 0; pic < 2; ++pic) {
            const int t = pic * H;
            // The template's corners of this picture: 32-pixel ones from row 0, 16-pixel ones from row 128.
            const int sy = cs == 32 ? pic * 64 : 128 + pic * 32;
            c.piece(0, t, cs, cs, 0, sy, cs, cs);
            c.piece(W - cs, t, cs, cs, cs, sy, cs, cs);
            c.piece(0, t + H - cs, cs, cs, 0, sy + cs, cs, cs);
            c.piece(W - cs, t + H - cs, cs, cs, cs, sy + cs, cs, cs);
        }
        break;
    }
    case 11:
        c.box(0, 0, W - 11, H - 1, Red);
        c.box(1, 1, W - 12, H - 2, Black);
        c.filled(W - 10, 0, W - 1, H - 1, Black);
        c.piece(0, 0, 6, 6, 0, 0, 6, 6);
        c.piece(0, H - 6, 6, 6, 0, 26, 6, 6);
        c.piece(W - 16, 0, 6, 6, 48, 0, 6, 6);
        c.piece(W - 29, H - 26, 29, 26, 35, 6, 29, 26);
        break;
    default:
        break;
    }
}

void Create_Gab_FixImage(const BorderContext& c, const FixedBorderTemplates& templates, BorderPictures& b,
                         BorderSurfaces& s)
{
    const LstItem& item = c.item;
    // 1. Nothing to do while the item and the board are those of the last build.
    const BorderCache& k = b.cache;
    if (k.FrameNegativ == item.FrameNegativ && k.ColorCharchob == item.ColorCharchob
        && k.MoveOrFixeFrame == item.MoveOrFixeFrame && k.CharChobFix == item.CharChobFix && k.W == c.W
        && k.H == c.H)
        return;
    // 2. The template.
    const int d = item.CharChobFix;
    if (d >= 1 && d <= int(templates.size()))
        b.Pic_FrameFixImageOrginal.load(templates[std::size_t(d - 1)]);
    else
        b.Pic_FrameFixImageOrginal.load(Surface());
    // 3, 4. The design on a white picture.
    drawFixedDesign(d, c.W, c.H, b.Pic_FrameFixImageOrginal.image, s.Pic_FrameFixImage);
    // 5. The cache (the library generation is kept: the classic border's pictures are not touched).
    b.cache.store(item, c.W, c.H, b.cache.library);
}

void ShowGabFixImage(const LstItem& item, int W, int H, double FramePhase, const PictureBox& fixed,
                     PictureBox& Pic_Show)
{
    const int F = fixed.height();
    if (H <= 0 || F < H || fixed.width() <= 0)
        return;
    // 1, 2. The picture of the stack by the phase; the last one stays.
    const int k = F / H;
    std::int64_t y;
    if (float(k) > float(FramePhase))
        y = std::int64_t(std::floor(std::max(FramePhase, 0.0))) * H;
    else
        y = F - H;
    // 3. Designs 9 and 10 take turns every 10 units of phase.
    if (item.CharChobFix == 9 || item.CharChobFix == 10) {
        const std::int64_t n = toWhole(double(F) / H);
        if (n > 0)
            y = (std::max<std::int64_t>(toWhole(FramePhase / 10), 0) % n) * H;
    }
    // 4. A 16-bit row; the window stretched to the board.
    y = wrap16(y);
    if (y < 0 || y + H > F)
        return;
    transparentBlt(Pic_Show.image, 0, 0, W, H, fixed.image, 0, int(y), fixed.width(), H, colors::White);
}

FixedBorderTemplates loadFixedBorderTemplates(const QString& shareDir)
{
    FixedBorderTemplates t;
    for (int d = 1; d <= FixedDesignCount; ++d) {
        PictureResult r = loadPicture(shareDir + QStringLiteral("/FrameFix/%1.bmp").arg(d, 2, 10, QLatin1Char('0')));
        t.push_back(r.ok() ? std::move(r.surface) : Surface());
    }
    return t;
}

std::vector<Surface> fixedDesignPreviews(const FixedBorderTemplates& templates)
{
    constexpr int W = 128, H = 32;
    std::vector<Surface> previews;
    for (int d = 1; d <= FixedDesignCount; ++d) {
        PictureBox frame;
        const Surface none;
        drawFixedDesign(d, W, H, d <= int(templates.size()) ? templates[std::size_t(d - 1)] : none, frame);
        PictureBox board(W, H, makePixel(24, 24, 24));
        LstItem item;
        item.CharChobFix = std::int16_t(d);
        // The vine is shown grown; the other designs with their first picture.
        const double phase = d == 4 ? 1e6 : 0;
        ShowGabFixImage(item, W, H, phase, frame, board);
        previews.push_back(board.image);
    }
    return previews;
}

} // namespace px

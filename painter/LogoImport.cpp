/*
 * Reads a logo picture, scales it to a preview, cuts a crop from that preview, recolours it and
 * draws it centred on a box of the edited picture's size. Free functions do the arithmetic and
 * LogoImportModel keeps the state between them. Its calls run in order: layout, then release or
 * takeWhole, which fills crop_ and opens page 2. After that the colour setters rebuild adjusted_,
 * the size setters change only the percentages, and PicEnd combines the two. Nothing sets page2_
 * back, so another crop needs a new model.
 */
#include "painter/LogoImport.h"

#include "painter/PaintDocument.h"
#include "platform/PictureFile.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace px {

LogoPicture readLogoPicture(const QString& path)
{
    LogoPicture f;
    const auto tooLarge = [](qint64 w, qint64 h) {
        return w > Surface::MaxSide || h > Surface::MaxSide || w * h > LogoLimits::MaxPixels;
    };
    const QSize size = QImageReader(path).size();
    // The size is invalid when the reader can't tell it without decoding; such a file passes here
    // and is measured again once loaded.
    if (size.isValid() && tooLarge(size.width(), size.height())) {
        f.error = LogoFileError::TooLarge;
        return f;
    }
    PictureResult r = loadPicture(path);
    if (!r.ok() || r.surface.isNull()) {
        f.error = LogoFileError::NotPicture;
        return f;
    }
    if (tooLarge(r.surface.width(), r.surface.height())) {
        f.error = LogoFileError::TooLarge;
        return f;
    }
    f.picture = std::move(r.surface);
    return f;
}

namespace {

int nearest(double v)
{
    // The clamp keeps the value within int range before the cast. Under the default rounding mode
    // halves go to the even neighbour, so 16.5 gives 16 and 17.5 gives 18.
    return int(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// Steps of 0.01 needed until a side of `size` fits `box`.
std::int64_t stepsToFit(std::int64_t size, std::int64_t box)
{
    // Otherwise 100 * (size - box) / size is rounded up in whole numbers, free of floating-point
    // error. Size 300 in box 200: 10299 / 300 = 34, and 66 % of 300 is 198, while 67 % would be
    // 201.
    if (size <= box)
        return 0;
    // (100 - k) * size <= 100 * box
    return (100 * (size - box) + size - 1) / size;
}

std::uint8_t clampByte(int v)
{
    return std::uint8_t(std::clamp(v, 0, 255));
}

} // namespace

double previewFactor(int LW, int LH, int BW, int BH)
{
    if (LW <= 0 || LH <= 0 || BW <= 0 || BH <= 0)
        return 1.0;
    const std::int64_t k = std::max(stepsToFit(LW, BW), stepsToFit(LH, BH));
    // k reaches 100 only when a side is more than 100 times its box, where the factor would drop
    // to 0.
    if (k < 100)
        return 1.0 - 0.01 * double(k);
    // Far larger than the box: the exact fit.
    return std::min(double(BW) / LW, double(BH) / LH);
}

PreviewSize previewSize(int LW, int LH, double f)
{
    return {std::max(1, nearest(f * LW)), std::max(1, nearest(f * LH))};
}

std::optional<Rect> CropCorners::release(double x, double y, int previewW, int previewH)
{
    // The upper bound is previewW itself, not previewW - 1: corners are edges between pixels, so 0
    // and previewW select the full width.
    const int cx = std::clamp(int(std::floor(std::clamp(x, -1e9, 1e9))), 0, std::max(0, previewW));
    const int cy = std::clamp(int(std::floor(std::clamp(y, -1e9, 1e9))), 0, std::max(0, previewH));
    if (!Bol_FirstPoint) {
        SelectX1 = cx;
        SelectY1 = cy;
        Bol_FirstPoint = true;
        return std::nullopt;
    }
    SelectX2 = cx;
    SelectY2 = cy;
    if (SelectX1 > SelectX2)
        std::swap(SelectX1, SelectX2);
    if (SelectY1 > SelectY2)
        std::swap(SelectY1, SelectY2);
    const int w = SelectX2 - SelectX1, h = SelectY2 - SelectY1;
    // Bol_FirstPoint stays set after an empty selection, so the next release is tried as the
    // second corner again.
    if (w == 0 || h == 0)
        return std::nullopt;
    return Rect{SelectX1, SelectY1, w, h};
}

namespace {

struct ColorTables {
    std::array<std::uint8_t, 256> vozoh{}, red{}, green{}, blue{}, light{};
    explicit ColorTables(const LogoColors& c)
    {
        // A channel value below the threshold becomes 0 and the others pass unchanged, so
        // threshold 1 changes nothing.
        const int v = std::clamp(c.threshold, 1, 255);
        for (int i = 0; i < 256; ++i) {
            vozoh[i] = std::uint8_t(i < v ? 0 : i);
            red[i] = clampByte(i + std::clamp(c.red, -100, 100));
            green[i] = clampByte(i + std::clamp(c.green, -100, 100));
            blue[i] = clampByte(i + std::clamp(c.blue, -100, 100));
            light[i] = clampByte(i + std::clamp(c.light, -100, 100));
        }
    }
    Pixel apply(Pixel p, int colorCount) const
    {
        // The threshold comes before the offset. With threshold 50 and red +20, a red of 40
        // becomes 0 and then 20, while 60 becomes 80.
        int r = red[vozoh[pixelRed(p)]];
        int g = green[vozoh[pixelGreen(p)]];
        int b = blue[vozoh[pixelBlue(p)]];
        if (colorCount == 1) {
            // One colour: the mean of the three adjusted channels goes through the light table
            // twice, clamped each time, and only then through level4. With light 30, a grey of 100
            // enters level4 as 160. In the other branch level4 comes first and light is added
            // once.
            const int grey = nearest(g / 3.0 + r / 3.0 + b / 3.0);
            return makePixel(level4(light[light[std::clamp(grey, 0, 255)]]), 0, 0);
        }
        return makePixel(light[level4(r)], light[level4(g)], light[level4(b)]);
    }
};

} // namespace

Pixel changColorPixel(Pixel p, const LogoColors& c, int colorCount)
{
    return ColorTables(c).apply(p, colorCount);
}

Surface ChangColor(const Surface& crop, const LogoColors& c, int colorCount)
{
    // The tables are built once; each pixel is looked up, never drawn.
    const ColorTables t(c);
    Surface out = crop;
    Pixel* p = out.data();
    // A null surface gives a count of 0, so the loop never touches its data.
    const std::size_t n = out.isNull() ? 0 : std::size_t(out.width()) * std::size_t(out.height());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = t.apply(p[i], colorCount);
    return out;
}

int clampPercent(int v)
{
    return std::clamp(v, LogoLimits::MinPercent, LogoLimits::MaxPercent);
}

Rect Placement::rect() const
{
    return {nearest(x), nearest(y), std::max(1, nearest(w)), h};
}

Placement placeLogo(int OW, int OH, int EW, int EH, int widthPercent, int heightPercent)
{
    Placement p;
    // The width stays fractional while the height is rounded at once. A 33 x 33 crop at 50 % on a
    // 64 wide box gets w = 16.5, h = 16 and x = 23.75; rect() draws it 16 wide from 24. A logo
    // larger than the box gets a negative x or y and stays centred.
    p.w = clampPercent(widthPercent) / 100.0 * OW;
    p.h = nearest(clampPercent(heightPercent) / 100.0 * OH);
    p.w = std::max<double>(p.w, LogoLimits::MinPlaced);
    p.h = std::max(p.h, LogoLimits::MinPlaced);
    p.x = (EW - p.w) / 2;
    p.y = (EH - p.h) / 2.0;
    return p;
}

SliderPair fitPreset(int preset, int OW, int OH, int EW, int EH)
{
    // The percentage is limited to 10..200, so a preset can't always fill the box: a 16 pixel crop
    // for a 64 pixel side would need 400 % and gets 200.
    auto pct = [](int edited, int crop) { return crop > 0 ? clampPercent(nearest(edited * 100.0 / crop)) : 100; };
    switch (preset) {
    case 1: return {pct(EW, OW), pct(EH, OH)};
    // Using one side's percentage for both directions keeps the proportions.
    case 2: return {pct(EH, OH), pct(EH, OH)};
    case 3: return {pct(EW, OW), pct(EW, OW)};
    default: return {100, 100};
    }
}

Surface composeLogo(const Surface& adjusted, int EW, int EH, const Placement& p)
{
    Surface out(std::max(1, EW), std::max(1, EH));
    const Rect r = p.rect();
    stretchBlt(out, r.x, r.y, r.w, r.h, adjusted, 0, 0, adjusted.width(), adjusted.height());
    return out;
}

} // namespace px

namespace px {

LogoImportModel::LogoImportModel(Surface logo, int editedW, int editedH, int colorCount)
    : logo_(std::move(logo))
    , ew_(std::max(1, editedW))
    , eh_(std::max(1, editedH))
    , colorCount_(colorCount)
{
}

void LogoImportModel::layout(int BW, int BH)
{
    // A half-made selection is dropped because its coordinates belong to the old preview size. On
    // page 2 the preview stays as it is, since the crop has already been taken.
    corners_.reset();
    if (page2_)
        return;
    const double f = previewFactor(logo_.width(), logo_.height(), std::max(1, BW), std::max(1, BH));
    const PreviewSize s = previewSize(logo_.width(), logo_.height(), f);
    preview_ = Surface(s.width, s.height);
    stretchBlt(preview_, 0, 0, s.width, s.height, logo_, 0, 0, logo_.width(), logo_.height());
}

bool LogoImportModel::release(double x, double y)
{
    if (page2_)
        return false;
    const std::optional<Rect> r = corners_.release(x, y, preview_.width(), preview_.height());
    if (!r)
        return false;
    openPage2(*r);
    return true;
}

void LogoImportModel::takeWhole()
{
    if (!page2_)
        openPage2(CropCorners::whole(preview_.width(), preview_.height()));
}

void LogoImportModel::openPage2(const Rect& r)
{
    // The crop is cut from the scaled preview, not from logo_, so its size, on which the placement
    // percentages work, is in preview pixels. It must be in place before ChangColor reads it.
    crop_ = Surface(r.w, r.h);
    bitBlt(crop_, 0, 0, r.w, r.h, preview_, r.x, r.y);
    page2_ = true;
    ChangColor();
}

void LogoImportModel::ChangColor()
{
    // Starts from the untouched crop_ each time, so repeated slider moves don't add up.
    adjusted_ = px::ChangColor(crop_, colors_, colorCount_);
}

void LogoImportModel::setColorSlider(int channel, int value)
{
    value = std::clamp(value, -100, 100);
    if (CheckRGB) {
        colors_.red = colors_.green = colors_.blue = value;
    } else if (channel == 0) {
        colors_.red = value;
    } else if (channel == 1) {
        colors_.green = value;
    } else {
        colors_.blue = value;
    }
    ChangColor();
}

void LogoImportModel::setLight(int value)
{
    colors_.light = std::clamp(value, -100, 100);
    ChangColor();
}

void LogoImportModel::setThreshold(int value)
{
    colors_.threshold = std::clamp(value, 1, 255);
    ChangColor();
}

void LogoImportModel::chooseFit(int preset)
{
    preset_ = std::clamp(preset, 0, 3);
    // Worked out from the crop as it is now, so a preset should be chosen after page 2 has opened.
    sizes_ = px::fitPreset(preset_, crop_.width(), crop_.height(), ew_, eh_);
}

void LogoImportModel::setSize(int widthPercent, int heightPercent)
{
    sizes_ = {clampPercent(widthPercent), clampPercent(heightPercent)};
    // -1 marks sizes that come from no preset.
    preset_ = -1;
    Int_FitMode = -1;
}

Placement LogoImportModel::placement() const
{
    return placeLogo(crop_.width(), crop_.height(), ew_, eh_, sizes_.width, sizes_.height);
}

Surface LogoImportModel::PicEnd() const
{
    return composeLogo(adjusted_, ew_, eh_, placement());
}

} // namespace px

#pragma once
// The logo import without its window: the page 1 preview factor, the crop by
// two clicks, the colour adjustment of the crop to what the LEDs can show,
// and its placement at a width and height percentage on a black box of the
// edited picture's size.
#include "platform/Surface.h"

#include <QString>

#include <optional>

namespace px {

namespace LogoLimits {
constexpr int MinPercent = 10;
constexpr int MaxPercent = 200;
constexpr int MinPlaced = 5;      // the placed picture is never smaller
// A picture file beyond this many pixels is refused (about 256 MB of pixels).
constexpr long long MaxPixels = 64LL * 1024 * 1024;
} // namespace LogoLimits

// A logo picture file read for the import: the picture, or why not. A file
// whose claimed or decoded size is beyond Surface::MaxSide on a side or
// LogoLimits::MaxPixels in all is too large; the claimed size is checked
// before anything is decoded.
enum class LogoFileError { None, TooLarge, NotPicture };
struct LogoPicture {
    Surface picture;
    LogoFileError error = LogoFileError::None;
};
LogoPicture readLogoPicture(const QString& path);

// The preview factor of a LW x LH picture in a BW x BH box: the largest of
// 1.00, 0.99, 0.98 ... at which the picture fits in both directions; for a
// picture more than a hundred times the box the exact fitting factor, so it
// is never zero or negative.
double previewFactor(int LW, int LH, int BW, int BH);

// The preview size at factor f (at least 1 x 1).
struct PreviewSize {
    int width = 1;
    int height = 1;
};
PreviewSize previewSize(int LW, int LH, double f);

// The two-click crop on the page 1 preview of previewW x previewH pixels.
class CropCorners {
public:
    void reset() { Bol_FirstPoint = false; }
    // A release at (x, y): the first corner, or the second one. Returns the
    // crop once both corners span at least one pixel each way. Corners are
    // kept within the preview.
    std::optional<Rect> release(double x, double y, int previewW, int previewH);
    // Enter: the whole preview.
    static Rect whole(int previewW, int previewH) { return {0, 0, previewW, previewH}; }

    bool Bol_FirstPoint = false;
    int SelectX1 = 0, SelectY1 = 0, SelectX2 = 0, SelectY2 = 0;
};

// Slider values of the colour adjustment.
struct LogoColors {
    int red = 0, green = 0, blue = 0;   // -100..100
    int light = 0;                      // -100..100
    int threshold = 1;                  // 1..255
};

// The crop turned into LED colours (one-colour boards get a red grey scale).
Surface ChangColor(const Surface& crop, const LogoColors& c, int colorCount);
// One pixel of the same pipeline.
Pixel changColorPixel(Pixel p, const LogoColors& c, int colorCount);

// Where the adjusted crop goes on the result box of EW x EH.
struct Placement {
    double w = 0;     // fractional, as the slider gives it
    int h = 0;
    double x = 0, y = 0;
    // Whole pixels of the drawn rectangle.
    Rect rect() const;
};
Placement placeLogo(int OW, int OH, int EW, int EH, int widthPercent, int heightPercent);

// The fit presets: 0 natural size, 1 stretch, 2 fit height, 3 fit width.
struct SliderPair {
    int width = 100;
    int height = 100;
};
SliderPair fitPreset(int preset, int OW, int OH, int EW, int EH);
int clampPercent(int v);

// The result box: black, EW x EH, the adjusted crop stretched onto it.
Surface composeLogo(const Surface& adjusted, int EW, int EH, const Placement& p);

} // namespace px

namespace px {

// The logo import dialog's state from the loaded picture to the placed
// result: page 1 (preview and crop) and page 2 (colours and placement).
class LogoImportModel {
public:
    LogoImportModel(Surface logo, int editedW, int editedH, int colorCount);

    // Page 1: the preview in a box of BW x BH; clears the first corner.
    void layout(int BW, int BH);
    const Surface& PicSelect() const { return preview_; }
    const CropCorners& corners() const { return corners_; }
    // A release on the preview; true when it made the crop and page 2 opened.
    bool release(double x, double y);
    // Enter on page 1: the whole preview.
    void takeWhole();

    // Page 2.
    bool page2() const { return page2_; }
    const Surface& PicOrginal() const { return crop_; }
    const Surface& PicChangColor() const { return adjusted_; }
    const LogoColors& colors() const { return colors_; }
    // A colour slider moved; with the RGB box ticked the three colour
    // sliders take the moved one's value.
    void setColorSlider(int channel, int value);   // 0 red, 1 green, 2 blue
    void setLight(int value);
    void setThreshold(int value);
    bool CheckRGB = false;

    SliderPair sizes() const { return sizes_; }
    int fitPreset() const { return preset_; }     // -1 after a manual size
    int Int_FitMode = 0;
    void chooseFit(int preset);
    void setSize(int widthPercent, int heightPercent);

    int EW() const { return ew_; }
    int EH() const { return eh_; }
    Placement placement() const;
    // PicEnd: the placed result at the edited picture's size.
    Surface PicEnd() const;

private:
    void openPage2(const Rect& r);
    void ChangColor();

    Surface logo_;
    int ew_, eh_, colorCount_;
    Surface preview_;
    CropCorners corners_;
    bool page2_ = false;
    Surface crop_, adjusted_;
    LogoColors colors_;
    SliderPair sizes_;
    int preset_ = 0;
};

} // namespace px

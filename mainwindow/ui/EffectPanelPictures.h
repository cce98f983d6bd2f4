#pragma once
// What the effect panel's pages show besides the record: the key gallery
// thumbnails, the speed and direction pictures, the colour swatches and the
// captions in the five interface languages. Built once with the panel.
#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace px {

struct Paths;

// The six key galleries of the panel, in tab order.
enum class PanelGallery : int { Background, Horizontal, Vertical, Centre, MultiLine, Foreground };
constexpr int PanelGalleryCount = 6;

struct PanelGalleryPictures {
    std::vector<QImage> pictures;   // element i stands for effect number i
    int rowLength = 6;
};

struct PanelPictures {
    std::array<PanelGalleryPictures, PanelGalleryCount> galleries;
    std::array<QImage, 12> speed;       // ImgLst_Speed: pictures 1..11 (0 unused)
    std::array<QImage, 8> swatches;     // colour codes 1..8 at elements 0..7

    const PanelGalleryPictures& gallery(PanelGallery g) const { return galleries[std::size_t(g)]; }
    QImage speedImage(int picture) const;   // a null image outside 1..11
};

PanelPictures makePanelPictures(const Paths& paths);

// Caption texts of the pages.
enum class PanelText : int {
    Speed, BlinkSpeed, Blink, Direction, StartInside, Depth3D, Pause, Repeat, Colour, Movement, Forward,
    Backward, Negative, Effect,
    BlinkMode0, BlinkMode1, BlinkMode2, BlinkMode3, BlinkMode4, BlinkMode5, BlinkMode6, BlinkMode7,
    Count
};
QString panelText(PanelText t, int language);
inline QString blinkModeText(int mode, int language)
{
    return panelText(PanelText(int(PanelText::BlinkMode0) + mode), language);
}

} // namespace px

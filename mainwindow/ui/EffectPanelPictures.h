#pragma once
// What the effect panel's pages show besides the record: the key gallery
// thumbnails, the speed and direction pictures, the colour swatches and the
// captions in the five interface languages. Built once with the panel.
#include "platform/Paths.h"

#include <QImage>
#include <QString>

#include <array>

namespace px {

struct PanelPictures {
    Paths paths;                        // where the galleries read their strips
    std::array<QImage, 12> speed;       // ImgLst_Speed: pictures 1..11 (0 unused)
    std::array<QImage, 8> swatches;     // colour codes 1..8 at elements 0..7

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

/*
 * Gathers the pictures and captions that the effect pages share. makePanelPictures converts the
 * drawn surfaces to QImage once, and panelText looks a caption up through a key table on every
 * call, so a language change needs no rebuild.
 */
#include "mainwindow/ui/EffectPanelPictures.h"

#include "foundation/Strings.h"
#include "model/EffectKeys.h"
#include "mainwindow/KeyGalleries.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"

namespace px {

namespace {

// ImgLst_Speed: 1..7 the speeds -3..3, 8 and 9 the horizontal directions,
// 10 and 11 the vertical ones.
std::array<QImage, 12> speedImages()
{
    std::array<QImage, 12> out;
    const std::array<Surface, 12> pictures = speedPictures();
    // Element 0 stays a null image, so the picture numbers serve directly as indexes: speed 0 is
    // picture 4.
    for (int n = 1; n <= 11; ++n)
        out[std::size_t(n)] = toQImage(pictures[std::size_t(n)]);
    return out;
}

// The keys of the captions in the interface table, in the order of PanelText.
constexpr std::array<const char*, int(PanelText::Count)> PanelKeys{
    "Panel.Speed", "Panel.BlinkSpeed", "Panel.Blink", "Panel.Direction", "Panel.StartInside", "Panel.Depth3D",
    "Panel.Pause", "Panel.Repeat", "Panel.Colour", "Panel.Movement", "Panel.Forward", "Panel.Backward",
    "Panel.Negative", "Panel.Effect", "Panel.BlinkMode0", "Panel.BlinkMode1", "Panel.BlinkMode2", "Panel.BlinkMode3",
    "Panel.BlinkMode4", "Panel.BlinkMode5", "Panel.BlinkMode6", "Panel.BlinkMode7",
};

} // namespace

QImage PanelPictures::speedImage(int picture) const
{
    return picture >= 1 && picture <= 11 ? speed[std::size_t(picture)] : QImage();
}

PanelPictures makePanelPictures(const Paths& paths)
{
    PanelPictures p;
    p.paths = paths;
    p.speed = speedImages();
    const auto swatches = CreateColorBackgroundAndCharchob();
    // Element k holds colour code k + 1, so SwatchCount must not exceed the eight elements.
    for (int k = 0; k < SwatchCount; ++k)
        p.swatches[std::size_t(k)] = toQImage(swatches[std::size_t(k)]);
    return p;
}

QString panelText(PanelText t, int language)
{
    // The enum value indexes PanelKeys, so both must change together. Blink mode 3 is 14 + 3 = 17,
    // "Panel.BlinkMode3"; mode 8 would give 22, which equals Count and returns an empty text.
    const int i = int(t);
    if (i < 0 || i >= int(PanelText::Count))
        return QString();
    return uiText(QLatin1String(PanelKeys[std::size_t(i)]), language);
}

} // namespace px

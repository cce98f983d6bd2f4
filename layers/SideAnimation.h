#pragma once
// The side animation layer: a strip of small frames played at the right
// edge, the left edge or both edges of the board, stretched to the board's
// height, while the composed frame is squeezed between the strips or shifted
// by half a strip. The strips are picture files ("*.OCX") of the gallery
// folder of the board height.
#include "foundation/Settings.h"
#include "model/LstItem.h"
#include "platform/PictureBox.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace px {

// The strip files of a gallery folder in list order (name order without
// regard to case), at most `limit` of them.
QStringList animationStripFiles(const QString& folder, int limit = 199);

// Loads strip n (1-based) of the gallery of the board into `box` and
// recolours it red, as a negative when the item asks for it. A number
// outside the gallery or a file that is not a picture empties the box.
void LoadAnimationStrip(const LstItem& item, const TabloSettings& settings, const QString& shareDir,
                        PictureBox& box, QString* error = nullptr);

struct SideAnimationInput {
    int W = 0;
    int H = 0;
    int side = 0;          // LstItem.TypeAnimation: 0 right, 1 left, 2 both
    int reverse = 0;       // LstItem.AnimationHarakatType (1 plays backwards)
    int squeeze = 0;       // LstItem.FitTextAnimation: non-zero squeezes the frame between the strips
    Pixel colorKey = makePixel(40, 40, 40);
};

// The frame height of the strips: the smaller of H and 64.
inline int animationFrameHeight(int H)
{
    return H < 64 ? H : 64;
}

// The frame of the strip for the phase; the phase is set to 0 first when it
// has reached the frame count. -1 when the strip holds no whole frame.
int animationFrameIndex(int stripHeight, int H, double& phase, int reverse);

// ShowAnimation: the composed frame `layered` and the strips go to
// `finished` (cleared first). Returns the strip width (Int_AnimationWidth);
// a strip without a whole frame leaves the composed frame unchanged and
// gives 0.
std::int16_t ShowAnimation(const SideAnimationInput& in, const PictureBox& strip, const PictureBox& layered,
                           PictureBox& finished, double& phase);

} // namespace px

#pragma once
// Border frames round the board: the classic moving border (a tile of the
// tile library laid into strips whose sides play as films of step pictures)
// and the graphic fixed border (one of eleven designs drawn from templates).
// Builders make the pictures when the item's border settings change; the
// players copy them onto the finished frame once per pass.
#include "layers/BorderTiles.h"
#include "model/LstItem.h"
#include "platform/PictureBox.h"

#include <cstdint>
#include <vector>

namespace px {

// The border settings of the item the pictures were last built for. Both
// builders compare some of the six and overwrite all of them; the board size
// and the tile library's generation are kept too, so that a resize or a
// rebuilt library never leaves stale pictures.
struct BorderCache {
    std::int16_t CharChob = 0;
    std::int16_t CharChobFix = 0;
    std::int16_t MoveOrFixeFrame = 0;
    std::int16_t ColorCharchob = 0;
    std::int16_t FrameNegativ = 0;
    std::int16_t FrameRR = 0;
    int W = 0;
    int H = 0;
    std::uint32_t library = 0;

    void store(const LstItem& item, int w, int h, std::uint32_t libraryGeneration);
};

// Roundness (LstItem.FrameRR, percent) from which the side pieces get rounded corners.
constexpr int RoundCornersFrom = 16;

// The pictures of the border that are not frame-loop work pictures: the
// tile box, the work pictures of the side films, the films themselves and
// the template box of the graphic border.
struct BorderPictures {
    BorderCache cache;
    PictureBox Pic_Frame1;                    // the recoloured tile
    PictureBox Pic_FrameRightCrate;           // a right step being assembled
    PictureBox Pic_Temp_Frame;                // the silhouette of a rounded side piece
    PictureBox Pic_FrameFixImageOrginal;      // the template of the graphic design
    std::vector<Surface> ImgLst_FrameRight;   // step pictures 1..Wt+1, then the off picture
    std::vector<Surface> ImgLst_FrameLeft;
};

// The frame loop's pictures of the border (they live with the frame loop).
struct BorderSurfaces {
    PictureBox& Pic_FrameUP;
    PictureBox& Pic_FrameDown;
    PictureBox& Pic_FrameRight;     // the side strip
    PictureBox& Pic_FrameLeft2;     // the left step shown, and the step size
    PictureBox& Pic_FrameRight2;
    PictureBox& Pic_FrameFixImage;
};

// What a builder or player reads of the program.
struct BorderContext {
    const LstItem& item;
    int W = 0;
    int H = 0;
    Pixel colorKey = makePixel(40, 40, 40);   // Int_ColorKey
};

// ---- Classic border ----

// Builds the strips and the side films of the item's tile, unless the cache
// matches. A tile number outside the library leaves every picture empty.
void Create_Gab_Dor(const BorderContext& c, const FrameTileLibrary& library, BorderPictures& b, BorderSurfaces& s);

// Cuts the side strip into the step films of both sides, with square corners
// for a roundness below 16 and rounded ones from 16 on.
void CreateGabAnimation(PictureBox& crate, PictureBox& left, PictureBox& sideStrip, PictureBox& mask,
                        std::uint8_t FrameRR, int H, Pixel colorKey, std::vector<Surface>& ImgLst_FrameRight,
                        std::vector<Surface>& ImgLst_FrameLeft);

// The horizontal band the classic border occupies: left edge and width.
struct BorderBand {
    int left = 0;
    int width = 0;
};
BorderBand borderBand(const LstItem& item, int W, std::int16_t Int_AnimationWidth);

// Draws the four sides at FramePhase onto the finished frame.
void ShowGabDor(const BorderContext& c, double FramePhase, std::int16_t Int_AnimationWidth, BorderPictures& b,
                BorderSurfaces& s, PictureBox& Pic_Show);

// ---- Graphic border ----

// The eleven templates, element d - 1 for design d (an empty surface draws nothing).
using FixedBorderTemplates = std::vector<Surface>;
// Reads share/pixora/FrameFix/01.bmp .. 11.bmp; a missing file gives an empty template.
FixedBorderTemplates loadFixedBorderTemplates(const QString& shareDir);

// Draws the item's design into the frame picture, unless the cache matches.
void Create_Gab_FixImage(const BorderContext& c, const FixedBorderTemplates& templates, BorderPictures& b,
                         BorderSurfaces& s);
// Draws design `design` into `frame` for a W x H board (no cache).
void drawFixedDesign(int design, int W, int H, const Surface& templ, PictureBox& frame);

// Lays the picture of the stack chosen by FramePhase over the finished frame.
void ShowGabFixImage(const LstItem& item, int W, int H, double FramePhase, const PictureBox& fixed,
                     PictureBox& Pic_Show);

// The previews of the eleven designs: each drawn on a dark 128 x 32 board.
std::vector<Surface> fixedDesignPreviews(const FixedBorderTemplates& templates);

} // namespace px

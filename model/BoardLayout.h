#pragma once
// Everything in the main window that depends on the board size: the
// magnification of the preview and its place, the LED grid, the sizes of the
// frame loop's work pictures, the side-animation gallery and the colour mode.
// The numbers are computed here; the window only moves its widgets to them.
#include "model/MainState.h"
#include "platform/Surface.h"

#include <QString>

#include <vector>

namespace px {

// Design constants of the main window's client area, in pixels.
namespace mainlayout {
constexpr int PreviewLeft = 192;     // left edge of the preview area
constexpr int PreviewAreaWidth = 842;
constexpr int PreviewAreaTop = 55;
constexpr int PreviewAreaHeight = 230;
constexpr int PreviewMaxHeight = 192;
constexpr int WindowMargin = 292;    // window width not available to the preview
constexpr int ShapeMargin = 8;       // the rounded frame around the preview
constexpr Pixel ShapeFill = makePixel(8, 8, 8);
constexpr Pixel ShapeBorder = makePixel(128, 128, 128);
constexpr Pixel GridLine = makePixel(1, 1, 1);
} // namespace mainlayout

// Screen pixels per LED for a W x H board on a window `windowWidth` pixels
// wide: 1, or a value from 3 to 10.
int computeZoom(int W, int H, int windowWidth);

struct BoardLayout {
    int zoom = 1;
    Rect playBox;            // Pic_Play_Box, Pic_Zoom and Pic_Zoom_Lines (client pixels)
    Rect shape;              // Shape1, the rounded frame behind the preview
    bool clockButtonVisible = true;  // Img_Button(5)
    QString sizeLabel;       // Label_Size_Tablo
    // Colour mode by module type: -1 leaves TabloSettings.ColorCount and the
    // colour combos as they are.
    int colorCount = -1;
};

BoardLayout computeBoardLayout(int W, int H, int windowWidth, int mainBoard, int majolType);
// "Display Size : W X H Pixel" in an interface language (the layout's
// sizeLabel is the English one).
QString displaySizeLabel(int W, int H, int lang);

// Black with grid lines of RGB(1, 1, 1) every `zoom` pixels (none for a zoom
// of 2 or less), sized w x h.
void drawZoomGrid(PictureBox& lines, int w, int h, int zoom);

// Sizes the frame loop's board-size work pictures for a W x H board (any
// struct that holds pictures of these names).
template <class Pictures>
void sizeWorkPictures(Pictures& s, int W, int H)
{
    const int W15 = W * 3 / 2;   // 1.5 x W, rounded down
    const int H15 = H * 3 / 2;
    s.Pic_backgroundEnd.setSize(W, H);
    s.Pic_EffectEnd.setSize(W, H);
    for (PictureBox* b : {&s.Pic3DHorizantal, &s.Pic3DHorizantalBoad, &s.PicTemp_Horizantal})
        b->setSize(W15, H);
    for (PictureBox* b : {&s.Pic3DCenter, &s.Pic3DCenterBoad, &s.PicTemp_Center, &s.PicTemp_Center2,
                          &s.PicTemp_Center3, &s.PicTemp_Center4})
        b->setSize(W + 20, H + 20);
    for (PictureBox* b : {&s.Pic3DVertical, &s.Pic3DVerticalBoad, &s.PicTemp_Vertical})
        b->setSize(W, H15);
    s.Pic_Show.setSize(W, H);
    s.PicTemp.setSize(W, H);
    s.PicCode.setSize(W, 128);
    s.PicCode128Width.setSize(128, 128);
    // The border builder owns the widths of the border sides.
    for (PictureBox* b : {&s.Pic_FrameUP, &s.Pic_FrameDown, &s.Pic_FrameLeft2, &s.Pic_FrameRight2})
        b->setHeight(H);
    s.Pic_FrameFixImage.setSize(W, H);
}

// The magnified frame: the W x H frame stretched over Pic_Zoom with black left
// out, then the grid laid over it, black again left out.
void SHOW_ZOOM(const Surface& frame, PictureBox& zoom, const PictureBox& lines);

// Side-animation gallery.
namespace gallery {
constexpr int CellWidth = 138;
constexpr int CellHeight = 74;
constexpr int Columns = 4;
constexpr int MaxThumbWidth = 128;
constexpr int MaxStrips = 199;       // thumbnail elements 1..199
} // namespace gallery

// The folder of the animation strips for a board height (below `root`, the
// program's resource folder) and the thumbnail height that goes with it.
QString animationFolder(const QString& root, int clasic, int H);
int animationThumbHeight(int H);

struct GalleryCell {
    Surface thumb;   // element i of Image_Animation (element 0: no animation)
    Rect place;      // inside the gallery picture
};

struct AnimationGallery {
    QString folder;
    QStringList files;           // the strip files in list order (at most 199)
    std::vector<GalleryCell> cells;  // cells.size() == files.size() + 1
    int height = 0;              // height of the gallery picture
};

// Lists "*.OCX" in `folder` in name order, makes a red thumbnail of each
// (T rows from the middle window of the strip) and lays the cells out four to
// a row. A missing folder gives only the "no animation" cell; a file that is
// not a picture keeps its place with an empty thumbnail. `noAnimation` is the
// picture of cell 0.
AnimationGallery buildAnimationGallery(const QString& folder, int H, const Surface& noAnimation = Surface());

// Whether the gallery window (height `windowHeight`) needs its scroll bar,
// and the scroll range.
inline int galleryScrollRange(int galleryHeight, int windowHeight)
{
    return galleryHeight > windowHeight ? galleryHeight - windowHeight : 0;
}

} // namespace px

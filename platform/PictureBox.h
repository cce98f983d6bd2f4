#pragma once
// The work picture of the program: a persistent image that drawing goes to,
// and a frozen background picture that the box shows again after it is
// cleared or resized (freezing copies the image into it). No widget is
// involved; a window shows a box by painting its image.
#include "platform/Surface.h"

namespace px {

struct PictureBox {
    Surface image;      // what drawing goes to; its size is the box's size
    Surface picture;    // the frozen background picture, may be larger or smaller
    Pixel backColor = colors::Black;
    bool autoRedraw = true;

    PictureBox() = default;
    PictureBox(int w, int h, Pixel back = colors::Black) : image(w, h, back), backColor(back) {}

    int width() const { return image.width(); }
    int height() const { return image.height(); }

    // The image becomes the background picture.
    void freeze() { picture = image; }

    // Back colour everywhere, then the background picture at the top left.
    void clear()
    {
        image.fill(backColor);
        bitBlt(image, 0, 0, picture.width(), picture.height(), picture, 0, 0);
    }

    // A new size: the drawing keeps its top-left part, an added strip shows
    // the background colour. The background picture is not touched.
    void setSize(int w, int h) { image.resize(w, h, backColor); }
    void setWidth(int w) { setSize(w, height()); }
    void setHeight(int h) { setSize(width(), h); }

    // Replaces picture and image with a loaded picture, the box taking its size.
    void load(const Surface& s)
    {
        picture = s;
        image = s;
    }
};

} // namespace px

#pragma once
// The canvases of an animated GIF as a viewer shows them: frame k drawn over
// the canvas, its transparent pixels leaving the canvas as it is, and before
// frame k + 1 its rectangle treated by its disposal (kept, cleared, or put
// back as it was before frame k). The first frame starts on a cleared canvas;
// a cleared pixel is black. The canvas is the file's logical screen.
#include "painter/GifSplitter.h"

#include <QByteArray>

#include <vector>

namespace px {

struct GifCanvases {
    std::vector<Surface> canvases;  // the canvas after each frame, in order
    bool cut = false;               // the pixel budget ended the list early
    bool fromReader = false;        // the picture reader composited them
};

// The pixels that the canvases of a file of this many bytes may hold
// together: every frame is a whole canvas, so a small file of many small
// frames over a large screen would otherwise make a great many pixels.
qint64 gifCanvasBudget(qint64 fileBytes);

// The canvas size of a file: its logical screen, or where that has no size
// the extent of the first frame; 0 x 0 when neither gives one within
// Surface::MaxSide.
GifScreen gifCanvasSize(const QByteArray& bytes, const std::vector<GifFrame>& frames);

// Composites split frames by hand. At most `pixelBudget` pixels of canvases
// are made; what does not fit is cut.
GifCanvases composeGifFrames(const std::vector<GifFrame>& frames, GifScreen screen, qint64 pixelBudget);

// The canvases of the split frames of `bytes`. The picture reader's own
// compositing is taken where its frames line up with the split (each split
// frame is the next image of the file's block structure) and where it follows
// the rules above: it starts from the background colour rather than a cleared
// canvas and fills a cleared rectangle with it, so a file whose first frame
// does not cover the screen with opaque pixels, or that clears a rectangle
// before a later frame, is composited by hand; so is one whose canvases would
// exceed the budget.
GifCanvases gifCanvases(const QByteArray& bytes, const std::vector<GifFrame>& frames, qint64 pixelBudget);

} // namespace px

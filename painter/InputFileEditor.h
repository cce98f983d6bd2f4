#pragma once
// The input-file editor without its window: an animated GIF is split, each
// frame composited at its offset on the canvas and made red, the frames
// repeated by their delays into timed frames, previewed fitted to the board
// (one of four ways, or negative), and on closing laid out as the item's
// frame sheet with its frame count.
#include "model/FrameSheet.h"
#include "painter/GifCompositor.h"
#include "painter/GifSplitter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace px {

// The preview area of the window; the magnification is chosen to fit it.
constexpr int InputPreviewWidth = 819;
constexpr int InputPreviewHeight = 295;

// What a load did, for the window to tell the operator.
struct InputFileLoad {
    bool loaded = false;       // the timed frames were replaced
    QString refusal;           // the splitter's refusal or a read error; nothing changed
    int splitFrames = 0;       // frames the splitter gave
    int skippedFrames = 0;     // pieces of the file that held no picture
    bool splitCutShort = false;  // the file held more than the splitter takes
    int keptFrames = 0;        // timed frames kept
    bool timedCut = false;     // the animation was cut at what a sheet or the pixel budget holds
    bool composedByReader = false;  // the picture reader composited the frames
};

// What closing hands back.
struct InputFileClose {
    bool refused = false;                    // busy: the window stays open
    Surface picture;                         // Pic_TXT: the new sheet, or the item's picture as it was
    std::optional<std::int16_t> frameCount;  // set when a sheet was built
};

class InputFileEditor {
public:
    // Opening: the board size and the item's stored picture.
    InputFileEditor(int W, int H, const Surface& itemPicture);

    // Magnification of the preview: 4, less while the board does not fit the
    // preview area, at least 1.
    static int zoomFor(int W, int H);

    // Loading a GIF file. A refused file keeps the timed frames of earlier
    // loads; a loaded file starts on a cleared canvas.
    InputFileLoad loadGif(const QString& path, const SheetProgress& progress = {});
    InputFileLoad loadGifBytes(const QByteArray& bytes, const SheetProgress& progress = {});

    // The canvas fitted onto the board by Int_InputFit (PicDeforme).
    Surface CreateDeformeh() const;
    // PicDeforme as the preview shows it (negative when Check_Negativ is set),
    // and magnified by Int_InputZoom with its grid from 3 up (PicZoom).
    Surface previewPicture() const;
    Surface Zoom(const Surface& deforme) const;

    // One preview tick: the canvas takes the next timed frame; returns PicZoom.
    Surface previewTick();

    // Closing (refused while a load runs).
    InputFileClose close(const SheetProgress& progress = {});

    int width() const { return W_; }
    int height() const { return H_; }
    int timedFrameCount() const { return int(timed_.size()); }
    int timedFrame(int t) const { return timed_[std::size_t(t)]; }  // split frame of timed frame t
    const Surface& canvas() const { return canvas_; }
    const std::vector<Surface>& composedFrames() const { return composed_; }
    const InputFile& splitter() const { return module_; }

    int Int_InputFit = 0;          // 0 normal, 1 stretch, 2 fit height, 3 fit width
    bool Check_Negativ = false;
    int Int_InputZoom = 1;
    int Int_InputFrameIndex = 1;   // the timed frame (from 1) the preview shows next
    bool Bol_InputBusy = false;

private:
    void CreateAllFrameGif(const std::vector<GifFrame>& split, GifCanvases& canvases, InputFileLoad& result,
                           const SheetProgress& progress);

    int W_;
    int H_;
    InputFile module_;
    Surface canvas_;                 // PicFrame
    std::vector<Surface> composed_;  // the composited red canvas after each split frame
    std::vector<int> timed_;         // ImageList_Frams: split frame of each timed frame
    Surface allFrame_;               // Pic_AllFrame
};

} // namespace px

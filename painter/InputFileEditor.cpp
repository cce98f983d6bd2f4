/*
 * Turns an animated GIF into timed red frames, plays them as a magnified preview and lays them out
 * as a frame sheet on closing. loadGif reads the bytes, loadGifBytes has them split and
 * composited, and CreateAllFrameGif fills composed_ with pictures and timed_ with indexes into it,
 * repeated by delay. previewTick copies one of those pictures into canvas_, which the preview
 * methods fit, invert and magnify, while close builds the sheet straight from composed_ and
 * timed_. Bol_InputBusy is set during a load and makes close refuse.
 */
#include "painter/InputFileEditor.h"

#include "painter/GifCompositor.h"
#include "platform/FileSystem.h"

#include <QFileInfo>

#include <algorithm>

namespace px {

namespace {

// The canvas a window opens with.
constexpr int StartCanvasWidth = 25;
constexpr int StartCanvasHeight = 22;

} // namespace

InputFileEditor::InputFileEditor(int W, int H, const Surface& itemPicture)
    : Int_InputZoom(zoomFor(W, H)), W_(W), H_(H), canvas_(StartCanvasWidth, StartCanvasHeight, colors::Black),
      allFrame_(itemPicture)
{
}

int InputFileEditor::zoomFor(int W, int H)
{
    // The second loop goes on from where the first one stopped, so the tighter side decides. For a
    // 300 x 50 board, 1200 and 900 exceed 819 but 600 fits, and 2 * 50 is under 295, which gives
    // 2.
    int z = 4;
    while (z > 1 && z * W > InputPreviewWidth)
        --z;
    while (z > 1 && z * H > InputPreviewHeight)
        --z;
    return std::max(z, 1);
}

InputFileLoad InputFileEditor::loadGif(const QString& path, const SheetProgress& progress)
{
    InputFileLoad result;
    if (path.isEmpty() || !fileExists(path))
        return result;  // nothing chosen, or no such file: nothing changes
    const auto bytes = readFileLimited(path, GifMaxFileBytes);
    if (!bytes) {
        // The size is asked for here only to word the refusal: over the limit, or some other read
        // failure.
        result.refusal = QFileInfo(path).size() > GifMaxFileBytes
            ? QStringLiteral("%1 is too large to split.").arg(QFileInfo(path).fileName())
            : QStringLiteral("%1 cannot be read.").arg(QFileInfo(path).fileName());
        return result;
    }
    return loadGifBytes(*bytes, progress);
}

InputFileLoad InputFileEditor::loadGifBytes(const QByteArray& bytes, const SheetProgress& progress)
{
    InputFileLoad result;
    // Set before any work and cleared at each return, because progress runs in the middle of the
    // load and a close called from it must be refused.
    Bol_InputBusy = true;
    std::vector<GifFrame> split;  // ImageList_InputGif
    GifSplitReport report;
    const int count = SplitAnimatedGifFrames(module_, bytes, split, &report);
    result.splitFrames = count;
    result.skippedFrames = report.skippedFrames;
    result.splitCutShort = report.cutShort;
    if (count <= 0) {
        result.refusal = report.message.isEmpty() ? QString::fromLatin1(GifRefusal) : report.message;
        Bol_InputBusy = false;
        return result;
    }
    // Each frame over the canvas as the file's disposals leave it, within
    // the canvas budget.
    GifCanvases canvases = gifCanvases(bytes, split, gifCanvasBudget(bytes.size()));
    if (canvases.canvases.empty()) {
        // A logical screen too large for the budget: the earlier frames stay.
        result.refusal = QStringLiteral("The animation's picture is too large to show.");
        Bol_InputBusy = false;
        return result;
    }
    // The earlier frames are first touched here, after both refusals.
    CreateAllFrameGif(split, canvases, result, progress);
    result.loaded = true;
    result.keptFrames = timedFrameCount();
    Bol_InputBusy = false;
    return result;
}

void InputFileEditor::CreateAllFrameGif(const std::vector<GifFrame>& split, GifCanvases& c, InputFileLoad& result,
                                        const SheetProgress& progress)
{
    composed_.clear();
    timed_.clear();
    result.timedCut = c.cut;
    result.composedByReader = c.fromReader;
    const int N = int(c.canvases.size());
    composed_.reserve(std::size_t(N));
    for (int k = 0; k < N; ++k) {
        if (progress)
            progress(k + 1, N);
        Surface red = std::move(c.canvases[std::size_t(k)]);
        toRed(red);
        composed_.push_back(std::move(red));
    }
    // The sheet holds at most `cap` timed frames.
    std::vector<int> delays;
    delays.reserve(composed_.size());
    // Relies on canvas k belonging to split frame k; when there are fewer canvases than split
    // frames, the delays beyond them are left out.
    for (std::size_t k = 0; k < composed_.size(); ++k)
        delays.push_back(split[k].delayMs);
    TimedFrames t = expandTimedFrames(delays, frameSheetCapacity(W_, H_));
    timed_ = std::move(t.frames);
    result.timedCut = result.timedCut || t.cut;
    // Split frames that no timed frame shows are not kept.
    const int used = timed_.empty() ? 0 : timed_.back() + 1;
    // The last timed frame is taken as the highest split frame in use: if timed_ ends in 6,
    // pictures 0 to 6 stay. Without timed frames composed_ ends up empty and canvas_ keeps its
    // picture.
    composed_.resize(std::size_t(used));
    if (!composed_.empty())
        canvas_ = composed_.back();
}

Surface InputFileEditor::CreateDeformeh() const
{
    const int fit = std::clamp(Int_InputFit, 0, 3);
    return fitOnBoard(canvas_, W_, H_, FitMode(fit));
}

Surface InputFileEditor::previewPicture() const
{
    Surface deforme = CreateDeformeh();
    if (Check_Negativ)
        toRed(deforme, true);
    return deforme;
}

Surface InputFileEditor::Zoom(const Surface& deforme) const
{
    const int z = std::max(1, Int_InputZoom);
    const int zw = z * deforme.width();
    const int zh = z * deforme.height();
    if (deforme.isNull() || zw > Surface::MaxSide || zh > Surface::MaxSide)
        return {};
    Surface zoom(zw, zh, colors::Black);
    stretchBlt(zoom, 0, 0, zw, zh, deforme, 0, 0, deforme.width(), deforme.height());
    // The grid covers the first column and row of each magnified pixel, at z = 4 on 0, 4, 8 and so
    // on. At z = 2 it would leave only one of a pixel's four dots.
    if (z >= 3) {
        for (int x = 0; x <= zw; x += z)
            drawLine(zoom, x, 0, x, zh, colors::Black);
        for (int y = 0; y <= zh; y += z)
            drawLine(zoom, 0, y, zw, y, colors::Black);
    }
    return zoom;
}

Surface InputFileEditor::previewTick()
{
    const int n = timedFrameCount();
    // The index counts from 1 and may have run past the end, either after the last frame or
    // because a shorter file was loaded; both restart at 1.
    if (Int_InputFrameIndex > n || Int_InputFrameIndex < 1)
        Int_InputFrameIndex = 1;
    if (n > 0) {
        canvas_ = composed_[std::size_t(timed_[std::size_t(Int_InputFrameIndex - 1)])];
        ++Int_InputFrameIndex;
    }
    return Zoom(previewPicture());
}

InputFileClose InputFileEditor::close(const SheetProgress& progress)
{
    InputFileClose result;
    if (Bol_InputBusy) {
        result.refused = true;
        return result;
    }
    // Fit and negative are applied afresh to every frame, so the sheet doesn't depend on where the
    // preview stands. Without timed frames the item's picture goes back and frameCount stays
    // unset.
    if (!timed_.empty()) {
        const int fit = std::clamp(Int_InputFit, 0, 3);
        allFrame_ = buildFrameSheet(composed_, timed_, W_, H_, FitMode(fit), Check_Negativ, progress);
        result.frameCount = std::int16_t(frameSheetCount(timedFrameCount(), W_, H_));
    }
    result.picture = allFrame_;
    return result;
}

} // namespace px

#include "painter/InputFileEditor.h"

#include "platform/FileSystem.h"

#include <QFileInfo>

#include <algorithm>

namespace px {

namespace {

// The canvas a window opens with.
constexpr int StartCanvasWidth = 25;
constexpr int StartCanvasHeight = 22;

// A new load starts on a black canvas of the file's logical screen (bytes
// 6 to 9), or on the start canvas when the file gives no usable size.
Surface clearedCanvas(const QByteArray& bytes)
{
    if (bytes.size() >= 10) {
        const auto word = [&](int at) {
            return int(std::uint8_t(bytes[at])) | int(std::uint8_t(bytes[at + 1])) << 8;
        };
        const int w = word(6);
        const int h = word(8);
        if (w > 0 && h > 0 && std::int64_t(w) * h <= FrameSheetMaxPixels)
            return Surface(w, h, colors::Black);
    }
    return Surface(StartCanvasWidth, StartCanvasHeight, colors::Black);
}

} // namespace

InputFileEditor::InputFileEditor(int W, int H, const Surface& itemPicture)
    : Int_InputZoom(zoomFor(W, H)), W_(W), H_(H), canvas_(StartCanvasWidth, StartCanvasHeight, colors::Black),
      allFrame_(itemPicture)
{
}

int InputFileEditor::zoomFor(int W, int H)
{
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
    Bol_InputBusy = true;
    std::vector<Surface> split;  // ImageList_InputGif
    GifSplitReport report;
    const int count = SplitAnimatedGifBytes(module_, bytes, split, &report);
    result.skippedFrames = report.skippedFrames;
    result.splitCutShort = report.cutShort;
    if (count <= 0) {
        result.refusal = report.message.isEmpty() ? QString::fromLatin1(GifRefusal) : report.message;
        Bol_InputBusy = false;
        return result;
    }
    CreateAllFrameGif(split, bytes, result, progress);
    result.loaded = true;
    result.keptFrames = timedFrameCount();
    Bol_InputBusy = false;
    return result;
}

void InputFileEditor::CreateAllFrameGif(const std::vector<Surface>& split, const QByteArray& bytes,
                                        InputFileLoad& result, const SheetProgress& progress)
{
    const int N = int(split.size());
    canvas_ = clearedCanvas(bytes);
    composed_.clear();
    timed_.clear();
    composed_.reserve(std::size_t(N));

    // The sheet holds at most `cap` timed frames; the composited canvases
    // stay within the splitter's pixel budget.
    const int cap = frameSheetCapacity(W_, H_);
    std::int64_t pixels = 0;
    for (int k = 0; k < N; ++k) {
        if (progress)
            progress(k + 1, N);
        const GifOffset at = module_.GifFrameOffset[std::size_t(k + 1)];
        compositeFrame(canvas_, split[std::size_t(k)], at.left, at.top);
        const std::int64_t area = std::int64_t(canvas_.width()) * canvas_.height();
        if (pixels + area > GifMaxTotalPixels) {
            result.timedCut = true;
            break;
        }
        pixels += area;
        Surface red = canvas_;
        toRed(red);
        composed_.push_back(std::move(red));
    }
    const std::span<const std::int16_t> delays(module_.GifFrameDelay.data() + 1, composed_.size());
    TimedFrames t = expandTimedFrames(delays, cap);
    timed_ = std::move(t.frames);
    result.timedCut = result.timedCut || t.cut;
    // Split frames that no timed frame shows are not kept.
    const int used = timed_.empty() ? 0 : timed_.back() + 1;
    composed_.resize(std::size_t(used));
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
    if (!timed_.empty()) {
        const int fit = std::clamp(Int_InputFit, 0, 3);
        allFrame_ = buildFrameSheet(composed_, timed_, W_, H_, FitMode(fit), Check_Negativ, progress);
        result.frameCount = std::int16_t(frameSheetCount(timedFrameCount(), W_, H_));
    }
    result.picture = allFrame_;
    return result;
}

} // namespace px

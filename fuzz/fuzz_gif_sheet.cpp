// Animated GIF files through the input-file editor's whole load: split,
// composite with transparency and disposal, recolour, time, and the frame
// sheet it hands to the item.
#include "FuzzSupport.h"
#include "painter/InputFileEditor.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    // A small board keeps the sheet of a long animation small.
    px::InputFileEditor editor(16, 8, px::Surface(16, 8));
    editor.Int_InputFit = int(size % 4);
    editor.Check_Negativ = size % 2 == 1;
    const px::InputFileLoad load = editor.loadGifBytes(bytes);
    if (load.loaded != load.refusal.isEmpty())
        __builtin_trap();  // a load either replaces the frames or says why not
    // The canvases stay within the budget of a file of this size.
    std::int64_t pixels = 0;
    for (const px::Surface& c : editor.composedFrames())
        pixels += std::int64_t(c.width()) * c.height();
    if (pixels > px::gifCanvasBudget(qint64(size)))
        __builtin_trap();
    editor.previewTick();
    const px::InputFileClose closed = editor.close();
    if (load.loaded) {
        if (!closed.frameCount || *closed.frameCount != editor.timedFrameCount())
            __builtin_trap();
        // The player finds every cell in the sheet.
        const int perRow = px::frameSheetCellsPerRow(closed.picture.width(), 16);
        const px::Point last = px::frameSheetCell(editor.timedFrameCount() - 1, perRow, 16, 8);
        if (perRow <= 0 || last.x + 16 > closed.picture.width() || last.y + 8 > closed.picture.height())
            __builtin_trap();
    }
    return 0;
}

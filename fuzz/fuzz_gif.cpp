// Animated GIF files through the splitter and the picture loader.
#include "FuzzSupport.h"
#include "painter/GifSplitter.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static px::InputFile module;
    std::vector<px::Surface> frames;
    px::GifSplitReport report;
    px::SplitAnimatedGifBytes(module, pixora_fuzz::bytesOf(data, size), frames, &report);
    if (report.decodedPixels > px::gifPixelBudget(qint64(size)))
        __builtin_trap();  // more than the file's budget went to the loader
    return 0;
}

// AVI files: the opening and the first frames drawn.
#include "FuzzSupport.h"
#include "painter/AviReader.h"

// Writes each input to a scratch file, opens it as a clip and draws at most three frames, each at
// two positions.
PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::Paths& paths = pixora_fuzz::scratchPaths();
    const QString path = paths.temp(QStringLiteral("input.avi"));
    pixora_fuzz::writeInput(path, data, size);
    px::mAVI clip;
    clip.setFilename(path);
    px::Surface dc(32, 32);
    // Frames are numbered from 1 here.
    for (int k = 1; k <= 3 && k <= clip.FrameCount(); ++k) {
        clip.DrawFrame(dc, k, 0, 0, -1, -1, k == 2);
        clip.DrawFrame(dc, k, 1, 1, 7, 5);
    }
    return 0;
}

// User border tile files: a picture in the user's tile folder, read when the
// tile library is built.
#include "FuzzSupport.h"
#include "layers/BorderTiles.h"

#include <QDir>

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder = [] {
        const QString f = pixora_fuzz::scratchPaths().tempDir + QStringLiteral("/tiles");
        QDir().mkpath(f);
        return f;
    }();
    pixora_fuzz::writeInput(folder + QStringLiteral("/TILE.BMP"), data, size);
    px::FrameTileLibrary library;
    px::Load_Image_Frame(library, folder);
    const int builtins = int(px::builtinFrameTiles().size());
    // The file is a tile or named as skipped, never both, never neither.
    const bool tile = library.tileCount() == builtins + 1;
    const bool skipped = library.skippedFiles.size() == 1;
    if (tile == skipped || library.ImageList_Frame2.size() != library.ImageList_Frame.size())
        __builtin_trap();
    return 0;
}

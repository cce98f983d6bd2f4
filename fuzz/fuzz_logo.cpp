// Logo picture files for the picture editor's logo import: read with their
// size limits, then cropped whole, adjusted and placed on a board picture.
#include "FuzzSupport.h"
#include "painter/LogoImport.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = pixora_fuzz::scratchPaths().tempDir + QStringLiteral("/logo.picture");
    pixora_fuzz::writeInput(path, data, size);
    px::LogoPicture read = px::readLogoPicture(path);
    if ((read.error == px::LogoFileError::None) == read.picture.isNull())
        __builtin_trap();  // a picture exactly when there is no error
    if (read.error != px::LogoFileError::None)
        return 0;
    px::LogoImportModel model(std::move(read.picture), 64, 32, 1 + int(size % 3));
    model.layout(400, 300);
    model.takeWhole();
    model.setThreshold(int(size % 255) + 1);
    model.chooseFit(int(size % 4));
    const px::Surface placed = model.PicEnd();
    if (placed.width() != 64 || placed.height() != 32)
        __builtin_trap();
    return 0;
}

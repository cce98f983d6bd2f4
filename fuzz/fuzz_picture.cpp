// Picture files (BMP, PNG, JPEG, GIF, ICO) through the picture loader.
#include "FuzzSupport.h"
#include "platform/PictureFile.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::PictureResult r = px::loadPictureFromMemory(pixora_fuzz::bytesOf(data, size));
    (void)r;
    return 0;
}

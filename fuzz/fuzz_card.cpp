// Card files (3DMMC.3D) as pixora-tool card-info reads them.
#include "FuzzSupport.h"
#include "pipeline/CardFile.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::CardInfo info = px::readCardInfo(pixora_fuzz::bytesOf(data, size));
    (void)info;
    return 0;
}

// The single-byte text codec of the project and settings files.
#include "FuzzSupport.h"
#include "foundation/Codec1256.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    const QString text = px::decode1256(bytes);
    if (px::encode1256(text).size() != bytes.size())
        __builtin_trap();  // one character per byte, both ways
    (void)px::decodeFixed(bytes.constData(), int(bytes.size()));
    return 0;
}

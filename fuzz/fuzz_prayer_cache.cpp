// The cached prayer-time tables.
#include "FuzzSupport.h"
#include "clock/PrayerTable.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    if (const auto table = px::decodeAzanCache(bytes)) {
        // What is accepted is exactly what the writer makes of it.
        if (px::encodeAzanCache(*table) != bytes)
            __builtin_trap();
    }
    return 0;
}

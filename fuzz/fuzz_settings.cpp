// The settings file "SET.SET": the record and its checks.
#include "FuzzSupport.h"
#include "foundation/Settings.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = pixora_fuzz::bytesOf(data, size);
    const px::SettingsRead r = px::readSettingsRecord(QByteArrayView(bytes));
    (void)r;
    return 0;
}

// City tables in CSV form, as a user imports them.
#include "FuzzSupport.h"
#include "clock/CityList.h"

PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::CityCsv csv = px::parseCityCsv(pixora_fuzz::bytesOf(data, size));
    (void)csv;
    return 0;
}

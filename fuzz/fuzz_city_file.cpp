// The city list file of the clock editor.
#include "FuzzSupport.h"
#include "clock/CityList.h"

// Stores the input as a scratch file, reads it into a reused list and converts the city names.
PIXORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const px::Paths& paths = pixora_fuzz::scratchPaths();
    const QString path = paths.temp(QStringLiteral("cities.dll"));
    pixora_fuzz::writeInput(path, data, size);
    static std::vector<px::CityRecord> list(px::CityListCapacity + 1);
    const int count = px::readCityFile(path, list);
    // Records start at index 1, hence the one element beyond CityListCapacity.
    for (int i = 1; i <= count && i < int(list.size()); ++i)
        (void)px::fixedNameText(list[std::size_t(i)].CityName);
    return 0;
}

#pragma once
// The shared state of the clocks: the prayer table of the place asked for
// last, the city list and the clock editor's city grid. One instance lives in
// the program object and is passed by reference; tests make their own.
#include "clock/CityList.h"
#include "clock/PrayerTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace px {

constexpr int CityGridSize = 51;  // province slots 0..50, city slots 0..50 in each

struct ClockState {
    // Filled by FindAzan; starts all zero.
    AzanTableArray AzanTable{};

    // Filled by LoadCityList: entries 1..Int_CityCount in file order.
    std::vector<CityRecord> CityList = std::vector<CityRecord>(CityListCapacity + 1);
    std::int16_t Int_CityCount = 0;

    // The clock editor's provinces (first index) and their cities (second).
    std::vector<std::array<CityRecord, CityGridSize>> CityGrid =
        std::vector<std::array<CityRecord, CityGridSize>>(CityGridSize);
    std::int16_t Int_OstanCount = 0;
    // An empty grid cell has this province name: 20 NUL characters.
    FixedName Str_EmptyName{};
};

// Reads the share folder's city file into CityList and Int_CityCount; a
// missing file leaves the list empty.
void LoadCityList(ClockState& state, const Paths& paths);

} // namespace px

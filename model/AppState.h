#pragma once
// The application object: the one owner of every subsystem's state. Windows,
// commands and the frame loop take it (or its parts) by reference; each test
// builds its own.
#include "foundation/BoardValues.h"
#include "foundation/ModuleState.h"
#include "foundation/Settings.h"
#include "model/EffectKeys.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/FrameState.h"
#include "platform/Paths.h"
#include "platform/Time.h"

#include <functional>

namespace px {

struct AppState {
    ModuleState module;          // folders, hand-over words, shared flags
    TabloSettings settings;      // the board settings record
    BoardValues board;           // values derived from the board settings
    ItemList items;              // LST, LST_Add, the pictures, the selection
    MainState main;              // the main window's own flags and pictures
    FrameLoopState frame;        // phase counters, loop flags, work pictures
    // The live sizes of the tile, design and side-animation lists that the
    // effect panel's rules check against; the program points it at its
    // layers once they exist. Unset, the sizes count as not known.
    std::function<EffectListSizes()> effectListSizes;
    // The program's clock: today plus the date offset of the preferences.
    // Unset, the system time.
    NowSource now;

    AppState() = default;
    explicit AppState(const Paths& paths);

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;
};

} // namespace px

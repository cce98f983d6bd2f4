#pragma once
// The application object: the one owner of every subsystem's state. Windows,
// commands and the frame loop take it (or its parts) by reference; each test
// builds its own.
#include "foundation/BoardValues.h"
#include "foundation/ModuleState.h"
#include "foundation/Settings.h"
#include "mainwindow/ItemList.h"
#include "mainwindow/MainState.h"
#include "pipeline/FrameState.h"
#include "platform/Paths.h"

namespace px {

struct AppState {
    ModuleState module;          // folders, hand-over words, shared flags
    TabloSettings settings;      // the board settings record
    BoardValues board;           // values derived from the board settings
    ItemList items;              // LST, LST_Add, the pictures, the selection
    MainState main;              // the main window's own flags and pictures
    FrameLoopState frame;        // phase counters, loop flags, work pictures

    AppState() = default;
    explicit AppState(const Paths& paths);

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;
};

} // namespace px

#pragma once
// The frame loop as the program runs it: the engine on the application's
// state, with the item renderers and the layers the program has, the
// calendar and prayer table of the clock items,
// and the encoders' state with the card output to the Desktop folder. The
// main window provides the host and drives the engine (FrameDriver).
#include "clock/ClockState.h"
#include "foundation/BoardValues.h"
#include "foundation/ModuleState.h"
#include "foundation/Settings.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "pipeline/CardMaker.h"
#include "clock/ClockCalendar.h"
#include "clock/ClockPainter.h"
#include "pipeline/FrameEngine.h"
#include "layers/LayerSet.h"
#include "pipeline/StandIns.h"
#include "renderers/ItemRendererSet.h"

#include <memory>

namespace px {

struct FrameLoopParts {
    FrameHost& host;
    ItemList& list;
    TabloSettings& settings;
    BoardValues& values;
    FrameLoopState& frame;
    const MainSurfaces& main;
    ModuleState& module;       // Str_DesktopPath and the folders
    const TickClock& tick;
    NowSource now;
    CardProgress progress = {};  // writing the card: the creation panel's bar
};

// Made once the folders are known (the card goes to module.Str_DesktopPath).
class FrameLoop {
public:
    explicit FrameLoop(FrameLoopParts parts);

    FrameEngine& engine() { return *engine_; }
    CodeState& code() { return *code_; }
    CodeTables& tables() { return tables_; }
    EncoderCardOutput& card() { return *card_; }
    LayerSet& layers() { return layers_; }

    // The two refreshes of the "Create file for MMC" command that belong to
    // the encoders: the module chain table and the frame repetition.
    void CreateMajolTable();
    void FindFrameRepeat();

private:
    FrameLoopParts p_;
    CodeTables tables_;
    std::unique_ptr<CodeState> code_;
    ClockState clock_;
    std::unique_ptr<clsOvghatSharee> ovghat_;
    CoreClockCalendar calendar_;
    ItemRendererSet renderers_;
    LayerSet layers_;
    ClockStyleSet clockStyles_;
    ClockRenderState clockRender_;
    ClockPainter clocks_;
    std::unique_ptr<EncoderCardOutput> card_;
    std::unique_ptr<FrameEngine> engine_;
};

} // namespace px

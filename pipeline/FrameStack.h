#pragma once
// The one frame stack: the frame engine with the program's item renderers,
// layers, clocks, calendar and card output, assembled from the board, the
// folders, the clock and the seed. The program's preview and card run, the
// card run without a window (make-card, play), the tool's frame players, the
// key galleries and the benchmarks all run their frames through it, so what
// one of them draws or codes, every other does too.
//
// The caller owns what the engine works on (the list, the board and its
// values, the frame loop's state, the main window's pictures) and the host
// that answers the engine; the stack owns the rest. Tests may put their own
// parts in place of the program's.
#include "clock/ClockCalendar.h"
#include "clock/ClockState.h"
#include "foundation/BoardValues.h"
#include "foundation/ModuleTables.h"
#include "foundation/Settings.h"
#include "layers/LayerSet.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "pipeline/BackgroundCardRun.h"
#include "pipeline/CardMaker.h"
#include "pipeline/Encoders.h"
#include "pipeline/FrameEngine.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "renderers/ItemRendererSet.h"
#include "renderers/MaskStrips.h"
#include "renderers/RandomSource.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace px {

struct FrameStackParts {
    FrameHost& host;
    ItemList& list;
    TabloSettings& settings;    // the board
    BoardValues& values;        // values derived from the board
    FrameLoopState& frame;
    const MainSurfaces& main;   // the selected item's source frames
    const TickClock& tick;
    // The folders: shareDir the program's data (strips, foregrounds, side
    // animations, masks, clock styles), dataDir the user's (tiles made in the
    // tile editor), cacheDir the prayer-table caches.
    Paths paths;
    // The clock of the clock items and of the card header: in the program the
    // system time plus the date offset (see programNow), in the tool the time given.
    NowSource now;
    QString cardFolder;          // a card run writes cardFolder/3DMMC.3D
    CardProgress progress = {};  // writing the card
    std::uint32_t randomSeed = DefaultRandomSeed;  // the renderers' random source
    ColorRef colorKey = RGB(40, 40, 40);          // Int_ColorKey

    // Parts in place of the program's, for tests and sample runs (null: the
    // program's). Mask strips already read spare reading them again.
    ItemRenderers* renderers = nullptr;
    FrameLayers* layers = nullptr;
    ClockRenderers* clocks = nullptr;
    ClockCalendar* calendar = nullptr;
    CardOutput* card = nullptr;
    const MaskStrips* masks = nullptr;

    // The program's card run: composed and coded in other threads while the
    // passes watch it (see BackgroundCardRun); in the passes themselves when false.
    bool cardRunInBackground = false;
};

class FrameStack {
public:
    explicit FrameStack(FrameStackParts parts);
    ~FrameStack();
    FrameStack(const FrameStack&) = delete;
    FrameStack& operator=(const FrameStack&) = delete;

    FrameEngine& engine() { return *engine_; }
    CodeState& code() { return *code_; }
    CodeTables& tables() { return tables_; }
    // The card output the engine codes into (the program's unless replaced).
    CardOutput& card() { return parts_.card ? *parts_.card : *encoderCard_; }
    // The program's parts, also where the engine was given others.
    EncoderCardOutput& encoderCard() { return *encoderCard_; }
    LayerSet& layers() { return layers_; }
    ItemRendererSet& renderers() { return renderers_; }
    const Paths& paths() const { return parts_.paths; }

    // The two refreshes of the "Create file for MMC" command that belong to
    // the encoders: the module chain table and the frame repetition.
    void CreateMajolTable();
    void FindFrameRepeat();

private:
    class Clocks;

    FrameStackParts parts_;
    CodeTables tables_;
    std::unique_ptr<CodeState> code_;
    ClockState clockState_;
    std::unique_ptr<clsOvghatSharee> ovghat_;
    CoreClockCalendar calendar_;
    ItemRendererSet renderers_;
    LayerSet layers_;
    std::unique_ptr<Clocks> clocks_;
    std::unique_ptr<EncoderCardOutput> encoderCard_;
    std::unique_ptr<BackgroundCardRun> background_;
    std::unique_ptr<FrameEngine> engine_;
};

// The host of runs that only look at frames (the key galleries, the tool's
// frame players): nothing to select, show or say.
class SilentFrameHost final : public FrameHost {
public:
    void GotoHomeSelect() override {}
    void SelectNext() override {}
    void SHOW_ZOOM() override {}
    void showCreationPanel(bool) override {}
    void ShowMessagePicture(int, int) override {}
    void showRefusal(const QString&) override {}
};

// The folders a run without a window reads: the given ones, or the user's
// (so the tiles made in the tile editor and the prayer caches are found)
// when none are given; the program's data beside the running program when
// no share folder is given.
Paths resolveRunPaths(Paths paths);

} // namespace px

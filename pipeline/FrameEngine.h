#pragma once
// The frame loop: step() runs one whole pass (compose the selected item's
// frame, then preview it or code it) and returns. Nothing in a pass blocks or
// runs the event loop; whoever drives the engine decides when the next pass
// runs: in the preview once the tick counter has moved on from the pass
// start (previewDue), during a card creation run as fast as passes come.
//
// Time is injected: the tick counter for the preview pacing and the "now" of
// the clock layer and the clock tables, so a card made twice from the same
// project with the same "now" is the same byte for byte.
#include "foundation/Settings.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "clock/ClockFrames.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"
#include "platform/Time.h"

#include <cstdint>

namespace px {

class BackgroundCardRun;

struct FrameEngineParts {
    FrameHost& host;
    ItemList& list;             // LST, LST_Add, the selection
    TabloSettings& settings;    // read every pass; Clasic is forced to 1 for model 5
    FrameLoopState& frame;      // phases, flags and work pictures
    const MainSurfaces& main;   // PicOrginalFrameCenter element 0: the selected item's source frames
    ItemRenderers& renderers;
    FrameLayers& layers;
    ClockRenderers& clocks;
    ClockCalendar& calendar;
    CardOutput& card;
    const TickClock& tick;
    NowSource now;
    ColorRef colorKey = RGB(40, 40, 40); // Int_ColorKey
    // When given, a card run composes and codes in other threads and the
    // passes only watch it (the card is the same byte for byte).
    BackgroundCardRun* background = nullptr;
};

class FrameEngine {
public:
    explicit FrameEngine(FrameEngineParts parts);

    // One pass of the loop.
    void step();

    // Preview pacing: true once the counter reads past the pass start tick
    // (or below it, when it has wrapped), so the next pass may run.
    bool previewDue(std::uint32_t ticksNow) const;
    bool previewDue() const { return previewDue(p_.tick.ticks()); }

    bool creating() const { return p_.frame.flags.Bol_CrateCode != FlagFalse; }
    // A card run goes on in other threads: a pass only looks at it.
    bool watchingBackgroundRun() const;
    std::uint32_t passStartTick() const { return passStart_; }

    // The reason a run cannot start with the current list and board, empty
    // when it can: clock items need a board at least as wide as the clock
    // area and a controller model that codes split frames.
    QString creationRefusal() const;

    // Passes run since the engine was made.
    std::uint64_t passCount() const { return passes_; }

private:
    void creationEndSteps();
    void creationStart();
    void itemStart(int sel, const LstItem& item);
    void itemLayer(const LstItem& item, ItemKind kind);
    void codeFrame();
    void stopRun();
    void emptyBoardPass();
    void watchBackgroundRun();
    void afterBackgroundRun();

    FrameEngineParts p_;
    ClockLayerState clockState_;
    std::uint32_t passStart_ = 0;
    std::uint64_t passes_ = 0;
    std::uint32_t frameAskedAt_ = 0;
};

} // namespace px

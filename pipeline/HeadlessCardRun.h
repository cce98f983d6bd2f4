#pragma once
// A whole card creation run without a window: the list is coded through the
// same frame engine as in the program, from its first item to its last, and
// the card file is written into a folder. Used by pixora-tool make-card, the
// tests and the benchmarks.
#include "foundation/Settings.h"
#include "model/ItemList.h"
#include "foundation/BoardValues.h"
#include "platform/Paths.h"
#include "model/FrameInterfaces.h"
#include "pipeline/FrameList.h"
#include "foundation/ModuleTables.h"
#include "renderers/RandomSource.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace px {

// What the "Create file for MMC" command refreshes before it raises the
// request: the board-derived values, the module chain table and the frame
// repetition (the setting, or the automatic value when it is 0).
void prepareCardRun(TabloSettings& settings, BoardValues& values, CodeTables& tables, CodeState& code);

// What a run in another thread shares with the window that watches it.
struct CardRunSignals {
    std::atomic<bool> cancel{false};            // Esc: stop, write nothing
    std::atomic<bool> checkSetTime{false};      // "Time Set", read when the card is written
    std::atomic<std::int64_t> written{0};       // writing the card: bytes written
    std::atomic<std::int64_t> toWrite{0};       // ... of this many (0 until writing starts)

    // The newest composed frame, made on request: the watcher asks, a pass
    // that ends after the request hands its frame over.
    void askForFrame() { frameAsked_ = true; }
    void offerFrame(const Surface& frame);
    std::optional<Surface> takeFrame();

private:
    std::atomic<bool> frameAsked_{false};
    std::mutex frameMutex_;
    std::optional<Surface> frame_;
};

struct CardMakerOptions {
    QDateTime now;            // the clock of the run: card header and clock items
    QString outDir;           // the card goes to outDir/3DMMC.3D
    bool checkSetTime = false;
    // Renderers and layers to draw with; the program's when null.
    ItemRenderers* renderers = nullptr;
    FrameLayers* layers = nullptr;
    ClockRenderers* clocks = nullptr;
    ClockCalendar* calendar = nullptr;
    // Folders of the prayer-table caches (the program's calendar is used when
    // `calendar` is null); the user's folders when cacheDir is empty. The
    // layers read their pictures from shareDir (the program's when empty).
    Paths paths;
    // Seed of the renderers' random source (the shake of a page change).
    std::uint32_t randomSeed = DefaultRandomSeed;
    // Stop after this many passes (a guard for hostile projects).
    std::int64_t passLimit = 50'000'000;
    // Threads that compose and code at the same time: the machine's cores,
    // at most five, when 0; one run from the first item to the last when 1.
    // The card is the same byte for byte either way. Runs given their own
    // renderers, layers, clocks or calendar run in one thread.
    int threads = 0;
    // A watcher in another thread: the newest frame, the writing progress,
    // Esc and the "Time Set" box as it stands when the card is written.
    CardRunSignals* watch = nullptr;
};

struct CardMakerResult {
    QString error;                 // empty when the card was written
    bool cancelled = false;        // stopped by the watcher (Esc)
    QString cardPath;
    int frames = 0;                // entries of the frame list
    std::int64_t passes = 0;       // passes of the run, the start pass included
    std::vector<int> framesPerItem;
};

// Runs the whole run for `list` (whose first item is selected for it) on a
// board of `settings`.
CardMakerResult makeCard(ItemList& list, const TabloSettings& settings, const CardMakerOptions& options);

// Playing one item without a window, pass by pass, through the same engine
// as the program: as the preview plays it (an item that has ended plays
// again), or as a card run codes it (the run stops when the item ends).
struct PlayOptions {
    int item = 0;         // index in the list
    int frames = 1;       // passes to run
    bool card = false;
    QDateTime now;        // the clock of clock items
    Paths paths;          // folders of the prayer caches; the user's when empty
    std::uint32_t randomSeed = DefaultRandomSeed;
};

struct PlayedFrame {
    int number = 0;             // 1, 2, ...
    double progress = 0;        // ItemProgress after the pass
    bool ended = false;         // the pass gave the end signal
    const Surface& frame;       // the composed frame, one pixel per LED
};

// Calls onFrame after every pass until it returns false or the passes are
// done. Returns an error text, empty on success.
QString playItem(ItemList& list, const TabloSettings& settings, const PlayOptions& options,
                 const std::function<bool(const PlayedFrame&)>& onFrame);

} // namespace px

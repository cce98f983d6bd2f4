#pragma once
// The program's card run in a thread of its own, so the window stays live
// while the cores compose and code: the list and the board are copied when
// the run starts, the window watches the run through its signals (the
// newest frame, the writing progress) and may stop it (Esc). The card is the
// one a run without a window makes of the same list, byte for byte.
#include "pipeline/HeadlessCardRun.h"

#include <functional>
#include <memory>
#include <thread>

namespace px {

class BackgroundCardRun {
public:
    // `options` gives the folders, the card folder, the seed and the time
    // of each run, read when it starts.
    explicit BackgroundCardRun(std::function<CardMakerOptions()> options);
    ~BackgroundCardRun();
    BackgroundCardRun(const BackgroundCardRun&) = delete;
    BackgroundCardRun& operator=(const BackgroundCardRun&) = delete;

    // Starts a run of `list` on `settings` (copies of both are taken). A run
    // still going on is stopped first.
    void start(const ItemList& list, const TabloSettings& settings, bool checkSetTime);
    // A run was started and its result not yet taken.
    bool active() const { return thread_.joinable(); }
    // The run has ended (written, refused or stopped).
    bool finished() const;
    // Asks the run to stop; nothing is written.
    void cancel();
    // Waits for the run to end and hands over its result.
    CardMakerResult take();

    CardRunSignals& watch() { return *watch_; }

private:
    std::function<CardMakerOptions()> options_;
    std::unique_ptr<CardRunSignals> watch_;
    std::atomic<bool> finished_{false};
    CardMakerResult result_;
    std::thread thread_;
};

} // namespace px

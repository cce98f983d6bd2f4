/*
 * Runs makeCard on a worker thread and hands the result back by joining. cancel only raises a flag
 * in the run's signals, while take waits for the thread before it moves result_ out, so the two
 * threads do not touch result_ at once.
 */
#include "pipeline/BackgroundCardRun.h"

namespace px {

BackgroundCardRun::BackgroundCardRun(std::function<CardMakerOptions()> options)
    : options_(std::move(options)), watch_(std::make_unique<CardRunSignals>())
{
}

BackgroundCardRun::~BackgroundCardRun()
{
    if (active()) {
        cancel();
        take();
    }
}

void BackgroundCardRun::start(const ItemList& list, const TabloSettings& settings, bool checkSetTime)
{
    if (active()) {
        cancel();
        take();
    }
    // A new signal block clears the last run's cancel flag. References from watch() end here, so
    // the old thread has to be joined first.
    watch_ = std::make_unique<CardRunSignals>();
    watch_->checkSetTime = checkSetTime;
    finished_ = false;
    result_ = CardMakerResult{};
    CardMakerOptions options = options_ ? options_() : CardMakerOptions{};
    options.watch = watch_.get();
    ItemList ownList = list;
    thread_ = std::thread([this, ownList = std::move(ownList), settings, options]() mutable {
        result_ = makeCard(ownList, settings, options);
        finished_ = true;
    });
}

bool BackgroundCardRun::finished() const
{
    return finished_;
}

void BackgroundCardRun::cancel()
{
    watch_->cancel = true;
}

CardMakerResult BackgroundCardRun::take()
{
    if (thread_.joinable())
        thread_.join();
    CardMakerResult out = std::move(result_);
    result_ = CardMakerResult{};
    return out;
}

} // namespace px

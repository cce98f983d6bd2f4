#pragma once
// The picture editor's undo ring. Each state pushed after a stroke is kept as
// the step from the state before it: the rectangle of pixels that changed,
// with its pixels before and after. Steps know their size in bytes, and the
// ring drops its oldest steps when it would hold more than `maxStates` states
// or more than `budgetBytes` bytes, so a huge picture costs a few copies,
// never hundreds.
#include "platform/Surface.h"

#include <cstddef>
#include <deque>

namespace px {

class PaintUndoRing {
public:
    static constexpr int DefaultStates = 200;
    static constexpr std::size_t DefaultBudget = std::size_t(256) << 20;

    explicit PaintUndoRing(int maxStates = DefaultStates, std::size_t budgetBytes = DefaultBudget);

    // Starts afresh with `picture` as the only state (slot 0).
    void reset(const Surface& picture);

    // Adds `picture` as the newest state; every state redo could reach is gone.
    void push(const Surface& picture);

    // Steps back or forward; false (nothing changes) at the oldest or newest
    // state. On success `picture` receives the state now current.
    bool undo(Surface& picture);
    bool redo(Surface& picture);

    // UndoIndex: the slot of the state shown; RedoLimit: one past the last
    // slot redo may reach. Slot 0 is the oldest state kept.
    int UndoIndex() const { return index_; }
    int RedoLimit() const { return int(steps_.size()) + 1; }
    int states() const { return int(steps_.size()) + 1; }

    // Bytes held by the steps and the current state.
    std::size_t bytes() const;

private:
    struct Step {
        Rect area;               // where the two states differ
        Surface before, after;   // that area in the older and the newer state
        Surface wholeBefore;     // set instead when the picture changed size
        Surface wholeAfter;
        std::size_t bytes() const;
    };

    void dropOldest();

    int maxStates_;
    std::size_t budget_;
    std::deque<Step> steps_;
    std::size_t stepBytes_ = 0;
    int index_ = 0;       // steps applied since the oldest kept state
    Surface current_;     // the state of slot UndoIndex
};

} // namespace px

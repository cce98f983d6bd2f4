/*
 * Keeps a picture's history as a queue of steps beside one full copy of the current state. A push
 * compares the new picture with that copy and stores the rectangle that changed, or both pictures
 * whole when the size differs. Undo and redo write the stored pixels back into the copy and hand
 * it out. index_ divides the queue into steps to undo and steps to redo, so it has to move
 * together with the copy.
 */
#include "painter/PaintUndoRing.h"

#include <algorithm>
#include <cstring>

namespace px {

namespace {

std::size_t surfaceBytes(const Surface& s)
{
    return s.isNull() ? 0 : std::size_t(s.width()) * std::size_t(s.height()) * sizeof(Pixel);
}

// The smallest rectangle holding every pixel in which two equal-sized
// pictures differ; an empty rectangle when they are the same.
Rect changedArea(const Surface& a, const Surface& b)
{
    // Example: changes at x 2 to 5 in row 3 and x 4 to 6 in row 4 give left 2, right 6, top 3 and
    // bottom 4, so the result is {2, 3, 5, 2}.
    const int w = a.width(), h = a.height();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const Pixel* ra = a.row(y);
        const Pixel* rb = b.row(y);
        if (std::memcmp(ra, rb, std::size_t(w) * sizeof(Pixel)) == 0)
            continue;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (ra[x] != rb[x]) {
                first = x;
                break;
            }
        if (first < 0)
            continue;
        for (int x = w - 1; x >= first; --x)
            if (ra[x] != rb[x]) {
                last = x;
                break;
            }
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Surface cut(const Surface& s, const Rect& r)
{
    Surface out(r.w, r.h);
    bitBlt(out, 0, 0, r.w, r.h, s, r.x, r.y);
    return out;
}

} // namespace

std::size_t PaintUndoRing::Step::bytes() const
{
    // The fixed part counts too, so a push that changed nothing still weighs on the budget.
    return sizeof(Step) + surfaceBytes(before) + surfaceBytes(after) + surfaceBytes(wholeBefore)
           + surfaceBytes(wholeAfter);
}

PaintUndoRing::PaintUndoRing(int maxStates, std::size_t budgetBytes)
    : maxStates_(std::max(1, maxStates))
    , budget_(budgetBytes)
{
}

void PaintUndoRing::reset(const Surface& picture)
{
    steps_.clear();
    stepBytes_ = 0;
    index_ = 0;
    current_ = picture;
}

// Needs at least one step, and index_ above zero. push meets both: it calls this after the redo
// steps are gone and its own step is counted.
void PaintUndoRing::dropOldest()
{
    stepBytes_ -= steps_.front().bytes();
    steps_.pop_front();
    --index_;
}

void PaintUndoRing::push(const Surface& picture)
{
    // Every state redo could have reached is discarded.
    while (int(steps_.size()) > index_) {
        stepBytes_ -= steps_.back().bytes();
        steps_.pop_back();
    }
    Step step;
    if (picture.width() == current_.width() && picture.height() == current_.height()) {
        // An unchanged picture leaves the area empty, yet the step is still added and takes a slot
        // of its own.
        step.area = changedArea(current_, picture);
        if (step.area.w > 0) {
            step.before = cut(current_, step.area);
            step.after = cut(picture, step.area);
        }
    } else {
        step.wholeBefore = current_;
        step.wholeAfter = picture;
    }
    stepBytes_ += step.bytes();
    steps_.push_back(std::move(step));
    ++index_;
    current_ = picture;
    // The oldest states go first, by count and by memory.
    while (states() > maxStates_ || (bytes() > budget_ && !steps_.empty()))
        dropOldest();
}

bool PaintUndoRing::undo(Surface& picture)
{
    if (index_ <= 0)
        return false;
    // Either whole picture being set marks a size change. Both are tested because one of them may
    // be a null surface, as when the first picture follows an empty one.
    const Step& s = steps_[std::size_t(index_ - 1)];
    if (!s.wholeBefore.isNull() || !s.wholeAfter.isNull())
        current_ = s.wholeBefore;
    else if (s.area.w > 0)
        bitBlt(current_, s.area.x, s.area.y, s.area.w, s.area.h, s.before, 0, 0);
    --index_;
    picture = current_;
    return true;
}

bool PaintUndoRing::redo(Surface& picture)
{
    if (index_ >= int(steps_.size()))
        return false;
    const Step& s = steps_[std::size_t(index_)];
    if (!s.wholeBefore.isNull() || !s.wholeAfter.isNull())
        current_ = s.wholeAfter;
    else if (s.area.w > 0)
        bitBlt(current_, s.area.x, s.area.y, s.area.w, s.area.h, s.after, 0, 0);
    ++index_;
    picture = current_;
    return true;
}

std::size_t PaintUndoRing::bytes() const
{
    // The current copy counts against the budget, so a picture larger than the budget leaves no
    // steps and nothing to undo.
    return stepBytes_ + surfaceBytes(current_);
}

} // namespace px

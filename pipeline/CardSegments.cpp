/*
 * Cuts a card run into segments that do not depend on what was drawn before them, and codes the
 * frames of a segment. cardSegmentStarts allows a cut only where no layer phase, border width or
 * random draw reaches across it, and longestFirst ranks the segments by estimated work.
 * SegmentCardOutput is bound, begun, fed frames and finished; where the plane depends on earlier
 * frames it codes both possible orders side by side. plane then picks the order that suits the
 * segment's place, and recodeFirstFrame codes its first whole frame again on a given state.
 */
#include "pipeline/CardSegments.h"

#include "foundation/BoardValues.h"
#include "layers/BackgroundLayer.h"
#include "model/EffectNumbers.h"
#include "model/FramePlan.h"
#include "renderers/Depth3D.h"

#include <algorithm>
#include <functional>

namespace px {

namespace {

// One layer whose phase carries on to the next item when its key stays.
struct CarriedPhase {
    std::function<int(const LstItem&)> key;
    std::function<bool(const LstItem&)> used;  // the layer reads its phase for this item
};

// A layer whose phase outlives its item has to be listed here. If one is left out, a cut can fall
// in the middle of its movement and the phase would start over.
const std::vector<CarriedPhase>& carriedPhases()
{
    static const std::vector<CarriedPhase> phases{
        {[](const LstItem& i) { return int(i.KeyBackgrund); },
         [](const LstItem& i) { return backgroundMethod(i.KeyBackgrund) != BackgroundMethod::None; }},
        {[](const LstItem& i) { return int(i.KeyForeGround); },
         [](const LstItem& i) { return i.KeyForeGround >= 1 && i.KeyForeGround <= ForegroundKinds; }},
        {[](const LstItem& i) { return int(i.Animation); }, [](const LstItem& i) { return i.Animation >= 1; }},
        {[](const LstItem& i) { return int(i.CharChob); },
         [](const LstItem& i) { return i.MoveOrFixeFrame != 0 || i.CharChob > 1; }},
    };
    return phases;
}

bool animated(const LstItem& i) { return i.Animation >= 1; }

// A classic border of an item without a side animation takes the width of
// the last side animation drawn.
bool readsAnimationWidth(const LstItem& i)
{
    return i.MoveOrFixeFrame == 0 && i.CharChob > 1 && !animated(i);
}

// The page shake draws from the run's random source.
bool drawsRandom(const LstItem& i)
{
    return kindOf(i) == ItemKind::TextM && i.KeyMultiLine == 20;
}

// Needs s of at least 1, because the item before it is read. With Animation 3, 3, 0 there is no
// cut at 1, as item 1 carries on the phase of item 0. With 0, 0, 3 the cut is allowed: key 0 does
// not read the phase, and the new key 3 starts its own.
bool phasesStartAfresh(const ItemList& list, int s)
{
    const int n = list.count();
    for (const CarriedPhase& p : carriedPhases()) {
        const int key = p.key(list.record(s));
        if (key != p.key(list.record(s - 1)))
            continue;  // a new key starts the phase from 0
        // The phase carries on into the items that keep the key; none of
        // them may read it.
        for (int j = s; j < n && p.key(list.record(j)) == key; ++j)
            if (p.used(list.record(j)))
                return false;
    }
    return true;
}

bool animationWidthAfresh(const ItemList& list, int s)
{
    bool before = false;
    for (int j = 0; j < s; ++j)
        before = before || animated(list.record(j));
    // With no side animation before s there is no earlier width to take over, so leaving those
    // items out changes nothing.
    if (!before)
        return true;
    // The search ends at the first animated item, because borders after it take their width from
    // inside the segment.
    for (int j = s; j < list.count() && !animated(list.record(j)); ++j)
        if (readsAnimationWidth(list.record(j)))
            return false;
    return true;
}

} // namespace

std::vector<int> cardSegmentStarts(const ItemList& list)
{
    const int n = list.count();
    std::vector<int> starts;
    if (n <= 0)
        return starts;
    // The first item has nothing before it, so it starts a segment without being tested.
    starts.push_back(0);
    for (int s = 1; s < n; ++s)
        if (phasesStartAfresh(list, s) && animationWidthAfresh(list, s))
            starts.push_back(s);

    // A segment that shakes after an earlier item has shaken goes on from
    // where the random source stood: it is made in one with every segment
    // back to the one that shook last.
    std::vector<int> kept;
    std::size_t lastDrawing = 0;  // in kept
    bool drawn = false;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : n;
        bool draws = false;
        for (int j = starts[k]; j < end; ++j)
            draws = draws || drawsRandom(list.record(j));
        if (draws && drawn) {
            // Takes back the starts after the last drawing segment, which thereby grows to cover
            // this one. With starts 0, 2, 4, 6 and random draws in the segments at 2 and 6, kept
            // goes from 0, 2, 4 to 0, 2. lastDrawing stays valid, since the grown segment is now
            // the last that draws.
            kept.resize(lastDrawing + 1);
        } else {
            kept.push_back(starts[k]);
            if (draws)
                lastDrawing = kept.size() - 1;
        }
        drawn = drawn || draws;
    }
    return kept;
}

std::vector<std::size_t> longestFirst(const ItemList& list, const std::vector<int>& starts,
                                      const TabloSettings& board)
{
    // A text pass costs about as much as a clock pass; eight depth copies
    // cost about as much again.
    constexpr std::int64_t TextItemPasses = 400;
    BoardValues values;
    FindBoad3D(board, values);
    std::vector<std::int64_t> passes(starts.size(), 0);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : list.count();
        for (int j = starts[k]; j < end; ++j) {
            const LstItem& item = list.record(j);
            if (kindOf(item) == ItemKind::Clock) {
                // A clock item weighs 100 passes per unit of ClockTime, and a negative time counts
                // as 0.
                passes[k] += std::max<std::int64_t>(item.ClockTime, 0) * 100;
                continue;
            }
            const int copies = item.Effectl3D == 0
                                   ? 0
                                   : depthCopyCount(board.Width, board.Height,
                                                    Find3DDepth(item.Effectl3D, values.BaseDepth3D));
            // Multiplying before dividing keeps part steps of eight: no copies give 400, 3 copies
            // 400 * 11 / 8 = 550, and 8 copies 800.
            passes[k] += TextItemPasses * (8 + copies) / 8;
        }
    }
    std::vector<std::size_t> order(starts.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // The result holds indexes into starts, not item numbers. The stable sort leaves segments of
    // equal weight in list order, so the outcome is the same on each run.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return passes[a] > passes[b]; });
    return order;
}

// With one repetition a frame is coded in just one of the two planes, and which one depends on the
// frames before it. A segment made by itself cannot know that, so both orders are needed.
bool planeFollowsFrameCount(const TabloSettings& settings, std::int16_t frameRepeat)
{
    return settings.Clasic == 0 && frameRepeat == 1;
}

namespace {

// The other plane of two-plane coding with one repetition.
PlaneCoding otherPlane(std::uint8_t mask, std::int16_t powerFlag)
{
    const std::vector<PlaneCoding> full = planeCodings(false, 1, true);
    const std::vector<PlaneCoding> half = planeCodings(false, 1, false);
    // Anything but the first full coding counts as the half one, so the mask and flag passed in
    // must be one of these two pairs.
    if (mask == full.front().mask && powerFlag == full.front().powerFlag)
        return half.front();
    return full.front();
}

bool setsPowerRatio(std::int16_t powerFlag) { return powerFlag != 0; }

} // namespace

SegmentCardOutput::SegmentCardOutput(bool bothPlanes, QString cardPath)
    : bothPlanes_(bothPlanes), cardPath_(std::move(cardPath))
{
}

// Has to come before beginRun, which copies the repeat count into the plane states.
void SegmentCardOutput::bind(const TabloSettings& settings, const BoardValues& values, const CodeTables& tables,
                             std::int16_t frameRepeat)
{
    settings_ = settings;
    values_ = values;
    tables_ = tables;
    frameRepeat_ = frameRepeat;
}

void SegmentCardOutput::beginRun()
{
    for (int p = 0; p < (bothPlanes_ ? 2 : 1); ++p) {
        planes_[p].startRun();
        planes_[p].Int_FrameRepeat = frameRepeat_;
        planes_[p].FrameCodeList.keepInFile(cardPath_);
    }
    wholeFrames_ = 0;
    fullSeen_[0] = fullSeen_[1] = false;
    firstEntry_ = -1;
    firstFrame_ = Surface();
}

void SegmentCardOutput::encode(FrameEncoder encoder, PictureBox&, const PictureBox& source, std::uint8_t mask,
                               std::int16_t powerFlag)
{
    // A negative firstEntry_ means no whole frame has been coded yet. The entry number is taken
    // before encodeFrame runs, so it is the place the first whole frame is about to get.
    if (firstEntry_ < 0) {
        firstEntry_ = planes_[0].Int_FrameCodeCount();
        // The picture is kept only when the plane order is still open; without it recodeFirstFrame
        // has nothing to do.
        if (bothPlanes_)
            firstFrame_ = source.image;
        firstEncoder_ = encoder;
        firstMask_ = mask;
        firstPower_ = powerFlag;
    }
    ++wholeFrames_;
    encodeFrame(encoder, planes_[0], context(), source.image, mask, powerFlag);
    fullSeen_[0] = fullSeen_[0] || setsPowerRatio(powerFlag);
    if (bothPlanes_) {
        // planes_[0] follows the order the frame loop asks for and planes_[1] the opposite one, so
        // the segment fits whichever plane it turns out to start on.
        const PlaneCoding other = otherPlane(mask, powerFlag);
        encodeFrame(encoder, planes_[1], context(), source.image, other.mask, other.powerFlag);
        // Kept apart for each order, because the same frame can carry a power flag in one and none
        // in the other.
        fullSeen_[1] = fullSeen_[1] || setsPowerRatio(other.powerFlag);
    }
}

void SegmentCardOutput::encodeSplit(SplitEncoder encoder, PictureBox&, const PictureBox& source, std::uint8_t mask,
                                    std::int16_t splitPosition)
{
    // Split frames use the caller's mask in both orders. Both states are still fed, or the second
    // list would lack these entries.
    for (int p = 0; p < (bothPlanes_ ? 2 : 1); ++p) {
        if (encoder == SplitEncoder::RunNibble)
            CreateCodeSplitRunNibble(planes_[p], context(), source.image, mask, splitPosition);
        else
            CreateCodeSplitRunPair(planes_[p], context(), source.image, mask, splitPosition);
    }
}

void SegmentCardOutput::encodeSplitColumns(PictureBox&, const PictureBox& source, std::int16_t clockPosition)
{
    for (int p = 0; p < (bothPlanes_ ? 2 : 1); ++p)
        CreateCodeSplitColumns(planes_[p], context(), source.image, clockPosition);
}

void SegmentCardOutput::appendFrameCode(const QByteArray& bytes)
{
    for (int p = 0; p < (bothPlanes_ ? 2 : 1); ++p)
        planes_[p].Str_FrameCode.insert(planes_[p].Str_FrameCode.end(), bytes.begin(), bytes.end());
}

void SegmentCardOutput::encodeClock(const PictureBox& clockPicture)
{
    for (int p = 0; p < (bothPlanes_ ? 2 : 1); ++p)
        CreateCodeClock(planes_[p], context(), clockPicture.image);
}

void SegmentCardOutput::finish()
{
    for (CodeState& st : planes_) {
        st.FrameCodeList.flushToFile();
        // Swapping with an empty container gives the memory back, which clear() need not do. Only
        // the work buffers go; the coded frames stay in FrameCodeList.
        FrameBytes().swap(st.Str_FrameCode);
        std::vector<std::uint8_t>().swap(st.columnBits);
        std::vector<std::uint8_t>().swap(st.scanBytes);
        st.codePicture = ImageData();
    }
}

QString SegmentCardOutput::listError() const
{
    // An error of the first list comes before one of the second, which is asked only when it is in
    // use.
    if (planes_[0].FrameCodeList.refused())
        return planes_[0].FrameCodeList.error();
    return bothPlanes_ ? planes_[1].FrameCodeList.error() : QString();
}

QString SegmentCardOutput::writeCard(Flag16)
{
    // A segment writes no card of its own, and the empty text reports success to the frame loop.
    return {};
}

SegmentCardOutput::Plane SegmentCardOutput::plane(bool startsOnOtherPlane)
{
    const int p = bothPlanes_ && startsOnOtherPlane ? 1 : 0;
    Plane out;
    // Points into this object, so the output has to outlive the returned Plane.
    out.state = &planes_[p];
    out.hasFullFrame = fullSeen_[p];
    return out;
}

bool SegmentCardOutput::recodeFirstFrame(CodeState& state, bool startsOnOtherPlane) const
{
    // Having nothing to code again counts as success: either the segment has no whole frame, or no
    // picture was kept because there is only one order.
    if (firstEntry_ < 0 || firstFrame_.isNull())
        return true;
    PlaneCoding c{firstMask_, firstPower_};
    // startsOnOtherPlane must be the value given to plane(), or the first frame would be coded for
    // the wrong order.
    if (bothPlanes_ && startsOnOtherPlane)
        c = otherPlane(firstMask_, firstPower_);
    return encodeFrame(firstEncoder_, state, context(), firstFrame_, c.mask, c.powerFlag);
}

} // namespace px

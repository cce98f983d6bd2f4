#pragma once
// A card run split into segments of items that can be composed and coded at
// the same time, each by its own frame stack, and joined into the one card.
//
// A segment may start at an item only where nothing the earlier items leave
// behind reaches its frames: the phases of the four layers (they carry on to
// an item with the same key), the width of the last side animation (read by
// a classic border of an item without one) and the random source of the page
// shake (drawn from by every shaking item since the run began). The coding
// state that crosses items (the plane of two-plane coding with one
// repetition, and the power ratio its half frames take from the frame before)
// is settled when the segments are joined: such a segment is coded for both
// planes at once and its first frame coded again with the ratio it follows.
#include "foundation/BoardValues.h"
#include "foundation/ModuleTables.h"
#include "foundation/Settings.h"
#include "model/FrameInterfaces.h"
#include "model/ItemList.h"
#include "pipeline/Encoders.h"
#include "pipeline/FrameList.h"

#include <vector>

namespace px {

// The first item of every segment, 0 first, ascending. The records are read
// as the run will see them: with their effect keys repaired.
std::vector<int> cardSegmentStarts(const ItemList& list);

// The segments (given by their first items), longest first by a rough
// reckoning of their time: a clock item plays 100 passes a second of its
// time, other items are reckoned alike, each pass dearer by the depth
// copies it makes on this board.
std::vector<std::size_t> longestFirst(const ItemList& list, const std::vector<int>& starts,
                                      const TabloSettings& board);

// True when whole frames of this board are coded one plane at a time with
// one repetition, so a frame's plane depends on how many frames came before.
bool planeFollowsFrameCount(const TabloSettings& settings, std::int16_t frameRepeat);

// The card output of one segment: the frames are coded as the run codes
// them and kept in a temporary file beside the card; the card itself is
// written when the segments are joined. With `bothPlanes` every whole frame
// is coded a second time for the other plane.
class SegmentCardOutput final : public CardOutput {
public:
    SegmentCardOutput(bool bothPlanes, QString cardPath);

    // The board, its values and code tables as the run codes them (kept for
    // coding the first frame again after the segment's stack has gone).
    void bind(const TabloSettings& settings, const BoardValues& values, const CodeTables& tables,
              std::int16_t frameRepeat);

    void beginRun() override;
    std::int16_t frameRepeat() const override { return frameRepeat_; }
    void encode(FrameEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                std::int16_t powerFlag) override;
    void encodeSplit(SplitEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                     std::int16_t splitPosition) override;
    void encodeSplitColumns(PictureBox& code, const PictureBox& source, std::int16_t clockPosition) override;
    void appendFrameCode(const QByteArray& bytes) override;
    void encodeClock(const PictureBox& clockPicture) override;
    int frameCount() const override { return planes_[0].Int_FrameCodeCount(); }
    QString listError() const override;
    // The segment reached the end of the list: nothing is written here.
    QString writeCard(Flag16) override;
    // The frames stay for the join; they go with the output.
    void endRun() override {}

    // The segment is done: its frames go to their files and the coding
    // buffers are let go while it waits to be joined.
    void finish();

    // What the join needs to know of the segment.
    struct Plane {
        CodeState* state = nullptr;
        bool hasFullFrame = false;  // a frame that set the power ratio
    };
    // startsOnOtherPlane: the run reaches the segment with the plane toggled.
    Plane plane(bool startsOnOtherPlane);
    // Whole frames coded (one a pass when the plane follows the count).
    int wholeFrames() const { return wholeFrames_; }
    // The first whole frame, coded again on `state` (whose power ratio the
    // caller set) as the segment's plane has it.
    bool recodeFirstFrame(CodeState& state, bool startsOnOtherPlane) const;
    std::int32_t firstFrameEntry() const { return firstEntry_; }

private:
    EncoderContext context() const { return {settings_, values_, tables_}; }

    bool bothPlanes_;
    QString cardPath_;
    TabloSettings settings_;
    BoardValues values_;
    CodeTables tables_;
    std::int16_t frameRepeat_ = 0;
    CodeState planes_[2];
    int wholeFrames_ = 0;
    bool fullSeen_[2] = {false, false};
    // The first whole frame and how it was coded on plane 0.
    Surface firstFrame_;
    FrameEncoder firstEncoder_{};
    std::uint8_t firstMask_ = 0;
    std::int16_t firstPower_ = 0;
    std::int32_t firstEntry_ = -1;
};

} // namespace px

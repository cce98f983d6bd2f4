/*
 * Makes two separate, stateless choices for coding a frame: a lookup from controller model, module
 * type and plane setting to an encoder, and the expansion of a repetition count into an ordered
 * list of mask and power flag pairs.
 */
#include "model/FramePlan.h"

#include <algorithm>

namespace px {

EncoderChoice chooseFrameEncoder(const TabloSettings& board)
{
    const bool onePlane = board.Clasic != 0;
    const bool mono = board.MajolType == 0 || board.MajolType == 1;
    EncoderChoice c;
    switch (board.MainBoard) {
    case 0:
    case 1:
    case 3:
    case 4:
        if (mono)
            c.encoder = onePlane ? FrameEncoder::RunNibbleMono : FrameEncoder::RunNibble;
        else
            c.encoder = onePlane ? FrameEncoder::RunNibble2RGBMono : FrameEncoder::RunNibble2RGB;
        break;
    case 2:
        if (mono)
            c.encoder = onePlane ? FrameEncoder::RunPairMono : FrameEncoder::RunPair;
        else if (!onePlane)
            c.encoder = FrameEncoder::RunPair;
        break;
    case 5:
        // This controller takes one plane only.
        if (onePlane)
            c.encoder = FrameEncoder::Columns;
        else
            c.switchToOnePlane = true;
        break;
    default:
        break;
    }
    return c;
}

std::vector<PlaneCoding> planeCodings(bool onePlane, int frameRepeat, bool planeToggle)
{
    constexpr PlaneCoding full{128, -1};
    constexpr PlaneCoding half{64, 0};
    std::vector<PlaneCoding> out;
    if (onePlane) {
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge size.
        out.assign(std::size_t(std::max(frameRepeat, 0)), full);
    } else if (frameRepeat == 1) {
        out.push_back(planeToggle ? full : half);
    } else {
        // Three repetitions give full, half, full, half; zero or less gives an empty list. The
        // toggle plays no part here.
        for (int i = 0; i < frameRepeat - 1; ++i) {
            out.push_back(full);
            out.push_back(half);
        }
    }
    return out;
}

} // namespace px

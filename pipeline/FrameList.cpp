#include "pipeline/FrameList.h"

#include <QSaveFile>

#include <algorithm>

namespace px {

FrameList::FrameList(std::int64_t maxBytes, std::int32_t maxEntries)
    : offsets_{0}, maxBytes_(std::max<std::int64_t>(maxBytes, 0)), maxEntries_(std::max(maxEntries, 0))
{
}

std::span<const std::uint8_t> FrameList::entry(std::int32_t i) const
{
    const std::int64_t from = offsets_[std::size_t(i)];
    const std::int64_t to = offsets_[std::size_t(i) + 1];
    return {bytes_.data() + from, std::size_t(to - from)};
}

std::int32_t FrameList::entriesWithin(std::int64_t bytes) const
{
    // offsets_[i + 1] is the end of entry i.
    const auto end = std::upper_bound(offsets_.begin() + 1, offsets_.end(), bytes);
    return std::int32_t(end - (offsets_.begin() + 1));
}

bool FrameList::append(std::span<const std::uint8_t> frame)
{
    if (count() >= maxEntries_) {
        error_ = QStringLiteral("The card cannot hold more than %L1 frames; the run was stopped.").arg(maxEntries_);
        return false;
    }
    const std::int64_t used = totalBytes();
    const std::int64_t size = std::int64_t(frame.size());
    if (size > maxBytes_ - used) {
        error_ = QStringLiteral("The card cannot hold more than %L1 MB of frames; the run was stopped.")
                     .arg(maxBytes_ / (1024 * 1024));
        return false;
    }
    const std::int64_t needed = used + size;
    if (std::uint64_t(needed) > bytes_.capacity()) {
        // Grow by doubling, never past the bound.
        const std::int64_t grown = std::max<std::int64_t>(std::int64_t(bytes_.capacity()) * 2, 1 << 16);
        bytes_.reserve(std::size_t(std::min(std::max(grown, needed), maxBytes_)));
    }
    bytes_.insert(bytes_.end(), frame.begin(), frame.end());
    offsets_.push_back(needed);
    return true;
}

void FrameList::clear()
{
    bytes_.clear();
    offsets_.assign(1, 0);
    error_.clear();
}

CodeState::CodeState() = default;
CodeState::~CodeState() = default;

void CodeState::startRun()
{
    FrameCodeList.clear();
    Str_FrameCode.clear();
    PowerRatio = 0.0;
    Int_LitCount = 0;
    Int_MMCFilePos = 17;
}

bool AddFrameCode(CodeState& state)
{
    const bool ok = state.FrameCodeList.append(state.Str_FrameCode);
    state.Str_FrameCode.clear();
    return ok;
}

} // namespace px

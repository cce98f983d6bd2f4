/*
 * Stores the coded frames of a card run as one unbroken body of bytes plus a table of offsets, in
 * memory or in a temporary file. AddFrameCode hands over each finished frame and append checks it
 * against both bounds. In file mode bytes_ holds only the tail not yet written, so read flushes it
 * before it touches the file, while the offsets go on covering the whole body.
 */
#include "pipeline/FrameList.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>

namespace px {

namespace {

// Entries waiting in memory before they go to the file in one write.
constexpr std::size_t FilePendingBytes = std::size_t(1) << 20;

} // namespace

// The single 0 in offsets_ makes count() and totalBytes() both 0 for an empty list. Negative
// bounds become 0.
FrameList::FrameList(std::int64_t maxBytes, std::int32_t maxEntries)
    : offsets_{0}, maxBytes_(std::max<std::int64_t>(maxBytes, 0)), maxEntries_(std::max(maxEntries, 0))
{
}

// Defined here because the header only forward-declares QTemporaryFile, and unique_ptr needs the
// full type to delete it.
FrameList::~FrameList() = default;
FrameList::FrameList(FrameList&&) noexcept = default;
FrameList& FrameList::operator=(FrameList&&) noexcept = default;

std::span<const std::uint8_t> FrameList::entry(std::int32_t i) const
{
    // The offsets count from the start of the whole body, so they do not fit bytes_ once a file is
    // used.
    if (file_ || dropped_)
        return {};
    const std::int64_t from = offsets_[std::size_t(i)];
    const std::int64_t to = offsets_[std::size_t(i) + 1];
    return {bytes_.data() + from, std::size_t(to - from)};
}

std::int32_t FrameList::entriesWithin(std::int64_t bytes) const
{
    // offsets_[i + 1] is the end of entry i.
    const auto end = std::upper_bound(offsets_.begin() + 1, offsets_.end(), bytes);
    // With entries of 3 and 5 bytes the offsets are 0, 3, 8: a limit of 7 gives 1 entry, a limit
    // of 8 gives 2.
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
    // Comparing with the room left avoids a sum that could overflow.
    if (size > maxBytes_ - used) {
        error_ = QStringLiteral("The card cannot hold more than %L1 MB of frames; the run was stopped.")
                     .arg(maxBytes_ / (1024 * 1024));
        return false;
    }
    const std::int64_t needed = used + size;
    if (file_) {
        bytes_.insert(bytes_.end(), frame.begin(), frame.end());
        offsets_.push_back(needed);
        if (bytes_.size() >= FilePendingBytes && !flushPending()) {
            error_ = QStringLiteral("The frames cannot be kept in %1: %2; the run was stopped.")
                         .arg(QDir::toNativeSeparators(file_->fileName()), file_->errorString());
            return false;
        }
        return true;
    }
    if (std::uint64_t(needed) > bytes_.capacity()) {
        // Grow by doubling, never past the bound.
        const std::int64_t grown = std::max<std::int64_t>(std::int64_t(bytes_.capacity()) * 2, 1 << 16);
        // The first growth takes at least 64 KiB. From a capacity of 65536, a need of 70000
        // reserves 131072, and the check above keeps needed within maxBytes_.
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
    dropped_ = false;
    if (file_) {
        file_->resize(0);
        file_->seek(0);
    }
}

bool FrameList::flushPending()
{
    if (bytes_.empty())
        return true;
    const qint64 n = qint64(bytes_.size());
    // The waiting bytes are the last n of the body: with 1,500,000 in total and 400,000 waiting
    // they go to 1,100,000. The seek is needed because read() moves the file position.
    const bool ok = file_->seek(totalBytes() - n) &&
                    file_->write(reinterpret_cast<const char*>(bytes_.data()), n) == n;
    bytes_.clear();
    return ok;
}

bool FrameList::flushToFile()
{
    if (!file_)
        return true;
    const bool ok = flushPending();
    bytes_.shrink_to_fit();
    return ok;
}

bool FrameList::read(std::int64_t from, std::span<std::uint8_t> into)
{
    const std::int64_t len = std::int64_t(into.size());
    // A start past the end makes the difference negative, so it is refused even for an empty read.
    if (from < 0 || len > totalBytes() - from || dropped_)
        return false;
    if (!file_) {
        std::memcpy(into.data(), bytes_.data() + from, into.size());
        return true;
    }
    if (!flushPending())
        return false;
    return file_->seek(from) && file_->read(reinterpret_cast<char*>(into.data()), len) == len;
}

QString FrameList::keepInFile(const QString& besidePath)
{
    const QFileInfo beside(besidePath);
    auto file = std::make_unique<QTemporaryFile>(beside.absolutePath() + QLatin1Char('/') + beside.fileName() +
                                                 QStringLiteral(".frames.XXXXXX"));
    if (!file->open())
        return QStringLiteral("No temporary file for the frames can be made beside %1: %2")
            .arg(QDir::toNativeSeparators(besidePath), file->errorString());
    // Runs only after the new file has opened, so a failure leaves the list as it was.
    clear();
    bytes_.shrink_to_fit();
    file_ = std::move(file);
    return {};
}

QString FrameList::filePath() const
{
    return file_ ? file_->fileName() : QString();
}

void FrameList::dropFile()
{
    if (!file_)
        return;
    file_.reset();  // removes the file
    bytes_.clear();
    bytes_.shrink_to_fit();
    // Makes read() fail instead of copying from the emptied buffer, since the offsets still
    // describe the old body.
    dropped_ = true;
}

CodeState::CodeState() = default;
CodeState::~CodeState() = default;

void CodeState::startRun()
{
    // Int_FrameRepeat is left alone here; it is set apart from the start of a run.
    FrameCodeList.clear();
    Str_FrameCode.clear();
    PowerRatio = 0.0;
    Int_LitCount = 0;
    Int_MMCFilePos = 17;
}

bool AddFrameCode(CodeState& state)
{
    const bool ok = state.FrameCodeList.append(state.Str_FrameCode);
    // Emptied after a refusal too, so the next frame never starts with leftover bytes.
    state.Str_FrameCode.clear();
    return ok;
}

} // namespace px

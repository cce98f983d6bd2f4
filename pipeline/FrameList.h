#pragma once
// The frame list of a card creation run: every coded frame and clock table in
// the order it was made, one after the other with the start offset of each
// entry. The bytes are held in memory, or, for a card run, in a temporary
// file beside the card (keepInFile), so a long run needs little memory. The list is bounded in entries and in bytes; an entry
// that would pass either bound is refused and the list says why, so a run can
// stop with a message instead of running out of memory.
#include "foundation/FastDrawing.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QSaveFile;
class QTemporaryFile;

namespace px {

using FrameBytes = std::vector<std::uint8_t>;

class FrameList {
public:
    static constexpr std::int32_t DefaultMaxEntries = 1'000'001;
    static constexpr std::int64_t DefaultMaxBytes = std::int64_t(1) << 30;  // 1 GiB

    explicit FrameList(std::int64_t maxBytes = DefaultMaxBytes, std::int32_t maxEntries = DefaultMaxEntries);
    ~FrameList();
    FrameList(FrameList&&) noexcept;
    FrameList& operator=(FrameList&&) noexcept;

    std::int32_t count() const { return std::int32_t(offsets_.size() - 1); }
    std::int64_t totalBytes() const { return offsets_.back(); }
    std::int64_t maxBytes() const { return maxBytes_; }
    std::int32_t maxEntries() const { return maxEntries_; }

    // Entry i; in memory only (see inFile).
    std::span<const std::uint8_t> entry(std::int32_t i) const;
    std::int64_t entryOffset(std::int32_t i) const { return offsets_[std::size_t(i)]; }
    // How many entries lie wholly within the first `bytes` bytes of bytes().
    std::int32_t entriesWithin(std::int64_t bytes) const;
    // Every entry, one after the other with nothing between them: one copy of
    // the card's body. In memory only (see inFile).
    std::span<const std::uint8_t> bytes() const { return {bytes_.data(), std::size_t(memoryBytes())}; }
    // Copies `into.size()` bytes of the body from byte `from` on, from memory
    // or from the file. False when they cannot be read.
    bool read(std::int64_t from, std::span<std::uint8_t> into);

    // From now on the entries go to a new temporary file in the folder of
    // `besidePath` (the list must be empty). Returns an error text, empty on
    // success; on failure the list stays in memory.
    QString keepInFile(const QString& besidePath);
    bool inFile() const { return file_ != nullptr; }
    // The temporary file's path, empty in memory.
    QString filePath() const;
    // Writes the entries still waiting in memory to the file and lets their
    // memory go (a list that waits long before it is read). False when they
    // cannot be written.
    bool flushToFile();
    // Removes the temporary file once the card is written or the run given
    // up: the list keeps its count and offsets, but its bytes are gone
    // (read() fails) until clear().
    void dropFile();
    // Adds one entry. Refuses (adding nothing) when the list would hold more
    // entries or bytes than its bounds; the refusal is kept in error().
    bool append(std::span<const std::uint8_t> frame);
    // Empties the list and forgets an earlier refusal; keeps the memory. A
    // list in a file stays there, emptied.
    void clear();

    bool refused() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    std::int64_t memoryBytes() const { return file_ || dropped_ ? 0 : totalBytes(); }
    bool flushPending();

    std::vector<std::uint8_t> bytes_;       // the entries in memory, or those not yet in the file
    std::unique_ptr<QTemporaryFile> file_;
    bool dropped_ = false;
    std::vector<std::int64_t> offsets_;  // count() + 1 entries, the first 0
    std::int64_t maxBytes_;
    std::int32_t maxEntries_;
    QString error_;
};

// The state of coding and card writing that lives across the frames of a run.
struct CodeState {
    CodeState();
    ~CodeState();
    CodeState(const CodeState&) = delete;
    CodeState& operator=(const CodeState&) = delete;

    // Lit LEDs of the last frame coded with the power flag set, plus 1.
    std::int32_t Int_LitCount = 0;
    // Share of the time byte that the supply allows (0..1), from the last
    // frame coded with the power flag set.
    double PowerRatio = 0.0;

    // The frame being coded, and the list it goes to.
    FrameBytes Str_FrameCode;
    FrameList FrameCodeList;
    std::int32_t Int_FrameCodeCount() const { return FrameCodeList.count(); }

    // 1-based position of the next byte written to the card file.
    std::int64_t Int_MMCFilePos = 17;
    // Repetitions of each frame of a non-clock item (see FindFrameRepeat).
    std::int16_t Int_FrameRepeat = 0;

    // The card being written, from SaveMMCFile until SaveMMCHeader puts it in
    // place (a temporary file beside the card).
    std::unique_ptr<QSaveFile> mmcFile;
    QString mmcPath;

    // Work buffers of the encoders, kept to spare an allocation per frame.
    std::vector<std::uint8_t> columnBits;
    std::vector<std::uint8_t> scanBytes;
    ImageData codePicture;

    // A run starts afresh: empty list, no power ratio from an earlier run.
    void startRun();
};

// Moves Str_FrameCode into the frame list and empties it. False when the list
// refused the entry (FrameCodeList.error() says why).
bool AddFrameCode(CodeState& state);

} // namespace px

/*
 * Writes a card and reads one back. The writing steps share the open QSaveFile, its path and the
 * write position in CodeState, and run in the order body, trailer, header: the header goes over
 * zeros reserved at the front, and its step also commits the file. Steps return an error text,
 * empty on success, and a failed write drops the temporary file. Reading finds the number of
 * copies by testing candidates against the repeat rule the writer uses.
 */
#include "pipeline/CardFile.h"

#include "foundation/Numeric.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace px {

namespace {

QByteArray trailer()
{
    QByteArray t;
    t.reserve(CardTrailerSize);
    for (int i = 0; i < CardTrailerSize / 2; ++i) {
        t.append(char(0xFF));
        t.append(char(0xFE));
    }
    return t;
}

QString cannotWrite(const QString& path, const QString& why)
{
    return QStringLiteral("The card file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why);
}

// Unpacks a BCD byte of 0..99; -1 when a digit is not decimal.
int fromBCD(std::uint8_t b)
{
    // 0x59 gives 59, while 0x5A gives -1 because its low nibble is 10.
    const int tens = b >> 4, ones = b & 15;
    return tens <= 9 && ones <= 9 ? tens * 10 + ones : -1;
}

} // namespace

QString cardFilePath(const QString& desktopPath)
{
    return desktopPath + QLatin1Char('/') + QLatin1String(CardFileName);
}

std::uint8_t ByteToBCD(std::uint8_t n)
{
    if (n < 10)
        return n;
    // 59 becomes 5 * 16 + 9 = 0x59. For 123 the tens are 12, which is no decimal digit, so 3 is
    // returned.
    const int tens = n / 10, ones = n % 10;
    if (tens <= 9)
        return std::uint8_t(tens * 16 + ones);
    return std::uint8_t(ones);
}

std::int16_t FindMMCRepeat(std::int64_t listBytes)
{
    const double size = double(listBytes) / 1024 / 1024;
    int n = 50;
    // For a list of 10 MiB, 13 copies need 130 MiB and 12 need 120, so the loop stops at 12. An
    // empty list keeps 50, and SaveMMCFile has to skip its body by the entry count.
    while (n > 0 && n * size > 128)
        --n;
    // A list larger than the card holds by itself is still written once.
    return std::int16_t(std::max(n, 1));
}

std::int16_t FindMMCRepeat(const CodeState& state)
{
    return FindMMCRepeat(state.FrameCodeList.totalBytes());
}

std::int16_t FindFrameRepeat(std::int16_t width, std::int16_t height, std::int16_t swap, std::int16_t mainBoard)
{
    const int row = swap == 0 ? height : width;
    const int column = swap == 0 ? width : height;
    static constexpr std::array<std::array<std::int16_t, 12>, 5> table{{
        {6, 5, 4, 4, 4, 3, 3, 3, 3, 3, 2, 1},  // 16 or 32 rows
        {4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1},  // 48 or 64
        {4, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1},  // 80
        {4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 96
        {5, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // any other
    }};
    int r = 4;
    if (row == 16 || row == 32)
        r = 0;
    else if (row == 48 || row == 64)
        r = 1;
    else if (row == 80)
        r = 2;
    else if (row == 96)
        r = 3;
    // Multiples of 32 from 32 to 352 take the first eleven places, and any other width takes the
    // last. A board 96 wide and 32 high, not swapped, has r = 0 and c = 2, which gives 4, or 2 on
    // controller model 4.
    int c = 11;
    if (column >= 32 && column <= 352 && column % 32 == 0)
        c = column / 32 - 1;
    const std::int16_t g = table[std::size_t(r)][std::size_t(c)];
    if (mainBoard == 4)
        return std::int16_t(roundHalfEven(g / 2.0));
    return g;
}

QByteArray MakeMMCHeader(const TabloSettings& settings, bool checkSetTime, const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Sunday = 1 .. Saturday = 7, moved by the weekday offset; 0 is written as 7.
    const int sundayFirst = date.dayOfWeek() % 7 + 1;
    // The second modulo is for negative offsets, since % keeps the sign in C++: Sunday (1) with an
    // offset of -3 gives -2, then 5. Saturday with no offset gives 0, which becomes 7 below.
    int weekday = ((sundayFirst + settings.HatehOffset) % 7 + 7) % 7;
    if (weekday == 0)
        weekday = 7;
    // Seven signature bytes and the nine single bytes appended below make up CardHeaderSize.
    // SaveMMCHeader checks the written length against it, so a field added here without changing
    // the constant makes the run fail.
    QByteArray h("VESMOR ");
    // Stored 10 higher, so a calibration of -3 is written as 7; readCardInfo takes the 10 off
    // again.
    h.append(char(std::uint8_t(settings.TempCalibr + 10)));
    h.append(checkSetTime ? 'S' : 's');
    h.append(char(settings.OEPolarity == 1 ? 0x00 : 0x01));
    h.append(char(ByteToBCD(std::uint8_t(time.minute()))));
    h.append(char(ByteToBCD(std::uint8_t(time.hour()))));
    h.append(char(weekday));
    h.append(char(ByteToBCD(std::uint8_t(date.day()))));
    h.append(char(ByteToBCD(std::uint8_t(date.month()))));
    h.append(char(ByteToBCD(std::uint8_t(((date.year() % 100) + 100) % 100))));
    return h;
}

void AbortMMCFile(CodeState& state)
{
    // With no card open this only clears the path, so error paths may call it again after a step
    // that has already done so.
    if (state.mmcFile) {
        state.mmcFile->cancelWriting();
        state.mmcFile.reset();
    }
    state.mmcPath.clear();
}

QString SaveMMCFile(CodeState& state, const QString& cardPath, const CardProgress& progress)
{
    AbortMMCFile(state);
    const QFileInfo info(cardPath);
    if (!createFolders(info.absolutePath()))
        return cannotWrite(cardPath, QStringLiteral("its folder cannot be made"));
    // An earlier card is replaced even when it is read-only.
    if (info.exists() && !info.isWritable())
        QFile::setPermissions(cardPath, QFile::permissions(cardPath) | QFileDevice::WriteOwner);

    auto file = std::make_unique<QSaveFile>(cardPath);
    // Without the fallback, open fails where no temporary file can be made, instead of writing
    // straight over the earlier card.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(cardPath, file->errorString());
    // Holds the place of the header, which SaveMMCHeader fills in last.
    if (file->write(QByteArray(CardHeaderSize, '\0')) != CardHeaderSize) {
        const QString why = file->errorString();
        file->cancelWriting();
        return cannotWrite(cardPath, why);
    }
    // The position counts from 1 and names the next byte to be written, so it is 17 after the
    // header.
    state.Int_MMCFilePos = CardHeaderSize + 1;

    FrameList& list = state.FrameCodeList;
    const std::int64_t n = list.count();
    const std::int64_t copies = FindMMCRepeat(list.totalBytes());
    const std::int64_t bodySize = list.totalBytes();
    constexpr std::int64_t Chunk = std::int64_t(8) << 20;  // one progress step
    // A list kept in a file is read back a chunk at a time for every copy.
    const std::span<const std::uint8_t> inMemory = list.bytes();
    // Needed only for a list kept in a file; one in memory is written straight from its own bytes.
    std::vector<std::uint8_t> chunk;
    if (list.inFile())
        chunk.resize(std::size_t(std::min(Chunk, bodySize)));
    for (std::int64_t j = 0; j < copies && n > 0; ++j) {
        // Chunks ignore entry borders: a body of 20 MiB goes out as 8, 8 and 4 MiB.
        for (std::int64_t from = 0; from < bodySize; from += Chunk) {
            const std::int64_t len = std::min<std::int64_t>(Chunk, bodySize - from);
            const std::uint8_t* data = nullptr;
            if (!list.inFile()) {
                data = inMemory.data() + from;
            } else {
                if (!list.read(from, std::span(chunk.data(), std::size_t(len)))) {
                    file->cancelWriting();
                    return cannotWrite(cardPath, QStringLiteral("the coded frames cannot be read back from %1")
                                                     .arg(QDir::toNativeSeparators(list.filePath())));
                }
                data = chunk.data();
            }
            if (file->write(reinterpret_cast<const char*>(data), len) != len) {
                const QString why = file->errorString();
                file->cancelWriting();
                return cannotWrite(cardPath, why);
            }
            state.Int_MMCFilePos += len;
            if (progress) {
                // Progress counts from 0 over all copies: with 10 entries and 3 copies, the end of
                // the second copy reports 9 + 10 = 19 of 30. A chunk that completes no entry of
                // the first copy would give -1, so nothing is reported until one is complete.
                const std::int64_t written = list.entriesWithin(from + len);
                if (written > 0)
                    progress(written - 1 + j * n, n * copies);
            }
        }
    }
    // The state gets the file only once the body is whole. On the error returns above it still has
    // no open card.
    state.mmcFile = std::move(file);
    state.mmcPath = cardPath;
    return {};
}

QString CloseMMCFile(CodeState& state)
{
    if (!state.mmcFile)
        return QStringLiteral("No card file is being written.");
    if (state.mmcFile->write(trailer()) != CardTrailerSize) {
        // The error text and the path are copied before the abort, which destroys the file and
        // clears the path.
        const QString why = state.mmcFile->errorString();
        const QString path = state.mmcPath;
        AbortMMCFile(state);
        return cannotWrite(path, why);
    }
    state.Int_MMCFilePos += CardTrailerSize;
    return {};
}

QString SaveMMCHeader(CodeState& state, const TabloSettings& settings, bool checkSetTime, const NowSource& now,
                      const QString& cardPath)
{
    const QByteArray header = MakeMMCHeader(settings, checkSetTime, now ? now() : QDateTime::currentDateTime());
    if (!state.mmcFile) {
        // An aborted run: an earlier card stays whole.
        if (QFileInfo::exists(cardPath))
            return {};
        const QFileInfo info(cardPath);
        if (!createFolders(info.absolutePath()))
            return cannotWrite(cardPath, QStringLiteral("its folder cannot be made"));
        return writeFileAtomic(cardPath, header);
    }
    // From here the path kept in the state counts, not cardPath, and it is copied because the
    // abort below clears it.
    QSaveFile& file = *state.mmcFile;
    const QString path = state.mmcPath;
    QString why;
    // Goes back over the reserved zeros. The commit comes last, as it is what puts the temporary
    // file in the card's place.
    if (!file.seek(0) || file.write(header) != CardHeaderSize)
        why = file.errorString();
    else if (!file.commit())
        why = file.errorString();
    if (!why.isEmpty()) {
        AbortMMCFile(state);
        return cannotWrite(path, why);
    }
    state.mmcFile.reset();
    state.mmcPath.clear();
    return {};
}

QString WriteMMCCard(CodeState& state, const TabloSettings& settings, bool checkSetTime, const NowSource& now,
                     const QString& cardPath, const CardProgress& progress)
{
    QString error = SaveMMCFile(state, cardPath, progress);
    if (error.isEmpty())
        error = CloseMMCFile(state);
    // This check matters after a failed body or trailer: with no card open, SaveMMCHeader would
    // take the run for an aborted one and could create a card of the header alone.
    if (error.isEmpty())
        error = SaveMMCHeader(state, settings, checkSetTime, now, cardPath);
    if (!error.isEmpty())
        AbortMMCFile(state);
    return error;
}

CardInfo readCardInfo(const QByteArray& card)
{
    CardInfo info;
    if (card.size() < CardHeaderSize) {
        info.error = QStringLiteral("The file is too short for a card (%1 bytes).").arg(card.size());
        return info;
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(card.constData());
    // A wrong signature is only noted, and the other fields are still read.
    info.signatureOk = std::memcmp(b, "VESMOR ", 7) == 0;
    info.tempCalibr = int(b[7]) - 10;
    info.setTime = b[8] == 'S';
    info.oeByte = b[9];
    info.minute = fromBCD(b[10]);
    info.hour = fromBCD(b[11]);
    info.weekday = b[12];
    info.day = fromBCD(b[13]);
    info.month = fromBCD(b[14]);
    info.year = fromBCD(b[15]);

    const std::int64_t size = card.size();
    if (size >= CardHeaderSize + CardTrailerSize) {
        const QByteArray expected = trailer();
        info.trailerOk = std::memcmp(b + size - CardTrailerSize, expected.constData(), CardTrailerSize) == 0;
    }
    // Without a trailer everything after the header counts as body, and the search for copies is
    // skipped, so copies stays 0.
    info.bodyLength = info.trailerOk ? size - CardHeaderSize - CardTrailerSize : size - CardHeaderSize;
    const std::uint8_t* body = b + CardHeaderSize;
    // The largest count that the writer would have chosen for a copy of that
    // length and that splits the body into equal copies.
    for (int r = 50; r >= 1 && info.trailerOk; --r) {
        if (info.bodyLength % r != 0)
            continue;
        const std::int64_t len = info.bodyLength / r;
        // For a body of 120 MiB, r = 15 means pieces of 8 MiB, of which the writer would have put
        // 16, so it is passed over. r = 12 means 10 MiB, for which the writer also takes 12, and
        // the pieces are then compared.
        if (FindMMCRepeat(len) != r)
            continue;
        bool equal = true;
        for (int j = 1; j < r && equal; ++j)
            equal = std::memcmp(body, body + j * len, std::size_t(len)) == 0;
        if (equal) {
            info.copies = r;
            info.copyLength = len;
            break;
        }
    }
    return info;
}

} // namespace px

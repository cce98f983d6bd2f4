#pragma once
// The card file "3DMMC.3D" that the controller plays from its memory card:
// a 16-byte header (signature, temperature calibration, clock-set flag,
// output-enable polarity, date and time), the frame list repeated as often as
// fits into 128 MB, and a trailer of 100 pairs 0xFF 0xFE.
//
// The card is written to a temporary file beside it and put in place only
// when it is complete, so a failed or aborted run never leaves half a card.
#include "foundation/Settings.h"
#include "pipeline/FrameList.h"
#include "platform/Time.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace px {

inline constexpr const char* CardFileName = "3DMMC.3D";
constexpr int CardHeaderSize = 16;
constexpr int CardTrailerSize = 200;
constexpr std::int64_t CardBodyLimit = std::int64_t(128) * 1024 * 1024;

// The card's path in the destination folder (the Desktop).
QString cardFilePath(const QString& desktopPath);

// Packed BCD of 0..99; for 100..255 only the ones digit is kept.
std::uint8_t ByteToBCD(std::uint8_t n);

// How many copies of a list of `listBytes` bytes the body holds: the largest
// count from 1 to 50 whose copies fit into 128 MB, and one copy of a list that
// is larger by itself.
std::int16_t FindMMCRepeat(std::int64_t listBytes);
std::int16_t FindMMCRepeat(const CodeState& state);

// Repetitions of each composed frame for the board size ("Auto"): by rows and
// columns of the board (swapped when it is mounted a quarter turn round),
// halved (half to even) for controller model 4.
std::int16_t FindFrameRepeat(std::int16_t width, std::int16_t height, std::int16_t swap, std::int16_t mainBoard);

// The 16 header bytes for one reading of the clock.
QByteArray MakeMMCHeader(const TabloSettings& settings, bool checkSetTime, const QDateTime& now);

// Progress of SaveMMCFile: `done` strings of `total` (the list's entries times
// the copies) have been written; the last call has done = total - 1.
using CardProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// Starts the card at `cardPath` (a temporary file beside it): the zero header
// area and the body. The card stays open in the state. Returns an error text,
// empty on success.
QString SaveMMCFile(CodeState& state, const QString& cardPath, const CardProgress& progress = {});
// Appends the trailer to the open card.
QString CloseMMCFile(CodeState& state);
// Writes the header from one reading of `now`. With a card open it completes
// it and puts it in place of any earlier card. With none open (an aborted
// run) an existing card is left as it was, and where there is none a card of
// the header alone is created.
QString SaveMMCHeader(CodeState& state, const TabloSettings& settings, bool checkSetTime, const NowSource& now,
                      const QString& cardPath);
// Drops an unfinished card; an earlier card stays as it was.
void AbortMMCFile(CodeState& state);

// Body, trailer and header of a finished run, in that order.
QString WriteMMCCard(CodeState& state, const TabloSettings& settings, bool checkSetTime, const NowSource& now,
                     const QString& cardPath, const CardProgress& progress = {});

// What a card file holds, as far as it can be told from the file alone.
struct CardInfo {
    QString error;            // empty when the file could be read as a card
    bool signatureOk = false; // "VESMOR "
    int tempCalibr = 0;       // byte 7 - 10
    bool setTime = false;     // "S"
    int oeByte = 0;           // 0x00 output enable low-active, 0x01 otherwise
    int minute = -1, hour = -1, weekday = 0, day = -1, month = -1, year = -1;  // -1: not packed BCD
    std::int64_t bodyLength = 0;
    int copies = 0;           // 0 when the body is no whole number of equal copies
    std::int64_t copyLength = 0;
    bool trailerOk = false;
};
CardInfo readCardInfo(const QByteArray& card);

} // namespace px

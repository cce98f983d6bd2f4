// encode: the bytes a card creation run adds to its frame list for one
// composed frame; card-info: what a card file holds.
#include "Command.h"

#include "foundation/BoardValues.h"
#include "foundation/Settings.h"
#include "pipeline/CardFile.h"
#include "pipeline/CardMaker.h"
#include "pipeline/Encoders.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

using namespace pixora_tool;

namespace {

// A card is at most one copy of the largest frame list, with its header and
// trailer.
constexpr std::int64_t MaxCardBytes = px::FrameList::DefaultMaxBytes + px::CardHeaderSize + px::CardTrailerSize;

// A negative value marks a header byte that could not be read as BCD; it is shown as text so that
// it is not taken for a number.
QString bcdField(int value)
{
    return value < 0 ? QStringLiteral("not BCD") : QString::number(value);
}

} // namespace

// The settings and the picture are both loaded and checked against each other before anything is
// coded. The board values, code tables and repetition are then derived from the settings, and one
// call codes the frame into the state's list. Standard output gets the coded bytes alone, so it
// can be sent straight to a file.
PIXORA_TOOL_COMMAND(
    "encode", "the coded frames a card run makes of one composed frame (bytes to standard output)",
    "SETTINGS FRAME\n  SETTINGS is a settings record (SET.SET), FRAME a picture of the board's size. Writes the\n"
    "  frames the first pass of a card run codes for it, with the settings' frame repetition.",
    [](const QStringList& args, Io& io) {
        if (args.size() != 2)
            return badInput(io, "encode takes SETTINGS and FRAME");
        const px::SettingsRead read = px::readSettingsFile(args[0]);
        // The settings are optional in the result, so this test must stay ahead of the dereference
        // below.
        if (!read.settings)
            return badInput(io, QStringLiteral("%1: %2").arg(args[0], read.error));
        px::TabloSettings settings = *read.settings;
        const px::PictureResult picture = px::loadPicture(args[1]);
        if (!picture.ok())
            return badInput(io, picture.error);
        // The picture is not scaled or cropped: both sides must match, so a 64 x 32 picture is
        // refused for a 128 x 32 board.
        if (picture.surface.width() != settings.Width || picture.surface.height() != settings.Height)
            return badInput(io, QStringLiteral("%1 is %2 x %3; the board is %4 x %5")
                                    .arg(args[1])
                                    .arg(picture.surface.width())
                                    .arg(picture.surface.height())
                                    .arg(settings.Width)
                                    .arg(settings.Height));

        // What the card command prepares before a run.
        px::BoardValues values;
        // These three calls work on the same values object, which the encoder context takes
        // further down; they have to be done before the frame is coded.
        px::CreatAmperAmperAll(settings, values);
        px::FindBoad3D(settings, values);
        px::FindDataPolarity(settings, values);
        const px::CodeTables tables = px::makeCodeTables(settings.MajolType);
        const std::int16_t repeat = px::frameRepeatFor(settings);
        px::CodeState state;
        // Begins the run on the new state before the first frame is coded into it.
        state.startRun();
        const px::EncoderContext cx{settings, values, tables};
        // The call reports only success or failure; the reason is kept in the frame list, and the
        // message is taken from there.
        if (!px::codeComposedFrame(state, cx, picture.surface, repeat, false))
            return badInput(io, state.FrameCodeList.error());
        const auto body = state.FrameCodeList.bytes();
        // The body is raw bytes, so it goes out through writeBinary() and not through the text
        // stream, which could change line ends or encoding.
        io.writeBinary(QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())));
        return ExitOk;
    });

// The checks go from the general to the particular: the file exists, it can be read within the
// size limit, its header can be parsed, it has the signature, and its body is closed. The fields
// are printed only after all of these pass, one name=value pair a line.
PIXORA_TOOL_COMMAND(
    "card-info", "header fields, body, copies and trailer of a card file (3DMMC.3D)", "CARD",
    [](const QStringList& args, Io& io) {
        if (args.size() != 1)
            return badInput(io, "card-info takes one CARD");
        if (!px::fileExists(args[0]))
            return badInput(io, QStringLiteral("%1 is not a file").arg(args[0]));
        // The limit keeps a huge file given by mistake from being loaded whole. An unreadable file
        // and one over the limit both come back empty, which is why the message names both causes.
        const auto bytes = px::readFileLimited(args[0], MaxCardBytes);
        if (!bytes)
            return badInput(io, QStringLiteral("%1 cannot be read or is larger than any card").arg(args[0]));
        const px::CardInfo info = px::readCardInfo(*bytes);
        if (!info.error.isEmpty())
            return badInput(io, QStringLiteral("%1: %2").arg(args[0], info.error));
        // Tested before the body and trailer, so that a file of another kind is reported as such
        // and not as a card that was cut short.
        if (!info.signatureOk)
            return badInput(io, QStringLiteral("%1 is not a card file: it does not begin with VESMOR").arg(args[0]));
        // A card is its header alone (a run stopped before its body) or a
        // body closed by the trailer; anything else was cut short.
        if (info.bodyLength > 0 && !info.trailerOk)
            return badInput(io, QStringLiteral("%1 is cut short: its body runs past the end of the file, with no trailer")
                                    .arg(args[0]));
        QTextStream& out = io.out;
        out << "signature=" << (info.signatureOk ? "VESMOR" : "wrong") << '\n';
        out << "tempCalibr=" << info.tempCalibr << '\n';
        out << "setTime=" << (info.setTime ? "yes" : "no") << '\n';
        out << "oeByte=" << info.oeByte << '\n';
        // Hour, minute, day, month and year can each fail to decode and go through bcdField(); the
        // weekday is printed as it was read.
        out << "hour=" << bcdField(info.hour) << '\n';
        out << "minute=" << bcdField(info.minute) << '\n';
        out << "weekday=" << info.weekday << '\n';
        out << "day=" << bcdField(info.day) << '\n';
        out << "month=" << bcdField(info.month) << '\n';
        out << "year=" << bcdField(info.year) << '\n';
        out << "bodyLength=" << info.bodyLength << '\n';
        out << "copies=" << info.copies << '\n';
        out << "copyLength=" << info.copyLength << '\n';
        // "wrong" can appear here only when bodyLength is not above 0, as for a card that is its
        // header alone: a body without its trailer was refused above.
        out << "trailer=" << (info.trailerOk ? "ok" : "wrong") << '\n';
        return ExitOk;
    });

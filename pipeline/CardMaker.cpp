#include "pipeline/CardMaker.h"

namespace px {

std::int16_t frameRepeatFor(const TabloSettings& settings)
{
    if (settings.FrameCountThis1Page == 0)
        return FindFrameRepeat(settings.Width, settings.Height, settings.Nasb, settings.MainBoard);
    return settings.FrameCountThis1Page;
}

EncoderCardOutput::EncoderCardOutput(const TabloSettings& settings, const BoardValues& values,
                                     const CodeTables& tables, CodeState& state, QString desktopPath, NowSource now,
                                     CardProgress progress)
    : settings_(settings), values_(values), tables_(tables), state_(state), desktopPath_(std::move(desktopPath)),
      now_(std::move(now)), progress_(std::move(progress))
{
}

void EncoderCardOutput::beginRun()
{
    AbortMMCFile(state_);
    state_.startRun();
    // The frames wait for the card in a temporary file beside it, so a long
    // run holds little memory; where none can be made they stay in memory.
    state_.FrameCodeList.keepInFile(cardFilePath(desktopPath_));
}

void EncoderCardOutput::endRun()
{
    AbortMMCFile(state_);
    state_.FrameCodeList.dropFile();
}

std::int16_t EncoderCardOutput::frameRepeat() const
{
    return state_.Int_FrameRepeat;
}

// The encoders read the source picture directly; the code picture (the board
// at the top left of a black W x 128 picture) is their own work copy.
void EncoderCardOutput::encode(FrameEncoder encoder, PictureBox&, const PictureBox& source, std::uint8_t mask,
                               std::int16_t powerFlag)
{
    encodeFrame(encoder, state_, context(), source.image, mask, powerFlag);
}

void EncoderCardOutput::encodeSplit(SplitEncoder encoder, PictureBox&, const PictureBox& source, std::uint8_t mask,
                                    std::int16_t splitPosition)
{
    if (encoder == SplitEncoder::RunNibble)
        CreateCodeSplitRunNibble(state_, context(), source.image, mask, splitPosition);
    else
        CreateCodeSplitRunPair(state_, context(), source.image, mask, splitPosition);
}

void EncoderCardOutput::encodeSplitColumns(PictureBox&, const PictureBox& source, std::int16_t clockPosition)
{
    CreateCodeSplitColumns(state_, context(), source.image, clockPosition);
}

void EncoderCardOutput::appendFrameCode(const QByteArray& bytes)
{
    state_.Str_FrameCode.insert(state_.Str_FrameCode.end(), bytes.begin(), bytes.end());
}

void EncoderCardOutput::encodeClock(const PictureBox& clockPicture)
{
    CreateCodeClock(state_, context(), clockPicture.image);
}

int EncoderCardOutput::frameCount() const
{
    return state_.Int_FrameCodeCount();
}

QString EncoderCardOutput::listError() const
{
    return state_.FrameCodeList.error();
}

QString EncoderCardOutput::writeCard(Flag16 checkSetTime)
{
    const QString error =
        WriteMMCCard(state_, settings_, checkSetTime != FlagFalse, now_, cardFilePath(desktopPath_), progress_);
    state_.FrameCodeList.dropFile();
    return error;
}

} // namespace px

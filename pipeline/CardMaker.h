#pragma once
// The card output of the frame loop made of the real encoders, frame list
// and card file: what a card creation run codes and writes.
#include "foundation/BoardValues.h"
#include "foundation/Settings.h"
#include "pipeline/CardFile.h"
#include "pipeline/Encoders.h"
#include "model/FrameInterfaces.h"

namespace px {

// Repetitions of each composed frame: the settings' count, or the automatic
// one for the board size when that is 0.
std::int16_t frameRepeatFor(const TabloSettings& settings);

class EncoderCardOutput final : public CardOutput {
public:
    // All references must outlive the output. The card goes to
    // desktopPath/3DMMC.3D, dated by one reading of `now`.
    EncoderCardOutput(const TabloSettings& settings, const BoardValues& values, const CodeTables& tables,
                      CodeState& state, QString desktopPath, NowSource now, CardProgress progress = {});

    void beginRun() override;
    std::int16_t frameRepeat() const override;
    void encode(FrameEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                std::int16_t powerFlag) override;
    void encodeSplit(SplitEncoder encoder, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                     std::int16_t splitPosition) override;
    void encodeSplitColumns(PictureBox& code, const PictureBox& source, std::int16_t clockPosition) override;
    void appendFrameCode(const QByteArray& bytes) override;
    void encodeClock(const PictureBox& clockPicture) override;
    int frameCount() const override;
    QString listError() const override;
    QString writeCard(Flag16 checkSetTime) override;
    void endRun() override;

private:
    EncoderContext context() const { return {settings_, values_, tables_}; }

    const TabloSettings& settings_;
    const BoardValues& values_;
    const CodeTables& tables_;
    CodeState& state_;
    QString desktopPath_;
    NowSource now_;
    CardProgress progress_;
};

} // namespace px

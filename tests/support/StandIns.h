#pragma once
// Stand-ins of the frame engine's parts for tests that look at the engine
// itself: an item's layer is its source picture unchanged, there is no
// background, foreground, side animation or border, and clock pictures are
// left empty. Each stand-in ends its item the way the real renderers signal
// it (ItemProgress = -1.0) after StandInLength steps, so preview and card
// creation walk through the list as with the real renderers.
// StandInCardOutput codes nothing.
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/FrameInterfaces.h"
#include "model/FrameState.h"

namespace px {

class StandInItemRenderers final : public ItemRenderers {
public:
    // An item ends when its progress reaches this value.
    static constexpr double StandInLength = 64.0;

    // Draws the selected item's source frames (PicOrginalFrameCenter element 0).
    StandInItemRenderers(const ItemList& list, const MainSurfaces& surfaces, FramePhases& phases)
        : list_(list), surfaces_(surfaces), phases_(phases)
    {
    }

    void CreateCheshmak(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void ShowEffectHorizantal(PictureBox& target, PictureBox&, PictureBox&, PictureBox&) override;
    void ShowEffectVertical(PictureBox& target, PictureBox&, PictureBox&, PictureBox&) override;
    void ShowEffectCenter(PictureBox& target, PictureBox&, PictureBox&, PictureBox&, PictureBox&) override;
    void ShowEffectMultiLine(PictureBox& target, PictureBox&, PictureBox&, PictureBox&, PictureBox&, PictureBox&,
                             PictureBox&) override;
    void ShowEffectInputFile(PictureBox& target) override;
    // No contour yet: the item layer is copied as it is.
    void CreateOutline(PictureBox&, PictureBox&) override {}

private:
    void drawSource(PictureBox& target) const;
    void endAtLength(bool resetFrameNo);

    const ItemList& list_;
    const MainSurfaces& surfaces_;
    FramePhases& phases_;
};

class StandInLayers final : public FrameLayers {
public:
    void ShowBackground(const PictureBox&, PictureBox&, PictureBox&) override {}
    void ShowForGround(PictureBox&, const PictureBox&) override {}
    // The finished frame must hold the whole composed picture afterwards.
    void ShowAnimation(const PictureBox&, const PictureBox& layered, PictureBox& finished) override
    {
        finished.image = layered.image;
    }
    void Create_Gab_FixImage() override {}
    void ShowGabFixImage(const PictureBox&, PictureBox&) override {}
    void Create_Gab_Dor() override {}
    void ShowGabDor(const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&,
                    const PictureBox&, PictureBox&) override {}
};

class StandInClockRenderers final : public ClockRenderers {
public:
    void DrawClockHour(PictureBox&, int, int) override {}
    void DrawClockMinute(PictureBox&, int, int) override {}
    void DrawDateYearMonth(PictureBox&, int, int, int) override {}
    void DrawDateDay(PictureBox&, int, int) override {}
    void DrawWeekDay(PictureBox&, int, int) override {}
    void DrawTempTens(PictureBox&, int, int) override {}
    void DrawTempOnes(PictureBox&, int, int) override {}
    void DrawMonthName(PictureBox&, int, int) override {}
    void DrawDayName(PictureBox&, int, int) override {}
    void DrawWeekDayName(PictureBox&, int, int) override {}
    void DrawAnalogMinute(PictureBox&, int, int) override {}
    void DrawAnalogHour(PictureBox&, int, int, int) override {}
    void DrawAzanHour(PictureBox&, int, int, int) override {}
    void DrawAzanMinute(PictureBox&, int, int) override {}
};

class StandInCardOutput final : public CardOutput {
public:
    void beginRun() override {}
    std::int16_t frameRepeat() const override { return 1; }
    void encode(FrameEncoder, PictureBox&, const PictureBox&, std::uint8_t, std::int16_t) override {}
    void encodeSplit(SplitEncoder, PictureBox&, const PictureBox&, std::uint8_t, std::int16_t) override {}
    void encodeSplitColumns(PictureBox&, const PictureBox&, std::int16_t) override {}
    void appendFrameCode(const QByteArray&) override {}
    void encodeClock(const PictureBox&) override {}
    int frameCount() const override { return 0; }
    QString listError() const override { return {}; }
    QString writeCard(Flag16) override { return {}; }
};

} // namespace px

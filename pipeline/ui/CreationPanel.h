#pragma once
// The card creation panel (Pic_Frm_CrateCode): shown while a run codes the
// list. It shows each coded frame at board size in its middle, the "Time Set"
// check box whose state goes into the card header, and while the card file
// is written the label "Save 3DMMC File" with a progress bar.
#include "model/FrameState.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QProgressBar;

namespace px {

class CreationPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 842;
    static constexpr int PanelHeight = 320;

    CreationPanel(FrameFlags& flags, QWidget* parent = nullptr);

    // The frame just coded, centred in the panel at one pixel per LED.
    void showFrame(const Surface& frame);
    // Writing the card: `done` strings of `total` are written.
    void showSaveProgress(std::int64_t done, std::int64_t total);
    // Back to the frame view; the check box shows the flag again (the
    // command clears it before each run).
    void reset();

    // Where the frame view stands (for tests).
    QRect frameRect() const;
    bool saving() const;

private:
    FrameFlags& flags_;
    QLabel* frame_ = nullptr;
    QCheckBox* setTime_ = nullptr;
    QLabel* saveLabel_ = nullptr;
    QProgressBar* saveBar_ = nullptr;
};

} // namespace px

#pragma once
// The border-frame page of the effect panel (tab 7): the classic (moving,
// tiled) or graphic (fixed design) frame with the tile list, the design list
// and the colour list; the frame diagram with the four sides; the movement,
// negative, animated, corner roundness and speed settings of the classic
// frame; and the button that opens the tile editor.
#include "mainwindow/ui/EffectPanelPage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace px {

class Frm_Main;
class BorderLayer;

EffectPanelPage* makeFramePage(Frm_Main& window, QWidget* parent);

class FramePage : public EffectPanelPage {
public:
    // Sides of the frame diagram, in the order of the side checks.
    enum Side { Top = 0, Down = 1, Left = 2, Right = 3 };

    FramePage(Frm_Main& window, QWidget* parent = nullptr);
    ~FramePage() override;

    void load(const LstItem& item) override;
    void setLanguage(int language) override;

    // The border layer whose tiles and designs the lists show: the frame
    // loop's when the program has one, else one of the page's own on the
    // same folders.
    BorderLayer& borders();
    // Fills the tile and design lists from the border layer when its
    // library was rebuilt since they were last filled (`force`: anyway).
    void fillLists(bool force = false);
    // Entries of the tile list and of the design list (the repairs' sizes).
    int tileCount() const;
    int designCount() const;

    // Cmd_CreateFrame: runs the tile editor; a saved tile becomes the item's
    // tile and the classic frame is selected.
    void openTileEditor();

    // Controls, for tests.
    QRadioButton* frameKind(int i) const { return kinds_[std::size_t(i)]; }   // OptionMoveOrFixeFrame
    QComboBox* tileList() const { return tiles_; }                            // ImgComboCharChob
    QComboBox* designList() const { return designs_; }                        // ImgComboCharChob_Fix
    QComboBox* colourList() const { return colours_; }                        // ImgComboColorCharchob
    QWidget* outline() const { return outline_; }                             // Shape_FrameClasicOrGraphic
    QWidget* sidesPanel() const { return setFrame_; }                         // Pic_Set_Frame
    QCheckBox* sideCheck(int side) const { return sideChecks_[std::size_t(side)]; }   // CheckCharchob*
    QWidget* sideLine(int side) const { return sideLines_[std::size_t(side)]; }       // Line_Charchob_*
    QRadioButton* movement(int i) const { return movements_[std::size_t(i)]; }       // OpnHarakatCharchob
    QCheckBox* negativeBox() const { return negative_; }                      // Chk_FrameNegativ
    QCheckBox* animatedBox() const { return animated_; }                      // Chk_Frame_Animation
    QSlider* roundness() const { return roundness_; }                         // Slider_FrameRR
    QLabel* roundnessLabel() const { return roundnessLabel_; }                // Lbl_FrameRR
    QSpinBox* speedBox() const { return speed_; }                             // UpDwnSpeedCharchop
    QLabel* speedPicture() const { return speedPicture_; }                    // ImgSpeedCharchob
    QPushButton* tileEditorButton() const { return createFrame_; }            // Cmd_CreateFrame
    int language() const { return language_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void emitStore(EffectControl control, int value);
    void applyFrameLayout(int kind);
    void colourSide(int side, bool on);
    void showSpeed(int speed);
    void showColourList();

    Frm_Main& main_;
    std::unique_ptr<BorderLayer> ownBorders_;
    int language_ = 0;
    bool loading_ = false;
    const BorderLayer* filledFrom_ = nullptr;
    std::uint32_t filledGeneration_ = 0;

    std::array<QRadioButton*, 2> kinds_{};
    QComboBox* tiles_ = nullptr;
    QComboBox* designs_ = nullptr;
    QLabel* colourCaption_ = nullptr;
    QComboBox* colours_ = nullptr;
    QWidget* outline_ = nullptr;
    QPushButton* createFrame_ = nullptr;

    QWidget* setFrame_ = nullptr;
    QWidget* diagram_ = nullptr;
    QLabel* sidesCaption_ = nullptr;
    std::array<QCheckBox*, 4> sideChecks_{};
    std::array<QWidget*, 4> sideLines_{};
    QGroupBox* movementGroup_ = nullptr;
    std::array<QRadioButton*, BorderMotionCount> movements_{};
    QCheckBox* negative_ = nullptr;
    QCheckBox* animated_ = nullptr;
    QLabel* roundnessCaption_ = nullptr;
    QSlider* roundness_ = nullptr;
    QLabel* roundnessLabel_ = nullptr;
    QLabel* speedCaption_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
};

} // namespace px

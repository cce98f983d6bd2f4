#pragma once
// The side-animation page of the effect panel (tab 6): the gallery of the
// animation strips with its scroll bar and the yellow frame over the item's
// strip, and the settings beside it: the side of the board, the direction,
// fitting the text between the strips, negative and speed.
#include "mainwindow/ui/EffectPanelPage.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace px {

class Frm_Main;
class AnimationGalleryView;

EffectPanelPage* makeAnimationPage(Frm_Main& window, QWidget* parent);

// The picture beside a speed up-down: picture speed + 4 of the speed pictures.
QImage effectSpeedImage(int speed);

class AnimationPage : public EffectPanelPage {
public:
    // The visible window of the gallery (PicVscrollAnimationBack) in the page.
    static constexpr int GalleryLeft = 6;
    static constexpr int GalleryTop = 6;
    static constexpr int GalleryWindowWidth = 552;
    static constexpr int GalleryWindowHeight = 271;
    // Shape_Animation over cell n: left (n mod 4) x 138 + 6, top (n \ 4) x 74 + 6.
    static constexpr int SelectionInset = 6;
    static constexpr int SelectionWidth = 127;
    static constexpr int SelectionHeight = 63;

    AnimationPage(Frm_Main& window, QWidget* parent = nullptr);
    ~AnimationPage() override;

    void load(const LstItem& item) override;
    void setLanguage(int language) override;

    // Shows the main window's animation gallery when it was rebuilt since it
    // was last shown (a new board size or folder). `force` redraws anyway.
    void reloadGallery(bool force = false);
    // Cells the gallery shows, cell 0 ("no animation") included, and where
    // the thumbnail of a cell lies in the gallery picture (empty when none).
    int galleryCells() const;
    QRect thumbnailPlace(int cell) const;

    // Controls, for tests.
    QWidget* galleryWindow() const { return window_; }          // PicVscrollAnimationBack
    QWidget* gallery() const;                                   // PicVscrollAnimation
    QWidget* selectionFrame() const { return shape_; }          // Shape_Animation
    QScrollBar* scrollBar() const { return scroll_; }           // VscrollAnimation
    QRadioButton* sideOption(int i) const { return sides_[std::size_t(i)]; }            // Option_Type_Animation
    QRadioButton* directionOption(int i) const { return directions_[std::size_t(i)]; }  // OpnAnimationHarakatType
    QCheckBox* fitTextBox() const { return fitText_; }         // CheckFitTextAnimation
    QCheckBox* negativeBox() const { return negative_; }       // CheckNegativeAniamtion
    QSpinBox* speedBox() const { return speed_; }              // UpDownSpeedAnimation
    QLabel* speedPicture() const { return speedPicture_; }     // ImgSpeedAnimation
    int language() const { return language_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void emitStore(EffectControl control, int value);
    void placeSelection(int cell);
    void showSpeed(int speed);

    Frm_Main& main_;
    int language_ = 0;
    bool loading_ = false;
    QString galleryKey_;

    QWidget* window_ = nullptr;
    AnimationGalleryView* gallery_ = nullptr;
    QWidget* shape_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QWidget* settings_ = nullptr;   // Pic_Set_Animation
    QGroupBox* sideGroup_ = nullptr;
    QGroupBox* directionGroup_ = nullptr;
    std::array<QRadioButton*, 3> sides_{};
    std::array<QRadioButton*, 2> directions_{};
    QCheckBox* fitText_ = nullptr;
    QCheckBox* negative_ = nullptr;
    QLabel* speedCaption_ = nullptr;
    QSpinBox* speed_ = nullptr;
    QLabel* speedPicture_ = nullptr;
};

} // namespace px

#pragma once
// The logo import dialog: page 1 shows the picture scaled to fit, crops it
// with two clicks (red cross-hairs) or takes it whole with Enter; page 2
// adjusts the crop's colours to the LED levels and places it at a width and
// height percentage on a black box of the edited picture's size. Closing
// from page 2 hands the box back; Esc, and closing from page 1, hand nothing.
#include "painter/LogoImport.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QSlider;
class QTimer;

namespace px {

class LogoCropView;
class LogoPlaceView;
class PaintButton;

class FRM_LogoSelect : public QDialog {
    Q_OBJECT
public:
    FRM_LogoSelect(const Surface& logo, int editedW, int editedH, int colorCount, int language,
                   QWidget* owner = nullptr);

    LogoImportModel& model() { return model_; }
    // The placed result, once the dialog has closed from page 2.
    const std::optional<Surface>& result() const { return result_; }
    bool page2Visible() const;

    QWidget* PicSelect() const;
    QSlider* SliderRGB(int i) const { return rgb_[std::size_t(i)]; }
    QSlider* SliderLight() const { return light_; }
    QSlider* SliderVozoh() const { return vozoh_; }
    QSlider* SliderWidthHeight(int i) const { return size_[std::size_t(i)]; }
    QCheckBox* CheckRGB() const { return checkRgb_; }
    PaintButton* OptionFit(int i) const { return fit_[std::size_t(i)]; }
    PaintButton* CloseButton() const { return close_; }

    // The start timer's tick: the dialog takes input from now on.
    void Timer1_Timer();
    void Cmd_Close_Click() { close(); }
    void OptionFit_Click(int i);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void done(int r) override;

private:
    void openPage2();
    void refreshPage2();
    void syncSliders();

    LogoImportModel model_;
    int language_;
    QWidget* PicBack_ = nullptr;
    QWidget* PicBack2_ = nullptr;
    LogoCropView* select_ = nullptr;
    LogoPlaceView* place_ = nullptr;
    QWidget* tools_ = nullptr;
    std::array<QSlider*, 3> rgb_{};
    QSlider* light_ = nullptr;
    QSlider* vozoh_ = nullptr;
    std::array<QSlider*, 2> size_{};
    QCheckBox* checkRgb_ = nullptr;
    std::array<PaintButton*, 4> fit_{};
    PaintButton* close_ = nullptr;
    QTimer* timer_ = nullptr;
    std::optional<Surface> result_;
    bool syncing_ = false;
    bool escaped_ = false;
};

// Shows the dialog modally, maximised; the placed result or nothing.
std::optional<Surface> runLogoSelect(const Surface& logo, int editedW, int editedH, int colorCount, int language,
                                     QWidget* owner = nullptr);

} // namespace px

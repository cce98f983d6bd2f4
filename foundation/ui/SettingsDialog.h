#pragma once
// The board settings dialog: controller model, module type, module counts and
// mounting, polarities, brightness, temperature calibration, power
// protection, coding mode and frame repetition. The controls are filled from
// the settings record when the window opens; the record is written back and
// saved only by the save button (or Enter). The weekday offset, the date
// offset and the language change at once and stay when the dialog is cancelled.
#include "foundation/BoardLimits.h"
#include "foundation/UserPreferences.h"
#include "foundation/ui/UiContext.h"
#include "platform/Surface.h"
#include "platform/Time.h"

#include <QDialog>
#include <QLabel>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace px {

class PictureButton;
class PictureView;
class ModulePreview;

// A clickable text of the dialog: cyan, white while the pointer is on it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);
    void setHot(bool hot);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};

struct SettingsDialogHooks {
    // The automatic frame repetitions of a board of width x height LEDs (the
    // swap flag exchanges them first). Without it the automatic value is 0.
    std::function<int(int width, int height, int swap)> findFrameRepeat;
    // Today before the date offset; the system clock when empty.
    NowSource now;
};

class FRM_Start : public QDialog {
    Q_OBJECT
public:
    FRM_Start(UiContext& ctx, UserPreferences& prefs, SettingsDialogHooks hooks, QWidget* owner = nullptr);
    ~FRM_Start() override;

    // The public methods of the dialog.
    void ShowMajol();
    void SetWidthAndHeight();
    void ShowDate();
    void ChangZabanSeting();
    void ShowFormZaban();

    // Save (CMD_SaveSet or Enter): the controls into the record, then the
    // settings files; the window closes. When the files cannot be written the
    // reason is shown and the window stays open.
    void save();
    const QString& saveError() const { return saveError_; }

    // The mounted grid: its size is the board size that saving stores.
    const Surface& PicDisplayNasb() const { return displayNasb_; }

    // Controls (named as the program's other parts refer to them).
    QComboBox* Cmb_MainBoard = nullptr;
    PictureView* PicMainBoard = nullptr;
    QComboBox* Cmb_MajolType = nullptr;
    QWidget* Pic2RGBOption = nullptr;
    std::array<QRadioButton*, 4> Option2RGB{};
    std::array<LinkLabel*, 8> Lbl_Command{};
    QSpinBox* UpDwn_MajolWidth = nullptr;
    QSpinBox* UpDwn_MajolHeight = nullptr;
    std::array<PictureButton*, 3> Option_Nasb{};
    ModulePreview* Picture2 = nullptr;
    QLabel* Lbl_Pixel = nullptr;
    QComboBox* Cmb_FrameCountThis1Page = nullptr;
    QSlider* SliderTempCalibr = nullptr;
    QLabel* Lbl_Temp = nullptr;
    QCheckBox* CheckMohafezatAzPower = nullptr;
    PictureView* PicPowerSeting = nullptr;
    QComboBox* CmbPowerAmper = nullptr;
    QSpinBox* UpDownCountPower = nullptr;
    QLabel* Lbl_Amper = nullptr;
    QSlider* Slider_ShedatNoor = nullptr;
    QLabel* LabelShedatNoor = nullptr;
    std::array<QRadioButton*, 2> OptionClasic{};
    QLabel* Lbl_ClassicAnd3DVersion = nullptr;
    QLabel* Lbl_MSG_ConstantCurent = nullptr;
    QTimer* TimerMsgConstantcurrentMesage = nullptr;
    QWidget* PicDateShamsi = nullptr;
    QLabel* L_Sal = nullptr;
    QLabel* L_Mah = nullptr;
    QLabel* L_Roz = nullptr;
    PictureView* Pic_Week = nullptr;
    // Arrow pairs: year, month, day and weekday; [k][0] up, [k][1] down.
    std::array<std::array<QToolButton*, 2>, 4> UD_Sal_Mah_Roz{};
    PictureButton* CMD_SaveSet = nullptr;
    PictureButton* CMD_Cancel = nullptr;
    QTimer* TimerCheckStartAval = nullptr;
    QTimer* Timer_PICMainDisable = nullptr;

    // A tick of the notice timer of model 5: shows or hides the notice.
    void blinkConstantCurrentNotice();

    // The weekday picture shown (1 Sunday .. 7 Saturday).
    int shownWeekday() const { return weekday_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    int lang() const;
    void build();
    void open();
    void selectModel();
    void selectModuleType();
    void showSupplies();
    void stepDate(int unit, int direction);
    std::optional<int> selectedNasb() const;
    bool onePlaneSelected() const;
    ModuleCounts counts() const;

    UiContext& ctx_;
    UserPreferences& prefs_;
    SettingsDialogHooks hooks_;
    PictureView* background_ = nullptr;
    Surface displayNasb_;
    QString saveError_;
    int weekday_ = 0;
    bool opening_ = true;
};

// Opens the board settings dialog modally.
void openBoardSettings(UiContext& ctx, UserPreferences& prefs, const SettingsDialogHooks& hooks,
                       QWidget* owner = nullptr);

} // namespace px

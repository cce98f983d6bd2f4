#pragma once
// The clock item editor's window: the clock kind, style and calendar, the
// caption and its offset, the clock's column, and for prayer-time clocks the
// prayer and the place, with a board-size preview. The work is done by
// ClockEditorModel; the window holds the controls and mirrors its state.
#include "clock/ClockEditor.h"
#include "clock/ClockServices.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace px {

struct AppState;
class EditorRegistry;
class PictureView;

class FRM_Clock : public QDialog {
    Q_OBJECT
public:
    // Edits `item` (its record is written when the window closes, with the
    // last city and province into `settings`); `caption` is the item's picture.
    FRM_Clock(ClockEditorContext context, LstItem& item, TabloSettings& settings, const Surface& caption,
              QWidget* owner = nullptr);

    ClockEditorModel& model() { return model_; }
    // The caption picture handed back (valid once the window has closed).
    const Surface& caption() const { return model_.caption(); }

    // Runs the caption editor and returns the new caption picture, or
    // nothing when no caption editor is available (the button is disabled).
    std::function<std::optional<Surface>()> editCaption;
    // Said when the window closes without a style (the first was stored).
    std::function<void()> noStyleMessage;

    void setCaptionEditor(std::function<std::optional<Surface>()> editor);

    QRadioButton* kindOption(int i) const { return kinds_[std::size_t(i)]; }
    QComboBox* styleCombo() const { return style_; }
    QRadioButton* calendarOption(int i) const { return calendars_[std::size_t(i)]; }
    QPushButton* captionButton() const { return caption_; }
    QSlider* positionSlider() const { return position_; }
    QSlider* captionXSlider() const { return x_; }
    QSlider* captionYSlider() const { return y_; }
    QWidget* prayerPanel() const { return prayerPanel_; }
    QRadioButton* prayerOption(int i) const { return prayers_[std::size_t(i)]; }
    QRadioButton* placeOption(int i) const { return places_[std::size_t(i)]; }
    QComboBox* provinceCombo() const { return province_; }
    QComboBox* cityCombo() const { return city_; }
    QLineEdit* latitudeEdit() const { return latitude_; }
    QLineEdit* longitudeEdit() const { return longitude_; }
    QPushButton* closeButton() const { return close_; }
    PictureView* preview() const { return preview_; }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    using Choice = void (ClockEditorModel::*)(int);
    // An option button of a group, named `name` and its index, whose click
    // makes the model's choice; and a list whose choice the model makes.
    QRadioButton* option(QWidget* parent, QButtonGroup* group, const QString& caption, const char* name, int i,
                         Choice choose);
    void choosesBy(QComboBox* list, Choice choose);
    void CMD_CenterText_Click();
    void refresh();
    void showPreview();

    ClockEditorModel model_;
    LstItem& item_;
    TabloSettings& settings_;
    int language_;
    bool closed_ = false;
    int zoom_ = 1;
    std::array<QRadioButton*, 6> kinds_{};
    QComboBox* style_ = nullptr;
    std::array<QRadioButton*, 2> calendars_{};
    QPushButton* caption_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QSlider* position_ = nullptr;
    QSlider* x_ = nullptr;
    QSlider* y_ = nullptr;
    PictureView* preview_ = nullptr;
    QWidget* prayerPanel_ = nullptr;
    std::array<QRadioButton*, 5> prayers_{};
    std::array<QRadioButton*, 2> places_{};
    QWidget* cityBox_ = nullptr;
    QWidget* coordinateBox_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* province_ = nullptr;
    QComboBox* city_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Opens the editor modally for clock item `index`: the item's record and the
// settings take its choices, Pic_TXT its caption picture. The caption button
// runs the centred-text editor of `editors` on the item (and the picture
// editor after it when asked for) once one is registered.
void openClockEditor(AppState& app, int index, ClockServices& services, const EditorRegistry* editors,
                     QWidget* owner = nullptr);

} // namespace px

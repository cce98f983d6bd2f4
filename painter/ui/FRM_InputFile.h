#pragma once
// The input-file editor's window: loads an animated GIF, plays it fitted to
// the board in the preview and, however it is closed, hands the item's
// picture back (a new frame sheet when a file was loaded). The work is done
// by InputFileEditor; the window holds the controls.
#include "painter/InputFileEditor.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace px {

struct AppState;
class PictureView;

class FRM_InputFile : public QDialog {
    Q_OBJECT
public:
    // W x H the board, `itemPicture` the item's stored picture, `language` 0..4.
    FRM_InputFile(int W, int H, const Surface& itemPicture, int language, QWidget* owner = nullptr);

    InputFileEditor& editor() { return editor_; }
    // What closing handed back (valid once the window has closed).
    const InputFileClose& result() const { return result_; }

    // The file chooser; tests replace it. Returns the chosen path or "".
    std::function<QString()> chooseFile;
    // Shows a message to the operator; tests replace it.
    std::function<void(const QString&, bool error)> showMessage;

    // Cmd_LoadGif with a path already chosen.
    void loadFile(const QString& path);

    QPushButton* loadButton() const { return load_; }
    QRadioButton* fitOption(int i) const { return fits_[std::size_t(i)]; }
    QCheckBox* negativeCheck() const { return negative_; }
    QPushButton* closeButton() const { return close_; }
    QTimer* previewTimer() const { return timer_; }
    PictureView* preview() const { return zoom_; }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Cmd_LoadGif_Click();
    void Timer1_Timer();
    void showPreview(const Surface& zoom);
    void setProgress(int value, int maximum);
    bool tryClose();

    InputFileEditor editor_;
    int language_;
    InputFileClose result_;
    bool closed_ = false;
    PictureView* zoom_ = nullptr;
    QPushButton* load_ = nullptr;
    std::array<QRadioButton*, 4> fits_{};
    QCheckBox* negative_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
};

// Opens the editor modally for item `index` and stores what it hands back:
// Pic_TXT takes the picture and, when a sheet was made, the item's
// FrameCount its frame count.
void openInputFileEditor(AppState& app, int index, QWidget* owner = nullptr);

} // namespace px

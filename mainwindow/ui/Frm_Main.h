#pragma once
// The main window: a borderless window over the whole screen with the
// command buttons, the window keys, the magnified board preview, the effect
// tabs, the item list strip with its scroll bar and context menu, and the
// clock label. It forwards every event to MainCommands and shows the results;
// the commands ask it for dialogs through the MainHost interface.
#include "mainwindow/Commands.h"
#include "mainwindow/MainHost.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QScrollBar;
class QTimer;

namespace px {

class BorderLayer;
class PictureProvider;
class ImgButton;
class SlotBox;
class PreviewBox;
class RightClickMenu;
class EffectPanel;

class Frm_Main : public QWidget, public MainHost {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1187;
    static constexpr int DesignHeight = 768;
    static constexpr int StripHeight = 150;     // Picture1 when open
    static constexpr int KeyFrameWidth = 160;   // Pic_Kay_Frame
    static constexpr int KeyFrameHeight = 500;

    Frm_Main(AppState& app, const EditorRegistry& editors, const PictureProvider* pictures = nullptr,
             QWidget* parent = nullptr);
    ~Frm_Main() override;

    MainCommands& commands() { return *cmds_; }
    AppState& app() { return app_; }
    // The frame loop's border layer (tile library and designs), set by the
    // program once the loop exists; null before.
    BorderLayer* borderLayer() const { return borderLayer_; }
    void setBorderLayer(BorderLayer* borders) { borderLayer_ = borders; }

    // The load handler: lays the window over `screen` (the whole screen when
    // empty), places the key frame outside the left edge, closes the strip and
    // gives the buttons their random starts.
    void load(QRect screen = QRect());
    // The start-up animation; `startupFinished` runs once every button is in.
    void startAnimation();
    bool startupDone() const { return startupDone_; }
    std::function<void()> startupFinished;

    // Dialogs the commands open (set by the program; unset ones do nothing).
    std::function<bool()> accessCodeDialog;
    std::function<void()> boardSettingsDialog;
    std::function<void()> aboutDialog;
    std::function<void()> languageDialog;
    // Shows the picture message box; unset: Yes for every question.
    std::function<int(int buttons, int number)> messageBox;
    // Stand-ins for the file dialogs and the text box (unset: Qt's own).
    // The file dialog returns the chosen path, "" when cancelled.
    std::function<QString(bool save, const QString& title, const QString& folder)> fileDialog;
    std::function<void(const QString& text)> textBox;

    // The magnified preview of the finished frame (Pic_Show).
    void SHOW_ZOOM();
    // The current language's pictures on the buttons and tabs; hides the hover preview.
    void Mouse_Move_ALL();
    // Applies the board-size layout to the widgets.
    void applyLayout();

    // Widgets, for tests and the start-up.
    ImgButton* button(int i) const { return buttons_[std::size_t(i)]; }
    ImgButton* windowKey(int k) const { return keys_[std::size_t(k)]; }
    SlotBox* slotBox(int i) const { return slots_[std::size_t(i)]; }
    QWidget* keyFrame() const { return keyFrame_; }
    QWidget* strip() const { return strip_; }
    QLabel* sizeLabel() const { return lblSizeTablo_; }   // Label_Size_Tablo
    QWidget* contextMenu() const;
    QWidget* preview() const;
    QScrollBar* slider() const { return slider_; }
    QLabel* savePathLabel() const { return lblSavePatch_; }
    QLabel* informationLabel() const { return lblInformation_; }
    QLabel* hoverPreview() const { return picture4_; }
    QLabel* tab(int t) const { return tabs_[std::size_t(t)]; }
    EffectPanel* effectPanel() const { return effectPanel_; }

    // MainHost.
    int ShowMessagePicture(int buttons, int number) override;
    QString chooseSaveProjectPath(const QString& title, const QString& folder) override;
    QString chooseOpenProjectPath(const QString& title, const QString& folder) override;
    void showText(const QString& text) override;
    bool runAccessCode() override;
    void runBoardSettings() override;
    void runAbout() override;
    void runLanguage() override;
    void closeWindow() override;
    void minimizeWindow() override;
    void hideContextMenu() override;
    void hideHoverPreview() override;
    void showContextMenu(int slot, int x, int y, bool openWithGraphic) override;
    void stripChanged() override;
    void tabsChanged() override;
    void layoutChanged() override;
    void savePathChanged(const QString& label) override;
    void languageChanged() override;
    void progress(int value, int maximum) override;
    void selectionLoaded() override;

    // The slot events (the slot boxes call these).
    void slotPressed(int slot, Qt::MouseButton button, QPoint pos);
    void slotDoubleClicked(int slot);
    void slotHovered(int slot, QPoint pos);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int language() const;
    void placeStrip();
    // Places everything that hangs on the window's size: the window keys,
    // the strip, the board-size line and the board preview.
    void placeBySize();
    // The board-size line at the right edge, under the preview's frame.
    void placeSizeLabel();
    void tickKeyFrame();
    void tickMoveButton();
    void tickShowFrame();
    void refreshTabs();
    void showEffectPage();

    AppState& app_;
    const PictureProvider* pictures_;
    std::unique_ptr<MainCommands> cmds_;
    BorderLayer* borderLayer_ = nullptr;

    std::array<ImgButton*, MainButtonCount> buttons_{};
    std::array<ImgButton*, 5> keys_{};
    std::array<QLabel*, EffectTabCount> tabs_{};
    EffectPanel* effectPanel_ = nullptr;
    std::array<SlotBox*, StripSlots> slots_{};
    QWidget* keyFrame_ = nullptr;      // Pic_Kay_Frame
    QWidget* strip_ = nullptr;         // Picture1
    QWidget* editKeys_ = nullptr;      // Pic_Key_EditList
    PreviewBox* preview_ = nullptr;    // Pic_Play_Box with Pic_Zoom
    RightClickMenu* menu_ = nullptr;   // PicRightClickMeno
    QScrollBar* slider_ = nullptr;     // Slider1
    QLabel* lblSavePatch_ = nullptr;
    QLabel* lblSizeTablo_ = nullptr;
    QLabel* lblInformation_ = nullptr;
    QLabel* lblClock_ = nullptr;
    QLabel* picture4_ = nullptr;       // hover preview
    QLabel* progress_ = nullptr;       // ProgressBar1, as a line of text

    QTimer* timer1_ = nullptr;
    QTimer* tmrKeyFrame_ = nullptr;
    QTimer* tmrMoveButton_ = nullptr;
    QTimer* tmrClock_ = nullptr;
    QTimer* timerShowFrame_ = nullptr;
    int showFrameInterval_ = 1;
    std::array<int, 10> buttonLeft_{};   // the left of Img_Button(0..9) in the key frame
    int keyFrameLeft_ = 0;
    int stripHeight_ = StripHeight;
    bool startupDone_ = false;
    bool loaded_ = false;
    bool closing_ = false;
};

} // namespace px

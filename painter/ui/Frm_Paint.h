#pragma once
// The picture editor's window: a thin shell over PaintDocument. It shows the
// magnified picture in a scrolled view, the nine tools, the ten commands, the
// palette and swatch, the selection options and the logo and close buttons,
// forwards every event to the document and hands the committed picture back
// when it closes, whichever way it is closed.
#include "foundation/ModuleState.h"
#include "painter/PaintDocument.h"
#include "painter/ui/PaintWidgets.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QProgressBar;
class QScrollBar;
class QLabel;

namespace px {

// What the editor works with; the program owns all of it.
struct PaintContext {
    PaintSession& session;     // tool and curve phase between openings, the random source
    Surface& clipboard;        // the main window's clipboard picture
    ModuleState& state;        // the shared window-drag state
    int colorCount = 3;        // the board's colour planes
    int language = 0;          // the interface language
    // The text tool: the rendered text, or nothing. Without it the text tool
    // only makes the select tool current.
    std::function<std::optional<Surface>()> typeText;
};

class Frm_Paint : public QDialog {
    Q_OBJECT
public:
    static constexpr int Width = 945;
    static constexpr int Height = 606;

    Frm_Paint(PaintContext& ctx, const Surface& picture, QWidget* owner = nullptr);

    PaintDocument& document() { return doc_; }
    // The committed picture: what the editor hands back.
    const Surface& result() const { return doc_.PicOrginal(); }

    PaintCanvas* view() const { return view_; }
    QScrollBar* HScroll1() const { return hScroll_; }
    QScrollBar* VScroll1() const { return vScroll_; }
    PaintButton* toolButton(int i) const { return tools_[std::size_t(i)]; }
    PaintButton* commandButton(int i) const { return commands_[std::size_t(i)]; }
    PaintPalette* palette() const { return palette_; }
    QWidget* optionPanel() const { return options_; }
    QWidget* swatch() const { return swatch_; }

    // Seams of the logo import: the chosen file ("" when cancelled), a message
    // to the operator, and the import dialog (the placed result, or nothing).
    std::function<QString()> chooseLogoFile;
    std::function<void(const QString&)> showMessage;
    std::function<std::optional<Surface>(const Surface& logo, int editedW, int editedH)> importLogo;

    void Cmd_LoadImage_Click();
    void Cmd_Close_Click();
    void chooseTool(int i);
    void command(int i);
    void setOption(int i);
    // Frames back to rest, the current tool raised, the option panel shown
    // exactly while the select tool is current.
    void MouseMoveALL();
    // Scroll bars and view after a change of the document.
    void refresh();

    // Milliseconds of each of the closing panel's 100 steps.
    int closingStepMs = 3;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void done(int r) override;

private:
    void runClosingPanel();

    PaintContext& ctx_;
    PaintDocument doc_;
    PaintCanvas* view_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    std::array<PaintButton*, PaintToolCount> tools_{};
    std::array<PaintButton*, 10> commands_{};
    PaintPalette* palette_ = nullptr;
    QWidget* swatch_ = nullptr;
    QWidget* options_ = nullptr;
    std::array<PaintButton*, 2> optionTiles_{};
    QWidget* progressPanel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    bool closing_ = false;
    bool updatingScroll_ = false;
};

// Opens the editor modally on `picture` and returns the edited picture.
Surface runPaintEditor(PaintContext& ctx, const Surface& picture, QWidget* owner = nullptr);

// Reads a logo picture file: the picture, or a message for the operator.
struct LogoFile {
    Surface picture;
    QString error;
};
LogoFile readLogoFile(const QString& path, int lang);

} // namespace px

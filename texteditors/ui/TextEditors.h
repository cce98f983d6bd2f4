#pragma once
// Opening the text editors: the runners that show an editor modally on a
// record and return the picture it hands over, the two-part window, the
// entry point for other editors' text tools, and the registration of the
// editors of the five text kinds with the main window.
#include "foundation/ModuleState.h"
#include "model/EditorRegistry.h"
#include "texteditors/MultiPageModel.h"
#include "texteditors/TextEditorModel.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace px {

struct AppState;
class PictureButton;
class PictureProvider;
class PreviewPicture;

// What an editor needs of the program.
struct TextEditorHost {
    ModuleState* module = nullptr;     // the window drag and Bol_OpenPaint
    LastTextFont* lastFont = nullptr;  // TxtOldFont
    const PictureProvider* pictures = nullptr;
    QWidget* parent = nullptr;
    int W = 64;                        // board width
    int H = 32;                        // board height
    int colorMode = 1;
    int lang = 0;
    QStringList fonts;                 // installed faces, sorted
};
TextEditorHost textEditorHost(AppState& app, const PictureProvider* pictures, QWidget* parent);

// Shows the editor of `kind` modally on text entry `entry` of `item`, for a
// board `editHeight` rows high, and returns the picture to hand over
// (`current` is the picture the item has now: it stays when nothing
// changed). Closing with the second button sets Bol_OpenPaint, with the
// first clears it; Esc and Alt+F4 leave it.
Surface runTextEditor(const TextEditorHost& host, TextEditorKind kind, LstItem& item, int entry, int editHeight,
                      const Surface& current);
Surface runMultiPageEditor(const TextEditorHost& host, LstItem& item, const Surface& stack);

// The centred editor for another editor's text tool (the picture editor,
// the clock caption): it works on `scratch`, a record of the caller's, text
// entry 1, for the board of the settings, and returns the W x H picture
// (rounded up to multiples of 8, only the eight LED colours, the unlit part
// black on a black background). Bol_OpenPaint tells how it was closed.
Surface runCentredTextEditor(AppState& app, LstItem& scratch, const PictureProvider* pictures,
                             QWidget* parent = nullptr);

// The two-part window: the upper (centred) and lower (scrolling) parts of a
// "Text CH" item, each edited at half the board height and composed into
// the item picture.
class FRM_Txt_2Line : public QDialog {
    Q_OBJECT
public:
    // `editPart(upper)` opens that part's editor (and the picture editor
    // after it when asked) and returns the part's new picture.
    FRM_Txt_2Line(const TextEditorHost& host, const Surface& itemPicture,
                  std::function<Surface(bool upper, const Surface& part)> editPart, QWidget* parent = nullptr);

    const Surface& upper() const { return upper_; }
    const Surface& lower() const { return lower_; }
    // The composed item picture, rounded up to multiples of 8.
    Surface result() const;
    void editUpper();
    void editLower();
    PictureButton* upperButton() const { return upperButton_; }
    PictureButton* lowerButton() const { return lowerButton_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void showParts();

    TextEditorHost host_;
    std::function<Surface(bool, const Surface&)> editPart_;
    Surface upper_;
    Surface lower_;
    Surface composed_;
    QImage skin_;
    QWidget* upperFrame_ = nullptr;
    QWidget* lowerFrame_ = nullptr;
    PreviewPicture* upperView_ = nullptr;
    PreviewPicture* lowerView_ = nullptr;
    PictureButton* upperButton_ = nullptr;
    PictureButton* lowerButton_ = nullptr;
};

// The two-part editor for item `index`: returns the composed picture.
// `paint`, when set, is the picture editor run on Pic_TXT after a part's
// editor asked for it.
Surface runTwoPartEditor(AppState& app, int index, const EditorFunction* paint, const PictureProvider* pictures,
                         QWidget* parent);

// Registers the editors of "Text  H", "Text  V", "Text  C", "Text  M" and
// "Text CH". `parent` gives the window the editors open over.
void registerTextEditors(EditorRegistry& registry, const PictureProvider* pictures,
                         std::function<QWidget*()> parent);

} // namespace px

#pragma once
// The frame tile editor window: a letters page with an on-screen keyboard of
// the five-row LED font, a custom page on which a tile is painted LED by LED,
// and a magnified preview of the board with the tile along its edges. Its
// close key saves a lit tile as the next tile file and rebuilds the tile
// library; Esc and the window's close leave everything as it was.
#include "foundation/ModuleState.h"
#include "layers/FrameTileEditor.h"

#include <QDialog>
#include <QImage>

#include <array>

class QLabel;
class QRadioButton;
class QSpinBox;

namespace px {

class BorderLayer;
class PictureButton;
class PictureView;
class TilePaintView;

// What the editor did: whether a tile was saved, and as which tile number.
struct TileEditorOutcome {
    bool saved = false;
    int tileNumber = 0;      // the new tile in the library (0 when none)
    QString fileName;
};

// Runs the tile editor modally for a W x H board. A saved tile is written to
// the border layer's tile folder and the library is rebuilt before it returns.
TileEditorOutcome runFrameTileEditor(QWidget* owner, BorderLayer& borders, ModuleState& state, int W, int H,
                                     int language);

class FRM_Frame : public QDialog {
    Q_OBJECT
public:
    FRM_Frame(BorderLayer& borders, ModuleState& state, int W, int H, int language, QWidget* owner = nullptr);

    FrameTileEditor& model() { return model_; }
    const TileEditorOutcome& outcome() const { return outcome_; }

    // Controls, for tests.
    QWidget* key(int k) const { return keys_[std::size_t(k)]; }
    PictureButton* closeKey() const { return closeKey_; }
    PictureButton* backspaceKey() const { return backspace_; }
    QRadioButton* pageOption(int i) const { return options_[std::size_t(i)]; }
    QWidget* customView() const;
    QSpinBox* heightBox() const { return height_; }
    QSpinBox* widthBox() const { return width_; }
    QWidget* lettersPage() const { return letters_; }
    QWidget* customPage() const { return custom_; }

    // Save and close (the close key).
    void saveAndClose();
    // Shows the page (0 letters, 1 custom).
    void setPage(int i);
    // Rebuilds the preview and the custom view from the model.
    void Show_Frame();

    // The custom view's painting, in view pixels; `lit` for the left button.
    void paintPress(int x, int y, bool lit);
    void paintMove(int x, int y);
    void paintRelease();

private:
    void customSizeChanged();

    BorderLayer& borders_;
    ModuleState& state_;
    int language_;
    FrameTileEditor model_;
    TileEditorOutcome outcome_;

    QImage background_;
    PictureView* preview_ = nullptr;
    QWidget* previewArea_ = nullptr;
    QWidget* letters_ = nullptr;
    QWidget* custom_ = nullptr;
    TilePaintView* customView_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QSpinBox* height_ = nullptr;
    QSpinBox* width_ = nullptr;
    PictureButton* closeKey_ = nullptr;
    PictureButton* backspace_ = nullptr;
    std::array<QRadioButton*, 2> options_{};
    std::array<QWidget*, GlyphCount> keys_{};
    bool painting_ = false;
    bool paintLit_ = true;
};

} // namespace px

#pragma once
// The text editor window: the shell that every text kind shares (font face
// and size, bold, italic, reading order, the stretch slider, the three
// colour labels with their palettes, the magnified LED preview with its
// offset slider and drag, the text box, the two close buttons) and the few
// controls a kind adds ("Fit", the line alignment, the page list). Every
// event goes to the headless model; the window shows what the model holds.
// Closing by any means (either button, Esc, Alt+F4) ends exec(); the caller
// then closes the model, which stores the entry and makes the picture.
#include "foundation/ModuleState.h"
#include "texteditors/MultiPageModel.h"
#include "texteditors/TextEditorModel.h"

#include <QDialog>
#include <QImage>
#include <QLabel>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QToolButton;

namespace px {

class PictureButton;
class PictureProvider;

struct TextEditorUi {
    int lang = 0;
    const PictureProvider* pictures = nullptr;
    ModuleState* module = nullptr;    // the shared window drag
};

// A label that reports presses and double clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pressed();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The magnified preview (PicZoom): shows a picture and reports the drag.
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPicture(QWidget* parent = nullptr);
    void setPicture(const QImage& img);
    const QImage& picture() const { return img_; }
signals:
    void dragPressed(double y);
    void dragMoved(double y);
    void dragReleased();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage img_;
};

class TextEditorWindow : public QDialog {
    Q_OBJECT
public:
    // An editor of one text entry (horizontal, centred, vertical).
    TextEditorWindow(TextEditorModel& model, const TextEditorUi& ui, QWidget* parent = nullptr);
    // The multi-page editor.
    TextEditorWindow(MultiPageModel& pages, const TextEditorUi& ui, QWidget* parent = nullptr);

    // Closed with the button that also opens the picture editor.
    bool openPaintRequested() const { return closeButton_ == 1; }
    // The close button used (0 or 1), -1 when closed by a key.
    int closeButtonUsed() const { return closeButton_; }

    // Controls, for tests and screenshots.
    QComboBox* fontCombo() const { return fontCombo_; }
    // The mark under the face box naming the face that draws in place of a
    // face that is not installed; hidden otherwise.
    QLabel* faceNote() const { return faceNote_; }
    QComboBox* sizeCombo() const { return sizeCombo_; }
    QLineEdit* textBox() const { return textLine_; }
    QPlainTextEdit* blockBox() const { return textBlock_; }
    QToolButton* boldButton() const { return bold_; }
    QToolButton* italicButton() const { return italic_; }
    QToolButton* directionButton(int i) const { return dir_[std::size_t(i)]; }
    QToolButton* alignButton(int i) const { return align_[std::size_t(i)]; }
    QSlider* upDownSlider() const { return upDown_; }
    QSlider* deformeSlider() const { return deforme_; }
    QCheckBox* fitBox() const { return fit_; }
    QWidget* fitOverlay() const { return fitOverlay_; }
    ClickLabel* colourLabel(ColourRow row, int index) const;
    QWidget* palette(ColourRow row) const { return palettes_[std::size_t(row)]; }
    PreviewPicture* preview() const { return preview_; }
    QWidget* previewFrame() const { return frame_; }
    QScrollBar* hScroll() const { return hScroll_; }
    QScrollBar* vScroll() const { return vScroll_; }
    QListWidget* pageList() const { return pageList_; }
    PictureButton* closeButton(int i) const { return close_[std::size_t(i)]; }

    TextEditorModel& model() { return m_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildTopRow();
    void buildPreview();
    void buildTextBox();
    void buildPageList();
    void syncControls();
    void syncColours();
    void refresh();
    void placePreview();
    void showDrawingFace();
    // A control changed the model: render (and, multi-page, store) again.
    void changed();
    void typeAhead(QComboBox* combo, bool face, const QString& text);
    void pressColour(ColourRow row, int index);
    void textEdited();

    TextEditorModel& m_;
    MultiPageModel* pages_ = nullptr;
    TextEditorUi ui_;
    QString skinKey_;
    QImage skin_;
    bool syncing_ = false;
    std::array<QString, 2> lastTyped_;
    int closeButton_ = -1;
    int frameWidth_ = HorizontalFrameWidth;
    int previewTop_ = 0;

    QComboBox* fontCombo_ = nullptr;
    QComboBox* sizeCombo_ = nullptr;
    QLabel* faceNote_ = nullptr;
    QToolButton* bold_ = nullptr;
    QToolButton* italic_ = nullptr;
    std::array<QToolButton*, 2> dir_{};
    std::array<QToolButton*, 3> align_{};   // by LineAlign: centre, left, right
    QLabel* widthLabel_ = nullptr;
    QSlider* deforme_ = nullptr;
    QPushButton* reset_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QWidget* fitOverlay_ = nullptr;
    std::array<std::array<ClickLabel*, 9>, 3> colourLabels_{};
    std::array<QWidget*, 3> palettes_{};
    QWidget* frame_ = nullptr;
    PreviewPicture* preview_ = nullptr;
    QSlider* upDown_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QLineEdit* textLine_ = nullptr;
    QPlainTextEdit* textBlock_ = nullptr;
    QListWidget* pageList_ = nullptr;
    std::array<PictureButton*, 2> close_{};
};

} // namespace px

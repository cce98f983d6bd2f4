#pragma once
// Window helpers of the borderless start-up windows and dialogs: a widget that
// shows a picture, a button that is a picture, dragging a dialog by its
// background, colour-keyed window shapes and keeping a window on top.
#include "foundation/ModuleState.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <vector>

namespace px {

// Shows a picture at its own size from the top-left corner.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
};

// A push button drawn from a picture; pressed, it shows the picture sunk by a
// pixel. It takes no keyboard focus: the dialog handles Enter and Esc.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    void setPicture(const QImage& up, const QImage& down = QImage());
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage up_;
    QImage down_;
};

// Drags `window` by mouse presses on its background (the window itself or any
// of the `background` widgets), through the shared drag state: a left press
// on the background records the pointer, each move with the button held
// shifts the window by the pointer's offset; any release, any move without
// the button and the window's hiding end the drag.
class DragByBackground : public QObject {
    Q_OBJECT
public:
    DragByBackground(QWidget* window, ModuleState& state);
    // Further widgets that count as background (pictures covering the window).
    void addBackground(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isBackground(const QPointF& windowPos) const;

    QWidget* window_;
    ModuleState& state_;
    std::vector<QWidget*> backgrounds_;
};

// Shapes a borderless window by a colour key: every pixel of `picture` (drawn
// at the window's top-left corner) in exactly `key` is see-through and lets
// clicks pass. The window background takes the key colour too.
void applyColorKey(QWidget* window, const QImage& picture, ColorRef key);

// Keeps a window above all others (true) or lets it go back among them;
// position and size stay.
void setTopMost(QWidget* window, bool topMost);

// Centres a window on its owner, or on the screen without one.
void centreWindow(QWidget* window, QWidget* owner = nullptr);

// The window flags of a borderless dialog that is not shown in the task bar.
Qt::WindowFlags borderlessDialogFlags();

} // namespace px

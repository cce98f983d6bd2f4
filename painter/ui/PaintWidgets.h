#pragma once
// The controls of the picture editor's window: the magnified view, the
// palette, the tool and command buttons with their frames, and the option
// tiles of the selection panel. Each forwards its events to the document
// through callbacks and paints what the document holds.
#include "painter/PaintDocument.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace px {

// The view area (white, 802 x 493) with the magnified picture in it at the
// document's zoom and scroll offsets, its LED grid and the selection frame.
class PaintCanvas : public QWidget {
    Q_OBJECT
public:
    PaintCanvas(PaintDocument& doc, QWidget* parent);

    // A move over the view outside the magnified picture while no button is held.
    std::function<void()> onIdleMove;
    // After anything that changed the document.
    std::function<void()> onChanged;

    // The view as it is painted, for tests and screenshots.
    QImage grabView() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    enum class Mode { None, Stroke, Selection };
    QImage render() const;

    PaintDocument& doc_;
    Mode mode_ = Mode::None;
};

// The 64 x 64 palette with its marker.
class PaintPalette : public QWidget {
    Q_OBJECT
public:
    PaintPalette(PaintDocument& doc, QWidget* parent);
    std::function<void()> onPicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    PaintDocument& doc_;
};

// A transparent click area over an icon, with no frame, a thin frame or a
// raised frame.
class PaintButton : public QWidget {
    Q_OBJECT
public:
    enum class Frame { None, Thin, Raised };
    PaintButton(const QImage& icon, QWidget* parent);
    void setFrame(Frame f);
    Frame frame() const { return frame_; }

    std::function<void()> onPress;
    std::function<void()> onClick;
    std::function<void()> onHover;
    std::function<void()> onLeave;
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QImage icon_;
    Frame frame_ = Frame::None;
};

// Icons of the tools (0..8) and the commands (0..9), drawn at run time.
QImage paintToolIcon(int tool, int size);
QImage paintCommandIcon(int command, int size);

} // namespace px

#pragma once
// The small widgets of the main window: picture buttons with a hover look,
// the list slots, the preview box and the context menu of a slot.
#include "platform/Surface.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace px {

// A picture button (Img_Button, IMG_Key). A double click counts as a click.
class ImgButton : public QWidget {
public:
    explicit ImgButton(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // IMG_Key: a single border, sunken while pressed.
    void setBordered(bool bordered) { bordered_ = bordered; update(); }
    void setText(const QString& text) { text_ = text; update(); }

    std::function<void()> clicked;
    std::function<void()> pressed;
    std::function<void()> released;
    std::function<void()> hovered;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    QString text_;
    bool bordered_ = false;
    bool down_ = false;
};

// One slot of the list strip: a caption bar on top and the thumbnail centred
// below it, cut by the slot's edges.
class SlotBox : public QWidget {
public:
    static constexpr int CaptionHeight = 16;
    SlotBox(int index, QWidget* parent = nullptr);
    void show(const QString& caption, bool highlighted, const Surface& thumb);
    void showEmpty();
    const QImage& thumb() const { return thumb_; }
    const QString& caption() const { return caption_; }
    bool highlighted() const { return highlighted_; }
    QRect thumbRect() const;

    std::function<void(int slot, Qt::MouseButton, QPoint)> onPress;
    std::function<void(int slot)> onDoubleClick;
    std::function<void(int slot, QPoint)> onMove;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    int index_;
    QString caption_;
    bool highlighted_ = false;
    QImage thumb_;
};

// Pic_Play_Box with Pic_Zoom: shows the magnified frame.
class PreviewBox : public QWidget {
public:
    explicit PreviewBox(QWidget* parent = nullptr);
    void setFrame(const Surface& zoom);
    const QImage& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage frame_;
};

// PicRightClickMeno: five entries, the one under the pointer highlighted.
class RightClickMenu : public QWidget {
public:
    static constexpr int Size = 127;
    explicit RightClickMenu(QWidget* parent = nullptr);
    void setEntryEnabled(int m, bool enabled);
    bool entryEnabled(int m) const;
    QLabel* entry(int m) const { return labels_[std::size_t(m)]; }
    std::function<void(int m)> onClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(int m);
    std::array<QLabel*, 5> labels_{};
};

// Surface <-> QImage for showing.
QImage imageOf(const Surface& s);

} // namespace px

#pragma once
// The building blocks of the effect panel's pages: the key gallery with its
// selection frame, the speed up-down with its speed picture, the direction
// button, and a page base that builds the common controls, keeps their
// captions in the interface language and hands every user change to the
// panel's store (never while the page is loading a record).
#include "mainwindow/ui/EffectPanelPage.h"
#include "mainwindow/KeyGalleries.h"
#include "mainwindow/ui/EffectPanelPictures.h"

#include <QLabel>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QSlider;
class QSpinBox;
class QTimer;

namespace px {

// The thumbnails of one key gallery, placed in rows; a click on a thumbnail
// picks its number, a click between or beside them picks nothing. The picked
// number carries a yellow frame. The thumbnails are drawn when the gallery is
// first shown, a few at a time between events, so that neither the start-up
// nor the first showing of a page waits for them.
class KeyGalleryCanvas : public QWidget {
    Q_OBJECT
public:
    KeyGalleryCanvas(KeyGallery gallery, const Paths& paths, QWidget* parent = nullptr);
    ~KeyGalleryCanvas() override;

    KeyGallery gallery() const { return gallery_; }
    int count() const { return shape_.count; }
    QRect cellRect(int i) const;      // element i's place (empty outside the gallery)
    int cellAt(QPoint p) const;       // -1 where no thumbnail lies
    void setSelected(int i);
    int selected() const { return selected_; }
    // The selection frame (Shape_*): element `selected` grown by two pixels.
    QRect selectionFrame() const;

    // Draws every thumbnail not drawn yet, now.
    void drawAll();
    bool drawn() const;
    const QImage& thumbnail(int i) const { return thumbs_[std::size_t(i)]; }

    std::function<void(int)> picked;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void drawSome();

    KeyGallery gallery_;
    Paths paths_;
    KeyGalleryShape shape_;
    std::vector<QImage> thumbs_;
    std::unique_ptr<KeyGalleryDrawer> drawer_;
    QTimer* drawTimer_ = nullptr;
    int selected_ = -1;
};

// The gallery in a window of at most `maxHeight` pixels that scrolls vertically.
class KeyGalleryView : public QScrollArea {
    Q_OBJECT
public:
    KeyGalleryView(KeyGallery gallery, const Paths& paths, int maxHeight, QWidget* parent = nullptr);
    KeyGalleryCanvas* canvas() const { return canvas_; }

private:
    KeyGalleryCanvas* canvas_;
};

// A picture that acts on mouse down and wears a border while it is held.
class PressPicture : public QLabel {
    Q_OBJECT
public:
    explicit PressPicture(QWidget* parent = nullptr);
    std::function<void()> pressed;
    bool held() const { return held_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool held_ = false;
};

// Common controls of the panel's pages.
class EffectPageBase : public EffectPanelPage {
public:
    EffectPageBase(const PanelPictures& pictures, QWidget* parent = nullptr);

    void setLanguage(int language) override;
    int language() const { return language_; }

protected:
    // Hands a user change to the panel; nothing while the page loads.
    void storeValue(EffectControl control, int value);

    // While alive, the page is loading: controls set by code store nothing.
    class Loading {
    public:
        explicit Loading(EffectPageBase& page) : page_(page), was_(page.loading_) { page_.loading_ = true; }
        ~Loading() { page_.loading_ = was_; }

    private:
        EffectPageBase& page_;
        bool was_;
    };

    QLabel* caption(PanelText text);
    QCheckBox* check(PanelText text, const QString& name, EffectControl control);
    // A spin box from -3 to 3 with its speed picture; the picture follows the value.
    QSpinBox* speedBox(const QString& name, const QString& pictureName, EffectControl control, QLabel** picture);
    QComboBox* level3DList(const QString& name);
    QComboBox* colourList(const QString& name, EffectControl control);
    // Buttons name(0) .. name(n - 1) in one group; a checked button stores its index.
    QButtonGroup* options(const QString& name, int count, EffectControl control,
                          const std::function<QString(int index, int language)>& text, QWidget* parent);
    KeyGalleryView* gallery(KeyGallery g, const QString& name, EffectControl control, int maxHeight = 271);
    // The pause slider 0..100 (small step 1, large step 5) with its caption label.
    QSlider* pauseSlider(const QString& name, const QString& labelName, QLabel** label);
    // The repeat up-down 1..10 with its companion label that shows its value.
    QSpinBox* repeatBox(const QString& name, const QString& labelName, EffectControl control, QLabel** label);

    void setSpeed(QSpinBox* box, QLabel* picture, int value);
    void showSpeedPicture(QLabel* picture, int value);
    void setChecked(QCheckBox* box, bool on);
    void selectOption(QButtonGroup* group, int index);
    void setListIndex(QComboBox* list, int index);
    void setGallerySelected(KeyGalleryView* view, int index);
    void setSliderValue(QSlider* slider, QLabel* label, int value);
    void setRepeat(QSpinBox* box, QLabel* label, int value);

    // Runs `retitle` now and at every change of language.
    void onLanguage(std::function<void(int)> retitle);

    const PanelPictures& pictures_;

private:
    bool loading_ = false;
    int language_ = 1;
    std::vector<std::function<void(int)>> retitles_;
};

} // namespace px

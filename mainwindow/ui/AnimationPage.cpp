/*
 * Builds the effect panel page on which a side-animation strip is picked from a scrolling gallery
 * and its settings are made beside it. A record reaches the controls through load; a user's change
 * leaves through emitStore, which calls the store function the owner sets after construction.
 * While load runs, loading_ keeps the controls' own signals from being stored back. The gallery
 * widget knows nothing of records: reloadGallery gives it pictures and places, and the page
 * answers its callbacks for choosing, scrolling and tool tips. The pictures come from the main
 * window's gallery and are converted again only when its key changes or the caller forces it.
 */
#include "mainwindow/ui/AnimationPage.h"

#include "foundation/Strings.h"
#include "model/BoardLayout.h"
#include "mainwindow/KeyGalleries.h"
#include "mainwindow/ui/Frm_Main.h"
#include "platform/PictureFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHelpEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <vector>

namespace px {

namespace {

// The picture of cell 0: a crossed-out ring on black.
QImage noAnimationImage(int height)
{
    // The height stays within 32..64 and the width is twice that, up to the thumbnail limit. For h
    // = 64 the ring is 56 across with a margin of 4 above and below, and the pen is 64 / 12 = 5
    // wide.
    const int h = std::clamp(height, 32, 64);
    QImage img(std::min(2 * h, gallery::MaxThumbWidth), h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = h - 8;
    const QRectF ring((img.width() - d) / 2.0, 4, d, d);
    p.setPen(QPen(QColor(200, 0, 0), std::max(2, h / 12)));
    p.drawEllipse(ring);
    // 0.7071 is the sine and cosine of 45 degrees, so the stroke ends exactly on the ring: a
    // diameter of 56 gives k = 19.8. It runs from lower left to upper right because y grows
    // downwards.
    const double k = 0.7071 * d / 2;
    const QPointF c = ring.center();
    p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
    return img;
}

// Shape_Animation: a yellow frame drawn with an exclusive-or pen, so that it
// stays visible over any thumbnail.
class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent) : QWidget(parent)
    {
        // The frame lies over the chosen cell; without this attribute it would take the clicks,
        // tool tips and wheel turns meant for the gallery below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QColor(255, 255, 0));
        // Two nested one-pixel outlines make a frame two pixels thick. They must not overlap, as a
        // second exclusive-or on the same pixel would restore the picture. The extra -1 is there
        // because drawRect covers one pixel more than the width and height it is given.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

QImage effectSpeedImage(int speed)
{
    // Converted once, at the first call, and kept for the rest of the run; later calls return a
    // QImage that shares the stored pixels.
    static const std::array<QImage, 12> pictures = [] {
        const std::array<Surface, 12> drawn = speedPictures();
        std::array<QImage, 12> images;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            images[i] = toQImage(drawn[i]);
        return images;
    }();
    // A speed outside the range gets the picture of the nearest end, which keeps the index inside
    // the table.
    return pictures[std::size_t(speedPicture(std::clamp(speed, EffectSpeedMin, EffectSpeedMax)))];
}

// PicVscrollAnimation: the gallery picture. Cells of 138 x 74, four a row,
// each with its thumbnail centred. A mouse up on a thumbnail chooses it; a
// mouse down elsewhere chooses the cell under the pointer when a strip lies
// there.
class AnimationGalleryView : public QWidget {
public:
    // Qt need not clear the background, since paintEvent first fills the whole exposed area with
    // black. Keep that fill as long as this attribute is set.
    explicit AnimationGalleryView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Both lists must have the same length, as one cell number indexes both. A pending press is
    // dropped because its number belonged to the old cells, so the release that follows chooses
    // nothing.
    void setCells(std::vector<QImage> thumbs, std::vector<QRect> places)
    {
        thumbs_ = std::move(thumbs);
        places_ = std::move(places);
        pressedThumb_ = -1;
        update();
    }
    int cells() const { return int(thumbs_.size()); }
    QRect thumbPlace(int i) const { return i >= 0 && i < cells() ? places_[std::size_t(i)] : QRect(); }

    // Callbacks set by the page. Each is tested before it is called, so an unset one just does
    // nothing.
    std::function<void(int cell)> chosen;
    std::function<void(QWheelEvent*)> wheel;
    std::function<QString(int cell)> tip;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto* h = static_cast<QHelpEvent*>(e);
            const int cell = animationGalleryCell(h->pos().x(), h->pos().y(), cells());
            const QString text = cell >= 0 && tip ? tip(cell) : QString();
            // An empty text also hides a tip still showing from a neighbouring cell.
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), text, this);
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        using namespace gallery;
        QPainter p(this);
        p.fillRect(e->rect(), Qt::black);
        for (int i = 0; i < cells(); ++i) {
            // Cells run left to right, then down: cell 6 is in column 6 % 4 = 2 and row 6 / 4 = 1,
            // so it starts at 276, 74.
            const QRect cell(CellWidth * (i % Columns), CellHeight * (i / Columns), CellWidth, CellHeight);
            if (!cell.intersects(e->rect()))
                continue;
            // ImgBakAnimation: the cell background.
            p.fillRect(cell.adjusted(2, 2, -2, -2), QColor(26, 28, 36));
            p.setPen(QColor(58, 62, 78));
            // One less than the fill on the right and bottom, so that the outline falls on the
            // outermost pixels of the fill: both end at x = 135 in a cell 138 wide.
            p.drawRect(cell.adjusted(2, 2, -3, -3));
            const QImage& t = thumbs_[std::size_t(i)];
            if (!t.isNull())
                p.drawImage(places_[std::size_t(i)].topLeft(), t);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        const QPointF at = e->position();
        for (int i = 0; i < cells(); ++i) {
            // A thumbnail only arms the choice here; mouseReleaseEvent completes it. Cells with a
            // null picture are passed over and handled by the grid lookup below.
            if (!thumbs_[std::size_t(i)].isNull() && places_[std::size_t(i)].contains(at.toPoint())) {
                pressedThumb_ = i;
                return;
            }
        }
        // Cleared before the cell is chosen at once, so that the release of this same click does
        // not choose a second time.
        pressedThumb_ = -1;
        const int cell = animationGalleryCell(at.x(), at.y(), cells());
        if (cell >= 0 && chosen)
            chosen(cell);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        // The number is taken and reset before the callback runs, because the callback can lead to
        // a reload of the gallery. The release position is not looked at: the thumbnail pressed is
        // the one chosen.
        const int n = pressedThumb_;
        pressedThumb_ = -1;
        if (n >= 0 && chosen)
            chosen(n);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        if (wheel)
            wheel(e);
    }

private:
    std::vector<QImage> thumbs_;
    std::vector<QRect> places_;
    int pressedThumb_ = -1;
};

EffectPanelPage* makeAnimationPage(Frm_Main& window, QWidget* parent)
{
    return new AnimationPage(window, parent);
}

AnimationPage::AnimationPage(Frm_Main& window, QWidget* parent) : EffectPanelPage(parent), main_(window)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(26, 28, 38));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, QColor(40, 42, 54));
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Button, QColor(48, 52, 66));
    pal.setColor(QPalette::ButtonText, Qt::white);
    setPalette(pal);

    // The gallery's window, the gallery picture in it and the scroll bar.
    window_ = new QWidget(this);
    window_->setGeometry(GalleryLeft, GalleryTop, GalleryWindowWidth, GalleryWindowHeight);
    window_->setAutoFillBackground(true);
    QPalette black = window_->palette();
    black.setColor(QPalette::Window, Qt::black);
    window_->setPalette(black);
    gallery_ = new AnimationGalleryView(window_);
    gallery_->setGeometry(0, 0, GalleryWindowWidth, gallery::CellHeight);
    // The frame is moved here because the panel may leave the sending page out of the reload that
    // follows a store.
    gallery_->chosen = [this](int cell) {
        placeSelection(cell);
        emitStore(EffectControl::Image_Animation, cell);
    };
    // A child of the gallery picture, not of its window, so the frame scrolls along with the
    // cells.
    shape_ = new SelectionFrame(gallery_);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setGeometry(GalleryLeft + GalleryWindowWidth, GalleryTop, 17, GalleryWindowHeight);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // One step is half a row, 74 / 2 = 37 pixels.
    scroll_->setSingleStep(gallery::CellHeight / 2);
    scroll_->setPageStep(GalleryWindowHeight);
    // The picture is moved up behind its fixed window, which clips it: a value of 74 brings the
    // second row to the top.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { gallery_->move(0, -v); });
    gallery_->wheel = [this](QWheelEvent* e) { QApplication::sendEvent(scroll_, e); };
    // The strip's file name, or "no animation" for cell 0.
    gallery_->tip = [this](int cell) {
        // Read at each tip, so the names follow a rebuilt gallery. Cell 0 has no file, hence cell
        // 1 is files[0]; a cell beyond the list gives an empty text and no tip.
        const QStringList& files = main_.commands().gallery().files;
        if (cell == 0)
            return uiText(QStringLiteral("AnimationPage.NoAnimationTip"), language_);
        return cell <= files.size() ? QFileInfo(files[cell - 1]).completeBaseName() : QString();
    };

    // Pic_Set_Animation: the settings beside the gallery.
    settings_ = new QWidget(this);
    // 6 + 552 + 17 for the scroll bar + 8 of gap = 583, which leaves 834 - 583 - 6 = 245 for the
    // settings.
    const int left = GalleryLeft + GalleryWindowWidth + 17 + 8;
    settings_->setGeometry(left, GalleryTop, PageWidth - left - 6, GalleryWindowHeight);
    auto* column = new QVBoxLayout(settings_);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(6);
    auto* groups = new QHBoxLayout;
    groups->setSpacing(6);
    // Radio buttons exclude each other within one parent, so side and direction need a group box
    // each to be chosen independently.
    sideGroup_ = new QGroupBox(settings_);
    auto* sideColumn = new QVBoxLayout(sideGroup_);
    sideColumn->setSpacing(2);
    for (int i = 0; i < int(sides_.size()); ++i) {
        auto* b = new QRadioButton(sideGroup_);
        // A change toggles two buttons, one off and one on; only the one going on is stored, so
        // each choice is stored once.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                emitStore(EffectControl::Option_Type_Animation, i);
        });
        sideColumn->addWidget(b);
        sides_[std::size_t(i)] = b;
    }
    directionGroup_ = new QGroupBox(settings_);
    auto* directionColumn = new QVBoxLayout(directionGroup_);
    directionColumn->setSpacing(2);
    for (int i = 0; i < int(directions_.size()); ++i) {
        // The button's caption is its caption area: a click on it selects it.
        auto* b = new QRadioButton(directionGroup_);
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                emitStore(EffectControl::OpnAnimationHarakatType, i);
        });
        directionColumn->addWidget(b);
        directions_[std::size_t(i)] = b;
    }
    directionColumn->addStretch();
    groups->addWidget(sideGroup_, 1);
    groups->addWidget(directionGroup_, 1);
    column->addLayout(groups);

    fitText_ = new QCheckBox(settings_);
    connect(fitText_, &QCheckBox::toggled, this,
            [this](bool on) { emitStore(EffectControl::CheckFitTextAnimation, on ? 1 : 0); });
    column->addWidget(fitText_);
    negative_ = new QCheckBox(settings_);
    connect(negative_, &QCheckBox::toggled, this,
            [this](bool on) { emitStore(EffectControl::CheckNegativeAniamtion, on ? 1 : 0); });
    column->addWidget(negative_);

    auto* speedRow = new QHBoxLayout;
    speedCaption_ = new QLabel(settings_);
    speed_ = new QSpinBox(settings_);
    speed_->setRange(EffectSpeedMin, EffectSpeedMax);
    speed_->setSingleStep(1);
    speed_->setFixedWidth(56);
    speedPicture_ = new QLabel(settings_);
    // The size of the picture for speed 0 is fixed, so the row does not shift when the speed
    // changes.
    speedPicture_->setFixedSize(effectSpeedImage(0).size());
    connect(speed_, &QSpinBox::valueChanged, this, [this](int v) {
        showSpeed(v);
        emitStore(EffectControl::UpDownSpeedAnimation, v);
    });
    speedRow->addWidget(speedCaption_);
    speedRow->addWidget(speed_);
    speedRow->addWidget(speedPicture_);
    speedRow->addStretch();
    column->addLayout(speedRow);
    column->addStretch();

    // The starting state. These calls fire the handlers above, but nothing is stored because store
    // is still empty during construction.
    showSpeed(0);
    sides_[0]->setChecked(true);
    directions_[0]->setChecked(true);
    placeSelection(0);
    setLanguage(main_.app().settings.Zaban);
}

AnimationPage::~AnimationPage() = default;

QWidget* AnimationPage::gallery() const
{
    return gallery_;
}

int AnimationPage::galleryCells() const
{
    return gallery_->cells();
}

QRect AnimationPage::thumbnailPlace(int cell) const
{
    return gallery_->thumbPlace(cell);
}

// Every control's change passes through here. The loading_ test matters: a store made during load
// could make the panel reload all pages, and so call load again from within itself.
void AnimationPage::emitStore(EffectControl control, int value)
{
    if (!loading_ && store)
        store(control, value);
}

void AnimationPage::placeSelection(int cell)
{
    // A damaged record may hold a negative strip number: frame cell 0.
    const int n = std::max(0, cell);
    // Cell 6 gives left 2 * 138 + 6 = 282 and top 1 * 74 + 6 = 80.
    shape_->setGeometry((n % gallery::Columns) * gallery::CellWidth + SelectionInset,
                        (n / gallery::Columns) * gallery::CellHeight + SelectionInset, SelectionWidth,
                        SelectionHeight);
    shape_->raise();
    shape_->show();
}

void AnimationPage::showSpeed(int speed)
{
    speedPicture_->setPixmap(QPixmap::fromImage(effectSpeedImage(speed)));
    speedPicture_->setToolTip(QString::number(speed));
}

// The key joins the folder, the file names, the laid-out height, the board height and the cell
// count. New picture content under an unchanged key is not noticed, which is what force is for.
void AnimationPage::reloadGallery(bool force)
{
    using namespace gallery;
    const AnimationGallery& g = main_.commands().gallery();
    const int H = main_.app().settings.Height;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(g.folder)
                            .arg(g.files.join(QLatin1Char('/')))
                            .arg(g.height)
                            .arg(H)
                            .arg(g.cells.size());
    if (!force && key == galleryKey_ && gallery_->cells() > 0)
        return;
    galleryKey_ = key;

    // Cell 0 is always there; the gallery of a board without strips (or one
    // not laid out yet) holds only it.
    const std::size_t n = std::max<std::size_t>(1, g.cells.size());
    // Cells left without a picture keep a null image and an empty rectangle; the view then paints
    // just their background.
    std::vector<QImage> thumbs(n);
    std::vector<QRect> places(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < g.cells.size() && !g.cells[i].thumb.isNull()) {
            const Rect& r = g.cells[i].place;
            thumbs[i] = toQImage(g.cells[i].thumb);
            places[i] = QRect(r.x, r.y, r.w, r.h);
        } else if (i == 0) {
            thumbs[0] = noAnimationImage(animationThumbHeight(H));
            // Centred in the cell: a picture of 128 x 64 would lie at (138 - 128) / 2 = 5 and (74
            // - 64) / 2 = 5.
            places[0] = QRect((CellWidth - thumbs[0].width()) / 2, (CellHeight - thumbs[0].height()) / 2,
                              thumbs[0].width(), thumbs[0].height());
        }
    }
    gallery_->setCells(std::move(thumbs), std::move(places));
    const int height = std::max(CellHeight, g.height);
    gallery_->resize(GalleryWindowWidth, height);
    const int range = galleryScrollRange(height, GalleryWindowHeight);
    // setRange pulls the current value into the new range, so a shorter gallery cannot stay
    // scrolled past its end.
    scroll_->setRange(0, range);
    scroll_->setEnabled(range > 0);
    // Needed because valueChanged is not emitted when the value stays the same.
    gallery_->move(0, -scroll_->value());
}

void AnimationPage::load(const LstItem& item)
{
    loading_ = true;
    reloadGallery();
    placeSelection(item.Animation);
    // An unknown type is shown as the first side, and the record is left as it is.
    // AnimationTypeCount must not exceed the number of buttons in sides_; the same holds for the
    // directions below.
    const int side = item.TypeAnimation < AnimationTypeCount ? item.TypeAnimation : 0;
    sides_[std::size_t(side)]->setChecked(true);
    const int direction = item.AnimationHarakatType < AnimationMotionCount ? item.AnimationHarakatType : 0;
    directions_[std::size_t(direction)]->setChecked(true);
    fitText_->setChecked(item.FitTextAnimation != 0);
    negative_->setChecked(item.NegativeAniamtion != 0);
    // A speed out of range shows as 0, not as the nearest end.
    const int speed =
        item.SpeedAnimation >= EffectSpeedMin && item.SpeedAnimation <= EffectSpeedMax ? item.SpeedAnimation : 0;
    speed_->setValue(speed);
    // setValue emits nothing when the value is unchanged, so the picture is set here in any case.
    showSpeed(speed);
    loading_ = false;
}

void AnimationPage::setLanguage(int language)
{
    language_ = validLanguage(language);
    const int l = language_;
    // Only the settings are mirrored for right-to-left languages; the gallery keeps its cell
    // order, on which hit testing and the frame depend.
    settings_->setLayoutDirection(px::isRightToLeft(l) ? Qt::RightToLeft : Qt::LeftToRight);
    sideGroup_->setTitle(uiText(QStringLiteral("AnimationPage.SideTitle"), l));
    for (std::size_t i = 0; i < sides_.size(); ++i)
        sides_[i]->setText(uiText(QStringLiteral("AnimationPage.SideTexts.%1").arg(i), l));
    directionGroup_->setTitle(uiText(QStringLiteral("AnimationPage.DirectionTitle"), l));
    for (std::size_t i = 0; i < directions_.size(); ++i)
        directions_[i]->setText(uiText(QStringLiteral("AnimationPage.DirectionTexts.%1").arg(i), l));
    fitText_->setText(uiText(QStringLiteral("AnimationPage.FitText"), l));
    negative_->setText(uiText(QStringLiteral("AnimationPage.NegativeText"), l));
    speedCaption_->setText(uiText(QStringLiteral("AnimationPage.SpeedText"), l));
}

void AnimationPage::showEvent(QShowEvent* e)
{
    // The main window's gallery may have been rebuilt while the page was hidden. With an unchanged
    // key this costs only the comparison.
    reloadGallery();
    EffectPanelPage::showEvent(e);
}

} // namespace px

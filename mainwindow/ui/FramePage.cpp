/*
 * Lets the user set up the frame: a tile or a fixed design, its colour, sides, motion, roundness
 * and speed. Each control's signal goes through emitStore to the store callback, unless loading_
 * is set, which is how load, fillLists and the constructor change controls without storing. The
 * two picture lists are filled from the border layer's tile library and filled again when that
 * library changes. applyFrameLayout switches between tiles and designs and shows the settings on
 * the right only for tiles. The tile editor runs as a modal window, after which the page selects
 * the saved tile and returns to the classic frame.
 */
#include "mainwindow/ui/FramePage.h"

#include "foundation/Strings.h"
#include "layers/BorderLayer.h"
#include "layers/ui/FRM_Frame.h"
#include "mainwindow/ui/AnimationPage.h"
#include "mainwindow/ui/Frm_Main.h"
#include "platform/PictureFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace px {

namespace {

// Places in the page (pixels).
constexpr int ListLeft = 14;
constexpr int ListWidth = 262;
constexpr int ListHeight = 40;
constexpr QSize PreviewIcon(200, 32);
constexpr QSize SwatchIcon(SwatchWidth, SwatchHeight);

// The frame diagram: a board with a line along each side.
constexpr QRect DiagramBoard(34, 28, 132, 84);
constexpr int LineWidth = 6;

// Shape_FrameClasicOrGraphic: an outline that leaves the mouse to what lies under it.
class Outline : public QWidget {
public:
    // Without this attribute the outline would take the clicks meant for the widgets it overlaps.
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(230, 200, 60), 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

// Paints only the background panel and the inside of the board. The four side lines are child
// widgets on top of it, so each can change colour through its own palette.
class Diagram : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A light panel, so that the dark side lines show on and around the board.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 154, 166));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // Shrinking by the line width leaves the rim to the side lines: the 132 by 84 board at
        // (34, 28) is filled as 120 by 72 at (40, 34).
        p.fillRect(DiagramBoard.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth), QColor(196, 200, 210));
    }
};

} // namespace

EffectPanelPage* makeFramePage(Frm_Main& window, QWidget* parent)
{
    return new FramePage(window, parent);
}

// Builds all the controls first and gives them their first state at the end. The handlers use
// widgets created later in the constructor, so nothing may be checked before everything exists.
FramePage::FramePage(Frm_Main& window, QWidget* parent) : EffectPanelPage(parent), main_(window)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(26, 28, 38));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, QColor(40, 42, 54));
    pal.setColor(QPalette::AlternateBase, QColor(48, 50, 64));
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Button, QColor(48, 52, 66));
    pal.setColor(QPalette::ButtonText, Qt::white);
    setPalette(pal);

    // The outline lies under the lists, so they keep their clicks.
    outline_ = new Outline(this);

    // Classic or graphic, with the tile list and the design list.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(this);
        b->setGeometry(ListLeft, i == 0 ? 6 : 80, ListWidth, 22);
        // The two buttons share the page as parent, which makes them exclusive, so one click
        // toggles both. The one going off is ignored; otherwise its layout and number would be
        // applied too.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            applyFrameLayout(i);
            emitStore(EffectControl::OptionMoveOrFixeFrame, i);
        });
        kinds_[std::size_t(i)] = b;
    }
    tiles_ = new QComboBox(this);
    tiles_->setGeometry(ListLeft, 30, ListWidth, ListHeight);
    tiles_->setIconSize(PreviewIcon);
    tiles_->setMaxVisibleItems(12);
    // Tile numbers count from 1 in the record, so list entry 0 is stored as 1. The index is -1
    // while the list is empty, and that is not stored.
    connect(tiles_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            emitStore(EffectControl::ImgComboCharChob, i + 1);
    });
    designs_ = new QComboBox(this);
    designs_->setGeometry(ListLeft, 104, ListWidth, ListHeight);
    designs_->setIconSize(PreviewIcon);
    designs_->setMaxVisibleItems(FixedDesignCount);
    connect(designs_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            emitStore(EffectControl::ImgComboCharChob_Fix, i + 1);
    });

    // The colour list, for boards with three colour planes.
    colourCaption_ = new QLabel(this);
    colourCaption_->setGeometry(ListLeft, 156, ListWidth, 18);
    colours_ = new QComboBox(this);
    colours_->setGeometry(ListLeft, 176, ListWidth, 30);
    colours_->setIconSize(SwatchIcon);
    const std::array<Surface, SwatchCount> swatches = CreateColorBackgroundAndCharchob();
    for (int k = 0; k < SwatchCount; ++k)
        colours_->addItem(QIcon(QPixmap::fromImage(toQImage(swatches[std::size_t(k)]))), QString());
    // Done before the signal is connected, so that filling the list and choosing its first colour
    // store nothing.
    colours_->setCurrentIndex(0);
    connect(colours_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            emitStore(EffectControl::ImgComboColorCharchob, i + 1);
    });

    createFrame_ = new QPushButton(this);
    createFrame_->setGeometry(ListLeft, 222, ListWidth, 44);
    connect(createFrame_, &QPushButton::clicked, this, [this] { openTileEditor(); });

    // Pic_Set_Frame: sides, movement, negative, animated, roundness, speed.
    setFrame_ = new QWidget(this);
    // The settings start 16 pixels right of the lists, at 14 + 262 + 16 = 292, and take the rest
    // of the page's width less a margin of 6.
    const int left = ListLeft + ListWidth + 16;
    setFrame_->setGeometry(left, 4, PageWidth - left - 6, PageHeight - 8);
    auto* grid = new QGridLayout(setFrame_);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);

    auto* sidesColumn = new QVBoxLayout;
    sidesColumn->setSpacing(2);
    sidesCaption_ = new QLabel(setFrame_);
    sidesColumn->addWidget(sidesCaption_);
    diagram_ = new Diagram(setFrame_);
    diagram_->setFixedSize(200, 140);
    // The side lines, and beside each the check box that switches it.
    const std::array<QRect, 4> lines{
        QRect(DiagramBoard.left(), DiagramBoard.top(), DiagramBoard.width(), LineWidth),
        QRect(DiagramBoard.left(), DiagramBoard.bottom() + 1 - LineWidth, DiagramBoard.width(), LineWidth),
        QRect(DiagramBoard.left(), DiagramBoard.top(), LineWidth, DiagramBoard.height()),
        QRect(DiagramBoard.right() + 1 - LineWidth, DiagramBoard.top(), LineWidth, DiagramBoard.height()),
    };
    const std::array<QPoint, 4> checks{QPoint(92, 6), QPoint(92, 116), QPoint(10, 62), QPoint(174, 62)};
    const std::array<EffectControl, 4> controls{EffectControl::CheckCharchobTop, EffectControl::CheckCharchobDown,
                                                EffectControl::CheckCharchobLeft, EffectControl::CheckCharchobRight};
    // The index s means top, bottom, left, right in every array used here, and in load and the
    // tooltips of setLanguage. A change of order has to be made in all of them together.
    for (int s = 0; s < 4; ++s) {
        auto* line = new QWidget(diagram_);
        // QRect's bottom() and right() are the last pixels inside, hence the + 1 in the list
        // above. The board's bottom is 28 + 84 - 1 = 111, so the lower line starts at 112 - 6 =
        // 106 and covers rows 106 to 111.
        line->setGeometry(lines[std::size_t(s)]);
        line->setAutoFillBackground(true);
        sideLines_[std::size_t(s)] = line;
        auto* check = new QCheckBox(diagram_);
        check->move(checks[std::size_t(s)]);
        check->resize(check->sizeHint().width(), 18);
        // The line is coloured even during loading, since it only displays the state. Moving the
        // focus is left to user clicks, so that loading a record does not pull it away from
        // another control.
        connect(check, &QCheckBox::toggled, this, [this, s, control = controls[std::size_t(s)]](bool on) {
            colourSide(s, on);
            emitStore(control, on ? 1 : 0);
            // The focus goes back to the button column, when it can take it.
            if (!loading_)
                if (QWidget* keys = main_.keyFrame())
                    keys->setFocus();
        });
        sideChecks_[std::size_t(s)] = check;
        // A new check box is unchecked and sends no signal for that, so the line gets its "off"
        // colour here.
        colourSide(s, false);
    }
    sidesColumn->addWidget(diagram_);
    negative_ = new QCheckBox(setFrame_);
    connect(negative_, &QCheckBox::toggled, this,
            [this](bool on) { emitStore(EffectControl::Chk_FrameNegativ, on ? 1 : 0); });
    sidesColumn->addWidget(negative_);
    animated_ = new QCheckBox(setFrame_);
    connect(animated_, &QCheckBox::toggled, this,
            [this](bool on) { emitStore(EffectControl::Chk_Frame_Animation, on ? 1 : 0); });
    sidesColumn->addWidget(animated_);
    sidesColumn->addStretch();
    grid->addLayout(sidesColumn, 0, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    movementGroup_ = new QGroupBox(setFrame_);
    auto* movementGrid = new QGridLayout(movementGroup_);
    movementGrid->setVerticalSpacing(2);
    // These buttons have the group box as parent, so they exclude each other without affecting the
    // classic and graphic buttons, whose parent is the page.
    for (int i = 0; i < BorderMotionCount; ++i) {
        auto* b = new QRadioButton(movementGroup_);
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                emitStore(EffectControl::OpnHarakatCharchob, i);
        });
        // Fills two columns row by row: button 3 goes to row 1, column 1.
        movementGrid->addWidget(b, i / 2, i % 2);
        movements_[std::size_t(i)] = b;
    }
    right->addWidget(movementGroup_);

    roundnessCaption_ = new QLabel(setFrame_);
    right->addWidget(roundnessCaption_);
    auto* roundRow = new QHBoxLayout;
    roundness_ = new QSlider(Qt::Horizontal, setFrame_);
    roundness_->setRange(0, FrameRRSliderMax);
    roundness_->setSingleStep(1);
    roundness_->setPageStep(5);
    roundnessLabel_ = new QLabel(frameRRCaption(0), setFrame_);
    roundnessLabel_->setMinimumWidth(48);
    roundnessLabel_->setAlignment(Qt::AlignCenter);
    // The store gets the slider's step, while the caption gets five times that: at step 4 the
    // caption is made for 20 and 4 is stored.
    connect(roundness_, &QSlider::valueChanged, this, [this](int v) {
        roundnessLabel_->setText(frameRRCaption(v * 5));
        emitStore(EffectControl::Slider_FrameRR, v);
    });
    roundRow->addWidget(roundness_, 1);
    roundRow->addWidget(roundnessLabel_);
    right->addLayout(roundRow);

    auto* speedRow = new QHBoxLayout;
    speedCaption_ = new QLabel(setFrame_);
    speed_ = new QSpinBox(setFrame_);
    speed_->setRange(EffectSpeedMin, EffectSpeedMax);
    speed_->setFixedWidth(56);
    speedPicture_ = new QLabel(setFrame_);
    // The size is fixed from the picture for speed 0, so the row does not shift when the speed
    // changes.
    speedPicture_->setFixedSize(effectSpeedImage(0).size());
    connect(speed_, &QSpinBox::valueChanged, this, [this](int v) {
        showSpeed(v);
        emitStore(EffectControl::UpDwnSpeedCharchop, v);
    });
    speedRow->addWidget(speedCaption_);
    speedRow->addWidget(speed_);
    speedRow->addWidget(speedPicture_);
    speedRow->addStretch();
    right->addLayout(speedRow);
    right->addStretch();
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(1, 1);

    // The first choices are made under loading_, so that opening the page does not overwrite a
    // record. The layout and the speed picture are then set directly.
    loading_ = true;
    kinds_[0]->setChecked(true);
    movements_[0]->setChecked(true);
    loading_ = false;
    applyFrameLayout(0);
    showSpeed(0);
    // Comes last because it writes to nearly every widget created above.
    setLanguage(main_.app().settings.Zaban);
}

FramePage::~FramePage() = default;

// Prefers the main window's layer. If there is none yet, the page makes and prepares its own once
// and keeps it, so the lists can be filled anyway. Later calls ask the main window again, so the
// result can change from one call to the next.
BorderLayer& FramePage::borders()
{
    if (BorderLayer* b = main_.borderLayer())
        return *b;
    if (!ownBorders_) {
        ownBorders_ = std::make_unique<BorderLayer>();
        ownBorders_->prepare(main_.app().module.paths);
    }
    return *ownBorders_;
}

// Rebuilds both lists only if the layer is another one, the library's generation has changed, the
// tile list is empty or `force` is set. Otherwise it returns early, which keeps it cheap enough
// for every load and every showing.
void FramePage::fillLists(bool force)
{
    BorderLayer& b = borders();
    FrameTileLibrary& lib = b.library();
    if (!force && filledFrom_ == &b && filledGeneration_ == lib.generation && tiles_->count() > 0)
        return;
    filledFrom_ = &b;
    filledGeneration_ = lib.generation;
    // The old state is put back at the end rather than set to false, because load calls this with
    // loading_ already set and would otherwise store the values it sets afterwards.
    const bool wasLoading = loading_;
    loading_ = true;
    const int tile = tiles_->currentIndex();
    tiles_->clear();
    for (std::size_t k = 0; k < lib.ImageList_Frame2.size(); ++k)
        tiles_->addItem(QIcon(QPixmap::fromImage(toQImage(lib.ImageList_Frame2[k]))), QString());
    // The selection is kept by position. If the new list is too short for it, the first entry is
    // taken; with 5 tiles left, an old index of 7 becomes 0. The designs are treated the same way.
    tiles_->setCurrentIndex(tile >= 0 && tile < tiles_->count() ? tile : 0);
    const int design = designs_->currentIndex();
    designs_->clear();
    for (std::size_t k = 0; k < lib.ImageList_Frame_Fix2.size(); ++k)
        designs_->addItem(QIcon(QPixmap::fromImage(toQImage(lib.ImageList_Frame_Fix2[k]))), QString());
    designs_->setCurrentIndex(design >= 0 && design < designs_->count() ? design : 0);
    loading_ = wasLoading;
}

int FramePage::tileCount() const
{
    return tiles_->count();
}

int FramePage::designCount() const
{
    return designs_->count();
}

// The page's gate to the panel: nothing passes during loading or before a store callback is set.
void FramePage::emitStore(EffectControl control, int value)
{
    if (!loading_ && store)
        store(control, value);
}

// Kind 0 is the tile frame and any other value the design frame. The list not in use is disabled,
// the outline moves to the other one, and nothing is stored here; that is left to the caller.
void FramePage::applyFrameLayout(int kind)
{
    QComboBox* list = kind != 0 ? designs_ : tiles_;
    outline_->setGeometry(frameListOutline(list->geometry()));
    designs_->setEnabled(kind != 0);
    tiles_->setEnabled(kind == 0);
    setFrame_->setVisible(kind == 0);
}

// Changes the palette of the line widget, which fills its own background, so the diagram need not
// be painted again by hand.
void FramePage::colourSide(int side, bool on)
{
    const ColorRef c = sideLineColour(on);
    QWidget* line = sideLines_[std::size_t(side)];
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, QColor(c.red(), c.green(), c.blue()));
    line->setPalette(pal);
}

// Does not limit the speed itself. The callers pass the spin box's value, 0, or a number that load
// has already checked.
void FramePage::showSpeed(int speed)
{
    speedPicture_->setPixmap(QPixmap::fromImage(effectSpeedImage(speed)));
    speedPicture_->setToolTip(QString::number(speed));
}

// The colour choice appears only when the settings give three colours; with any other count, both
// the caption and the list are hidden.
void FramePage::showColourList()
{
    const bool three = main_.app().settings.ColorCount == 3;
    colourCaption_->setVisible(three);
    colours_->setVisible(three);
}

// Copies a record into the controls. Everything up to the last line runs under loading_, so the
// signals update the display but do not write back into the record. The lists must be filled
// first, because the tile and design numbers are checked against their lengths.
void FramePage::load(const LstItem& item)
{
    loading_ = true;
    fillLists();
    showColourList();
    const int kind = item.MoveOrFixeFrame != 0 ? 1 : 0;
    kinds_[std::size_t(kind)]->setChecked(true);
    applyFrameLayout(kind);
    // Record numbers count from 1, so tile 3 selects entry 2. A number outside the list leaves the
    // selection where it stands; the design and the colour below follow the same rule.
    if (item.CharChob >= 1 && item.CharChob <= tiles_->count())
        tiles_->setCurrentIndex(item.CharChob - 1);
    if (item.CharChobFix >= 1 && item.CharChobFix <= designs_->count())
        designs_->setCurrentIndex(item.CharChobFix - 1);
    // A motion number of BorderMotionCount or above has no button and falls back to motion 0,
    // which also keeps the array access within its upper end.
    movements_[std::size_t(item.HarakatCharchob < BorderMotionCount ? item.HarakatCharchob : 0)]->setChecked(true);
    const std::array<int, 4> sides{item.CharchobTop, item.CharchobDown, item.CharchobLeft, item.CharchobRight};
    for (int s = 0; s < 4; ++s) {
        const bool on = sides[std::size_t(s)] != 0;
        // setChecked signals only on a change, so the line is coloured explicitly to match the
        // record in either case.
        sideChecks_[std::size_t(s)]->setChecked(on);
        colourSide(s, on);
    }
    // The record's field is the negation of the check box: 1 clears it, and any other value checks
    // it.
    animated_->setChecked(item.FrameNoAnimation != 1);
    negative_->setChecked(item.FrameNegativ != 0);
    // A speed out of range becomes 0 here. Left to the spin box, it would be pulled to the nearest
    // limit instead, for example 7 to 3 with a range of -3 to 3.
    const int speed =
        item.SpeedCharchop >= EffectSpeedMin && item.SpeedCharchop <= EffectSpeedMax ? item.SpeedCharchop : 0;
    speed_->setValue(speed);
    showSpeed(speed);
    if (item.ColorCharchob >= 1 && item.ColorCharchob <= SwatchCount)
        colours_->setCurrentIndex(item.ColorCharchob - 1);
    // The caption is made from the slider's step and not from the record's value, so it agrees
    // with what the slider shows and with the caption the user gets by dragging it.
    const int slider = frameRRSlider(item.FrameRR);
    roundness_->setValue(slider);
    roundnessLabel_->setText(frameRRCaption(slider * 5));
    loading_ = false;
}

// Opens the tile editor on the current layer and waits for it. The frame kind is set to classic
// afterwards whether or not a tile was saved.
void FramePage::openTileEditor()
{
    AppState& app = main_.app();
    // A modal window: the frame loop stands still while it is open.
    const TileEditorOutcome out =
        runFrameTileEditor(this, borders(), app.module, app.settings.Width, app.settings.Height, language_);
    // A saved tile rebuilt the library: the list shows it and selects it.
    fillLists();
    // The tile is selected silently and then stored by an explicit call. Relying on the signal
    // would store nothing if that entry were already the current one.
    if (out.saved && out.tileNumber >= 1 && out.tileNumber <= tiles_->count()) {
        loading_ = true;
        tiles_->setCurrentIndex(out.tileNumber - 1);
        loading_ = false;
        emitStore(EffectControl::ImgComboCharChob, out.tileNumber);
    }
    // The classic frame, which shows tiles.
    loading_ = true;
    // The same pattern as for the tile: the button is set under loading_ and the value is stored
    // once below, even if the classic frame was chosen before.
    kinds_[0]->setChecked(true);
    loading_ = false;
    applyFrameLayout(0);
    emitStore(EffectControl::OptionMoveOrFixeFrame, 0);
}

// The number is checked first, and the checked value is used for every text. Only the settings
// area and the two kind buttons change direction here, so the lists on the left keep their fixed
// places.
void FramePage::setLanguage(int language)
{
    language_ = validLanguage(language);
    const int l = language_;
    setFrame_->setLayoutDirection(px::isRightToLeft(l) ? Qt::RightToLeft : Qt::LeftToRight);
    diagram_->setLayoutDirection(Qt::LeftToRight);   // its sides stay where they are
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i]->setText(uiText(QStringLiteral("FramePage.KindTexts.%1").arg(i), l));
        // These buttons are children of the page and not of the settings area, so they do not
        // inherit its direction and need their own.
        kinds_[i]->setLayoutDirection(px::isRightToLeft(l) ? Qt::RightToLeft : Qt::LeftToRight);
    }
    colourCaption_->setText(uiText(QStringLiteral("FramePage.ColourText"), l));
    // The caption also lies outside the settings area, so its side is chosen by hand to suit the
    // language.
    colourCaption_->setAlignment(px::isRightToLeft(l) ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    createFrame_->setText(uiText(QStringLiteral("FramePage.CreateFrameText"), l));
    sidesCaption_->setText(uiText(QStringLiteral("FramePage.SidesText"), l));
    for (std::size_t s = 0; s < sideChecks_.size(); ++s)
        sideChecks_[s]->setToolTip(uiText(QStringLiteral("FramePage.SideTexts.%1").arg(s), l));
    movementGroup_->setTitle(uiText(QStringLiteral("FramePage.MovementTitle"), l));
    for (std::size_t i = 0; i < movements_.size(); ++i) {
        movements_[i]->setText(uiText(QStringLiteral("FramePage.MovementTexts.%1").arg(i), l));
        movements_[i]->setToolTip(uiText(QStringLiteral("FramePage.MovementTips.%1").arg(i), l));
    }
    negative_->setText(uiText(QStringLiteral("FramePage.NegativeText"), l));
    animated_->setText(uiText(QStringLiteral("FramePage.AnimatedText"), l));
    roundnessCaption_->setText(uiText(QStringLiteral("FramePage.RoundnessText"), l));
    speedCaption_->setText(uiText(QStringLiteral("FramePage.SpeedText"), l));
}

// The library or the colour count may have changed while the page was hidden, so both are brought
// up to date before it appears.
void FramePage::showEvent(QShowEvent* e)
{
    fillLists();
    showColourList();
    EffectPanelPage::showEvent(e);
}

} // namespace px

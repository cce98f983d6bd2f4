/*
 * Builds the main window's widgets and ties them to MainCommands: clicks, keys and slot presses go
 * to the commands, and the commands call back through the MainHost methods, which copy the
 * resulting state into the widgets. The constructor creates everything once, load fits it to the
 * screen with the moving parts outside the view, and startAnimation then slides them in by timers.
 * Pictures are chosen afresh from the shared AppState on each refresh, so language, selected tab
 * and hover state are corrected together in Mouse_Move_ALL. Placement depends on the window size
 * and on the board layout that the commands hold.
 */
#include "mainwindow/ui/Frm_Main.h"

#include "foundation/Strings.h"
#include "model/ProjectFile.h"
#include "mainwindow/ui/EffectPanel.h"
#include "mainwindow/ui/MainPictures.h"
#include "mainwindow/ui/MainWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QTime>
#include <QTimer>

namespace px {

namespace {

// Places of the window's parts (design pixels).
constexpr int TopBarY = 34;
// Button numbers from left to right, paired by position with TopBarX. The order is not numeric:
// button 13 stands third at x 179 and button 12 fourth at x 260.
constexpr std::array<int, 7> TopBarButtons{10, 11, 13, 12, 14, 16, 15};
constexpr std::array<int, 7> TopBarX{22, 101, 179, 260, 337, 419, 501};
// Indexed by button number, not by place: button 6 at 115 stands between button 1 at 66 and button
// 2 at 160.
constexpr std::array<int, 10> ColumnY{20, 66, 160, 205, 251, 297, 115, 343, 392, 437};
constexpr int TabsY = 295;
constexpr int TabsX = 175;
constexpr int SliderHeight = 17;
constexpr int SlotTop = SliderHeight + 1;
constexpr int SlotHeight = 100;
// Comes to 18 + 100 + 4 = 122, so the 24 pixel high key row ends at 146, inside the open strip's
// 150.
constexpr int EditKeysTop = SlotTop + SlotHeight + 4;
// Room between the board-size line and the screen's right edge.
constexpr int SizeLabelMargin = 6;

// Indexed by button number. The constructor reads one entry for each of the MainButtonCount
// buttons, so the array must not be shorter than that count.
const char* const ButtonTips[17] = {"Add Horizontal text (alt + H)", "Add vertical text", "Add special text",
                                    "Add animation", "", "Add Clock-Date", "", "Add Clock-Date", "Add Clock-Date",
                                    "Add Clock-Date", "New Project  (Ctrl + N)", "OPEN Project  (Ctrl + O)",
                                    "Create file for MMC  (F5)", "Save (Ctrl + S)", "Seting (F12)", "About",
                                    "Language"};
const char* const KeyTips[5] = {"Close (Alt + F4)", "Minimize", "Delet", "Right shift (Ctrl+ <---)",
                                "Left shift (Ctrl+ --->)"};
// Entries 0 and 1 stay on the window itself; the constructor moves 2 to 4 into the row under the
// list.
const char* const KeyTexts[5] = {"X", "_", "Delete", "<", ">"};

// The Qt form of a "Name(*.ext)|*.ext" filter.
QString qtFilter(const char* filter)
{
    // Keeps the part before the bar, since Qt takes the patterns from the parentheses:
    // "Name(*.ext)|*.ext" becomes "Name(*.ext)".
    return QString::fromLatin1(filter).section(QLatin1Char('|'), 0, 0);
}

// Adds the project suffix unless it is there in any letter case: "a.vk3" stays, "a.txt" becomes
// "a.txt.VK3". An empty path stays empty, so a cancelled dialog can still be told from a choice.
QString withSuffix(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".VK3"), Qt::CaseInsensitive))
        path += QStringLiteral(".VK3");
    return path;
}

} // namespace

Frm_Main::Frm_Main(AppState& app, const EditorRegistry& editors, const PictureProvider* pictures, QWidget* parent)
    : QWidget(parent), app_(app), pictures_(pictures)
{
    // Made before the widgets because the refresh that ends the constructor reads the visible tabs
    // through it.
    cmds_ = std::make_unique<MainCommands>(app_, *this, editors);
    setWindowTitle(QStringLiteral("Vesmor Kelt LED Effect"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Moves must arrive without a button held down, since they are what clears a button's hover
    // picture.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(18, 20, 28));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    resize(DesignWidth, DesignHeight);

    // Left column of add buttons.
    keyFrame_ = new QWidget(this);
    keyFrame_->setGeometry(0, 100, KeyFrameWidth, KeyFrameHeight);
    keyFrame_->setMouseTracking(true);
    // Moves over the bare frame go to the frame, not to the window; the filter lets them clear the
    // hover picture as well.
    keyFrame_->installEventFilter(this);
    for (int i = 0; i < MainButtonCount; ++i) {
        // The first ten buttons are children of the key frame and slide in with it; the others sit
        // on the window.
        auto* b = new ImgButton(i < 10 ? keyFrame_ : this);
        if (i < 10)
            b->setGeometry(0, ColumnY[std::size_t(i)], 144, 46);
        b->setToolTip(QString::fromLatin1(ButtonTips[i]));
        b->clicked = [this, i] { cmds_->Img_Button_Click(i); };
        // The flag stays set while the button is held and makes the hover handler return early, so
        // dragging across other buttons does not highlight them.
        b->pressed = [this, i] {
            hideContextMenu();
            app_.main.Bol_ButtonPressed = FlagTrue;
            buttons_[std::size_t(i)]->setPicture(mainButtonPicture(pictures_, i, false, language()));
        };
        b->released = [this, i] {
            buttons_[std::size_t(i)]->setPicture(mainButtonPicture(pictures_, i, false, language()));
            app_.main.Bol_ButtonPressed = FlagFalse;
        };
        // Redraws the whole set so that only button i is highlighted. Leaving for the surrounding
        // surface is handled elsewhere, by Mouse_Move_ALL.
        b->hovered = [this, i] {
            if (app_.main.Bol_ButtonPressed != FlagFalse)
                return;
            for (int j = 0; j < MainButtonCount; ++j)
                buttons_[std::size_t(j)]->setPicture(mainButtonPicture(pictures_, j, j == i, language()));
        };
        buttons_[std::size_t(i)] = b;
    }
    // These start hidden; applyLayout later sets the visibility of BtnAddClock from the board
    // layout.
    for (int i = 7; i <= 9; ++i)
        buttons_[std::size_t(i)]->hide();
    for (std::size_t n = 0; n < TopBarButtons.size(); ++n)
        buttons_[std::size_t(TopBarButtons[n])]->setGeometry(TopBarX[n], TopBarY, 62, 23);

    // Window keys: close and shrink at the top right, delete and moves under the list.
    for (int k = 0; k < 5; ++k) {
        auto* key = new ImgButton(this);
        key->setBordered(true);
        key->setText(QString::fromLatin1(KeyTexts[k]));
        key->setToolTip(QString::fromLatin1(KeyTips[k]));
        key->clicked = [this, k] { cmds_->IMG_Key_Click(k); };
        key->pressed = [this] { hideContextMenu(); };
        keys_[std::size_t(k)] = key;
    }
    // Only sized here: their places hang on the right edge, which is not known until load and
    // later resizes.
    keys_[0]->resize(50, 20);
    keys_[1]->resize(50, 20);

    lblSavePatch_ = new QLabel(QStringLiteral("  - "), this);
    lblSavePatch_->move(286, 10);
    lblSavePatch_->setMinimumWidth(600);
    lblSavePatch_->setStyleSheet(QStringLiteral("color: white"));

    preview_ = new PreviewBox(this);
    preview_->hide();
    lblSizeTablo_ = new QLabel(this);
    lblSizeTablo_->setStyleSheet(QStringLiteral("color: grey"));
    lblSizeTablo_->hide();

    for (int t = 0; t < EffectTabCount; ++t) {
        auto* tab = new QLabel(this);
        tab->setGeometry(TabsX + t * 90, TabsY, 90, 28);
        tab->hide();
        tab->installEventFilter(this);
        tabs_[std::size_t(t)] = tab;
    }
    lblInformation_ = new QLabel(QStringLiteral(" - - - "), this);
    lblInformation_->setStyleSheet(QStringLiteral("color: white"));
    lblInformation_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInformation_->setGeometry(395, TabsY + 4, 780, 20);
    // The line can overlap the tabs, so it lets the mouse through and lies below them; otherwise
    // it could take their clicks.
    lblInformation_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblInformation_->lower();
    effectPanel_ = new EffectPanel(*this, this);
    effectPanel_->setLanguage(language());
    effectPanel_->touched = [this] { hideContextMenu(); };

    // The bottom strip.
    strip_ = new QWidget(this);
    strip_->setMouseTracking(true);
    strip_->installEventFilter(this);
    strip_->setAutoFillBackground(true);
    QPalette sp = strip_->palette();
    sp.setColor(QPalette::Window, QColor(30, 34, 48));
    strip_->setPalette(sp);
    slider_ = new QScrollBar(Qt::Horizontal, strip_);
    slider_->setMinimum(0);
    slider_->setFocusPolicy(Qt::NoFocus);
    slider_->hide();
    // A value equal to the list's first item is only an echo of the present state and is dropped;
    // a different one came from scrolling and moves the list.
    connect(slider_, &QScrollBar::valueChanged, this, [this](int v) {
        if (v != app_.items.Int_First_Item)
            cmds_->strip().scrollTo(v);
    });
    for (int i = 0; i < StripSlots; ++i) {
        auto* s = new SlotBox(i, strip_);
        s->onPress = [this](int slot, Qt::MouseButton b, QPoint pos) { slotPressed(slot, b, pos); };
        s->onDoubleClick = [this](int slot) { slotDoubleClicked(slot); };
        s->onMove = [this](int slot, QPoint pos) { slotHovered(slot, pos); };
        s->showEmpty();
        slots_[std::size_t(i)] = s;
    }
    editKeys_ = new QWidget(strip_);
    editKeys_->resize(KeyFrameWidth, 24);
    for (int k = 2; k < 5; ++k) {
        // Places the three keys at x 0, 54 and 108; the last ends at 158, within the row's width
        // of 160.
        keys_[std::size_t(k)]->setParent(editKeys_);
        keys_[std::size_t(k)]->setGeometry((k - 2) * 54, 0, 50, 22);
    }
    lblClock_ = new QLabel(strip_);
    lblClock_->setStyleSheet(QStringLiteral("color: white"));
    lblClock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblClock_->resize(120, 20);
    progress_ = new QLabel(this);
    progress_->setStyleSheet(QStringLiteral("color: white"));
    progress_->hide();

    picture4_ = new QLabel(this);
    picture4_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture4_->hide();
    menu_ = new RightClickMenu(this);
    menu_->onClick = [this](int m) { cmds_->contextMenuClick(m); };

    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(500);
    // The key frame timer is created below, which is fine because the lambda reads the member only
    // when the delay runs out.
    connect(timer1_, &QTimer::timeout, this, [this] { tmrKeyFrame_->start(); });
    tmrKeyFrame_ = new QTimer(this);
    tmrKeyFrame_->setInterval(1);
    connect(tmrKeyFrame_, &QTimer::timeout, this, &Frm_Main::tickKeyFrame);
    tmrMoveButton_ = new QTimer(this);
    tmrMoveButton_->setInterval(1);
    connect(tmrMoveButton_, &QTimer::timeout, this, &Frm_Main::tickMoveButton);
    tmrClock_ = new QTimer(this);
    tmrClock_->setInterval(1000);
    connect(tmrClock_, &QTimer::timeout, this, [this] {
        lblClock_->setText(QTime::currentTime().toString(QLocale().timeFormat(QLocale::LongFormat)));
    });
    timerShowFrame_ = new QTimer(this);
    timerShowFrame_->setInterval(1);
    connect(timerShowFrame_, &QTimer::timeout, this, &Frm_Main::tickShowFrame);

    // Has to come last: it touches the buttons, the tabs, the effect panel, the hover preview and
    // its timer.
    Mouse_Move_ALL();
}

Frm_Main::~Frm_Main() = default;

// Defined here because turning the menu into a QWidget pointer needs its full type, which the
// header only declares.
QWidget* Frm_Main::contextMenu() const
{
    return menu_;
}

QWidget* Frm_Main::preview() const
{
    return preview_;
}

// Read from the settings on each call instead of being kept, so a changed language takes effect at
// the next refresh.
int Frm_Main::language() const
{
    return validLanguage(app_.settings.Zaban);
}

void Frm_Main::load(QRect screen)
{
    if (screen.isNull()) {
        // Without a given rectangle the primary screen is used, and the design size when there is
        // no screen.
        const QScreen* s = QGuiApplication::primaryScreen();
        screen = s ? s->geometry() : QRect(0, 0, DesignWidth, DesignHeight);
    }
    // The window covers the screen and keeps that size: its parts are placed
    // for it, and a window manager cannot shrink it under them.
    setFixedSize(screen.size());
    move(screen.topLeft());
    // Raised after the size is fixed, so a resize event caused by that step places only the strip
    // and leaves the keys and preview to the code below.
    loaded_ = true;
    keys_[0]->move(width() - keys_[0]->width(), 0);
    keys_[1]->move(keys_[0]->x() - keys_[1]->width(), 0);
    keyFrameLeft_ = -KeyFrameWidth;
    // Centres the frame between the top 60 pixels and the open strip. At a height of 768 this is
    // (768 - 150 - 500 - 60) / 2 + 60 = 89.
    const int top = (height() - StripHeight - KeyFrameHeight - 60) / 2 + 60;
    keyFrame_->move(keyFrameLeft_, top);
    // Zero before placeStrip puts the strip just below the bottom edge, from where the animation
    // raises it.
    stripHeight_ = 0;
    placeStrip();
    for (int i = 0; i < 10; ++i) {
        // Gives a start between -529 and -300; a random 0.5 yields -115 - 300 = -415. The spread
        // makes the buttons arrive at different times.
        buttonLeft_[std::size_t(i)] = -int(QRandomGenerator::global()->bounded(1.0) * 46 * 5) - 300;
        buttons_[std::size_t(i)]->move(buttonLeft_[std::size_t(i)], ColumnY[std::size_t(i)]);
    }
    // With one colour, applyLayout keeps the colour lists hidden; they appear when the count is 3.
    app_.settings.ColorCount = 1;
    app_.module.Int_ColorKey = RGB(40, 40, 40);
    lblClock_->setText(QTime::currentTime().toString(QLocale().timeFormat(QLocale::LongFormat)));
    tmrClock_->start();
    Mouse_Move_ALL();
    // A layout for the current board, so the preview area is never empty.
    if (app_.settings.Width > 0 && app_.settings.Height > 0)
        cmds_->Chang_Size_Tablo(width());
}

// Anchors the strip to the bottom edge at its current height. The contents keep fixed distances
// from the strip's top, so they rise with it during the animation. Slots share the width by
// whole-number division with a gap of 3, and any remainder is left at the right.
void Frm_Main::placeStrip()
{
    strip_->setGeometry(0, height() - stripHeight_, width(), stripHeight_);
    slider_->setGeometry(1, 0, width() - 2, SliderHeight);
    const int w = width() / StripSlots - 3;
    for (int i = 0; i < StripSlots; ++i)
        slots_[std::size_t(i)]->setGeometry(i * (w + 3) + 2, SlotTop, w, SlotHeight);
    editKeys_->move((width() - KeyFrameWidth) / 2, EditKeysTop);
    lblClock_->move(width() - lblClock_->width() - 4, EditKeysTop);
}

// Only starts the half-second delay. After that the key frame timer runs, and it hands over to the
// button timer.
void Frm_Main::startAnimation()
{
    timer1_->start();
}

// Moves frame and strip by 15 pixels a tick. The strip needs ten ticks from 0 to 150; the frame
// needs eleven from -160 and rests at 5. The buttons start only when both have arrived.
void Frm_Main::tickKeyFrame()
{
    if (keyFrameLeft_ < 0) {
        keyFrameLeft_ += 15;
        keyFrame_->move(keyFrameLeft_, keyFrame_->y());
    }
    if (stripHeight_ < StripHeight) {
        stripHeight_ = std::min(StripHeight, stripHeight_ + 15);
        placeStrip();
    }
    if (keyFrameLeft_ >= 0 && stripHeight_ >= StripHeight) {
        tmrKeyFrame_->stop();
        tmrMoveButton_->start();
    }
}

void Frm_Main::tickMoveButton()
{
    bool allIn = true;
    for (int i = 0; i < 10; ++i) {
        int& left = buttonLeft_[std::size_t(i)];
        // Snaps to 0 from -5 on, so a start that is no multiple of 5 still ends exactly there: -8,
        // -3, 0. A button already in place stays at 0 while the others catch up.
        left = left >= -5 ? 0 : left + 5;
        buttons_[std::size_t(i)]->move(left, ColumnY[std::size_t(i)]);
        allIn = allIn && left == 0;
    }
    if (!allIn)
        return;
    // Stopped before the callback, so that further ticks cannot run it again if it opens a dialog
    // with its own event loop.
    tmrMoveButton_->stop();
    startupDone_ = true;
    if (startupFinished)
        startupFinished();
}

// Runs on mouse moves too, so the effect panel is given the language only when it differs from the
// one it has.
void Frm_Main::Mouse_Move_ALL()
{
    const int lang = language();
    for (int i = 0; i < MainButtonCount; ++i)
        buttons_[std::size_t(i)]->setPicture(mainButtonPicture(pictures_, i, false, lang));
    refreshTabs();
    if (effectPanel_->language() != lang)
        effectPanel_->setLanguage(lang);
    hideHoverPreview();
}

// Packs the visible tabs from the left by their picture widths, so hidden ones leave no gap. The
// status line takes the rest up to x 1175 but at least 120 pixels: tabs ending at 500 give it x
// 508 and width 667.
void Frm_Main::refreshTabs()
{
    const int lang = language();
    const auto& visible = cmds_->strip().tabsVisible();
    int x = TabsX;
    for (int t = 0; t < EffectTabCount; ++t) {
        QLabel* tab = tabs_[std::size_t(t)];
        const QImage img = mainTabPicture(pictures_, t, t == app_.main.Int_Tab_Select, lang);
        tab->setPixmap(QPixmap::fromImage(img));
        tab->resize(img.size());
        tab->setVisible(visible[std::size_t(t)]);
        if (visible[std::size_t(t)]) {
            tab->move(x, TabsY);
            x += tab->width();
        }
    }
    // The status line beside the last tab.
    lblInformation_->setGeometry(x + 8, TabsY + 4, std::max(120, 1175 - x - 8), 20);
    showEffectPage();
}

void Frm_Main::showEffectPage()
{
    const int tab = app_.main.Int_Tab_Select;
    const auto& visible = cmds_->strip().tabsVisible();
    // The range tests must stand before the array access, because the selected tab number may be
    // outside the tabs.
    const bool shown = app_.items.hasSelection() && tab >= 0 && tab < EffectTabCount && visible[std::size_t(tab)];
    effectPanel_->showTab(tab, shown);
}

// Takes over the layout the commands last computed. The size text is set before its label is
// placed, since the place depends on the text's width, and the final update repaints the frame
// that paintEvent draws around the preview.
void Frm_Main::applyLayout()
{
    const BoardLayout& l = cmds_->layout();
    preview_->setGeometry(l.playBox.x, l.playBox.y, l.playBox.w, l.playBox.h);
    preview_->setFrame(app_.main.surfaces.Pic_Zoom.image);
    preview_->show();
    buttons_[BtnAddClock]->setVisible(l.clockButtonVisible);
    lblSizeTablo_->setText(displaySizeLabel(app_.settings.Width, app_.settings.Height, language()));
    lblSizeTablo_->show();
    placeSizeLabel();
    effectPanel_->setColourListsVisible(app_.settings.ColorCount == 3);
    update();
}

void Frm_Main::placeSizeLabel()
{
    lblSizeTablo_->adjustSize();
    const BoardLayout& l = cmds_->layout();
    // Right-aligned: in a window 1187 wide, a label of 100 starts at 1187 - 100 - 6 = 1081.
    lblSizeTablo_->move(width() - lblSizeTablo_->width() - SizeLabelMargin, l.shape.y + l.shape.h + 2);
}

void Frm_Main::SHOW_ZOOM()
{
    MainSurfaces& s = app_.main.surfaces;
    // The namespace is needed: inside this method the plain name finds the member, which hides the
    // free function.
    px::SHOW_ZOOM(app_.frame.surfaces.Pic_Show.image, s.Pic_Zoom, s.Pic_Zoom_Lines);
    preview_->setFrame(s.Pic_Zoom.image);
}

// MainHost.

int Frm_Main::ShowMessagePicture(int buttons, int number)
{
    if (messageBox)
        return messageBox(buttons, number);
    return MsgYes;
}

QString Frm_Main::chooseSaveProjectPath(const QString& title, const QString& folder)
{
    if (fileDialog)
        return withSuffix(fileDialog(true, title, folder));
    // The dialog asks before it replaces a file.
    return withSuffix(QFileDialog::getSaveFileName(this, title, folder, qtFilter(SaveProjectFilter)));
}

QString Frm_Main::chooseOpenProjectPath(const QString& title, const QString& folder)
{
    // The path is returned as chosen; only the save dialog adds a suffix.
    if (fileDialog)
        return fileDialog(false, title, folder);
    return QFileDialog::getOpenFileName(this, title, folder, qtFilter(OpenProjectFilter));
}

void Frm_Main::showText(const QString& text)
{
    if (textBox)
        textBox(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

bool Frm_Main::runAccessCode()
{
    // Unlike the message box, which answers Yes when unset, a missing dialog here counts as a
    // refusal.
    return accessCodeDialog ? accessCodeDialog() : false;
}

void Frm_Main::runBoardSettings()
{
    if (boardSettingsDialog)
        boardSettingsDialog();
}

void Frm_Main::runAbout()
{
    if (aboutDialog)
        aboutDialog();
}

void Frm_Main::runLanguage()
{
    if (languageDialog)
        languageDialog();
}

void Frm_Main::closeWindow()
{
    close();
}

void Frm_Main::minimizeWindow()
{
    showMinimized();
}

void Frm_Main::hideContextMenu()
{
    menu_->hide();
}

// Stops the waiting timer as well as hiding the picture; otherwise a preview already on its way
// would still appear.
void Frm_Main::hideHoverPreview()
{
    picture4_->hide();
    timerShowFrame_->stop();
    showFrameInterval_ = 1;
}

void Frm_Main::showContextMenu(int slot, int x, int y, bool openWithGraphic)
{
    const SlotBox* box = slots_[std::size_t(slot)];
    // The box's coordinates are relative to the strip while the menu belongs to the window, so the
    // strip's own y is passed along. The slot must be a valid index, as it is not checked here.
    const Point p = contextMenuPlace(box->x(), box->y(), strip_->y(), strip_->width(), x, y, menu_->width(),
                                     menu_->height());
    menu_->setEntryEnabled(MenuOpenWithGraphic, openWithGraphic);
    menu_->move(p.x, p.y);
    menu_->raise();
    menu_->show();
}

void Frm_Main::stripChanged()
{
    ListStrip& s = cmds_->strip();
    for (int i = 0; i < StripSlots; ++i) {
        const SlotView v = s.slot(i);
        if (v.visible)
            slots_[std::size_t(i)]->show(v.caption, v.highlighted, v.thumb);
        else
            slots_[std::size_t(i)]->showEmpty();
    }
    slider_->setVisible(s.scrollBarVisible());
    slider_->setMaximum(s.scrollMaximum());
    {
        // Setting the value from the list must not come back as a scroll request. The maximum is
        // set first because a scroll bar limits its value to the current range.
        const QSignalBlocker block(slider_);
        slider_->setValue(s.scrollValue());
    }
    lblInformation_->setText(s.information());
}

void Frm_Main::tabsChanged()
{
    refreshTabs();
}

void Frm_Main::selectionLoaded()
{
    // The list has already repaired the selected record as it selected it.
    effectPanel_->reload();
    showEffectPage();
}

void Frm_Main::layoutChanged()
{
    applyLayout();
}

void Frm_Main::savePathChanged(const QString& label)
{
    lblSavePatch_->setText(label);
}

void Frm_Main::languageChanged()
{
    // Every text and picture of the window in the new language.
    Mouse_Move_ALL();
    if (lblSizeTablo_->isVisibleTo(this)) {
        lblSizeTablo_->setText(displaySizeLabel(app_.settings.Width, app_.settings.Height, language()));
        placeSizeLabel();
    }
    // Rebuilds the status text before it is read, as the stored one was made for the previous
    // language.
    cmds_->strip().TxtInformation();
    lblInformation_->setText(cmds_->strip().information());
}

void Frm_Main::progress(int value, int maximum)
{
    // A maximum of zero or less ends the display.
    if (maximum <= 0) {
        progress_->hide();
        return;
    }
    progress_->setText(QStringLiteral("%1 / %2").arg(value).arg(maximum));
    progress_->adjustSize();
    progress_->move(286, TopBarY + 26);
    progress_->show();
    // Paints at once, because a long-running caller may not return to the event loop between
    // steps.
    progress_->repaint();
}

// Slots.

void Frm_Main::slotPressed(int slot, Qt::MouseButton button, QPoint pos)
{
    // The right button is passed as 2 and any other button as 0.
    cmds_->strip().pressSlot(slot, button == Qt::RightButton ? 2 : 0, pos.x(), pos.y());
}

void Frm_Main::slotDoubleClicked(int slot)
{
    cmds_->Pic_List_DblClick(slot);
}

// Refreshes the picture and its place on each move, so a preview already showing follows the
// mouse. Only a thumbnail that does not fit its slot gets one, and a running wait is not restarted
// by further moves.
void Frm_Main::slotHovered(int slot, QPoint pos)
{
    const SlotBox* box = slots_[std::size_t(slot)];
    const QImage& thumb = box->thumb();
    if (thumb.isNull())
        return;
    picture4_->setPixmap(QPixmap::fromImage(thumb));
    picture4_->resize(thumb.size());
    const Point p = hoverPreviewPlace(box->x(), box->y(), strip_->y(), pos.x(), pos.y(), thumb.height());
    picture4_->move(p.x, p.y);
    const QRect r = box->thumbRect();
    if (thumbIsCut(Point{r.x(), r.y()}, SlotBox::CaptionHeight)) {
        if (!picture4_->isVisible() && !timerShowFrame_->isActive()) {
            showFrameInterval_ = 1;
            timerShowFrame_->setInterval(1);
            timerShowFrame_->start();
        }
    } else {
        hideHoverPreview();
    }
}

// Stretches the wait by one millisecond a tick. The preview appears when the counter reaches 31,
// after nominal waits of 1 + 2 + ... + 30 = 465 ms.
void Frm_Main::tickShowFrame()
{
    ++showFrameInterval_;
    timerShowFrame_->setInterval(showFrameInterval_);
    if (showFrameInterval_ > 30) {
        timerShowFrame_->stop();
        showFrameInterval_ = 1;
        timerShowFrame_->setInterval(1);
        if (!picture4_->pixmap().isNull()) {
            picture4_->raise();
            picture4_->show();
        }
    }
}

// Events.

void Frm_Main::keyPressEvent(QKeyEvent* e)
{
    // Each press is handed on twice: first as a key with its modifiers, then as a character if it
    // has one. A function key without text stops after the first step.
    cmds_->keyDown(e->key(), e->modifiers());
    // The typed character: Ctrl with a letter types its control character.
    int ch = e->text().isEmpty() ? 0 : e->text().at(0).unicode();
    // Computed from the key, so it does not depend on the text the platform delivers: Ctrl+S gives
    // 19.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ch = e->key() - Qt::Key_A + 1;
    if (ch != 0)
        cmds_->keyPress(ch);
}

void Frm_Main::mousePressEvent(QMouseEvent* e)
{
    hideContextMenu();
    QWidget::mousePressEvent(e);
}

void Frm_Main::mouseMoveEvent(QMouseEvent* e)
{
    Mouse_Move_ALL();
    QWidget::mouseMoveEvent(e);
}

void Frm_Main::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // Until a layout has been applied the preview is hidden and there is no frame to draw.
    if (!preview_->isVisible())
        return;
    const BoardLayout& l = cmds_->layout();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(8, 8, 8));
    // The half pixel puts the one-pixel outline on pixel centres, which keeps its straight edges
    // sharp under antialiasing.
    p.drawRoundedRect(QRectF(l.shape.x + 0.5, l.shape.y + 0.5, l.shape.w, l.shape.h), 10, 10);
}

void Frm_Main::closeEvent(QCloseEvent* e)
{
    // The flag keeps a close request that arrives during unload from starting it a second time. It
    // stays set after success, and is cleared after a refusal so that the next attempt asks again.
    if (!closing_) {
        // A cancelled or failed save keeps the window, and the work, open.
        closing_ = true;
        if (!cmds_->unload()) {
            closing_ = false;
            e->ignore();
            return;
        }
    }
    e->accept();
}

// Handles mouse events of the key frame, the strip and the tab labels. Moves and presses on the
// two surfaces are passed on afterwards; a press on a tab, with whichever button, is consumed
// here.
bool Frm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && (watched == keyFrame_ || watched == strip_)) {
        Mouse_Move_ALL();
    } else if (event->type() == QEvent::MouseButtonPress) {
        for (int t = 0; t < EffectTabCount; ++t)
            if (watched == tabs_[std::size_t(t)]) {
                hideContextMenu();
                cmds_->strip().showTab(t);
                return true;
            }
        if (watched == keyFrame_ || watched == strip_)
            hideContextMenu();
    }
    return QWidget::eventFilter(watched, event);
}

void Frm_Main::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeBySize();
    // Without a window manager to keep the fixed size, a client can still
    // resize the window: it takes its size back.
    if (loaded_ && minimumSize() == maximumSize() && size() != minimumSize())
        QTimer::singleShot(0, this, [this] {
            // Runs after the current resize has been handled, to avoid resizing from within it,
            // and tests again because the size may have been restored by then.
            if (size() != minimumSize())
                resize(minimumSize());
        });
}

// Before load only the strip is placed. Afterwards the board layout is computed anew only if the
// width differs from the one it was made for, so a change of height alone does not trigger it.
void Frm_Main::placeBySize()
{
    placeStrip();
    if (!loaded_)
        return;
    keys_[0]->move(width() - keys_[0]->width(), 0);
    keys_[1]->move(keys_[0]->x() - keys_[1]->width(), 0);
    // The magnification follows the width, so the preview is never cut.
    if (preview_->isVisibleTo(this) && width() != cmds_->layoutWidth() && app_.settings.Width > 0
        && app_.settings.Height > 0)
        cmds_->Chang_Size_Tablo(width());
    // Needed even when the layout is unchanged, since the label hangs on the right edge.
    placeSizeLabel();
}

} // namespace px

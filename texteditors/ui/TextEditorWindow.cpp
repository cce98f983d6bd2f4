/*
 * Builds the dialog shared by the four text editor kinds and keeps its widgets and the model in
 * step. A control's slot writes to the model and then usually calls changed(), which tells the
 * page set, if there is one, and calls refresh() to fetch, show and place a new preview. The other
 * direction is syncControls(), which copies model values into the widgets. That copying fires the
 * same Qt signals as the user does, so syncing_ is raised meanwhile and slots that test it return
 * at once. Build order matters: the skin fixes the window size, and later builders rely on earlier
 * widgets.
 */
#include "texteditors/ui/TextEditorWindow.h"

#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/PictureFile.h"
#include "texteditors/ui/TextEditorPictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace px {

namespace {

constexpr int Margin = 8;
constexpr int TopRowY = 36;
constexpr int RowHeight = 26;
constexpr int FrameY = 74;
constexpr int ColourLabelX = 685;
constexpr int ColourLabelW = 58;
// One more than the label height of 15, which leaves a one-pixel line of the palette's background
// between neighbouring colours.
constexpr int PaletteStep = 16;
constexpr int PaletteLabelH = 15;
// The 22 pixels below the frame hold the horizontal scroll bar: a gap of 2, the bar's 16, and 4
// more before the text box.
constexpr int TextBoxY = FrameY + PreviewFrameHeight + 22;

QString skinKeyOf(TextEditorKind kind)
{
    switch (kind) {
    case TextEditorKind::Horizontal: return QStringLiteral("TextEditor.Skin.H");
    case TextEditorKind::Centred: return QStringLiteral("TextEditor.Skin.C");
    case TextEditorKind::Vertical: return QStringLiteral("TextEditor.Skin.V");
    case TextEditorKind::MultiPage: return QStringLiteral("TextEditor.Skin.M");
    }
    return QStringLiteral("TextEditor.Skin.H");
}

// The centred and the multi-page editor share the default width.
int frameWidthOf(TextEditorKind kind)
{
    switch (kind) {
    case TextEditorKind::Horizontal: return HorizontalFrameWidth;
    case TextEditorKind::Vertical: return VerticalFrameWidth;
    default: return CentredFrameWidth;
    }
}

QColor qcolour(ColorRef c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// Shows the colour as the background and its inverse as the ink. Red, RGB(255, 0, 0), gives the
// background #ff0000 and the ink #00ffff.
void setLabelColour(QLabel* l, ColorRef c)
{
    const ColorRef ink = InvertColor(c);
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid #202020;")
                         .arg(qcolour(c).name(), qcolour(ink).name()));
}

QToolButton* toolButton(QWidget* parent, const QString& text, int x, int w)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(true);
    // Without focus of its own, a pressed button leaves the keyboard with the text box or
    // whichever widget had it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, TopRowY, w, RowHeight);
    return b;
}

// The text box's font: large, covering Farsi and Arabic.
QFont textBoxFont(int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    return f;
}

// CR LF in the record, LF in the text box.
QString toRecordLines(const QString& s)
{
    QString t = s;
    // Existing CR LF pairs are folded to LF first; otherwise the second replacement would turn
    // "a\r\nb" into "a\r\r\nb". Text that mixes both endings comes out with CR LF throughout.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString toBoxLines(const QString& s)
{
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

// --- ClickLabel, PreviewPicture ---------------------------------------------

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    emit pressed();
    // Accepting the press keeps it from travelling up to the window, whose own press handler hides
    // the palettes.
    e->accept();
}

// Qt delivers the second of two quick presses as a double click instead of a press. The window
// connects both signals to the same action, so fast clicking loses no step.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClicked();
    e->accept();
}

PreviewPicture::PreviewPicture(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::SizeAllCursor);
}

void PreviewPicture::setPicture(const QImage& img)
{
    img_ = img;
    // The widget takes the picture's exact size, and placePreview() reads that size to centre or
    // scroll it. The update() after it is needed as well, since a resize to the same size repaints
    // nothing.
    resize(img.size());
    update();
}

void PreviewPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, img_);
}

void PreviewPicture::mousePressEvent(QMouseEvent* e)
{
    // The position is relative to the preview widget, so it counts magnified pixels of the whole
    // picture, not LED rows, and does not depend on where the picture stands in the frame.
    emit dragPressed(e->position().y());
    e->accept();
}

void PreviewPicture::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::NoButton)
        emit dragMoved(e->position().y());
    e->accept();
}

void PreviewPicture::mouseReleaseEvent(QMouseEvent* e)
{
    emit dragReleased();
    e->accept();
}

// --- TextEditorWindow ---------------------------------------------------------

TextEditorWindow::TextEditorWindow(TextEditorModel& model, const TextEditorUi& ui, QWidget* parent)
    : QDialog(parent, borderlessDialogFlags())
    , m_(model)
    , ui_(ui)
{
    build();
}

// The controls work on pages.controls(), and a non-null pages_ switches on the page list and the
// page calls elsewhere. The address of pages is kept, so that object must outlive the window. Its
// controls must not be of the vertical kind, because the page path reads the one-line text box.
TextEditorWindow::TextEditorWindow(MultiPageModel& pages, const TextEditorUi& ui, QWidget* parent)
    : QDialog(parent, borderlessDialogFlags())
    , m_(pages.controls())
    , pages_(&pages)
    , ui_(ui)
{
    build();
}

// Index 0 is the caption label of the row and 1 to 8 are its palette entries; an index outside 0
// to 8 gives null.
ClickLabel* TextEditorWindow::colourLabel(ColourRow row, int index) const
{
    if (index < 0 || index > 8)
        return nullptr;
    return colourLabels_[std::size_t(row)][std::size_t(index)];
}

void TextEditorWindow::build()
{
    const TextEditorKind kind = m_.kind();
    setModal(true);
    skinKey_ = skinKeyOf(kind);
    skin_ = textEditorPicture(ui_.pictures, skinKey_, ui_.lang);
    // The size must be fixed before anything is placed, because the close buttons and the page
    // list are laid out from width() and height(). Without a skin the table size is used and
    // paintEvent() fills a plain colour.
    setFixedSize(skin_.isNull() ? textEditorWindowSize(skinKey_) : skin_.size());
    frameWidth_ = frameWidthOf(kind);
    if (ui_.module)
        new DragByBackground(this, *ui_.module);

    // Close buttons at the top right: "close and paint" left of "close".
    for (int i = 0; i < 2; ++i) {
        auto* b = new PictureButton(this);
        b->setPicture(textEditorPicture(ui_.pictures,
                                        i == 0 ? QStringLiteral("TextEditor.Close")
                                               : QStringLiteral("TextEditor.ClosePaint"),
                                        ui_.lang));
        close_[std::size_t(i)] = b;
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            // Both buttons accept the dialog; closeButton_ tells the caller which one it was, 0
            // for close and 1 for close and paint. It has to be set before accept() ends the
            // dialog.
            closeButton_ = i;
            accept();
        });
    }
    // Placed from the right edge inwards. In a window 867 wide with buttons of 90 and 150 pixels,
    // right is 859, the first button starts at 769 and the second at 769 - 6 - 150 = 613.
    const int right = width() - Margin;
    close_[0]->move(right - close_[0]->width(), 4);
    close_[1]->move(close_[0]->x() - 6 - close_[1]->width(), 4);

    buildTopRow();
    buildPreview();
    buildTextBox();
    if (pages_)
        buildPageList();
    // The widgets are filled from the model first, with the slots held off, and then the first
    // preview is drawn. Both calls need all the builders to have run, since they touch the top
    // row, the sliders and the text box.
    syncControls();
    refresh();
    centreWindow(this, parentWidget());
}

void TextEditorWindow::buildTopRow()
{
    const TextEditorKind kind = m_.kind();
    const int lang = ui_.lang;
    fontCombo_ = new QComboBox(this);
    fontCombo_->setEditable(true);
    fontCombo_->setInsertPolicy(QComboBox::NoInsert);
    // The type-ahead below is the only completion: the combo's own inline
    // completer would complete a second time and lose the selected tail, so
    // that the next key lands after the completed name.
    fontCombo_->setCompleter(nullptr);
    fontCombo_->addItems(m_.fontList());
    fontCombo_->setGeometry(Margin + 6, TopRowY, 190, RowHeight);
    connect(fontCombo_, &QComboBox::activated, this, [this](int i) {
        if (syncing_)
            return;
        m_.chooseFace(i);
        changed();
    });
    // textEdited comes from typing only, not from setText() or setEditText(), so filling the box
    // from the model starts no type-ahead.
    connect(fontCombo_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { typeAhead(fontCombo_, true, t); });
    // A key press can arrive at the combo or at its inner line edit, so both are filtered. The
    // filter sees the key before the text changes, which is when typeAhead() needs to know whether
    // it deletes.
    fontCombo_->installEventFilter(this);
    fontCombo_->lineEdit()->installEventFilter(this);
    // Under the face box: which face draws when the chosen one is not installed.
    faceNote_ = new QLabel(this);
    // The strip between the combo and the preview frame is 74 - 36 - 26 = 12 pixels high, which is
    // why the font below is set to 10 pixels.
    faceNote_->setGeometry(Margin + 6, TopRowY + RowHeight, 190, FrameY - TopRowY - RowHeight);
    QFont nf = faceNote_->font();
    nf.setPixelSize(10);
    faceNote_->setFont(nf);
    faceNote_->setStyleSheet(QStringLiteral("color: #fc6"));
    faceNote_->hide();

    sizeCombo_ = new QComboBox(this);
    sizeCombo_->setEditable(true);
    sizeCombo_->setInsertPolicy(QComboBox::NoInsert);
    sizeCombo_->setCompleter(nullptr);
    sizeCombo_->addItems(m_.sizeList());
    sizeCombo_->setGeometry(208, TopRowY, 56, RowHeight);
    connect(sizeCombo_, &QComboBox::activated, this, [this](int i) {
        if (syncing_)
            return;
        m_.chooseSize(i);
        changed();
    });
    connect(sizeCombo_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { typeAhead(sizeCombo_, false, t); });
    sizeCombo_->installEventFilter(this);
    sizeCombo_->lineEdit()->installEventFilter(this);

    bold_ = toolButton(this, uiText(QStringLiteral("Editor.Bold"), lang), 268, 26);
    QFont bf = bold_->font();
    bf.setBold(true);
    bold_->setFont(bf);
    italic_ = toolButton(this, uiText(QStringLiteral("Editor.Italic"), lang), 296, 26);
    QFont itf = italic_->font();
    itf.setItalic(true);
    italic_->setFont(itf);
    // toggled also fires when syncControls() calls setChecked(), so without the syncing_ test the
    // value just read from the model would be written back and drawn again.
    connect(bold_, &QToolButton::toggled, this, [this](bool on) {
        if (syncing_)
            return;
        m_.setBold(on);
        changed();
    });
    connect(italic_, &QToolButton::toggled, this, [this](bool on) {
        if (syncing_)
            return;
        m_.setItalic(on);
        changed();
    });

    // x is the left edge of the next control and moves right as the row is filled. The reading
    // order buttons start at 330, or at 330 + 3 x 26 + 6 = 414 in the vertical editor, where the
    // alignment buttons come first.
    int x = 330;
    if (kind == TextEditorKind::Vertical) {
        // Option buttons: exactly one is pressed, the alignment in effect.
        auto* alignGroup = new QButtonGroup(this);
        alignGroup->setExclusive(true);
        // Left, centre, right, in this order from the left.
        const std::array<int, 3> order = {AlignLeft, AlignCentre, AlignRight};
        const std::array<const char*, 3> keys = {"Editor.AlignLeft", "Editor.AlignCentre", "Editor.AlignRight"};
        const std::array<const char*, 3> glyphs = {"\u2bc7\u2261", "\u2261", "\u2261\u2bc8"};
        for (int i = 0; i < 3; ++i) {
            QToolButton* b = toolButton(this, QString::fromUtf8(glyphs[std::size_t(i)]), x, 26);
            b->setToolTip(uiText(QString::fromLatin1(keys[std::size_t(i)]), lang));
            b->setText(uiText(QString::fromLatin1(keys[std::size_t(i)]), lang).left(1));
            const int a = order[std::size_t(i)];
            // Stored under the alignment value, not the position in the row, so that syncReading()
            // can find the button with m_.align as the index.
            align_[std::size_t(a)] = b;
            alignGroup->addButton(b, a);
            // clicked is not fired by setChecked(), unlike toggled, so pressing the button from
            // syncReading() does not come back here.
            connect(b, &QToolButton::clicked, this, [this, a] {
                if (syncing_)
                    return;
                m_.setAlign(a);
                syncReading();
                changed();
            });
            x += 26;
        }
        x += 6;
    }
    // The reading order: option buttons, exactly one pressed.
    auto* dirGroup = new QButtonGroup(this);
    dirGroup->setExclusive(true);
    const std::array<const char*, 2> dirKeys = {"Editor.LeftToRight", "Editor.RightToLeft"};
    const std::array<const char*, 2> dirGlyphs = {"\u2192", "\u2190"};
    for (int i = 0; i < 2; ++i) {
        QToolButton* b = toolButton(this, QString::fromUtf8(dirGlyphs[std::size_t(i)]), x, 26);
        b->setToolTip(uiText(QString::fromLatin1(dirKeys[std::size_t(i)]), lang));
        dir_[std::size_t(i)] = b;
        dirGroup->addButton(b, i);
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (syncing_)
                return;
            m_.setRightToLeft(i == 1);
            // The text box takes its direction and alignment from the model, so it follows only
            // after the model has been set.
            syncReading();
            changed();
        });
        x += 26;
    }
    x += 6;

    deforme_ = new QSlider(Qt::Horizontal, this);
    deforme_->setRange(-50, 50);
    deforme_->setSingleStep(1);
    deforme_->setPageStep(1);
    if (kind == TextEditorKind::Vertical) {
        // Spacing above, stretch below.
        auto* yl = new QLabel(uiText(QStringLiteral("Editor.Spacing"), lang), this);
        yl->setGeometry(x, 26, 22, 20);
        yl->setStyleSheet(QStringLiteral("color: #dde"));
        // The vertical editor makes its upDown_ slider here, for spacing; the other kinds make
        // theirs in buildPreview() as the offset slider. That function connects whichever exists,
        // so the top row has to be built first.
        upDown_ = new QSlider(Qt::Horizontal, this);
        upDown_->setRange(0, 100);
        upDown_->setSingleStep(1);
        upDown_->setPageStep(5);
        upDown_->setGeometry(x + 22, 26, 150, 20);
        auto* xl = new QLabel(uiText(QStringLiteral("Editor.Stretch"), lang), this);
        xl->setGeometry(x, 48, 22, 20);
        xl->setStyleSheet(QStringLiteral("color: #dde"));
        deforme_->setGeometry(x + 22, 48, 150, 20);
    } else {
        // Only the horizontal editor captions its stretch slider ("Width: X").
        if (kind == TextEditorKind::Horizontal) {
            widthLabel_ = new QLabel(this);
            widthLabel_->setObjectName(QStringLiteral("Label1"));
            widthLabel_->setGeometry(x, TopRowY, 68, RowHeight);
            widthLabel_->setStyleSheet(QStringLiteral("color: #dde"));
            x += 70;
        }
        deforme_->setGeometry(x, TopRowY, 150, RowHeight);
        x += 156;
        if (kind == TextEditorKind::Horizontal) {
            reset_ = new QPushButton(uiText(QStringLiteral("Editor.Reset"), lang), this);
            reset_->setFocusPolicy(Qt::NoFocus);
            // Push buttons in a QDialog are auto-default, so otherwise Enter in the text box could
            // press this one and reset the stretch.
            reset_->setAutoDefault(false);
            reset_->setGeometry(x, TopRowY, 60, RowHeight);
            // Setting the slider is enough: its valueChanged slot updates the model and the
            // preview. At 0 already, no signal is sent and nothing is redrawn.
            connect(reset_, &QPushButton::clicked, this, [this] { deforme_->setValue(0); });
        } else {
            fit_ = new QCheckBox(uiText(QStringLiteral("Editor.Fit"), lang), this);
            fit_->setFocusPolicy(Qt::NoFocus);
            fit_->setStyleSheet(QStringLiteral("color: #dde"));
            // The whole room up to the colour labels; a caption longer than
            // that (Farsi, Azerbaijani) takes a smaller font, never the labels' place.
            const int room = std::max(40, ColourLabelX - x - 2);
            fit_->setGeometry(x, TopRowY, room, RowHeight);
            QFont fitFont = fit_->font();
            // The font shrinks by half a point at a time until the caption fits or 6 points is
            // reached. A font sized in pixels reports -1 points, so the loop leaves it alone.
            while (fitFont.pointSizeF() > 6.0 && fit_->sizeHint().width() > room) {
                fitFont.setPointSizeF(fitFont.pointSizeF() - 0.5);
                fit_->setFont(fitFont);
            }
            connect(fit_, &QCheckBox::toggled, this, [this](bool on) {
                if (syncing_)
                    return;
                m_.setFit(on);
                changed();
            });
            // A press on the greyed stretch slider switches "Fit" off.
            fitOverlay_ = new QWidget(this);
            fitOverlay_->setGeometry(deforme_->geometry());
            // The overlay covers exactly the slider's area and is shown only while "Fit" is on.
            // Its press is handled in eventFilter(), because the disabled slider does not act on
            // the mouse itself.
            fitOverlay_->installEventFilter(this);
            fitOverlay_->setCursor(Qt::PointingHandCursor);
        }
    }
    connect(deforme_, &QSlider::valueChanged, this, [this](int v) {
        if (syncing_)
            return;
        m_.setDeforme(v);
        changed();
    });

    // The colour labels and their palettes.
    const std::array<const char*, 3> captions = {"Editor.Fore", "Editor.Back", "Editor.Marge"};
    // The count depends on the colour mode and must not exceed 8, since the labels of a row are
    // indexed from 0 to 8 with 0 taken by the caption.
    const int count = paletteSize(m_.env().colorMode);
    for (int r = 0; r < 3; ++r) {
        const auto row = ColourRow(r);
        // The three columns start at 685, 744 and 803; the last ends at 861, inside the narrowest
        // skin of 867 pixels.
        const int lx = ColourLabelX + r * (ColourLabelW + 1);
        auto* caption = new ClickLabel(uiText(QString::fromLatin1(captions[std::size_t(r)]), lang), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(lx, TopRowY + 5, ColourLabelW, 15);
        colourLabels_[std::size_t(r)][0] = caption;
        connect(caption, &ClickLabel::pressed, this, [this, row] { pressColour(row, 0); });
        connect(caption, &ClickLabel::doubleClicked, this, [this, row] { pressColour(row, 0); });

        auto* pal = new QWidget(this);
        // The palette hangs from y 58 over the preview frame, which begins at 74. Of 8 labels the
        // last starts at 7 x 16 + 1 = 113 and takes 15 rows, so it ends within the 131.
        pal->setGeometry(lx, TopRowY + 22, ColourLabelW, count == 8 ? 131 : 67);
        pal->setAutoFillBackground(true);
        QPalette pp = pal->palette();
        pp.setColor(QPalette::Window, QColor(64, 64, 64));
        pal->setPalette(pp);
        for (int i = 1; i <= count; ++i) {
            auto* l = new ClickLabel(pal);
            l->setGeometry(0, (i - 1) * PaletteStep + 1, ColourLabelW, PaletteLabelH);
            setLabelColour(l, paletteColour(i));
            colourLabels_[std::size_t(r)][std::size_t(i)] = l;
            connect(l, &ClickLabel::pressed, this, [this, row, i] { pressColour(row, i); });
            connect(l, &ClickLabel::doubleClicked, this, [this, row, i] { pressColour(row, i); });
        }
        pal->hide();
        palettes_[std::size_t(r)] = pal;
    }
}

void TextEditorWindow::buildPreview()
{
    const TextEditorKind kind = m_.kind();
    frame_ = new QWidget(this);
    frame_->setGeometry(Margin, FrameY, frameWidth_, PreviewFrameHeight);
    frame_->setAutoFillBackground(true);
    QPalette p = frame_->palette();
    p.setColor(QPalette::Window, QColor(64, 64, 64));
    frame_->setPalette(p);
    frame_->installEventFilter(this);

    // As a child of the frame the preview is clipped to it, so a picture larger than the frame can
    // be scrolled simply by moving the widget to negative coordinates.
    preview_ = new PreviewPicture(frame_);
    preview_->setToolTip(uiText(QStringLiteral("Editor.PreviewTip"), ui_.lang));
    // The focus goes to the offset or spacing slider, so the arrow keys can continue where the
    // drag stops.
    connect(preview_, &PreviewPicture::dragPressed, this, [this](double y) {
        if (upDown_)
            upDown_->setFocus();
        m_.dragPress(y);
    });
    connect(preview_, &PreviewPicture::dragMoved, this, [this](double y) {
        // The model turns the drag into a new value and returns whether to redraw. syncControls()
        // then moves the slider with its slot held off, so the value is not set a second time.
        if (m_.dragMove(y)) {
            syncControls();
            changed();
        }
    });
    connect(preview_, &PreviewPicture::dragReleased, this, [this] { m_.dragRelease(); });

    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setGeometry(Margin, FrameY + PreviewFrameHeight + 2, frameWidth_, 16);
    hScroll_->setSingleStep(10);
    hScroll_->setPageStep(256);
    hScroll_->hide();
    // Scrolling only moves the finished picture; nothing is rendered. The scroll value is the
    // number of pixels hidden at the left, hence the minus sign.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        preview_->move(-v, preview_->y());
        frame_->setFocus();
    });

    if (kind == TextEditorKind::Vertical) {
        vScroll_ = new QScrollBar(Qt::Vertical, this);
        vScroll_->setGeometry(Margin + frameWidth_ + 2, FrameY, 16, PreviewFrameHeight);
        vScroll_->setSingleStep(10);
        vScroll_->setPageStep(256);
        vScroll_->hide();
        connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
            preview_->move(preview_->x(), -v);
            frame_->setFocus();
        });
    } else {
        // The offset slider right of the frame: -H at the top, H at the bottom.
        upDown_ = new QSlider(Qt::Vertical, this);
        // A vertical QSlider has its minimum at the bottom by default; turned over, moving the
        // handle down raises the value.
        upDown_->setInvertedAppearance(true);
        upDown_->setRange(m_.upDownMin(), m_.upDownMax());
        upDown_->setSingleStep(1);
        upDown_->setPageStep(5);
        upDown_->setGeometry(Margin + frameWidth_ + 2, FrameY, 16, PreviewFrameHeight);
        if (kind == TextEditorKind::Horizontal) {
            // The offset slider's caption; the centred editors have none.
            auto* yl = new QLabel(uiText(QStringLiteral("Editor.Y"), ui_.lang), this);
            yl->setObjectName(QStringLiteral("Label2"));
            yl->setStyleSheet(QStringLiteral("color: #dde"));
            yl->setGeometry(Margin + frameWidth_ + 4, FrameY - 16, 14, 14);
        }
        // The preview stands centred in the frame from the opening on.
        previewTop_ = (PreviewFrameHeight - m_.zoom() * m_.env().H) / 2;
    }
    // One connection serves the spacing slider of the vertical editor and the offset slider of the
    // others, as the model takes both through setUpDown().
    connect(upDown_, &QSlider::valueChanged, this, [this](int v) {
        if (syncing_)
            return;
        m_.setUpDown(v);
        changed();
    });
}

// Makes either a multi-line block, for the vertical editor, or a single line. The rest of the
// class tests textBlock_ and textLine_ to learn which one it has.
void TextEditorWindow::buildTextBox()
{
    const int w = (m_.kind() == TextEditorKind::Vertical ? 850 : frameWidth_);
    if (m_.kind() == TextEditorKind::Vertical) {
        textBlock_ = new QPlainTextEdit(this);
        textBlock_->setFont(textBoxFont(24));
        textBlock_->setGeometry(Margin + 2, TextBoxY, w, 196);
        connect(textBlock_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
        textBlock_->setFocus();
        return;
    }
    textLine_ = new QLineEdit(this);
    // The line edit enforces the length itself. A QPlainTextEdit has no such limit, so
    // textEdited() cuts the block's text.
    textLine_->setMaxLength(MaxTextLength);
    textLine_->setFont(textBoxFont(34));
    textLine_->setGeometry(Margin, TextBoxY, w, 56);
    connect(textLine_, &QLineEdit::textChanged, this, [this] { textEdited(); });
    textLine_->setFocus();
}

void TextEditorWindow::buildPageList()
{
    pageList_ = new QListWidget(this);
    pageList_->setGeometry(880, TopRowY, 1067 - 880 - Margin, height() - TopRowY - Margin);
    // The items are made empty, before the signals are connected; syncControls() gives them their
    // text and tick marks.
    for (int p = 0; p < MultiPageModel::PageCount; ++p) {
        auto* it = new QListWidgetItem(pageList_);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    // Row -1 means that no row is current and is ignored. Showing another page edits nothing, so
    // refresh() is called rather than changed(), after the controls have taken over that page's
    // values.
    connect(pageList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || row < 0)
            return;
        pages_->showPage(row);
        syncControls();
        refresh();
        if (textLine_)
            textLine_->setFocus();
    });
    // itemChanged fires for a new caption as well as for a tick, so code that sets either one
    // raises syncing_ to keep this slot from acting.
    connect(pageList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (syncing_)
            return;
        pages_->setTicked(pageList_->row(it), it->checkState() == Qt::Checked);
    });
}

// Completes what is typed to a list entry and selects the added tail, so the next key replaces it.
// If "Ari" finds "Arial", the box shows "Arial" with the selection starting at 3, which covers
// "al". When nothing is found, the typed text stays as it is and the preview is not redrawn.
void TextEditorWindow::typeAhead(QComboBox* combo, bool face, const QString& text)
{
    if (syncing_)
        return;
    // Deleting keeps what is typed; any other change completes to the first
    // entry that begins with the text.
    const int key = deleting_ ? 8 : 65;
    deleting_ = false;
    const bool found = face ? m_.typeFace(text, key) : m_.typeSize(text, key);
    if (!found)
        return;
    const QString full = face ? m_.faceText : m_.sizeText;
    syncing_ = true;
    // The index is set before the text because setCurrentIndex() overwrites the edit field. The
    // requested selection length may run past the end; Qt cuts it there.
    combo->setCurrentIndex(combo->findText(full, Qt::MatchFixedString));
    combo->lineEdit()->setText(full);
    combo->lineEdit()->setSelection(int(text.size()), int(full.size()));
    syncing_ = false;
    changed();
}

// Index 0 is a press on the caption and a higher one on a palette colour. The model decides what
// opens, closes or changes, and syncColours() shows the result.
void TextEditorWindow::pressColour(ColourRow row, int index)
{
    m_.pressColour(row, index);
    syncColours();
    changed();
}

void TextEditorWindow::textEdited()
{
    if (syncing_)
        return;
    if (pages_) {
        pages_->textChanged(textLine_->text());
        const int p = pages_->current();
        if (pageList_ && p >= 0) {
            // Both calls below fire itemChanged, which would otherwise hand the tick mark straight
            // back to the page set.
            syncing_ = true;
            pageList_->item(p)->setText(pages_->entryText(p));
            pageList_->item(p)->setCheckState(pages_->ticked(p) ? Qt::Checked : Qt::Unchecked);
            syncing_ = false;
        }
        refresh();
        return;
    }
    if (textBlock_) {
        // The length is measured on the record form, where each line break counts as two: "ab",
        // Enter, "cd" is 5 characters in the box and 6 here.
        QString t = toRecordLines(textBlock_->toPlainText());
        if (t.size() > MaxTextLength) {
            // The box keeps what the record keeps.
            t = t.left(MaxTextLength);
            syncing_ = true;
            textBlock_->setPlainText(toBoxLines(t));
            // setPlainText() puts the cursor at the start, so it is moved to the end for typing to
            // go on there.
            QTextCursor c = textBlock_->textCursor();
            c.movePosition(QTextCursor::End);
            textBlock_->setTextCursor(c);
            syncing_ = false;
        }
        m_.setText(t);
    } else {
        m_.setText(textLine_->text());
    }
    refresh();
}

// For edits made through the controls: the page set hears of them before refresh() asks it for the
// preview. Text edits and page switches call refresh() directly, because they have already told
// the page set themselves.
void TextEditorWindow::changed()
{
    if (pages_)
        pages_->changed();
    refresh();
}

void TextEditorWindow::syncColours()
{
    setLabelColour(colourLabels_[0][0], m_.fore);
    setLabelColour(colourLabels_[1][0], m_.back);
    setLabelColour(colourLabels_[2][0], m_.marge);
    for (int r = 0; r < 3; ++r) {
        palettes_[std::size_t(r)]->setVisible(m_.paletteShown[std::size_t(r)]);
        // The preview frame was created after the palettes and therefore lies above them, so a
        // shown palette has to be raised to be seen.
        if (m_.paletteShown[std::size_t(r)])
            palettes_[std::size_t(r)]->raise();
    }
}

// Copies the whole model state into the widgets. It ends by lowering syncing_ instead of restoring
// it, so it must not be called from a section that still needs the flag raised.
void TextEditorWindow::syncControls()
{
    syncing_ = true;
    // The search ignores case and gives -1 for a text that is not in the list. Setting that index
    // empties the edit field, so the model's text is written after it.
    const int fi = fontCombo_->findText(m_.faceText, Qt::MatchFixedString);
    fontCombo_->setCurrentIndex(fi);
    fontCombo_->setEditText(m_.faceText);
    const int si = sizeCombo_->findText(m_.sizeText, Qt::MatchFixedString);
    sizeCombo_->setCurrentIndex(si);
    sizeCombo_->setEditText(m_.sizeText);
    bold_->setChecked(m_.bold);
    italic_->setChecked(m_.italic);
    deforme_->setValue(m_.deforme);
    upDown_->setValue(m_.upDown);
    // Every capital X in the caption gives way to the number: "Width: X" at -12 reads "Width:
    // -12".
    if (widthLabel_)
        widthLabel_->setText(uiText(QStringLiteral("Editor.Width"), ui_.lang)
                                 .replace(QLatin1Char('X'), QString::number(m_.deforme)));
    if (fit_) {
        fit_->setChecked(m_.fit);
        deforme_->setEnabled(!m_.fit);
        fitOverlay_->setVisible(m_.fit);
        fitOverlay_->raise();
    }
    syncReading();
    // The text is set only when it differs, since setText() would move the cursor to the end on
    // every sync, for example during a drag.
    if (textLine_ && textLine_->text() != m_.text)
        textLine_->setText(m_.text);
    if (textBlock_) {
        // The comparison is made in the box's form; the record's CR LF would never equal the LF
        // text of the box, and the block would be reset each time.
        const QString boxText = toBoxLines(m_.text);
        if (textBlock_->toPlainText() != boxText)
            textBlock_->setPlainText(boxText);
    }
    if (pageList_ && pages_) {
        for (int p = 0; p < MultiPageModel::PageCount; ++p) {
            QListWidgetItem* it = pageList_->item(p);
            it->setText(pages_->entryText(p));
            it->setCheckState(pages_->ticked(p) ? Qt::Checked : Qt::Unchecked);
        }
        // With syncing_ raised, selecting the row does not run the page switch, which would call
        // back into this function.
        pageList_->setCurrentRow(pages_->current());
    }
    syncColours();
    syncing_ = false;
}

void TextEditorWindow::syncReading()
{
    // The earlier state is restored at the end because this runs both inside syncControls(), where
    // the flag must stay raised, and on its own from the button slots.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    // In an exclusive group the pressed button cannot be released directly; pressing its partner
    // releases it. One of these two calls does the work and the other changes nothing.
    dir_[0]->setChecked(!m_.rightToLeft);
    dir_[1]->setChecked(m_.rightToLeft);
    // Outside the vertical editor the entry is null and is skipped. The index is used before that
    // test, so m_.align must be a valid alignment in every kind.
    if (align_[std::size_t(m_.align)])
        align_[std::size_t(m_.align)]->setChecked(true);
    // The text box reads in the chosen order and, for a block, aligns its
    // lines as the block does.
    const Qt::LayoutDirection dir = m_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (textLine_) {
        textLine_->setLayoutDirection(dir);
        // AlignAbsolute stops Qt from swapping left and right in a right-to-left layout, so right
        // here is the right edge of the screen.
        textLine_->setAlignment(Qt::AlignVCenter | (m_.rightToLeft ? Qt::AlignRight : Qt::AlignLeft)
                                | Qt::AlignAbsolute);
    }
    if (textBlock_) {
        textBlock_->setLayoutDirection(dir);
        QTextOption opt = textBlock_->document()->defaultTextOption();
        opt.setTextDirection(dir);
        opt.setAlignment(m_.align == AlignLeft    ? Qt::AlignLeft | Qt::AlignAbsolute
                         : m_.align == AlignRight ? Qt::AlignRight | Qt::AlignAbsolute
                                                  : Qt::AlignHCenter);
        textBlock_->document()->setDefaultTextOption(opt);
    }
    syncing_ = wasSyncing;
}

// Brings everything derived from the model up to date without touching the text or the pages. The
// caption and the "Fit" state are repeated here because slider and checkbox changes come this way
// and not through syncControls().
void TextEditorWindow::refresh()
{
    if (widthLabel_)
        widthLabel_->setText(uiText(QStringLiteral("Editor.Width"), ui_.lang)
                                 .replace(QLatin1Char('X'), QString::number(m_.deforme)));
    if (fit_) {
        deforme_->setEnabled(!m_.fit);
        fitOverlay_->setVisible(m_.fit);
        fitOverlay_->raise();
    }
    showDrawingFace();
    const Surface pic = pages_ ? pages_->preview() : m_.preview();
    // Setting the picture resizes the preview widget, so it has to come before placePreview(),
    // which measures that widget.
    preview_->setPicture(toQImage(pic));
    placePreview();
}

void TextEditorWindow::showDrawingFace()
{
    const DrawingFace d = m_.drawFace();
    // The note appears only when a named substitute draws the text. With an empty note the label
    // is hidden and the combo's tooltip is cleared too.
    const QString note = d.substitute() && !d.family.isEmpty()
                             ? uiText(QStringLiteral("Editor.DrawnWith"), ui_.lang).arg(d.family)
                             : QString();
    faceNote_->setText(note);
    faceNote_->setVisible(!note.isEmpty());
    fontCombo_->setToolTip(note);
}

void TextEditorWindow::placePreview()
{
    const int pw = preview_->width();
    const int ph = preview_->height();
    const TextEditorKind kind = m_.kind();
    int left = preview_->x();
    if (pw > frameWidth_) {
        // The maximum is set before the value is read, because Qt lowers a value that is now too
        // large. For a frame of 800 and a value of 400, a picture shrinking from 1200 to 1000
        // pixels gives a maximum of 200 and left = -200.
        hScroll_->setMaximum(pw - frameWidth_);
        hScroll_->show();
        left = -hScroll_->value();
    } else {
        hScroll_->hide();
        // The hidden bar goes back to 0, so the next picture that is too wide starts at its left
        // edge.
        hScroll_->setValue(0);
        // The centred and vertical editors centre a narrow picture; the horizontal and multi-page
        // editors keep it at the left edge.
        left = (kind == TextEditorKind::Centred || kind == TextEditorKind::Vertical) ? (frameWidth_ - pw) / 2 : 0;
    }
    // The height set at build time holds for every kind but the vertical one, where both branches
    // below replace it.
    int top = previewTop_;
    if (kind == TextEditorKind::Vertical) {
        if (ph > PreviewFrameHeight) {
            vScroll_->setMaximum(ph - PreviewFrameHeight);
            vScroll_->show();
            top = -vScroll_->value();
        } else {
            vScroll_->hide();
            vScroll_->setValue(0);
            top = 0;
        }
    }
    // Last, because the scroll bars may have moved the preview while their values changed above;
    // this position is the one that counts.
    preview_->move(left, top);
}

void TextEditorWindow::keyPressEvent(QKeyEvent* e)
{
    // QDialog would reject on Escape, so the key is caught before the base class sees it.
    // closeButton_ is left as it was.
    const bool altF4 = e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier;
    if (e->key() == Qt::Key_Escape || altF4) {
        // Every way of closing stores, as the close button does.
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TextEditorWindow::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
}

// Reached by presses on the background and by those that child widgets do not accept; an open
// palette closes on them.
void TextEditorWindow::mousePressEvent(QMouseEvent* e)
{
    m_.hidePalettes();
    syncColours();
    QDialog::mousePressEvent(e);
}

bool TextEditorWindow::eventFilter(QObject* watched, QEvent* e)
{
    const auto inCombo = [this](const QObject* o) {
        return o && (o == fontCombo_ || o == sizeCombo_);
    };
    // The key is only noted here and still goes on to the combo. The parent is checked too,
    // because the event may belong to the line edit inside the combo; a null parent counts as no
    // match.
    if (e->type() == QEvent::KeyPress && (inCombo(watched) || inCombo(watched->parent()))) {
        // The key that changes a combo's text tells the type-ahead whether
        // it deletes.
        const int k = static_cast<QKeyEvent*>(e)->key();
        deleting_ = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        if (watched == fitOverlay_) {
            // The controls are synced before the redraw, which unticks the box, enables the slider
            // and hides this overlay. Returning true ends the press here.
            m_.setFit(false);
            syncControls();
            changed();
            return true;
        }
        // The press is not consumed, so the palettes close and the frame still receives it.
        if (watched == frame_) {
            m_.hidePalettes();
            syncColours();
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TextEditorWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!skin_.isNull())
        p.drawImage(0, 0, skin_);
    else
        p.fillRect(rect(), QColor(30, 34, 50));
}

} // namespace px

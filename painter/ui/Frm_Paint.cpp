/*
 * Builds and runs the modal picture editor around one PaintDocument, doc_. Buttons, scroll bars,
 * palette, canvas and keys act on the document, and refresh() then copies its scroll state, swatch
 * and background option back into the widgets and schedules a repaint. MouseMoveALL() does the
 * same for the button frames and the selection options, which depend on the current tool. A logo
 * travels from the file choice through readLogoFile() and the import dialog into the document.
 * Closing passes through done(), which shows a short progress panel once, and runPaintEditor()
 * then returns the document's picture.
 */
#include "painter/ui/Frm_Paint.h"

#include "foundation/PictureDrawing.h"
#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "painter/LogoImport.h"
#include "painter/ui/FRM_LogoSelect.h"
#include "platform/FileSystem.h"
#include "platform/PictureFile.h"

#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QThread>

#include <array>

namespace px {

namespace {

constexpr int ButtonSide = 36;
const QRect ViewRect(110, 56, PaintView::Width, PaintView::Height);

// Indexed like command() and paintCommandIcon(), so the order of the three must change together.
const char* const kCommandTips[10] = {
    "Cut (Ctr+X)", "Copy (Ctr+C)", "Paste (Ctr+P)", "Undo (Ctr+Z)", "Redo (Ctr+Y)",
    "Zoom Out ( Num Pad -)", "Zomm In (Num PAd +)", "Flip Horizontal", "Flip Vertical", "Invert Colors (Ctr+I)",
};

// The Windows key code of a key event, 0 for keys the editor ignores.
int windowsKeyCode(const QKeyEvent* e)
{
    // Plus and minus have separate codes on the number pad: plus gives 107 there and 187 on the
    // main keyboard.
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    default: break;
    }
    // Qt reports a letter key by its capital whether or not Shift is down, so one range covers
    // both cases; Shift is passed on separately by keyPressEvent().
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 'A' + (e->key() - Qt::Key_A);
    return 0;
}

QImage optionIcon(bool keepBackground, const QString& caption, int lang)
{
    QImage img(84, 28, QImage::Format_RGB32);
    img.fill(QColor(40, 44, 58));
    QPainter p(&img);
    const QRect box(3, 4, 20, 20);
    if (keepBackground) {
        p.fillRect(box, Qt::black);
    } else {
        // Sixteen 5-pixel cells fill the 20-pixel box; the parity of x + y alternates the two
        // greys, the usual picture of transparency.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.fillRect(box.x() + 5 * x, box.y() + 5 * y, 5, 5, ((x + y) & 1) ? QColor(90, 90, 90) : QColor(160, 160, 160));
    }
    p.setBrush(QColor(255, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(box.adjusted(5, 5, -5, -5));
    p.setPen(QColor(230, 235, 245));
    p.setFont(uiFont(lang, 9));
    p.drawText(QRect(26, 0, 58, 28), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption);
    return img;
}

QImage captionButton(const QString& caption, QSize size, int lang, QColor top, QColor bottom)
{
    // The alpha format leaves the corners outside the rounded shape see-through, so the window's
    // gradient shows there.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QColor(150, 160, 190));
    // The half-pixel inset centres the one-pixel outline on pixel centres, which keeps it sharp
    // and inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    p.setPen(Qt::white);
    p.setFont(uiFont(lang, 13, true));
    p.drawText(img.rect(), Qt::AlignCenter, caption);
    return img;
}

QString logoFilter(int lang)
{
    QStringList patterns;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) {
        const QString s = QString::fromLatin1(f);
        // File dialogs may compare patterns case-sensitively, so each format is listed in three
        // spellings: png gives *.png, *.PNG and *.Png.
        for (const QString& v : {s.toLower(), s.toUpper(), s.left(1).toUpper() + s.mid(1).toLower()})
            if (!patterns.contains(QStringLiteral("*.") + v))
                patterns << QStringLiteral("*.") + v;
    }
    return uiText(QStringLiteral("Paint.AllImages"), lang) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

// Exactly one side of the result is meant to be filled: on failure picture stays
// default-constructed and error holds the translated message, which callers test with isEmpty().
LogoFile readLogoFile(const QString& path, int lang)
{
    LogoFile f;
    LogoPicture read = readLogoPicture(path);
    switch (read.error) {
    case LogoFileError::None:
        f.picture = std::move(read.picture);
        break;
    case LogoFileError::TooLarge:
        f.error = uiText(QStringLiteral("Paint.TooLarge"), lang);
        break;
    case LogoFileError::NotPicture:
        f.error = uiText(QStringLiteral("Paint.NotPicture"), lang);
        break;
    }
    return f;
}

// ctx is kept by reference and must outlive the dialog. The child widgets are held as plain
// pointers because their Qt parent deletes them.
Frm_Paint::Frm_Paint(PaintContext& ctx, const Surface& picture, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
    , doc_(ctx.session, ctx.clipboard, ctx.colorCount)
{
    setObjectName(QStringLiteral("Frm_Paint"));
    setModal(true);
    setFixedSize(Width, Height);
    // Without tracking, moves would arrive only while a button is held, and hover frames would not
    // be reset over the background.
    setMouseTracking(true);
    const int lang = ctx_.language;
    doc_.typeText = ctx_.typeText;

    // Opening: the picture, the fitted zoom, the undo ring, the palette.
    doc_.open(picture);

    view_ = new PaintCanvas(doc_, this);
    view_->move(ViewRect.topLeft());
    // The canvas handles its own mouse moves, so the window's mouseMoveEvent() does not see them;
    // this callback resets the frames instead.
    view_->onIdleMove = [this] { MouseMoveALL(); };
    view_->onChanged = [this] { refresh(); };

    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    // QRect::bottom() and right() name the last pixel inside the rectangle, so adding 1 puts each
    // bar directly against the view.
    hScroll_->setGeometry(ViewRect.left(), ViewRect.bottom() + 1, ViewRect.width(), 17);
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    vScroll_->setGeometry(ViewRect.right() + 1, ViewRect.top(), 17, ViewRect.height());
    for (QScrollBar* s : {hScroll_, vScroll_}) {
        // A focused scroll bar would take the arrow keys that keyPressEvent() is to receive.
        s->setFocusPolicy(Qt::NoFocus);
        // One handler serves both bars and sends both positions, so it must stay quiet while
        // refresh() has updated only one of them.
        connect(s, &QScrollBar::valueChanged, this, [this] {
            if (updatingScroll_)
                return;
            doc_.setScroll(hScroll_->value(), vScroll_->value());
            view_->update();
        });
    }

    for (int i = 0; i < PaintToolCount; ++i) {
        auto* b = new PaintButton(paintToolIcon(i, ButtonSide), this);
        b->setObjectName(QStringLiteral("Image_Tools%1").arg(i));
        // With nine tools the last button starts at 56 + 8 * 38 = 360 and ends at 396, just above
        // the option panel at 402.
        b->move(30, 56 + i * 38);
        b->onPress = [this, i] { chooseTool(i); };
        // The current tool keeps its raised frame under the pointer; another tool gets a thin one,
        // and the rest are cleared.
        b->onHover = [this, i] {
            if (int(doc_.tool()) == i)
                return;
            for (int k = 0; k < PaintToolCount; ++k)
                if (k != int(doc_.tool()))
                    tools_[std::size_t(k)]->setFrame(k == i ? PaintButton::Frame::Thin : PaintButton::Frame::None);
        };
        b->onLeave = [this] { MouseMoveALL(); };
        tools_[std::size_t(i)] = b;
    }
    for (int i = 0; i < 10; ++i) {
        auto* b = new PaintButton(paintCommandIcon(i, ButtonSide), this);
        b->setObjectName(QStringLiteral("Image_Toolbar%1").arg(i));
        b->move(ViewRect.left() + i * 42, 10);
        b->setToolTip(QString::fromLatin1(kCommandTips[i]));
        b->onPress = [this, i] {
            for (int k = 0; k < 10; ++k)
                commands_[std::size_t(k)]->setFrame(k == i ? PaintButton::Frame::Raised : PaintButton::Frame::None);
            // The two zoom commands act on the press, the others on a release inside the button.
            // The two tests must stay complementary, or a command would run twice or not at all.
            if (i == 5 || i == 6)
                command(i);
        };
        b->onClick = [this, i] {
            if (i != 5 && i != 6)
                command(i);
        };
        b->onHover = [this, i] {
            for (int k = 0; k < 10; ++k)
                commands_[std::size_t(k)]->setFrame(k == i ? PaintButton::Frame::Thin : PaintButton::Frame::None);
        };
        // A pointer that leaves the button for a control or out of the
        // window takes its frame along.
        b->onLeave = [this] { MouseMoveALL(); };
        commands_[std::size_t(i)] = b;
    }

    // The selection options: the upper tile keeps the background.
    options_ = new QWidget(this);
    options_->setObjectName(QStringLiteral("PicOptionSelect"));
    options_->setGeometry(8, 402, 88, 62);
    for (int i = 0; i < 2; ++i) {
        // Index 1 means keep the background, although it is the upper tile; setOption() and
        // refresh() rely on the same meaning.
        const bool keep = i == 1;
        auto* t = new PaintButton(optionIcon(keep, uiText(keep ? QStringLiteral("Paint.KeepBack") : QStringLiteral("Paint.NoBack"), lang), lang), options_);
        t->setObjectName(QStringLiteral("OptionSelect%1").arg(i));
        t->move(2, keep ? 2 : 32);
        t->onPress = [this, i] { setOption(i); };
        optionTiles_[std::size_t(i)] = t;
    }
    options_->hide();

    palette_ = new PaintPalette(doc_, this);
    palette_->move(18, 470);
    palette_->onPicked = [this] { refresh(); };
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("PicPeenColor"));
    swatch->setGeometry(18, 538, 64, 10);
    swatch_ = swatch;

    auto* logo = new PaintButton(captionButton(uiText(QStringLiteral("Paint.Logo"), lang), QSize(90, 36), lang, QColor(90, 140, 230),
                                               QColor(30, 60, 150)),
                                 this);
    logo->setObjectName(QStringLiteral("Cmd_LoadImage"));
    // The 90-pixel logo button runs from x = 795 to 885, leaving 10 pixels before the close button
    // at 895.
    logo->move(Width - 150, 10);
    logo->onClick = [this] { Cmd_LoadImage_Click(); };
    auto* close = new PaintButton(captionButton(QStringLiteral("✕"), QSize(36, 36), lang, QColor(220, 80, 70),
                                                QColor(140, 20, 20)),
                                  this);
    close->setObjectName(QStringLiteral("Cmd_Close"));
    close->setToolTip(uiText(QStringLiteral("Button.Close"), lang));
    close->move(Width - 50, 10);
    close->onClick = [this] { Cmd_Close_Click(); };

    progressPanel_ = new QWidget(this);
    progressPanel_->setObjectName(QStringLiteral("PicProgreesBar"));
    progressPanel_->setGeometry((Width - 320) / 2, (Height - 90) / 2, 320, 90);
    progressPanel_->setAutoFillBackground(true);
    progressPanel_->setStyleSheet(QStringLiteral("background: rgb(30, 34, 48); color: white;"));
    auto* title = new QLabel(uiText(QStringLiteral("Paint.Rendering"), lang), progressPanel_);
    title->setGeometry(0, 8, 320, 30);
    title->setAlignment(Qt::AlignCenter);
    progress_ = new QProgressBar(progressPanel_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(20, 46, 280, 22);
    // The range matches the steps 1 to 100 counted in runClosingPanel().
    progress_->setRange(1, 100);
    progressPanel_->hide();

    new DragByBackground(this, ctx_.state);

    for (int k = 0; k < PaintToolCount; ++k)
        tools_[std::size_t(k)]->setFrame(k == int(doc_.tool()) ? PaintButton::Frame::Raised : PaintButton::Frame::None);
    // Needs the scroll bars, swatch, option tiles, view and palette, so it comes after they are
    // all built.
    refresh();
    centreWindow(this, nullptr);
}

void Frm_Paint::refresh()
{
    // Setting a range or value can emit valueChanged. If a bar stands at 200 and its new maximum
    // is 120, setRange() alone moves it to 120, and the handler would write that back to the
    // document together with the other bar's stale value.
    updatingScroll_ = true;
    auto axis = [](QScrollBar* s, const ScrollAxis& a) {
        s->setEnabled(a.enabled);
        // The range goes first because setValue() clamps to the range in force.
        s->setRange(0, a.max);
        s->setPageStep(a.enabled ? a.largeStep : 0);
        s->setValue(a.value);
    };
    axis(hScroll_, doc_.HScroll1());
    axis(vScroll_, doc_.VScroll1());
    updatingScroll_ = false;
    const Pixel c = doc_.swatch();
    QPixmap sw(64, 10);
    sw.fill(QColor(pixelRed(c), pixelGreen(c), pixelBlue(c)));
    static_cast<QLabel*>(swatch_)->setPixmap(sw);
    // With opaque() true, tile 1 compares equal and is raised while tile 0 is cleared; with false
    // it is the reverse.
    for (int i = 0; i < 2; ++i)
        optionTiles_[std::size_t(i)]->setFrame((i == 1) == doc_.opaque() ? PaintButton::Frame::Raised
                                                                         : PaintButton::Frame::None);
    view_->update();
    palette_->update();
}

// Cheap enough for each mouse move, since PaintButton::setFrame() returns at once when the frame
// is unchanged.
void Frm_Paint::MouseMoveALL()
{
    for (PaintButton* b : commands_)
        b->setFrame(PaintButton::Frame::None);
    for (int k = 0; k < PaintToolCount; ++k)
        tools_[std::size_t(k)]->setFrame(k == int(doc_.tool()) ? PaintButton::Frame::Raised : PaintButton::Frame::None);
    options_->setVisible(doc_.tool() == PaintTool::Select);
}

void Frm_Paint::mouseMoveEvent(QMouseEvent* e)
{
    // Over the window's background.
    MouseMoveALL();
    QDialog::mouseMoveEvent(e);
}

// No further move arrives once the pointer is outside, so a frame left over from hovering has to
// be cleared here.
void Frm_Paint::leaveEvent(QEvent* e)
{
    MouseMoveALL();
    QDialog::leaveEvent(e);
}

void Frm_Paint::chooseTool(int i)
{
    // The index is checked before the cast, so no value outside the tool range reaches the
    // document.
    if (i < 0 || i >= PaintToolCount)
        return;
    doc_.chooseTool(PaintTool(i));
    MouseMoveALL();
    refresh();
}

// Shared numbering with the toolbar: 0 to 9 from left to right. An unknown number returns before
// refresh() and changes nothing.
void Frm_Paint::command(int i)
{
    switch (i) {
    case 0: doc_.PicCut(); break;
    case 1: doc_.PicCopy(); break;
    case 2: doc_.PicPast(); break;
    case 3: doc_.Undo(); break;
    case 4: doc_.Redo(); break;
    case 5: doc_.ZoomDec(); break;
    case 6: doc_.ZoomInc(); break;
    case 7: doc_.FlipHorizantal(); break;
    case 8: doc_.FlipVertical(); break;
    case 9: doc_.PicInvert(); break;
    default: return;
    }
    refresh();
}

void Frm_Paint::setOption(int i)
{
    doc_.setOpaque(i == 1);
    refresh();
}

void Frm_Paint::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    const PaintKey k = paintKeyFor(windowsKeyCode(e), m & Qt::ShiftModifier, m & Qt::ControlModifier,
                                   m & Qt::AltModifier);
    // QDialog would reject on Esc and press a default button on Enter, so an Esc or Enter without
    // an editor meaning ends here.
    if (k == PaintKey::None) {
        // Alt+F4 and the like still reach the dialog; Esc and Enter never do.
        if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            QDialog::keyPressEvent(e);
        return;
    }
    // key() carries out the action and returns true when the key should also close the editor; the
    // widgets are brought up to date before that.
    const bool close = doc_.key(k);
    refresh();
    if (close)
        accept();
}

void Frm_Paint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(52, 58, 78));
    g.setColorAt(1, QColor(22, 24, 34));
    p.fillRect(rect(), g);
    p.setPen(QColor(120, 130, 160));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk by 1 to
    // keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(200, 205, 220));
    QFont f = uiFont(1, 15, true);
    p.setFont(f);
    p.drawText(QRect(10, 10, 90, 36), Qt::AlignCenter, QStringLiteral("Pixora"));
}

// The selection is dropped before accept(), because the document's picture is read as the result
// once the dialog has ended.
void Frm_Paint::Cmd_Close_Click()
{
    doc_.dropSelection();
    refresh();
    accept();
}

// The selection is dropped even if the operator then cancels. The three std::function members
// replace the file dialog, message box and import dialog when set, so the whole path can run
// without opening a window.
void Frm_Paint::Cmd_LoadImage_Click()
{
    doc_.dropSelection();
    refresh();
    const int lang = ctx_.language;
    const QString path = chooseLogoFile
                             ? chooseLogoFile()
                             : QFileDialog::getOpenFileName(this, uiText(QStringLiteral("Paint.OpenLogo"), lang), QString(), logoFilter(lang));
    // An empty path means the choice was cancelled, which ends quietly; so does a name that no
    // longer exists.
    if (path.isEmpty() || !fileExists(path))
        return;
    const LogoFile file = readLogoFile(path, lang);
    if (!file.error.isEmpty()) {
        if (showMessage)
            showMessage(file.error);
        else
            QMessageBox::warning(this, QStringLiteral("Pixora"), file.error);
        return;
    }
    // The import is given the edited picture's size to place the logo in. An empty optional leaves
    // the document as it is.
    const std::optional<Surface> placed =
        importLogo ? importLogo(file.picture, doc_.pictureWidth(), doc_.pictureHeight())
                   : runLogoSelect(file.picture, doc_.pictureWidth(), doc_.pictureHeight(), ctx_.colorCount, lang, this);
    if (placed) {
        doc_.PicShowLogo(*placed);
        refresh();
    }
}

void Frm_Paint::runClosingPanel()
{
    // A short progress run before the picture is handed back; it takes no
    // events, so nothing can act on the editor while it closes.
    progressPanel_->show();
    progressPanel_->raise();
    // At the default 3 ms a step the sleeps add up to about 300 ms. repaint() draws at once,
    // whereas update() would wait for the event loop, which does not run here.
    for (int step = 1; step <= 100; ++step) {
        progress_->setValue(step);
        progressPanel_->repaint();
        QThread::msleep(closingStepMs);
    }
}

// accept() and reject() both end in this function, so the panel appears however the dialog is
// closed. closing_ keeps it from running again if done() is entered more than once.
void Frm_Paint::done(int r)
{
    if (!closing_) {
        closing_ = true;
        runClosingPanel();
    }
    QDialog::done(r);
}

// The code returned by exec() is ignored, so cancelling does not discard edits. result() refers to
// a surface inside editor, and returning by value copies it before editor is destroyed.
Surface runPaintEditor(PaintContext& ctx, const Surface& picture, QWidget* owner)
{
    Frm_Paint editor(ctx, picture, owner);
    editor.exec();
    return editor.result();
}

} // namespace px

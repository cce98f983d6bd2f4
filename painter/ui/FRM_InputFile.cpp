/*
 * Drives an InputFileEditor from a modal dialog. A timer asks the editor for the next preview
 * frame on each tick, the fit buttons and the check box write their choice straight into the
 * editor, and loading a file runs synchronously with a progress bar. Every way of closing goes
 * through tryClose, which lets the editor refuse and otherwise stores its answer in result_.
 * openInputFileEditor then copies that answer into the application state.
 */
#include "painter/ui/FRM_InputFile.h"

#include "foundation/Strings.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "platform/PictureFile.h"
#include "platform/System.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace px {

namespace {

// The preview ticks every 50 ms: one timed frame a tick.
constexpr int PreviewTickMs = 50;

} // namespace

FRM_InputFile::FRM_InputFile(int W, int H, const Surface& itemPicture, int language, QWidget* owner)
    : QDialog(owner), editor_(W, H, itemPicture), language_(validLanguage(language))
{
    setModal(true);
    setObjectName(QStringLiteral("FRM_InputFile"));
    setWindowTitle(uiText(QStringLiteral("InputFile.Title"), language_));
    setLayoutDirection(px::isRightToLeft(language_) ? Qt::RightToLeft : Qt::LeftToRight);
    setStyleSheet(QStringLiteral("#FRM_InputFile { background: rgb(48,48,48); } QRadioButton, QCheckBox { color: "
                                 "rgb(230,230,230); }"));

    // Pic_Frame_Back: the dark grey preview area, so that the black board
    // (PicZoom, centred in it) shows its outline.
    auto* back = new QWidget(this);
    back->setObjectName(QStringLiteral("Pic_Frame_Back"));
    back->setFixedSize(InputPreviewWidth, InputPreviewHeight);
    back->setAutoFillBackground(true);
    QPalette pal = back->palette();
    pal.setColor(QPalette::Window, QColor(64, 64, 64));
    back->setPalette(pal);
    zoom_ = new PictureView(back);
    zoom_->setObjectName(QStringLiteral("PicZoom"));
    // The board is shown at the editor's zoom, so a zoom of 4 makes a board 64 wide 256 wide. Each
    // side is cut off at the preview area, and what space is left is halved to centre the view.
    const int z = editor_.Int_InputZoom;
    const int zw = std::min(z * W, InputPreviewWidth);
    const int zh = std::min(z * H, InputPreviewHeight);
    zoom_->setGeometry((InputPreviewWidth - zw) / 2, (InputPreviewHeight - zh) / 2, zw, zh);
    // The picture view stays left to right even when the language turns the window's layout round.
    zoom_->setLayoutDirection(Qt::LeftToRight);

    load_ = new QPushButton(uiText(QStringLiteral("InputFile.LoadGif"), language_), this);
    load_->setObjectName(QStringLiteral("Cmd_LoadGif"));
    connect(load_, &QPushButton::clicked, this, [this] { Cmd_LoadGif_Click(); });

    auto* fitRow = new QHBoxLayout;
    const char* const fitTexts[4] = {"InputFile.Normal", "InputFile.Stretch", "InputFile.FitHeight",
                                     "InputFile.FitWidth"};
    for (int i = 0; i < 4; ++i) {
        // The four buttons share the window as parent, which makes them exclusive without a button
        // group.
        auto* option = new QRadioButton(uiText(QLatin1String(fitTexts[i]), language_), this);
        option->setObjectName(QStringLiteral("OptionFit%1").arg(i));
        fits_[std::size_t(i)] = option;
        fitRow->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { editor_.Int_InputFit = i; });
    }
    // Checking a button from code does not emit clicked, so this leaves the editor's Int_InputFit
    // as it was.
    fits_[0]->setChecked(true);
    negative_ = new QCheckBox(uiText(QStringLiteral("InputFile.Negative"), language_), this);
    negative_->setObjectName(QStringLiteral("Check_Negativ"));
    connect(negative_, &QCheckBox::toggled, this, [this](bool on) { editor_.Check_Negativ = on; });
    fitRow->addSpacing(24);
    fitRow->addWidget(negative_);
    fitRow->addStretch();

    close_ = new QPushButton(uiText(QStringLiteral("Button.Close"), language_), this);
    close_->setObjectName(QStringLiteral("Cmd_Close"));
    connect(close_, &QPushButton::clicked, this, [this] { tryClose(); });
    // Push buttons in a dialog are auto-default, so without this Enter could press Load or Close.
    for (QPushButton* b : {load_, close_})
        b->setAutoDefault(false);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    progress_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(progress_, 1);
    buttons->addStretch();
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(back);
    layout->addLayout(fitRow);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A cancelled dialog gives an empty path.
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, uiText(QStringLiteral("InputFile.LoadGif"), language_), QString(),
                                            QStringLiteral("Gif File (*.gif *.GIF)"));
    };
    showMessage = [this](const QString& message, bool error) {
        if (error)
            QMessageBox::critical(this, uiText(QStringLiteral("InputFile.Title"), language_), message);
        else
            QMessageBox::information(this, uiText(QStringLiteral("InputFile.Title"), language_), message);
    };

    timer_ = new QTimer(this);
    timer_->setInterval(PreviewTickMs);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Shows a first picture at once, without waiting for the timer's first tick.
    showPreview(editor_.Zoom(editor_.previewPicture()));
    timer_->start();
}

void FRM_InputFile::Cmd_LoadGif_Click()
{
    if (editor_.Bol_InputBusy)
        return;
    // The file chooser runs its own event loop, in which the timer would go on ticking. loadFile
    // is called even after a cancel, because it is what starts the timer again.
    timer_->stop();
    const QString path = chooseFile ? chooseFile() : QString();
    loadFile(path);
}

// Stops the preview, loads, restarts the preview and only then reports. A refusal is shown alone
// as an error; the notes about a file that did load are gathered into one message.
void FRM_InputFile::loadFile(const QString& path)
{
    timer_->stop();
    // The load runs to its end without taking user input; the button is
    // disabled and the bar shows how far it has come.
    load_->setEnabled(false);
    // No events are processed here before the load starts, so the disabled look has to be painted
    // directly.
    load_->repaint();
    const InputFileLoad load =
        editor_.loadGif(path, [this](int value, int maximum) { setProgress(value, maximum); });
    progress_->hide();
    load_->setEnabled(true);
    // Restarted ahead of the messages, so the preview keeps playing while a message box is open.
    timer_->start();

    QStringList notes;
    if (!load.refusal.isEmpty()) {
        if (showMessage)
            showMessage(load.refusal, true);
        return;
    }
    if (!load.loaded)
        return;
    // No tick can come between the restart above and this line, as ticks need the event loop.
    editor_.Int_InputFrameIndex = 1;
    if (load.timedCut)
        notes << uiText(QStringLiteral("InputFile.Cut"), language_).arg(load.keptFrames);
    if (load.splitCutShort)
        notes << uiText(QStringLiteral("InputFile.SplitShort"), language_);
    if (load.skippedFrames > 0)
        notes << uiText(QStringLiteral("InputFile.Skipped"), language_).arg(load.skippedFrames);
    if (!notes.isEmpty() && showMessage)
        showMessage(notes.join(QLatin1Char('\n')), false);
}

void FRM_InputFile::setProgress(int value, int maximum)
{
    // The range goes first because the bar ignores a value outside its current range.
    progress_->setRange(0, maximum);
    progress_->setValue(value);
    if (!progress_->isVisible())
        progress_->show();
    // Paints at once, since the caller holds the thread until its work is done.
    progress_->repaint();
}

void FRM_InputFile::Timer1_Timer()
{
    showPreview(editor_.previewTick());
}

void FRM_InputFile::showPreview(const Surface& zoom)
{
    zoom_->setPicture(toQImage(zoom));
}

// Returns true once the window is closed and false when the editor refuses, in which case the
// window stays open and the preview runs on. Later calls return true without asking the editor
// again.
bool FRM_InputFile::tryClose()
{
    if (closed_)
        return true;
    const InputFileClose r = editor_.close([this](int value, int maximum) { setProgress(value, maximum); });
    progress_->hide();
    if (r.refused) {
        beep();
        return false;
    }
    // The result and the flag are set before the dialog ends, so exec returns to a caller that
    // finds both ready.
    result_ = r;
    closed_ = true;
    timer_->stop();
    // Named with its class on purpose: a plain done() would call the override below, which leads
    // back here.
    QDialog::done(QDialog::Accepted);
    return true;
}

// accept() and reject() arrive here too. The result code is dropped, as result_ carries the
// outcome.
void FRM_InputFile::done(int)
{
    tryClose();
}

void FRM_InputFile::keyPressEvent(QKeyEvent* e)
{
    // The keypad flag is masked out, so Alt+F4 matches whether or not that flag is set.
    if (e->key() == Qt::Key_Escape
        || (e->key() == Qt::Key_F4 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier)) {
        tryClose();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FRM_InputFile::closeEvent(QCloseEvent* e)
{
    if (tryClose())
        e->accept();
    else
        e->ignore();
}

void openInputFileEditor(AppState& app, int index, QWidget* owner)
{
    if (index < 0 || index >= app.items.count())
        return;
    FRM_InputFile window(app.settings.Width, app.settings.Height, app.items.picture(index), app.settings.Zaban,
                         owner);
    window.exec();
    // This result() hides QDialog's integer one. The reference points into the window, so it is
    // good only while the window exists.
    const InputFileClose& r = window.result();
    // Pic_TXT is loaded in either case: with the new picture, or with the item's own one when none
    // came back.
    app.main.surfaces.Pic_TXT.load(r.picture.isNull() ? app.items.picture(index) : r.picture);
    if (r.frameCount)
        app.items.record(index).FrameCount = *r.frameCount;
}

} // namespace px

/*
 * Builds the black creation panel and switches it between two states, the frame view and the save
 * progress. The progress bar's hidden flag is the state itself: showSaveProgress() shows the bar,
 * reset() hides it, and showFrame() ignores frames while saving() reports it shown. The check box
 * writes straight into the shared FrameFlags, and reset() reads the flag back into the box.
 */
#include "pipeline/ui/CreationPanel.h"

#include "platform/PictureFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include <algorithm>

namespace px {

// The flags are held by reference, so they must outlive the panel.
CreationPanel::CreationPanel(FrameFlags& flags, QWidget* parent) : QWidget(parent), flags_(flags)
{
    setObjectName(QStringLiteral("Pic_Frm_CrateCode"));
    setFixedSize(PanelWidth, PanelHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    frame_ = new QLabel(this);
    frame_->setObjectName(QStringLiteral("Pic_Show_Crate"));

    setTime_ = new QCheckBox(QStringLiteral("Time Set"), this);
    setTime_->setObjectName(QStringLiteral("CheckSetTime"));
    setTime_->setPalette(pal);
    setTime_->move(10, PanelHeight - 30);
    setTime_->adjustSize();
    connect(setTime_, &QCheckBox::toggled, this,
            [this](bool on) { flags_.CheckSetTime = on ? FlagTrue : FlagFalse; });

    saveLabel_ = new QLabel(QStringLiteral("Save 3DMMC File"), this);
    saveLabel_->setObjectName(QStringLiteral("Progrees_Label"));
    saveLabel_->adjustSize();
    saveLabel_->hide();
    saveBar_ = new QProgressBar(this);
    saveBar_->setObjectName(QStringLiteral("Progrees_Shape"));
    saveBar_->setTextVisible(false);
    saveBar_->hide();
    // Has to come last, because reset() touches all four child widgets.
    reset();
}

void CreationPanel::showFrame(const Surface& frame)
{
    if (saving())
        return;
    frame_->setPixmap(QPixmap::fromImage(toQImage(frame)));
    frame_->resize(frame.width(), frame.height());
    // Centres by halving the spare room: a frame 128 wide in the 842 panel starts at 357. A frame
    // larger than the panel gets a negative offset and is cut at both sides.
    frame_->move((width() - frame.width()) / 2, (height() - frame.height()) / 2);
    frame_->show();
}

void CreationPanel::showSaveProgress(std::int64_t done, std::int64_t total)
{
    // The frame view gives way to the label and the bar across its place.
    frame_->clear();
    // Clearing the label leaves its geometry alone, so the last frame's rectangle still places the
    // text and the bar. An empty rectangle is replaced by a strip 20 pixels high at the top.
    const QRect view = frameRect().isEmpty() ? QRect(0, 0, width(), 20) : frameRect();
    saveLabel_->move(view.left() + (view.width() - saveLabel_->width()) / 2,
                     view.top() + (view.height() - saveLabel_->height()) / 2);
    saveBar_->setGeometry(view.left(), view.bottom() + 4, std::max(view.width(), 100), 8);
    saveBar_->setRange(0, 1000);
    // Progress is scaled to thousandths because the bar takes int values while the counts are 64
    // bit: 500 of 2000 gives 250. A total of 0 shows an empty bar instead of dividing by zero.
    saveBar_->setValue(total > 0 ? int(done * 1000 / total) : 0);
    saveLabel_->show();
    saveBar_->show();
}

void CreationPanel::reset()
{
    saveLabel_->hide();
    saveBar_->hide();
    frame_->clear();
    setTime_->setChecked(flags_.CheckSetTime != FlagFalse);
}

QRect CreationPanel::frameRect() const
{
    return frame_->geometry();
}

bool CreationPanel::saving() const
{
    // isHidden() looks at the bar's own flag, whereas isVisible() would also be false whenever the
    // panel itself is not on screen.
    return !saveBar_->isHidden();
}

} // namespace px

/*
 * Shows a message picture with its buttons and hands back the answer through the shared state.
 * ShowMessagePicture stores the button set and number there, the constructor reads them to choose
 * picture and layout, and a click or a dismissal writes Int_MsgResult, which is read after the
 * modal loop ends.
 */
#include "foundation/ui/MessageBoxWindow.h"

#include "foundation/MessageBoxLogic.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/System.h"

#include <QKeyEvent>

namespace px {

FRM_MSG::FRM_MSG(UiContext& ctx, QWidget* owner)
    : QDialog(owner, borderlessDialogFlags())
    , ctx_(ctx)
    , buttonSet_(ctx.state.Int_MsgButtons)
{
    setModal(true);
    setObjectName(QStringLiteral("FRM_MSG"));
    setFixedSize(MessageBoxGeometry::Width, MessageBoxGeometry::Height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    beep();
    ctx_.state.Int_MsgResult = dismissAnswer(buttonSet_);

    picture_ = new PictureView(this);
    picture_->setGeometry(0, 0, MessageBoxGeometry::Width, MessageBoxGeometry::Height);
    picture_->setPicture(ctx_.picture(messagePictureKey(ctx_.state.Int_MsgNumber)));

    // The position in this list is the button index that the layout, answer() and the object names
    // use.
    static const char* const keys[4] = {"Button.OK", "Button.Yes", "Button.No", "Button.Cancel"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new PictureButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setPicture(ctx_.picture(QString::fromLatin1(keys[i])));
        b->setGeometry(0, MessageBoxGeometry::ButtonTop, MessageBoxGeometry::ButtonWidth,
                       MessageBoxGeometry::ButtonHeight);
        // Buttons outside the set stay hidden but exist, so button() has an object for indexes 0
        // to 3.
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { answer(i); });
        buttons_[std::size_t(i)] = b;
    }
    const MessageBoxButtons layout = layoutMessageButtons(buttonSet_);
    for (const PlacedButton& pb : layout.shown) {
        buttons_[std::size_t(pb.index)]->move(pb.left, MessageBoxGeometry::ButtonTop);
        buttons_[std::size_t(pb.index)]->show();
    }
    defaultButton_ = layout.defaultButton;

    auto* drag = new DragByBackground(this, ctx_.state);
    drag->addBackground(picture_);
    centreWindow(this, owner);
}

const QImage& FRM_MSG::messagePicture() const
{
    return picture_->picture();
}

void FRM_MSG::answer(int buttonIndex)
{
    // The answer is stored first, because accept() ends the modal loop.
    ctx_.state.Int_MsgResult = answerOfButton(buttonIndex);
    accept();
}

// QDialog sends both Esc and a window close through here.
void FRM_MSG::reject()
{
    ctx_.state.Int_MsgResult = dismissAnswer(buttonSet_);
    QDialog::reject();
}

void FRM_MSG::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Without a default button Enter is swallowed and the box stays open.
        if (defaultButton_ >= 0)
            buttons_[std::size_t(defaultButton_)]->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e); // Esc rejects
}

std::int16_t ShowMessagePicture(UiContext& ctx, std::int16_t buttonSet, std::int16_t number, QWidget* owner)
{
    // Both values must be in place before the box is constructed.
    ctx.state.Int_MsgButtons = buttonSet;
    ctx.state.Int_MsgNumber = number;
    FRM_MSG box(ctx, owner);
    box.exec();
    return ctx.state.Int_MsgResult;
}

} // namespace px

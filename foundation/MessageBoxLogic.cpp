/*
 * Works out the buttons and answers of a message box from its button set number, without a window.
 * The layout is the one source for both keys: the Enter and dismiss answers build it at the
 * default size, take its default or cancel button and translate that index into an answer code.
 */
#include "foundation/MessageBoxLogic.h"

#include "foundation/ModuleState.h"

namespace px {

MessageBoxButtons layoutMessageButtons(int buttonSet, int outerWidth, int buttonWidth)
{
    MessageBoxButtons b;
    const int w = buttonWidth;
    switch (buttonSet) {
    case MsgSetOk:
        b.shown = {{MsgButtonOk, (outerWidth - w) / 2}};
        b.defaultButton = b.cancelButton = MsgButtonOk;
        break;
    case MsgSetYesNo: {
        // With the default sizes left is (495 - 118) / 2 = 188, so No stands at 247.
        const int left = (outerWidth - 2 * w) / 2;
        b.shown = {{MsgButtonYes, left}, {MsgButtonNo, left + w}};
        b.defaultButton = MsgButtonYes;
        b.cancelButton = MsgButtonNo;
        break;
    }
    case MsgSetYesNoCancel: {
        const int left = (outerWidth - 3 * w) / 2;
        b.shown = {{MsgButtonYes, left}, {MsgButtonNo, left + w}, {MsgButtonCancel, left + 2 * w}};
        b.defaultButton = MsgButtonYes;
        b.cancelButton = MsgButtonCancel;
        break;
    }
    default:
        break;
    }
    return b;
}

std::int16_t answerOfButton(int index)
{
    switch (index) {
    case MsgButtonOk: return MsgOk;
    case MsgButtonYes: return MsgYes;
    case MsgButtonNo: return MsgNo;
    default: return MsgCancel;
    }
}

std::int16_t enterAnswer(int buttonSet)
{
    const MessageBoxButtons b = layoutMessageButtons(buttonSet);
    // -1 must be caught here, since answerOfButton() would turn it into Cancel.
    return b.defaultButton < 0 ? std::int16_t(0) : answerOfButton(b.defaultButton);
}

std::int16_t dismissAnswer(int buttonSet)
{
    const MessageBoxButtons b = layoutMessageButtons(buttonSet);
    // Set 1 gives OK, set 4 No and set 3 Cancel.
    return b.cancelButton < 0 ? std::int16_t(MsgCancel) : answerOfButton(b.cancelButton);
}

QString messagePictureKey(int messageNumber)
{
    switch (messageNumber) {
    case MsgDelete: return QStringLiteral("MessageBox.Delet");
    case MsgCardCreated: return QStringLiteral("MessageBox.Create MMC");
    case MsgCardCancelled: return QStringLiteral("MessageBox.Cancel");
    default: return QString();
    }
}

} // namespace px

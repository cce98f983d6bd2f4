#pragma once
// What the picture message box shows and answers, without its window: the
// buttons of each button set with their places, which button Enter and Esc
// press, and the picture of each message.
#include <QString>

#include <cstdint>
#include <vector>

namespace px {

// The buttons of the box, in the order of their control array.
enum MsgButtonIndex : int { MsgButtonOk = 0, MsgButtonYes = 1, MsgButtonNo = 2, MsgButtonCancel = 3 };

// Button sets and messages the callers use.
enum MsgButtonSet : std::int16_t { MsgSetOk = 1, MsgSetYesNoCancel = 3, MsgSetYesNo = 4 };
enum MsgNumber : std::int16_t { MsgDelete = 1, MsgCardCreated = 2, MsgCardCancelled = 3 };

struct MessageBoxGeometry {
    static constexpr int Width = 495;        // outer size of the box
    static constexpr int Height = 119;
    static constexpr int ButtonWidth = 59;
    static constexpr int ButtonHeight = 22;
    static constexpr int ButtonTop = 94;
    static constexpr int PictureWidth = 500; // the message pictures
    static constexpr int PictureHeight = 120;
};

struct PlacedButton {
    int index = 0;  // MsgButtonIndex
    int left = 0;
};

struct MessageBoxButtons {
    std::vector<PlacedButton> shown;  // left to right
    int defaultButton = -1;           // pressed by Enter; -1 none
    int cancelButton = -1;            // pressed by Esc; -1 none
};

// The buttons of a set laid out in a box `outerWidth` wide: set 1 OK, set 4
// Yes and No, set 3 Yes, No and Cancel, side by side and centred; any other
// set shows none.
MessageBoxButtons layoutMessageButtons(int buttonSet, int outerWidth = MessageBoxGeometry::Width,
                                       int buttonWidth = MessageBoxGeometry::ButtonWidth);

// The answer a button gives: OK 1, Yes 6, No 7, Cancel 2.
std::int16_t answerOfButton(int index);

// The answer of Enter (the default button's), or 0 when the set has no
// default button and Enter does nothing.
std::int16_t enterAnswer(int buttonSet);

// The answer of Esc and of a close that bypasses the buttons (the window
// manager's close): the cancel button's answer, or Cancel (2) for a set
// without buttons. It is never Yes.
std::int16_t dismissAnswer(int buttonSet);

// The key of the picture of a message (1 "Delet", 2 "Create MMC", 3 "Cancel"),
// "" for any other number.
QString messagePictureKey(int messageNumber);

} // namespace px

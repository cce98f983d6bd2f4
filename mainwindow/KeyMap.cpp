/*
 * Turns key events into main window commands and commands into the numbers the window acts on. A
 * key going down and a typed control character take separate tables, both giving a KeyCommand;
 * buttonOf and windowKeyOf then map that to a command button or window key. Nothing is stored, so
 * the calls may come in any order.
 */
#include "mainwindow/KeyMap.h"

namespace px {

KeyCommand keyDownCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad bit is dropped here: Left on the keypad then compares equal to NoModifier and
    // still gives Left.
    const Qt::KeyboardModifiers m = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                                 | Qt::MetaModifier);
    if (m == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_End: return KeyCommand::End;
        case Qt::Key_Home: return KeyCommand::Home;
        case Qt::Key_Left: return KeyCommand::Left;
        case Qt::Key_Right: return KeyCommand::Right;
        case Qt::Key_Delete: return KeyCommand::Delete;
        case Qt::Key_F5: return KeyCommand::CreateCard;
        case Qt::Key_F12: return KeyCommand::Settings;
        case Qt::Key_Escape: return KeyCommand::Escape;
        default: return KeyCommand::None;
        }
    }
    // The whole mask must match, so Alt+Shift+H misses every branch and ends as None.
    if (m == Qt::AltModifier) {
        switch (key) {
        case Qt::Key_H: return KeyCommand::AddHorizontal;
        case Qt::Key_V: return KeyCommand::AddVertical;
        case Qt::Key_S: return KeyCommand::AddSpecial;
        case Qt::Key_F: return KeyCommand::AddInput;
        case Qt::Key_O: return KeyCommand::AddClock;
        case Qt::Key_F4: return KeyCommand::Close;
        default: return KeyCommand::None;
        }
    }
    if (m == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Left: return KeyCommand::MoveToStart;
        case Qt::Key_Right: return KeyCommand::MoveToEnd;
        case Qt::Key_S: return KeyCommand::Save;
        default: return KeyCommand::None;
        }
    }
    return KeyCommand::None;
}

KeyCommand keyPressCommand(int character)
{
    // Ctrl+S types 19, which gives None here, so the Save already given by keyDownCommand does not
    // run twice.
    switch (character) {
    case 1: return KeyCommand::Save;
    case 14: return KeyCommand::New;
    case 15: return KeyCommand::Open;
    default: return KeyCommand::None;
    }
}

int buttonOf(KeyCommand c)
{
    // A command without a button, such as Left, gives -1, so test for that before using the result
    // as an index.
    switch (c) {
    case KeyCommand::AddHorizontal: return 0;
    case KeyCommand::AddVertical: return 1;
    case KeyCommand::AddSpecial: return 2;
    case KeyCommand::AddInput: return 4;
    case KeyCommand::AddClock: return 5;
    case KeyCommand::CreateCard: return 12;
    case KeyCommand::Settings: return 14;
    default: return -1;
    }
}

int windowKeyOf(KeyCommand c)
{
    switch (c) {
    case KeyCommand::Delete: return 2;
    case KeyCommand::MoveToStart: return 3;
    case KeyCommand::MoveToEnd: return 4;
    default: return -1;
    }
}

} // namespace px

#pragma once
// The keyboard map of the main window: which command a key stands for, by
// the state of the modifier keys (none, Alt alone or Ctrl alone; any other
// combination does nothing), and the typed control characters.
#include <Qt>

namespace px {

enum class KeyCommand {
    None,
    End,            // the last item becomes current
    Home,           // GotoHomeSelect
    Left,           // the item before becomes current
    Right,          // the item after becomes current
    Delete,         // as IMG_Key(2)
    CreateCard,     // F5, as Img_Button(12)
    Settings,       // F12, as Img_Button(14)
    Escape,         // Bol_EscKey
    AddHorizontal,  // Alt+H, Img_Button(0)
    AddVertical,    // Alt+V, Img_Button(1)
    AddSpecial,     // Alt+S, Img_Button(2)
    AddInput,       // Alt+F, Img_Button(4)
    AddClock,       // Alt+O, Img_Button(5)
    Close,          // Alt+F4
    MoveToStart,    // Ctrl+Left, IMG_Key(3)
    MoveToEnd,      // Ctrl+Right, IMG_Key(4)
    Save,           // Ctrl+S, and the typed Ctrl+A
    New,            // typed Ctrl+N
    Open,           // typed Ctrl+O
};

// A key going down. Keypad modifier bits are ignored.
KeyCommand keyDownCommand(int key, Qt::KeyboardModifiers modifiers);

// A typed character: 1 (Ctrl+A) saves, 14 (Ctrl+N) starts a new project,
// 15 (Ctrl+O) opens one; everything else does nothing.
KeyCommand keyPressCommand(int character);

// The command button a command stands for (-1: none).
int buttonOf(KeyCommand c);
// The window key a command stands for (-1: none).
int windowKeyOf(KeyCommand c);

} // namespace px

#pragma once
// Everything the operator commands from the main window: the seventeen
// command buttons, the window keys, the keyboard map, the context menu of a
// list slot, opening an item in its editor, deleting and moving items, the
// project commands and the board-size layout. Each is a plain method; the
// window forwards its events here and shows the results.
//
// While a card file is being created every command that changes the list,
// the project or the board is refused with a beep (the Ctrl keys and the
// context menu included); the arrow keys, Home, End and Esc still work.
#include "model/AppState.h"
#include "model/BoardLayout.h"
#include "model/EditorRegistry.h"
#include "mainwindow/KeyMap.h"
#include "mainwindow/ListStrip.h"
#include "mainwindow/MainHost.h"

#include <functional>

namespace px {

// The command buttons.
enum MainButton : int {
    BtnAddHorizontal = 0, BtnAddVertical = 1, BtnAddSpecial = 2, BtnAddAnimation = 3, BtnAddInput = 4,
    BtnAddClock = 5, BtnAddMultiPage = 6, BtnNew = 10, BtnOpen = 11, BtnCreateCard = 12, BtnSave = 13,
    BtnSettings = 14, BtnAbout = 15, BtnLanguage = 16, MainButtonCount = 17
};
// The window keys.
enum WindowKey : int { KeyClose = 0, KeyMinimize = 1, KeyDelete = 2, KeyMoveToStart = 3, KeyMoveToEnd = 4 };
// The entries of the context menu of a slot.
enum MenuEntry : int { MenuOpen = 0, MenuOpenWithGraphic = 1, MenuDelete = 2, MenuMoveLeft = 3, MenuMoveRight = 4 };

// The item kind that command button i (0..6) adds.
ItemKind kindOfButton(int i);

// The folder a project file dialog opens in: the current project's, else the
// last one used, else the user's home (never the working folder).
QString projectDialogFolder(const QString& projectPath, const QString& lastFolder);

class MainCommands {
public:
    MainCommands(AppState& app, MainHost& host, const EditorRegistry& editors);

    ListStrip& strip() { return strip_; }
    const BoardLayout& layout() const { return layout_; }
    const AnimationGallery& gallery() const { return gallery_; }
    bool busy() const { return app_.frame.flags.Bol_CrateCode != FlagFalse; }

    // Buttons, window keys, keys and the context menu.
    void Img_Button_Click(int i);
    void IMG_Key_Click(int k);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(int character);
    void contextMenuClick(int m);

    // A double click on a slot: the selected item opens in its kind's editor.
    void Pic_List_DblClick(int slot);
    // Opens the selected item's picture in the picture editor.
    void openWithGraphic();

    void Delet_LST_Item(int index);
    void Shift_Lst_Item_Left(int index);   // one place towards the end
    void Shift_LST_Item_right(int index);  // one place towards the start

    // Project commands. Save_Project is true when the project was written.
    // A changed project is offered for saving before Open, New and closing
    // replace it; cancelling that Save dialog cancels the command.
    bool Save_Project();
    void Open_Project(bool commandLine);
    void New_Project();

    // The card-creation request (button 12, F5) and the settings command
    // (button 14, F12).
    void requestCard();
    void settingsCommand();

    // The board-size layout for a window `windowWidth` pixels wide (the last
    // width given is kept for later layouts).
    void Chang_Size_Tablo(int windowWidth);
    void Chang_Size_Tablo() { Chang_Size_Tablo(windowWidth_); }
    int layoutWidth() const { return windowWidth_; }

    // The window is closing: a changed project is saved first. False when
    // the user cancelled that save or it failed: the window stays open.
    bool unload();

    // Builds the module chain table (the encoders' part), run at the end of
    // every layout and before a card run.
    std::function<void()> CreateMajolTable;
    // Sets the frame repetition of the card file before a run.
    std::function<void()> FindFrameRepeat;

private:
    enum class SaveOutcome { Saved, Cancelled, Failed };
    // `first`: the save runs on its own before another command.
    SaveOutcome saveProject(bool first);
    // True when the command that replaces the project may go on.
    bool saveBeforeReplacing();
    QString text(const char* key) const;
    bool refuseWhenBusy();
    void addAndOpen(ItemKind kind);
    void markChanged() { app_.main.Bol_Change_Project = FlagTrue; }
    void afterListEmptied();

    AppState& app_;
    MainHost& host_;
    const EditorRegistry& editors_;
    ListStrip strip_;
    BoardLayout layout_;
    AnimationGallery gallery_;
    int windowWidth_ = 1187;
};

} // namespace px

#pragma once
// What the main window's commands ask of the window they run in: modal
// questions and dialogs, and notices that something it shows has changed.
// The window implements it; tests implement it with answers of their own.
#include "model/BoardLayout.h"

#include <QString>

namespace px {

class MainHost {
public:
    virtual ~MainHost() = default;

    // The picture message box; returns 1 OK, 6 Yes, 7 No or 2 Cancel.
    virtual int ShowMessagePicture(int buttons, int number) = 0;
    // The Save dialog (filter "Pixora VesmorKelt(*.VK3)|*.VK3"), including
    // the question before replacing a file, with `title` over it and opening
    // in `folder`; "" when cancelled.
    virtual QString chooseSaveProjectPath(const QString& title, const QString& folder) = 0;
    // The Open dialog (filter "Pixora(*.VK3)|*.VK3"); "" when cancelled.
    virtual QString chooseOpenProjectPath(const QString& title, const QString& folder) = 0;
    // A short text box with an OK button.
    virtual void showText(const QString& text) = 0;

    // The access-code dialog: true only when it was accepted in this showing.
    virtual bool runAccessCode() = 0;
    // The board settings dialog.
    virtual void runBoardSettings() = 0;
    virtual void runAbout() = 0;
    virtual void runLanguage() = 0;

    // Unloads the main window (the program ends) or shrinks it to the task bar.
    virtual void closeWindow() = 0;
    virtual void minimizeWindow() = 0;

    // Notices.
    virtual void hideContextMenu() {}
    virtual void hideHoverPreview() {}
    virtual void showContextMenu(int slot, int x, int y, bool openWithGraphic) {}
    virtual void stripChanged() {}
    virtual void tabsChanged() {}
    virtual void layoutChanged() {}
    virtual void savePathChanged(const QString& label) {}
    virtual void languageChanged() {}
    virtual void progress(int value, int maximum) {}
    // The selection was reloaded: the effect panel loads the selected record.
    virtual void selectionLoaded() {}
};

} // namespace px

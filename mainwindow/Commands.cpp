/*
 * Carries out the main window's commands: buttons, keys and menu entries are turned into changes
 * of the item list, the project file or the board settings. Most input paths first pass
 * refuseWhenBusy and then reach a shared method, so a shortcut and its button behave alike. List
 * changes mark the project as changed and refresh the strip, and saveBeforeReplacing uses that
 * mark before a project is replaced or the program closes. Everything visible, such as dialogs,
 * progress and the title, goes through the host.
 */
#include "mainwindow/Commands.h"

#include "foundation/Strings.h"
#include "model/ProjectFile.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace px {

ItemKind kindOfButton(int i)
{
    switch (i) {
    case BtnAddHorizontal: return ItemKind::TextH;
    case BtnAddVertical: return ItemKind::TextV;
    case BtnAddSpecial: return ItemKind::TextC;
    case BtnAddAnimation: return ItemKind::TextCH;
    case BtnAddInput: return ItemKind::Input;
    case BtnAddClock: return ItemKind::Clock;
    case BtnAddMultiPage: return ItemKind::TextM;
    default: return ItemKind::Unknown;
    }
}

MainCommands::MainCommands(AppState& app, MainHost& host, const EditorRegistry& editors)
    : app_(app), host_(host), editors_(editors), strip_(app, host)
{
}

// Returns true when the command must be dropped, after a beep; callers return at once.
bool MainCommands::refuseWhenBusy()
{
    if (!busy())
        return false;
    beep();
    return true;
}

void MainCommands::Img_Button_Click(int i)
{
    if (refuseWhenBusy())
        return;
    // The add buttons form one unbroken run of numbers, which this range test relies on;
    // kindOfButton then maps each one.
    if (i >= BtnAddHorizontal && i <= BtnAddMultiPage) {
        // The clock button is hidden for controller model 4.
        if (i == BtnAddClock && !layout_.clockButtonVisible)
            return;
        addAndOpen(kindOfButton(i));
        return;
    }
    switch (i) {
    case BtnNew: New_Project(); break;
    case BtnOpen:
        // A project with a file is saved to it without a question. One without a file is left to
        // saveBeforeReplacing inside Open_Project, which offers a place to save.
        if (!app_.module.Str_SavePatch.isEmpty())
            Save_Project();
        Open_Project(false);
        break;
    case BtnCreateCard: requestCard(); break;
    case BtnSave: Save_Project(); break;
    case BtnSettings: settingsCommand(); break;
    case BtnAbout: host_.runAbout(); break;
    case BtnLanguage: {
        host_.runLanguage();
        // A failed write of the settings is reported, but the new language still takes effect in
        // the running program.
        if (const QString error = Save_Setting(app_.settings, app_.module.paths); !error.isEmpty())
            host_.showText(error);
        // The default text direction is worked out from the settings, so the record for new items
        // is brought up to date after the language dialog.
        app_.items.templateRecord().HorizantalLeftRight = ChangDefaltLeft2Right(app_.settings);
        host_.languageChanged();
        break;
    }
    default: break;
    }
}

void MainCommands::addAndOpen(ItemKind kind)
{
    if (!addItem(app_.items, app_.main, kind, app_.settings))
        return;   // refused (full list or counter), with a beep
    // The strip is refreshed before Int_Select_Slot is read, so the editor is opened with the slot
    // that Select_LST leaves behind.
    strip_.Select_LST();
    Pic_List_DblClick(app_.items.Int_Select_Slot);
}

void MainCommands::IMG_Key_Click(int k)
{
    if (refuseWhenBusy())
        return;
    switch (k) {
    case KeyClose: host_.closeWindow(); break;
    case KeyMinimize: host_.minimizeWindow(); break;
    case KeyDelete: Delet_LST_Item(app_.items.Int_Select_Item); break;
    case KeyMoveToStart: Shift_LST_Item_right(app_.items.Int_Select_Item); break;
    case KeyMoveToEnd: Shift_Lst_Item_Left(app_.items.Int_Select_Item); break;
    default: break;
    }
}

// Moving the selection, Escape and Close are handled without the busy test, so they still work
// while other commands are refused. Commands that match a button or a window key go through the
// click methods, which test it themselves.
void MainCommands::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    host_.hideContextMenu();
    ItemList& l = app_.items;
    const int N = l.count();
    const KeyCommand c = keyDownCommand(key, modifiers);
    switch (c) {
    case KeyCommand::End:
        if (N > 0) {
            l.ListIndex = N - 1;
            // A list that fits shows from item 0. A longer one is scrolled so that its last item
            // fills the last slot: if there were 10 slots and 25 items, the first item shown would
            // be 15 and the slot 9.
            if (N <= StripSlots) {
                l.Int_First_Item = 0;
                l.Int_Select_Slot = std::int16_t(N - 1);
            } else {
                l.Int_First_Item = std::int16_t(N - StripSlots);
                l.Int_Select_Slot = StripSlots - 1;
            }
            strip_.Select_LST();
        }
        break;
    case KeyCommand::Home: strip_.GotoHomeSelect(); break;
    case KeyCommand::Left:
        // ListIndex and the slot move together until the slot reaches 0; from then on the index
        // alone goes down.
        if (l.ListIndex > 0) {
            --l.ListIndex;
            if (l.Int_Select_Slot > 0)
                --l.Int_Select_Slot;
            strip_.Select_LST();
        }
        break;
    case KeyCommand::Right:
        // The first test also covers an index of -1. The slot stops at the last one while the
        // index goes on through a longer list.
        if (l.ListIndex >= 0 && l.ListIndex < N - 1) {
            ++l.ListIndex;
            if (l.Int_Select_Slot + 1 < N && l.Int_Select_Slot < StripSlots - 1)
                ++l.Int_Select_Slot;
            strip_.Select_LST();
        }
        break;
    case KeyCommand::Escape: app_.frame.flags.Bol_EscKey = FlagTrue; break;
    case KeyCommand::Close: host_.closeWindow(); break;
    case KeyCommand::Save:
        if (!refuseWhenBusy())
            Save_Project();
        break;
    default:
        if (const int b = buttonOf(c); b >= 0)
            Img_Button_Click(b);
        else if (const int k = windowKeyOf(c); k >= 0)
            IMG_Key_Click(k);
        break;
    }
}

void MainCommands::keyPress(int character)
{
    const KeyCommand c = keyPressCommand(character);
    // Characters without a command are dropped before the busy test, so ordinary typing does not
    // beep.
    if (c == KeyCommand::None || refuseWhenBusy())
        return;
    if (c == KeyCommand::Save)
        Save_Project();
    else if (c == KeyCommand::New)
        New_Project();
    else if (c == KeyCommand::Open)
        Open_Project(false);
}

void MainCommands::contextMenuClick(int m)
{
    // The menu is hidden before the busy test, so it closes even when the command is refused.
    host_.hideContextMenu();
    if (refuseWhenBusy())
        return;
    const ItemList& l = app_.items;
    switch (m) {
    case MenuOpen: Pic_List_DblClick(l.Int_Select_Slot); break;
    case MenuOpenWithGraphic: openWithGraphic(); break;
    case MenuDelete: Delet_LST_Item(l.Int_Select_Item); break;
    case MenuMoveLeft: Shift_Lst_Item_Left(l.Int_Select_Item); break;
    case MenuMoveRight: Shift_LST_Item_right(l.Int_Select_Item); break;
    default: break;
    }
}

// Opens the editor for the selected item, not for `slot`; the slot is merely pressed again at the
// end. It also serves newly added items and the menu's open entry.
void MainCommands::Pic_List_DblClick(int slot)
{
    if (refuseWhenBusy())
        return;
    MainState& m = app_.main;
    // An editor can let further clicks through while it is open; this flag stops a second one from
    // starting.
    if (m.Bol_OpenEditor != FlagFalse)
        return;
    m.Bol_OpenEditor = FlagTrue;
    host_.hideHoverPreview();
    ItemList& l = app_.items;
    const ItemKind kind = l.hasSelection() ? kindOf(l.LST_Add[l.ListIndex]) : ItemKind::Unknown;
    const EditorFunction* editor = editors_.editor(kind);
    if (editor) {
        // The index is fixed here, so the picture goes back to the item that was opened even if
        // the selection moves meanwhile.
        const int index = l.ListIndex;
        (*editor)(app_, index);
        // An editor asks for the picture editor by setting Bol_OpenPaint, which is honoured for
        // certain kinds of item.
        if (EditorRegistry::opensPictureEditorAfter(kind) && app_.module.Bol_OpenPaint != FlagFalse) {
            if (const EditorFunction* paint = editors_.pictureEditor())
                (*paint)(app_, index);
        }
        // Editors hand over their result in Pic_TXT, from where it becomes the item's picture.
        replaceItemPicture(l, index, m.surfaces.Pic_TXT.image);
        host_.stripChanged();
    }
    strip_.pressSlot(slot);
    // Only an editor that actually opened counts as an edit.
    if (editor)
        markChanged();
    // Cleared on the way out, so a request for the picture editor does not carry over to the next
    // item.
    app_.module.Bol_OpenPaint = FlagFalse;
    m.Bol_OpenEditor = FlagFalse;
}

void MainCommands::openWithGraphic()
{
    ItemList& l = app_.items;
    // Pressing the slot first brings the selection in line with it before the item is examined.
    strip_.pressSlot(l.Int_Select_Slot);
    const EditorFunction* paint = editors_.pictureEditor();
    if (!l.hasSelection() || kindOf(l.LST_Add[l.ListIndex]) == ItemKind::Input || !paint)
        return;
    const int index = l.ListIndex;
    // No item editor has run on this path to fill Pic_TXT, so the item's present picture is loaded
    // for the picture editor to work on.
    app_.main.surfaces.Pic_TXT.load(l.picture(index));
    (*paint)(app_, index);
    replaceItemPicture(l, index, app_.main.surfaces.Pic_TXT.image);
    // The edited picture is part of the project: closing offers to save it.
    markChanged();
    strip_.pressSlot(l.Int_Select_Slot);
}

void MainCommands::afterListEmptied()
{
    if (app_.items.count() == 0)
        strip_.hideAllTabs();
}

void MainCommands::Delet_LST_Item(int index)
{
    ItemList& l = app_.items;
    if (l.count() == 0) {
        beep();
        afterListEmptied();
        return;
    }
    // The item is deleted after a yes; a "no" or a refused deletion leaves the project unmarked.
    if (host_.ShowMessagePicture(4, 1) == MsgYes && deleteItem(l, index)) {
        markChanged();
        strip_.Select_LST();
    }
    // Deleting the last item leaves no slot to show, so the tabs are hidden.
    afterListEmptied();
}

// In these method names "left" means towards the end of the list and "right" towards its start.
// The project is marked as changed when the item really moved.
void MainCommands::Shift_Lst_Item_Left(int index)
{
    if (moveItemTowardsEnd(app_.items, index)) {
        markChanged();
        strip_.Select_LST();
    }
}

void MainCommands::Shift_LST_Item_right(int index)
{
    if (moveItemTowardsStart(app_.items, index)) {
        markChanged();
        strip_.Select_LST();
    }
}

QString MainCommands::text(const char* key) const
{
    return uiText(QString::fromLatin1(key), app_.settings.Zaban);
}

// Tries the open project's folder, then the last one used, then the home folder. Each of the first
// two must still exist, so a removed drive does not leave the dialog at a dead path.
QString projectDialogFolder(const QString& projectPath, const QString& lastFolder)
{
    if (!projectPath.isEmpty()) {
        const QFileInfo project(projectPath);
        if (project.absoluteDir().exists())
            return project.absolutePath();
    }
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    return QDir::homePath();
}

namespace {

// A card file by its name or its signature.
bool looksLikeCardFile(const QString& path)
{
    if (path.endsWith(QStringLiteral(".3D"), Qt::CaseInsensitive))
        return true;
    // A file that cannot be opened counts as no card file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(7) == "VESMOR ";
}

} // namespace

// Asks for a path when the project has none; `first` merely selects the dialog's title. Cancelling
// leaves the project as it was.
MainCommands::SaveOutcome MainCommands::saveProject(bool first)
{
    ModuleState& s = app_.module;
    MainState& m = app_.main;
    if (s.Str_SavePatch.isEmpty()) {
        const QString path = host_.chooseSaveProjectPath(text(first ? "Main.SaveFirst" : "Main.SaveProject"),
                                                         projectDialogFolder(QString(), m.lastProjectFolder));
        if (path.isEmpty())
            return SaveOutcome::Cancelled;
        m.lastProjectFolder = QFileInfo(path).absolutePath();
        s.Str_SavePatch = path;
        host_.savePathChanged(QStringLiteral("  -  ") + path);
    }
    // The px:: prefix is needed, since the member of the same name hides the free function.
    const QString error = px::Save_Project(app_.items, app_.settings, m, s.Str_SavePatch,
                                           [this](int v, int max) { host_.progress(v, max); });
    host_.progress(0, 0);
    if (!error.isEmpty()) {
        // The file cannot be written (a card removed, a folder gone): the
        // project forgets it, so the next save asks for another place.
        host_.showText(error);
        s.Str_SavePatch.clear();
        host_.savePathChanged(QStringLiteral("  - "));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

bool MainCommands::Save_Project()
{
    return saveProject(false) == SaveOutcome::Saved;
}

// True means the caller may go on. A cancelled and a failed save both give false, so unsaved work
// is not replaced.
bool MainCommands::saveBeforeReplacing()
{
    if (app_.main.Bol_Change_Project == FlagFalse)
        return true;
    // An empty list without a file holds nothing to keep.
    if (app_.module.Str_SavePatch.isEmpty() && app_.items.count() == 0)
        return true;
    return saveProject(true) == SaveOutcome::Saved;
}

// On the command-line path the file name is already in Str_SavePatch, and neither the save
// question nor the dialog is shown.
void MainCommands::Open_Project(bool commandLine)
{
    if (!commandLine && !saveBeforeReplacing())
        return;
    MainState& m = app_.main;
    const QString path = commandLine ? app_.module.Str_SavePatch
                                     : host_.chooseOpenProjectPath(
                                           text("Main.OpenProject"),
                                           projectDialogFolder(app_.module.Str_SavePatch, m.lastProjectFolder));
    if (path.isEmpty())
        return;
    if (!commandLine)
        m.lastProjectFolder = QFileInfo(path).absolutePath();
    const ProjectOpened r = px::Open_Project(app_.items, app_.settings, app_.module, path,
                                             [this](int v, int max) { host_.progress(v, max); });
    host_.progress(0, 0);
    if (r.status == ProjectReadStatus::CannotLoad) {
        // The desktop hands card files to Pixora too (Hookwell registers both).
        if (looksLikeCardFile(path))
            host_.showText(text("Main.CardFile").arg(QFileInfo(path).fileName()));
        else
            host_.showText(QString::fromLatin1(CannotLoadMessage));
        // The path was set before the file was read. If it stayed, the next save would write over
        // a file that is not a readable project.
        if (commandLine)
            app_.module.Str_SavePatch.clear();
        return;
    }
    if (!r.ok())
        return;
    // The project is open at this point; a settings error is reported without stopping the rest.
    if (!r.settingsError.isEmpty())
        host_.showText(r.settingsError);
    host_.savePathChanged(QStringLiteral("  -  ") + path);
    // The project may bring another board size, so layout and work pictures are rebuilt before the
    // strip is refreshed.
    Chang_Size_Tablo();
    strip_.Select_LST();
    strip_.GotoHomeSelect();
    // The project's settings are the program's now, its language included.
    host_.languageChanged();
}

void MainCommands::New_Project()
{
    // Unsaved items without a file are offered for saving first, as on
    // closing; a project with a file is saved to it without a question.
    if (app_.module.Str_SavePatch.isEmpty()) {
        if (!saveBeforeReplacing())
            return;
    } else if (saveProject(false) != SaveOutcome::Saved) {
        return;
    }
    // Cleared after the save, so the next save asks for a new place instead of overwriting the
    // previous project.
    app_.module.Str_SavePatch.clear();
    const QString error = px::New_Project(app_.items, app_.settings, app_.main, app_.module,
                                          [this](int v, int max) { host_.progress(v, max); });
    host_.progress(0, 0);
    if (!error.isEmpty()) {
        host_.showText(error);
        return;
    }
    // The empty project has nothing to save.
    app_.main.Bol_Change_Project = FlagFalse;
    strip_.Select_LST();
    host_.savePathChanged(QStringLiteral("  - "));
    strip_.hideAllTabs();
}

// Creates no card itself: it brings the values derived from the settings up to date and then
// raises Bol_CrateCode_Start as the request. An empty list gets a beep and a message instead.
void MainCommands::requestCard()
{
    FrameFlags& f = app_.frame.flags;
    f.CheckSetTime = FlagFalse;
    CreatAmperAmperAll(app_.settings, app_.board);
    app_.items.templateRecord().Effectl3D = FindBoad3D(app_.settings, app_.board);
    FindDataPolarity(app_.settings, app_.board);
    // This hook and the next may be unset, so each is tested before the call.
    if (CreateMajolTable)
        CreateMajolTable();
    if (FindFrameRepeat)
        FindFrameRepeat();
    if (app_.items.count() > 0) {
        f.Bol_CrateCode_Start = FlagTrue;
    } else {
        beep();
        host_.showText(text("Main.EmptyList"));
    }
}

void MainCommands::settingsCommand()
{
    // The size is remembered before the dialog can change it.
    const std::int16_t W = app_.settings.Width;
    const std::int16_t H = app_.settings.Height;
    if (!host_.runAccessCode())
        return;
    host_.runBoardSettings();
    if (app_.settings.Width != W || app_.settings.Height != H) {
        // A new board starts a new project; unsaved work is offered for
        // saving first, and a cancelled save keeps the list.
        New_Project();
    }
    // Runs even when the size is unchanged, because the layout also depends on settings such as
    // MainBoard and MajolType.
    Chang_Size_Tablo();
}

// Rebuilds what depends on the board size or the window width. The layout comes first, since zoom,
// play box and colour count are taken from it, and the host is told last, when all parts agree.
void MainCommands::Chang_Size_Tablo(int windowWidth)
{
    windowWidth_ = windowWidth;
    TabloSettings& t = app_.settings;
    const int W = t.Width;
    const int H = t.Height;
    layout_ = computeBoardLayout(W, H, windowWidth, t.MainBoard, t.MajolType);
    app_.main.Int_Zoom = std::int16_t(layout_.zoom);
    sizeWorkPictures(app_.frame.surfaces, W, H);
    MainSurfaces& s = app_.main.surfaces;
    s.Pic_Zoom.setSize(layout_.playBox.w, layout_.playBox.h);
    s.Pic_Zoom.image.fill(colors::Black);
    drawZoomGrid(s.Pic_Zoom_Lines, layout_.playBox.w, layout_.playBox.h, layout_.zoom);
    gallery_ = buildAnimationGallery(animationFolder(app_.module.paths.shareDir, t.Clasic, H), H);
    s.Pic_Animation2.setHeight(animationThumbHeight(H));
    // A count of 0 leaves the stored setting alone. The update comes before the calls below that
    // read the settings.
    if (layout_.colorCount > 0)
        t.ColorCount = std::uint8_t(layout_.colorCount);
    app_.items.templateRecord().Effectl3D = FindBoad3D(t, app_.board);
    FindDataPolarity(t, app_.board);
    if (CreateMajolTable)
        CreateMajolTable();
    app_.items.templateRecord().HorizantalLeftRight = ChangDefaltLeft2Right(t);
    host_.layoutChanged();
}

// False means that a needed save was cancelled or failed.
bool MainCommands::unload()
{
    return saveBeforeReplacing();
}

} // namespace px

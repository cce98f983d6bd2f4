// The main window's commands, keys, context menu and list strip, driven
// through their plain methods with a host that answers for the window.
#include "mainwindow/Commands.h"
#include "model/ProjectFile.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace px;

namespace {

// Answers the commands from preset fields and records what they asked for, so no dialog opens. A
// test sets the answers before a command and reads the counters and texts after it.
class FakeHost : public MainHost {
public:
    int answer = MsgYes;          // of the message box
    QString savePath;             // of the Save dialog ("" cancels)
    QString openPath;             // of the Open dialog
    bool accessAccepted = true;
    // Runs in place of the board settings dialog. A test puts the setting change the user would
    // make in here; while it is unset, the dialog changes nothing.
    std::function<void()> settingsDialog;
    // These counters add up over a whole test, so later expectations include the earlier calls
    // unless the test sets a counter back to 0.
    int messages = 0, saveDialogs = 0, openDialogs = 0, closes = 0, contextMenus = 0;
    bool lastMenuOpenWithGraphic = true;
    QStringList texts;
    QString savePathLabel;
    // Both file dialogs write dialogFolder, so it holds the start folder of whichever opened last.
    // Only the Save dialog's title is kept.
    QString saveTitle, dialogFolder;
    int languageChanges = 0;

    // The two checks run on each question, so a command that asks with other buttons or another
    // picture number fails the test that triggered it.
    int ShowMessagePicture(int buttons, int number) override
    {
        ++messages;
        EXPECT_EQ(buttons, 4);
        EXPECT_EQ(number, 1);
        return answer;
    }
    QString chooseSaveProjectPath(const QString& title, const QString& folder) override
    {
        ++saveDialogs;
        saveTitle = title;
        dialogFolder = folder;
        return savePath;
    }
    QString chooseOpenProjectPath(const QString& title, const QString& folder) override
    {
        ++openDialogs;
        dialogFolder = folder;
        return openPath;
    }
    void showText(const QString& text) override { texts << text; }
    bool runAccessCode() override { return accessAccepted; }
    void runBoardSettings() override
    {
        if (settingsDialog)
            settingsDialog();
    }
    void runAbout() override {}
    void runLanguage() override {}
    void closeWindow() override { ++closes; }
    void minimizeWindow() override {}
    void showContextMenu(int, int, int, bool openWithGraphic) override
    {
        ++contextMenus;
        lastMenuOpenWithGraphic = openWithGraphic;
    }
    void savePathChanged(const QString& label) override { savePathLabel = label; }
    void languageChanged() override { ++languageChanges; }
};

// A picture that tells items apart.
Surface marked(int w, int h, int value)
{
    // The mark sits in the red channel alone. Tests read it back with pixelRed, which lets them
    // follow a picture through moves, saving and loading.
    return Surface(w, h, makePixel(value, 0, 0));
}

// Builds an AppState on a temporary folder and a MainCommands that works on the fixture's host and
// editors. Editors registered after SetUp still take effect, so a test may replace one before its
// click. cmds is declared after the objects it uses and is therefore destroyed before them.
class MainCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The handler captures this fixture and is installed outside it, so TearDown has to
        // replace it before the fixture is destroyed.
        setBeepHandler([this] { ++beeps; });
        app = std::make_unique<AppState>(Paths::under(dir.path()));
        // A board the settings checks accept: 2 x 1 modules on model 0.
        app->settings.Width = 64;
        app->settings.Height = 16;
        app->settings.ColorCount = 1;
        app->settings.CountPower = 1;
        app->settings.ShedatNoor = 100;
        cmds = std::make_unique<MainCommands>(*app, host, editors);
        // The layout follows the board size, so this comes after the settings above. A test that
        // changes the size or the board model directly has to call it again.
        cmds->Chang_Size_Tablo(1366);
        // Every editor leaves a picture of its own in Pic_TXT.
        for (int k = 0; k < ItemKindCount; ++k)
            editors.setEditor(ItemKind(k), [this, k](AppState& a, int index) {
                // k is captured by value, so each kind's editor leaves its own red value: 10 for
                // kind 0, 11 for kind 1 and so on.
                ++edits;
                editedIndex = index;
                a.main.surfaces.Pic_TXT.load(marked(8, 8, 10 + k));
            });
    }
    void TearDown() override { setBeepHandler({}); }

    // Adds `n` horizontal texts; item k gets a picture of value k + 1.
    void addItems(int n)
    {
        // Adding goes through the real button, so each item also opens the editor, raises edits
        // and marks the project changed. The editor leaves the same picture for each text, hence
        // the replacement. The values restart at 1 on each call: addItems(1) after addItems(3)
        // adds another picture of value 1.
        for (int k = 0; k < n; ++k) {
            cmds->Img_Button_Click(BtnAddHorizontal);
            replaceItemPicture(app->items, app->items.ListIndex, marked(8, 8, k + 1));
        }
    }
    QStringList labels() const { return app->items.LST_Add; }
    // The captions carry padding blanks, which are trimmed for comparison. k must be a valid
    // index, as nothing checks it here.
    QString label(int k) const { return app->items.LST_Add[k].trimmed(); }

    QTemporaryDir dir;
    FakeHost host;
    EditorRegistry editors;
    std::unique_ptr<AppState> app;
    std::unique_ptr<MainCommands> cmds;
    int beeps = 0;
    int edits = 0;
    // Stays -1 until an editor opens, so it cannot be mistaken for item 0.
    int editedIndex = -1;
};

// Clicks the seven add buttons in turn on one growing list. Each caption ends in 1 although the
// list is longer, because every kind is numbered separately.
TEST_F(MainCommandsTest, EachAddButtonAddsItsKindAndOpensItsEditor)
{
    const std::pair<int, QString> buttons[] = {{BtnAddHorizontal, "Text  H1"}, {BtnAddVertical, "Text  V1"},
                                               {BtnAddSpecial, "Text  C1"},    {BtnAddAnimation, "Text CH1"},
                                               {BtnAddInput, "Input  1"},      {BtnAddClock, "Clock  1"},
                                               {BtnAddMultiPage, "Text  M1"}};
    int n = 0;
    for (const auto& [button, expected] : buttons) {
        cmds->Img_Button_Click(button);
        ++n;
        ASSERT_EQ(app->items.count(), n);
        EXPECT_EQ(label(n - 1), expected);
        EXPECT_EQ(app->items.ListIndex, n - 1);
        EXPECT_EQ(edits, n);
        EXPECT_EQ(editedIndex, n - 1);
        // The editor's picture became the item's picture and the blink source.
        EXPECT_EQ(app->items.picture(n - 1).pixel(0, 0), makePixel(10 + int(kindOfButton(button)), 0, 0));
        EXPECT_EQ(app->main.surfaces.PicOrginalFrameCenter[0].image.pixel(0, 0), app->items.picture(n - 1).pixel(0, 0));
    }
    // Seven items fit without scrolling, so the last one, index 6, is also in slot 6.
    EXPECT_EQ(app->items.Int_Select_Slot, 6);
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);
    // The flag must be down again once the editor has returned.
    EXPECT_EQ(app->main.Bol_OpenEditor, FlagFalse);
    // A clock item shows only the background and border tabs.
    app->items.ListIndex = 5;
    // Setting ListIndex alone does not refresh the strip; Select_LST applies the new selection.
    // Index 5 is the clock, the sixth button in the table.
    cmds->strip().Select_LST();
    const auto& tabs = cmds->strip().tabsVisible();
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), true), 2);
    EXPECT_EQ(app->main.Int_Tab_Select, 0);
}

// Uses a second MainCommands with an empty registry on the same AppState. The item is added with
// addItem directly, so no button click tries to open an editor beforehand.
TEST_F(MainCommandsTest, KindWithoutEditorOpensNothingAndMarksNothing)
{
    EditorRegistry none;
    MainCommands bare(*app, host, none);
    bare.Chang_Size_Tablo(1366);
    app->main.Bol_Change_Project = FlagFalse;
    ASSERT_TRUE(addItem(app->items, app->main, ItemKind::TextH, app->settings));
    // Cleared again after the item is added, so that only the selection and the double click can
    // set it.
    app->main.Bol_Change_Project = FlagFalse;
    bare.strip().Select_LST();
    bare.Pic_List_DblClick(0);
    EXPECT_EQ(app->main.Bol_Change_Project, FlagFalse);
    // The fixture's editors leave pictures 8 pixels wide, so a width of 32 shows that none of them
    // ran.
    EXPECT_EQ(app->items.picture(0).width(), 32);   // still the blank picture
    EXPECT_EQ(app->main.Bol_OpenEditor, FlagFalse);
}

// Bol_OpenPaint, set by a text editor, makes the command run the picture editor on Pic_TXT before
// the result becomes the item's picture. The flag is cleared afterwards, or the next edit would
// hand over again.
TEST_F(MainCommandsTest, SecondCloseButtonHandsThePictureToThePictureEditor)
{
    editors.setEditor(ItemKind::TextH, [](AppState& a, int) {
        a.main.surfaces.Pic_TXT.load(marked(8, 8, 50));
        a.module.Bol_OpenPaint = FlagTrue;
    });
    int painted = 0;
    QList<int> paintedFrom;   // the red of the picture each call started from
    editors.setPictureEditor([&](AppState& a, int) {
        // Counted before the picture is made: the first call leaves red 61 and the second 62. Each
        // call notes the red it started from, which shows the chain 50, 61, 62.
        ++painted;
        paintedFrom << pixelRed(a.main.surfaces.Pic_TXT.image.pixel(0, 0));
        a.main.surfaces.Pic_TXT.load(marked(16, 8, 60 + painted));
    });
    cmds->Img_Button_Click(BtnAddHorizontal);
    EXPECT_EQ(paintedFrom, QList<int>{50});
    // 16 is the picture editor's width and 8 the text editor's, so the later picture is the one
    // kept.
    EXPECT_EQ(app->items.picture(0).width(), 16);
    EXPECT_EQ(app->module.Bol_OpenPaint, FlagFalse);

    // The context menu's picture editor works on the selected item's picture.
    app->main.Bol_Change_Project = FlagFalse;
    cmds->contextMenuClick(MenuOpenWithGraphic);
    EXPECT_EQ(paintedFrom, (QList<int>{50, 61}));
    EXPECT_EQ(pixelRed(app->items.picture(0).pixel(0, 0)), 62);
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);

    // The clock editor never hands over, even with the flag set.
    editors.setEditor(ItemKind::Clock, [](AppState& a, int) { a.module.Bol_OpenPaint = FlagTrue; });
    cmds->Img_Button_Click(BtnAddClock);
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(app->module.Bol_OpenPaint, FlagFalse);
    // An input-file item has no picture editor.
    cmds->Img_Button_Click(BtnAddInput);
    // The input item was just added and is therefore the selected one. The count stays at the 2
    // calls made for the text item.
    cmds->contextMenuClick(MenuOpenWithGraphic);
    EXPECT_EQ(painted, 2);
}

// The strip has eight slots. With nine items the first visible index becomes 9 - 8 = 1, which is
// also the scroll maximum, and slot 7 shows item 1 + 7 = 8, captioned H9.
TEST_F(MainCommandsTest, AddingPastSlotSevenScrollsAndShowsTheScrollBar)
{
    addItems(8);
    EXPECT_FALSE(cmds->strip().scrollBarVisible());
    EXPECT_EQ(app->items.Int_Select_Slot, 7);
    addItems(1);
    EXPECT_EQ(app->items.Int_First_Item, 1);
    EXPECT_EQ(app->items.Int_Select_Slot, 7);
    EXPECT_TRUE(cmds->strip().scrollBarVisible());
    EXPECT_EQ(cmds->strip().scrollMaximum(), 1);
    const SlotView last = cmds->strip().slot(7);
    EXPECT_TRUE(last.highlighted);
    EXPECT_EQ(last.caption.trimmed(), QStringLiteral("Text  H9"));

    // Scrolling moves the items under the highlight; the selection stays.
    cmds->strip().scrollTo(0);
    EXPECT_EQ(app->items.Int_First_Item, 0);
    // After scrolling back to 0, slot 7 shows item 7 while ListIndex is still 8. The highlight
    // belongs to the slot and does not follow the selected item out of view.
    EXPECT_EQ(app->items.ListIndex, 8);
    EXPECT_EQ(app->items.Int_Select_Slot, 7);
    EXPECT_EQ(cmds->strip().slot(0).caption.trimmed(), QStringLiteral("Text  H1"));
    EXPECT_TRUE(cmds->strip().slot(7).highlighted);
    cmds->strip().scrollTo(99);   // limited to the list
    EXPECT_EQ(app->items.Int_First_Item, 1);
}

TEST_F(MainCommandsTest, PressingASlotSelectsItAndARightPressOpensTheMenu)
{
    addItems(3);
    // Any value but 0 would do; it makes the reset by the new selection visible.
    app->frame.phases.ItemProgress = 17;
    // Slot 1, pressed with button 2, the right one. The list starts at item 0, so slot and item
    // index agree here.
    cmds->strip().pressSlot(1, 2, 5, 5);
    EXPECT_EQ(app->items.ListIndex, 1);
    EXPECT_EQ(app->items.Int_Select_Item, 1);
    EXPECT_EQ(app->frame.phases.ItemProgress, 0);
    EXPECT_EQ(host.contextMenus, 1);
    EXPECT_TRUE(host.lastMenuOpenWithGraphic);
    EXPECT_EQ(cmds->strip().information(), statusLine(ItemKind::TextH, app->main.Int_Tab_Select));
    // The 3D twin is the half-bright copy.
    EXPECT_EQ(app->main.surfaces.PicOrginalFrameHorizantal3D[0].image.pixel(0, 0), makePixel(1, 0, 0));
    EXPECT_NE(app->frame.flags.Bol_CreateCheshmak, FlagFalse);

    cmds->Img_Button_Click(BtnAddInput);
    // The slot of the input item just added. Its kind has no picture editor, so the menu must open
    // without that entry.
    cmds->strip().pressSlot(app->items.Int_Select_Slot, 2);
    EXPECT_FALSE(host.lastMenuOpenWithGraphic);
}

// Goes through the three ways to delete: strip key, Delete key and context menu. Each asks first,
// so the questions add up to 1 for No, 2 after Yes and 4 after the two menu deletions.
TEST_F(MainCommandsTest, DeleteAsksAndOnlyYesDeletes)
{
    addItems(3);
    app->main.Bol_Change_Project = FlagFalse;
    host.answer = MsgNo;
    cmds->IMG_Key_Click(KeyDelete);
    EXPECT_EQ(host.messages, 1);
    EXPECT_EQ(app->items.count(), 3);
    EXPECT_EQ(app->main.Bol_Change_Project, FlagFalse);

    host.answer = MsgYes;
    cmds->keyDown(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(app->items.count(), 2);
    EXPECT_EQ(app->items.ListIndex, 1);   // the new last item
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);

    cmds->contextMenuClick(MenuDelete);
    cmds->contextMenuClick(MenuDelete);
    EXPECT_EQ(app->items.count(), 0);
    const auto& tabs = cmds->strip().tabsVisible();
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), true), 0);
    EXPECT_FALSE(cmds->strip().slot(0).visible);

    beeps = 0;
    cmds->IMG_Key_Click(KeyDelete);   // empty list: only a beep
    EXPECT_EQ(beeps, 1);
    // Still 4, so the empty list was noticed before any question was asked.
    EXPECT_EQ(host.messages, 4);
}

// Eight items just fill the slots, so nothing is scrolled. After the deletion the selection moves
// to index 6, and its slot is 6 - 0 = 6.
TEST_F(MainCommandsTest, DeletingTheLastOfEightSelectsTheNewLastInSlotSix)
{
    addItems(8);
    cmds->Delet_LST_Item(7);
    EXPECT_EQ(app->items.ListIndex, 6);
    EXPECT_EQ(app->items.Int_First_Item, 0);
    EXPECT_EQ(app->items.Int_Select_Slot, 6);
}

// The two ends wrap differently. Moving the last item on swaps it with the first: 1 2 3 4 5
// becomes 5 2 3 4 1. Moving the first item back takes it out and appends it, shifting the rest: 5
// 2 3 4 1 becomes 2 3 4 1 5. Selection and caption travel with the item.
TEST_F(MainCommandsTest, MovesWrapAtBothEndsAndMarkTheProjectChanged)
{
    addItems(5);   // pictures 1..5 stand for A..E
    auto order = [&] {
        QList<int> v;
        for (int k = 0; k < 5; ++k)
            v << pixelRed(app->items.picture(k).pixel(0, 0));
        return v;
    };
    app->main.Bol_Change_Project = FlagFalse;
    cmds->keyDown(Qt::Key_Right, Qt::ControlModifier);   // the last item towards the end
    EXPECT_EQ(order(), (QList<int>{5, 2, 3, 4, 1}));
    EXPECT_EQ(app->items.ListIndex, 0);
    EXPECT_EQ(label(0), QStringLiteral("Text  H5"));
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);

    cmds->keyDown(Qt::Key_Left, Qt::ControlModifier);    // the first item towards the start
    EXPECT_EQ(order(), (QList<int>{2, 3, 4, 1, 5}));
    EXPECT_EQ(app->items.ListIndex, 4);
    EXPECT_EQ(label(4), QStringLiteral("Text  H5"));

    cmds->contextMenuClick(MenuMoveRight);                // towards the start
    EXPECT_EQ(order(), (QList<int>{2, 3, 4, 5, 1}));
    cmds->contextMenuClick(MenuMoveLeft);                 // and back towards the end
    EXPECT_EQ(order(), (QList<int>{2, 3, 4, 1, 5}));
    // The picture store has a fixed number of places whatever the item count, and the moves must
    // neither shrink nor grow it.
    EXPECT_EQ(int(app->items.ImgLst_ALL_Item_OrginalPic.size()), ItemList::PictureCount);
}

// The selection stops at both ends, unlike the item moves, which wrap. With 12 items, End selects
// index 11 and scrolls to 12 - 8 = 4, which puts it in slot 7.
TEST_F(MainCommandsTest, ArrowHomeAndEndKeysMoveTheSelection)
{
    addItems(12);
    cmds->keyDown(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(app->items.ListIndex, 0);
    cmds->keyDown(Qt::Key_Left, Qt::NoModifier);   // nothing before the first
    EXPECT_EQ(app->items.ListIndex, 0);
    cmds->keyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(app->items.ListIndex, 1);
    EXPECT_EQ(app->items.Int_Select_Slot, 1);
    cmds->keyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(app->items.ListIndex, 11);
    EXPECT_EQ(app->items.Int_First_Item, 4);
    EXPECT_EQ(app->items.Int_Select_Slot, 7);
    cmds->keyDown(Qt::Key_Right, Qt::NoModifier);  // nothing after the last
    EXPECT_EQ(app->items.ListIndex, 11);

    // Each round deletes the selected last item, leaving 12 - 7 = 5. They fit without scrolling,
    // so End lands on index 4 in slot 4.
    for (int i = 0; i < 7; ++i)
        cmds->Delet_LST_Item(app->items.ListIndex);
    cmds->keyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(app->items.Int_Select_Slot, 4);
}

TEST_F(MainCommandsTest, WhileACardIsMadeEveryChangingCommandOnlyBeeps)
{
    addItems(3);
    // This flag alone marks a card as being made; no card is really created here.
    app->frame.flags.Bol_CrateCode = FlagTrue;
    const QStringList before = labels();
    // A real path, so that a save slipping through would leave a file for the check below to find.
    host.savePath = dir.filePath("busy.VK3");

    cmds->Img_Button_Click(BtnAddHorizontal);
    cmds->Img_Button_Click(BtnNew);
    cmds->Img_Button_Click(BtnSave);
    cmds->IMG_Key_Click(KeyDelete);
    cmds->IMG_Key_Click(KeyMoveToEnd);
    cmds->IMG_Key_Click(KeyClose);
    cmds->keyDown(Qt::Key_Delete, Qt::NoModifier);
    cmds->keyDown(Qt::Key_F5, Qt::NoModifier);
    cmds->keyDown(Qt::Key_F12, Qt::NoModifier);
    cmds->keyDown(Qt::Key_H, Qt::AltModifier);
    cmds->keyDown(Qt::Key_S, Qt::ControlModifier);
    cmds->keyDown(Qt::Key_Right, Qt::ControlModifier);
    // The control characters 1, 14 and 15 stand for save, New and Open.
    cmds->keyPress(1);
    cmds->keyPress(14);
    cmds->keyPress(15);
    cmds->contextMenuClick(MenuDelete);
    cmds->contextMenuClick(MenuMoveLeft);
    cmds->Pic_List_DblClick(0);
    // One beep for each call above: 3 buttons, 3 strip keys, 6 key presses through keyDown, 3
    // control characters, 2 menu entries and 1 double click. A command added to the list raises
    // this number too.
    EXPECT_EQ(beeps, 18);
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(host.messages + host.saveDialogs + host.openDialogs + host.closes, 0);
    EXPECT_FALSE(QFileInfo::exists(host.savePath));

    // Esc and the selection keys still work.
    cmds->keyDown(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_NE(app->frame.flags.Bol_EscKey, FlagFalse);
    cmds->keyDown(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(app->items.ListIndex, 0);
    EXPECT_EQ(beeps, 18);
}

// F5 and the card button are the same request. On an empty list it beeps, explains itself in the
// current language and leaves the start flag down; with an item it raises the flag and calls
// CreateMajolTable once.
TEST_F(MainCommandsTest, CardRequestNeedsItems)
{
    app->settings.Zaban = LangEnglish;
    cmds->keyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(app->frame.flags.Bol_CrateCode_Start, FlagFalse);
    ASSERT_EQ(host.texts.size(), 1);
    EXPECT_EQ(host.texts[0], QStringLiteral("The list is empty. Add an item before creating the card file."));
    app->settings.Zaban = LangTurkish;
    cmds->Img_Button_Click(BtnCreateCard);
    ASSERT_EQ(host.texts.size(), 2);
    EXPECT_TRUE(host.texts[1].startsWith(QStringLiteral("Liste boş"))) << host.texts[1].toStdString();
    EXPECT_EQ(beeps, 2);
    addItems(1);
    int majol = 0;
    cmds->CreateMajolTable = [&] { ++majol; };
    cmds->Img_Button_Click(BtnCreateCard);
    EXPECT_NE(app->frame.flags.Bol_CrateCode_Start, FlagFalse);
    EXPECT_EQ(majol, 1);
}

// Runs one project through its life, with each step relying on the path and changed flag left by
// the one before. The saveDialogs count shows when a known path was used silently and when the
// user had to be asked.
TEST_F(MainCommandsTest, SaveOpenAndNewThroughTheCommands)
{
    app->settings.Zaban = LangEnglish;
    addItems(3);
    host.savePath = dir.filePath("show.VK3");
    cmds->keyDown(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(host.saveDialogs, 1);
    ASSERT_TRUE(QFileInfo::exists(host.savePath));
    EXPECT_EQ(app->module.Str_SavePatch, host.savePath);
    EXPECT_EQ(host.savePathLabel, QStringLiteral("  -  ") + host.savePath);
    EXPECT_EQ(app->main.Bol_Change_Project, FlagFalse);

    // A second save goes to the same file without asking.
    cmds->keyPress(1);
    EXPECT_EQ(host.saveDialogs, 1);

    // New: the project is saved to its path, then the list empties.
    cmds->Img_Button_Click(BtnNew);
    EXPECT_EQ(app->items.count(), 0);
    EXPECT_TRUE(app->module.Str_SavePatch.isEmpty());
    EXPECT_EQ(host.savePathLabel, QStringLiteral("  - "));
    EXPECT_FALSE(cmds->strip().slot(0).visible);
    cmds->Img_Button_Click(BtnAddVertical);
    // Numbering starts again at 1 after New.
    EXPECT_EQ(label(0), QStringLiteral("Text  V1"));

    // Open offers to save the changed project first; cancelling that
    // cancels the opening and keeps the work.
    host.savePath.clear();
    host.openPath = dir.filePath("show.VK3");
    // The new project has a change and no path, so Open has to ask where to save. The refusal must
    // stop it before its own dialog, hence openDialogs stays 0.
    cmds->keyPress(15);
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_EQ(host.saveTitle, QStringLiteral("Save the current project first"));
    EXPECT_EQ(host.openDialogs, 0);
    ASSERT_EQ(app->items.count(), 1);
    EXPECT_EQ(label(0), QStringLiteral("Text  V1"));
    // Saved through the dialog, the opening goes on.
    host.savePath = dir.filePath("vertical.VK3");
    cmds->keyPress(15);
    EXPECT_EQ(host.saveDialogs, 3);
    EXPECT_TRUE(QFileInfo::exists(host.savePath));
    EXPECT_EQ(host.openDialogs, 1);
    ASSERT_EQ(app->items.count(), 3);
    EXPECT_EQ(app->items.ListIndex, 0);
    EXPECT_EQ(app->items.Int_First_Item, 0);
    // Item 2 was marked with red 3, so both the pictures and their order survived saving and
    // loading.
    EXPECT_EQ(pixelRed(app->items.picture(2).pixel(0, 0)), 3);
    EXPECT_EQ(app->module.Str_SavePatch, host.openPath);

    // A file that is not a project says so and changes nothing.
    QFile bad(dir.filePath("bad.VK3"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Text that resembles a header but is not a project the loader accepts.
    bad.write("3d led vesmor kelt v 13.00 and more");
    bad.close();
    host.openPath = bad.fileName();
    cmds->Img_Button_Click(BtnOpen);
    ASSERT_EQ(host.texts.size(), 1);
    EXPECT_EQ(host.texts[0], QStringLiteral(" This File Cannot Load "));
    EXPECT_EQ(app->items.count(), 3);
    // The path must still name the loaded project, or the next save would write over the rejected
    // file.
    EXPECT_EQ(app->module.Str_SavePatch, dir.filePath("show.VK3"));
}

// The board size is stored in the project. The settings go back to 64 x 16 after saving, so the
// 128 x 32 seen later can only come from the file. Its zoom of 6 gives a picture 128 * 6 = 768
// wide.
TEST_F(MainCommandsTest, OpeningAProjectForAnotherBoardRedoesTheLayout)
{
    addItems(1);
    app->settings.Width = 128;
    app->settings.Height = 32;
    host.savePath = dir.filePath("big.VK3");
    ASSERT_TRUE(cmds->Save_Project());
    app->settings.Width = 64;
    app->settings.Height = 16;
    cmds->Chang_Size_Tablo();
    EXPECT_EQ(cmds->layout().zoom, 10);

    host.openPath = host.savePath;
    cmds->Open_Project(false);
    EXPECT_EQ(app->settings.Width, 128);
    EXPECT_EQ(cmds->layout().zoom, 6);
    EXPECT_EQ(app->main.surfaces.Pic_Zoom.width(), 768);
    EXPECT_EQ(app->frame.surfaces.Pic_Show.width(), 128);
}

TEST_F(MainCommandsTest, NewBoardSizeOffersToSaveUnsavedWorkFirst)
{
    addItems(2);
    host.settingsDialog = [this] { app->settings.Width = 128; };
    host.savePath = dir.filePath("before-resize.VK3");
    cmds->keyDown(Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_TRUE(QFileInfo::exists(host.savePath));
    EXPECT_EQ(app->items.count(), 0);
    EXPECT_EQ(cmds->layout().playBox.w, 128 * cmds->layout().zoom);

    // The same size keeps the list; a refused access code changes nothing.
    addItems(2);
    host.settingsDialog = [] {};
    cmds->settingsCommand();
    EXPECT_EQ(app->items.count(), 2);
    host.accessAccepted = false;
    host.settingsDialog = [this] { app->settings.Width = 32; };
    cmds->settingsCommand();
    EXPECT_EQ(app->settings.Width, 128);
    EXPECT_EQ(app->items.count(), 2);
}

// unload returns whether the window may close. A successful save clears the changed flag, so the
// second call returns true without asking.
TEST_F(MainCommandsTest, ClosingSavesAChangedProject)
{
    addItems(1);
    host.savePath = dir.filePath("closing.VK3");
    EXPECT_TRUE(cmds->unload());
    EXPECT_TRUE(QFileInfo::exists(host.savePath));
    host.saveDialogs = 0;
    EXPECT_TRUE(cmds->unload());   // nothing changed since
    EXPECT_EQ(host.saveDialogs, 0);
}

// An empty save path plays Cancel, which has to stop closing and New without losing items or the
// changed flag. saveDialogs runs through the whole test: three cancelled dialogs, a fourth that
// saves, and a fifth only after the remembered file could not be written.
TEST_F(MainCommandsTest, CancellingTheSaveBeforeClosingOrNewKeepsTheWork)
{
    app->settings.Zaban = LangFarsi;
    addItems(2);
    host.savePath.clear();  // the user cancels every Save dialog
    EXPECT_FALSE(cmds->unload());
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_EQ(host.saveTitle, QStringLiteral("ابتدا پروژه فعلی را ذخیره کنید"));
    EXPECT_EQ(app->items.count(), 2);
    EXPECT_NE(app->main.Bol_Change_Project, FlagFalse);

    // New on unsaved items without a file asks first; Cancel cancels New.
    cmds->Img_Button_Click(BtnNew);
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_EQ(app->items.count(), 2);
    cmds->keyPress(14);  // Ctrl+N
    EXPECT_EQ(host.saveDialogs, 3);
    EXPECT_EQ(app->items.count(), 2);

    // Saved there, New goes on; the empty project is unchanged, so neither
    // closing nor Open offers to save it.
    app->settings.Zaban = LangEnglish;
    host.savePath = dir.filePath("kept.VK3");
    cmds->Img_Button_Click(BtnNew);
    EXPECT_EQ(host.saveDialogs, 4);
    EXPECT_TRUE(QFileInfo::exists(host.savePath));
    EXPECT_EQ(app->items.count(), 0);
    EXPECT_EQ(app->main.Bol_Change_Project, FlagFalse);
    // An empty path cancels the Open dialog, so this click only shows that no save was offered
    // first.
    host.openPath.clear();
    cmds->Img_Button_Click(BtnOpen);
    EXPECT_TRUE(cmds->unload());
    EXPECT_EQ(host.saveDialogs, 4);

    // New with a file saves to it without a question.
    host.openPath = host.savePath;
    cmds->Open_Project(false);
    ASSERT_EQ(app->items.count(), 2);
    addItems(1);
    // The path came from opening the file, so the changed project is written there and the count
    // stays at 4.
    cmds->New_Project();
    EXPECT_EQ(host.saveDialogs, 4);
    EXPECT_EQ(app->items.count(), 0);
    EXPECT_TRUE(cmds->unload());

    // A file that cannot be written keeps the window open and forgets the
    // file, so that the next try asks where to save.
    addItems(1);
    app->module.Str_SavePatch = dir.filePath("no-such-folder/show.VK3");
    host.savePath.clear();
    // The remembered path is tried without a dialog; the failure shows a text and clears the path.
    // Only the second unload asks, which takes the count to 5, and the empty savePath cancels it.
    EXPECT_FALSE(cmds->unload());
    EXPECT_EQ(host.texts.size(), 1);
    EXPECT_TRUE(app->module.Str_SavePatch.isEmpty());
    EXPECT_FALSE(cmds->unload());
    EXPECT_EQ(host.saveDialogs, 5);
    EXPECT_EQ(app->items.count(), 1);
}

// A folder counts only if it exists. The "gone" folder is never created, so those cases fall
// through to the next choice and finally to the home folder.
TEST_F(MainCommandsTest, FileDialogsStartInTheProjectsFolderElseTheLastElseHome)
{
    QDir(dir.path()).mkpath("shows/old");
    const QString shows = dir.filePath("shows");
    const struct {
        QString project, last, expected;
    } cases[] = {
        {shows + "/a.VK3", dir.filePath("shows/old"), shows},
        {QString(), dir.filePath("shows/old"), dir.filePath("shows/old")},
        {dir.filePath("gone/a.VK3"), shows, shows},
        {QString(), dir.filePath("gone"), QDir::homePath()},
        {QString(), QString(), QDir::homePath()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(projectDialogFolder(c.project, c.last), c.expected) << c.project.toStdString();

    // The commands remember the folder of the last file chosen.
    addItems(1);
    host.savePath = shows + "/first.VK3";
    ASSERT_TRUE(cmds->Save_Project());
    EXPECT_EQ(host.dialogFolder, QDir::homePath());
    host.openPath = host.savePath;
    cmds->Img_Button_Click(BtnOpen);
    EXPECT_EQ(host.dialogFolder, shows);
    cmds->New_Project();
    addItems(1);
    host.savePath = dir.filePath("second.VK3");
    ASSERT_TRUE(cmds->Save_Project());
    // New cleared the project path, so the remembered folder decides. The dialog opens in it
    // before the new file is chosen, which is why dir itself does not appear here.
    EXPECT_EQ(host.dialogFolder, shows);
}

// Open_Project(false) asks for a file through the dialog, while Open_Project(true) takes the path
// already in Str_SavePatch. The language is stored in the project, and loading one that differs
// tells the host once.
TEST_F(MainCommandsTest, AProjectInAnotherLanguageChangesTheLanguageAndACardFileIsNamed)
{
    addItems(1);
    app->settings.Zaban = LangArabic;
    host.savePath = dir.filePath("arabic.VK3");
    ASSERT_TRUE(cmds->Save_Project());
    app->settings.Zaban = LangEnglish;
    host.openPath = host.savePath;
    cmds->Open_Project(false);
    EXPECT_EQ(app->settings.Zaban, LangArabic);
    EXPECT_EQ(host.languageChanges, 1);

    // A card handed over on the command line, as the desktop does.
    QFile card(dir.filePath("3DMMC.3D"));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write(QByteArray("VESMOR ") + QByteArray(400, '\x01'));
    card.close();
    app->settings.Zaban = LangEnglish;
    app->module.Str_SavePatch = card.fileName();
    cmds->Open_Project(true);
    ASSERT_EQ(host.texts.size(), 1);
    EXPECT_TRUE(host.texts[0].startsWith(QStringLiteral("3DMMC.3D is a card file for the board, not a project")))
        << host.texts[0].toStdString();
    EXPECT_EQ(app->items.count(), 1);
    // The path is dropped with the refusal, so a later save cannot write a project over the card
    // file.
    EXPECT_TRUE(app->module.Str_SavePatch.isEmpty());
    // Still 1 from the Arabic project: a refused file leaves the language alone.
    EXPECT_EQ(host.languageChanges, 1);
}

// Hiding the button is not enough, since the click handler and the Alt+O key can be reached
// without it; both must leave the list empty. The layout is redone after the model changes because
// the button's visibility is worked out there.
TEST_F(MainCommandsTest, ClockButtonIsRefusedForControllerModelFour)
{
    app->settings.MainBoard = 4;
    cmds->Chang_Size_Tablo();
    EXPECT_FALSE(cmds->layout().clockButtonVisible);
    cmds->Img_Button_Click(BtnAddClock);
    EXPECT_EQ(app->items.count(), 0);
    cmds->keyDown(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(app->items.count(), 0);
}

} // namespace

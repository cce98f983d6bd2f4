/*
 * Checks the shared start-up and form helpers against temporary folders and fresh state objects.
 * The combo completion depends only on its arguments: the list, the typed text and the key code.
 * The folder, drag and font helpers work through a ModuleState owned by the caller, and FindPaths
 * and HideNimazFolder need its paths filled in first.
 */
#include "foundation/SharedServices.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

TEST(ComboAutoComplete, CompletesTheFirstMatchIgnoringCase)
{
    const QStringList fonts{"Tahoma", "Arial", "Arial Black"};
    // Tahoma at index 0 does not start with the typed text, so Arial at 1 wins before Arial Black
    // at 2. The selection starts after the 2 typed characters.
    const auto c = ComboAutoComplete(fonts, "ar", 'R');
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->index, 1);
    EXPECT_EQ(c->text, "Arial");
    EXPECT_EQ(c->selStart, 2);
    EXPECT_EQ(c->text.mid(c->selStart, c->selLength), "ial");
    EXPECT_FALSE(ComboAutoComplete(fonts, "xyz", 'Z').has_value());
    // An empty text is a prefix of the first entry, so index 0 is the result rather than no match.
    const auto empty = ComboAutoComplete(fonts, "", 'A');
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->index, 0);
}

TEST(ComboAutoComplete, EditingKeysNeverComplete)
{
    const QStringList fonts{"Tahoma"};
    for (int key : {0, 8, 33, 34, 35, 36, 37, 38, 39, 40, 46})
        EXPECT_FALSE(ComboAutoComplete(fonts, "t", key).has_value()) << key;
    // The text is the same as in the loop, so the key code alone decides; 41 lies just past the
    // refused run 33 to 40.
    EXPECT_TRUE(ComboAutoComplete(fonts, "t", 41).has_value());
}

TEST(SharedServices, FindPathsEmptiesTheScratchFolderOfAFormerRun)
{
    QTemporaryDir root;
    ModuleState state;
    state.paths = Paths::under(root.path());
    ASSERT_TRUE(FindPaths(state));
    EXPECT_TRUE(state.Str_WorkPath.endsWith("VESMOR KELT/3D Display/"));
    EXPECT_TRUE(folderExists(state.Str_WorkPath));
    QFile left(state.Str_WorkPath + "VK_ImgShift");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    // A second state on the same paths plays the next run, which must not find the file left
    // above.
    ModuleState second;
    second.paths = state.paths;
    ASSERT_TRUE(FindPaths(second));
    EXPECT_FALSE(fileExists(second.Str_WorkPath + "VK_ImgShift"));
    EXPECT_TRUE(second.Str_NimazPath.endsWith("/Nimaz/"));
    EXPECT_FALSE(second.Str_DesktopPath.endsWith('/'));
}

TEST(SharedServices, DragFollowsThePointer)
{
    ModuleState s;
    EXPECT_FALSE(dragMove(s, 100, 100, 5, 5).has_value());
    dragPress(s, 10, 20);
    EXPECT_EQ(s.Bol_FormDrag, FlagTrue);
    // The result is the form position plus the pointer's way since the press: 100 + 15 - 10 = 105
    // and 100 + 18 - 20 = 98.
    const auto m = dragMove(s, 100, 100, 15, 18);
    ASSERT_TRUE(m.has_value());
    EXPECT_DOUBLE_EQ(m->left, 105);
    EXPECT_DOUBLE_EQ(m->top, 98);
    dragRelease(s);
    EXPECT_FALSE(dragMove(s, 100, 100, 15, 18).has_value());
}

TEST(SharedServices, FontListEndsWithAnEmptyEntry)
{
    ModuleState s;
    CreateFontList(s);
    EXPECT_GT(s.Int_FontCount, 0);
    // The count leaves out the closing empty entry, so font names end at index Int_FontCount - 1.
    ASSERT_EQ(s.FontList.size(), s.Int_FontCount + 1);
    EXPECT_TRUE(s.FontList.last().isEmpty());
}

TEST(SharedServices, MissingBackgroundFolderIsNoError)
{
    QTemporaryDir root;
    ModuleState s;
    s.paths = Paths::under(root.path());
    EXPECT_TRUE(HideNimazFolder(s));
    ASSERT_TRUE(createFolder(s.paths.share("Nimaz")));
    EXPECT_TRUE(HideNimazFolder(s));
    EXPECT_FALSE(QFile::permissions(s.paths.share("Nimaz")) & QFile::WriteOwner);
    // Write permission is given back so that the temporary folder can be removed at the end of the
    // test.
    QFile::setPermissions(s.paths.share("Nimaz"), QFile::permissions(s.paths.share("Nimaz")) | QFile::WriteOwner);
}

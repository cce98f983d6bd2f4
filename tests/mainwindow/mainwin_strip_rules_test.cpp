// Rules of the list strip and the keyboard map that need no window.
#include "mainwindow/KeyMap.h"
#include "model/StripRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

// The first three values go into alignStripWindow; F and S are the first item and the slot it must
// leave in the selection.
struct WindowCase {
    int N, listIndex, slotBefore;
    int F, S;
};

class StripWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(StripWindow, SelectedItemKeepsItsSlotWhereTheListAllows)
{
    const WindowCase c = GetParam();
    StripSelection sel;
    sel.Int_Select_Slot = std::int16_t(c.slotBefore);
    alignStripWindow(sel, c.N, c.listIndex);
    EXPECT_EQ(sel.Int_First_Item, c.F);
    EXPECT_EQ(sel.Int_Select_Slot, c.S);
    // This holds in every row, also with nothing selected, where the result is 0 + 5.
    EXPECT_EQ(sel.Int_Select_Item, c.F + c.S);
}

// The first item is the list index less the old slot, kept between 0 and the last start that still
// fills eight slots. For 20 items and index 19, 19 - 0 is lowered to 12 and the slot becomes 7.
// For 7 items, 6 - 7 = -1 is raised to 0 and the slot becomes 6. With index -1 the slot is left as
// it was.
INSTANTIATE_TEST_SUITE_P(Cases, StripWindow,
                         ::testing::Values(WindowCase{20, 19, 0, 12, 7},   // the window stops at the end
                                           WindowCase{7, 6, 7, 0, 6},      // and at the start
                                           WindowCase{20, 10, 3, 7, 3},    // the slot is kept
                                           WindowCase{1, 0, 0, 0, 0},
                                           WindowCase{0, -1, 5, 0, 5}));   // nothing selected

TEST(KindTabs, EachKindShowsItsTabsAndFlags)
{
    const KindTabs clock = kindTabs(ItemKind::Clock);
    // The position in the array is the tab number: a clock shows tabs 0 and 7 only.
    EXPECT_EQ(clock.visible, (std::array<bool, 9>{true, false, false, false, false, false, false, true, false}));
    EXPECT_FALSE(clock.cheshmak || clock.cheshmakCenter);

    const KindTabs input = kindTabs(ItemKind::Input);
    EXPECT_EQ(input.visible, (std::array<bool, 9>{true, false, false, false, false, true, true, true, true}));
    // A text tab that was showing gives way to the input-file tab; tab 5 stays.
    EXPECT_EQ(tabAfterSelection(1, input), 8);
    EXPECT_EQ(tabAfterSelection(5, input), 5);

    const KindTabs twoPart = kindTabs(ItemKind::TextCH);
    EXPECT_TRUE(twoPart.cheshmak && twoPart.cheshmakCenter);
    // Tab 2 is a text tab too, but for this kind the replacement is tab 3, so the fallback depends
    // on the kind and is not one fixed number.
    EXPECT_EQ(tabAfterSelection(2, twoPart), 3);

    const KindTabs unknown = kindTabs(ItemKind::Unknown);
    // An unknown kind leaves the current tab alone.
    EXPECT_EQ(tabAfterSelection(4, unknown), 4);
    EXPECT_FALSE(unknown.cheshmak || unknown.cheshmakCenter);
}

TEST(KindTabs, VisibleTabsArePackedFromTheLeft)
{
    std::array<int, 9> widths;
    widths.fill(90);
    const auto lefts = packTabs(kindTabs(ItemKind::Clock).visible, widths, 175);
    EXPECT_EQ(lefts[0], 175);
    // Tab 7 follows tab 0 directly, at 175 + 90, because hidden tabs take up no room. They get -1,
    // which is no position and must not be used to place a tab.
    EXPECT_EQ(lefts[7], 265);
    EXPECT_EQ(lefts[1], -1);
}

TEST(StatusLine, PrefixByTabAndNameByKind)
{
    // The comparison is exact, including the double space before the closing bracket.
    EXPECT_EQ(statusLine(ItemKind::TextH, 1), QStringLiteral("[ عمليات افکت گذاري بر روي متن افقي  ]"));
    // A clock adds no name of its own, so the prefix runs straight into the bracket.
    EXPECT_EQ(statusLine(ItemKind::Clock, 0), QStringLiteral("[ افزودن زمينه به  ]"));
    EXPECT_EQ(statusLine(ItemKind::Input, 8), QStringLiteral("[ تنظيمات فايل ورودي ]"));
    // A tab number without a text leaves the brackets empty.
    EXPECT_EQ(statusLine(ItemKind::TextM, 42), QStringLiteral("[  ]"));
}

TEST(Thumbnails, CentredBelowTheCaptionAndCutWhenTooLarge)
{
    const Point small = thumbPlace(160, 120, 20, 64, 32);
    // Across, (160 - 64) / 2 = 48. Down, the caption's 20 pixels are taken off first: (120 - 20 -
    // 32) / 2 + 20 = 54.
    EXPECT_EQ(small, (Point{48, 54}));
    EXPECT_FALSE(thumbIsCut(small, 20));
    // thumbIsCut sees only the place and the caption height. A width of 200 gives x = -20, left of
    // the slot; a height of 128 gives y = 6, inside the caption. Either one counts as cut.
    EXPECT_TRUE(thumbIsCut(thumbPlace(160, 120, 20, 200, 32), 20));
    EXPECT_TRUE(thumbIsCut(thumbPlace(160, 120, 20, 64, 128), 20));
    EXPECT_EQ(thumbTooltip(64, 32), QStringLiteral("64W * 32H"));
}

TEST(Thumbnails, InputItemShowsTheFirstFrameOfItsSheet)
{
    Surface sheet(64, 16, colors::Black);
    sheet.fillRect(0, 0, 32, 16, makePixel(0, 255, 0));   // frame 1 green
    sheet.fillRect(32, 0, 32, 16, makePixel(255, 0, 0));  // frame 2 red
    const Surface thumb = slotThumbnail(ItemKind::Input, sheet, 32, 16);
    ASSERT_EQ(thumb.width(), 32);
    // The last pixel of frame 1 is checked because the next column already belongs to the red
    // frame.
    EXPECT_EQ(thumb.pixel(31, 15), makePixel(0, 255, 0));
    // Other kinds have no frames, so the whole picture is kept.
    EXPECT_EQ(slotThumbnail(ItemKind::TextH, sheet, 32, 16).width(), 64);
}

TEST(ContextMenu, StaysInsideTheStripAtItsRightEnd)
{
    // The menu opens upwards from the mouse: its bottom edge is at 600 + 20 + 30 = 650 and its top
    // at 523.
    EXPECT_EQ(contextMenuPlace(100, 20, 600, 1000, 10, 30, 127, 127), (Point{110, 600 + 20 + 30 - 127}));
    // The mouse is at 900 + 50 = 950, and 127 more would pass the strip's end at 1000, so the menu
    // is moved back to 873.
    EXPECT_EQ(contextMenuPlace(900, 20, 600, 1000, 50, 30, 127, 127).x, 1000 - 127);
}

TEST(HalfBright, HalvesEveryColourByteRoundingDown)
{
    Surface s(2, 1);
    // Odd values show that each byte is halved by itself. Shifting the packed pixel without a mask
    // would carry the low bit of one byte into the top of its neighbour.
    s.setPixel(0, 0, makePixel(255, 3, 128));
    s.setPixel(1, 0, makePixel(1, 0, 77));
    const Surface h = halfBright(s);
    EXPECT_EQ(h.pixel(0, 0), makePixel(127, 1, 64));
    EXPECT_EQ(h.pixel(1, 0), makePixel(0, 0, 38));
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers mods;
    KeyCommand command;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// Modifiers must match exactly, with one exception: the keypad flag is ignored. Qt sets it for
// keypad keys, and on macOS for the arrow keys as well, so comparing it would leave those arrows
// dead. An added Shift does count and turns Ctrl+S and Delete into None.
TEST_P(KeyTable, MapsByExactModifierState)
{
    const KeyCase c = GetParam();
    EXPECT_EQ(keyDownCommand(c.key, c.mods), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(KeyCase{Qt::Key_End, Qt::NoModifier, KeyCommand::End},
                      KeyCase{Qt::Key_Home, Qt::NoModifier, KeyCommand::Home},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, KeyCommand::Left},
                      KeyCase{Qt::Key_Right, Qt::KeypadModifier, KeyCommand::Right},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, KeyCommand::Delete},
                      KeyCase{Qt::Key_F5, Qt::NoModifier, KeyCommand::CreateCard},
                      KeyCase{Qt::Key_F12, Qt::NoModifier, KeyCommand::Settings},
                      KeyCase{Qt::Key_Escape, Qt::NoModifier, KeyCommand::Escape},
                      KeyCase{Qt::Key_H, Qt::AltModifier, KeyCommand::AddHorizontal},
                      KeyCase{Qt::Key_V, Qt::AltModifier, KeyCommand::AddVertical},
                      // Alt+S adds a centred text; it does not save.
                      KeyCase{Qt::Key_S, Qt::AltModifier, KeyCommand::AddSpecial},
                      KeyCase{Qt::Key_F, Qt::AltModifier, KeyCommand::AddInput},
                      KeyCase{Qt::Key_O, Qt::AltModifier, KeyCommand::AddClock},
                      KeyCase{Qt::Key_F4, Qt::AltModifier, KeyCommand::Close},
                      KeyCase{Qt::Key_Left, Qt::ControlModifier, KeyCommand::MoveToStart},
                      KeyCase{Qt::Key_Right, Qt::ControlModifier, KeyCommand::MoveToEnd},
                      KeyCase{Qt::Key_S, Qt::ControlModifier, KeyCommand::Save},
                      // Other combinations do nothing.
                      KeyCase{Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, KeyCommand::None},
                      KeyCase{Qt::Key_H, Qt::NoModifier, KeyCommand::None},
                      KeyCase{Qt::Key_Delete, Qt::ShiftModifier, KeyCommand::None}));

TEST(KeyMap, TypedControlCharactersAndTheButtonsTheKeysStandFor)
{
    // Control characters number the letters from 1, so 14 is Ctrl+N and 15 is Ctrl+O. Code 1 is
    // Ctrl+A, which saves as well; Ctrl+S is mapped by keyDownCommand.
    EXPECT_EQ(keyPressCommand(1), KeyCommand::Save);
    EXPECT_EQ(keyPressCommand(14), KeyCommand::New);
    EXPECT_EQ(keyPressCommand(15), KeyCommand::Open);
    EXPECT_EQ(keyPressCommand('a'), KeyCommand::None);
    EXPECT_EQ(buttonOf(KeyCommand::AddSpecial), 2);
    EXPECT_EQ(buttonOf(KeyCommand::AddClock), 5);
    EXPECT_EQ(buttonOf(KeyCommand::Settings), 14);
    // buttonOf and windowKeyOf number separately: 2 stands for AddSpecial in one and for Delete in
    // the other, so their results must not be mixed.
    EXPECT_EQ(windowKeyOf(KeyCommand::Delete), 2);
    EXPECT_EQ(windowKeyOf(KeyCommand::MoveToEnd), 4);
}

} // namespace

TEST(StripRulesLanguages, TheStatusLineSpeaksEachLanguage)
{
    // Farsi as the program has always written it, with "افزودن" spelt right.
    EXPECT_EQ(statusLine(ItemKind::TextH, 6, LangFarsi), QStringLiteral("[ افزودن انيميشن به متن افقي  ]"));
    // Leaving out the language means Farsi.
    EXPECT_EQ(statusLine(ItemKind::TextV, 6), statusLine(ItemKind::TextV, 6, LangFarsi));
    EXPECT_EQ(statusLine(ItemKind::TextH, 0, LangEnglish), QStringLiteral("[ Add a background to the horizontal text  ]"));
    EXPECT_EQ(statusLine(ItemKind::Input, 8, LangTurkish), QStringLiteral("[ Giriş dosyası ayarları ]"));
    EXPECT_EQ(statusLine(ItemKind::TextM, 3, LangArabic), QStringLiteral("[ تطبيق التأثيرات على نص متعدد الصفحات ]"));
    // Empty brackets are the answer for a tab without a text, so this finds a gap in any
    // language's table for tabs 0 to 8.
    for (int lang = 0; lang < LanguageCount; ++lang)
        for (int tab = 0; tab <= 8; ++tab)
            EXPECT_NE(statusLine(ItemKind::TextC, tab, lang), QStringLiteral("[  ]")) << lang << ' ' << tab;
}

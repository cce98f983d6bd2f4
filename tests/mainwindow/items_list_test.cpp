// The display list: adding, selecting, deleting and moving items with their
// labels, records and pictures kept in step.
#include "model/ItemList.h"

#include "platform/System.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>

using namespace px;

namespace {

// Fixture whose tests share one list, one beep counter and a table of marks. A mark is a number
// given to an item and stored in both its record and its picture, so a label that parts from
// either of them shows up as a mismatch.
class ItemListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler captures this fixture, so TearDown has to replace it; a beep after the
        // fixture is gone would otherwise write to a dead object.
        setBeepHandler([this] { ++beeps; });
        MegdarAvalieh(list, main);
    }
    void TearDown() override { setBeepHandler({}); }

    // Adds an item and gives it a picture and a record value that identify it.
    void add(ItemKind kind = ItemKind::TextH)
    {
        ASSERT_TRUE(addItem(list, main, kind, settings));
        // addItem leaves the new item selected, so this row is right even when the item went into
        // the middle of the list.
        const int k = list.ListIndex;
        // Marks start at 1 and only grow, so two items never share one, and none equals the 0 of
        // an unmarked record.
        const int mark = ++marks;
        list.record(k).KeyBackgrund = std::int16_t(mark);
        // The mark becomes the picture's width: the third item gets a picture 3 wide, which
        // picture(k).width() can then identify.
        replaceItemPicture(list, k, Surface(mark, 3, makePixel(mark, 0, 0)));
        markOf[list.LST_Add[k]] = mark;
    }

    // Every label still travels with its own record and picture, and the
    // image list keeps its size with the blank template last.
    void expectInStep() const
    {
        for (int k = 0; k < list.count(); ++k) {
            const QString label = list.LST_Add[k];
            // The record pads its name with blanks to ten characters while the list label has no
            // padding, hence the trimming.
            EXPECT_EQ(list.record(k).itemName().trimmed(), label.trimmed()) << k;
            const auto it = markOf.find(label);
            // Stops here for a label that add() did not register, before the end iterator is read
            // below.
            ASSERT_NE(it, markOf.end()) << label.toStdString();
            EXPECT_EQ(list.record(k).KeyBackgrund, it->second) << k;
            EXPECT_EQ(list.picture(k).width(), it->second) << k;
        }
        // The store has a fixed size, whatever the number of items; moving pictures must neither
        // grow nor shrink it.
        ASSERT_EQ(list.ImgLst_ALL_Item_OrginalPic.size(), std::size_t(ItemList::PictureCount));
        EXPECT_EQ(list.ImgLst_ALL_Item_OrginalPic.back(), blankItemPicture());
    }

    QStringList labels() const { return list.LST_Add; }

    // item is the row in the list, first the row at the top of the visible window and slot the
    // place inside that window, so item equals first plus slot.
    void expectSelection(int item, int first, int slot) const
    {
        EXPECT_EQ(list.ListIndex, item);
        EXPECT_EQ(list.Int_Select_Item, item);
        EXPECT_EQ(list.Int_First_Item, first);
        EXPECT_EQ(list.Int_Select_Slot, slot);
    }

    ItemList list;
    MainState main;
    TabloSettings settings;
    int beeps = 0;
    int marks = 0;
    // Keyed by label. Serial numbers are not given out twice, so the entry of a deleted item can
    // stay without matching a later one.
    std::map<QString, int> markOf;
};

} // namespace

TEST_F(ItemListTest, StartsWithBorderSidesOnStartOptionAndThreeDLevelTwoAndBlankPictures)
{
    LstItem expected;
    expected.CharchobLeft = expected.CharchobRight = expected.CharchobTop = expected.CharchobDown = 1;
    expected.StartTxt = 1;
    expected.Effectl3D = 2;
    // SetUp has already initialised the list, so these values are spoiled first; otherwise the
    // second call could do nothing and still pass.
    list.LST[7].CountRepet = 9;  // leftovers are cleared
    main.Int_Zaman_Maks_Avalyeh = 3;
    main.Int_Tab_Select = 5;
    main.surfaces.Pic_TXT.load(Surface(5, 5, colors::White));
    MegdarAvalieh(list, main);
    ASSERT_EQ(list.LST.size(), std::size_t(ItemList::RecordCount));
    for (const LstItem& r : list.LST)
        ASSERT_EQ(r, expected);
    for (const Surface& s : list.ImgLst_ALL_Item_OrginalPic)
        ASSERT_EQ(s, Surface(32, 32, colors::Black));
    EXPECT_EQ(list.ImgLst_ALL_Item_OrginalPic.size(), 256u);
    EXPECT_EQ(main.Int_Zaman_Maks_Avalyeh, 10);
    EXPECT_EQ(main.Int_Tab_Select, 1);
    EXPECT_EQ(main.surfaces.Pic_TXT.image, Surface(32, 32, colors::Black));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.ListIndex, -1);
}

TEST_F(ItemListTest, FirstItemGoesToRowZeroSlotZeroAsACopyOfTheTemplate)
{
    list.templateRecord().KeyHorizantal = 5;
    list.templateRecord().HorizantalLeftRight = 1;
    // CenterMaks of a new item comes from this value and not from the template, so 25 must turn up
    // in the record.
    main.Int_Zaman_Maks_Avalyeh = 25;
    ASSERT_TRUE(addItem(list, main, ItemKind::TextH, settings));

    EXPECT_EQ(labels(), QStringList{"Text  H1"});
    expectSelection(0, 0, 0);
    // Apart from the name and CenterMaks, the new record has to equal the template in each field.
    LstItem expected = list.templateRecord();
    expected.setItemName("Text  H1");
    expected.CenterMaks = 25;
    EXPECT_EQ(list.record(0), expected);
    EXPECT_EQ(list.record(0).itemName(), QString("Text  H1  "));
    EXPECT_EQ(list.picture(0), blankItemPicture());
    EXPECT_EQ(main.Bol_Change_Project, FlagTrue);
    EXPECT_EQ(list.Byt_Count_Item[0], 1);
}

TEST_F(ItemListTest, EachKindCountsItsOwnSerialNumbersAndDeletionNeverLowersThem)
{
    for (int k = 0; k < ItemKindCount; ++k)
        ASSERT_TRUE(addItem(list, main, ItemKind(k), settings));
    // Serial numbers run per kind, so all seven items get number 1.
    EXPECT_EQ(labels(), (QStringList{"Text  H1", "Text  V1", "Text  C1", "Text CH1", "Clock  1", "Text  M1", "Input  1"}));

    // Removes Text  H1, the only item of its kind. The next one still becomes H2, because the
    // counter goes from 1 to 2 regardless of deletions.
    ASSERT_TRUE(deleteItem(list, 0));
    ASSERT_TRUE(addItem(list, main, ItemKind::TextH, settings));
    EXPECT_TRUE(labels().contains("Text  H2"));
    EXPECT_EQ(list.Byt_Count_Item[0], 2);
    EXPECT_EQ(beeps, 0);
}

TEST_F(ItemListTest, TheCounterStopsAtTwoHundredFiftyFiveAndTheListAtOneHundredItems)
{
    list.Byt_Count_Item[2] = 254;
    ASSERT_TRUE(addItem(list, main, ItemKind::TextC, settings));
    // Seven characters of kind and three digits fill the ten-character name exactly, so 255 fits
    // without padding or cutting.
    EXPECT_EQ(list.LST_Add.last(), QString("Text  C255"));
    EXPECT_EQ(list.record(0).itemName(), QString("Text  C255"));

    // A copy of the whole list, to show that a refused add changes neither the labels nor the
    // counters.
    const ItemList before = list;
    EXPECT_FALSE(addItem(list, main, ItemKind::TextC, settings));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(list.LST_Add, before.LST_Add);
    EXPECT_EQ(list.Byt_Count_Item, before.Byt_Count_Item);

    // One item exists already, so this adds 99 of another kind. Their counter stays far below 255,
    // which leaves the list length as the reason for the next refusal.
    while (list.count() < ItemList::MaxItems)
        ASSERT_TRUE(addItem(list, main, ItemKind::TextV, settings));
    const ItemList full = list;
    EXPECT_FALSE(addItem(list, main, ItemKind::TextV, settings));
    EXPECT_FALSE(insertItem(list, main, "Text  V999"));
    // One beep from the used-up counter and one from each of the two calls on the full list.
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(list.count(), ItemList::MaxItems);
    EXPECT_EQ(list.Byt_Count_Item, full.Byt_Count_Item);
    EXPECT_EQ(list.LST, full.LST);
}

TEST_F(ItemListTest, AClockItemStartsAtTheLastProvinceAndCity)
{
    settings.LastOstan = 7;
    settings.LastCity = 12;
    ASSERT_TRUE(addItem(list, main, ItemKind::Clock, settings));
    EXPECT_EQ(list.record(0).Ostan, 7);
    EXPECT_EQ(list.record(0).City, 12);
    EXPECT_EQ(list.templateRecord().Ostan, 7);  // the template keeps them
    // Not a clock, yet it gets the same city: the clock wrote its place into the template, and
    // later items are copied from there.
    ASSERT_TRUE(addItem(list, main, ItemKind::TextH, settings));
    EXPECT_EQ(list.record(1).City, 12);
}

TEST_F(ItemListTest, AddingInTheMiddleShiftsTheLaterRecordsAndPictures)
{
    for (int i = 0; i < 4; ++i)
        add();
    // Selects row 1, so the new item goes in behind it at row 2 and the old rows 2 and 3 move to 3
    // and 4.
    pressSlot(list, 1);
    ASSERT_TRUE(addItem(list, main, ItemKind::TextM, settings));
    EXPECT_EQ(labels(), (QStringList{"Text  H1", "Text  H2", "Text  M1", "Text  H3", "Text  H4"}));
    expectSelection(2, 0, 2);
    EXPECT_EQ(list.picture(2), blankItemPicture());
    // H3 had mark 3 in this row; 0 shows that the record was filled from the template and not left
    // over from the shift.
    EXPECT_EQ(list.record(2).KeyBackgrund, 0);
    markOf["Text  M1"] = 0;
    EXPECT_EQ(list.record(2).itemName(), QString("Text  M1  "));
    for (int k : {0, 1, 3, 4})
        EXPECT_EQ(list.picture(k).width(), markOf[list.LST_Add[k]]);
}

TEST_F(ItemListTest, AddingAfterSlotSevenScrollsTheWindowByOne)
{
    for (int i = 0; i < 8; ++i)
        add();
    // Eight items fill slots 0 to 7, so the window has not moved yet.
    expectSelection(7, 0, 7);
    add();
    // Row 8 is shown in the last slot, so the top row becomes 8 - 7 = 1.
    expectSelection(8, 1, 7);
    add();
    expectSelection(9, 2, 7);
    expectInStep();
}

TEST_F(ItemListTest, TheWindowKeepsTheSlotWhereTheListAllows)
{
    for (int i = 0; i < 20; ++i)
        add();
    list.ListIndex = 0;
    list.Int_First_Item = 0;
    list.Int_Select_Slot = 0;
    alignWindow(list);
    list.ListIndex = 19;
    alignWindow(list);
    // Keeping slot 0 would put row 19 at the top with empty slots below. The last allowed top row
    // is 20 - 8 = 12, which moves the selection to slot 7.
    expectSelection(19, 12, 7);

    list.ListIndex = 10;
    list.Int_Select_Slot = 3;
    alignWindow(list);
    // Slot 3 can be kept here: 10 - 3 = 7 lies between 0 and 12.
    expectSelection(10, 7, 3);

    ItemList seven;
    for (int i = 0; i < 7; ++i)
        addItem(seven, main, ItemKind::TextH, settings);
    seven.ListIndex = 6;
    seven.Int_Select_Slot = 7;
    alignWindow(seven);
    // Slot 7 would need top row 6 - 7 = -1, so the top stays at 0 and the slot becomes 6.
    EXPECT_EQ(seven.Int_First_Item, 0);
    EXPECT_EQ(seven.Int_Select_Slot, 6);
    EXPECT_EQ(seven.Int_Select_Item, 6);
}

TEST_F(ItemListTest, SelectNextAndGotoHomeSelect)
{
    EXPECT_FALSE(gotoHomeSelect(list));
    EXPECT_FALSE(selectNext(list));
    for (int i = 0; i < 10; ++i)
        add();
    ASSERT_TRUE(gotoHomeSelect(list));
    expectSelection(0, 0, 0);
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(selectNext(list));
    expectSelection(9, 2, 7);
    // On the last row the call fails without wrapping round, and the selection stays as it was.
    EXPECT_FALSE(selectNext(list));
    expectSelection(9, 2, 7);
    ASSERT_TRUE(gotoHomeSelect(list));
    expectSelection(0, 0, 0);
}

TEST_F(ItemListTest, DeletingKeepsTheRowOrFallsBackToTheNewLastItem)
{
    for (int i = 0; i < 8; ++i)
        add();
    ASSERT_TRUE(deleteItem(list, 7));
    expectSelection(6, 0, 6);
    EXPECT_EQ(list.count(), 7);
    expectInStep();

    pressSlot(list, 2);
    ASSERT_TRUE(deleteItem(list, 2));
    // H4 has moved up into row 2 and is now the selected item.
    expectSelection(2, 0, 2);
    EXPECT_EQ(labels(), (QStringList{"Text  H1", "Text  H2", "Text  H4", "Text  H5", "Text  H6", "Text  H7"}));
    expectInStep();
    EXPECT_EQ(beeps, 0);
}

TEST_F(ItemListTest, DeletingTheOnlyItemEmptiesTheListAndAnEmptyListBeeps)
{
    add();
    ASSERT_TRUE(deleteItem(list, 0));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_FALSE(list.hasSelection());
    // With no labels left this checks just the picture store, which keeps its size and its blank
    // last entry.
    expectInStep();

    EXPECT_FALSE(deleteItem(list, 0));
    EXPECT_FALSE(moveItemTowardsEnd(list, 0));
    EXPECT_FALSE(moveItemTowardsStart(list, 0));
    EXPECT_EQ(beeps, 3);
}

TEST_F(ItemListTest, MovesWrapDifferentlyAtTheTwoEnds)
{
    for (int i = 0; i < 5; ++i)
        add();
    const QString A = "Text  H1", B = "Text  H2", C = "Text  H3", D = "Text  H4", E = "Text  H5";

    // From the last row the item swaps places with the first one: A and E change, while B, C and D
    // stay put.
    ASSERT_TRUE(moveItemTowardsEnd(list, 4));
    EXPECT_EQ(labels(), (QStringList{E, B, C, D, A}));
    EXPECT_EQ(list.LST_Add[list.ListIndex], E);
    expectInStep();

    ASSERT_TRUE(moveItemTowardsEnd(list, 4));  // back again
    // From the first row the item goes to the end and the others each move up one row, a rotation
    // and not a swap.
    ASSERT_TRUE(moveItemTowardsStart(list, 0));
    EXPECT_EQ(labels(), (QStringList{B, C, D, E, A}));
    EXPECT_EQ(list.LST_Add[list.ListIndex], A);
    expectSelection(4, 0, 4);
    expectInStep();

    // Away from the ends a move swaps two neighbours: D in row 2 changes with C in row 1, and the
    // selection follows D.
    ASSERT_TRUE(moveItemTowardsStart(list, 2));
    EXPECT_EQ(labels(), (QStringList{B, D, C, E, A}));
    expectSelection(1, 0, 1);
    ASSERT_TRUE(moveItemTowardsEnd(list, 1));
    EXPECT_EQ(labels(), (QStringList{B, C, D, E, A}));
    expectSelection(2, 0, 2);
    expectInStep();
}

TEST_F(ItemListTest, MovesWithOneOrTwoItems)
{
    add();
    // A single item has nowhere to go, but the move still counts as done and returns true.
    ASSERT_TRUE(moveItemTowardsEnd(list, 0));
    ASSERT_TRUE(moveItemTowardsStart(list, 0));
    EXPECT_EQ(labels(), QStringList{"Text  H1"});
    expectInStep();

    add();
    // With two items the swap and the rotation give the same order, so both directions just
    // exchange them.
    ASSERT_TRUE(moveItemTowardsEnd(list, 1));
    EXPECT_EQ(labels(), (QStringList{"Text  H2", "Text  H1"}));
    ASSERT_TRUE(moveItemTowardsStart(list, 0));
    EXPECT_EQ(labels(), (QStringList{"Text  H1", "Text  H2"}));
    EXPECT_EQ(list.ListIndex, 1);
    expectInStep();
}

TEST_F(ItemListTest, AMovedItemKeepsItsSlotWhileTheWindowScrolls)
{
    for (int i = 0; i < 12; ++i)
        add();
    list.ListIndex = 5;
    list.Int_Select_Slot = 3;
    alignWindow(list);
    expectSelection(5, 2, 3);
    ASSERT_TRUE(moveItemTowardsEnd(list, 5));
    // The row and the top row both grow by one, so the item stays in slot 3. Twelve items allow
    // top rows up to 4, so the window has room to follow.
    expectSelection(6, 3, 3);
    ASSERT_TRUE(moveItemTowardsStart(list, 6));
    expectSelection(5, 2, 3);
    expectInStep();
}

TEST_F(ItemListTest, EmptyingTheListKeepsRecordsPicturesAndCounters)
{
    for (int i = 0; i < 3; ++i)
        add();
    const auto records = list.LST;
    emptyList(list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.ListIndex, -1);
    // Emptying drops the labels and the selection; the number of labels, not the stored records,
    // tells how many items exist.
    EXPECT_EQ(list.LST, records);
    EXPECT_EQ(list.picture(1).width(), 2);
    EXPECT_EQ(list.Byt_Count_Item[0], 3);
}

// The project file: its exact layout, round trips, and files that must not
// load (and then change nothing).
#include "model/ProjectFile.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace px;
using namespace px::ProjectLayout;

namespace {

// The fields differ from one another so that swapped ones are noticed, and one reserved byte is
// set to show that bytes without a meaning here survive saving and loading.
TabloSettings boardSettings(std::int16_t width = 128, std::int16_t height = 32, std::int16_t language = LangEnglish)
{
    TabloSettings s;
    s.Width = width;
    s.Height = height;
    s.ColorCount = 1;
    s.CountPower = 2;
    s.ShedatNoor = 80;
    s.Zaban = language;
    s.LastCity = 4;
    s.Reserved3[5] = 0x5A;
    return s;
}

// The colours depend on x, y and the seed in different ways, so swapped axes, swapped colour bytes
// or exchanged pictures all make a comparison fail. The masks keep each value within a byte.
Surface patterned(int w, int h, int seed)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, makePixel((x * 7 + seed) & 0xFF, (y * 13 + seed) & 0xFF, (x + y + seed * 3) & 0xFF));
    return s;
}

// Reads four bytes, lowest first. Each goes through an unsigned byte because char may be signed,
// and 0x80 would otherwise spread ones over the higher bytes. The caller must make sure that at +
// 3 is inside the array.
std::int32_t longAt(const QByteArray& b, qsizetype at)
{
    return std::int32_t(std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8)
                        | (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24));
}

// The reverse of longAt, overwriting four existing bytes in place: 0x80000000 is stored as 00 00
// 00 80.
void putLong(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// check the size or the content.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The end is not included, and an empty range counts as zero.
bool allZero(const QByteArray& b, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

// Gives each test an initialised list, board settings and a temporary folder for projects and
// configuration. The helpers work on these members, so saveAs writes whatever list and settings
// hold at that moment.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The handler is shared by the whole program. TearDown has to reset it, or the silent one
        // would stay for later tests.
        setBeepHandler([] {});
        // Opening a project writes configuration files; this sends them to the temporary folder
        // instead of the user's own.
        state.paths = Paths::under(root.path());
        MegdarAvalieh(list, main);
        settings = boardSettings();
    }
    void TearDown() override { setBeepHandler({}); }

    QString path(const QString& name) const { return root.path() + '/' + name; }

    // Adds an item of `kind` with a picture of w x h.
    void add(ItemKind kind, int w, int h)
    {
        // The new item becomes the selected one, which is why ListIndex names it in the next line.
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(addItem(list, main, kind, settings));
        replaceItemPicture(list, list.ListIndex, patterned(w, h, list.count()));
    }

    // Two items of every kind, with records that use every part of the form.
    void fillProject()
    {
        int n = 0;
        for (int k = 0; k < ItemKindCount; ++k)
            for (int twice = 0; twice < 2; ++twice) {
                // For n = 5 this is 50 x 30: 8 + 40 + 2 across and 13 + 16 + 1 down. Sizes that
                // are no multiple of 8 or 4 would reveal padding or rounding in the file.
                add(ItemKind(k), 8 + 8 * n + n % 3, 13 + 8 * (n % 3) + n % 4);  // odd sizes too
                LstItem& r = list.record(list.ListIndex);
                r.KeyBackgrund = std::int16_t(n);
                // Runs from -3 to 3, so the sign has to survive as well.
                r.SpeedCharchop = std::int16_t(-3 + n % 7);
                r.setText(n % 20, QString::fromUtf8("متن %1 text").arg(n));
                // Values above 255 need both bytes of the field.
                r.TxtLen[std::size_t(n % 20)] = std::int16_t(600 + n);
                r.setFontName(n % 20, "DejaVu Sans");
                r.FontBold[std::size_t(n % 20)] = FlagTrue;
                r.ForColor[std::size_t(n % 20)] = RGB(255, n, 3);
                r.Reserved1 = std::int16_t(n);
                r.Reserved3 = std::uint8_t(200 + n);
                ++n;
            }
        list.Byt_Count_Item[12] = 77;   // reserved counters travel with the file
        list.LST[150].City = 9;         // beyond the file's records
    }

    // A failed save is reported but the path is still returned; a test then reads an empty array
    // or an older file under that name.
    QString saveAs(const QString& name)
    {
        const QString p = path(name);
        const QString error = Save_Project(list, settings, main, p);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return p;
    }

    QTemporaryDir root;
    ItemList list;
    MainState main;
    ModuleState state;
    TabloSettings settings;
};

} // namespace

TEST_F(ProjectFileTest, AnEmptyListSavesTheHeaderTheHundredRecordSlotsAndACountOfZero)
{
    // The counters are saved as they stand and need not agree with the empty list. The values not
    // given here become zero.
    list.Byt_Count_Item = {3, 0, 1};
    const QByteArray b = fileBytes(saveAs("empty.VK3"));
    ASSERT_EQ(b.size(), 2321520);
    EXPECT_EQ(b.left(26), QByteArray("3D LED VESMOR KELT V 13.00"));
    // The ranges fit together: 47 bytes of settings from 49 end at 96, and 20 counters from 199
    // end at 219. The gaps between them must be zero, so no leftover memory reaches the file.
    EXPECT_EQ(b.mid(SettingsOffset, 47), settings.toFileBytes());
    // The length 3 is needed because the zero byte in the middle would otherwise end the string.
    EXPECT_EQ(b.mid(CountersOffset, 20), QByteArray("\x03\x00\x01", 3) + QByteArray(17, '\0'));
    EXPECT_EQ(b[CountOffset], 0);
    EXPECT_TRUE(allZero(b, 26, 49));
    EXPECT_TRUE(allZero(b, 96, 199));
    EXPECT_TRUE(allZero(b, 219, SlotSize));
    for (int k = 0; k < 100; ++k) {
        // Slot 0 holds the signature, settings and counters, so record k is in slot k + 1. All
        // hundred records are written, whether or not an item uses them.
        const qsizetype slot = qsizetype(k + 1) * SlotSize;
        ASSERT_EQ(b.mid(slot, LstItem::FileSize), list.record(k).toBytes()) << k;
        ASSERT_TRUE(allZero(b, slot + LstItem::FileSize, slot + SlotSize)) << k;
    }
    EXPECT_TRUE(allZero(b, 101 * SlotSize, CountOffset));
}

TEST_F(ProjectFileTest, AnEightBySixteenPictureAddsItsSizeAndColumnsFromTheBottomUp)
{
    add(ItemKind::TextH, 8, 16);
    Surface pic(8, 16);
    pic.setPixel(0, 15, makePixel(10, 20, 30));  // bottom left
    pic.setPixel(0, 14, makePixel(40, 50, 60));  // one up
    pic.setPixel(1, 15, makePixel(70, 80, 90));  // bottom of the second column
    pic.setPixel(7, 0, makePixel(1, 2, 3));      // top right, the last pixel
    replaceItemPicture(list, 0, pic);

    const QByteArray b = fileBytes(saveAs("one.VK3"));
    // Two sizes of 4 bytes come first, then 8 x 16 pixels of 3 bytes without padding.
    ASSERT_EQ(b.size(), 2321520 + 8 + 384);
    EXPECT_EQ(b[CountOffset], 1);
    EXPECT_EQ(longAt(b, PicturesOffset), 8);
    EXPECT_EQ(longAt(b, PicturesOffset + 4), 16);
    const QByteArray px = b.mid(PicturesOffset + 8);
    // Blue is stored first, then green and red, so (10, 20, 30) becomes 1E 14 0A. Pixel (x, y)
    // begins at 3 * (16 * x + 15 - y), which puts (0, 14) at 3 and (7, 0) at 381, the last three
    // bytes.
    EXPECT_EQ(px.left(6), QByteArray("\x1E\x14\x0A\x3C\x32\x28"));
    EXPECT_EQ(px.mid(3 * 16, 3), QByteArray("\x5A\x50\x46"));
    EXPECT_EQ(px.right(3), QByteArray("\x03\x02\x01"));
}

TEST_F(ProjectFileTest, AProjectOfEveryKindComesBackWholeAndSavesAgainByteForByte)
{
    fillProject();
    settings = boardSettings(96, 64, LangTurkish);
    const QString first = saveAs("all.VK3");

    ItemList opened;
    MainState openedMain;
    MegdarAvalieh(opened, openedMain);
    // Another board size, so that settings left unread would show.
    TabloSettings openedSettings = boardSettings(64, 16);
    ModuleState openedState;
    // A folder of its own keeps the configuration files written by opening apart from the
    // fixture's.
    openedState.paths = Paths::under(root.path() + "/other");
    openedMain.Bol_Change_Project = FlagTrue;
    std::vector<std::pair<int, int>> steps;
    const ProjectOpened r = Open_Project(opened, openedSettings, openedState, first,
                                         [&](int value, int maximum) { steps.emplace_back(value, maximum); });
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.settingsError.isEmpty()) << r.settingsError.toStdString();

    EXPECT_EQ(openedSettings, settings);
    EXPECT_EQ(opened.Byt_Count_Item, list.Byt_Count_Item);
    ASSERT_EQ(opened.count(), list.count());
    for (int k = 0; k < 100; ++k)
        ASSERT_EQ(opened.record(k), list.record(k)) << k;
    EXPECT_NE(opened.LST[150], list.LST[150]);  // only the first hundred travel
    for (int k = 0; k < list.count(); ++k) {
        EXPECT_EQ(opened.picture(k), list.picture(k)) << k;
        // The file keeps item names in fields of ten characters, so shorter names come back with
        // spaces at the end.
        EXPECT_EQ(opened.LST_Add[k], list.LST_Add[k].leftJustified(10, ' '));
    }
    EXPECT_EQ(opened.ListIndex, 0);
    EXPECT_EQ(opened.Int_First_Item, 0);
    EXPECT_EQ(opened.Int_Select_Slot, 0);
    EXPECT_EQ(openedState.Str_SavePatch, first);
    EXPECT_EQ(openedMain.Bol_Change_Project, FlagTrue);  // opening leaves it alone
    ASSERT_FALSE(steps.empty());
    // The maximum is one more than the number of items, so the last report stays one short of it.
    EXPECT_EQ(steps.back(), std::make_pair(list.count(), list.count() + 1));

    // The project's board and language are now the program's.
    EXPECT_EQ(fileBytes(openedState.paths.config(SettingsFileName)).left(47), settings.toFileBytes());
    // The language file holds the number as text with a line end.
    EXPECT_EQ(fileBytes(openedState.paths.config(LanguageFileName)), QByteArray("2\r\n"));

    const QString second = path("again.VK3");
    ASSERT_TRUE(Save_Project(opened, openedSettings, openedMain, second).isEmpty());
    EXPECT_EQ(openedMain.Bol_Change_Project, FlagFalse);
    // Names already padded to ten characters fill their fields exactly as the short ones did, so
    // the second file matches the first.
    EXPECT_TRUE(fileBytes(first) == fileBytes(second));
}

TEST_F(ProjectFileTest, FilesThatCannotLoadChangeNothing)
{
    add(ItemKind::TextH, 8, 16);
    const QByteArray good = fileBytes(saveAs("good.VK3"));

    // Each case changes a new copy of the good file, so a rejection has one cause only.
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> spoil;
    };
    // The numbers sit just past a limit. There are 100 record slots, so 101 is too many, and 2
    // asks for a picture that is not there. A width of 2^31 turns negative in a signed 32-bit
    // number, and 16385 is one above the largest side. A height of 16384 passes that limit but
    // needs 8 x 16384 x 3 = 393216 bytes where 384 follow. The width 128 fits in one byte, so
    // clearing that byte makes it zero.
    const std::vector<Case> cases = {
        {"empty file", [](QByteArray& b) { b.clear(); }},
        {"shorter than the signature", [](QByteArray& b) { b.truncate(20); }},
        {"signature in other letter case", [](QByteArray& b) { b.replace(14, 4, "Kelt"); }},
        {"ends before the item count", [](QByteArray& b) { b.truncate(CountOffset); }},
        {"count 255", [](QByteArray& b) { b[CountOffset] = char(255); }},
        {"count 101", [](QByteArray& b) { b[CountOffset] = char(101); }},
        {"count beyond the pictures", [](QByteArray& b) { b[CountOffset] = 2; }},
        {"width 2^31", [](QByteArray& b) { putLong(b, PicturesOffset, 0x80000000u); }},
        {"width beyond the largest side", [](QByteArray& b) { putLong(b, PicturesOffset, 16385); }},
        {"height beyond the file", [](QByteArray& b) { putLong(b, PicturesOffset + 4, 16384); }},
        {"cut inside the picture size", [](QByteArray& b) { b.truncate(PicturesOffset + 5); }},
        {"cut inside a picture", [](QByteArray& b) { b.chop(1); }},
        {"no board size", [](QByteArray& b) { b[SettingsOffset + TabloOffset::Width] = 0; }},
        {"unknown controller model", [](QByteArray& b) { b[SettingsOffset + TabloOffset::MainBoard] = 9; }},
        {"unknown language", [](QByteArray& b) { b[SettingsOffset + TabloOffset::Zaban] = 7; }},
    };

    // The program holds another project when the bad files come.
    ItemList current;
    MegdarAvalieh(current, main);
    ASSERT_TRUE(addItem(current, main, ItemKind::Clock, settings));
    replaceItemPicture(current, 0, patterned(40, 8, 1));
    TabloSettings currentSettings = boardSettings(256, 48, LangArabic);
    state.Str_SavePatch = "/somewhere/current.VK3";

    for (const Case& c : cases) {
        QByteArray bad = good;
        c.spoil(bad);
        const QString p = path("bad.VK3");
        ASSERT_TRUE(writeFileAtomic(p, bad).isEmpty());

        EXPECT_FALSE(readProjectFile(p).ok()) << c.name;
        // Full copies taken before the call; each part of the list is compared with them
        // afterwards.
        const ItemList listBefore = current;
        const TabloSettings settingsBefore = currentSettings;
        const ProjectOpened r = Open_Project(current, currentSettings, state, p);
        EXPECT_EQ(r.status, ProjectReadStatus::CannotLoad) << c.name;
        EXPECT_EQ(current.LST_Add, listBefore.LST_Add) << c.name;
        EXPECT_TRUE(current.LST == listBefore.LST) << c.name;
        EXPECT_TRUE(current.ImgLst_ALL_Item_OrginalPic == listBefore.ImgLst_ALL_Item_OrginalPic) << c.name;
        EXPECT_EQ(current.Byt_Count_Item, listBefore.Byt_Count_Item) << c.name;
        EXPECT_EQ(currentSettings, settingsBefore) << c.name;
        EXPECT_EQ(state.Str_SavePatch, QString("/somewhere/current.VK3")) << c.name;
        // The configuration may be written only after the whole file has been accepted, or a bad
        // project would still change the board at the next start.
        EXPECT_FALSE(fileExists(state.paths.config(SettingsFileName))) << c.name;
    }

    // The good file itself still opens.
    ASSERT_TRUE(writeFileAtomic(path("bad.VK3"), good).isEmpty());
    EXPECT_TRUE(Open_Project(current, currentSettings, state, path("bad.VK3")).ok());
}

TEST_F(ProjectFileTest, MissingFilesAndFoldersAreToldApart)
{
    // A path whose folder exists gives CannotLoad, even when the file is missing or the path is
    // the folder itself. CannotOpen is for a missing folder or an empty path.
    EXPECT_EQ(readProjectFile(path("none.VK3")).status, ProjectReadStatus::CannotLoad);
    EXPECT_EQ(readProjectFile(root.path()).status, ProjectReadStatus::CannotLoad);
    EXPECT_EQ(readProjectFile(path("no folder/none.VK3")).status, ProjectReadStatus::CannotOpen);
    EXPECT_EQ(readProjectFile(QString()).status, ProjectReadStatus::CannotOpen);
    EXPECT_EQ(QString(CannotLoadMessage), QString(" This File Cannot Load "));
}

TEST_F(ProjectFileTest, AFailedSaveKeepsTheProjectMarkedChangedAndTheOldFileWhole)
{
    add(ItemKind::TextV, 16, 16);
    const QString p = saveAs("keep.VK3");
    const QByteArray before = fileBytes(p);
    // The save above cleared the change mark; another item sets it again, so the failed saves have
    // something to keep.
    add(ItemKind::TextV, 16, 16);
    ASSERT_EQ(main.Bol_Change_Project, FlagTrue);

    EXPECT_FALSE(Save_Project(list, settings, main, path("no folder/x.VK3")).isEmpty());
    EXPECT_FALSE(Save_Project(list, settings, main, root.path()).isEmpty());
    EXPECT_EQ(main.Bol_Change_Project, FlagTrue);
    EXPECT_EQ(fileBytes(p), before);
}

TEST_F(ProjectFileTest, ANewProjectSavesTheCurrentOneAndRestartsTheSerialNumbers)
{
    add(ItemKind::TextH, 8, 8);
    add(ItemKind::Input, 8, 8);
    // Only the first seven counters belong to the serial numbers. This one lies beyond them and
    // must keep its value.
    list.Byt_Count_Item[9] = 5;
    state.Str_SavePatch = path("current.VK3");
    const auto records = list.LST;

    ASSERT_TRUE(New_Project(list, settings, main, state).isEmpty());
    // Each picture takes 8 bytes for its size and 8 x 8 x 3 = 192 for its pixels.
    EXPECT_EQ(fileBytes(path("current.VK3")).size(), 2321520 + 2 * (8 + 192));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(list.Byt_Count_Item[std::size_t(k)], 0) << k;
    EXPECT_EQ(list.Byt_Count_Item[9], 5);
    EXPECT_TRUE(state.Str_SavePatch.isEmpty());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.ListIndex, -1);
    // The list is emptied, but the records keep their old content, so an unused record cannot be
    // taken for blank.
    EXPECT_TRUE(list.LST == records);

    ASSERT_TRUE(addItem(list, main, ItemKind::TextH, settings));
    // The first project already had a Text  H1; without the restart this item would be number 2.
    EXPECT_EQ(list.LST_Add, QStringList{"Text  H1"});
}

TEST_F(ProjectFileTest, ANewProjectIsNotStartedWhenTheCurrentOneCannotBeSaved)
{
    add(ItemKind::TextC, 8, 8);
    state.Str_SavePatch = path("no folder/current.VK3");
    // Saving comes before clearing. If it fails, the list, the counters and the path all stay, and
    // no work is lost.
    EXPECT_FALSE(New_Project(list, settings, main, state).isEmpty());
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.Byt_Count_Item[2], 1);
    EXPECT_EQ(state.Str_SavePatch, path("no folder/current.VK3"));
}

TEST_F(ProjectFileTest, RandomDamageNeverGetsPastTheChecks)
{
    add(ItemKind::TextH, 16, 8);
    add(ItemKind::Input, 24, 16);
    const QByteArray good = fileBytes(saveAs("good.VK3"));
    // The places a damaged file can mislead a reader: settings, count,
    // picture sizes and the end of the file.
    const std::vector<qsizetype> spots = {SettingsOffset, SettingsOffset + 25, CountOffset, PicturesOffset,
                                          PicturesOffset + 3, PicturesOffset + 4, PicturesOffset + 7,
                                          PicturesOffset + 8 + 384, PicturesOffset + 8 + 384 + 3};
    // A fixed seed repeats the same damage in every run, so a failing round can be reproduced. The
    // unsigned arithmetic wraps without undefined behaviour.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 80; ++round) {
        QByteArray b = good;
        for (int hits = 1 + int(next() % 3); hits > 0; --hits)
            b[spots[next() % spots.size()]] = char(next() >> 16);
        // Cutting comes after the hits, because the chosen places may lie beyond the end of a
        // shortened array.
        if (next() % 4 == 0)
            b.truncate(qsizetype(next() % std::uint32_t(b.size())));
        const ProjectRead r = parseProject(b);
        // Rejection is a good result, and so is loading, since some hits change nothing that
        // matters. Only what was loaded is checked further.
        if (!r.ok())
            continue;
        // Whatever loads is consistent with itself.
        ASSERT_LE(r.content->count(), RecordSlots);
        qsizetype expected = PicturesOffset;
        for (const Surface& s : r.content->pictures)
            expected += 8 + 3 * qsizetype(s.width()) * s.height();
        // The pictures may claim less than the file holds, as when a lower count leaves the last
        // one unread, but never more.
        EXPECT_LE(expected, b.size());
    }
}

TEST_F(ProjectFileTest, SavingReportsProgressOncePerPicture)
{
    add(ItemKind::TextH, 8, 8);
    add(ItemKind::TextC, 8, 8);
    std::vector<std::pair<int, int>> steps;
    ASSERT_TRUE(Save_Project(list, settings, main, path("p.VK3"), [&](int v, int m) { steps.emplace_back(v, m); })
                    .isEmpty());
    // One report comes before the first picture and one after each, out of a maximum of count + 1,
    // the same scale that opening uses.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
}

/*
 * Checks how the board settings and the interface language are stored, read back, repaired and
 * refused. Loading takes a usable record from disk or else calls the dialog opener it was given,
 * and its result says whether a usable board came out. The fixture supplies openers that save or
 * cancel and note that they were called, so a test can tell which way loading went. Saving
 * functions and settingsProblem return an empty string for success and a text for trouble.
 */
#include "foundation/Settings.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/FileBytes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

using px::testsupport::readAll;

namespace {

// A board the settings dialog can describe: model 0, 12 x 4 modules.
TabloSettings usableRecord()
{
    TabloSettings s;
    // A module is 32 wide and 16 high, so 384 / 32 = 12 across and 64 / 16 = 4 down. That is the
    // most model 0 allows with two planes (Clasic 0), so one step further in either direction
    // makes the record unusable.
    s.Width = 384;
    s.Height = 64;
    s.ColorCount = 1;
    s.MajolType = 0;
    s.Clasic = 0;
    s.MainBoard = 0;
    s.CountPower = 2;
    s.ShedatNoor = 80;
    s.Zaban = LangEnglish;
    // The reserved members hold values other than zero so that a round trip which drops or zeroes
    // them fails the comparison.
    s.Reserved1 = 0x5A;
    s.Reserved2 = {0x01, 0xFE};
    s.Reserved3 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return s;
}

// The ASSERT needs a void function and leaves only this helper when it fails, not the calling
// test. Truncation matters because tests write the same path repeatedly and a longer old file
// would leave a tail. The file is closed, and so flushed, when f goes out of scope.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Google Test builds a new fixture for each test, so the folder and the counter start fresh there,
// but not between the rounds of a loop inside one test.
struct SettingsFiles : ::testing::Test {
    QTemporaryDir root;
    ModuleState state;
    int dialogOpened = 0;
    // Holds the first-start flag as it stood while the dialog was open. It has to be caught there,
    // since the flag is down again once loading has returned.
    Flag16 firstStartSeen = 0;

    void SetUp() override { state.paths = Paths::under(root.path()); }
    QString setPath() const { return state.paths.config("SET.SET"); }
    QString langPath() const { return state.paths.config("SETLanguage.SET"); }

    // A stand-in for the settings dialog that saves `chosen` as the operator would.
    SettingsDialogOpener dialogSaving(TabloSettings& s, const TabloSettings& chosen)
    {
        // The record is captured by reference because the dialog fills the very object being
        // loaded; it must outlive the opener. The choice is captured by value, so a temporary such
        // as usableRecord() can be passed.
        return [this, &s, chosen] {
            ++dialogOpened;
            firstStartSeen = state.Bol_FirstStart;
            s = chosen;
            EXPECT_EQ(Save_Setting(s, state.paths), QString());
        };
    }
    SettingsDialogOpener dialogCancelled()
    {
        // Neither the record nor the disk is touched, so whatever loading reports afterwards comes
        // from what it had before.
        return [this] {
            ++dialogOpened;
            firstStartSeen = state.Bol_FirstStart;
        };
    }
};

} // namespace

TEST_F(SettingsFiles, MissingFileRunsTheFirstStartDialogAndSavingWrites47Bytes)
{
    TabloSettings s;
    EXPECT_TRUE(Load_Setting(s, state, dialogSaving(s, usableRecord())));
    EXPECT_EQ(dialogOpened, 1);
    EXPECT_EQ(firstStartSeen, FlagTrue);
    EXPECT_EQ(state.Bol_FirstStart, FlagFalse);
    EXPECT_EQ(readAll(setPath()).size(), 47);
    // The language chosen in the dialog, index 1 in the record, must also reach the separate
    // language file.
    EXPECT_EQ(readAll(langPath()), QByteArray("1\r\n"));
}

TEST_F(SettingsFiles, CancelledFirstStartLeavesTheRecordAsItWasAndReportsNoBoard)
{
    TabloSettings s;
    s.ColorCount = 1;
    s.Zaban = LangTurkish;
    EXPECT_FALSE(Load_Setting(s, state, dialogCancelled()));
    EXPECT_EQ(dialogOpened, 1);
    // A width of 0 means that no board is described, which is why loading returns false, while the
    // language set beforehand survives the cancelled dialog.
    EXPECT_EQ(s.Width, 0);
    EXPECT_EQ(s.Zaban, LangTurkish);
    EXPECT_FALSE(fileExists(setPath()));
}

TEST_F(SettingsFiles, AFileWrittenByOneRunIsReadByTheNextByteForByte)
{
    const TabloSettings saved = usableRecord();
    ASSERT_EQ(Save_Setting(saved, state.paths), QString());
    const QByteArray bytes = readAll(setPath());
    ASSERT_EQ(bytes.size(), 47);
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(15)), 2u);  // low byte of CountPower

    TabloSettings next;
    // Arabic differs from the English in the saved record, so the comparison with saved cannot
    // pass by accident.
    next.Zaban = LangArabic;  // as read from the language file at the splash
    EXPECT_TRUE(Load_Setting(next, state, dialogCancelled()));
    EXPECT_EQ(dialogOpened, 0);
    EXPECT_EQ(next, saved);  // the record's language wins over the language file
    EXPECT_EQ(next.toFileBytes(), bytes);
}

TEST_F(SettingsFiles, SavingKeepsWhatLiesBehindTheRecord)
{
    // Nine extra bytes follow a zeroed record. Saving has to overwrite the first 47 bytes in
    // place; truncating the file on opening would lose the rest.
    writeRaw(setPath(), QByteArray(47, '\0') + QByteArray("kept tail"));
    ASSERT_EQ(Save_Setting(usableRecord(), state.paths), QString());
    EXPECT_EQ(readAll(setPath()), usableRecord().toFileBytes() + QByteArray("kept tail"));
}

TEST_F(SettingsFiles, RecordsTheDialogCannotDescribeRunTheFirstStartPath)
{
    // The lambdas capture nothing, so they convert to the plain function pointer.
    struct Case { const char* what; void (*change)(TabloSettings&); };
    // Each change starts from the usable record, so the named member is what spoils it. Examples:
    // height 48 is 3 rows where model 3 allows 2; height 64 is 4 rows where model 2 needs at least
    // 5; turning the 384 x 64 board swaps the axes, giving 64 / 32 = 2 across but 384 / 16 = 24
    // down.
    const Case cases[] = {
        {"width 64 with height 0", [](TabloSettings& s) { s.Width = 64; s.Height = 0; }},
        {"height without width", [](TabloSettings& s) { s.Width = 0; }},
        {"width not whole modules", [](TabloSettings& s) { s.Width = 100; }},
        {"height not whole modules", [](TabloSettings& s) { s.Height = 40; }},
        {"negative size", [](TabloSettings& s) { s.Width = -384; }},
        {"too many modules across, two planes", [](TabloSettings& s) { s.Width = 13 * 32; }},
        {"too many rows for model 3", [](TabloSettings& s) { s.MainBoard = 3; s.Height = 48; }},
        {"too few rows for model 2", [](TabloSettings& s) { s.MainBoard = 2; }},
        {"turned board beyond the limits", [](TabloSettings& s) { s.Nasb = 1; }},
        {"unknown model", [](TabloSettings& s) { s.MainBoard = 6; }},
        {"negative model", [](TabloSettings& s) { s.MainBoard = -1; }},
        {"unknown module type", [](TabloSettings& s) { s.MajolType = 3; }},
        {"unknown 2RGB wiring", [](TabloSettings& s) { s.Mode2RGB = 4; }},
        {"unknown mounting", [](TabloSettings& s) { s.Nasb = 3; }},
        {"unknown coding mode", [](TabloSettings& s) { s.Clasic = -1; }},
        {"unknown colour count", [](TabloSettings& s) { s.ColorCount = 0; }},
        {"unknown language", [](TabloSettings& s) { s.Zaban = 5; }},
        {"frame repetition 6", [](TabloSettings& s) { s.FrameCountThis1Page = 6; }},
        {"temperature calibration 11", [](TabloSettings& s) { s.TempCalibr = 11; }},
        {"weekday offset 7", [](TabloSettings& s) { s.HatehOffset = 7; }},
        {"negative power count", [](TabloSettings& s) { s.CountPower = -1; }},
        {"no power supply", [](TabloSettings& s) { s.CountPower = 0; }},
    };
    for (const Case& c : cases) {
        TabloSettings bad = usableRecord();
        c.change(bad);
        // The check is asked directly first, then the same record goes through a file, so a
        // failure shows whether the rule or the loading is at fault.
        EXPECT_FALSE(settingsProblem(bad).isEmpty()) << c.what;
        writeRaw(setPath(), bad.toFileBytes());

        TabloSettings s;  // as at start-up: nothing read yet
        s.ColorCount = 1;
        const TabloSettings before = s;
        // The counter belongs to the fixture and would otherwise add up over the cases.
        dialogOpened = 0;
        EXPECT_FALSE(Load_Setting(s, state, dialogCancelled())) << c.what;
        EXPECT_EQ(dialogOpened, 1) << c.what;
        EXPECT_EQ(firstStartSeen, FlagTrue) << c.what;
        // Nothing of the rejected file is taken; the record is as for a missing file.
        TabloSettings expected = before;
        // The default brightness is 0, outside 1 to 100, so it is repaired even though the dialog
        // was cancelled.
        expected.ShedatNoor = 100;  // the brightness repair at the end of loading
        EXPECT_EQ(s, expected) << c.what;
    }
}

TEST_F(SettingsFiles, BoardsAtTheLimitsOfEachModelAreUsable)
{
    struct Case { int model; int clasic; int nasb; int w; int h; };
    // In modules these are 20 x 4, 12 x 1, 7 x 8, 10 x 5, 20 x 2, 6 x 2, 10 x 1 and 12 x 6. The
    // last two are turned boards, where the height counts across: 384 / 32 = 12 by 64 / 16 = 4,
    // and 224 / 32 = 7 by 128 / 16 = 8.
    const Case cases[] = {
        {0, 1, 0, 640, 64}, {1, 0, 0, 384, 16}, {2, 0, 0, 224, 128}, {2, 1, 0, 320, 80},
        {3, 1, 0, 640, 32}, {4, 0, 0, 192, 32}, {4, 1, 0, 320, 16}, {5, 1, 0, 384, 96},
        {0, 0, 1, 64, 384}, {2, 0, 2, 128, 224},
    };
    for (const Case& c : cases) {
        TabloSettings s = usableRecord();
        s.MainBoard = std::int16_t(c.model);
        s.Clasic = std::int16_t(c.clasic);
        s.Nasb = std::int16_t(c.nasb);
        s.Width = std::int16_t(c.w);
        s.Height = std::int16_t(c.h);
        EXPECT_EQ(settingsProblem(s), QString()) << c.model << ' ' << c.w << 'x' << c.h;
    }
    // One module more across is beyond the limit.
    TabloSettings s = usableRecord();
    // The 8 rows of height 128 are allowed for model 2, so only the width can fail: 256 / 32 = 8
    // across where two planes allow 7.
    s.MainBoard = 2;
    s.Height = 128;
    s.Width = 256;
    EXPECT_FALSE(settingsProblem(s).isEmpty());
}

TEST_F(SettingsFiles, ShortOrUnreadableFileCountsAsNoSettings)
{
    // The values themselves are usable; the missing last byte alone makes the whole file count as
    // absent.
    writeRaw(setPath(), usableRecord().toFileBytes().left(46));
    TabloSettings s;
    EXPECT_FALSE(Load_Setting(s, state, dialogCancelled()));
    EXPECT_EQ(dialogOpened, 1);

    writeRaw(setPath(), QByteArray());
    EXPECT_FALSE(Load_Setting(s, state, dialogCancelled()));
    // The count goes from 1 to 2 because the empty file opens the dialog once more.
    EXPECT_EQ(dialogOpened, 2);
}

TEST_F(SettingsFiles, BrightnessAndSupplyCountAreRepairedWhereTheyAreRead)
{
    struct Case { std::int16_t stored; std::int16_t loaded; };
    // Outside 1..100 gives 100 (a brightness of 0 would code a dark card while
    // the dialog shows 100 %).
    const Case brightness[] = {{-5, 100}, {0, 100}, {1, 1}, {55, 55}, {100, 100}, {101, 100}, {32767, 100}};
    for (const Case& c : brightness) {
        TabloSettings file = usableRecord();
        file.ShedatNoor = c.stored;
        writeRaw(setPath(), file.toFileBytes());
        TabloSettings s;
        ASSERT_TRUE(Load_Setting(s, state, dialogCancelled())) << c.stored;
        EXPECT_EQ(s.ShedatNoor, c.loaded) << c.stored;
    }
    // A count above 255 is cut to 255. Zero and negative counts are missing here because they are
    // not repaired: they make the record unusable.
    const Case supplies[] = {{1, 1}, {20, 20}, {255, 255}, {256, 255}, {32767, 255}};
    for (const Case& c : supplies) {
        TabloSettings file = usableRecord();
        file.CountPower = c.stored;
        // The record reader works on bytes alone, so these cases need neither a file nor a dialog.
        const SettingsRead r = readSettingsRecord(file.toFileBytes());
        ASSERT_TRUE(r.settings.has_value()) << c.stored;
        EXPECT_EQ(r.settings->CountPower, c.loaded) << c.stored;
    }
    // A repaired value must not count as a reason to reject the record, so no case may have opened
    // the dialog.
    EXPECT_EQ(dialogOpened, 0);
}

TEST_F(SettingsFiles, LanguageFileReadingTable)
{
    // An absent file member means that no language file exists before the call; after is filled in
    // for each case and can be dereferenced.
    struct Case { const char* what; std::optional<QByteArray> file; std::int16_t zaban; std::optional<QByteArray> after; };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and a comma ends the field.
    // Out-of-range 7 and -1 give Farsi and leave the file alone. An empty file, and 40000, which
    // exceeds the 16-bit maximum of 32767, also give Farsi but are replaced by a fresh 0 line.
    const Case cases[] = {
        {"3", QByteArray("3\r\n"), LangAzerbaijani, QByteArray("3\r\n")},
        {"7 out of range, file kept", QByteArray("7\r\n"), LangFarsi, QByteArray("7\r\n")},
        {"x is 0, file kept", QByteArray("x\r\n"), LangFarsi, QByteArray("x\r\n")},
        {"2.5 rounds to even", QByteArray("2.5\r\n"), LangTurkish, QByteArray("2.5\r\n")},
        {"3.5 rounds to even", QByteArray("3.5"), LangArabic, QByteArray("3.5")},
        {"first field only", QByteArray("1,4\r\n"), LangEnglish, QByteArray("1,4\r\n")},
        {"leading blanks", QByteArray("  4\r\n"), LangArabic, QByteArray("  4\r\n")},
        {"negative", QByteArray("-1\r\n"), LangFarsi, QByteArray("-1\r\n")},
        {"empty file rewritten", QByteArray(""), LangFarsi, QByteArray("0\r\n")},
        {"beyond 16 bits rewritten", QByteArray("40000\r\n"), LangFarsi, QByteArray("0\r\n")},
        {"missing file written", std::nullopt, LangFarsi, QByteArray("0\r\n")},
    };
    for (const Case& c : cases) {
        // Removing the file of the previous case is what makes the missing-file case real.
        deleteFile(langPath());
        if (c.file)
            writeRaw(langPath(), *c.file);
        TabloSettings s;
        // Farsi is 0, so starting from 2 shows that a fallback stores it and does not just leave
        // the old value.
        s.Zaban = 2;
        LoadZaban(s, state.paths);
        EXPECT_EQ(s.Zaban, c.zaban) << c.what;
        EXPECT_EQ(readAll(langPath()), *c.after) << c.what;
    }
}

TEST_F(SettingsFiles, SaveZabanWritesTheIndexAndALineEnd)
{
    TabloSettings s;
    s.Zaban = LangEnglish;
    ASSERT_EQ(SaveZaban(s, state.paths), QString());
    EXPECT_EQ(readAll(langPath()), QByteArray("1\r\n"));
}

TEST_F(SettingsFiles, AFolderThatCannotBeWrittenIsReported)
{
    // The configuration folder lies below a plain file, so nothing can be made there.
    writeRaw(root.filePath("plain"), "x");
    Paths paths = state.paths;
    paths.configDir = root.filePath("plain/config");
    EXPECT_FALSE(Save_Setting(usableRecord(), paths).isEmpty());
    TabloSettings s;
    EXPECT_FALSE(SaveZaban(s, paths).isEmpty());
    LoadZaban(s, paths);  // falls back to Farsi without a file to rewrite
    EXPECT_EQ(s.Zaban, LangFarsi);
}

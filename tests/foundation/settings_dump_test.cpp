/*
 * Runs the settings-dump tool on files made in a temporary folder and checks its exit code, its
 * output and its error text. A complete record must give one name=value line per member with code
 * 0; anything else must give code 2 and a message on the error stream only.
 */
#include "foundation/Settings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include "support/ToolRun.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

using test::ToolRun;

test::ToolRun runDump(const QString& file)
{
    return test::runTool({"settings-dump", file});
}

} // namespace

TEST(SettingsDump, PrintsEveryMemberInRecordOrder)
{
    QTemporaryDir dir;
    TabloSettings s;
    s.Width = 384;
    s.Height = 64;
    // A negative number and reserved bytes other than zero tell the two notations apart: numbers
    // print as signed decimals, reserved bytes as two-digit upper-case hex.
    s.TempCalibr = -3;
    s.Reserved1 = 0xAB;
    s.Reserved2 = {0x00, 0x7F};
    // The last of the twelve bytes is set, so a dump that stops early would fail the comparison.
    s.Reserved3[11] = 0xFF;
    const QString path = dir.filePath("SET.SET");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.toFileBytes());
    // Closing flushes the buffered bytes; the tool opens the file by itself and would otherwise
    // see an incomplete record.
    f.close();

    const ToolRun r = runDump(path);
    EXPECT_EQ(r.exitCode, 0) << r.errText().toStdString();
    const QStringList expected{
        "Width=384",        "Height=64",        "ColorCount=0",     "MajolType=0",
        "FrameCountThis1Page=0", "DataPolarity=0", "OEPolarity=0",   "Reserved1=AB",
        "Mode2RGB=0",       "Nasb=0",           "MohafezatAzPower=0", "CountPower=0",
        "PowerAmper=0",     "Reserved2=00 7F",  "Clasic=0",         "TempCalibr=-3",
        "MainBoard=0",      "ShedatNoor=0",     "LastCity=0",       "LastOstan=0",
        "HatehOffset=0",    "Zaban=0",          "Reserved3=00 00 00 00 00 00 00 00 00 00 00 FF",
    };
    EXPECT_EQ(r.outText().split('\n', Qt::SkipEmptyParts), expected);
}

TEST(SettingsDump, RefusesWhatIsNotARecord)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.SET");
    QFile f(shortFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte less than the 47 of a record, the closest a file can come and still be too short.
    f.write(QByteArray(46, '\1'));
    f.close();
    for (const QString& path : {shortFile, dir.filePath("missing.SET")}) {
        const ToolRun r = runDump(path);
        EXPECT_EQ(r.exitCode, 2) << path.toStdString();
        EXPECT_TRUE(r.outText().isEmpty());
        EXPECT_FALSE(r.errText().isEmpty());
    }
}

/*
 * Runs the command-line tool as a separate process and compares its output, error text and exit
 * code. Good input gives exit code 0 and plain lines; bad arguments, unreadable files and dates
 * outside the calendar give 2.
 */
#include "support/QtPrinters.h"

#include <QProcess>

#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace {

using px::test::runTool;
using px::test::ToolRun;

} // namespace

TEST(ClockTool, PersianDateAndPrayerTimes)
{
    // The year 1403 has 366 days, from 2024-03-20 to 2025-03-20, so its last month reaches day 30.
    EXPECT_EQ(runTool({"persian-date", "2025-03-20"}).outText(), "1403/12/30 Thursday\n");
    EXPECT_EQ(runTool({"persian-date", "2024-03-20"}).outText(), "1403/01/01 Wednesday\n");
    EXPECT_EQ(runTool({"prayer-times", "35.7", "51.41", "2024-03-20"}).outText(),
              "04:42:22 06:07:13 12:11:37 18:16:35 18:33:36\n");
    // At 70 degrees north on the longest day the sun does not set, so four of the five times are
    // dashes and only noon remains.
    EXPECT_EQ(runTool({"prayer-times", "70", "25", "2024-06-21"}).outText().count("--:--:--"), 4);
    // The calendar's range: its first and last days, and none beyond.
    EXPECT_EQ(runTool({"persian-date", "0622-03-22"}).outText(), "0001/01/01 Friday\n");
    const ToolRun lastDay = runTool({"persian-date", "3799-03-19"});
    EXPECT_EQ(lastDay.exitCode, 0);
    EXPECT_TRUE(lastDay.outText().startsWith("3177/12/")) << lastDay.outText().toStdString();
    // The day before the first, the day after the last, and one far beyond.
    for (const char* outside : {"0622-03-21", "3799-03-20", "9999-12-31"}) {
        const ToolRun r = runTool({"persian-date", outside});
        EXPECT_EQ(r.exitCode, 2) << outside;
        EXPECT_TRUE(r.out.isEmpty()) << outside;
        EXPECT_TRUE(r.errText().contains("outside")) << outside;
    }
    // An impossible date, a missing date, a latitude that is no number, one beyond the pole, and a
    // file that does not exist.
    for (const QStringList& bad : {QStringList{"persian-date", "2024-02-30"}, QStringList{"persian-date"},
                                   QStringList{"prayer-times", "x", "1", "2024-01-01"},
                                   QStringList{"prayer-times", "95", "1", "2024-01-01"},
                                   QStringList{"city-list", "/no/such/file"}})
        EXPECT_EQ(runTool(bad).exitCode, 2) << bad.join(' ').toStdString();
}

TEST(ClockTool, CityListPrintsEveryRecord)
{
    const ToolRun r = runTool({"city-list", PIXORA_SHARE_DIR "/Backgrund/Mosque.Dll"});
    ASSERT_EQ(r.exitCode, 0);
    // The last newline would otherwise add an empty piece and upset the count below.
    const QStringList lines = r.outText().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // The first line announces the number of records that follow.
    EXPECT_EQ(lines[0].toInt(), lines.size() - 1);
    EXPECT_TRUE(lines[1].endsWith("|38.08|46.29")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count('|'), 3);
}

// Qt may print a warning when this variable is unset, which would spoil the output for scripts
// that read it. The process is started directly here because its environment has to be changed.
TEST(ClockTool, NothingOnStandardErrorWithoutARuntimeFolder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PIXORA_TOOL_PATH), {"persian-date", "2025-03-20"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
}

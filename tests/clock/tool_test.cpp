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
    EXPECT_EQ(runTool({"persian-date", "2025-03-20"}).outText(), "1403/12/30 Thursday\n");
    EXPECT_EQ(runTool({"persian-date", "2024-03-20"}).outText(), "1403/01/01 Wednesday\n");
    EXPECT_EQ(runTool({"prayer-times", "35.7", "51.41", "2024-03-20"}).outText(),
              "04:42:22 06:07:13 12:11:37 18:16:35 18:33:36\n");
    EXPECT_EQ(runTool({"prayer-times", "70", "25", "2024-06-21"}).outText().count("--:--:--"), 4);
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
    const QStringList lines = r.outText().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toInt(), lines.size() - 1);
    EXPECT_TRUE(lines[1].endsWith("|38.08|46.29")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count('|'), 3);
}

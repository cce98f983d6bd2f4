/*
 * Checks the user's own preferences: the access code and the date offset in days. Both live in one
 * text file below the configuration folder. Saving writes digests in place of the code, loading
 * replaces unusable entries by defaults or limits, and the date functions turn calendar steps into
 * a day count that is then applied to a time source.
 */
#include "foundation/UserPreferences.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace px;

TEST(UserPreferences, TheShippedCodeIsAcceptedInEachForm)
{
    // A default object accepts the shipped code without any file having been read.
    const UserPreferences p;
    struct Case { QString input; bool accepted; };
    const Case cases[] = {
        {"QX527", true},
        {"qx527", true},
        {"Qx527", true},
        {"527", true},
        {QStringLiteral(u"\u0631\u062F527"), true},
        {QStringLiteral(u"\u061B\u0650527"), true},
        {QStringLiteral(u"\u0631\u062F527 "), false},  // compared exactly
        {" 527", false},
        {"QX52", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.accessCodeAccepts(c.input), c.accepted) << c.input.toStdString();
}

TEST(UserPreferences, AChangedCodeIsStoredAsDigestsAndReplacesAllFourTexts)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    UserPreferences p;
    p.DateOffsetDays = -40;
    // Four forms of one code: the first is compared ignoring case, the others exactly.
    p.setAccessCode({"ab123", "xy123", "zw123", "123"});
    ASSERT_EQ(saveUserPreferences(paths, p), QString());

    const auto file = readFileLimited(paths.config(PreferencesFileName), 4096);
    ASSERT_TRUE(file.has_value());
    // The raw bytes are searched, in both cases for the first form, since only the file shows
    // whether readable text was stored.
    EXPECT_FALSE(file->contains("AB123"));
    EXPECT_FALSE(file->contains("ab123"));
    EXPECT_FALSE(file->contains("xy123"));

    const UserPreferences read = loadUserPreferences(paths);
    EXPECT_EQ(read.DateOffsetDays, -40);
    EXPECT_TRUE(read.accessCodeAccepts("AB123"));
    EXPECT_TRUE(read.accessCodeAccepts("ab123"));
    EXPECT_TRUE(read.accessCodeAccepts("xy123"));
    EXPECT_FALSE(read.accessCodeAccepts("XY123"));  // the layout forms are exact
    EXPECT_TRUE(read.accessCodeAccepts("123"));
    // Setting a code replaces the shipped one in all its forms; it does not add another.
    EXPECT_FALSE(read.accessCodeAccepts("QX527"));
    EXPECT_FALSE(read.accessCodeAccepts("527"));
}

TEST(UserPreferences, MissingOrDamagedFileGivesTheDefaults)
{
    QTemporaryDir root;
    const Paths paths = Paths::under(root.path());
    EXPECT_EQ(loadUserPreferences(paths).DateOffsetDays, 0);
    EXPECT_TRUE(loadUserPreferences(paths).accessCodeAccepts("QX527"));

    QFile f(paths.config(PreferencesFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line is damaged in its own way. The offset is a number but too large, so it is cut to
    // 200 * 366 = 73200. The digest list holds an entry that is not hex and has three entries for
    // four forms, so the code as a whole is dropped.
    f.write("DateOffsetDays=999999999999\nAccessSalt=00ff\nAccessDigests=zz,1,2\ngarbage\n");
    f.close();
    const UserPreferences p = loadUserPreferences(paths);
    EXPECT_EQ(p.DateOffsetDays, 200 * 366);  // kept within two centuries
    EXPECT_TRUE(p.accessCodeAccepts("QX527"));  // a broken code falls back to the shipped one
}

TEST(UserPreferences, DateArrowsMoveTheOffsetByCalendarSteps)
{
    const QDate today(2024, 3, 31);
    struct Case { int unit; int direction; QDate shifted; };
    const Case cases[] = {
        {1, -1, QDate(2024, 2, 29)},  // a month back from the 31st: the last day of February
        {0, +1, QDate(2025, 3, 31)},
        {2, +1, QDate(2024, 4, 1)},
        {2, -1, QDate(2024, 3, 30)},
    };
    for (const Case& c : cases) {
        // Units 0, 1 and 2 step by year, month and day. The result is the whole offset from today,
        // not the step: a month back from 31 March 2024 gives -31.
        const std::int64_t offset = stepDateOffset(0, today, c.unit, c.direction);
        EXPECT_EQ(today.addDays(offset), c.shifted) << c.unit << ' ' << c.direction;
    }
    // From 29 February a year on lands on 28 February.
    const std::int64_t toLeapDay = today.daysTo(QDate(2024, 2, 29));
    // The step starts from the shifted date, not from today: offset -31 stands for 29 February
    // 2024, and the year is added there.
    EXPECT_EQ(today.addDays(stepDateOffset(toLeapDay, today, 0, +1)), QDate(2025, 2, 28));

    const QDateTime now(QDate(2024, 3, 31), QTime(14, 5, 7));
    // The wrapper moves only the date and keeps the time of day; the fixed source makes the result
    // repeatable.
    const NowSource shifted = withDateOffset(fixedNow(now), -31);
    EXPECT_EQ(shifted(), QDateTime(QDate(2024, 2, 29), QTime(14, 5, 7)));
}

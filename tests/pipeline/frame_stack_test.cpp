// The program's frame stack: its clock is today plus the date offset of the
// preferences, read at every pass.
#include "clock/ClockFrames.h"
#include "foundation/UserPreferences.h"
#include "model/BoardLayout.h"
#include "pipeline/FrameStack.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace px;

namespace {

// A date clock on a 128 x 32 board, played in the preview through the
// program's frame stack with the clock `now`.
class DateClock {
public:
    explicit DateClock(NowSource now)
    {
        settings.Width = 128;
        settings.Height = 32;
        settings.ColorCount = 1;
        settings.CountPower = 1;
        settings.ShedatNoor = 100;
        // The item has to be inserted first, because record(0) below edits the entry this call
        // makes.
        insertItem(list, main, itemLabel(ItemKind::Clock, 1));
        LstItem& r = list.record(0);
        r.ClockDateTemp = ClockDateKind;
        r.FontCloak = 0;
        r.ClockTime = 10;
        r.MiladiShamsi = 0;
        const Surface caption(128, 32, colors::Black);
        replaceItemPicture(list, 0, caption);
        main.surfaces.PicOrginalFrameCenter[0].image = caption;
        main.surfaces.PicOrginalFrameHorizantal[0].image = caption;
        sizeWorkPictures(frame.surfaces, settings.Width, settings.Height);
        // The stack works on this fixture's own objects: frameAfter moves tick and reads frame
        // from outside. It is declared as the last member, so it is destroyed before the objects
        // it uses.
        stack = std::make_unique<FrameStack>(FrameStackParts{host, list, settings, values, frame, main.surfaces, tick,
                                                             Paths::under(dir.path(), PIXORA_SHARE_DIR),
                                                             std::move(now), dir.filePath("card")});
    }

    Surface frameAfter(int passes)
    {
        // The tick moves on before each step, so no two passes run at the same tick. Calls
        // continue from where the last one stopped: frameAfter(3) and then frameAfter(1) returns
        // the fourth pass.
        for (int i = 0; i < passes; ++i) {
            tick.advance(16);
            stack->engine().step();
        }
        return frame.surfaces.Pic_Show.image;
    }

private:
    QTemporaryDir dir;
    ItemList list;
    MainState main;
    TabloSettings settings;
    BoardValues values;
    FrameLoopState frame;
    SilentFrameHost host;
    ManualTickClock tick;
    std::unique_ptr<FrameStack> stack;
};

// Counts pixels whose colour differs from black.
int litLeds(const Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += pixelRgb(s.pixel(x, y)) != colors::Black;
    return n;
}

const QDateTime Today(QDate(2026, 7, 15), QTime(10, 30));

} // namespace

TEST(FrameStackClock, ClocksShowTodayPlusTheDateOffset)
{
    UserPreferences prefs;
    // The clock keeps reading this object after construction, so prefs is declared before shifted
    // and outlives it. With -100 days, 15 July 2026 becomes 6 April 2026.
    prefs.DateOffsetDays = -100;
    DateClock shifted(programNow(prefs, fixedNow(Today)));
    DateClock earlier(fixedNow(Today.addDays(-100)));
    DateClock today(fixedNow(Today));
    const Surface a = shifted.frameAfter(3);
    // Two black frames would also compare equal, so the checks below mean something only once the
    // clock has drawn pixels.
    ASSERT_GT(litLeds(a), 0);
    EXPECT_EQ(a, earlier.frameAfter(3));
    EXPECT_NE(a, today.frameAfter(3));

    // A step of the date arrows shows at the next passes.
    prefs.DateOffsetDays = 0;
    // Both stacks have run three passes, so this compares the fourth pass of each, and only the
    // date could make them differ.
    EXPECT_EQ(shifted.frameAfter(1), today.frameAfter(1));
}

TEST(FrameStackPaths, ARunWithoutFoldersReadsTheUsersFolders)
{
    QTemporaryDir dir;
    // Folders that are given must come back as they were, with the data folder still ending in
    // /data.
    const Paths given = resolveRunPaths(Paths::under(dir.path(), "/share"));
    EXPECT_EQ(given.shareDir, QStringLiteral("/share"));
    EXPECT_TRUE(given.dataDir.endsWith("/data"));

    // An empty Paths must have all three folders filled in.
    const Paths user = resolveRunPaths({});
    EXPECT_FALSE(user.dataDir.isEmpty());
    EXPECT_FALSE(user.cacheDir.isEmpty());
    EXPECT_FALSE(user.shareDir.isEmpty());
}

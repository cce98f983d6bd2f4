// A card run split over threads: where the list may be cut into segments
// that are composed at the same time, and the card it gives, which must be
// the card of one run from the first item to the last, byte for byte.
#include "pipeline/CardFile.h"
#include "pipeline/CardSegments.h"
#include "pipeline/HeadlessCardRun.h"
#include "support/FileBytes.h"
#include "support/ProjectCorpus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace px;
using namespace px::corpus;

using px::testsupport::readAll;

namespace {

// ---------------------------------------------------------------------------
// Where the list is cut.

// A list of text items whose layers all differ from item to item, so every
// item may start a segment until a case makes two of them depend.
struct PlainList {
    ItemList list;
    explicit PlainList(int n, ItemKind kind = ItemKind::TextH)
    {
        MainState main;
        MegdarAvalieh(list, main);
        TabloSettings board;
        board.Width = 128;
        board.Height = 16;
        for (int k = 0; k < n; ++k) {
            addItem(list, main, kind, board);
            LstItem& r = list.record(k);
            r.KeyBackgrund = std::int16_t(k % 2 == 0 ? 1 : 11);  // both placed (bottom and middle row)
            r.KeyForeGround = std::int16_t(k % 2 == 0 ? 1 : 2);
            r.Animation = 0;
            r.CharChob = 0;
            r.MoveOrFixeFrame = 0;
        }
    }
    LstItem& operator[](int k) { return list.record(k); }
};

struct StartsCase {
    const char* name;
    int items;
    std::function<void(PlainList&)> make;
    std::vector<int> starts;
};

class SegmentStarts : public ::testing::TestWithParam<StartsCase> {};

TEST_P(SegmentStarts, FollowWhatItemsLeaveBehind)
{
    const StartsCase& c = GetParam();
    PlainList l(c.items);
    c.make(l);
    EXPECT_EQ(cardSegmentStarts(l.list), c.starts);
}

const StartsCase startsCases[] = {
    {"EveryItemWhenNothingCarries", 4, [](PlainList&) {}, {0, 1, 2, 3}},
    // A background key kept from one item to the next carries its phase on.
    {"SameBackgroundCarriesItsPhase", 4, [](PlainList& l) { l[2].KeyBackgrund = l[1].KeyBackgrund = 33; },
     {0, 1, 3}},
    // ... unless no item of the run of that key draws a background.
    {"SameEmptyBackgroundDoesNot", 4,
     [](PlainList& l) {
         for (int k = 0; k < 4; ++k)
             l[k].KeyBackgrund = 0;
     },
     {0, 1, 2, 3}},
    {"SameForegroundCarriesItsPhase", 3, [](PlainList& l) { l[2].KeyForeGround = l[1].KeyForeGround; }, {0, 1}},
    {"SameSideAnimationCarriesItsPhase", 3, [](PlainList& l) { l[1].Animation = l[2].Animation = 3; }, {0, 1}},
    // A graphic border reads the border phase although its tile key stays 0.
    {"MovingDesignCarriesTheBorderPhase", 3,
     [](PlainList& l) {
         l[0].CharChob = 1;  // no border either, but another key
         l[1].MoveOrFixeFrame = 1;
         l[2].MoveOrFixeFrame = 2;
     },
     {0, 1}},
    // A classic border without a side animation takes the width of the last
    // side animation drawn, even several items back.
    {"BorderReadsAnEarlierAnimationWidth", 4,
     [](PlainList& l) {
         l[0].Animation = 2;
         l[2].CharChob = 5;
     },
     {0, 3}},
    {"BorderAfterItsOwnSegmentsAnimation", 4,
     [](PlainList& l) {
         l[0].Animation = 2;
         l[2].Animation = 4;
         l[3].CharChob = 5;
     },
     {0, 1, 2}},
    {"BorderWithNoAnimationBeforeIt", 3, [](PlainList& l) { l[2].CharChob = 5; }, {0, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Plain, SegmentStarts, ::testing::ValuesIn(startsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The page shake draws from the run's one random source: a segment that
// shakes after an earlier one has shaken is made in one with every segment
// back to that one.
TEST(SegmentStartsShake, ASecondShakeRunsOnFromTheFirst)
{
    PlainList l(6, ItemKind::TextM);
    for (int k = 0; k < 6; ++k)
        l[k].KeyMultiLine = 3;
    l[1].KeyMultiLine = 20;
    EXPECT_EQ(cardSegmentStarts(l.list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    l[4].KeyMultiLine = 20;
    EXPECT_EQ(cardSegmentStarts(l.list), (std::vector<int>{0, 1, 5}));
}

TEST(SegmentOrder, LongestFirst)
{
    PlainList l(4);
    l[2].Effectl3D = 2;
    TabloSettings board;
    board.Width = 128;
    board.Height = 16;
    // Items 0 .. 3 in segments {0}, {1, 2}, {3}: the one with depth copies first.
    EXPECT_EQ(longestFirst(l.list, {0, 1, 3}, board), (std::vector<std::size_t>{1, 0, 2}));
    // Deeper copies are more of them: on a tall board (73 copies against
    // 19) one item of the deepest setting goes before two of the shallowest.
    PlainList m(3);
    m[0].Effectl3D = 1;
    m[1].Effectl3D = 1;
    m[2].Effectl3D = 3;
    board.Width = 224;
    board.Height = 128;
    EXPECT_EQ(longestFirst(m.list, {0, 2}, board), (std::vector<std::size_t>{1, 0}));
}

// ---------------------------------------------------------------------------
// The card.

CardMakerOptions optionsFor(const QTemporaryDir& dir, const QString& name, int threads)
{
    CardMakerOptions options;
    options.now = corpusNow();
    options.outDir = dir.filePath(name);
    options.paths = Paths::under(dir.path(), shareDirFor(QCoreApplication::applicationDirPath()));
    options.threads = threads;
    return options;
}

struct Made {
    CardMakerResult result;
    QByteArray card;
};

Made make(const CorpusProject& project, const CardMakerOptions& options)
{
    ItemList list = project.list;
    Made m{makeCard(list, project.settings, options), {}};
    m.card = readAll(m.result.cardPath);
    return m;
}

void expectSameCard(const CorpusProject& project)
{
    QTemporaryDir dir;
    const Made one = make(project, optionsFor(dir, "one", 1));
    const Made many = make(project, optionsFor(dir, "many", 4));
    ASSERT_TRUE(one.result.error.isEmpty()) << one.result.error.toStdString();
    ASSERT_TRUE(many.result.error.isEmpty()) << many.result.error.toStdString();
    EXPECT_EQ(many.result.framesPerItem, one.result.framesPerItem);
    EXPECT_EQ(many.result.frames, one.result.frames);
    EXPECT_EQ(many.result.passes, one.result.passes);
    ASSERT_FALSE(one.card.isEmpty());
    ASSERT_EQ(many.card.size(), one.card.size());
    if (many.card != one.card) {
        qsizetype at = 0;
        while (many.card[at] == one.card[at])
            ++at;
        ADD_FAILURE() << "the cards differ from byte " << at;
    }
    // Nothing of the segments stays beside the card.
    EXPECT_EQ(QDir(dir.filePath("many")).entryList(QDir::Files), QStringList{QStringLiteral("3DMMC.3D")});
}

// Long lists of every item kind in turn, cut into many segments. On the
// two-plane board each whole frame goes on the plane the frames before it
// decide, and a half-plane frame takes its power ratio from the frame before,
// also across the cuts.
TEST(CardThreads, LongListGivesTheCardOfOneRun)
{
    for (CorpusBoard board : {CorpusBoard::Wide, CorpusBoard::Tall}) {
        SCOPED_TRACE(boardName(board));
        const CorpusProject project = buildLongProject(12, board);
        ASSERT_GE(cardSegmentStarts(project.list).size(), 6u);
        expectSameCard(project);
    }
}

// The same list with the items that depend on the ones before them: a kept
// background, foreground and border phase, a border that takes an earlier
// side animation's width, and two page shakes far apart.
TEST(CardThreads, ItemsThatCarryStateOnGiveTheCardOfOneRun)
{
    CorpusProject project = buildLongProject(16, CorpusBoard::Wide);
    ItemList& list = project.list;
    const auto itemOf = [&list](ItemKind kind, int from) {
        for (int k = from; k < list.count(); ++k)
            if (kindOf(list.record(k)) == kind)
                return k;
        return -1;
    };
    list.record(2).KeyBackgrund = list.record(1).KeyBackgrund = 33;
    list.record(5).KeyForeGround = list.record(4).KeyForeGround = 6;
    list.record(7).CharChob = list.record(6).CharChob = 14;
    list.record(7).MoveOrFixeFrame = list.record(6).MoveOrFixeFrame = 0;
    list.record(8).Animation = 3;
    list.record(10).Animation = 0;
    list.record(10).CharChob = 9;
    list.record(10).MoveOrFixeFrame = 0;
    const int firstPages = itemOf(ItemKind::TextM, 0);
    const int secondPages = itemOf(ItemKind::TextM, firstPages + 1);
    ASSERT_GE(firstPages, 0);
    ASSERT_GT(secondPages, firstPages + 1) << "the list holds two page items apart";
    list.record(firstPages).KeyMultiLine = list.record(secondPages).KeyMultiLine = 20;

    const std::vector<int> starts = cardSegmentStarts(list);
    for (int dependent : {2, 5, 7, 10, secondPages})
        EXPECT_EQ(std::count(starts.begin(), starts.end(), dependent), 0) << dependent;
    ASSERT_GE(starts.size(), 3u);
    expectSameCard(project);
}

// A run stopped by its pass limit writes nothing: the earlier card stays as
// it was and no temporary file is left beside it.
TEST(CardThreads, AStoppedRunLeavesTheEarlierCard)
{
    const CorpusProject project = buildLongProject(6, CorpusBoard::Wide);
    QTemporaryDir dir;
    const Made first = make(project, optionsFor(dir, "card", 4));
    ASSERT_TRUE(first.result.error.isEmpty()) << first.result.error.toStdString();

    CorpusProject other = buildLongProject(8, CorpusBoard::Wide);
    CardMakerOptions options = optionsFor(dir, "card", 4);
    options.passLimit = 300;
    const Made stopped = make(other, options);
    EXPECT_TRUE(stopped.result.error.contains(QStringLiteral("stopped after"))) << stopped.result.error.toStdString();
    EXPECT_TRUE(stopped.card == first.card);
    EXPECT_EQ(QDir(dir.filePath("card")).entryList(QDir::Files), QStringList{QStringLiteral("3DMMC.3D")});
}

} // namespace

#pragma once
// A corpus of generated projects: a seeded generator that builds project n
// of the corpus for one of two boards, so the tests can pin the cards the
// program makes of them and the benchmarks can time the same work.
//
// Every project is a few items whose kinds, effect numbers, blink modes,
// layers (background, foreground, side animation), borders (tiles and
// graphic designs, every motion) and clock kinds and styles step through
// their ranges as n grows, so the corpus as a whole touches each of them;
// the source pictures and the remaining settings come from a random source
// seeded with n and the board. The same n and board give the same project on
// every machine (no library distribution is used).
//
// Text projects (0 .. TextProjectCount - 1) hold no clock item; clock
// projects (ClockProjectCount of them, numbered after the text projects)
// hold one clock item each, so that a change of the clock pictures changes the
// clock projects' cards alone.
#include "foundation/Settings.h"
#include "model/ItemList.h"

#include <QDateTime>
#include <QString>

namespace px::corpus {

enum class CorpusBoard {
    Wide,   // 640 x 64, one colour, one bit plane a frame
    Tall,   // 224 x 128, three colours, two planes
};

constexpr int TextProjectCount = 8;
constexpr int ClockProjectCount = 6;
constexpr int ProjectCount = TextProjectCount + ClockProjectCount;

// "640x64" or "224x128".
const char* boardName(CorpusBoard board);

// The board settings of a corpus board.
TabloSettings boardSettings(CorpusBoard board);

// The fixed "now" the corpus's cards are made with.
QDateTime corpusNow();

struct CorpusProject {
    TabloSettings settings;
    ItemList list;          // the first item selected
};

// Project n (0 .. ProjectCount - 1) of the corpus for `board`.
CorpusProject buildProject(int n, CorpusBoard board);

// A project of `items` items (1 .. ItemList::MaxItems) made of the corpus
// projects' items one after the other, a text project and a clock project in
// turn, starting again when all have been taken: a long list with every
// item kind, for timing whole runs.
CorpusProject buildLongProject(int items, CorpusBoard board);

// Writes project n as a project file at `path`; empty text on success.
QString writeProject(int n, CorpusBoard board, const QString& path);

} // namespace px::corpus

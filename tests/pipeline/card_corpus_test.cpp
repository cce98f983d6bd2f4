// The cards that pixora-tool make-card writes for the generated project
// corpus, pinned by digest: every item kind, layer, border, clock kind and
// blink mode on a one-colour 640 x 64 board and a three-colour 224 x 128
// board, made at one fixed "now". A change of any of these digests is a
// change of what users get on their boards.
//
// The clock projects' rows stand apart: a change of the clock pictures
// changes them alone. On a mismatch the failure prints the row as it should
// now read.
#include "pipeline/CardFile.h"
#include "support/ProjectCorpus.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace px;
using namespace px::corpus;

namespace {

struct DigestRow {
    CorpusBoard board;
    int project;
    const char* digest;  // the first 24 hex digits of the card's SHA-256
};

void PrintTo(const DigestRow& r, std::ostream* os) { *os << boardName(r.board) << " project " << r.project; }

// Projects 0 .. TextProjectCount - 1: text items, layers and borders.
const std::vector<DigestRow> TextCardDigests = {
    {CorpusBoard::Wide, 0, "c7bea7e119e7a129dffba781"},
    {CorpusBoard::Wide, 1, "85fa354e0d314cdbc04cd8a7"},
    {CorpusBoard::Wide, 2, "2d21faba8bd9f41ac7867f2a"},
    {CorpusBoard::Wide, 3, "f8bda71893b7e72815eea588"},
    {CorpusBoard::Wide, 4, "ce2139da7efab496263bfec2"},
    {CorpusBoard::Wide, 5, "95f3cd4bfd1be6cfcaa84fbf"},
    {CorpusBoard::Wide, 6, "24d2a2d8b765b9d9df9946fe"},
    {CorpusBoard::Wide, 7, "b0276b2acb5359308b47defb"},
    {CorpusBoard::Tall, 0, "9522c31ce56c8d4d315351e7"},
    {CorpusBoard::Tall, 1, "75a85f7a68e1223b06ae6b5a"},
    {CorpusBoard::Tall, 2, "48c02926467a9416cc20814f"},
    {CorpusBoard::Tall, 3, "a50f0edadb84c682ef7b9026"},
    {CorpusBoard::Tall, 4, "72d73651ddbf3d006af0f4f0"},
    {CorpusBoard::Tall, 5, "721271c2c61e8ac599a6de8a"},
    {CorpusBoard::Tall, 6, "fa20559828c26b2da5da61c1"},
    {CorpusBoard::Tall, 7, "5e380a22c2a482fcde96cd12"},
};

// Projects TextProjectCount ..: clock items.
const std::vector<DigestRow> ClockCardDigests = {
    {CorpusBoard::Wide, 8, "7af2bd8936efb3a738ab4e05"},
    {CorpusBoard::Wide, 9, "278775632506829fce874134"},
    {CorpusBoard::Wide, 10, "33a6012847fc5f52d6c1bb9c"},
    {CorpusBoard::Wide, 11, "bc4f12bee408455ac408e25c"},
    {CorpusBoard::Wide, 12, "51293134a1c8298e4bee1243"},
    {CorpusBoard::Wide, 13, "6e0d6608c4feef314d76c2c5"},
    {CorpusBoard::Tall, 8, "e7abe451dea99a1584a9723c"},
    {CorpusBoard::Tall, 9, "759e06eeafb429572a3a2bcf"},
    {CorpusBoard::Tall, 10, "54c965d364d83fefa6c18a7d"},
    {CorpusBoard::Tall, 11, "f45e4e201fc1a2d5e145136c"},
    {CorpusBoard::Tall, 12, "3892cd85606d41bfa87892a8"},
    {CorpusBoard::Tall, 13, "dd236ad5d0df406968a856b0"},
};

// make-card as a user runs it, in a home of its own (so no user's settings,
// tiles or caches take part). Empty when no card was written; the reason
// goes to `error`.
QByteArray makeCardWithTool(CorpusBoard board, int n, QString& error)
{
    QTemporaryDir home;
    for (const char* sub : {"config", "data", "cache", "home"})
        QDir(home.path()).mkpath(sub);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.filePath("home"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    const QString project = home.filePath("corpus.VK3");
    if (const QString e = writeProject(n, board, project); !e.isEmpty()) {
        error = "project not written: " + e;
        return {};
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PIXORA_TOOL_PATH), {"make-card", project, "--now",
                                               corpusNow().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), "--out",
                                               home.filePath("card")});
    if (!p.waitForFinished(1200000) || p.exitCode() != 0) {
        error = "make-card failed: " + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QFile f(cardFilePath(home.filePath("card")));
    if (!f.open(QIODevice::ReadOnly)) {
        error = "no card written";
        return {};
    }
    return f.readAll();
}

std::string digestOf(const QByteArray& card)
{
    return QCryptographicHash::hash(card, QCryptographicHash::Sha256).toHex().left(24).toStdString();
}

const char* boardToken(CorpusBoard b) { return b == CorpusBoard::Wide ? "CorpusBoard::Wide" : "CorpusBoard::Tall"; }

// One card a test, so that the cards are made side by side.
class CorpusCard : public testing::TestWithParam<DigestRow> {};

std::string rowName(const testing::TestParamInfo<DigestRow>& info)
{
    return std::string(info.param.board == CorpusBoard::Wide ? "Wide" : "Tall") + "_" +
           std::to_string(info.param.project);
}

} // namespace

TEST(CardCorpus, TheGeneratorRepeatsItself)
{
    for (CorpusBoard board : {CorpusBoard::Wide, CorpusBoard::Tall}) {
        const TabloSettings s = boardSettings(board);
        EXPECT_EQ(settingsProblem(s), QString()) << boardName(board);
        for (int n : {0, 5, TextProjectCount}) {
            const CorpusProject a = buildProject(n, board);
            const CorpusProject b = buildProject(n, board);
            ASSERT_GT(a.list.count(), 0);
            EXPECT_EQ(a.list.LST_Add, b.list.LST_Add);
            for (int k = 0; k < a.list.count(); ++k) {
                EXPECT_EQ(a.list.record(k), b.list.record(k));
                EXPECT_EQ(a.list.picture(k), b.list.picture(k));
            }
        }
    }
}

TEST(CardCorpus, EveryProjectHasItsRow)
{
    for (CorpusBoard board : {CorpusBoard::Wide, CorpusBoard::Tall})
        for (int n = 0; n < ProjectCount; ++n) {
            const auto& rows = n < TextProjectCount ? TextCardDigests : ClockCardDigests;
            EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                    [&](const DigestRow& r) { return r.board == board && r.project == n; }),
                      1)
                << boardName(board) << " project " << n;
        }
}

TEST_P(CorpusCard, IsUnchanged)
{
    const DigestRow& row = GetParam();
    QString error;
    const QByteArray card = makeCardWithTool(row.board, row.project, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const CardInfo info = readCardInfo(card);
    EXPECT_TRUE(info.signatureOk && info.trailerOk);
    const std::string actual = digestOf(card);
    EXPECT_EQ(actual, row.digest) << "the row should read:\n    {" << boardToken(row.board) << ", " << row.project
                                  << ", \"" << actual << "\"},";
}

INSTANTIATE_TEST_SUITE_P(Text, CorpusCard, testing::ValuesIn(TextCardDigests), rowName);
INSTANTIATE_TEST_SUITE_P(Clock, CorpusCard, testing::ValuesIn(ClockCardDigests), rowName);

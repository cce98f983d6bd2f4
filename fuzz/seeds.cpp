// Writes the seed corpus of every fuzz target with the program's own writers:
// seeds/<target>/<name> below the folder given as the only argument.
#include "clock/CityList.h"
#include "clock/PrayerTable.h"
#include "clock/PrayerTimes.h"
#include "foundation/Codec1256.h"
#include "foundation/Settings.h"
#include "foundation/UserPreferences.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/ProjectFile.h"
#include "pipeline/CardFile.h"
#include "pipeline/FrameList.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/PictureFile.h"

#include "painter/AviBuilder.h"
#include "painter/GifBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace px;

namespace {

// Each group function builds small samples, and put() stores them in the folder named after the
// fuzz target that reads them. Formats whose writer takes a path are first saved in a temporary
// folder and fetched again with readBack(). main() must set root before the first group runs; the
// groups do not depend on each other. Failed writes add to the shared failures count, which
// decides the exit code.
QString root;
int failures = 0;

// Creates the target's folder on demand and replaces a file of the same name. A failed open or a
// short write is reported and counted, and the run goes on with the next seed.
void put(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString dir = root + '/' + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + '/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz-seeds: cannot write %s\n", qPrintable(f.fileName()));
        ++failures;
    }
}

// A file that cannot be opened gives an empty array, the same result as an empty file, and leaves
// failures alone.
QByteArray readBack(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shared 64 by 16 settings. Each call returns a new record, so the changes in settingsFiles()
// do not reach the projects or the card.
TabloSettings board()
{
    TabloSettings s;
    s.Width = 64;
    s.Height = 16;
    s.ColorCount = 1;
    s.CountPower = 1;
    s.ShedatNoor = 100;
    s.Zaban = LangEnglish;
    return s;
}

void projects(const QTemporaryDir& tmp)
{
    // Covers an empty list, a single item and several items of successive kinds. For k = 0, 1 and
    // 2 the pictures are 8, 12 and 16 pixels wide.
    for (int items : {0, 1, 3}) {
        ItemList list;
        MainState main;
        const TabloSettings s = board();
        for (int k = 0; k < items; ++k) {
            addItem(list, main, ItemKind(k % ItemKindCount), s);
            replaceItemPicture(list, list.ListIndex, Surface(8 + 4 * k, 16, makePixel(200, 10 * k, 0)));
        }
        const QString path = tmp.filePath(QStringLiteral("p%1.VK3").arg(items));
        // An empty result means the project was saved.
        if (!Save_Project(list, s, main, path).isEmpty())
            ++failures;
        put("fuzz_project", QStringLiteral("items%1.VK3").arg(items), readBack(path));
    }
}

void settingsFiles(const QTemporaryDir& tmp)
{
    TabloSettings s = board();
    put("fuzz_settings", "board.SET", s.toFileBytes());
    // Only these three fields differ from the first seed; the rest of the record stays as board()
    // set it.
    s.MainBoard = 4;
    s.Width = 256;
    s.Height = 32;
    put("fuzz_settings", "model4.SET", s.toFileBytes());

    const Paths paths = Paths::under(tmp.filePath("user"));
    createFolders(paths.configDir);
    // Every pass saves to the same language file, so it has to be read back before the next pass
    // replaces it.
    for (int lang = 0; lang < LanguageCount; ++lang) {
        TabloSettings l;
        l.Zaban = std::int16_t(lang);
        SaveZaban(l, paths);
        put("fuzz_language", QStringLiteral("lang%1.SET").arg(lang),
            readBack(paths.config(QString::fromLatin1(LanguageFileName))));
    }

    UserPreferences prefs;
    prefs.DateOffsetDays = -3;
    saveUserPreferences(paths, prefs);
    put("fuzz_preferences", "offset.cfg", readBack(paths.config(QString::fromLatin1(PreferencesFileName))));
    // prefs still holds the offset of -3 when the code is added. The last text is the one
    // fuzz_preferences tries against the loaded code.
    prefs.setAccessCode({QStringLiteral("ABCD"), QStringLiteral("شذزی"), QStringLiteral("ؤئيث"), QStringLiteral("1234")});
    saveUserPreferences(paths, prefs);
    put("fuzz_preferences", "code.cfg", readBack(paths.config(QString::fromLatin1(PreferencesFileName))));
}

void animations()
{
    using namespace gifbuild;
    // A GIF colour table holds a power of two of entries; the fourth one repeats black and brings
    // the count to 4.
    const std::vector<Rgb> colours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 0}};
    const QByteArray two = header(8, 6, colours) + looping() + control(5) + image(0, 0, 8, 6, solid(8, 6, 1))
        + control(10) + image(2, 1, 3, 2, solid(3, 2, 2)) + trailer();
    put("fuzz_gif", "two.gif", two);
    // Here the looping block stands between the first control block and its image, not straight
    // after the header as in two.gif.
    put("fuzz_gif", "late-loop.gif", header(8, 6, colours) + control(4) + looping() + image(3, 2, 4, 3, solid(4, 3, 1))
                                         + control(6) + image(1, 1, 2, 2, solid(2, 2, 2)) + trailer());
    put("fuzz_picture", "two.gif", two);
    put("fuzz_gif_sheet", "two.gif", two);
    // Optimised frames: a transparent patch kept, a rectangle cleared, one
    // put back as it was, and a frame reaching past the screen.
    const QByteArray field = header(16, 8, colours) + looping() + control(10, 1, -1) + image(0, 0, 16, 8, solid(16, 8, 2));
    // In GIF, disposal 2 clears the frame's rectangle and 3 restores what was there before. The
    // last frame is 4 by 4 at 14, 6, so it would end at column 18 and row 10 of a 16 by 8 screen.
    put("fuzz_gif_sheet", "disposals.gif",
        field + control(10, 0, 0) + image(2, 1, 3, 2, {1, 0, 1, 0, 1, 0}) + control(20, 2, -1)
            + image(6, 2, 2, 2, solid(2, 2, 1)) + control(30, 3, 0) + image(9, 3, 3, 3, {1, 1, 1, 1, 0, 1, 1, 1, 1})
            + control(0, 0, -1) + image(14, 6, 4, 4, solid(4, 4, 1)) + trailer());

    using namespace avibuild;
    Video v;
    // Each frame is 4 * 2 * 3 = 24 bytes. A row takes 12 bytes, already a multiple of 4, so it
    // needs no padding.
    for (int k = 1; k <= 2; ++k)
        v.frames << QByteArray(4 * 2 * 3, char(40 * k));
    put("fuzz_avi", "rgb24.avi", avi(v));
    Video pal;
    pal.bits = 8;
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one.
    pal.palette = QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);
    pal.frames << QByteArray(4 * 2, '\x01');
    put("fuzz_avi", "palette.avi", avi(pal));
}

void clockFiles()
{
    std::vector<CityRecord> cities(2);
    cities[0].CityName = fixedName(QStringLiteral("تبریز"));
    cities[0].OstanName = fixedName(QStringLiteral("آذربایجان شرقی"));
    cities[0].Latitude = 38.08;
    cities[0].Longitude = 46.29;
    cities[1].CityName = fixedName(QStringLiteral("Mashhad"));
    cities[1].Latitude = 36.3;
    cities[1].Longitude = 59.6;
    put("fuzz_city_file", "two.dll", encodeCityFile(cities));
    // Besides the header and a full row, the text has a line starting with # and a negative
    // latitude.
    put("fuzz_city_csv", "two.csv",
        QStringLiteral("province,city,latitude,longitude\nآذربایجان شرقی,تبریز,38.08,46.29\n# note\nX,Y,-1.5,2\n").toUtf8());

    const clsOvghatSharee ovghat;
    // The bytes come from encodeAzanCache(), the same encoder whose output fuzz_prayer_cache
    // compares with an accepted input.
    put("fuzz_prayer_cache", "tehran.azan", encodeAzanCache(computeAzanTable(ovghat, 35.7, 51.41)));
}

void cards(const QTemporaryDir& tmp)
{
    CodeState st;
    // The codes have to be in place before AddFrameCode() works on the state, and the card is
    // written from the result.
    st.Str_FrameCode.assign(300, 7);
    AddFrameCode(st);
    const QString path = cardFilePath(tmp.path());
    // A fixed clock is passed in place of the current time, so the card's time does not change
    // from run to run.
    if (!WriteMMCCard(st, board(), true, fixedNow(QDateTime(QDate(2026, 12, 17), QTime(9, 41))), path).isEmpty())
        ++failures;
    put("fuzz_card", "card.3D", readBack(path));
}

void pictures()
{
    Surface s(12, 7, makePixel(10, 200, 30));
    s.setPixel(3, 3, makePixel(255, 255, 255));
    for (const char* format : {"PNG", "BMP", "JPG", "ICO"}) {
        const QByteArray bytes = encodePicture(s, format);
        if (bytes.isEmpty())
            continue;  // a codec this Qt lacks
        put("fuzz_picture", QStringLiteral("small.%1").arg(QString::fromLatin1(format).toLower()), bytes);
    }
    // A tagged strip: a bitmap with "VK" in place of "BM".
    QByteArray strip = encodePicture(Surface(8, 16, makePixel(200, 40, 0)), "BMP");
    // The check keeps the two tag writes inside the array; if the encoder returned nothing, this
    // seed is left out.
    if (strip.size() > 2) {
        strip[0] = 'V';
        strip[1] = 'K';
        put("fuzz_tag_strip", "strip.vkp", strip);
    }
    // The same target also gets an untagged bitmap.
    put("fuzz_tag_strip", "plain.bmp", encodePicture(s, "BMP"));
    Surface tile(6, 3);
    tile.setPixel(1, 1, makePixel(255, 0, 0));
    put("fuzz_user_tiles", "tile.bmp", encodePicture(tile, "BMP"));
    put("fuzz_user_tiles", "tile.png", encodePicture(tile, "PNG"));
    for (const char* format : {"PNG", "BMP", "JPG", "GIF"}) {
        const QByteArray bytes = encodePicture(s, format);
        // A format that encodes to nothing is skipped without counting as a failure.
        if (!bytes.isEmpty())
            put("fuzz_logo", QStringLiteral("logo.%1").arg(QString::fromLatin1(format).toLower()), bytes);
    }
    put("fuzz_codec", "farsi.txt", encode1256(QStringLiteral("افزودن متن 123 ABC")));
    put("fuzz_codec", "latin.txt", QByteArray("Text  H1  "));
}

} // namespace

// Returns 0 when no failure was counted, 1 when at least one was, and 2 for a wrong number of
// arguments, before anything is written.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    // Holds only the intermediate files and is removed when main() returns; the seeds themselves
    // go below root.
    QTemporaryDir tmp;
    projects(tmp);
    settingsFiles(tmp);
    animations();
    clockFiles();
    cards(tmp);
    pictures();
    return failures == 0 ? 0 : 1;
}

/*
 * Converts the settings record to its packed bytes and back, checks and repairs what was read, and
 * loads and saves the settings and language files. readSettingsFile hands its bytes to
 * readSettingsRecord, which decodes them, refuses a bad record through settingsProblem and only
 * then repairs it. Load_Setting turns to the dialog when that fails. A successful read replaces
 * the whole record, Zaban included, so LoadZaban has to run after Load_Setting for the language
 * file to count.
 */
#include "foundation/Settings.h"

#include "foundation/BoardLimits.h"
#include "foundation/Numeric.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace px {

namespace {

// Visits every member in file order; both directions of the file form use it,
// so they cannot disagree.
template <typename Record, typename Visitor>
void forEachMember(Record& s, Visitor&& v)
{
    // The order of these calls is the file layout, and each member's type sets its width. Moving,
    // adding or resizing a member shifts all that follow, breaks existing files and puts
    // TabloOffset out of step.
    v(s.Width);
    v(s.Height);
    v(s.ColorCount);
    v(s.MajolType);
    v(s.FrameCountThis1Page);
    v(s.DataPolarity);
    v(s.OEPolarity);
    v(s.Reserved1);
    v(s.Mode2RGB);
    v(s.Nasb);
    v(s.MohafezatAzPower);
    v(s.CountPower);
    v(s.PowerAmper);
    v(s.Reserved2);
    v(s.Clasic);
    v(s.TempCalibr);
    v(s.MainBoard);
    v(s.ShedatNoor);
    v(s.LastCity);
    v(s.LastOstan);
    v(s.HatehOffset);
    v(s.Zaban);
    v(s.Reserved3);
}

// The member's type picks the overload: one byte, two bytes with the low one first, or an array as
// it stands. A CountPower of 300 (0x012C) becomes 2C 01.
struct Writer {
    QByteArray& out;
    void operator()(std::uint8_t v) { out.append(char(v)); }
    void operator()(std::int16_t v)
    {
        // Going through the unsigned type keeps the bit pattern of negative values: a TempCalibr
        // of -10 is 0xFFF6 and is stored as F6 FF.
        const auto u = std::uint16_t(v);
        out.append(char(u & 0xFF));
        out.append(char(u >> 8));
    }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& a)
    {
        for (std::uint8_t b : a)
            out.append(char(b));
    }
};

// Mirrors Writer and moves p past each member it reads. It has no end check, so the caller must
// make sure that FileSize bytes are there.
struct Reader {
    const unsigned char* p;
    void operator()(std::uint8_t& v) { v = *p++; }
    void operator()(std::int16_t& v)
    {
        // The bytes are joined unsigned and then taken as signed, so F6 FF comes back as -10.
        v = std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
        p += 2;
    }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& a)
    {
        std::memcpy(a.data(), p, N);
        p += N;
    }
};

} // namespace

QByteArray TabloSettings::toFileBytes() const
{
    QByteArray out;
    out.reserve(FileSize);
    forEachMember(*this, Writer{out});
    return out;
}

std::optional<TabloSettings> TabloSettings::fromFileBytes(QByteArrayView bytes)
{
    // This is the length check Reader relies on. Longer input is accepted and the bytes behind the
    // record are ignored.
    if (bytes.size() < FileSize)
        return std::nullopt;
    TabloSettings s;
    forEachMember(s, Reader{reinterpret_cast<const unsigned char*>(bytes.data())});
    return s;
}

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The settings file may carry bytes behind the record that are kept when it
// is rewritten; a tail larger than this is not carried over.
constexpr qint64 MaxKeptSettingsFile = 1 << 20;

// The language file holds one short line.
constexpr qint64 MaxLanguageFile = 64 * 1024;

QString sizeProblem(const TabloSettings& s)
{
    if (s.Width == 0 || s.Height == 0)
        return QStringLiteral("no board size");
    // A board turned a quarter has its modules' width along its height, so the sides are swapped
    // before the module checks. Width 64 and Height 160 with Nasb 1 are tested as 160 across and
    // 64 down.
    const bool turned = s.Nasb == 1 || s.Nasb == 2;
    const int across = turned ? s.Height : s.Width;
    const int down = turned ? s.Width : s.Height;
    if (across <= 0 || down <= 0 || across % ModuleWidthLeds != 0 || down % ModuleHeightLeds != 0)
        return QStringLiteral("board size %1 x %2 is not made of whole modules").arg(s.Width).arg(s.Height);
    // The limits depend on both model and coding mode, and a pair without limits is refused with
    // the same message as a board that is too large.
    const auto limits = boardLimits(s.MainBoard, s.Clasic == 1);
    if (!limits || !limits->contains(across / ModuleWidthLeds, down / ModuleHeightLeds))
        return QStringLiteral("board size %1 x %2 is beyond the limits of controller model %3")
            .arg(s.Width)
            .arg(s.Height)
            .arg(s.MainBoard);
    return QString();
}

} // namespace

// Returns the first problem found. The size comes last because its limits are looked up with
// MainBoard, Nasb and Clasic, which must have passed by then.
QString settingsProblem(const TabloSettings& s)
{
    if (!controllerModel(s.MainBoard))
        return QStringLiteral("unknown controller model %1").arg(s.MainBoard);
    if (!moduleType(s.MajolType))
        return QStringLiteral("unknown module type %1").arg(s.MajolType);
    // Mode2RGB is unsigned, so the upper bound is enough.
    if (s.Mode2RGB >= Mode2RGBCount)
        return QStringLiteral("unknown 2RGB wiring variant %1").arg(s.Mode2RGB);
    if (!within(s.Nasb, 0, MountingCount - 1))
        return QStringLiteral("unknown mounting %1").arg(s.Nasb);
    if (s.Clasic != 0 && s.Clasic != 1)
        return QStringLiteral("unknown coding mode %1").arg(s.Clasic);
    if (!within(s.ColorCount, 1, 3))
        return QStringLiteral("unknown colour count %1").arg(s.ColorCount);
    if (!within(s.Zaban, 0, LanguageCount - 1))
        return QStringLiteral("unknown language %1").arg(s.Zaban);
    if (!within(s.FrameCountThis1Page, 0, 5))
        return QStringLiteral("frame repetition %1 is outside 0 to 5").arg(s.FrameCountThis1Page);
    if (!within(s.TempCalibr, -10, 10))
        return QStringLiteral("temperature calibration %1 is outside -10 to 10").arg(s.TempCalibr);
    if (!within(s.HatehOffset, 0, 6))
        return QStringLiteral("weekday offset %1 is outside 0 to 6").arg(s.HatehOffset);
    // A count above 255 is no reason to refuse the record; clampReadSettings lowers it.
    if (s.CountPower < 1)
        return QStringLiteral("power supply count %1 is below 1").arg(s.CountPower);
    return sizeProblem(s);
}

void clampReadSettings(TabloSettings& s)
{
    // Any brightness out of range becomes full brightness, not the nearest limit: 0 gives 100,
    // just as 101 does.
    if (s.ShedatNoor < 1 || s.ShedatNoor > 100)
        s.ShedatNoor = 100;
    if (s.CountPower > 255)
        s.CountPower = 255;
}

SettingsRead readSettingsRecord(QByteArrayView bytes)
{
    auto s = TabloSettings::fromFileBytes(bytes);
    if (!s)
        return {std::nullopt, QStringLiteral("the settings record is shorter than %1 bytes").arg(TabloSettings::FileSize)};
    const QString problem = settingsProblem(*s);
    if (!problem.isEmpty())
        return {std::nullopt, problem};
    clampReadSettings(*s);
    return {s, QString()};
}

SettingsRead readSettingsFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot read %1").arg(path)};
    // Reads the record only, never the tail that Save_Setting keeps. A shorter file is reported by
    // readSettingsRecord.
    return readSettingsRecord(f.read(TabloSettings::FileSize));
}

bool Load_Setting(TabloSettings& s, ModuleState& state, const SettingsDialogOpener& openDialog)
{
    const SettingsRead r = readSettingsFile(state.paths.config(QString::fromLatin1(SettingsFileName)));
    if (r.settings) {
        s = *r.settings;
    } else {
        // The flag is set only while the opener runs, so the opener must not return before the
        // dialog has closed. It takes no arguments and has to fill the very record passed here as
        // s.
        state.Bol_FirstStart = FlagTrue;
        if (openDialog)
            openDialog();
    }
    state.Bol_FirstStart = FlagFalse;
    // Changes nothing after a good read, but a record filled by the dialog, or left as it was, has
    // not been through the repairs or the check yet.
    clampReadSettings(s);
    return settingsProblem(s).isEmpty();
}

QString Save_Setting(const TabloSettings& s, const Paths& paths)
{
    const QString path = paths.config(QString::fromLatin1(SettingsFileName));
    QByteArray bytes = s.toFileBytes();
    // The atomic write replaces the whole file, so the tail has to be fetched first: from an old
    // file of 60 bytes the last 13 are appended to the new 47.
    if (const auto old = readFileLimited(path, MaxKeptSettingsFile); old && old->size() > TabloSettings::FileSize)
        bytes += old->mid(TabloSettings::FileSize);
    createFolders(paths.configDir);
    if (QString error = writeFileAtomic(path, bytes); !error.isEmpty())
        return error;
    // Reached only once the settings are written. If this write fails, its error is returned
    // although the new settings file is already in place.
    return SaveZaban(s, paths);
}

namespace {

// The first field of the language file: up to the first comma or line end.
std::optional<std::int16_t> readLanguageNumber(const QString& path)
{
    const auto bytes = readFileLimited(path, MaxLanguageFile);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    QByteArray field = *bytes;
    // Finds the earliest of the three separators, whatever their order in the file; without one
    // the whole text is the field. "2,7" is cut to "2".
    qsizetype cut = field.size();
    for (char c : {'\r', '\n', ','})
        if (const qsizetype i = field.indexOf(c); i >= 0 && i < cut)
            cut = i;
    field.truncate(cut);
    const double v = roundHalfEven(Val(QString::fromLatin1(field)));
    // Tested as a double, because converting a value outside 16 bits to an integer is undefined.
    if (!std::isfinite(v) || v < -32768 || v > 32767)
        return std::nullopt;
    return std::int16_t(v);
}

} // namespace

void LoadZaban(TabloSettings& s, const Paths& paths)
{
    const auto n = readLanguageNumber(paths.config(QString::fromLatin1(LanguageFileName)));
    if (!n) {
        s.Zaban = 0;
        // The result is not looked at: the language is 0 in memory whether or not the file could
        // be rewritten.
        SaveZaban(s, paths);
        return;
    }
    s.Zaban = within(*n, 0, LanguageCount - 1) ? *n : std::int16_t(0);
}

QString SaveZaban(const TabloSettings& s, const Paths& paths)
{
    createFolders(paths.configDir);
    // Language 2 is written as the digit and the line end, 3 bytes; readLanguageNumber cuts at the
    // CR and gets 2 back.
    return writeFileAtomic(paths.config(QString::fromLatin1(LanguageFileName)),
                           QByteArray::number(s.Zaban) + QByteArray("\r\n"));
}

} // namespace px

/*
 * Loads and saves the date offset and the access code, checks typed input against that code, and
 * builds the clocks that carry the offset. Loading starts from defaults and takes over what
 * parses, and saving writes the same keys back. The access code is in one of two states: an empty
 * salt means the built-in texts, otherwise the salt and four digests decide together. The offset
 * is a distance in days from the real date, so it moves on with the calendar.
 */
#include "foundation/UserPreferences.h"

#include "platform/FileSystem.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace px {

namespace {

constexpr qint64 MaxPreferencesFile = 64 * 1024;
// About two centuries either way keeps every shifted date a valid date.
constexpr std::int64_t MaxDateOffsetDays = 200 * 366;
constexpr int SaltBytes = 16;

// The salt goes before the UTF-8 text. Saved digests depend on this order and encoding, so a
// change here makes stored codes stop matching.
QByteArray digest(const QByteArray& salt, const QString& text)
{
    return QCryptographicHash::hash(salt + text.toUtf8(), QCryptographicHash::Sha256);
}

// Slot i here is compared with slot i of the stored texts, so the order must match `forms` in
// setAccessCode. Upper case applies to slot 0 alone: "ab1" is tested as "AB1" there and as typed
// in the other three.
std::array<QString, 4> comparedForms(const QString& input)
{
    return {input.toUpper(), input, input, input};
}

} // namespace

// The first text has to stay in upper case, because accessCodeAccepts compares it directly with
// the upper-cased input.
AccessCodeTexts defaultAccessCode()
{
    return {QStringLiteral("QX527"), QStringLiteral(u"\u0631\u062F527"), QStringLiteral(u"\u061B\u0650527"),
            QStringLiteral("527")};
}

void UserPreferences::setAccessCode(const AccessCodeTexts& texts)
{
    accessSalt.resize(SaltBytes);
    // Fills the salt as four 32-bit words (16 / 4), so SaltBytes must remain a multiple of four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(accessSalt.data()), SaltBytes / 4);
    const QString forms[4] = {texts.code.toUpper(), texts.persianForm1, texts.persianForm2, texts.digits};
    for (int i = 0; i < 4; ++i)
        accessDigests[std::size_t(i)] = digest(accessSalt, forms[i]);
}

bool UserPreferences::accessCodeAccepts(const QString& input) const
{
    const auto forms = comparedForms(input);
    if (accessSalt.isEmpty()) {
        const AccessCodeTexts d = defaultAccessCode();
        return forms[0] == d.code || forms[1] == d.persianForm1 || forms[2] == d.persianForm2 || forms[3] == d.digits;
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (!accessDigests[i].isEmpty() && digest(accessSalt, forms[i]) == accessDigests[i])
            return true;
    return false;
}

UserPreferences loadUserPreferences(const Paths& paths)
{
    UserPreferences p;
    const auto bytes = readFileLimited(paths.config(QString::fromLatin1(PreferencesFileName)), MaxPreferencesFile);
    if (!bytes)
        return p;
    UserPreferences read;
    for (const QByteArray& rawLine : bytes->split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype eq = line.indexOf('=');
        // Skips lines without "=" and lines with nothing before it.
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "DateOffsetDays") {
            bool ok = false;
            // A number that does not parse or overflows leaves the offset alone; one out of range
            // is clamped, so 100000 becomes 73200.
            const qlonglong days = value.toLongLong(&ok);
            if (ok)
                read.DateOffsetDays = std::clamp<std::int64_t>(days, -MaxDateOffsetDays, MaxDateOffsetDays);
        } else if (key == "AccessSalt") {
            read.accessSalt = QByteArray::fromHex(value);
        } else if (key == "AccessDigests") {
            const QList<QByteArray> parts = value.split(',');
            if (parts.size() == 4)
                for (int i = 0; i < 4; ++i)
                    read.accessDigests[std::size_t(i)] = QByteArray::fromHex(parts[i].trimmed());
        }
    }
    // A code is only taken whole: a salt and four digests of the right size.
    const bool codeWhole = read.accessSalt.size() == SaltBytes &&
                           std::all_of(read.accessDigests.begin(), read.accessDigests.end(),
                                       [](const QByteArray& d) { return d.size() == 32; });
    if (!codeWhole) {
        read.accessSalt.clear();
        read.accessDigests = {};
    }
    return read;
}

QString saveUserPreferences(const Paths& paths, const UserPreferences& prefs)
{
    QByteArray out = "DateOffsetDays=" + QByteArray::number(qlonglong(prefs.DateOffsetDays)) + '\n';
    if (!prefs.accessSalt.isEmpty()) {
        out += "AccessSalt=" + prefs.accessSalt.toHex() + '\n';
        out += "AccessDigests=";
        for (std::size_t i = 0; i < 4; ++i)
            out += (i ? "," : "") + prefs.accessDigests[i].toHex();
        out += '\n';
    }
    // The folder must exist before the file can be written into it.
    createFolders(paths.configDir);
    return writeFileAtomic(paths.config(QString::fromLatin1(PreferencesFileName)), out);
}

std::int64_t stepDateOffset(std::int64_t offsetDays, const QDate& today, int unit, int direction)
{
    const int step = direction >= 0 ? 1 : -1;
    // The step starts from the shifted date, not from today. Stepping there and back can miss the
    // start: 31 January plus a month is 28 February in a common year, and less a month 28 January,
    // an offset of -3.
    const QDate shifted = today.addDays(offsetDays);
    QDate moved;
    switch (unit) {
    case 0: moved = shifted.addYears(step); break;
    case 1: moved = shifted.addMonths(step); break;
    default: moved = shifted.addDays(step); break;
    }
    if (!moved.isValid())
        return offsetDays;
    const std::int64_t next = today.daysTo(moved);
    if (next < -MaxDateOffsetDays || next > MaxDateOffsetDays)
        return offsetDays;
    return next;
}

NowSource withDateOffset(NowSource base, std::int64_t offsetDays)
{
    if (!base)
        base = systemNow();
    // The offset is copied into this clock, so later steps do not move it; programNow reads
    // `prefs` at each call instead.
    return [base = std::move(base), offsetDays] { return base().addDays(offsetDays); };
}

NowSource programNow(const UserPreferences& prefs, NowSource base)
{
    if (!base)
        base = systemNow();
    return [&prefs, base = std::move(base)] { return base().addDays(prefs.DateOffsetDays); };
}

} // namespace px

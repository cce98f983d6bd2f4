#pragma once
// Per-user preferences kept beside the settings file: the date offset that
// the settings dialog's date arrows move (the system date is never changed),
// and the access code of the board settings dialog.
//
// The file "Preferences.cfg" holds one "Key=Value" line each. The access code
// is kept as salted SHA-256 digests of its four accepted texts, never as text.
#include "platform/Paths.h"
#include "platform/Time.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace px {

inline constexpr const char* PreferencesFileName = "Preferences.cfg";

// The four texts that open the board settings dialog.
struct AccessCodeTexts {
    QString code;           // compared with the input in upper case
    QString persianForm1;   // the code typed with the Persian layout, compared as typed
    QString persianForm2;   // the same with Shift held, compared as typed
    QString digits;         // the code's digits, compared as typed
};
// The code the program ships with.
AccessCodeTexts defaultAccessCode();

struct UserPreferences {
    // Days added to today's date wherever the program shows or codes a date.
    std::int64_t DateOffsetDays = 0;

    // The access code: a salt and the digests of the four texts. Empty means
    // the code the program ships with.
    QByteArray accessSalt;
    std::array<QByteArray, 4> accessDigests;

    // Replaces the four texts together.
    void setAccessCode(const AccessCodeTexts& texts);
    // True when `input` matches one of the four texts under its rule.
    bool accessCodeAccepts(const QString& input) const;
};

// Missing or unreadable file, unknown keys and malformed values: defaults.
UserPreferences loadUserPreferences(const Paths& paths);
// Empty text on success, else why the file could not be written.
QString saveUserPreferences(const Paths& paths, const UserPreferences& prefs);

// Steps of the date arrows. `unit` 0 year, 1 month, 2 day; `direction` +1 or
// -1. The shifted date moves by calendar arithmetic (31 March less a month is
// the last day of February; 29 February plus a year is 28 February) and the
// offset becomes the distance of that date from `today`.
std::int64_t stepDateOffset(std::int64_t offsetDays, const QDate& today, int unit, int direction);

// A clock that reads `base` moved by the offset in days (time of day kept).
NowSource withDateOffset(NowSource base, std::int64_t offsetDays);

// The program's clock: `base` (the system time when empty) moved by the
// offset that `prefs` holds at each reading, so a step of the date arrows
// shows at once in the clocks, the calendars and the card header. `prefs`
// must outlive the clock.
NowSource programNow(const UserPreferences& prefs, NowSource base = {});

} // namespace px

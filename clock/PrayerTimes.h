#pragma once
// The five daily prayer times of one day of the Persian year at one place:
// dawn prayer, sunrise, noon prayer, sunset and evening prayer.
//
// The sun's position comes from low-precision formulas (mean anomaly and mean
// longitude growing with the day count, Kepler's equation by Newton steps,
// small aberration and nutation terms); an event is the time at which the sun
// reaches a fixed zenith angle, found in two passes. The day count starts at
// 1 Farvardin and the clock is Iran standard time (UTC+3:30); there is no year
// input, so a month and day give the same times every year.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace px {

// The result of SunPosition.
struct SunTransit {
    double Transit = 0;      // local clock time in hours (0 <= t < 24) of the meridian crossing
    double Declination = 0;  // degrees
};

// A clock time split as the time texts show it: whole hours, minutes, seconds,
// the fraction of a second dropped.
struct Hms {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The five times of one day in hours; nothing where the sun never reaches the
// event's zenith angle that day (far north or south).
struct PrayerHours {
    std::optional<double> dawn, sunrise, noon, sunset, evening;
};

class clsOvghatSharee {
public:
    clsOvghatSharee() { FillPlaces(); }

    // The text of a time that does not occur on that day.
    static inline const QString NoTime = QStringLiteral("--:--:--");

    // Month M (1..12) and day d (1..31) of the Persian year, longitude lg
    // (degrees east) and latitude lat (degrees north). Each text is HH:MM:SS,
    // or NoTime.
    void ProcessALL(double M, double d, double lg, double lat, QString& AzanSOb, QString& Toloe,
                    QString& AzanZohr, QString& Ghoroob, QString& Maghreb) const;
    // The same times as numbers.
    static PrayerHours computeDay(double M, double d, double lg, double lat);

    // Longitude X and latitude Y of built-in place citiIndex (1..30); 0 and 0
    // for index 0 and for any index outside the table.
    void coord(std::int32_t citiIndex, double& X, double& Y) const;

    std::array<double, 31> PlaceLongitudes{};
    std::array<double, 31> PlaceLatitudes{};

    // The building blocks, public for the calendar's own checks.
    static constexpr double Pi = 3.14159265358979;  // the value the formulas were fitted with
    static SunTransit SunPosition(double M, double d, double T, double lon);
    // Hour angle in hours at zenith angle Z; nothing when the sun never gets there.
    static std::optional<double> HourAngle(double Z, double decl, double lat);
    static double PositiveMod(double x, double m);
    static double FloorMod(double x, double m);
    static double FloorLong(double x);
    static Hms splitHms(double hours);
    static QString FormatHms(double hours);
    static double Atan2(double X, double Y);
    // Arc sine and cosine through atan with 1.01 under the root (the fitted
    // constants rely on it); nothing when |x| >= sqrt(1.01).
    static std::optional<double> AsinRad(double x);
    static std::optional<double> AcosRad(double x);
    static std::optional<double> AsinDeg(double x);
    static std::optional<double> AcosDeg(double x);

private:
    void FillPlaces();
};

} // namespace px

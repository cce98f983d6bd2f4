/*
 * Turns a month, day and place into five prayer hours and their texts. ProcessALL calls
 * computeDay, which takes four events from eventTime and noon directly from SunPosition; an event
 * pass combines the transit and declination from SunPosition with the offset from HourAngle. An
 * empty optional passes up unchanged from the arc cosine to formatOrNone, which turns it into
 * NoTime. The calculations are static and share no state; the place tables, filled on
 * construction, are read through coord.
 */
#include "clock/PrayerTimes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace px {

namespace {

using C = clsOvghatSharee;

constexpr double Rad = C::Pi / 180.0;
constexpr double Eccentricity = 0.0167065;

double SinDeg(double x) { return std::sin(x * Rad); }
double CosDeg(double x) { return std::cos(x * Rad); }
double TanDeg(double x) { return std::tan(x * Rad); }
double AtnDeg(double x) { return std::atan(x) * 180.0 / C::Pi; }

// Which side of the meridian an event lies on.
enum class Side { Morning, Evening };

struct Event {
    double startGuess;  // hours
    double zenith;      // degrees
    Side side;
};

// A zenith above 90 puts the sun below the horizon: 108 means 18 degrees under it.
constexpr Event DawnEvent{4, 108, Side::Morning};
constexpr Event SunriseEvent{6, 90.833, Side::Morning};
constexpr Event SunsetEvent{18, 90.833, Side::Evening};
constexpr Event EveningEvent{18.5, 94.3, Side::Evening};

// One pass: the time at which the sun reaches the event's zenith angle, from
// the sun's place at clock time T.
std::optional<double> eventPass(const Event& ev, double M, double d, double T, double lg, double lat)
{
    const SunTransit st = C::SunPosition(M, d, T, lg);
    const std::optional<double> h = C::HourAngle(ev.zenith, st.Declination, lat);
    if (!h)
        return std::nullopt;
    // The hour angle is the distance from the transit on either side: transit 12.25 and angle 6.5
    // give 5.75 in the morning or 18.75 in the evening.
    return C::PositiveMod(ev.side == Side::Morning ? st.Transit - *h : st.Transit + *h, 24);
}

std::optional<double> eventTime(const Event& ev, double M, double d, double lg, double lat)
{
    const std::optional<double> t1 = eventPass(ev, M, d, ev.startGuess, lg, lat);
    if (!t1)
        return std::nullopt;
    // The second pass recomputes the sun's place at the hour just found instead of at the rough
    // starting guess.
    return eventPass(ev, M, d, *t1, lg, lat);
}

QString formatOrNone(const std::optional<double>& hours)
{
    return hours ? C::FormatHms(*hours) : C::NoTime;
}

} // namespace

void clsOvghatSharee::FillPlaces()
{
    // Parallel tables: an index must mean the same place in both, so place 12 is 51.41 east, 35.7
    // north. Slot 0 is a filler that lets places count from 1.
    static constexpr double Lon[31] = {0,     49.7,  48.3,  45.07, 51.64, 48.68, 46.42, 57.33, 56.29, 50.84, 59.21,
                                       46.28, 51.41, 48.34, 49.59, 60.86, 48.5,  53.06, 53.39, 47,    50.86,
                                       52.52, 50,    50.88, 57.06, 47.09, 54.44, 59.58, 48.52, 51.59, 54.35};
    static constexpr double Lat[31] = {0,     34.09, 38.25, 37.55, 32.68, 31.32, 33.64, 37.47, 27.19, 28.97, 32.86,
                                       38.08, 35.7,  33.46, 37.28, 29.5,  36.68, 36.57, 35.58, 35.31, 32.33,
                                       29.62, 36.28, 34.64, 30.29, 34.34, 36.84, 36.31, 34.8,  30.67, 31.89};
    for (int i = 0; i < 31; ++i) {
        PlaceLongitudes[i] = Lon[i];
        PlaceLatitudes[i] = Lat[i];
    }
}

void clsOvghatSharee::coord(std::int32_t citiIndex, double& X, double& Y) const
{
    if (citiIndex <= 0 || citiIndex > 30) {
        X = 0;
        Y = 0;
        return;
    }
    X = PlaceLongitudes[citiIndex];
    Y = PlaceLatitudes[citiIndex];
}

// The result takes the sign of m, unlike std::fmod: FloorMod(-1, 24) is 23.
double clsOvghatSharee::FloorMod(double x, double m)
{
    return x - std::floor(x / m) * m;
}

double clsOvghatSharee::PositiveMod(double x, double m)
{
    const double r = FloorMod(x, m);
    return r < 0 ? r + m : r;
}

double clsOvghatSharee::FloorLong(double x)
{
    // Kept within the 32-bit range the day counts and seconds live in.
    constexpr double Lo = std::numeric_limits<std::int32_t>::min();
    constexpr double Hi = std::numeric_limits<std::int32_t>::max();
    // std::clamp would pass a NaN through, and splitHms casts these results to int.
    if (std::isnan(x))
        return 0;
    return std::clamp(std::floor(x), Lo, Hi);
}

std::optional<double> clsOvghatSharee::AsinRad(double x)
{
    const double q = 1.01 - x * x;
    if (!(q > 0))
        return std::nullopt;
    return std::atan(x / std::sqrt(q));
}

std::optional<double> clsOvghatSharee::AcosRad(double x)
{
    // With 1.01 under the root, x = 1 gives about 0.1 rad rather than 0, and an x slightly above 1
    // still has a value.
    const double q = 1.01 - x * x;
    if (!(q > 0))
        return std::nullopt;
    return std::atan(-x / std::sqrt(q)) + 2 * std::atan(1.0);
}

std::optional<double> clsOvghatSharee::AsinDeg(double x)
{
    const auto r = AsinRad(x);
    return r ? std::optional<double>(*r * 180.0 / Pi) : std::nullopt;
}

std::optional<double> clsOvghatSharee::AcosDeg(double x)
{
    const auto r = AcosRad(x);
    return r ? std::optional<double>(*r * 180.0 / Pi) : std::nullopt;
}

// Takes X before Y, the reverse of std::atan2. For X = -1, Y = -1 the last line gives -(Pi - Pi /
// 4), that is -135 degrees.
double clsOvghatSharee::Atan2(double X, double Y)
{
    if (X == 0) {
        if (Y > 0)
            return Pi / 2;
        if (Y < 0)
            return -Pi / 2;
        return 0;  // the origin: never asked for
    }
    if (X > 0)
        return Y == 0 ? 0 : std::atan(Y / X);
    if (Y == 0)
        return Pi;
    return (Pi - std::atan(std::abs(Y) / std::abs(X))) * (Y > 0 ? 1 : -1);
}

SunTransit clsOvghatSharee::SunPosition(double M, double d, double T, double lon)
{
    // The first six months have 31 days, and the 6 carries their extra days onward: day 31 of
    // month 6 is 186, day 1 of month 7 is 180 + 6 + 1 = 187.
    const double N = M < 7 ? (M - 1) * 31 + d : (M - 1) * 30 + 6 + d;
    const double e = N + T / 24;
    const double g = e * 0.98560026 + 74.2023;                  // mean anomaly
    const double L = e * 0.98564735 - 2.75043;                  // mean longitude
    // Local sidereal time in hours; 15 degrees of longitude make one hour.
    const double S = FloorLong(e) * 0.065709824 + 8.3162159 + FloorMod(e, 1) * 24.06570984 + lon / 15;
    const double omega = 4.85131 - e * 0.052954;
    const double obliquity = 23.4384717 + 0.00256 * CosDeg(omega);

    double E = g;  // eccentric anomaly
    // Newton steps in degrees, hence 180 / Pi on the eccentricity term. The small eccentricity
    // makes g a close start, so a fixed four steps suffice.
    for (int i = 0; i < 4; ++i)
        E = E - (E - (180 / Pi) * Eccentricity * SinDeg(E) - g) / (1 - Eccentricity * CosDeg(E));
    // The half-angle form drops whole turns that g keeps; lambda is used only in sines and
    // cosines, where they do not matter.
    const double v = 2 * AtnDeg(TanDeg(E / 2) * std::sqrt((1 + Eccentricity) / (1 - Eccentricity)));
    const double lambda = v + L - g - 0.00569 - 0.00479 * SinDeg(omega);

    SunTransit r;
    // |sin e * sin lambda| <= sin 23.44 deg: the arc sine always has a value.
    r.Declination = AsinDeg(SinDeg(obliquity) * SinDeg(lambda)).value_or(0);
    const double alpha = (180 / Pi) * Atan2(CosDeg(lambda), CosDeg(obliquity) * SinDeg(lambda));
    // S - alpha / 15 is how far the sun is past the meridian at T: 0.25 hours at T = 12 puts the
    // crossing at 11.75.
    r.Transit = PositiveMod(T - (S - alpha / 15), 24);
    return r;
}

std::optional<double> clsOvghatSharee::HourAngle(double Z, double decl, double lat)
{
    const double a = ((CosDeg(Z) - SinDeg(decl) * SinDeg(lat)) / CosDeg(decl)) / CosDeg(lat);
    // Catches a division by zero; a finite cosine too far beyond 1 is refused by AcosDeg.
    if (!std::isfinite(a))
        return std::nullopt;
    const auto h = AcosDeg(a);
    return h ? std::optional<double>(*h / 15) : std::nullopt;
}

Hms clsOvghatSharee::splitHms(double hours)
{
    // Seconds are floored first and then split, so no part reaches 60: 6.5078125 hours is 23428 s,
    // which gives 6 h, 30 min and 28 s.
    const double s = FloorLong(hours * 3600);
    const double h = FloorLong(s / 3600);
    const double r = s - h * 3600;
    const double m = FloorLong(r / 60);
    const double sec = FloorLong(r - m * 60);
    return {int(h), int(m), int(sec)};
}

QString clsOvghatSharee::FormatHms(double hours)
{
    const Hms t = splitHms(hours);
    const auto two = [](int v) { return (v < 10 && v >= 0 ? QStringLiteral("0") : QString()) + QString::number(v); };
    return two(t.hour) + ':' + two(t.minute) + ':' + two(t.second);
}

PrayerHours clsOvghatSharee::computeDay(double M, double d, double lg, double lat)
{
    PrayerHours r;
    r.dawn = eventTime(DawnEvent, M, d, lg, lat);
    r.sunrise = eventTime(SunriseEvent, M, d, lg, lat);
    // Noon needs no zenith angle and so has a value on every day; it is refined once, from 12 to
    // its own first result.
    const double t1 = SunPosition(M, d, 12, lg).Transit;
    r.noon = SunPosition(M, d, t1, lg).Transit;
    r.sunset = eventTime(SunsetEvent, M, d, lg, lat);
    r.evening = eventTime(EveningEvent, M, d, lg, lat);
    return r;
}

void clsOvghatSharee::ProcessALL(double M, double d, double lg, double lat, QString& AzanSOb, QString& Toloe,
                                 QString& AzanZohr, QString& Ghoroob, QString& Maghreb) const
{
    const PrayerHours h = computeDay(M, d, lg, lat);
    AzanSOb = formatOrNone(h.dawn);
    Toloe = formatOrNone(h.sunrise);
    AzanZohr = formatOrNone(h.noon);
    Ghoroob = formatOrNone(h.sunset);
    Maghreb = formatOrNone(h.evening);
}

} // namespace px

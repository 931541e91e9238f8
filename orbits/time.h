// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time scales of the orbits: Julian dates of UTC, Unix seconds, ISO 8601 text, and the
// Greenwich mean sidereal time of the 1982 model (IAU 1982, as the SGP4 papers use it).
// UT1 is taken as UTC: the difference (under 0.9 s) turns the earth by less than 0.004 degrees.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbits
{

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180; // one degree in radians

inline constexpr double kJdUnixEpoch = 2440587.5; // 1970-01-01T00:00:00Z

// Julian date of a UTC calendar day's 0h (proleptic Gregorian).
double julianDate(int year, int month, int day);
// A Julian date split into the date of the 0h before it (a whole number + 0.5) and the day's
// fraction, for precision.
void splitJulianDate(double jd, double &whole, double &fraction);

// Greenwich mean sidereal time, radians in [0, 2 pi), for a Julian date of UT1.
double gmst1982(double jdUt1);

// Unix seconds (UTC, leap seconds not counted) and Julian dates.
inline double jdFromUnix(double seconds)
{
    return kJdUnixEpoch + seconds / 86400.0;
}
inline double unixFromJd(double jd)
{
    return (jd - kJdUnixEpoch) * 86400.0;
}

// "2027-01-03T14:05:09Z", rounded to the second.
std::string isoUtc(double unixSeconds);
// Reads "YYYY-MM-DDTHH:MM[:SS[.fff]]" with an optional "Z" (a space instead of "T" too);
// nothing when the text is not such a time.
std::optional<double> parseIsoUtc(std::string_view text);

} // namespace orbits

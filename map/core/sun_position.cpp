// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/sun_position.h"

#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

constexpr double kRad = std::numbers::pi / 180.0;

double wrap360(double degrees)
{
    // fmod keeps the sign of its argument: -390 gives -30, and the added turn makes it 330.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace

SubsolarPoint subsolarPoint(const QDateTime &utc)
{
    // Days since 2000-01-01 12:00 UT (J2000.0).
    const double n = double(utc.toMSecsSinceEpoch()) / 86400000.0 - 10957.5;
    const double meanLongitude = wrap360(280.460 + 0.9856474 * n);
    const double meanAnomaly = wrap360(357.528 + 0.9856003 * n) * kRad;
    const double eclipticLongitude =
        (meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2 * meanAnomaly)) * kRad;
    const double obliquity = (23.439 - 0.0000004 * n) * kRad;
    // atan2 keeps the right ascension in the same quadrant as the ecliptic longitude, which an
    // arctangent of the ratio alone would lose.
    const double rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude)) /
        kRad;
    const double declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)) / kRad;
    const double gmstDegrees = wrap360(280.46061837 + 360.98564736629 * n);

    SubsolarPoint sun;
    sun.lat = declination;
    // Adding 180 before the wrap and taking it off after brings the longitude into -180 .. 180: a
    // difference of 190 becomes 370, wraps to 10 and ends as -170.
    sun.lon = wrap360(rightAscension - gmstDegrees + 180.0) - 180.0;
    return sun;
}

bool isNight(const SubsolarPoint &sun, double lat, double lon)
{
    const double cosZenith =
        std::sin(sun.lat * kRad) * std::sin(lat * kRad) +
        std::cos(sun.lat * kRad) * std::cos(lat * kRad) * std::cos((lon - sun.lon) * kRad);
    // The cosine is negative once the sun is more than 90 degrees from the zenith; exactly 0
    // counts as day.
    return cosZenith < 0;
}

} // namespace kartovia

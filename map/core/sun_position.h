// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the sun stands overhead at a given UTC time, for the greyline. The Astronomical
// Almanac's low-precision formulas for the sun (good to about 0.01 degree from 1950 to 2050)
// and Greenwich mean sidereal time.

#include <QDateTime>

namespace kartovia
{

struct SubsolarPoint {
    double lat = 0; // degrees, the sun's declination
    double lon = 0; // degrees, -180 .. 180
};

SubsolarPoint subsolarPoint(const QDateTime &utc);

// Whether the sun is below the horizon at (lat, lon) degrees (the refraction and the sun's
// radius are not counted: the greyline is the geometric terminator).
bool isNight(const SubsolarPoint &sun, double lat, double lon);

} // namespace kartovia

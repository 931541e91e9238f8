// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/azimuthal_projection.h"

#include "map/core/geo.h"

#include <algorithm>
#include <numbers>

namespace kartovia
{

namespace
{

// Places a latitude and longitude on a unit disc around a chosen centre, keeping distance and
// direction from that centre true, and computes where a great-circle walk ends. The constructor
// stores the sines and cosines of the centre once; both ways of projecting a point end in
// fromComponents, and azimuth reads its angle off the projected point. Positions are in degrees,
// azimuths and central angles in radians.
constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

double poleSubstitute(double lat)
{
    return lat == 90.0 ? double(kPoleSubstitute) : lat;
}

// Wraps into -180 (included) to 180 (excluded). fmod keeps the sign of its first argument, hence
// the extra turn for negatives: -190 gives -10, then 350, then 170.
double normaliseLon(double lon)
{
    lon = std::fmod(lon + 180.0, 360.0);
    if (lon < 0)
        lon += 360.0;
    return lon - 180.0;
}

} // namespace

AzimuthalProjection::AzimuthalProjection(double centreLat, double centreLon)
    : lat0_(poleSubstitute(centreLat)), lon0_(centreLon), sinF_(std::sin(lat0_ * kRad)),
      cosF_(std::cos(lat0_ * kRad)), sinL_(std::sin(lon0_ * kRad)), cosL_(std::cos(lon0_ * kRad))
{
}

SphereTrig SphereTrig::of(double lat, double lon)
{
    const double h = poleSubstitute(lat) * kRad;
    const double l = lon * kRad;
    return {std::sin(h), std::cos(h), std::sin(l), std::cos(l)};
}

double AzimuthalProjection::antipodeLon() const
{
    return normaliseLon(lon0_ + 180.0);
}

ProjectedPoint AzimuthalProjection::project(double lat, double lon) const
{
    const double h = poleSubstitute(lat) * kRad;
    const double delta = (lon - lon0_) * kRad;
    return fromComponents(std::sin(h), std::cos(h), std::sin(delta), std::cos(delta));
}

ProjectedPoint AzimuthalProjection::fromComponents(double sinH, double cosH, double sinDelta,
                                                   double cosDelta) const
{
    // East and north components of the direction to the target, both scaled by sin(c).
    const double east = cosH * sinDelta;
    const double north = cosF_ * sinH - sinF_ * cosH * cosDelta;
    const double cosC = sinF_ * sinH + cosF_ * cosH * cosDelta;
    // Both at most 1: no overflow, and sqrt is several times faster than hypot.
    const double sinC = std::sqrt(east * east + north * north);
    ProjectedPoint p;
    p.centralAngle = std::atan2(sinC, cosC);
    if (sinC < 1e-15) {
        // The centre, or the antipode: its direction is undefined; it is put at the top.
        p.y = cosC > 0 ? 0.0 : -1.0;
        return p;
    }
    // Stretches a vector of length sin(c) to length c / pi. A point 90 degrees away has sinC 1 and
    // scale 0.5, so it lands halfway to the rim.
    const double scale = p.centralAngle / (kPi * sinC);
    p.x = east * scale;
    p.y = -north * scale;
    return p;
}

double AzimuthalProjection::azimuth(double lat, double lon) const
{
    const ProjectedPoint p = project(lat, lon);
    // y grows downwards, so -p.y is north; passing east first makes the angle run clockwise from
    // north.
    double a = std::atan2(p.x, -p.y);
    if (a < 0)
        a += 2 * kPi;
    return a;
}

void greatCircleDestination(double lat, double lon, double azimuth, double angle, double &outLat,
                            double &outLon)
{
    const double f = lat * kRad;
    const double sinLat =
        std::sin(f) * std::cos(angle) + std::cos(f) * std::sin(angle) * std::cos(azimuth);
    // Rounding can push the sine just past 1, where asin would return NaN.
    outLat = std::asin(std::clamp(sinLat, -1.0, 1.0)) / kRad;
    const double dLon = std::atan2(std::sin(azimuth) * std::sin(angle) * std::cos(f),
                                   std::cos(angle) - std::sin(f) * sinLat);
    outLon = normaliseLon(lon + dLon / kRad);
}

} // namespace kartovia

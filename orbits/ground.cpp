// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/ground.h"

#include "orbits/time.h"

#include <algorithm>
#include <cmath>

namespace orbits
{

namespace
{
constexpr double kEllipsoidA = 6378.137;
constexpr double kEllipsoidF = 1.0 / 298.257223563;
constexpr double kEllipsoidE2 = kEllipsoidF * (2.0 - kEllipsoidF);

double norm(const Vec3 &v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

double wrapLongitude(double lon)
{
    lon = std::remainder(lon, 360.0);
    return lon <= -180.0 ? lon + 360.0 : lon;
}

bool earthFixed(const Sgp4 &satellite, double unixSeconds, double ut1MinusUtc, Vec3 &r,
                Sgp4Error &error)
{
    const StateVector state = satellite.at(minutesSinceEpoch(satellite, unixSeconds));
    error = state.error;
    if (error != Sgp4Error::None)
        return false;
    Vec3 v;
    temeToEcef(state, jdFromUnix(unixSeconds + ut1MinusUtc), r, v);
    return true;
}

// The geometric elevation (degrees) of the earth-fixed point r seen from a point on the
// ellipsoid.
double elevationFrom(double latitude, double longitude, const Vec3 &r)
{
    const Vec3 o = stationPosition({latitude, longitude, 0});
    const Vec3 d{r[0] - o[0], r[1] - o[1], r[2] - o[2]};
    const double lat = latitude * kDeg, lon = longitude * kDeg;
    const double up = std::cos(lat) * std::cos(lon) * d[0] + std::cos(lat) * std::sin(lon) * d[1] +
                      std::sin(lat) * d[2];
    return std::asin(std::clamp(up / norm(d), -1.0, 1.0)) / kDeg;
}

// The point `distance` degrees from (lat, lon) along the great circle of bearing `bearing`
// (degrees clockwise from north), on the sphere.
void destination(double lat, double lon, double bearing, double distance, double &outLat,
                 double &outLon)
{
    const double p = lat * kDeg, b = bearing * kDeg, d = distance * kDeg;
    const double sinP = std::sin(p) * std::cos(d) + std::cos(p) * std::sin(d) * std::cos(b);
    const double q = std::asin(std::clamp(sinP, -1.0, 1.0));
    const double dl =
        std::atan2(std::sin(b) * std::sin(d) * std::cos(p), std::cos(d) - std::sin(p) * sinP);
    outLat = q / kDeg;
    outLon = wrapLongitude(lon + dl / kDeg);
}
} // namespace

GroundPoint geodeticFromEcef(const Vec3 &r)
{
    GroundPoint g;
    const double p = std::hypot(r[0], r[1]);
    g.longitude = wrapLongitude(std::atan2(r[1], r[0]) / kDeg);
    // Fixed-point iteration on the latitude; it settles to 1e-12 rad in a few rounds for any
    // height above a few km below the surface.
    double lat = std::atan2(r[2], p * (1.0 - kEllipsoidE2));
    double n = kEllipsoidA;
    for (int i = 0; i < 20; ++i) {
        const double s = std::sin(lat);
        n = kEllipsoidA / std::sqrt(1.0 - kEllipsoidE2 * s * s);
        const double next = std::atan2(r[2] + kEllipsoidE2 * n * s, p);
        const bool done = std::fabs(next - lat) < 1e-13;
        lat = next;
        if (done)
            break;
    }
    const double s = std::sin(lat), c = std::cos(lat);
    n = kEllipsoidA / std::sqrt(1.0 - kEllipsoidE2 * s * s);
    // The height along the normal, well conditioned at every latitude.
    g.heightKm = p * c + r[2] * s - kEllipsoidA * std::sqrt(1.0 - kEllipsoidE2 * s * s);
    g.latitude = lat / kDeg;
    return g;
}

SubPoint subSatellitePoint(const Sgp4 &satellite, double unixSeconds, double ut1MinusUtc)
{
    SubPoint out;
    out.time = unixSeconds;
    Vec3 r;
    if (earthFixed(satellite, unixSeconds, ut1MinusUtc, r, out.error))
        out.point = geodeticFromEcef(r);
    return out;
}

double orbitalPeriod(const Sgp4 &satellite)
{
    return 2.0 * kPi / satellite.meanMotion() * 60.0;
}

GroundTrack groundTrack(const Sgp4 &satellite, double start, double step, double duration,
                        double ut1MinusUtc)
{
    GroundTrack track;
    if (duration <= 0)
        duration = orbitalPeriod(satellite);
    if (!(step > 0) || !std::isfinite(duration))
        return track;
    const int n = int(std::ceil(duration / step - 1e-9));
    track.points.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const SubPoint p =
            subSatellitePoint(satellite, start + std::min(i * step, duration), ut1MinusUtc);
        if (p.error != Sgp4Error::None) {
            track.error = p.error;
            break;
        }
        track.points.push_back(p);
    }
    return track;
}

Footprint footprint(const Sgp4 &satellite, double unixSeconds, double elevation, int count,
                    double ut1MinusUtc)
{
    Footprint f;
    f.elevation = elevation;
    f.centre.time = unixSeconds;
    Vec3 r;
    if (!earthFixed(satellite, unixSeconds, ut1MinusUtc, r, f.error)) {
        f.centre.error = f.error;
        return f;
    }
    f.centre.point = geodeticFromEcef(r);
    const GroundPoint &c = f.centre.point;
    const double radius = norm(stationPosition({c.latitude, c.longitude, 0}));
    const double cosArg = radius / norm(r) * std::cos(elevation * kDeg);
    if (elevation >= 90.0 || c.heightKm <= 0 || cosArg >= 1.0) {
        f.empty = true;
        return f;
    }
    f.angularRadius = std::acos(cosArg) / kDeg - elevation;
    if (f.angularRadius <= 0) {
        f.empty = true;
        return f;
    }
    f.radiusKm = radius * f.angularRadius * kDeg;
    // Each point by bisection along its bearing: the elevation falls monotonically with the
    // distance from the centre. The sphere's radius is a start; the ellipsoid moves the circle
    // by up to some tenths of a degree.
    for (int j = 0; j < std::max(count, 0); ++j) {
        const double bearing = 360.0 * j / count;
        double lo = 0, hi = std::min(f.angularRadius * 1.2 + 1.0, 179.0);
        double lat = 0, lon = 0;
        for (int i = 0; i < 60 && hi - lo > 1e-9; ++i) {
            const double m = 0.5 * (lo + hi);
            destination(c.latitude, c.longitude, bearing, m, lat, lon);
            (elevationFrom(lat, lon, r) > elevation ? lo : hi) = m;
        }
        destination(c.latitude, c.longitude, bearing, 0.5 * (lo + hi), lat, lon);
        f.points.push_back({lat, lon, 0});
    }
    return f;
}

} // namespace orbits

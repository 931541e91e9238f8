// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/look.h"

#include "orbits/time.h"

#include <algorithm>
#include <cmath>

namespace orbits
{

namespace
{
// WGS-84 ellipsoid.
constexpr double kWgs84A = 6378.137;
constexpr double kWgs84F = 1.0 / 298.257223563;
// The earth's rotation rate, rad/s.
constexpr double kOmegaEarth = 7.292115146706979e-5;
} // namespace

Vec3 stationPosition(const Station &s)
{
    const double lat = s.latitude * kDeg, lon = s.longitude * kDeg;
    const double e2 = kWgs84F * (2.0 - kWgs84F);
    const double sinLat = std::sin(lat);
    const double n = kWgs84A / std::sqrt(1.0 - e2 * sinLat * sinLat);
    return {(n + s.heightKm) * std::cos(lat) * std::cos(lon),
            (n + s.heightKm) * std::cos(lat) * std::sin(lon),
            (n * (1.0 - e2) + s.heightKm) * sinLat};
}

void temeToEcef(const StateVector &teme, double jdUt1, Vec3 &r, Vec3 &v)
{
    const double theta = gmst1982(jdUt1);
    const double c = std::cos(theta), s = std::sin(theta);
    r = {c * teme.position[0] + s * teme.position[1], -s * teme.position[0] + c * teme.position[1],
         teme.position[2]};
    const Vec3 vr{c * teme.velocity[0] + s * teme.velocity[1],
                  -s * teme.velocity[0] + c * teme.velocity[1], teme.velocity[2]};
    // Less the frame's own rotation, omega x r.
    v = {vr[0] + kOmegaEarth * r[1], vr[1] - kOmegaEarth * r[0], vr[2]};
}

double minutesSinceEpoch(const Sgp4 &satellite, double unixSeconds)
{
    const double epochUnix =
        (satellite.epochJd() - kJdUnixEpoch) * 86400.0 + satellite.epochJdFraction() * 86400.0;
    return (unixSeconds - epochUnix) / 60.0;
}

Look lookAt(const Sgp4 &satellite, const Station &station, double unixSeconds, double ut1MinusUtc)
{
    Look look;
    const StateVector state = satellite.at(minutesSinceEpoch(satellite, unixSeconds));
    if (state.error != Sgp4Error::None) {
        look.error = state.error;
        return look;
    }
    Vec3 r, v;
    temeToEcef(state, jdFromUnix(unixSeconds + ut1MinusUtc), r, v);
    const Vec3 o = stationPosition(station);
    const Vec3 d{r[0] - o[0], r[1] - o[1], r[2] - o[2]};
    const double lat = station.latitude * kDeg, lon = station.longitude * kDeg;
    const double sinLat = std::sin(lat), cosLat = std::cos(lat);
    const double sinLon = std::sin(lon), cosLon = std::cos(lon);
    const double east = -sinLon * d[0] + cosLon * d[1];
    const double north = -sinLat * cosLon * d[0] - sinLat * sinLon * d[1] + cosLat * d[2];
    const double up = cosLat * cosLon * d[0] + cosLat * sinLon * d[1] + sinLat * d[2];
    look.rangeKm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    look.elevation = std::asin(std::clamp(up / look.rangeKm, -1.0, 1.0)) / kDeg;
    look.azimuth = std::atan2(east, north) / kDeg;
    if (look.azimuth < 0)
        look.azimuth += 360.0;
    if (look.azimuth >= 360.0)
        look.azimuth -= 360.0;
    look.rangeRateKmS = (d[0] * v[0] + d[1] * v[1] + d[2] * v[2]) / look.rangeKm;
    return look;
}

PassSearch findPasses(const Sgp4 &satellite, const Station &station, double start, double end,
                      double horizon, double ut1MinusUtc)
{
    PassSearch out;
    if (!(end > start))
        return out;
    // Samples close enough that no pass above the horizon fits between two of them unnoticed
    // except the most grazing: a 500th of the period, 5 to 60 s.
    const double period = 2.0 * kPi / (satellite.meanMotion() / 60.0);
    const double step = std::clamp(period / 500.0, 5.0, 60.0);
    constexpr double kBeyond = 86400.0; // how far a pass under way at either end is followed

    bool failed = false;
    auto height = [&](double t) {
        const Look l = lookAt(satellite, station, t, ut1MinusUtc);
        if (l.error != Sgp4Error::None) {
            out.error = l.error;
            failed = true;
            return -1.0e9;
        }
        return l.elevation - horizon;
    };
    // The crossing between a (below) and b (above), or the other way round.
    auto crossing = [&](double a, double b) {
        const bool riseAtB = height(b) > 0;
        for (int i = 0; i < 60 && std::fabs(b - a) > 0.005; ++i) {
            const double m = 0.5 * (a + b);
            if ((height(m) > 0) == riseAtB)
                b = m;
            else
                a = m;
        }
        return 0.5 * (a + b);
    };

    double t = start;
    double h = height(t);
    if (failed)
        return out;
    double aos = 0;
    bool up = h > 0;
    if (up) {
        // Under way at the start: back to its rise.
        double back = t;
        bool found = false;
        while (back > start - kBeyond) {
            const double prev = back - step;
            if (height(prev) <= 0) {
                if (failed)
                    return out;
                aos = crossing(prev, back);
                found = true;
                break;
            }
            back = prev;
        }
        if (!found) {
            out.alwaysUp = true;
            return out;
        }
    }
    const double limit = end + kBeyond;
    while (true) {
        const double next = t + step;
        if ((!up && next > end) || next > limit)
            break;
        const double hn = height(next);
        if (failed)
            return out;
        if (!up && hn > 0) {
            aos = crossing(t, next);
            up = true;
        } else if (up && hn <= 0) {
            Pass p;
            p.aos = aos;
            p.los = crossing(t, next);
            // The highest point: the best sample, then a golden-section search around it.
            double bestT = p.aos, bestH = -1e9;
            const double sampleStep = std::min(step, (p.los - p.aos) / 20.0);
            for (double s = p.aos; s <= p.los; s += std::max(sampleStep, 0.01)) {
                const double hs = height(s);
                if (hs > bestH)
                    bestH = hs, bestT = s;
            }
            double lo = std::max(p.aos, bestT - sampleStep),
                   hi = std::min(p.los, bestT + sampleStep);
            const double g = (std::sqrt(5.0) - 1.0) / 2.0;
            double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
            double h1 = height(x1), h2 = height(x2);
            while (hi - lo > 0.1) {
                if (h1 < h2) {
                    lo = x1, x1 = x2, h1 = h2;
                    x2 = lo + g * (hi - lo), h2 = height(x2);
                } else {
                    hi = x2, x2 = x1, h2 = h1;
                    x1 = hi - g * (hi - lo), h1 = height(x1);
                }
            }
            p.maxTime = 0.5 * (lo + hi);
            p.maxElevation = height(p.maxTime) + horizon;
            p.aosAzimuth = lookAt(satellite, station, p.aos, ut1MinusUtc).azimuth;
            p.losAzimuth = lookAt(satellite, station, p.los, ut1MinusUtc).azimuth;
            if (failed)
                return out;
            out.passes.push_back(p);
            up = false;
        }
        t = next;
    }
    if (up && out.passes.empty() && h > 0)
        out.alwaysUp = true;
    else if (up && aos >= start)
        out.riseWithoutSet = aos;
    return out;
}

} // namespace orbits

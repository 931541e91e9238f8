// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The satellite seen from the ground's side: the sub-satellite point (the foot of the normal to
// the WGS-84 ellipsoid through the satellite), its track over the next orbit, and the footprint,
// the circle on the ground from which the satellite stands at or above a given elevation.
//
// Units and ranges: latitudes geodetic in degrees [-90, 90], longitudes in degrees (-180, 180],
// east positive; heights in km above the ellipsoid; times Unix seconds of UTC, with UT1 - UTC
// given or taken as 0 (as for the look angles). The footprint's angular radius is the angle at
// the earth's centre between the sub-satellite point and the circle, in degrees, on a sphere of
// the ellipsoid's radius under the satellite; its points themselves are found on the ellipsoid,
// each where the satellite's geometric elevation (no refraction) is the footprint's.

#include "orbits/look.h"

#include <vector>

namespace orbits
{

struct GroundPoint {
    double latitude = 0;  // degrees, geodetic
    double longitude = 0; // degrees, (-180, 180]
    double heightKm = 0;  // of the satellite above the ellipsoid (0 for points on the ground)
};

// A geodetic position of an earth-fixed point (km).
GroundPoint geodeticFromEcef(const Vec3 &r);

struct SubPoint {
    Sgp4Error error = Sgp4Error::None;
    double time = 0;
    GroundPoint point;
};

SubPoint subSatellitePoint(const Sgp4 &satellite, double unixSeconds, double ut1MinusUtc = 0);

// The orbital period from the mean motion, seconds.
double orbitalPeriod(const Sgp4 &satellite);

struct GroundTrack {
    Sgp4Error error = Sgp4Error::None; // the propagation failed: the points up to it are kept
    std::vector<SubPoint> points;      // from `start` every `step` seconds, the last at the end
};

// The sub-satellite points over `duration` seconds from `start` (one orbit when duration <= 0).
GroundTrack groundTrack(const Sgp4 &satellite, double start, double step = 30, double duration = 0,
                        double ut1MinusUtc = 0);

struct Footprint {
    Sgp4Error error = Sgp4Error::None;
    bool empty = false; // the satellite is too low for that elevation anywhere
    SubPoint centre;
    double elevation = 0;            // degrees, the satellite's elevation seen from the circle
    double angularRadius = 0;        // degrees at the earth's centre
    double radiusKm = 0;             // along the ground, on that sphere
    std::vector<GroundPoint> points; // `count` points, clockwise from north of the centre
};

Footprint footprint(const Sgp4 &satellite, double unixSeconds, double elevation = 0, int count = 72,
                    double ut1MinusUtc = 0);

} // namespace orbits

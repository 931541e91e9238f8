// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a satellite appears from a station on the ground: the TEME state turned into the
// earth-fixed frame by the Greenwich mean sidereal time of 1982 (polar motion ignored: it moves
// the pole by some 10 m), then azimuth, elevation, range and range rate from a geodetic station
// on the WGS-84 ellipsoid. No refraction: the elevation is geometric. Times are Unix seconds of
// UTC; UT1 - UTC can be given, and is taken as 0 when it is not known.

#include "orbits/sgp4.h"

#include <optional>
#include <vector>

namespace orbits
{

struct Station {
    double latitude = 0;  // degrees, geodetic, north positive
    double longitude = 0; // degrees, east positive
    double heightKm = 0;  // above the ellipsoid
};

struct Look {
    Sgp4Error error = Sgp4Error::None;
    double azimuth = 0;   // degrees from north through east, [0, 360)
    double elevation = 0; // degrees above the horizon
    double rangeKm = 0;
    double rangeRateKmS = 0; // positive: moving away
};

// A station's earth-fixed position, km.
Vec3 stationPosition(const Station &station);
// TEME to the earth-fixed frame (pseudo earth-fixed: polar motion left out).
void temeToEcef(const StateVector &teme, double jdUt1, Vec3 &r, Vec3 &v);

// The satellite's look angles from the station at a UTC time.
Look lookAt(const Sgp4 &satellite, const Station &station, double unixSeconds,
            double ut1MinusUtc = 0);

// Minutes from the elements' epoch to a UTC time.
double minutesSinceEpoch(const Sgp4 &satellite, double unixSeconds);

struct Pass {
    double aos = 0, los = 0; // Unix seconds of the horizon crossings
    double aosAzimuth = 0, losAzimuth = 0;
    double maxTime = 0, maxElevation = 0;
};

struct PassSearch {
    Sgp4Error error =
        Sgp4Error::None;   // the propagation failed on the way (the passes found before are kept)
    bool alwaysUp = false; // above the horizon the whole window: no rise or set
    // A rise inside the window without its set in the day after it (a slowly drifting orbit).
    std::optional<double> riseWithoutSet;
    std::vector<Pass> passes;
};

// Every pass that is above `horizon` degrees at some time of [start, end). A pass under way at
// `start` or still under way at `end` is followed outside the window (up to a day) to its
// crossings. Crossings are bisected to 0.01 s, the maximum found to 0.1 s.
PassSearch findPasses(const Sgp4 &satellite, const Station &station, double start, double end,
                      double horizon = 0, double ut1MinusUtc = 0);

} // namespace orbits

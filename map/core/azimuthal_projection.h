// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuthal equidistant projection in double precision for maps of any size: the same sphere
// and the same placement as the 600 x 600 picture (AzimuthalPlacement), without rounding to
// pixels. The disc's rim is the antipode, 20 000 km away.

#include <cmath>

namespace kartovia
{

struct ProjectedPoint {
    double x = 0; // unit disc: -1 (west rim) .. 1 (east rim)
    double y = 0; // -1 (north rim) .. 1 (south rim); screen orientation, y grows downwards
    double centralAngle = 0; // radians, 0 .. pi
};

// A point's latitude and longitude as sines and cosines. The world's points keep them: a new
// centre then projects them with multiplications and one arc tangent, no sine or cosine.
struct SphereTrig {
    double sinLat = 0;
    double cosLat = 1;
    double sinLon = 0;
    double cosLon = 1;
    // Degrees in; a latitude of exactly +90 is taken as 89.9 like the picture does.
    static SphereTrig of(double lat, double lon);
};

class AzimuthalProjection
{
  public:
    // Centre in degrees. A centre latitude of exactly +90 is taken as 89.9, as the picture does.
    AzimuthalProjection(double centreLat, double centreLon);

    double centreLat() const { return lat0_; }
    double centreLon() const { return lon0_; }
    // The point opposite the centre, degrees (longitude in -180 .. 180).
    double antipodeLat() const { return -lat0_; }
    double antipodeLon() const;

    // Degrees in; a latitude of exactly +90 is taken as 89.9 like the picture does. The exact
    // antipode lands on the rim straight above the centre.
    ProjectedPoint project(double lat, double lon) const;
    // The same point from its sines and cosines (within rounding of the above).
    ProjectedPoint project(const SphereTrig &point) const
    {
        // cos and sin of the longitude difference from those of both longitudes.
        const double cosDelta = point.cosLon * cosL_ + point.sinLon * sinL_;
        const double sinDelta = point.sinLon * cosL_ - point.cosLon * sinL_;
        return fromComponents(point.sinLat, point.cosLat, sinDelta, cosDelta);
    }

    // Great-circle central angle (radians) and initial azimuth (radians clockwise from north)
    // from the centre.
    double centralAngle(double lat, double lon) const { return project(lat, lon).centralAngle; }
    double azimuth(double lat, double lon) const;

  private:
    ProjectedPoint fromComponents(double sinH, double cosH, double sinDelta, double cosDelta) const;

    double lat0_;
    double lon0_;
    double sinF_;
    double cosF_;
    double sinL_; // of the centre's longitude
    double cosL_;
};

// Position reached from (lat, lon) going `angle` radians along the great circle that starts at
// `azimuth` radians clockwise from north. Degrees out, longitude in -180 .. 180.
void greatCircleDestination(double lat, double lon, double azimuth, double angle, double &outLat,
                            double &outLon);

} // namespace kartovia

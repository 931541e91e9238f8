// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geographic calculations of the map program: locators, the world picture's pixel mapping,
// position texts, the great-circle distance and azimuth from the map centre, and the placement of
// a point on the 600 x 600 azimuthal equidistant picture. All in 80-bit long double.

#include <QString>

namespace kartovia
{

// Width and height of the equirectangular world picture, in pixels.
inline constexpr int kWorldWidth = 796;
inline constexpr int kWorldHeight = 510;
// Radius of the azimuthal disc and coordinate of its centre (300, 300), pixels.
inline constexpr int DiscRadius = 300;
inline constexpr int kMapSize = 600;
// Below this central angle (radians) the target counts as the centre.
inline constexpr long double kSamePointThreshold = 1.58e-7L;
inline constexpr long double kPoleSubstitute = 89.9L;
inline constexpr long double kMileKm = 1.609344L;
// One arc minute of central angle is one nautical mile, km.
inline constexpr long double kArcMinuteKm = 1.852L;
// Distance shown at the rim of the disc and the length of a great circle, km.
inline constexpr long double kDiscRadiusKm = 20000.0L;
inline constexpr long double kGreatCircleKm = 40000.0L;

// The module-level inputs and outputs of ComputeDistanceAzimuth. Degrees in, radians out.
struct GeoState {
    long double CentreLat = 0; // map centre, degrees, north positive
    long double CentreLon = 0; // map centre, degrees, east positive
    long double TargetLat = 0; // point to reach, degrees
    long double TargetLon = 0;
    long double CentralAngle = 0;  // output: great-circle angle, radians 0..pi
    long double TargetAzimuth = 0; // output: initial azimuth, radians 0..2pi, clockwise from north
};

// Degrees to radians as every computation here does it: times pi, then divided by 180.
long double DegToRad(long double degrees);

// Great-circle central angle and initial azimuth from the centre to the target. A latitude of
// exactly +90 is replaced by 89.9 in the state itself (it stays so afterwards). The exact
// antipode keeps its central angle of pi (it is not folded back onto the centre).
void ComputeDistanceAzimuth(GeoState &s);

// Short-path distance in km for a central angle in radians (arc minutes times 1.852 km).
// Divide by UnitFactor for display; the long path is kGreatCircleKm minus this.
long double CentralAngleToKm(long double centralAngle);

// A Maidenhead locator of 4, 6 or 8 characters (any case: "JN18", "JN18DU", "JN18DU47").
bool IsLocator(const QString &text);

// A 4-, 6- or 8-character Maidenhead locator (any case) to the centre of its square, subsquare
// or extended square, degrees. Returns false, leaving lat/lon untouched, for an invalid locator.
bool LocatorToPosition(const QString &locator, long double &lat, long double &lon);

// Top-left corner of world-picture pixel (x, y), degrees.
void PixelToPosition(int x, int y, long double &lat, long double &lon);

// "48°51' N / 2°21' E" (the degree sign is U+00B0 here; Windows-1252 byte 0xB0 in files).
QString PositionText(long double lat, long double lon);

// Result of parsing a position text into the centre.
enum class ParseCentreResult {
    Done,            // both hemispheres read (or parsing stopped early at a missing mark/letter)
    ConversionError, // a degree or minute field is not a decimal integer
};
// Parses a position text into s.CentreLat / s.CentreLon, stopping at the first step that fails
// and leaving what was set before. A non-integer degree or minute field gives ConversionError
// (what was set before it stays).
ParseCentreResult ParseCentreText(const QString &text, GeoState &s);

struct Placement {
    int x;
    int y;
};
// Pixel of the 600 x 600 azimuthal picture for azimuth a and central angle d (radians), each
// coordinate rounded half to even. May lie outside 0..599 (the rim's right and bottom).
Placement AzimuthalPlacement(long double a, long double d);

} // namespace kartovia

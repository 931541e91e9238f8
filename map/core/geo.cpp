// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/geo.h"

#include "common/rounding.h"

#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

// Converts between the forms a position takes: locator, picture pixel, degree-and-minute text, and
// angle and azimuth seen from a centre. Parsing a text sets the centre in a GeoState; with a
// target added, ComputeDistanceAzimuth fills in the two output angles of the same state. Those
// angles, in radians, are what AzimuthalPlacement and CentralAngleToKm take. The remaining
// functions keep no state and work in degrees.
constexpr QChar kDegreeSign(0x00B0);

bool inRange(QChar c, char first, char last)
{
    return c.unicode() >= static_cast<char16_t>(first) &&
           c.unicode() <= static_cast<char16_t>(last);
}

// A degree or minute field: an optional sign and decimal digits, nothing else.
bool parseIntegerField(const QString &field, long double &value)
{
    bool ok = false;
    const int n = field.toInt(&ok, 10);
    // toInt tolerates blanks around the digits, so they are refused separately here; the emptiness
    // test has to come before front() and back().
    if (!ok || field.isEmpty() || field.front().isSpace() || field.back().isSpace())
        return false;
    value = n;
    return true;
}

// Stopped means that a mark is missing, which ends the parsing quietly; ConversionError means that
// the mark is there but the text before it is not an integer.
enum class FieldStep { Done, Stopped, ConversionError };

// Reads "<degrees>°<minutes>' " from the front of `rest` and removes it.
FieldStep takeDegreesMinutes(QString &rest, long double &degrees, long double &minutes)
{
    const qsizetype deg = rest.indexOf(kDegreeSign);
    if (deg < 0)
        return FieldStep::Stopped;
    if (!parseIntegerField(rest.left(deg), degrees))
        return FieldStep::ConversionError;
    rest.remove(0, deg + 1);
    const qsizetype min = rest.indexOf(QLatin1Char('\''));
    if (min < 0)
        return FieldStep::Stopped;
    if (!parseIntegerField(rest.left(min), minutes))
        return FieldStep::ConversionError;
    rest.remove(0, min + 2); // the mark and the space after it
    return FieldStep::Done;
}

QString degreesMinutes(long double value)
{
    // The sign is dropped here and the caller shows it as a hemisphere letter. For 48.85 the whole
    // part is 48 and 0.85 * 60 gives 51, hence 48°51'.
    const long double a = std::fabs(value);
    const long double d = std::trunc(a);
    const long long m = kv::roundHalfEvenToInt((a - d) * 60.0L);
    return QString::number(static_cast<long long>(d)) + kDegreeSign + QString::number(m) +
           QLatin1Char('\'');
}

} // namespace

long double DegToRad(long double degrees)
{
    return degrees * std::numbers::pi_v<long double> / 180.0L;
}

void ComputeDistanceAzimuth(GeoState &s)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    // At the pole cos(f) is zero but for rounding, and the azimuth quotient below divides by it.
    if (s.CentreLat == 90.0L)
        s.CentreLat = kPoleSubstitute;
    if (s.TargetLat == 90.0L)
        s.TargetLat = kPoleSubstitute;

    const long double f = DegToRad(s.CentreLat);
    const long double h = DegToRad(s.TargetLat);
    const long double delta = DegToRad(s.TargetLon) - DegToRad(s.CentreLon);

    long double x = std::sin(f) * std::sin(h) + std::cos(f) * std::cos(h) * std::cos(delta);
    // Rounding can carry x a hair beyond +-1 for the centre itself or its antipode.
    if (x > 1.0L)
        x = 1.0L;
    else if (x < -1.0L)
        x = -1.0L;
    // The exact antipode keeps its angle of pi: it lies on the rim, 20000 km away.
    s.CentralAngle = std::acos(x);

    // So close to the centre a direction has no meaning and sin(CentralAngle) is almost zero, so
    // the azimuth is set to north without dividing.
    if (s.CentralAngle < kSamePointThreshold) {
        s.TargetAzimuth = 0;
        return;
    }

    const long double denominator = 2.0L * std::cos(f) * std::sin(s.CentralAngle);
    long double b = 0;
    if (denominator != 0.0L) {
        // This is sin²(A/2) for the azimuth A. From 0, 0 to a target at 0, 90 east, the angle is
        // pi/2 and b = (1 - 0) / 2 = 0.5, so A = 2 * asin(sqrt(0.5)) = pi/2, due east.
        b = (std::sin(f + s.CentralAngle) - std::sin(h)) / denominator;
        if (!std::isfinite(b)) // overflow or an invalid operation counts as a fault
            b = 0;
    }
    if (b > 1.0L)
        b = 1.0L;
    s.TargetAzimuth = b > 0.0L ? 2.0L * std::asin(std::sqrt(b)) : 0.0L;

    // The half-angle formula yields 0..pi only, so targets to the west are mirrored. The longitude
    // difference may cross the date line: from -170 to 170 it is 340 degrees, above pi, and the
    // target counts as west.
    if ((delta > -pi && delta < 0.0L) || delta > pi)
        s.TargetAzimuth = 2.0L * pi - s.TargetAzimuth;
}

bool IsLocator(const QString &text)
{
    const QString t = text.toUpper();
    const qsizetype n = t.size();
    if (n != 4 && n != 6 && n != 8)
        return false;
    if (!inRange(t[0], 'A', 'R') || !inRange(t[1], 'A', 'R') || !inRange(t[2], '0', '9') ||
        !inRange(t[3], '0', '9'))
        return false;
    // Subsquare letters end at X, as a square is cut into 24 parts each way.
    if (n >= 6 && (!inRange(t[4], 'A', 'X') || !inRange(t[5], 'A', 'X')))
        return false;
    return n < 8 || (inRange(t[6], '0', '9') && inRange(t[7], '0', '9'));
}

bool LocatorToPosition(const QString &locator, long double &lat, long double &lon)
{
    if (!IsLocator(locator))
        return false;
    const QString t = locator.toUpper();
    const auto from = [&t](int i, char base) -> long double { return t[i].unicode() - base; };
    // Field (20 x 10 degrees) and square (2 x 1 degrees); then, when given, the subsquare
    // (5' x 2.5') and the extended square (30" x 15"). The point is the middle of the last one.
    long double x = 20.0L * from(0, 'A') + 2.0L * from(2, '0');
    // For JN18, J is 9 and N is 13, so x = 180 + 2 = 182 and y = 130 + 8 = 138; adding half a
    // square and removing the offsets gives 3 east, 48.5 north.
    long double y = 10.0L * from(1, 'A') + from(3, '0');
    long double width = 2.0L;
    long double height = 1.0L;
    if (t.size() >= 6) {
        width /= 24.0L;
        height /= 24.0L;
        x += width * from(4, 'A');
        y += height * from(5, 'A');
    }
    if (t.size() >= 8) {
        width /= 10.0L;
        height /= 10.0L;
        x += width * from(6, '0');
        y += height * from(7, '0');
    }
    lon = x + width / 2.0L - 180.0L;
    lat = y + height / 2.0L - 90.0L;
    return true;
}

void PixelToPosition(int x, int y, long double &lat, long double &lon)
{
    // Rows count downwards from the north edge, hence the minus sign. Pixel (398, 255) is the
    // middle of the picture and gives 0, 0.
    lat = static_cast<long double>(-180 * y) / kWorldHeight + 90.0L;
    lon = static_cast<long double>(360 * x) / kWorldWidth - 180.0L;
}

QString PositionText(long double lat, long double lon)
{
    return degreesMinutes(lat) + QLatin1String(" ") + QLatin1Char(lat >= 0 ? 'N' : 'S') +
           QLatin1String(" / ") + degreesMinutes(lon) + QLatin1String(" ") +
           QLatin1Char(lon >= 0 ? 'E' : 'W');
}

ParseCentreResult ParseCentreText(const QString &text, GeoState &s)
{
    QString rest = text;
    long double degrees = 0;
    long double minutes = 0;

    FieldStep step = takeDegreesMinutes(rest, degrees, minutes);
    if (step != FieldStep::Done)
        return step == FieldStep::ConversionError ? ParseCentreResult::ConversionError
                                                  : ParseCentreResult::Done;
    if (rest.startsWith(QLatin1Char('N')))
        s.CentreLat = degrees + minutes / 60.0L;
    else if (rest.startsWith(QLatin1Char('S')))
        s.CentreLat = -degrees - minutes / 60.0L;
    else
        return ParseCentreResult::Done;

    // Each removal takes a character and the blank after it: "N / 2°21' E" becomes "/ 2°21' E",
    // then "2°21' E", ready for the second field.
    rest.remove(0, 2);
    if (!rest.contains(QLatin1Char('/')))
        return ParseCentreResult::Done;
    rest.remove(0, 2);

    step = takeDegreesMinutes(rest, degrees, minutes);
    if (step != FieldStep::Done)
        return step == FieldStep::ConversionError ? ParseCentreResult::ConversionError
                                                  : ParseCentreResult::Done;
    if (rest.startsWith(QLatin1Char('E')))
        s.CentreLon = degrees + minutes / 60.0L;
    else if (rest.startsWith(QLatin1Char('W')))
        s.CentreLon = -degrees - minutes / 60.0L;
    return ParseCentreResult::Done;
}

Placement AzimuthalPlacement(long double a, long double d)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    constexpr long double r = DiscRadius;
    // The distance from the centre grows in proportion to d and reaches the radius at pi. Azimuth
    // pi/2 with d = pi gives (600, 300); y is subtracted because picture rows run downwards.
    const long double x = r + (std::sin(a) * d * r) / pi;
    const long double y = r - (std::cos(a) * d * r) / pi;
    return {static_cast<int>(kv::roundHalfEvenToInt(x)),
            static_cast<int>(kv::roundHalfEvenToInt(y))};
}

long double CentralAngleToKm(long double centralAngle)
{
    // Half a great circle, pi, comes to 180 * 60 * 1.852 = 20001.6 km, slightly more than
    // kDiscRadiusKm.
    return centralAngle * 180.0L / std::numbers::pi_v<long double> * 60.0L * kArcMinuteKm;
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/dx_pointing.h"

#include "common/rounding.h"
#include "map/core/decimal_text.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <optional>

namespace kartovia
{

QString dxHintText(const QString &row)
{
    QString hint = row;
    hint.replace(QLatin1Char('\t'), QLatin1String("  "));
    return QLatin1String("  ") + hint;
}

QString dxPrefix(const QString &row)
{
    const qsizetype tab = row.indexOf(u'\t');
    return tab < 0 ? QString() : row.left(tab);
}

namespace
{

enum class CoordinateFault { None, NoLetter, BothSeparators, NotNumber };

// "35,83N" -> 35.83, "22.33S" -> -22.33; the negative letter wins when both occur.
CoordinateFault readCoordinate(QString text, QChar positive, QChar negative, QChar separator,
                               long double &out)
{
    const bool hasNegative = text.contains(negative);
    if (!hasNegative && !text.contains(positive))
        return CoordinateFault::NoLetter;
    const long double sign = hasNegative ? -1.0L : 1.0L;
    text.chop(1);
    const qsizetype comma = text.indexOf(u',');
    const qsizetype dot = text.indexOf(u'.');
    if (comma >= 0 && dot >= 0)
        return CoordinateFault::BothSeparators;
    if (comma >= 0)
        text[comma] = separator;
    else if (dot >= 0)
        text[dot] = separator;
    const std::optional<long double> value = parseDecimal(text, separator);
    if (!value)
        return CoordinateFault::NotNumber;
    out = *value * sign;
    return CoordinateFault::None;
}

} // namespace

bool dxRowPosition(const QString &row, QChar decimalSeparator, long double &latitude,
                   long double &longitude)
{
    const QStringList fields = row.split(u'\t');
    if (fields.size() < 4)
        return false;
    return readCoordinate(fields[2], u'N', u'S', decimalSeparator, latitude) ==
               CoordinateFault::None &&
           readCoordinate(fields[3], u'E', u'W', decimalSeparator, longitude) ==
               CoordinateFault::None;
}

long double Pointing::longPathAzimuth() const
{
    return std::fmod(azimuth + 180.0L, 360.0L);
}

long double Pointing::longPathDistanceKm() const
{
    return 40000.0L - distanceKm;
}

Pointing pointingFrom(const GeoState &centre, long double latitude, long double longitude,
                      long double unitFactor)
{
    GeoState geo = centre;
    geo.TargetLat = latitude;
    geo.TargetLon = longitude;
    ComputeDistanceAzimuth(geo);
    const long double A = geo.TargetAzimuth;
    const long double d = geo.CentralAngle;

    constexpr long double pi = std::numbers::pi_v<long double>;
    Pointing p;
    p.azimuth = A * 180.0L / pi;
    // Arc minutes times one nautical mile, multiplied and divided in this order.
    p.distanceKm = d * 60.0L * 180.0L * 1.852L / pi;
    p.unitFactor = unitFactor;
    const long double shown = p.distanceKm / unitFactor;
    p.wholeAzimuth = kv::roundHalfEvenToInt(p.azimuth);
    p.wholeDistance = kv::roundHalfEvenToInt(shown);
    p.wholeLongPathAzimuth = kv::roundHalfEvenToInt(p.azimuth + 180.0L) % 360;
    p.wholeLongPathDistance = kv::roundHalfEvenToInt(40000.0L / unitFactor - shown);
    p.marker = AzimuthalPlacement(A, d);
    return p;
}

DxSelection selectDx(const QString &row, const GeoState &centre, long double unitFactor,
                     QChar decimalSeparator, const ReadoutLabels &labels)
{
    DxSelection s;
    s.hint = dxHintText(row);
    const qsizetype tab1 = row.indexOf(u'\t');
    if (tab1 < 0) {
        s.stop = DxStop::NoTab;
        return s;
    }
    s.prefix = row.left(tab1);

    const qsizetype tab2 = row.indexOf(u'\t', tab1 + 1);
    const qsizetype tab3 = tab2 < 0 ? -1 : row.indexOf(u'\t', tab2 + 1);
    if (tab3 < 0) {
        s.stop = DxStop::MissingField;
        return s;
    }
    const QString latText = row.mid(tab2 + 1, tab3 - tab2 - 1);
    const QString lonText = row.mid(tab3 + 1);

    long double lat = 0;
    switch (readCoordinate(latText, u'N', u'S', decimalSeparator, lat)) {
    case CoordinateFault::None:
        break;
    case CoordinateFault::NoLetter:
        s.stop = DxStop::LatitudeNoLetter;
        return s;
    case CoordinateFault::BothSeparators:
        s.stop = DxStop::LatitudeBothSeparators;
        return s;
    case CoordinateFault::NotNumber:
        s.stop = DxStop::LatitudeNotNumber;
        return s;
    }
    long double lon = 0;
    switch (readCoordinate(lonText, u'E', u'W', decimalSeparator, lon)) {
    case CoordinateFault::None:
        break;
    case CoordinateFault::NoLetter:
        s.stop = DxStop::LongitudeNoLetter;
        return s;
    case CoordinateFault::BothSeparators:
        s.stop = DxStop::LongitudeBothSeparators;
        return s;
    case CoordinateFault::NotNumber:
        s.stop = DxStop::LongitudeNotNumber;
        return s;
    }

    const Pointing p = pointingFrom(centre, lat, lon, unitFactor);
    s.directAzimuth = p.wholeAzimuth;
    s.directDistance = p.wholeDistance;
    s.longPathAzimuth = p.wholeLongPathAzimuth;
    s.longPathDistance = p.wholeLongPathDistance;
    s.directText = readoutText(labels, s.directAzimuth, s.directDistance, unitFactor);
    s.longPathText = readoutText(labels, s.longPathAzimuth, s.longPathDistance, unitFactor);
    s.marker = p.marker;
    // North goes out as 0: the rotator side accepts 0 up to but not including 360.
    s.published = QString::number(s.directAzimuth == 360 ? 0 : s.directAzimuth);
    return s;
}

} // namespace kartovia

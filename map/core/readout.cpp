// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/readout.h"

#include "common/rounding.h"
#include "map/core/geo.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace kartovia
{

ReadoutLabels readoutLabels()
{
    return {QCoreApplication::translate("kartovia::Readout", " Azimuth = "),
            QCoreApplication::translate("kartovia::Readout", " Range = ")};
}

QString distanceUnitSuffix(long double unitFactor)
{
    return unitFactor == 1.0L ? QStringLiteral(" km") : QStringLiteral(" miles");
}

QString readoutText(const ReadoutLabels &labels, long long azimuthDegrees, long long distance,
                    long double unitFactor)
{
    return labels.AzimuthLabel + QString::number(azimuthDegrees) + QChar(0x00B0) +
           QStringLiteral(" / ") + labels.RangeLabel + QString::number(distance) +
           distanceUnitSuffix(unitFactor);
}

QString bareReadoutText(const ReadoutLabels &labels)
{
    return labels.AzimuthLabel + QStringLiteral(" / ") + labels.RangeLabel;
}

ReadoutPair mouseReadout(int x, int y, long double unitFactor, const ReadoutLabels &labels)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const long double toDeg = 180.0L / pi;
    const long double X = x;
    const long double Y = y;
    const long double C = DiscRadius;

    // Bearing clockwise from north (up) of the vector from the centre to the mouse.
    long double a;
    if (Y == C)
        a = X < C ? 270.0L : 90.0L;
    else if (Y < C && X < C)
        a = 360.0L - std::atan((C - X) / (C - Y)) * toDeg;
    else if (Y < C)
        a = std::atan((X - C) / (C - Y)) * toDeg;
    else if (X > C)
        a = 180.0L - std::atan((X - C) / (Y - C)) * toDeg;
    else
        a = 180.0L + std::atan((C - X) / (Y - C)) * toDeg;

    const long double r = std::sqrt((X - C) * (X - C) + (Y - C) * (Y - C));
    if (r > C) {
        const QString bare = bareReadoutText(labels);
        return {bare, bare};
    }
    const long double D = r * 20000.0L / C / unitFactor;
    const long long directAz = kv::roundHalfEvenToInt(a);
    const long long directDist = kv::roundHalfEvenToInt(D);
    const long long lpAz = kv::roundHalfEvenToInt(a + 180.0L) % 360;
    const long long lpDist = kv::roundHalfEvenToInt(40000.0L / unitFactor - D);
    return {readoutText(labels, directAz, directDist, unitFactor),
            readoutText(labels, lpAz, lpDist, unitFactor)};
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/call_area_people.h"

#include "map/core/call_resolution.h"

#include <QFile>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;
// The mean radius that distanceKm() uses (one arc minute = 1.852 km).
constexpr double kMeanEarthKm = 1.852 * 60.0 / kDegree;

// The signed difference b - a in degrees, in (-180, 180].
double signedTurn(double a, double b)
{
    double d = std::fmod(b - a, 360.0);
    if (d <= -180.0)
        d += 360.0;
    else if (d > 180.0)
        d -= 360.0;
    return d;
}

double normalisedDegrees(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

} // namespace

double sphericalAzimuth(double lat1, double lon1, double lat2, double lon2)
{
    const double p1 = lat1 * kDegree;
    const double p2 = lat2 * kDegree;
    const double dl = (lon2 - lon1) * kDegree;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    return normalisedDegrees(std::atan2(y, x) / kDegree);
}

void destinationPoint(double lat, double lon, double azimuth, double km, double &outLat,
                      double &outLon)
{
    const double p1 = lat * kDegree;
    const double a = azimuth * kDegree;
    const double d = km / kMeanEarthKm;
    const double p2 = std::asin(std::clamp(
        std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(a), -1.0, 1.0));
    const double l2 = lon * kDegree + std::atan2(std::sin(a) * std::sin(d) * std::cos(p1),
                                                 std::cos(d) - std::sin(p1) * std::sin(p2));
    outLat = p2 / kDegree;
    outLon = signedTurn(0.0, l2 / kDegree);
}

AreaAim aimFrom(double stationLatitude, double stationLongitude,
                const std::vector<PeoplePoint> &points)
{
    AreaAim aim;
    if (points.empty())
        return aim;
    // The population centre: the people's mean position in three dimensions, on the surface.
    double x = 0;
    double y = 0;
    double z = 0;
    double total = 0;
    std::vector<double> azimuths;
    azimuths.reserve(points.size());
    for (const PeoplePoint &p : points) {
        const double phi = p.latitude * kDegree;
        const double lambda = p.longitude * kDegree;
        x += p.people * std::cos(phi) * std::cos(lambda);
        y += p.people * std::cos(phi) * std::sin(lambda);
        z += p.people * std::sin(phi);
        total += p.people;
        azimuths.push_back(
            sphericalAzimuth(stationLatitude, stationLongitude, p.latitude, p.longitude));
    }
    const double centreLat = std::atan2(z, std::hypot(x, y)) / kDegree;
    const double centreLon = std::atan2(y, x) / kDegree;
    aim.km = distanceKm(stationLatitude, stationLongitude, centreLat, centreLon);

    // The population-weighted median direction, the azimuths read as turns from the direction
    // of the population centre (an area never wraps round the station).
    const double towardsCentre =
        sphericalAzimuth(stationLatitude, stationLongitude, centreLat, centreLon);
    std::vector<std::pair<double, double>> turns; // (turn from the centre's direction, people)
    for (std::size_t i = 0; i < points.size(); ++i)
        turns.emplace_back(signedTurn(towardsCentre, azimuths[i]), points[i].people);
    std::sort(turns.begin(), turns.end());
    double median = turns.front().first;
    for (double seen = 0; const auto &[t, people] : turns) {
        seen += people;
        median = t;
        if (seen >= total / 2)
            break;
    }

    const auto offShare = [&](double candidate) {
        double off = 0;
        for (const auto &[t, people] : turns)
            if (std::fabs(t - candidate) > kAimHalfBeam + 1e-9)
                off += people;
        return off / total;
    };
    // The best windows begin or end on a point's direction: those and the median are tried.
    std::vector<double> candidates = {median};
    for (const auto &[t, people] : turns) {
        candidates.push_back(t - kAimHalfBeam);
        candidates.push_back(t);
        candidates.push_back(t + kAimHalfBeam);
    }
    double best = median;
    double bestShare = offShare(median);
    for (const double c : candidates) {
        const double share = offShare(c);
        if (share < bestShare - 1e-12 ||
            (share <= bestShare + 1e-12 && std::fabs(c - median) < std::fabs(best - median))) {
            best = c;
            bestShare = share;
        }
    }
    // Of an optimal window's directions, the one nearest the median: move towards it while the
    // share stays.
    if (best != median) {
        const double step = (median - best) / 64.0;
        for (int i = 0; i < 64 && offShare(best + step) <= bestShare + 1e-12; ++i)
            best += step;
    }
    aim.azimuth = normalisedDegrees(towardsCentre + best);
    aim.offShare = bestShare;
    destinationPoint(stationLatitude, stationLongitude, aim.azimuth, aim.km, aim.latitude,
                     aim.longitude);
    return aim;
}

std::optional<CallAreaPeople> CallAreaPeople::parse(const QByteArray &text,
                                                    const CallAreaTable &areas, QString *error)
{
    CallAreaPeople table;
    table.m_points.resize(areas.areas().size());
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const auto fail = [&](const QString &what) -> std::optional<CallAreaPeople> {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(what);
            return std::nullopt;
        };
        const QStringList f = line.split(u'\t');
        if (f.size() != 6)
            return fail(QStringLiteral("a row has six fields"));
        std::size_t area = areas.areas().size();
        for (std::size_t k = 0; k < areas.areas().size(); ++k) {
            const CallArea &a = areas.areas()[k];
            if (a.name == f[1] && areas.englishCountryName(a.country) == f[0]) {
                area = k;
                break;
            }
        }
        if (area == areas.areas().size())
            return fail(QStringLiteral("no call area \"%1\" of \"%2\"").arg(f[1], f[0]));
        bool okPeople = false;
        bool okLat = false;
        bool okLon = false;
        const double people = f[3].toDouble(&okPeople);
        const double lat = f[4].toDouble(&okLat);
        const double lon = f[5].toDouble(&okLon);
        if (!okPeople || !(people > 0) || !std::isfinite(people))
            return fail(QStringLiteral("unreadable number of people"));
        if (!okLat || !okLon || !(lat >= -90 && lat <= 90) || !(lon >= -180 && lon <= 180))
            return fail(QStringLiteral("unreadable position"));
        table.m_points[area].push_back({f[2], people, lat, lon});
    }
    return table;
}

const std::vector<PeoplePoint> &CallAreaPeople::pointsOf(std::size_t area) const
{
    static const std::vector<PeoplePoint> none;
    return area < m_points.size() ? m_points[area] : none;
}

const CallAreaPeople &builtInCallAreaPeople()
{
    static const CallAreaPeople table = [] {
        QFile file(QString::fromLatin1(kCallAreaPeopleResource));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Kartovia: the call area people table %s is not built in",
                     kCallAreaPeopleResource);
            return CallAreaPeople();
        }
        QString error;
        std::optional<CallAreaPeople> parsed =
            CallAreaPeople::parse(file.readAll(), builtInCallAreas(), &error);
        if (!parsed) {
            qWarning("Kartovia: call area people table: %s", qPrintable(error));
            return CallAreaPeople();
        }
        return *parsed;
    }();
    return table;
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/spot_store.h"

#include "map/core/azimuthal_projection.h"
#include "map/core/call_resolution.h"
#include "map/core/dx_pointing.h"
#include "map/core/geo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia::spots
{

void placeSpot(Spot &spot, const CallResolver *resolver)
{
    spot.place = SpotPlace::Unknown;
    spot.unplacedReason = Unpointable::Unknown;
    spot.choice.clear();
    spot.row.clear();
    spot.lat = spot.lon = std::numeric_limits<double>::quiet_NaN();
    if (!resolver) {
        // No working list yet: only a locator places, at the middle of its square.
        double lat = 0;
        double lon = 0;
        if (!locatorPosition(spot.locator, lat, lon))
            return;
        CallTarget t;
        t.kind = CallTarget::Kind::Place;
        t.locator = spot.locator.toUpper();
        t.prefix = spot.call;
        t.name = spot.call + u' ' + t.locator;
        t.latitude = lat;
        t.longitude = lon;
        spot.row = entityRow(t, u'.');
        spot.choice = choiceText(t);
        spot.place = SpotPlace::Locator;
    } else {
        // The entry the call-sign box would be given: the call, and the locator that came with
        // the spot ("F5XYZ JN03"), which places it exactly.
        const QString entry = spot.locator.isEmpty() ? spot.call : spot.call + u' ' + spot.locator;
        CallTarget t = resolver->resolve(entry);
        if (t.kind == CallTarget::Kind::None)
            return;
        if (t.kind == CallTarget::Kind::NotPointable) {
            spot.unplacedReason = t.reason;
            return;
        }
        if (t.kind == CallTarget::Kind::Row) {
            // The row as read by the selection; enough decimals to keep its value.
            const auto [lat, lon] = resolver->rowPosition(t.row);
            if (!std::isfinite(lat) || !std::isfinite(lon))
                return;
            auto coordinate = [](double value, char positive, char negative) {
                return QString::number(std::fabs(value), 'f', 8) +
                       QLatin1Char(value < 0 ? negative : positive);
            };
            spot.row = spot.call + u'\t' + t.place + u'\t' + coordinate(lat, 'N', 'S') + u'\t' +
                       coordinate(lon, 'E', 'W');
        } else {
            spot.row = entityRow(t, u'.');
        }
        spot.choice = choiceText(t);
        spot.place = t.locator.isEmpty() ? SpotPlace::Call : SpotPlace::Locator;
    }
    long double lat = 0;
    long double lon = 0;
    if (!dxRowPosition(spot.row, u'.', lat, lon)) {
        spot.place = SpotPlace::Unknown;
        spot.row.clear();
        spot.choice.clear();
        return;
    }
    spot.unplacedReason = Unpointable::None;
    spot.lat = double(lat);
    spot.lon = double(lon);
}

void measureSpot(Spot &spot, double centreLat, double centreLon)
{
    spot.publishedAzimuth = -1;
    spot.publishedKm = -1;
    if (!spot.placed()) {
        spot.azimuthDeg = std::numeric_limits<double>::quiet_NaN();
        spot.distanceKm = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const AzimuthalProjection projection(centreLat, centreLon);
    const ProjectedPoint p = projection.project(spot.lat, spot.lon);
    double az = projection.azimuth(spot.lat, spot.lon) * 180.0 / std::numbers::pi;
    az = std::fmod(az, 360.0);
    if (az < 0)
        az += 360.0;
    spot.azimuthDeg = az;
    // One arc minute of central angle is one nautical mile.
    spot.distanceKm = p.centralAngle * 180.0 / std::numbers::pi * 60.0 * 1.852;
    if (spot.row.isEmpty()) {
        spot.publishedAzimuth = int(std::lround(az)) % 360;
        spot.publishedKm = std::llround(spot.distanceKm);
        return;
    }
    // The values of the selection: what the call-sign box and --bearing show for this row.
    GeoState centre;
    centre.CentreLat = centreLat;
    centre.CentreLon = centreLon;
    const DxSelection sel = selectDx(spot.row, centre, 1.0L, u'.', ReadoutLabels{});
    if (!sel.ok())
        return;
    spot.publishedAzimuth = sel.published.toInt();
    spot.publishedKm = sel.directDistance;
}

bool SpotFilter::accepts(const Spot &spot) const
{
    return (bands.isEmpty() || bands.contains(spot.band)) &&
           (modes.isEmpty() || modes.contains(spot.mode));
}

void SpotStore::setCentre(double lat, double lon)
{
    m_centreLat = lat;
    m_centreLon = lon;
    for (Spot &s : m_spots)
        measureSpot(s, lat, lon);
}

bool SpotStore::add(Spot spot, qint64 nowMs)
{
    if (nowMs - spot.receivedMs > m_maxAgeMs)
        return false;
    placeSpot(spot, m_resolver);
    measureSpot(spot, m_centreLat, m_centreLon);
    const auto same = std::find_if(m_spots.begin(), m_spots.end(), [&spot](const Spot &s) {
        return s.call == spot.call && s.band == spot.band;
    });
    if (same != m_spots.end())
        m_spots.erase(same);
    while (m_spots.size() >= m_capacity) {
        m_spots.pop_front();
        ++m_droppedOldest;
    }
    m_spots.push_back(std::move(spot));
    return true;
}

std::size_t SpotStore::expire(qint64 nowMs)
{
    const std::size_t before = m_spots.size();
    std::erase_if(m_spots, [&](const Spot &s) { return nowMs - s.receivedMs > m_maxAgeMs; });
    return before - m_spots.size();
}

std::size_t SpotStore::clear(SpotSource source)
{
    const std::size_t before = m_spots.size();
    std::erase_if(m_spots, [source](const Spot &s) { return s.source == source; });
    return before - m_spots.size();
}

double SpotStore::ageFraction(const Spot &spot, qint64 nowMs) const
{
    return std::clamp(double(nowMs - spot.receivedMs) / double(m_maxAgeMs), 0.0, 1.0);
}

} // namespace kartovia::spots

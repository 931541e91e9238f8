// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/spot_store.h"

#include "map/core/azimuthal_projection.h"
#include "map/core/call_resolution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia::spots
{

void placeSpot(Spot &spot, const CallResolver *resolver)
{
    double lat = 0;
    double lon = 0;
    if (locatorPosition(spot.locator, lat, lon)) {
        spot.place = SpotPlace::Locator;
        spot.lat = lat;
        spot.lon = lon;
        return;
    }
    if (!resolver)
        return;
    const CallTarget t = resolver->resolve(spot.call);
    if (t.kind == CallTarget::Kind::Row) {
        const auto [rowLat, rowLon] = resolver->rowPosition(t.row);
        if (!std::isfinite(rowLat) || !std::isfinite(rowLon))
            return;
        lat = rowLat;
        lon = rowLon;
    } else if (t.kind == CallTarget::Kind::Entity) {
        lat = t.latitude;
        lon = t.longitude;
    } else {
        return;
    }
    spot.place = SpotPlace::Call;
    spot.lat = lat;
    spot.lon = lon;
}

void measureSpot(Spot &spot, double centreLat, double centreLon)
{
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

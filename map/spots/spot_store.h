// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spots on the air now: newest last, one per call and band (a new spot of the same call on
// the same band replaces the older one), at most `capacity` of them (the oldest go first), none
// older than the age limit. Each spot is placed when it arrives by the call-sign box's resolver,
// given what the box would be given: the call, and the locator that came with the spot ("F5XYZ
// JN03", exact); call areas, slashed calls and the country file place it as they place a typed
// call. A call that cannot be pointed (/MM, /AM, unknown) keeps the reason and is listed, never
// drawn. Its azimuth and distance are counted from the map centre through the same selection as
// the call-sign box, so the list, the marker and --bearing agree.

#include "map/spots/spot.h"

#include <QSet>
#include <QString>

#include <deque>
#include <functional>

namespace kartovia
{
class CallResolver;
}

namespace kartovia::spots
{

// Places a spot (its call, with its locator when one came). `resolver` may be null (no working
// list yet): then only locators place. When nothing places it, the spot is left unplaced with the
// reason (Spot::unplacedReason).
void placeSpot(Spot &spot, const CallResolver *resolver);
// Azimuth (degrees, 0 .. <360) and distance (km) of a placed spot from the centre.
void measureSpot(Spot &spot, double centreLat, double centreLon);

struct SpotFilter {
    // Empty: every band (or mode) shows. Otherwise only those listed; "" stands for spots whose
    // band (or mode) is unknown.
    QSet<QString> bands;
    QSet<QString> modes;
    bool accepts(const Spot &spot) const;
};

// Spots kept at most: 50 minutes of a busy cluster at 1 000 spots a minute; the memory bound of
// the store (see docs/measurements.md for its size).
inline constexpr std::size_t kDefaultSpotCapacity = 50000;

class SpotStore
{
  public:
    explicit SpotStore(std::size_t capacity = kDefaultSpotCapacity)
        : m_capacity(capacity ? capacity : 1)
    {
    }

    void setResolver(const CallResolver *resolver) { m_resolver = resolver; }
    // A new centre measures every spot again.
    void setCentre(double lat, double lon);
    void setMaxAgeMinutes(int minutes) { m_maxAgeMs = qint64(qMax(1, minutes)) * 60000; }
    int maxAgeMinutes() const { return int(m_maxAgeMs / 60000); }

    // Places, measures and keeps the spot (its receivedMs must be set). Returns false when the
    // spot is already older than the age limit at `nowMs`.
    bool add(Spot spot, qint64 nowMs);
    // Drops the spots older than the age limit; returns how many went.
    std::size_t expire(qint64 nowMs);
    // Drops the spots of one source (WSJT-X's Clear drops its decodes).
    std::size_t clear(SpotSource source);
    void clear() { m_spots.clear(); }

    // Age of a spot as a fraction of the limit, 0 (new) .. 1 (about to go).
    double ageFraction(const Spot &spot, qint64 nowMs) const;

    const std::deque<Spot> &spots() const { return m_spots; }
    std::size_t capacity() const { return m_capacity; }
    // Spots dropped because the store was full.
    quint64 droppedOldest() const { return m_droppedOldest; }

  private:
    std::deque<Spot> m_spots;
    std::size_t m_capacity;
    qint64 m_maxAgeMs = 30 * 60000;
    const CallResolver *m_resolver = nullptr;
    double m_centreLat = 0;
    double m_centreLon = 0;
    quint64 m_droppedOldest = 0;
};

} // namespace kartovia::spots

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the people of a call area live (map/resources/call_area_people.txt: a few weighted
// points per area) and the direction that serves most of them from a given station: the azimuth
// that leaves the smallest share of the area's people more than 15 degrees off, of equal ones
// the nearest to their population-weighted median direction; the distance is that of their
// population centre.

#include "map/core/call_areas.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kartovia
{

struct PeoplePoint {
    QString place;
    double people = 0;
    double latitude = 0;
    double longitude = 0;
};

// The direction chosen for an area from one station.
struct AreaAim {
    double azimuth = 0;  // degrees clockwise from north, [0, 360)
    double km = 0;       // to the population centre
    double latitude = 0; // the point on that azimuth at that distance: where the marker sits
    double longitude = 0;
    double offShare = 0; // share of the area's people more than 15 degrees off that azimuth
};

// Half the width of the beam the direction is chosen for.
inline constexpr double kAimHalfBeam = 15.0;

AreaAim aimFrom(double stationLatitude, double stationLongitude,
                const std::vector<PeoplePoint> &points);

class CallAreaPeople
{
  public:
    // Parses the table against the call areas it refers to; a faulty line, an unknown area or
    // a count that is not positive gives nothing and *error says which.
    static std::optional<CallAreaPeople> parse(const QByteArray &text, const CallAreaTable &areas,
                                               QString *error = nullptr);
    // The points of area i of the table (by its index in CallAreaTable::areas()); empty when
    // the table has none for it.
    const std::vector<PeoplePoint> &pointsOf(std::size_t area) const;
    std::size_t areaCount() const { return m_points.size(); }

  private:
    std::vector<std::vector<PeoplePoint>> m_points;
};

inline constexpr const char *kCallAreaPeopleResource = ":/kartovia/call_area_people.txt";

// The built-in table for builtInCallAreas(); empty when missing or faulty (logged).
const CallAreaPeople &builtInCallAreaPeople();

// Initial great-circle azimuth (degrees, [0, 360)) and distance (km) on the sphere, and the point
// at an azimuth and distance from a place.
double sphericalAzimuth(double lat1, double lon1, double lat2, double lon2);
void destinationPoint(double lat, double lon, double azimuth, double km, double &outLat,
                      double &outLon);

} // namespace kartovia

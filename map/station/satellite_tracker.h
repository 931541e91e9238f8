// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The satellites shown on the live map, without their widgets: the chosen element sets, each
// one's position now (azimuth and elevation from the station, the sub-satellite point), its
// ground track one orbit ahead, its footprint (the ground that sees it above 0 degrees) and the
// next pass over the station's horizon (orbits::findPasses). A clock behind SatelliteClock ticks
// every second; each tick moves the positions and follows the track; a station change
// recomputes everything. The operator selects one satellite (a click on the map). Values travel
// in their units (degrees, km, Unix seconds of UTC), never as text.

#include "map/station/station_model.h"

#include "orbits/look.h"
#include "orbits/sgp4.h"
#include "orbits/tle.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace kartovia
{

// The time and the tick of the tracker: the system clock and a one-second timer in the program,
// a fake the test moves in the tests.
class SatelliteClock
{
  public:
    virtual ~SatelliteClock() = default;
    // Unix seconds of UTC.
    virtual double now() const = 0;
    // `tick` every second from now on (a second start replaces it); stop ends the ticks.
    virtual void start(std::function<void()> tick) = 0;
    virtual void stop() = 0;
};

// The system clock with a one-second QTimer.
class SystemSatelliteClock final : public SatelliteClock
{
  public:
    SystemSatelliteClock();
    ~SystemSatelliteClock() override;
    double now() const override;
    void start(std::function<void()> tick) override;
    void stop() override;

  private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_tick;
};

// A place on the ground, degrees (geodetic latitude, longitude in -180 .. 180).
struct GroundPoint {
    double latitude = 0;
    double longitude = 0;
};

// Where a satellite is at one time.
struct SatellitePosition {
    double time = 0;      // Unix seconds
    double azimuth = 0;   // degrees from the station, [0, 360)
    double elevation = 0; // degrees above the station's horizon (geometric)
    double rangeKm = 0;
    GroundPoint subPoint;  // under the satellite
    double altitudeKm = 0; // above the ellipsoid
};

// The next pass above the chosen horizon.
struct NextPass {
    enum class Kind {
        Pass,           // `pass` holds it (under way when pass.aos <= now)
        RiseWithoutSet, // it rises at `pass.aos` and does not set within a day after
        AlwaysUp,       // above the horizon the whole search window
        None,           // no pass in the search window
        Failed,         // the propagation failed (the elements are unusable at this time)
    };
    Kind kind = Kind::None;
    orbits::Pass pass;
    double searchedUntil = 0; // Unix seconds: the end of the window searched
};

struct TrackedSatellite {
    orbits::Tle elements;
    orbits::Sgp4Error error = orbits::Sgp4Error::None; // the last propagation's
    std::optional<SatellitePosition> now;              // none when the propagation failed
    // Sub-satellite points from now to one period ahead (the first is the current one).
    std::vector<GroundPoint> groundTrack;
    // The footprint's radius: the central angle (degrees) and the ground distance (km) from the
    // sub-satellite point to where the satellite stands on the horizon.
    double footprintDegrees = 0;
    double footprintKm = 0;
    NextPass next;
    double periodMinutes = 0;
};

class SatelliteTracker : public QObject
{
    Q_OBJECT
  public:
    // The clock must outlive the tracker.
    explicit SatelliteTracker(SatelliteClock &clock, QObject *parent = nullptr);
    ~SatelliteTracker() override;

    // The satellites followed, in this order; the selection is kept when it is among them.
    // The clock ticks while there is at least one.
    void setSatellites(const std::vector<orbits::Tle> &elements);
    // Degrees above the horizon a pass must reach (AOS and LOS are its crossings).
    void setHorizon(double degrees);
    double horizon() const { return m_horizon; }
    // The station the look angles and passes are from; everything is recomputed.
    void setStation(const Station &station);

    const std::vector<TrackedSatellite> &satellites() const { return m_satellites; }
    // Selects the satellite of this catalogue number; nullopt (or one not followed) selects none.
    void select(std::optional<int> catalogue);
    std::optional<int> selected() const { return m_selected; }
    const TrackedSatellite *selectedSatellite() const;

    // Brings every value to the clock's time (the clock's tick calls it).
    void update();

    // How far ahead the next pass is searched.
    static constexpr double kPassWindowSeconds = 86400.0;

  signals:
    // The positions (and perhaps tracks and passes) were brought to a new time.
    void updated();
    void selectionChanged(std::optional<int> catalogue);
    // The set of satellites changed (another list, horizon or station).
    void satellitesChanged();

  private:
    struct Orbit;
    void recomputeAll();
    void updateOne(TrackedSatellite &s, Orbit &orbit, double now, bool recompute);

    SatelliteClock &m_clock;
    std::vector<TrackedSatellite> m_satellites;
    std::vector<std::unique_ptr<Orbit>> m_orbits; // beside m_satellites, same order
    orbits::Station m_station;
    bool m_stationSet = false;
    double m_horizon = 0;
    std::optional<int> m_selected;
};

// ---- ground geometry, kept here until the orbits library has its own ------------------------

// The point under the satellite for its TEME state at a UTC time, and its height above the
// WGS-84 ellipsoid.
GroundPoint subSatellitePoint(const orbits::StateVector &teme, double unixSeconds,
                              double *altitudeKm = nullptr);
// Central angle (degrees) from the sub-satellite point to the edge of the ground that sees a
// satellite `altitudeKm` high above 0 degrees (a spherical earth of the mean radius).
double footprintRadiusDegrees(double altitudeKm);
// The footprint's edge: `points` places at `radiusDegrees` around `centre`.
std::vector<GroundPoint> footprintOutline(GroundPoint centre, double radiusDegrees,
                                          int points = 72);

} // namespace kartovia

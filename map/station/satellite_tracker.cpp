// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/station/satellite_tracker.h"

#include "map/core/azimuthal_projection.h"
#include "orbits/time.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>

namespace kartovia
{

// ---- the clock ----------------------------------------------------------------------------

SystemSatelliteClock::SystemSatelliteClock() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setObjectName(QStringLiteral("satelliteTimer"));
    m_timer->setInterval(1000);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        if (m_tick)
            m_tick();
    });
}

SystemSatelliteClock::~SystemSatelliteClock() = default;

double SystemSatelliteClock::now() const
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void SystemSatelliteClock::start(std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_timer->start();
}

void SystemSatelliteClock::stop()
{
    m_timer->stop();
}

// ---- ground geometry ----------------------------------------------------------------------

namespace
{
constexpr double kWgs84A = 6378.137;
constexpr double kWgs84F = 1.0 / 298.257223563;
constexpr double kMeanRadiusKm = 6371.0;
constexpr double kRad = orbits::kDeg;

double normalLongitude(double lon)
{
    lon = std::fmod(lon + 180.0, 360.0);
    if (lon < 0)
        lon += 360.0;
    return lon - 180.0;
}
} // namespace

GroundPoint subSatellitePoint(const orbits::StateVector &teme, double unixSeconds,
                              double *altitudeKm)
{
    orbits::Vec3 r, v;
    orbits::temeToEcef(teme, orbits::jdFromUnix(unixSeconds), r, v);
    const double e2 = kWgs84F * (2.0 - kWgs84F);
    const double p = std::hypot(r[0], r[1]);
    // The geodetic latitude by fixed-point iteration (converges to well under a metre in a
    // few steps for any height of an orbit).
    double lat = std::atan2(r[2], p * (1.0 - e2));
    double n = kWgs84A;
    for (int i = 0; i < 6; ++i) {
        const double s = std::sin(lat);
        n = kWgs84A / std::sqrt(1.0 - e2 * s * s);
        lat = std::atan2(r[2] + e2 * n * s, p);
    }
    if (altitudeKm) {
        const double c = std::cos(lat);
        *altitudeKm = std::fabs(c) > 1e-9 ? p / c - n : std::fabs(r[2]) - n * (1.0 - e2);
    }
    return {lat / kRad, normalLongitude(std::atan2(r[1], r[0]) / kRad)};
}

double footprintRadiusDegrees(double altitudeKm)
{
    if (altitudeKm <= 0)
        return 0;
    return std::acos(kMeanRadiusKm / (kMeanRadiusKm + altitudeKm)) / kRad;
}

std::vector<GroundPoint> footprintOutline(GroundPoint centre, double radiusDegrees, int points)
{
    std::vector<GroundPoint> out;
    out.reserve(size_t(std::max(points, 0)));
    for (int i = 0; i < points; ++i) {
        GroundPoint g;
        greatCircleDestination(centre.latitude, centre.longitude, 2.0 * orbits::kPi * i / points,
                               radiusDegrees * kRad, g.latitude, g.longitude);
        out.push_back(g);
    }
    return out;
}

// ---- the tracker --------------------------------------------------------------------------

// The propagator of one satellite and the track points already computed ahead of now.
struct SatelliteTracker::Orbit {
    explicit Orbit(const orbits::Tle &tle) : sgp4(tle) {}
    orbits::Sgp4 sgp4;
    double step = 60; // seconds between two track points
    std::deque<std::pair<double, GroundPoint>> ahead;
    double passSearchedAt = -1e300; // when the next pass was searched last
};

namespace
{
// A period's track in about this many points (at most one a minute for low orbits).
constexpr double kTrackPoints = 150;
// A satellite without a pass in sight (or always up) is searched again this often.
constexpr double kPassResearch = 3600;
} // namespace

SatelliteTracker::SatelliteTracker(SatelliteClock &clock, QObject *parent)
    : QObject(parent), m_clock(clock)
{
}

SatelliteTracker::~SatelliteTracker()
{
    m_clock.stop();
}

void SatelliteTracker::setSatellites(const std::vector<orbits::Tle> &elements)
{
    m_satellites.clear();
    m_orbits.clear();
    for (const orbits::Tle &tle : elements) {
        TrackedSatellite s;
        s.elements = tle;
        auto orbit = std::make_unique<Orbit>(tle);
        s.periodMinutes =
            orbit->sgp4.meanMotion() > 0 ? 2.0 * orbits::kPi / orbit->sgp4.meanMotion() : 0;
        orbit->step = std::clamp(s.periodMinutes * 60.0 / kTrackPoints, 10.0, 600.0);
        m_satellites.push_back(std::move(s));
        m_orbits.push_back(std::move(orbit));
    }
    if (m_selected && !selectedSatellite()) {
        m_selected.reset();
        emit selectionChanged(m_selected);
    }
    if (m_satellites.empty())
        m_clock.stop();
    else
        m_clock.start([this] { update(); });
    recomputeAll();
}

void SatelliteTracker::setHorizon(double degrees)
{
    if (degrees == m_horizon)
        return;
    m_horizon = degrees;
    recomputeAll();
}

void SatelliteTracker::setStation(const Station &station)
{
    const orbits::Station next{double(station.latitude), double(station.longitude), 0.0};
    if (m_stationSet && next.latitude == m_station.latitude &&
        next.longitude == m_station.longitude)
        return;
    m_station = next;
    m_stationSet = true;
    recomputeAll();
}

void SatelliteTracker::select(std::optional<int> catalogue)
{
    if (catalogue &&
        std::none_of(m_satellites.begin(), m_satellites.end(),
                     [&](const TrackedSatellite &s) { return s.elements.catalogue == *catalogue; }))
        catalogue.reset();
    if (catalogue == m_selected)
        return;
    m_selected = catalogue;
    emit selectionChanged(m_selected);
}

const TrackedSatellite *SatelliteTracker::selectedSatellite() const
{
    if (!m_selected)
        return nullptr;
    for (const TrackedSatellite &s : m_satellites)
        if (s.elements.catalogue == *m_selected)
            return &s;
    return nullptr;
}

void SatelliteTracker::recomputeAll()
{
    const double now = m_clock.now();
    for (size_t i = 0; i < m_satellites.size(); ++i)
        updateOne(m_satellites[i], *m_orbits[i], now, true);
    emit satellitesChanged();
    emit updated();
}

void SatelliteTracker::update()
{
    const double now = m_clock.now();
    for (size_t i = 0; i < m_satellites.size(); ++i)
        updateOne(m_satellites[i], *m_orbits[i], now, false);
    emit updated();
}

void SatelliteTracker::updateOne(TrackedSatellite &s, Orbit &orbit, double now, bool recompute)
{
    const orbits::StateVector state = orbit.sgp4.at(orbits::minutesSinceEpoch(orbit.sgp4, now));
    s.error = state.error;
    if (state.error != orbits::Sgp4Error::None) {
        s.now.reset();
        s.groundTrack.clear();
        orbit.ahead.clear();
        s.footprintDegrees = s.footprintKm = 0;
        s.next = NextPass{NextPass::Kind::Failed, {}, now};
        return;
    }
    const orbits::Look look = orbits::lookAt(orbit.sgp4, m_station, now);
    SatellitePosition p;
    p.time = now;
    p.azimuth = look.azimuth;
    p.elevation = look.elevation;
    p.rangeKm = look.rangeKm;
    p.subPoint = subSatellitePoint(state, now, &p.altitudeKm);
    s.now = p;
    s.footprintDegrees = footprintRadiusDegrees(p.altitudeKm);
    s.footprintKm = s.footprintDegrees * kRad * kMeanRadiusKm;

    // The track: the points already computed that are still ahead, then new ones up to a period
    // ahead. The station does not enter it; a new list starts it again.
    if (recompute)
        orbit.ahead.clear();
    while (!orbit.ahead.empty() && orbit.ahead.front().first <= now)
        orbit.ahead.pop_front();
    const double end = now + s.periodMinutes * 60.0;
    double t = orbit.ahead.empty() ? now + orbit.step : orbit.ahead.back().first + orbit.step;
    for (; t <= end + 0.5 * orbit.step; t += orbit.step) {
        const orbits::StateVector a = orbit.sgp4.at(orbits::minutesSinceEpoch(orbit.sgp4, t));
        if (a.error != orbits::Sgp4Error::None)
            break; // the track ends where the orbit does
        orbit.ahead.emplace_back(t, subSatellitePoint(a, t));
    }
    s.groundTrack.clear();
    s.groundTrack.reserve(orbit.ahead.size() + 1);
    s.groundTrack.push_back(p.subPoint);
    for (const auto &[time, point] : orbit.ahead)
        s.groundTrack.push_back(point);

    // The next pass: searched again after its LOS, now and then when none was in sight, and for
    // any new station or horizon.
    const bool passOver = s.next.kind == NextPass::Kind::Pass && s.next.pass.los <= now;
    const bool stale =
        s.next.kind != NextPass::Kind::Pass && now - orbit.passSearchedAt > kPassResearch;
    if (!(recompute || passOver || stale))
        return;
    orbit.passSearchedAt = now;
    const orbits::PassSearch search =
        orbits::findPasses(orbit.sgp4, m_station, now, now + kPassWindowSeconds, m_horizon);
    NextPass next;
    next.searchedUntil = now + kPassWindowSeconds;
    const auto first = std::find_if(search.passes.begin(), search.passes.end(),
                                    [now](const orbits::Pass &pass) { return pass.los > now; });
    if (first != search.passes.end()) {
        next.kind = NextPass::Kind::Pass;
        next.pass = *first;
    } else if (search.error != orbits::Sgp4Error::None) {
        next.kind = NextPass::Kind::Failed;
    } else if (search.alwaysUp) {
        next.kind = NextPass::Kind::AlwaysUp;
    } else if (search.riseWithoutSet) {
        next.kind = NextPass::Kind::RiseWithoutSet;
        next.pass.aos = *search.riseWithoutSet;
    }
    s.next = next;
}

} // namespace kartovia

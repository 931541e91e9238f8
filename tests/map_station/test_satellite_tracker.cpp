// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite tracker without a display, on a clock the test moves: the positions are the
// orbits library's look angles at the clock's times, the sub-satellite point agrees with
// python3-skyfield's, the footprint's edge sees the satellite on the horizon, the track runs one
// period ahead, the next pass is the one findPasses gives, a new station or horizon recomputes,
// and the selection follows the list.

#include "station_fakes.h"

#include "map/station/satellite_tracker.h"
#include "orbits/tle_file.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace kartovia;

namespace
{

std::vector<orbits::Tle> fixture()
{
    const orbits::TleFileResult file =
        orbits::readTleFile(qEnvironmentVariable("KV_SOURCE_DIR") +
                            QStringLiteral("/tests/orbits/data/satellites.tle"));
    if (!file.ok || !file.contents.problems.empty())
        qFatal("fixture unreadable");
    return file.contents.records;
}

orbits::Tle record(int catalogue)
{
    for (const orbits::Tle &t : fixture())
        if (t.catalogue == catalogue)
            return t;
    qFatal("no record %d", catalogue);
}

constexpr int kIss = 25544;
constexpr int kGeo = 29273;
// 2018-05-15T15:00:00Z, a few hours after the ISS elements' epoch.
constexpr double kStart = 1526396400;
const Station kParis{48.85L, 2.35L, StationSource::Position};
const Station kSydney{-33.87L, 151.21L, StationSource::Position};

double angleGap(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

const TrackedSatellite &find(const SatelliteTracker &t, int catalogue)
{
    for (const TrackedSatellite &s : t.satellites())
        if (s.elements.catalogue == catalogue)
            return s;
    qFatal("not tracked");
}

} // namespace

class TestSatelliteTracker : public QObject
{
    Q_OBJECT
  private slots:
    void positionsFollowTheClock();
    void subPointAgreesWithSkyfield_data();
    void subPointAgreesWithSkyfield();
    void footprintEdgeSeesTheSatelliteOnTheHorizon();
    void trackRunsOnePeriodAhead();
    void nextPassIsFindPassesFirst();
    void stationAndHorizonRecompute();
    void selection();
    void clockRunsOnlyWithSatellites();
};

void TestSatelliteTracker::positionsFollowTheClock()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites(fixture());
    QSignalSpy updated(&tracker, &SatelliteTracker::updated);
    const orbits::Station paris{48.85, 2.35, 0};
    for (int step = 0; step < 5; ++step) {
        clock.advance(step == 0 ? 0 : 37);
        for (const TrackedSatellite &s : tracker.satellites()) {
            const orbits::Sgp4 sgp4(s.elements);
            const orbits::Look look = orbits::lookAt(sgp4, paris, clock.time);
            QVERIFY2(s.now, qPrintable(QString::number(s.elements.catalogue)));
            QCOMPARE(s.now->time, clock.time);
            QVERIFY(angleGap(s.now->azimuth, look.azimuth) < 1e-9);
            QVERIFY(std::fabs(s.now->elevation - look.elevation) < 1e-9);
            QVERIFY(std::fabs(s.now->rangeKm - look.rangeKm) < 1e-6);
        }
    }
    QCOMPARE(updated.count(), 5);
}

void TestSatelliteTracker::subPointAgreesWithSkyfield_data()
{
    // skyfield 1.x: wgs84.subpoint(EarthSatellite(...).at(t)) for the ISS elements of the
    // fixture: latitude, longitude (degrees), elevation (km).
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("altitude");
    QTest::newRow("15:00") << 1526396400.0 << 24.72388283217039 << -118.5089009312758
                           << 404.2684882124036;
    QTest::newRow("18:30") << 1526409000.0 << -45.12612699958086 << -98.39895470470861
                           << 422.45854912791634;
}

void TestSatelliteTracker::subPointAgreesWithSkyfield()
{
    QFETCH(double, time);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, altitude);
    fakes::ManualClock clock(time);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites({record(kIss)});
    const SatellitePosition &p = *tracker.satellites().front().now;
    // TEME turned by the 1982 sidereal time against skyfield's full frame: some 10 m apart.
    QVERIFY2(std::fabs(p.subPoint.latitude - latitude) < 0.01,
             qPrintable(QString::number(p.subPoint.latitude, 'f', 5)));
    QVERIFY2(angleGap(p.subPoint.longitude, longitude) < 0.01,
             qPrintable(QString::number(p.subPoint.longitude, 'f', 5)));
    QVERIFY2(std::fabs(p.altitudeKm - altitude) < 0.1, qPrintable(QString::number(p.altitudeKm)));
}

void TestSatelliteTracker::footprintEdgeSeesTheSatelliteOnTheHorizon()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites({record(kIss), record(kGeo)});
    for (const TrackedSatellite &s : tracker.satellites()) {
        QVERIFY(s.footprintDegrees > 10 && s.footprintDegrees < 90);
        const orbits::Sgp4 sgp4(s.elements);
        // Under the satellite it is at the zenith; on the footprint's edge on the horizon (the
        // sphere of the edge against the ellipsoid of the look angles: within half a degree).
        const orbits::Look below = orbits::lookAt(
            sgp4, {s.now->subPoint.latitude, s.now->subPoint.longitude, 0}, clock.time);
        QVERIFY2(below.elevation > 89.9, qPrintable(QString::number(below.elevation)));
        for (const GroundPoint &edge : footprintOutline(s.now->subPoint, s.footprintDegrees, 12)) {
            const orbits::Look look =
                orbits::lookAt(sgp4, {edge.latitude, edge.longitude, 0}, clock.time);
            QVERIFY2(std::fabs(look.elevation) < 0.5, qPrintable(QString::number(look.elevation)));
        }
    }
}

void TestSatelliteTracker::trackRunsOnePeriodAhead()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites({record(kIss)});
    auto check = [&] {
        const TrackedSatellite &s = tracker.satellites().front();
        QVERIFY(s.groundTrack.size() > 100);
        QCOMPARE(s.groundTrack.front().latitude, s.now->subPoint.latitude);
        // After one period the ground track is back near its start, the earth having turned
        // under it by about 23 degrees (92.6 minutes of 1436).
        const GroundPoint &last = s.groundTrack.back();
        QVERIFY(std::fabs(last.latitude - s.now->subPoint.latitude) < 3);
        const double west = std::remainder(s.now->subPoint.longitude - last.longitude, 360.0);
        QVERIFY2(west > 20 && west < 27, qPrintable(QString::number(west)));
        // Each point is where the satellite is overhead at its time.
        const orbits::Sgp4 sgp4(s.elements);
        const double step = s.periodMinutes * 60.0 / double(s.groundTrack.size() - 1);
        for (size_t i = 1; i < s.groundTrack.size(); i += 37) {
            // The points lie on a fixed grid of times; find this one's by the zenith.
            double best = -90;
            for (double dt = -step; dt <= step; dt += 1)
                best = std::max(
                    best,
                    orbits::lookAt(sgp4, {s.groundTrack[i].latitude, s.groundTrack[i].longitude, 0},
                                   clock.time + double(i) * step + dt)
                        .elevation);
            QVERIFY2(best > 89, qPrintable(QString::number(best)));
        }
    };
    check();
    // Followed, not started again: ten minutes later it still reaches a period ahead.
    for (int i = 0; i < 600; ++i)
        clock.advance(1);
    check();
}

void TestSatelliteTracker::nextPassIsFindPassesFirst()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setHorizon(5);
    tracker.setSatellites({record(kIss), record(kGeo)});
    const orbits::Sgp4 iss(record(kIss));
    const orbits::Station paris{48.85, 2.35, 0};
    const orbits::PassSearch search = orbits::findPasses(iss, paris, kStart, kStart + 86400, 5);
    QVERIFY(search.passes.size() >= 2);
    const NextPass &next = find(tracker, kIss).next;
    QCOMPARE(int(next.kind), int(NextPass::Kind::Pass));
    QCOMPARE(next.pass.aos, search.passes[0].aos);
    QCOMPARE(next.pass.los, search.passes[0].los);
    QCOMPARE(next.pass.maxElevation, search.passes[0].maxElevation);
    QVERIFY(next.pass.maxElevation >= 5);
    // A geostationary satellite seen from Paris is always up; from there, never a pass.
    QCOMPARE(int(find(tracker, kGeo).next.kind), int(NextPass::Kind::AlwaysUp));

    // Once its LOS is behind, the next pass is the second one.
    clock.time = search.passes[0].los + 1;
    clock.advance(0);
    QCOMPARE(find(tracker, kIss).next.pass.aos, search.passes[1].aos);
    // During a pass it stays the pass under way.
    clock.time = 0.5 * (search.passes[1].aos + search.passes[1].los);
    clock.advance(0);
    QCOMPARE(find(tracker, kIss).next.pass.aos, search.passes[1].aos);
    QVERIFY(find(tracker, kIss).now->elevation > 5);
}

void TestSatelliteTracker::stationAndHorizonRecompute()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites({record(kIss), record(kGeo)});
    QSignalSpy changed(&tracker, &SatelliteTracker::satellitesChanged);
    const double parisAos = find(tracker, kIss).next.pass.aos;

    tracker.setStation(kParis); // the same: nothing to do
    QCOMPARE(changed.count(), 0);
    tracker.setStation(kSydney);
    QCOMPARE(changed.count(), 1);
    const orbits::Station sydney{-33.87, 151.21, 0};
    const orbits::Sgp4 iss(record(kIss));
    const orbits::Look look = orbits::lookAt(iss, sydney, kStart);
    QVERIFY(angleGap(find(tracker, kIss).now->azimuth, look.azimuth) < 1e-9);
    const orbits::PassSearch search = orbits::findPasses(iss, sydney, kStart, kStart + 86400);
    QCOMPARE(find(tracker, kIss).next.pass.aos, search.passes.at(0).aos);
    QVERIFY(find(tracker, kIss).next.pass.aos != parisAos);
    // The geostationary satellite over the Atlantic never rises in Sydney.
    QCOMPARE(int(find(tracker, kGeo).next.kind), int(NextPass::Kind::None));

    tracker.setHorizon(30);
    QCOMPARE(changed.count(), 2);
    const orbits::PassSearch high = orbits::findPasses(iss, sydney, kStart, kStart + 86400, 30);
    if (high.passes.empty())
        QCOMPARE(int(find(tracker, kIss).next.kind), int(NextPass::Kind::None));
    else
        QCOMPARE(find(tracker, kIss).next.pass.aos, high.passes[0].aos);
    QVERIFY(find(tracker, kIss).next.pass.aos != search.passes.at(0).aos);
}

void TestSatelliteTracker::selection()
{
    fakes::ManualClock clock(kStart);
    SatelliteTracker tracker(clock);
    tracker.setStation(kParis);
    tracker.setSatellites({record(kIss), record(kGeo)});
    QSignalSpy selected(&tracker, &SatelliteTracker::selectionChanged);
    QVERIFY(!tracker.selectedSatellite());
    tracker.select(kGeo);
    QCOMPARE(tracker.selectedSatellite()->elements.catalogue, kGeo);
    tracker.select(kGeo);
    QCOMPARE(selected.count(), 1);
    tracker.select(99999); // not followed: none
    QVERIFY(!tracker.selected());
    QCOMPARE(selected.count(), 2);
    tracker.select(kIss);
    // A new list keeps the selection when it holds it, and drops it when not.
    tracker.setSatellites({record(kGeo), record(kIss)});
    QCOMPARE(tracker.selected(), std::optional<int>(kIss));
    tracker.setSatellites({record(kGeo)});
    QVERIFY(!tracker.selected());
    QCOMPARE(selected.count(), 4);
}

void TestSatelliteTracker::clockRunsOnlyWithSatellites()
{
    fakes::ManualClock clock(kStart);
    {
        SatelliteTracker tracker(clock);
        tracker.setSatellites({});
        QVERIFY(!clock.running);
        tracker.setSatellites({record(kIss)});
        QVERIFY(clock.running);
        tracker.setSatellites({});
        QVERIFY(!clock.running);
        QVERIFY(tracker.satellites().empty());
        tracker.setSatellites({record(kIss)});
    }
    QVERIFY(!clock.running); // the tracker's end stops its ticks
}

QTEST_GUILESS_MAIN(TestSatelliteTracker)
#include "test_satellite_tracker.moc"

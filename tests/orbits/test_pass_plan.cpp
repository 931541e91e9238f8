// SPDX-License-Identifier: GPL-3.0-or-later
// Passes of the fixture's low orbit planned for four rotators and flown by a simulated rotator
// (its own model here: each axis moves towards the latest command at its speed, held by its
// stops). The judge of the pointing is the satellite's position from lookAt (itself checked
// against skyfield), sampled every 0.1 s between AOS and LOS, not the plan's own figures.

#include "orbits/pass_plan.h"
#include "orbits/time.h"
#include "orbits/tle_file.h"

#include <QTest>

#include <cmath>

using namespace orbits;

Q_DECLARE_METATYPE(orbits::RotatorModel)

namespace
{

// The rotator of the tests. A command outside its stops is refused and counted.
class FakeRotator
{
  public:
    FakeRotator(const RotatorModel &m, AzEl at) : m_(m), pos_(at), aim_(at) {}
    void command(double az, double el)
    {
        if (az < m_.azimuthMin - 1e-9 || az > m_.azimuthMax + 1e-9 || el < m_.elevationMin - 1e-9 ||
            el > m_.elevationMax + 1e-9) {
            ++refused;
            return;
        }
        aim_ = {az, el};
    }
    void advance(double dt)
    {
        pos_.azimuth = step(pos_.azimuth, aim_.azimuth, m_.azimuthSpeed * dt);
        pos_.elevation = step(pos_.elevation, aim_.elevation, m_.elevationSpeed * dt);
        pos_.azimuth = std::clamp(pos_.azimuth, m_.azimuthMin, m_.azimuthMax);
        pos_.elevation = std::clamp(pos_.elevation, m_.elevationMin, m_.elevationMax);
    }
    AzEl position() const { return pos_; }
    int refused = 0;

  private:
    static double step(double from, double to, double most)
    {
        return to > from ? std::min(to, from + most) : std::max(to, from - most);
    }
    RotatorModel m_;
    AzEl pos_, aim_;
};

// The antenna's direction against the satellite's, computed here from the unit vectors.
double angleBetween(const AzEl &antenna, const Look &satellite)
{
    auto unit = [](double az, double el) {
        return Vec3{std::cos(el * kDeg) * std::sin(az * kDeg),
                    std::cos(el * kDeg) * std::cos(az * kDeg), std::sin(el * kDeg)};
    };
    const Vec3 a = unit(antenna.azimuth, antenna.elevation);
    const Vec3 b = unit(satellite.azimuth, satellite.elevation);
    return std::acos(std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0)) / kDeg;
}

struct Flight {
    double worstError = 0;
    double secondsOffBeam = 0;
    // The longest run of azimuth travel against the direction the pass began with (runs broken
    // by turns of more than 0.5 degrees).
    double reversal = 0;
    double reversalStart = 0; // when that run began
    int refused = 0;
    bool atAosPosition = false;
    AzEl parkedAt;
};

Flight fly(const Sgp4 &sat, const Station &station, const Pass &pass, const RotatorModel &model,
           const AzEl &start, const PassPlan &plan)
{
    Flight f;
    FakeRotator rotator(model, start);
    constexpr double dt = 0.1;
    double t = plan.prepositionStart;
    rotator.command(plan.preposition.azimuth, plan.preposition.elevation);
    size_t next = 0;
    bool inPass = false;
    // The last extreme and its time, the run since the last turn and when it began.
    double turn = 0, turnTime = 0, run = 0, runStart = 0;
    int firstDirection = 0, direction = 0;
    const double end = plan.park ? plan.park->time + 200.0 : pass.los;
    for (; t <= end + 1e-9; t += dt) {
        while (next < plan.commands.size() && plan.commands[next].time <= t + 1e-9) {
            rotator.command(plan.commands[next].azimuth, plan.commands[next].elevation);
            ++next;
        }
        if (plan.park && t >= plan.park->time)
            rotator.command(plan.park->azimuth, plan.park->elevation);
        const AzEl p = rotator.position();
        if (t >= pass.aos && t <= pass.los) {
            if (!inPass) {
                inPass = true;
                turn = p.azimuth;
                f.atAosPosition = std::fabs(p.azimuth - plan.preposition.azimuth) < 0.01 &&
                                  std::fabs(p.elevation - plan.preposition.elevation) < 0.01;
            }
            // Extremes: `turn` follows the run until the azimuth is 0.5 degrees back from it.
            if (direction == 0 && std::fabs(p.azimuth - turn) > 0.5)
                direction = firstDirection = p.azimuth > turn ? 1 : -1;
            if (direction != 0) {
                if ((p.azimuth - turn) * direction > 0) {
                    run += std::fabs(p.azimuth - turn);
                    turn = p.azimuth;
                    turnTime = t;
                } else if (std::fabs(p.azimuth - turn) > 0.5) {
                    direction = -direction;
                    runStart = turnTime;
                    run = std::fabs(p.azimuth - turn);
                    turn = p.azimuth;
                    turnTime = t;
                }
                if (direction != firstDirection && run > f.reversal) {
                    f.reversal = run;
                    f.reversalStart = runStart;
                }
            }
            const Look truth = lookAt(sat, station, t);
            const double error = angleBetween(p, truth);
            f.worstError = std::max(f.worstError, error);
            if (error > 20.0)
                f.secondsOffBeam += dt;
        }
        rotator.advance(dt);
    }
    f.refused = rotator.refused;
    f.parkedAt = rotator.position();
    return f;
}

Station station(double lat, double lon)
{
    return {lat, lon, 0.1};
}

} // namespace

class TestPassPlan : public QObject
{
    Q_OBJECT

    std::vector<Tle> records_;

    // The first pass of the fixture's low orbit from `station` at or after `around` - 10 min.
    Pass passNear(const Sgp4 &sat, const Station &s, const char *around)
    {
        const double t = *parseIsoUtc(around) - 600.0;
        const PassSearch found = findPasses(sat, s, t, t + 3600.0);
        if (found.passes.empty())
            qFatal("no pass near %s", around);
        return found.passes.front();
    }

  private slots:
    void initTestCase()
    {
        const TleFileResult file = readTleFile(qEnvironmentVariable("KV_SOURCE_DIR") +
                                               QStringLiteral("/tests/orbits/data/satellites.tle"));
        QVERIFY2(file.ok, qPrintable(file.error));
        records_ = file.contents.records;
    }

    void passes_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("aos");
        QTest::addColumn<int>(
            "kind"); // 0 crosses north, 1 culminates above 85, 2 low, 3 at the stop
        QTest::addColumn<RotatorModel>("rotator");
        QTest::addColumn<QString>("modes"); // the plans allowed, by their first letters
        QTest::addColumn<bool>("inBeam");   // the antenna can be kept within 20 degrees

        const RotatorModel r360{0, 360, 0, 90, 6, 3, AzEl{0, 0}};
        const RotatorModel r450{0, 450, 0, 90, 6, 3, AzEl{0, 0}};
        const RotatorModel r720{-180, 540, 0, 180, 6, 3, AzEl{0, 0}};
        const RotatorModel r360flip{0, 360, 0, 180, 6, 3, AzEl{0, 0}};
        struct PassCase {
            const char *name;
            double lat, lon;
            const char *aos;
            int kind;
        };
        const PassCase passes[] = {
            {"over north", 35, 0, "2018-05-16T22:55:27", 0},
            {"near the zenith", 50, 140, "2018-05-16T15:17:59", 1},
            {"near the zenith over north", 50, 0, "2018-05-17T00:33:45", 1},
            {"low", 35, 0, "2018-05-15T20:38:19", 2},
            {"rising at north", 24, 51, "2018-05-16T01:40:31", 3},
        };
        struct RotatorCase {
            const char *name;
            RotatorModel model;
        };
        const RotatorCase rotators[] = {{"0-360/0-90", r360},
                                        {"0-450/0-90", r450},
                                        {"-180-540/0-180", r720},
                                        {"0-360/0-180", r360flip}};
        for (const PassCase &p : passes)
            for (const RotatorCase &r : rotators) {
                const bool flips = r.model.elevationMax > 90;
                const bool overlap = r.model.azimuthMax - r.model.azimuthMin > 360;
                QString modes = "d";
                bool inBeam = true;
                if (p.kind == 0)
                    modes = overlap ? "d" : flips ? "f" : "u";
                if (p.kind == 1) {
                    modes = flips ? "o" : "du";
                    // Over north without overlap or flip: an unwind or the stops.
                    if (QByteArray(p.name).contains("north") && !overlap && !flips)
                        modes = "u";
                }
                if (p.kind == 0 && !overlap && !flips)
                    inBeam = false;
                QTest::newRow((QByteArray(p.name) + ", " + r.name).constData())
                    << p.lat << p.lon << QString::fromLatin1(p.aos) << p.kind << r.model << modes
                    << inBeam;
            }
    }

    void passes()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, aos);
        QFETCH(int, kind);
        QFETCH(RotatorModel, rotator);
        QFETCH(QString, modes);
        QFETCH(bool, inBeam);
        const Sgp4 sat(*findTle(records_, "ISS (ZARYA)"));
        const Station s = station(lat, lon);
        const Pass pass = passNear(sat, s, aos.toLatin1().constData());

        // The case is what it says.
        double lo = 1e9, hi = -1e9, az = 0;
        bool crossesNorth = false;
        for (double t = pass.aos; t <= pass.los; t += 1.0) {
            const double next = lookAt(sat, s, t).azimuth;
            if (t > pass.aos && std::fabs(next - az) > 180.0)
                crossesNorth = true;
            az = next;
            lo = std::min(lo, next), hi = std::max(hi, next);
        }
        if (kind == 0)
            QVERIFY(crossesNorth && pass.maxElevation > 10 && pass.maxElevation < 60);
        if (kind == 1)
            QVERIFY(pass.maxElevation > 85);
        if (kind == 2)
            QVERIFY(pass.maxElevation < 5 && !crossesNorth);
        if (kind == 3)
            QVERIFY(pass.aosAzimuth > 358 && crossesNorth);

        const AzEl start{rotator.azimuthMin + 10.0, 0};
        const PassPlan plan = planPass(sat, s, pass, rotator, start);
        QVERIFY2(plan.ok, plan.reason.c_str());
        QVERIFY(!plan.reason.empty());
        QVERIFY2(modes.contains(QLatin1Char(planModeName(plan.mode)[0])),
                 (QByteArray(planModeName(plan.mode)) + ": " + plan.reason.c_str()).constData());
        QCOMPARE(plan.unwind, plan.mode == PlanMode::Unwind);
        QVERIFY(!plan.prepositionLate);
        QVERIFY(plan.prepositionArrival <= pass.aos);
        QVERIFY(!plan.commands.empty());
        QCOMPARE(plan.commands.front().time, pass.aos);
        QCOMPARE(plan.commands.back().time, pass.los);
        for (size_t i = 1; i < plan.commands.size(); ++i)
            QVERIFY(plan.commands[i].time > plan.commands[i - 1].time);
        QVERIFY(plan.park && plan.park->time > pass.los);

        const Flight f = fly(sat, s, pass, rotator, start, plan);
        QCOMPARE(f.refused, 0);
        QVERIFY(f.atAosPosition);
        QCOMPARE(f.parkedAt.azimuth, 0.0);
        QCOMPARE(f.parkedAt.elevation, 0.0);
        // An unwind is said exactly when the rotator turns back; no other plan reverses.
        if (plan.unwind) {
            QVERIFY2(f.reversal > 180.0,
                     (QByteArray::number(f.reversal) + ": " + plan.reason.c_str()).constData());
            QVERIFY(plan.unwindTime > pass.aos && plan.unwindTime < pass.los);
            // ... when the plan says.
            QVERIFY2(std::fabs(f.reversalStart - plan.unwindTime) < 2.0,
                     (QByteArray(isoUtc(f.reversalStart).c_str()) + " against " +
                      isoUtc(plan.unwindTime).c_str())
                         .constData());
            QVERIFY(QByteArray(plan.reason.c_str()).contains("unwinds"));
        } else {
            QVERIFY2(f.reversal <= 10.0, QByteArray::number(f.reversal).constData());
        }
        if (inBeam)
            QVERIFY2(f.worstError < 20.0,
                     (QByteArray::number(f.worstError) + " degrees: " + plan.reason.c_str())
                         .constData());
        // The plan's own forecast agrees with the flight.
        QVERIFY2(std::fabs(f.worstError - plan.predictedWorstError) < 3.0,
                 (QByteArray::number(f.worstError) + " against " +
                  QByteArray::number(plan.predictedWorstError))
                     .constData());
        QVERIFY(std::fabs(f.secondsOffBeam - plan.predictedSecondsOffBeam) < 5.0);
        qInfo("%s: worst %.2f deg (predicted %.2f), %.1f s off the beam, reversal %.1f deg, "
              "azimuth %.0f..%.0f, max el %.1f; %s",
              planModeName(plan.mode), f.worstError, plan.predictedWorstError, f.secondsOffBeam,
              f.reversal, lo, hi, pass.maxElevation, plan.reason.c_str());
    }

    // Where several branches hold the pass, the one nearest the rotator's position.
    void nearestBranch_data()
    {
        QTest::addColumn<RotatorModel>("rotator");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("aos");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("turns"); // the AOS position is the AOS azimuth + 360 turns
        const RotatorModel wide{-180, 540, 0, 180, 6, 3, {}};
        const RotatorModel r450{0, 450, 0, 90, 6, 3, {}};
        QTest::newRow("over north, from 400")
            << wide << 35.0 << 0.0 << "2018-05-16T22:55:27" << 400.0 << 0;
        QTest::newRow("over north, from -100")
            << wide << 35.0 << 0.0 << "2018-05-16T22:55:27" << -100.0 << -1;
        QTest::newRow("rising at north, from 440")
            << r450 << 24.0 << 51.0 << "2018-05-16T01:40:31" << 440.0 << 0;
        // Held by the stop for its first degree, less than a degree off: nearer wins.
        QTest::newRow("rising at north, from 20")
            << r450 << 24.0 << 51.0 << "2018-05-16T01:40:31" << 20.0 << -1;
    }

    void nearestBranch()
    {
        QFETCH(RotatorModel, rotator);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, aos);
        QFETCH(double, from);
        QFETCH(int, turns);
        const Sgp4 sat(*findTle(records_, "ISS (ZARYA)"));
        const Station s = station(lat, lon);
        const Pass pass = passNear(sat, s, aos.toLatin1().constData());
        const PassPlan plan = planPass(sat, s, pass, rotator, {from, 0});
        QVERIFY2(plan.ok, plan.reason.c_str());
        QCOMPARE(plan.mode, PlanMode::Direct);
        const double expected =
            std::clamp(pass.aosAzimuth + 360.0 * turns, rotator.azimuthMin, rotator.azimuthMax);
        QVERIFY2(std::fabs(plan.preposition.azimuth - expected) < 1.0,
                 (QByteArray::number(plan.preposition.azimuth) + " against " +
                  QByteArray::number(expected))
                     .constData());
        QVERIFY(!plan.park);
    }

    // Started too late to be there at AOS: the plan says so and still follows the satellite
    // as soon as it can.
    void lateStart()
    {
        const Sgp4 sat(*findTle(records_, "ISS (ZARYA)"));
        const Station s = station(35, 0);
        const Pass pass = passNear(sat, s, "2018-05-16T22:55:27");
        const RotatorModel r450{0, 450, 0, 90, 6, 3, {}};
        const AzEl from{30, 60};
        PlanOptions options;
        options.notBefore = pass.aos - 2.0;
        const PassPlan plan = planPass(sat, s, pass, r450, from, options);
        QVERIFY2(plan.ok, plan.reason.c_str());
        QVERIFY(plan.prepositionLate);
        QCOMPARE(plan.prepositionStart, pass.aos - 2.0);
        QVERIFY(plan.prepositionArrival > pass.aos + 30.0);
        QVERIFY(QByteArray(plan.reason.c_str()).contains("after AOS"));
        const Flight f = fly(sat, s, pass, r450, from, plan);
        QVERIFY(!f.atAosPosition);
        QVERIFY(f.worstError > 20.0 && f.secondsOffBeam > 10.0);
        QVERIFY(std::fabs(f.worstError - plan.predictedWorstError) < 3.0);
        QVERIFY(std::fabs(f.secondsOffBeam - plan.predictedSecondsOffBeam) < 5.0);
        // Late, it still plans the branch it would have taken on time.
        const PassPlan onTime = planPass(sat, s, pass, r450, from);
        QVERIFY(!onTime.prepositionLate && onTime.predictedSecondsOffBeam == 0);
        QCOMPARE(plan.commands.back().azimuth, onTime.commands.back().azimuth);
    }

    void refusals_data()
    {
        QTest::addColumn<RotatorModel>("rotator");
        QTest::addColumn<double>("length"); // of the pass, s
        QTest::addColumn<QString>("reason");
        QTest::addColumn<double>("notBefore"); // s after AOS, when not 0
        const RotatorModel good{0, 450, 0, 90, 6, 3, {}};
        RotatorModel reversed = good;
        std::swap(reversed.azimuthMin, reversed.azimuthMax);
        RotatorModel stopped = good;
        stopped.elevationSpeed = 0;
        RotatorModel badPark = good;
        badPark.park = AzEl{460, 0};
        RotatorModel nan = good;
        nan.azimuthMax = std::nan("");
        QTest::newRow("azimuth range reversed") << reversed << 600.0 << "ranges or speeds" << 0.0;
        QTest::newRow("no elevation speed") << stopped << 600.0 << "ranges or speeds" << 0.0;
        QTest::newRow("not a number") << nan << 600.0 << "ranges or speeds" << 0.0;
        QTest::newRow("park outside the range") << badPark << 600.0 << "park position" << 0.0;
        QTest::newRow("empty pass") << good << 0.0 << "no usable length" << 0.0;
        QTest::newRow("starting after LOS") << good << 600.0 << "pass is over" << 600.0;
    }

    void refusals()
    {
        QFETCH(RotatorModel, rotator);
        QFETCH(double, length);
        QFETCH(QString, reason);
        QFETCH(double, notBefore);
        const Sgp4 sat(*findTle(records_, "ISS (ZARYA)"));
        Pass pass = passNear(sat, station(35, 0), "2018-05-16T22:55:27");
        pass.los = pass.aos + length;
        PlanOptions options;
        if (notBefore != 0)
            options.notBefore = pass.aos + notBefore;
        const PassPlan plan = planPass(sat, station(35, 0), pass, rotator, {0, 0}, options);
        QVERIFY(!plan.ok);
        QVERIFY(plan.commands.empty());
        QVERIFY2(QString::fromStdString(plan.reason).contains(reason), plan.reason.c_str());
    }
};

QTEST_GUILESS_MAIN(TestPassPlan)
#include "test_pass_plan.moc"

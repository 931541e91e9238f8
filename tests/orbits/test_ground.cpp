// SPDX-License-Identifier: GPL-3.0-or-later
// Sub-satellite points and ground tracks against python3-skyfield's geographic position on
// WGS-84 (run at test time, UT1 - UTC taken from it), and footprints against the look angles:
// every point of a footprint must see the satellite at the footprint's elevation.

#include "orbits/ground.h"
#include "orbits/time.h"
#include "orbits/tle_file.h"

#include <QProcess>
#include <QTest>

#include <cmath>

using namespace orbits;

namespace
{

QString sourceFile(const char *path)
{
    return qEnvironmentVariable("KV_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(path);
}

double epochUnix(const Sgp4 &sat)
{
    return (sat.epochJd() - kJdUnixEpoch + sat.epochJdFraction()) * 86400.0;
}

// The angle at the earth's centre between two points on the ellipsoid, degrees.
double centralAngle(const GroundPoint &a, const GroundPoint &b)
{
    const Vec3 u = stationPosition({a.latitude, a.longitude, 0});
    const Vec3 v = stationPosition({b.latitude, b.longitude, 0});
    const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    const double nu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double nv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return std::acos(std::clamp(dot / (nu * nv), -1.0, 1.0)) / kDeg;
}

} // namespace

class TestGround : public QObject
{
    Q_OBJECT

    std::vector<Tle> records_;

    const Tle &satellite(const char *key)
    {
        const Tle *t = findTle(records_, key);
        if (!t)
            qFatal("%s is not in the fixture", key);
        return *t;
    }

  private slots:
    void initTestCase()
    {
        const TleFileResult file = readTleFile(sourceFile("tests/orbits/data/satellites.tle"));
        QVERIFY2(file.ok, qPrintable(file.error));
        records_ = file.contents.records;
    }

    // Points at scattered times of five orbits, and one whole orbit of the station's track.
    void subSatellitePoints()
    {
        struct Request {
            QByteArray name;
            double time;
        };
        std::vector<Request> requests;
        for (const char *name :
             {"ISS (ZARYA)", "FLOCK 2E-1", "MOLNIYA 2-14", "TEME EXAMPLE", "29273"}) {
            const double epoch = epochUnix(Sgp4(satellite(name)));
            for (int k = 0; k < 12; ++k)
                requests.push_back({name, epoch + 1800.0 + k * 3917.0});
        }
        const Sgp4 iss(satellite("ISS (ZARYA)"));
        const double trackStart = epochUnix(iss) + 7200.0;
        const GroundTrack track = groundTrack(iss, trackStart);
        QCOMPARE(track.error, Sgp4Error::None);
        // One orbit from the mean motion (15.54 revolutions a day), every 30 s, its end included.
        const double period = orbitalPeriod(iss);
        QVERIFY(std::fabs(period - 86400.0 / satellite("ISS (ZARYA)").meanMotion) < 10.0);
        QCOMPARE(track.points.size(), size_t(std::ceil(period / 30.0)) + 1);
        QCOMPARE(track.points.front().time, trackStart);
        QCOMPARE(track.points.back().time, trackStart + period);
        for (const SubPoint &p : track.points)
            requests.push_back({"ISS (ZARYA)", p.time});

        QByteArray text;
        for (const Request &r : requests)
            text += "SUB|" + r.name + '|' + QByteArray::number(r.time, 'f', 3) + '\n';
        QProcess judge;
        judge.start(QStringLiteral("/usr/bin/python3"),
                    {sourceFile("tests/orbits/look_judge.py"),
                     sourceFile("tests/orbits/data/satellites.tle")});
        judge.write(text);
        judge.closeWriteChannel();
        QVERIFY(judge.waitForFinished(120000));
        QVERIFY2(judge.exitCode() == 0, judge.readAllStandardError().constData());
        const QList<QByteArray> lines = judge.readAllStandardOutput().split('\n');
        QVERIFY(lines.size() >= qsizetype(2 * requests.size()));

        double worstAngle = 0, worstHeight = 0;
        double lowest = 1e9, highest = -1e9;
        for (size_t i = 0; i < requests.size(); ++i) {
            const QList<QByteArray> f = lines[qsizetype(2 * i)].split(' ');
            QCOMPARE(f.value(0), QByteArray("SUB"));
            const Request &r = requests[i];
            const SubPoint ours =
                subSatellitePoint(Sgp4(satellite(r.name.constData())), r.time, f[4].toDouble());
            QCOMPARE(ours.error, Sgp4Error::None);
            const double dLat = std::fabs(ours.point.latitude - f[1].toDouble());
            const double dLon =
                std::fabs(std::remainder(ours.point.longitude - f[2].toDouble(), 360.0));
            const double dH = std::fabs(ours.point.heightKm - f[3].toDouble());
            QVERIFY2(dLat <= 0.01 && dLon <= 0.01 && dH <= 0.1,
                     (r.name + " at " + isoUtc(r.time).c_str() + ": " +
                      QByteArray::number(ours.point.latitude) + ", " +
                      QByteArray::number(ours.point.longitude) + ", " +
                      QByteArray::number(ours.point.heightKm) + " km against " + f[1] + ", " +
                      f[2] + ", " + f[3])
                         .constData());
            QVERIFY(ours.point.longitude > -180.0 && ours.point.longitude <= 180.0);
            worstAngle = std::max({worstAngle, dLat, dLon});
            worstHeight = std::max(worstHeight, dH);
            lowest = std::min(lowest, ours.point.heightKm);
            highest = std::max(highest, ours.point.heightKm);
        }
        // From a few hundred km (the low orbits) to the Molniya orbit's apogee.
        QVERIFY(lowest < 500 && highest > 35000);
        qInfo("%zu points: worst %.2e deg, %.2e km", requests.size(), worstAngle, worstHeight);
    }

    void footprints_data()
    {
        QTest::addColumn<QString>("satellite");
        QTest::addColumn<double>("hoursAfterEpoch");
        QTest::addColumn<double>("elevation");
        QTest::addColumn<double>("radiusAbout"); // degrees at the earth's centre, roughly
        QTest::newRow("low orbit, horizon") << "ISS (ZARYA)" << 1.0 << 0.0 << 20.0;
        QTest::newRow("low orbit, 10 degrees") << "ISS (ZARYA)" << 1.0 << 10.0 << 12.0;
        QTest::newRow("a lower orbit, 30 degrees") << "FLOCK 2E-1" << 0.6 << 30.0 << 5.5;
        QTest::newRow("Molniya near apogee") << "MOLNIYA 2-14" << 5.0 << 0.0 << 78.0;
        QTest::newRow("geostationary, 5 degrees") << "29273" << 3.0 << 5.0 << 76.3;
    }

    void footprints()
    {
        QFETCH(QString, satellite);
        QFETCH(double, hoursAfterEpoch);
        QFETCH(double, elevation);
        QFETCH(double, radiusAbout);
        const Sgp4 sat(this->satellite(satellite.toLatin1().constData()));
        const double t = epochUnix(sat) + hoursAfterEpoch * 3600.0;
        const Footprint f = footprint(sat, t, elevation, 36);
        QCOMPARE(f.error, Sgp4Error::None);
        QVERIFY(!f.empty);
        QVERIFY2(std::fabs(f.angularRadius - radiusAbout) < 0.1 * radiusAbout + 1.0,
                 QByteArray::number(f.angularRadius).constData());
        QVERIFY(std::fabs(f.radiusKm - f.angularRadius * kDeg * 6371.0) < 0.01 * f.radiusKm);
        QCOMPARE(f.points.size(), size_t(36));
        double worstElevation = 0, worstRadius = 0;
        for (const GroundPoint &p : f.points) {
            const Look look = lookAt(sat, {p.latitude, p.longitude, 0}, t);
            QCOMPARE(look.error, Sgp4Error::None);
            worstElevation = std::max(worstElevation, std::fabs(look.elevation - elevation));
            worstRadius =
                std::max(worstRadius, std::fabs(centralAngle(p, f.centre.point) - f.angularRadius));
        }
        QVERIFY2(worstElevation <= 0.05, QByteArray::number(worstElevation).constData());
        // The sphere's radius against the ellipsoid's circle: within half a percent.
        QVERIFY2(worstRadius <= 0.005 * f.angularRadius + 0.05,
                 QByteArray::number(worstRadius).constData());
        // The first point lies north of the centre (unless the circle takes in the pole).
        if (f.centre.point.latitude + f.angularRadius < 89.0)
            QVERIFY(f.points.front().latitude > f.centre.point.latitude);
        qInfo("radius %.3f deg (%.0f km), elevations within %.1e deg, ellipsoid %.3f deg",
              f.angularRadius, f.radiusKm, worstElevation, worstRadius);
    }

    void noFootprintAboveTheSatellite()
    {
        const Sgp4 iss(satellite("ISS (ZARYA)"));
        QVERIFY(footprint(iss, epochUnix(iss), 90.0).empty);
        QVERIFY(footprint(iss, epochUnix(iss), 90.0).points.empty());
        // Decayed orbits and errors are said, not drawn.
        QVERIFY(groundTrack(iss, epochUnix(iss), 0.0).points.empty());
    }
};

QTEST_GUILESS_MAIN(TestGround)
#include "test_ground.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The double-precision projection of the printable maps against the 600 x 600 picture's own
// placement, the sun's position for the greyline, and a call sign resolved to a place.

#include "map/core/azimuthal_projection.h"
#include "map/core/dx_target.h"
#include "map/core/geo.h"
#include "map/core/sun_position.h"

#include <QtTest>

#include <cmath>

using namespace kartovia;

namespace
{

struct Place {
    const char *name;
    double lat;
    double lon;
};

// Cities, both poles and places on either side of the date line.
const Place kTargets[] = {
    {"Paris", 48.86, 2.35},       {"Tokyo", 35.68, 139.69},        {"New York", 40.71, -74.01},
    {"Sydney", -33.87, 151.21},   {"Buenos Aires", -34.6, -58.38}, {"Anchorage", 61.22, -149.9},
    {"Fiji", -18.14, 178.44},     {"Samoa", -13.83, -171.76},      {"Nairobi", -1.29, 36.82},
    {"North pole", 90, 0},        {"South pole", -90, 0},          {"Date line", 0, 180},
    {"Date line west", 10, -180}, {"Reykjavik", 64.15, -21.94},    {"Honolulu", 21.31, -157.86},
};

} // namespace

class TestProjection : public QObject
{
    Q_OBJECT
  private slots:
    void matchesThePicturesPlacement_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("JN18DU") << 48.8542 << 2.2917;
        QTest::newRow("Sydney") << -33.87 << 151.21;
        QTest::newRow("north pole") << 90.0 << 0.0;
        // The southernmost locator subsquare (AA00AA); at exactly -90 the picture itself
        // degenerates to one line, and no locator centres it there.
        QTest::newRow("south pole") << -89.979166 << -179.958333;
        QTest::newRow("on the date line") << 0.0 << 180.0;
        QTest::newRow("west of the date line") << -17.5 << -179.9;
        QTest::newRow("Anchorage") << 61.22 << -149.9;
    }

    // A point lies where the 600-pixel picture puts it: the picture rounds half to even, so the
    // exact position is never more than half a pixel away.
    void matchesThePicturesPlacement()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        const AzimuthalProjection projection(lat, lon);
        for (const Place &target : kTargets) {
            GeoState s;
            s.CentreLat = lat;
            s.CentreLon = lon;
            s.TargetLat = target.lat;
            s.TargetLon = target.lon;
            ComputeDistanceAzimuth(s);
            if (s.CentralAngle > 3.1)
                continue; // next to the antipode the picture's azimuth is ill-conditioned
            const Placement expected = AzimuthalPlacement(s.TargetAzimuth, s.CentralAngle);
            const ProjectedPoint p = projection.project(target.lat, target.lon);
            const double x = DiscRadius + p.x * DiscRadius;
            const double y = DiscRadius + p.y * DiscRadius;
            QVERIFY2(std::fabs(x - expected.x) <= 0.5 + 1e-6 &&
                         std::fabs(y - expected.y) <= 0.5 + 1e-6,
                     qPrintable(QStringLiteral("%1: (%2, %3), picture (%4, %5)")
                                    .arg(QLatin1String(target.name))
                                    .arg(x)
                                    .arg(y)
                                    .arg(expected.x)
                                    .arg(expected.y)));
            QVERIFY(std::fabs(p.centralAngle - double(s.CentralAngle)) < 1e-9);
        }
    }

    // The world's points are projected from their sines and cosines: the same place as from
    // their degrees, the centre and the targets of every centre above included.
    void fromSinesAndCosines_data() { matchesThePicturesPlacement_data(); }

    void fromSinesAndCosines()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        const AzimuthalProjection projection(lat, lon);
        std::vector<Place> places(std::begin(kTargets), std::end(kTargets));
        places.push_back({"centre", lat, lon});
        places.push_back({"centre, 360 degrees east", lat, lon + 360});
        places.push_back({"antipode", projection.antipodeLat(), projection.antipodeLon()});
        for (const Place &place : places) {
            const ProjectedPoint a = projection.project(place.lat, place.lon);
            const ProjectedPoint b = projection.project(SphereTrig::of(place.lat, place.lon));
            // Next to the antipode the direction is ill-conditioned; the distance is not.
            const double tolerance = a.centralAngle > 3.14159 ? 1e-6 : 1e-12;
            QVERIFY2(std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
                         std::fabs(a.centralAngle - b.centralAngle) < 1e-12,
                     qPrintable(QStringLiteral("%1: (%2, %3) from degrees, (%4, %5)")
                                    .arg(QLatin1String(place.name))
                                    .arg(a.x, 0, 'g', 17)
                                    .arg(a.y, 0, 'g', 17)
                                    .arg(b.x, 0, 'g', 17)
                                    .arg(b.y, 0, 'g', 17)));
        }
    }

    void centreAndAntipode()
    {
        const AzimuthalProjection projection(48.85, 2.29);
        const ProjectedPoint centre = projection.project(48.85, 2.29);
        QCOMPARE(centre.x, 0.0);
        QCOMPARE(centre.y, 0.0);
        const ProjectedPoint antipode =
            projection.project(projection.antipodeLat(), projection.antipodeLon());
        QVERIFY(std::hypot(antipode.x, antipode.y) > 1 - 1e-9);
        QCOMPARE(projection.antipodeLon(), -177.71);
        // Any point next to the antipode lies next to the rim.
        const ProjectedPoint near = projection.project(-48.8, -177.7);
        QVERIFY(std::hypot(near.x, near.y) > 0.999);
    }

    void greatCircleDestinationRoundTrip()
    {
        const AzimuthalProjection projection(48.85, 2.29);
        for (double azimuth : {0.0, 0.7, 2.0, 3.5, 5.9}) {
            double lat = 0;
            double lon = 0;
            greatCircleDestination(48.85, 2.29, azimuth, 1.2, lat, lon);
            QVERIFY(std::fabs(projection.centralAngle(lat, lon) - 1.2) < 1e-9);
            QVERIFY(std::fabs(projection.azimuth(lat, lon) - azimuth) < 1e-9);
        }
    }

    void subsolarPoint_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("tolerance");
        // Equinoxes and solstices of 2024 (declination 0, +-23.44). The sun stands over
        // longitude -15 * (UT - 12) - EoT / 4 (EoT the equation of time in minutes): March 20
        // 03:06, EoT -7.4; June 20 20:51, EoT -1.6; December 21 09:21, EoT +1.7; November 3
        // noon, EoT +16.4; February 11 noon, EoT -14.2.
        const auto utc = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
        };
        QTest::newRow("March equinox") << utc(2024, 3, 20, 3, 6) << 0.0 << 135.35 << 0.2;
        QTest::newRow("June solstice") << utc(2024, 6, 20, 20, 51) << 23.44 << -132.35 << 0.2;
        QTest::newRow("December solstice") << utc(2024, 12, 21, 9, 21) << -23.44 << 39.32 << 0.2;
        QTest::newRow("November noon") << utc(2024, 11, 3, 12, 0) << -15.1 << -4.1 << 0.2;
        QTest::newRow("February noon") << utc(2024, 2, 11, 12, 0) << -14.2 << 3.55 << 0.2;
    }

    void subsolarPoint()
    {
        QFETCH(QDateTime, utc);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, tolerance);
        const SubsolarPoint sun = kartovia::subsolarPoint(utc);
        QVERIFY2(std::fabs(sun.lat - lat) < tolerance, qPrintable(QString::number(sun.lat)));
        QVERIFY2(std::fabs(sun.lon - lon) < tolerance, qPrintable(QString::number(sun.lon)));
        QVERIFY(!isNight(sun, sun.lat, sun.lon));
        QVERIFY(isNight(sun, -sun.lat, sun.lon > 0 ? sun.lon - 180 : sun.lon + 180));
    }

    void resolvesCallSigns_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("France") << "f5xyz"
                                << "F" << 46.0 << 2.0;
        QTest::newRow("south and west") << "LU1AA"
                                        << "LU" << -34.6 << -58.38;
        QTest::newRow("longest prefix") << "VK9XX"
                                        << "VK9X" << -10.5 << 105.67;
    }

    void resolvesCallSigns()
    {
        QFETCH(QString, call);
        QFETCH(QString, prefix);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const QStringList catalogue = {
            QStringLiteral("F\tFrance (Eu)\t46N\t2E"),
            QStringLiteral("LU\tArgentina (Sa)\t34,6S\t58,38W"),
            QStringLiteral("VK\tAustralia (Oc)\t33,87S\t151,21E"),
            QStringLiteral("VK9X\tChristmas I (Oc)\t10,5S\t105,67E"),
        };
        const std::optional<DxTarget> dx = resolveDxCall(call, catalogue);
        QVERIFY(dx);
        QCOMPARE(dx->call, call.toUpper());
        QCOMPARE(dx->prefix, prefix);
        QCOMPARE(dx->lat, lat);
        QCOMPARE(dx->lon, lon);
    }

    void unresolvableCalls()
    {
        QVERIFY(!resolveDxCall(QString(), {QStringLiteral("F\tFrance\t46N\t2E")}));
        QVERIFY(!resolveDxCall(QStringLiteral("F5XYZ"), {}));
        QVERIFY(!resolveDxCall(QStringLiteral("F5XYZ"), {QStringLiteral("F\tFrance\t46\t2E")}));
        QVERIFY(!resolveCataloguePlace(QStringLiteral("F\tFrance\t95N\t2E")));
    }
};

QTEST_GUILESS_MAIN(TestProjection)
#include "test_projection.moc"

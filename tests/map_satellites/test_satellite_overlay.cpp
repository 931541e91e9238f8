// SPDX-License-Identifier: GPL-3.0-or-later
// The satellites drawn on the live map, offscreen: a satellite in a known direction and ground
// distance from the station is drawn where the azimuthal equidistant projection puts it (the
// pixels probed), a real satellite's marker lies along its look azimuth at the distance its
// elevation gives, a click on a marker selects it and its next pass goes on the pass line, and
// an element file that cannot be read is said there.

#include "../map_station/station_fakes.h"

#include "map/app/map_view.h"
#include "map/app/satellite_overlay_view.h"
#include "map/core/azimuthal_projection.h"
#include "orbits/tle_file.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace kartovia;

namespace
{

constexpr double kLat = 48.85, kLon = 2.35;
constexpr double kStart = 1526396400; // 2018-05-15T15:00:00Z, near the fixture's epochs

QString fixturePath()
{
    return qEnvironmentVariable("KV_SOURCE_DIR") +
           QStringLiteral("/tests/orbits/data/satellites.tle");
}

// A satellite `distanceDeg` of arc from the station towards `azimuthDeg`, nothing else drawn.
TrackedSatellite placed(int catalogue, double azimuthDeg, double distanceDeg, double elevation)
{
    TrackedSatellite s;
    s.elements.catalogue = catalogue;
    s.elements.name = "TEST";
    SatellitePosition p;
    greatCircleDestination(kLat, kLon, azimuthDeg * std::numbers::pi / 180,
                           distanceDeg * std::numbers::pi / 180, p.subPoint.latitude,
                           p.subPoint.longitude);
    p.elevation = elevation;
    s.now = p;
    return s;
}

// Where the projection puts a point `distanceDeg` away towards `azimuthDeg` on a 600-pixel map:
// the distance from the centre grows evenly to the rim (180 degrees), north up.
QPointF expectedPixel(double azimuthDeg, double distanceDeg)
{
    const double r = 300.0 * distanceDeg / 180.0;
    const double a = azimuthDeg * std::numbers::pi / 180;
    return {300.5 + r * std::sin(a), 300.5 - r * std::cos(a)};
}

QColor at(const QImage &image, QPointF p)
{
    return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

class TestSatelliteOverlay : public QObject
{
    Q_OBJECT
  private slots:
    void markerIsAtTheProjectedPixel_data();
    void markerIsAtTheProjectedPixel();
    void realSatelliteLiesAlongItsLookAngles();
    void clickSelectsAndShowsThePass();
    void unreadableFileIsSaid();
};

void TestSatelliteOverlay::markerIsAtTheProjectedPixel_data()
{
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("distance");
    QTest::newRow("north-east, 30 degrees") << 60.0 << 30.0;
    QTest::newRow("south, 90 degrees") << 180.0 << 90.0;
    QTest::newRow("west, 150 degrees") << 270.0 << 150.0;
    QTest::newRow("near the station") << 315.0 << 5.0;
}

void TestSatelliteOverlay::markerIsAtTheProjectedPixel()
{
    QFETCH(double, azimuth);
    QFETCH(double, distance);
    MapView view;
    view.resize(600, 600);
    view.setCentre(GeoPoint{kLat, kLon});
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        paintSatellites(p, view, {placed(1, azimuth, distance, 10)}, std::nullopt);
    }
    const QPointF want = expectedPixel(azimuth, distance);
    QVERIFY(
        std::hypot(satelliteMarkerPosition(view, placed(1, azimuth, distance, 10)).x() - want.x(),
                   satelliteMarkerPosition(view, placed(1, azimuth, distance, 10)).y() - want.y()) <
        0.05);
    // The marker (green: above the horizon) on that pixel, black ground 12 pixels to its left
    // (the name is written to its right).
    QCOMPARE(at(image, want), QColor(0, 230, 0));
    QCOMPARE(at(image, want - QPointF(12, 0)), QColor(Qt::black));
    // Below the horizon the marker is white; selected, a yellow ring goes round it.
    image.fill(Qt::black);
    {
        QPainter p(&image);
        paintSatellites(p, view, {placed(1, azimuth, distance, -10)}, 1);
    }
    QCOMPARE(at(image, want), QColor(Qt::white));
    const QColor ring = at(image, want - QPointF(8.5, 0));
    QVERIFY2(ring.red() > 200 && ring.green() > 150 && ring.blue() < 80, qPrintable(ring.name()));
}

void TestSatelliteOverlay::realSatelliteLiesAlongItsLookAngles()
{
    fakes::ManualClock clock(kStart);
    MapView view;
    view.resize(600, 600);
    view.setCentre(GeoPoint{kLat, kLon});
    QWidget client;
    SatelliteOverlay overlay(view, &client, &clock);
    overlay.setStation({kLat, kLon, StationSource::Position});
    overlay.apply({fixturePath(), {25544, 8195, 41483}, 0});
    QCOMPARE(overlay.tracker().satellites().size(), std::size_t(3));
    int checkedDistances = 0;
    for (int minute = 0; minute < 100; minute += 20) {
        clock.advance(minute == 0 ? 0 : 1200);
        for (const TrackedSatellite &s : overlay.tracker().satellites()) {
            // Far below the horizon the line of sight runs nearly down the vertical, and the
            // ellipsoid's vertical against the sphere's moves the azimuth: not compared there.
            if (s.now->elevation < -20)
                continue;
            const QPointF got = satelliteMarkerPosition(view, s);
            // From the look angles alone: the marker lies towards the azimuth (the great circle
            // on the sphere against the ellipsoid's azimuth: within half a degree)...
            const double direction =
                std::atan2(got.x() - 300.5, 300.5 - got.y()) * 180 / std::numbers::pi;
            QVERIFY2(std::fabs(std::remainder(direction - s.now->azimuth, 360.0)) < 0.5,
                     qPrintable(QStringLiteral("%1: towards %2, azimuth %3")
                                    .arg(s.elements.catalogue)
                                    .arg(direction)
                                    .arg(s.now->azimuth)));
            // ...at the central angle the elevation and the height give (a spherical earth).
            const double el = s.now->elevation * std::numbers::pi / 180;
            const double ratio = 6371.0 / (6371.0 + s.now->altitudeKm);
            const double angle = std::numbers::pi / 2 - el - std::asin(ratio * std::cos(el));
            const QPointF want = expectedPixel(s.now->azimuth, angle * 180 / std::numbers::pi);
            QVERIFY2(std::hypot(got.x() - want.x(), got.y() - want.y()) < 1.5,
                     qPrintable(QStringLiteral("%1: (%2, %3) for (%4, %5)")
                                    .arg(s.elements.catalogue)
                                    .arg(got.x())
                                    .arg(got.y())
                                    .arg(want.x())
                                    .arg(want.y())));
            ++checkedDistances;
        }
    }
    // The high orbit (MOLNIYA) and the times chosen give some of each.
    QVERIFY(checkedDistances >= 3);
}

void TestSatelliteOverlay::clickSelectsAndShowsThePass()
{
    fakes::ManualClock clock(kStart);
    MapView view;
    view.resize(600, 600);
    view.setCentre(GeoPoint{kLat, kLon});
    QWidget client;
    SatelliteOverlay overlay(view, &client, &clock);
    overlay.setStation({kLat, kLon, StationSource::Position});
    overlay.apply({fixturePath(), {25544, 29273}, 0});
    QVERIFY(view.overlayKeys().contains(QStringLiteral("satellites")));
    QVERIFY2(overlay.passLine->text().startsWith(QLatin1String("Satellites shown: 2")),
             qPrintable(overlay.passLine->text()));

    const TrackedSatellite &iss = overlay.tracker().satellites().front();
    const QPointF marker = satelliteMarkerPosition(view, iss);
    // A click away from every marker selects nothing; on the marker (within its radius) it does.
    QTest::mouseClick(&view, Qt::LeftButton, {}, (marker + QPointF(30, 30)).toPoint());
    QVERIFY(!overlay.tracker().selected());
    QTest::mouseClick(&view, Qt::LeftButton, {}, (marker + QPointF(3, -2)).toPoint());
    QCOMPARE(overlay.tracker().selected(), std::optional<int>(25544));

    const NextPass &next = overlay.tracker().selectedSatellite()->next;
    QCOMPARE(int(next.kind), int(NextPass::Kind::Pass));
    const QString text = overlay.passLine->text();
    const auto hms = [](double t) {
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(t * 1000)), Qt::UTC)
            .toString(QStringLiteral("HH:mm:ss"));
    };
    QVERIFY2(text.startsWith(QLatin1String("ISS (ZARYA): az ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("AOS ") + hms(next.pass.aos)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("LOS ") + hms(next.pass.los)), qPrintable(text));
    QVERIFY2(text.contains(QString::number(next.pass.maxElevation, 'f', 1) + QChar(0x00B0)),
             qPrintable(text));

    // The geostationary one, from the menu: always up from here.
    QAction *geo = overlay.menu()->findChild<QAction *>(QStringLiteral("selectSatellite29273"));
    QVERIFY(geo);
    geo->trigger();
    QVERIFY2(overlay.passLine->text().contains(QLatin1String("all the time")),
             qPrintable(overlay.passLine->text()));
}

void TestSatelliteOverlay::unreadableFileIsSaid()
{
    fakes::ManualClock clock(kStart);
    MapView view;
    QWidget client;
    SatelliteOverlay overlay(view, &client, &clock);
    QTemporaryDir dir;
    overlay.apply({dir.path(), {25544}, 0});
    QVERIFY(overlay.tracker().satellites().empty());
    QVERIFY(!clock.running);
    QVERIFY2(overlay.passLine->text().contains(QLatin1String("cannot be read")),
             qPrintable(overlay.passLine->text()));
    overlay.apply({});
    QVERIFY(overlay.passLine->text().isEmpty());
}

QTEST_MAIN(TestSatelliteOverlay)
#include "test_satellite_overlay.moc"

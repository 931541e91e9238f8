// SPDX-License-Identifier: GPL-3.0-or-later
// The live map's greyline probed in its pixels: where the sun is 3 degrees up nothing is shaded,
// 3 degrees down is the civil twilight's lighter band, 10 degrees down is the full night.

#include "map/app/live_overlays_view.h"
#include "map/app/map_view.h"
#include "map/core/sun_position.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace
{

constexpr double kDeg = M_PI / 180;

// The place `angle` degrees from (lat, lon) towards `azimuth` degrees, by the sphere's own
// formula (the map draws its night with its own code).
QPointF along(double lat, double lon, double azimuth, double angle)
{
    const double p1 = lat * kDeg, l1 = lon * kDeg, a = azimuth * kDeg, d = angle * kDeg;
    const double p2 =
        std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(a));
    const double l2 = l1 + std::atan2(std::sin(a) * std::sin(d) * std::cos(p1),
                                      std::cos(d) - std::sin(p1) * std::sin(p2));
    double lonDeg = std::fmod(l2 / kDeg + 540.0, 360.0) - 180.0;
    return {p2 / kDeg, lonDeg};
}

// Grey level of the map at a place, with the greyline on or off.
int greyAt(kartovia::MapView &map, bool greyline, const QDateTime &utc, QPointF place)
{
    kartovia::showGreyline(map, greyline, kartovia::Station{0, 0}, utc);
    QImage shot(map.size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        map.render(painter);
    }
    const QPoint at = map.fromGeo(place.x(), place.y()).toPoint();
    return qGray(shot.pixel(at));
}

} // namespace

class TestLiveGreyline : public QObject
{
    Q_OBJECT
  private slots:
    void twilightIsABand_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<double>("azimuth"); // from the sun towards the probes
        QTest::addRow("equinox noon, east")
            << QDateTime(QDate(2027, 3, 20), QTime(12, 0), Qt::UTC) << 90.0;
        QTest::addRow("June evening, north-west")
            << QDateTime(QDate(2027, 6, 21), QTime(18, 30), Qt::UTC) << 300.0;
        QTest::addRow("December morning, south")
            << QDateTime(QDate(2027, 12, 21), QTime(7, 15), Qt::UTC) << 170.0;
    }
    void twilightIsABand()
    {
        QFETCH(QDateTime, utc);
        QFETCH(double, azimuth);
        kartovia::MapView map;
        map.resize(600, 600);
        QImage picture(600, 600, QImage::Format_RGB32);
        picture.fill(QColor(230, 230, 230));
        map.setImage(picture);

        const kartovia::SubsolarPoint sun = kartovia::subsolarPoint(utc);
        // The sun's elevation is 90 degrees less the distance from the subsolar point.
        struct Probe {
            const char *name;
            double elevation;
        };
        double ratio[3] = {};
        const Probe probes[3] = {{"sun 3 up", 3}, {"sun 3 down", -3}, {"sun 10 down", -10}};
        for (int i = 0; i < 3; ++i) {
            const QPointF place = along(sun.lat, sun.lon, azimuth, 90 - probes[i].elevation);
            const int off = greyAt(map, false, utc, place);
            const int on = greyAt(map, true, utc, place);
            QVERIFY(off > 200);
            ratio[i] = double(on) / off;
            qInfo("%s at %.2f, %.2f: %d -> %d", probes[i].name, place.x(), place.y(), off, on);
        }
        QVERIFY2(ratio[0] > 0.99, "the day is shaded");
        QVERIFY2(ratio[1] < 0.92 && ratio[1] > 0.7, "the civil twilight is not a lighter shade");
        QVERIFY2(ratio[2] < 0.7 && ratio[2] < ratio[1] - 0.1,
                 "the night is not darker than the twilight");
    }
};

QTEST_MAIN(TestLiveGreyline)
#include "test_live_greyline.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The map view alone: places to pixels and back at several sizes, the picture's pixels, and the
// vector map drawn on its own thread while the last one is shown scaled.

#include "map/app/map_view.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <numbers>

using kartovia::GeoPoint;
using kartovia::MapView;

class TestMapView : public QObject
{
    Q_OBJECT
  private slots:
    void placesAndPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        for (QSize size : {QSize(600, 600), QSize(1000, 700), QSize(361, 900)}) {
            const QByteArray tag = QByteArray::number(size.width()) + "x" +
                                   QByteArray::number(size.height());
            QTest::newRow(tag + " Tokyo") << size << 35.68 << 139.69;
            QTest::newRow(tag + " New York") << size << 40.71 << -74.01;
            QTest::newRow(tag + " Cape Town") << size << -33.92 << 18.42;
            QTest::newRow(tag + " near the antipode") << size << -47.0 << -176.0;
        }
    }
    void placesAndPixels()
    {
        QFETCH(QSize, size);
        QFETCH(double, lat);
        QFETCH(double, lon);
        MapView view;
        view.resize(size);
        view.setCentre(GeoPoint{48.85, 2.29});
        const double side = std::min(size.width(), size.height());
        QCOMPARE(view.mapSquare(), QRectF((size.width() - side) / 2, (size.height() - side) / 2,
                                          side, side));
        // The place back from its pixel.
        const QPointF at = view.fromGeo(lat, lon);
        const std::optional<GeoPoint> back = view.toGeo(at);
        QVERIFY(back);
        QVERIFY2(std::fabs(back->lat - lat) < 1e-6, qPrintable(QString::number(back->lat)));
        const double dlon = std::fmod(back->lon - lon + 540.0, 360.0) - 180.0;
        QVERIFY2(std::fabs(dlon) < 1e-6, qPrintable(QString::number(back->lon)));
        // The direction and distance from the disc's middle are the great circle's, computed
        // here by the textbook formulas.
        const double r = std::numbers::pi / 180;
        const double p1 = 48.85 * r, p2 = lat * r, dl = (lon - 2.29) * r;
        const double az = std::atan2(std::sin(dl) * std::cos(p2),
                                     std::cos(p1) * std::sin(p2) -
                                         std::sin(p1) * std::cos(p2) * std::cos(dl));
        const double angle =
            std::acos(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl));
        const QPointF middle = view.fromPicture({300, 300});
        const QPointF expected(middle.x() + std::sin(az) * angle / std::numbers::pi * side / 2,
                               middle.y() - std::cos(az) * angle / std::numbers::pi * side / 2);
        QVERIFY2(QLineF(at, expected).length() < 1e-6 * side,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // Picture pixels: the middle of pixel (x, y) comes back as (x, y).
        for (QPoint p : {QPoint(0, 0), QPoint(300, 300), QPoint(599, 599), QPoint(17, 432)})
            QCOMPARE(view.toPicture(view.fromPicture(p)), p);
        // Off the disc there is no place.
        QVERIFY(!view.toGeo(view.mapSquare().topLeft() + QPointF(1, 1)));
    }

    void backgroundRedrawShowsTheLastMapMeanwhile()
    {
        MapView view;
        view.setBackgroundRedraw(true);
        view.resize(400, 400);
        view.setCentre(GeoPoint{48.85, 2.29});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(view.mapReady(), 20000);
        const auto middleColour = [&view] {
            const QImage shot = view.grab().toImage();
            return shot.pixelColor(shot.width() / 2 + 20, shot.height() / 2 + 20);
        };
        const QColor drawn = middleColour();
        QVERIFY(drawn != QColor(Qt::black));
        view.resize(700, 700);
        QVERIFY(!view.mapReady());
        // At once: the last map scaled, not a black or empty disc.
        QVERIFY(middleColour() != QColor(Qt::black));
        QTRY_VERIFY_WITH_TIMEOUT(view.mapReady(), 20000);
        QVERIFY(middleColour() != QColor(Qt::black));

        // A double-resolution screen gets twice the device pixels, not an enlarged picture: the
        // rim's edge is as sharp in device pixels as at ratio 1.
        QImage twice(1400, 1400, QImage::Format_ARGB32_Premultiplied);
        twice.setDevicePixelRatio(2);
        twice.fill(Qt::white);
        MapView sync;
        sync.resize(700, 700);
        sync.setCentre(GeoPoint{48.85, 2.29});
        QPainter p(&twice);
        sync.render(p);
        p.end();
        // Along the middle row, from the black corner into the disc: the step from black to the
        // sea's colour takes at most a few device pixels.
        const int y = 700;
        int first = -1, last = -1;
        for (int x = 0; x < 60; ++x) {
            const QColor c = twice.pixelColor(x, y);
            if (first < 0 && c != QColor(Qt::black))
                first = x;
            if (c.blue() > 200)
                last = last < 0 ? x : last;
        }
        QVERIFY(first >= 0 && last >= 0);
        QVERIFY2(last - first <= 6, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }
};

QTEST_MAIN(TestMapView)
#include "test_map_view.moc"

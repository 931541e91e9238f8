// SPDX-License-Identifier: GPL-3.0-or-later
// Spots in the azimuth window, as a user and WSJT-X drive it: WSJT-X's Status over real UDP on
// loopback selects its DX station (readouts, status, published azimuth), a decode appears in
// the spot list, and a click on a spot in the list or on the map selects it like a typed call.
// With no source configured the window is as before: no spot dock.

#include "map/app/dx_list_box.h"
#include "map/app/map_view.h"
#include "map/app/picture_box.h"
#include "map/app/spots_hookup.h"
#include "map/spots/spot.h"
#include "map/spots_view/spot_list_view.h"
#include "map/spots_view/spot_overlay.h"
#include "window_harness.h"

#include "../map_spots/wsjtx_datagrams.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QUdpSocket>

#include <cmath>
#include <numbers>

using namespace kartovia;
using harness::Kartovia;

namespace
{

// Initial great-circle bearing, degrees, worked out here independently of the program.
long bearingDeg(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180;
    const double p1 = lat1 * r, p2 = lat2 * r, dl = (lon2 - lon1) * r;
    double az =
        std::atan2(std::sin(dl) * std::cos(p2),
                   std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
    if (az < 0)
        az += 2 * std::numbers::pi;
    return std::lround(az / r) % 360;
}

QByteArray published(long azimuth)
{
    return QByteArray::number(qlonglong(azimuth)) + QByteArray("\r\n\0", 3);
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

QAction *menuAction(QWidget *w, const char *name)
{
    return w->findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

class TestKartoviaSpots : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        harness::useOwnRuntimeDir(m_runtime);
    }

    void noSourceNoDock()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto *dock = a.findChild<QDockWidget *>(QStringLiteral("spotDock"));
        QVERIFY(dock);
        QVERIFY(!dock->isVisible());
        auto *hookup = a.findChild<SpotsHookup *>(QStringLiteral("spotsHookup"));
        QVERIFY(!hookup->wsjtx().listening());
        QCOMPARE(hookup->cluster().state(), spots::ClusterClient::State::Off);
    }

    void wsjtxSelectsAndListsSpots()
    {
        const quint16 port = freeUdpPort();
        Kartovia k(harness::Options().withBefore(
            [port](KartoviaProgram &p) { p.state.Spots.WsjtxUdp = port; }));
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto *hookup = a.findChild<SpotsHookup *>(QStringLiteral("spotsHookup"));
        QVERIFY(hookup->wsjtx().listening());
        QVERIFY(a.findChild<QDockWidget *>(QStringLiteral("spotDock"))->isVisible());
        QCOMPARE(hookup->statusLabel()->text(),
                 QStringLiteral("WSJT-X: listening on UDP port %1  |  0 spots").arg(port));
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());

        QUdpSocket wsjtx;
        wsjtx_test::StatusFields f;
        f.dxCall = "VK2XYZ";
        f.dxGrid = "QF56";
        const QByteArray status = wsjtx_test::status(f);
        wsjtx.writeDatagram(status, QHostAddress::LocalHost, port);
        // QF56 is 33.5 S 151 E; the centre is 0 N 0 E.
        QTRY_COMPARE(peer.request(), published(bearingDeg(0, 0, -33.5, 151.0)));
        QVERIFY(a.shortPathText->text().startsWith(
            QStringLiteral(" Azimuth = %1°").arg(bearingDeg(0, 0, -33.5, 151.0))));
        QVERIFY(a.dxMarker->isVisible());

        // A decode with a locator is a spot in the list; a click on it selects it.
        const QByteArray decode = wsjtx_test::decode("CQ DX F5XYZ JN18", 1500);
        wsjtx.writeDatagram(decode, QHostAddress::LocalHost, port);
        spots::SpotListView *list = hookup->list();
        QTRY_COMPARE(list->model().rowCount(), 1);
        QCOMPARE(list->spotAtRow(0).call, QStringLiteral("F5XYZ"));
        QCOMPARE(list->spotAtRow(0).frequencyKHz, 14075.5);
        const QModelIndex first = list->QTableView::model()->index(0, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QTRY_COMPARE(peer.request(), published(bearingDeg(0, 0, 48.5, 3.0)));
        QCOMPARE(hookup->statusLabel()->text(),
                 QStringLiteral("WSJT-X: listening on UDP port %1  |  1 spots").arg(port));

        // The same Status again (WSJT-X repeats it) does not take the selection back.
        wsjtx.writeDatagram(status, QHostAddress::LocalHost, port);
        QTest::qWait(100);
        QCOMPARE(peer.request(), published(bearingDeg(0, 0, 48.5, 3.0)));
        peer.leave();
    }

    void clickOnTheMap()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto *hookup = a.findChild<SpotsHookup *>(QStringLiteral("spotsHookup"));
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());

        spots::Spot s;
        s.call = QStringLiteral("JA1ABC");
        s.frequencyKHz = 14025;
        s.band = QStringLiteral("20m");
        s.locator = QStringLiteral("PM95");
        hookup->addSpot(s);
        hookup->refresh();
        const QPointF at = spots::spotPoint(AzimuthalProjection(0, 0), a.mapImage->mapSquare(),
                                            hookup->store().spots().back());
        QTest::mouseClick(a.mapImage, Qt::LeftButton, {}, at.toPoint() + QPoint(2, -1));
        // PM95 is 35.5 N 139 E.
        QTRY_COMPARE(peer.request(), published(bearingDeg(0, 0, 35.5, 139.0)));

        // A spot without a locator is selected as the typed call: the call-sign box searches.
        spots::Spot k1;
        k1.call = QStringLiteral("F5ABC");
        k1.frequencyKHz = 7025;
        k1.band = QStringLiteral("40m");
        hookup->addSpot(k1);
        hookup->refresh();
        QVERIFY(hookup->store().spots().back().placed());
        const QPointF f = spots::spotPoint(AzimuthalProjection(0, 0), a.mapImage->mapSquare(),
                                           hookup->store().spots().back());
        QTest::mouseClick(a.mapImage, Qt::LeftButton, {}, f.toPoint());
        QTRY_COMPARE(a.callEdit->text(), QStringLiteral("F5ABC"));
        QVERIFY(a.dxList->currentItem());
        QVERIFY(a.dxList->currentItem()->text().startsWith(QStringLiteral("F\t")));
        // Away from every spot a click selects nothing.
        const QByteArray before = peer.request();
        QTest::mouseClick(a.mapImage, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::qWait(50);
        QCOMPARE(peer.request(), before);
        peer.leave();
    }

    // A locator heard with a call (here a spot's) points that call exactly when it is typed, and
    // the Spots menu forgets it.
    void heardLocatorPointsTheCall()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto *hookup = a.findChild<SpotsHookup *>(QStringLiteral("spotsHookup"));
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());

        spots::Spot s;
        s.call = QStringLiteral("ZS6XYZ");
        s.frequencyKHz = 14074;
        s.band = QStringLiteral("20m");
        s.locator = QStringLiteral("KG33"); // 26.5 S 27 E
        hookup->addSpot(s);

        a.callEdit->setText(QStringLiteral("ZS6XYZ"));
        QTRY_COMPARE(peer.request(), published(bearingDeg(0, 0, -26.5, 27.0)));
        QVERIFY2(a.choiceText->text().contains(QStringLiteral("KG33")),
                 qPrintable(a.choiceText->text()));

        hookup->forgetLocatorsAction->trigger();
        a.callEdit->clear();
        a.callEdit->setText(QStringLiteral("ZS6XYZ"));
        QTRY_VERIFY(peer.request() != published(bearingDeg(0, 0, -26.5, 27.0)));
        QVERIFY(!a.choiceText->text().contains(QStringLiteral("KG33")));
        peer.leave();
    }

    void languages()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        auto *settings = menuAction(&a, "spotsSettingsAction");
        QVERIFY(settings);
        menuAction(&a, "englishAction")->trigger();
        QCOMPARE(settings->text(), QStringLiteral("Spots settings..."));
        QCOMPARE(menuAction(&a, "spotListAction")->text(), QStringLiteral("Spot list"));
        menuAction(&a, "frenchAction")->trigger();
        QCOMPARE(settings->text(), QStringLiteral("Réglages des spots..."));
        QCOMPARE(menuAction(&a, "spotListAction")->text(), QStringLiteral("Liste des spots"));
    }
};

QTEST_MAIN(TestKartoviaSpots)
#include "test_kartovia_spots.moc"

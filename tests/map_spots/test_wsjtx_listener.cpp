// SPDX-License-Identifier: GPL-3.0-or-later
// WSJT-X's datagrams over real UDP on loopback: a Status with a DX call and grid selects that
// station (once, not at every repeated Status), decodes with a locator become spots with the
// dial frequency plus the audio offset, Clear, and refused datagrams (wrong magic, truncated,
// oversized) counted without effect. Two listeners share a port; nothing is ever sent back.

#include "map/spots/wsjtx_listener.h"
#include "wsjtx_datagrams.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

using namespace kartovia::spots;
namespace w = wsjtx_test;

Q_DECLARE_METATYPE(kartovia::spots::Spot)

class TestWsjtxListener : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { qRegisterMetaType<kartovia::spots::Spot>(); }
    void unicastSession();
    void sharedPort();
    void multicastOnLoopback();
    void badGroup();
};

void TestWsjtxListener::unicastSession()
{
    WsjtxListener listener;
    QVERIFY2(listener.start(0) && !listener.listening(), "port 0 is off");
    // Find a free port, then listen there as the settings would say.
    quint16 port = 0;
    {
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        port = probe.localPort();
    }
    QVERIFY2(listener.start(port), qPrintable(listener.lastError()));
    QCOMPARE(listener.port(), port);
    QSignalSpy dx(&listener, &WsjtxListener::dxStation);
    QSignalSpy spots(&listener, &WsjtxListener::spotReceived);
    QSignalSpy cleared(&listener, &WsjtxListener::cleared);

    QUdpSocket wsjtx; // stands for WSJT-X: sends, and would see any answer
    QVERIFY(wsjtx.bind(QHostAddress::LocalHost, 0));
    auto send = [&](const QByteArray &d) {
        QCOMPARE(wsjtx.writeDatagram(d, QHostAddress::LocalHost, port), qint64(d.size()));
    };

    send(w::heartbeat());
    w::StatusFields f;
    f.dialHz = 14074000;
    f.dxCall = "vk2xyz";
    f.dxGrid = "QF56";
    send(w::status(f));
    QTRY_COMPARE(dx.size(), 1);
    QCOMPARE(dx.at(0).at(0).toString(), QStringLiteral("VK2XYZ"));
    QCOMPARE(dx.at(0).at(1).toString(), QStringLiteral("QF56"));
    QCOMPARE(dx.at(0).at(2).toString(), QStringLiteral("WSJT-X"));

    // The same Status again (WSJT-X repeats it at each decoding): no new selection. A new grid
    // for the same call, or a call without a grid, selects again.
    send(w::status(f));
    f.dxGrid = "QF56od";
    send(w::status(f));
    f.dxCall = "K1ABC";
    f.dxGrid = "";
    send(w::status(f));
    QTRY_COMPARE(dx.size(), 3);
    QCOMPARE(dx.at(1).at(1).toString(), QStringLiteral("QF56OD"));
    QCOMPARE(dx.at(2).at(0).toString(), QStringLiteral("K1ABC"));
    QCOMPARE(dx.at(2).at(1).toString(), QString());

    // Refused: wrong magic, truncated, oversized; none of them has any effect.
    QByteArray wrong = w::decode("CQ DX F5XYZ JN18");
    wrong[0] = 'X';
    send(wrong);
    send(w::decode("CQ DX F5XYZ JN18").left(30));
    send(w::decode("CQ DX F5XYZ JN18") + QByteArray(20000, ' '));
    // Decodes: one with a locator is a spot; a report is not.
    send(w::decode("K1ABC F4ABC -12"));
    send(w::decode("CQ DX F5XYZ JN18", 1234));
    QTRY_COMPARE(spots.size(), 1);
    const Spot s = spots.at(0).at(0).value<Spot>();
    QCOMPARE(s.call, QStringLiteral("F5XYZ"));
    QCOMPARE(s.locator, QStringLiteral("JN18"));
    QCOMPARE(s.frequencyKHz, 14075.234);
    QCOMPARE(s.band, QStringLiteral("20m"));
    QCOMPARE(s.mode, QStringLiteral("FT8"));
    QCOMPARE(s.utc, QStringLiteral("1234Z"));
    QCOMPARE(s.source, SpotSource::Wsjtx);
    QVERIFY(s.receivedMs > 0);
    QCOMPARE(listener.rejectedCount(), quint64(3));
    QCOMPARE(dx.size(), 3);

    send(w::clear());
    QTRY_COMPARE(cleared.size(), 1);
    QCOMPARE(cleared.at(0).at(0).toString(), QStringLiteral("WSJT-X"));

    // Nothing was sent back to WSJT-X.
    QTest::qWait(50);
    QVERIFY(!wsjtx.hasPendingDatagrams());
    QCOMPARE(listener.messageCount(), quint64(8)); // the refused three are not counted
}

void TestWsjtxListener::sharedPort()
{
    // Another program already listens on the port: we can bind it too.
    quint16 port = 0;
    QUdpSocket logger;
    QVERIFY(logger.bind(QHostAddress::LocalHost, 0,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    port = logger.localPort();
    WsjtxListener listener;
    QVERIFY2(listener.start(port), qPrintable(listener.lastError()));
    WsjtxListener second;
    QVERIFY2(second.start(port), qPrintable(second.lastError()));
}

void TestWsjtxListener::multicastOnLoopback()
{
    // Two listeners joined to one group both receive each datagram: the way several programs
    // follow WSJT-X. Everything stays on the loopback interface: the listeners join there only
    // (a join elsewhere would announce the group on that network), and the sender stands for
    // WSJT-X set to send on loopback, with a time-to-live of 0. Linux's `lo` carries multicast
    // once the group is joined on it by name, MULTICAST flag or not, so this needs no privilege.
    const QList<QNetworkInterface> all = WsjtxListener::multicastInterfaces();
    QVERIFY(!all.isEmpty());
    QVERIFY2(all.first().flags().testFlag(QNetworkInterface::IsLoopBack),
             "the program's own choice of interfaces starts with loopback");
    const QList<QNetworkInterface> loopback{all.first()};
    quint16 port = 0;
    {
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::AnyIPv4, 0));
        port = probe.localPort();
    }
    const QString group = QStringLiteral("239.255.42.37");
    WsjtxListener a;
    WsjtxListener b;
    QVERIFY2(a.start(port, group, loopback), qPrintable(a.lastError()));
    QVERIFY2(b.start(port, group, loopback), qPrintable(b.lastError()));
    QCOMPARE(a.joinedInterfaces(), QStringList{loopback.first().name()});
    QSignalSpy dxA(&a, &WsjtxListener::dxStation);
    QSignalSpy dxB(&b, &WsjtxListener::dxStation);
    QUdpSocket wsjtx;
    QVERIFY(wsjtx.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    wsjtx.setMulticastInterface(loopback.first());
    wsjtx.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    wsjtx.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
    w::StatusFields f;
    f.dxCall = "JA1ABC";
    f.dxGrid = "PM95";
    const QByteArray d = w::status(f);
    QCOMPARE(wsjtx.writeDatagram(d, QHostAddress(group), port), qint64(d.size()));
    f.dxCall = "VK2XYZ";
    f.dxGrid = "QF56";
    const QByteArray d2 = w::status(f);
    QCOMPARE(wsjtx.writeDatagram(d2, QHostAddress(group), port), qint64(d2.size()));
    QTRY_COMPARE(dxA.size(), 2);
    QTRY_COMPARE(dxB.size(), 2);
    QCOMPARE(dxA.at(0).at(0).toString(), QStringLiteral("JA1ABC"));
    QCOMPARE(dxB.at(0).at(0).toString(), QStringLiteral("JA1ABC"));
    QCOMPARE(dxB.at(1).at(1).toString(), QStringLiteral("QF56"));
    QVERIFY(!wsjtx.hasPendingDatagrams()); // nothing sent back

    // After stop() the group is left: a datagram reaches the one still joined.
    a.stop();
    QVERIFY(a.joinedInterfaces().isEmpty());
    f.dxCall = "ZS6ABC";
    f.dxGrid = "KG33";
    const QByteArray d3 = w::status(f);
    QCOMPARE(wsjtx.writeDatagram(d3, QHostAddress(group), port), qint64(d3.size()));
    QTRY_COMPARE(dxB.size(), 3);
    QCOMPARE(dxA.size(), 2);
}

void TestWsjtxListener::badGroup()
{
    WsjtxListener listener;
    QVERIFY(!listener.start(2237, QStringLiteral("192.168.1.1")));
    QVERIFY(!listener.listening());
    QVERIFY(listener.lastError().contains(QStringLiteral("not a multicast group")));
}

QTEST_GUILESS_MAIN(TestWsjtxListener)
#include "test_wsjtx_listener.moc"

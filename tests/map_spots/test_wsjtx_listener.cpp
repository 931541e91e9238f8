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
    void onlyTheOperatorsWsjtx();
    void newestStatusOfABurstWins();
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

// A free UDP port on loopback.
quint16 freePort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

void TestWsjtxListener::onlyTheOperatorsWsjtx()
{
    // Another instance's Status (made-up id) and datagrams to the port but not to the group are
    // counted and never select a station; the operator's own are followed.
    const quint16 port = freePort();
    QVERIFY(port);
    WsjtxListener listener;
    listener.setAcceptedId(QStringLiteral("WSJT-X"));
    QVERIFY2(listener.start(port), qPrintable(listener.lastError()));
    QVERIFY(listener.receiveBufferBytes() > 0);
    QSignalSpy dx(&listener, &WsjtxListener::dxStation);
    QSignalSpy spots(&listener, &WsjtxListener::spotReceived);
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    w::StatusFields evil;
    evil.id = "EVIL2";
    evil.dxCall = "VK6ABC";
    evil.dxGrid = "OF78";
    const QByteArray e = w::status(evil);
    QCOMPARE(sender.writeDatagram(e, QHostAddress::LocalHost, port), qint64(e.size()));
    const QByteArray ed = w::decode("CQ EVIL F5XYZ JN18", 1234, "~", "EVIL2");
    QCOMPARE(sender.writeDatagram(ed, QHostAddress::LocalHost, port), qint64(ed.size()));
    QTRY_COMPARE(listener.foreignCount(), quint64(2));
    QVERIFY2(listener.lastForeign().contains(QStringLiteral("EVIL2")),
             qPrintable(listener.lastForeign()));
    w::StatusFields mine;
    mine.dxCall = "JA1ABC";
    mine.dxGrid = "PM95";
    const QByteArray m = w::status(mine);
    QCOMPARE(sender.writeDatagram(m, QHostAddress::LocalHost, port), qint64(m.size()));
    QTRY_COMPARE(dx.size(), 1);
    QCOMPARE(dx.at(0).at(0).toString(), QStringLiteral("JA1ABC"));
    QCOMPARE(spots.size(), 0);
    QCOMPARE(listener.foreignCount(), quint64(2));

    // A group listener: a datagram to the host's loopback address on the same port, or to
    // another group, does not reach it.
    const QList<QNetworkInterface> loopback{WsjtxListener::multicastInterfaces().first()};
    QVERIFY(loopback.first().flags().testFlag(QNetworkInterface::IsLoopBack));
    const quint16 groupPort = freePort();
    const QString group = QStringLiteral("239.255.42.39");
    WsjtxListener member;
    QVERIFY2(member.start(groupPort, group, loopback), qPrintable(member.lastError()));
    QSignalSpy dxMember(&member, &WsjtxListener::dxStation);
    QUdpSocket other; // another member of another group, on the same port
    QVERIFY(other.bind(QHostAddress(QStringLiteral("239.255.42.40")), groupPort,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    QVERIFY(
        other.joinMulticastGroup(QHostAddress(QStringLiteral("239.255.42.40")), loopback.first()));
    QUdpSocket wsjtx;
    QVERIFY(wsjtx.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    wsjtx.setMulticastInterface(loopback.first());
    wsjtx.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    wsjtx.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
    w::StatusFields a;
    a.dxCall = "ZS6ABC";
    const QByteArray toHost = w::status(a);
    QCOMPARE(wsjtx.writeDatagram(toHost, QHostAddress::LocalHost, groupPort),
             qint64(toHost.size()));
    a.dxCall = "LU1ABC";
    const QByteArray toOther = w::status(a);
    QCOMPARE(wsjtx.writeDatagram(toOther, QHostAddress(QStringLiteral("239.255.42.40")), groupPort),
             qint64(toOther.size()));
    QTRY_VERIFY(other.hasPendingDatagrams()); // the other group got its datagram
    a.dxCall = "VE3ABC";
    const QByteArray toGroup = w::status(a);
    QCOMPARE(wsjtx.writeDatagram(toGroup, QHostAddress(group), groupPort), qint64(toGroup.size()));
    QTRY_COMPARE(dxMember.size(), 1);
    QCOMPARE(dxMember.at(0).at(0).toString(), QStringLiteral("VE3ABC"));
}

void TestWsjtxListener::newestStatusOfABurstWins()
{
    // 5 001 Status datagrams sent at once, each with another DX call: the station told last is
    // the one of the last datagram, and far fewer than 5 001 selections are made.
    constexpr int kBurst = 5001;
    const quint16 port = freePort();
    QVERIFY(port);
    WsjtxListener listener;
    QVERIFY2(listener.start(port), qPrintable(listener.lastError()));
    // Each small datagram costs the kernel about 1 KiB of buffer on loopback.
    if (listener.receiveBufferBytes() < kBurst * 1024)
        QSKIP(qPrintable(QStringLiteral("the kernel gives only %1 bytes of receive buffer "
                                        "(net.core.rmem_max): too few for this burst")
                             .arg(listener.receiveBufferBytes())));
    QSignalSpy dx(&listener, &WsjtxListener::dxStationSettled);
    QUdpSocket wsjtx;
    QVERIFY(wsjtx.bind(QHostAddress::LocalHost, 0));
    w::StatusFields f;
    f.dxGrid = "JN18";
    for (int i = 0; i < kBurst; ++i) {
        f.dxCall =
            QByteArray("F") + QByteArray::number(i % 10) + "AB" + QByteArray(1, char('A' + i % 26));
        if (i == kBurst - 1)
            f.dxCall = "VK6ABC";
        const QByteArray d = w::status(f);
        QCOMPARE(wsjtx.writeDatagram(d, QHostAddress::LocalHost, port), qint64(d.size()));
    }
    QTRY_COMPARE(listener.messageCount(), quint64(kBurst));
    QVERIFY(!dx.isEmpty());
    QCOMPARE(dx.last().at(0).toString(), QStringLiteral("VK6ABC"));
    QVERIFY2(dx.size() < kBurst / 10, qPrintable(QString::number(dx.size())));
}

QTEST_GUILESS_MAIN(TestWsjtxListener)
#include "test_wsjtx_listener.moc"

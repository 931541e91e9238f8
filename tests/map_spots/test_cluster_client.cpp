// SPDX-License-Identifier: GPL-3.0-or-later
// The DX-cluster client against a small cluster in the test on loopback: telnet negotiation,
// the login prompt answered with the call (and nothing else sent), recorded spot lines with
// malformed, oversized and split ones, a dropped connection and the reconnection, and the
// waits growing while no cluster answers. The byte stream's rules as a table.

#include "map/spots/cluster_client.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace kartovia::spots;

Q_DECLARE_METATYPE(kartovia::spots::Spot)

class TestClusterClient : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { qRegisterMetaType<kartovia::spots::Spot>(); }
    void stream_data();
    void stream();
    void prompts_data();
    void prompts();
    void sessionWithDroppedConnection();
    void waitsGrowWhileNoClusterAnswers();
    void offWithoutHostOrPort();
    void firstSpotAfterASlowPrompt();
    void silentLinkIsMadeAgain();
};

void TestClusterClient::stream_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("partial");
    QTest::addColumn<int>("oversized");

    using L = QList<QByteArray>;
    QTest::newRow("CR LF, LF, CR") << L{"a\r\nb\nc\rd"} << L{"a", "b", "c"} << QByteArray("d") << 0;
    QTest::newRow("CR LF split between reads")
        << L{"a\r", "\nb\r\n"} << L{"a", "b"} << QByteArray() << 0;
    QTest::newRow("empty lines kept") << L{"\r\n\r\nx\r\n"} << L{"", "", "x"} << QByteArray() << 0;
    QTest::newRow("telnet options taken out")
        << L{QByteArray("\xff\xfb\x01\xff\xfd\x03login: ")} << L{} << QByteArray("login: ") << 0;
    QTest::newRow("telnet option split between reads")
        << L{QByteArray("ab\xff"), QByteArray("\xfd"),
             QByteArray("\x18"
                        "cd\n")}
        << L{"abcd"} << QByteArray() << 0;
    QTest::newRow("subnegotiation taken out")
        << L{QByteArray("x\xff\xfa\x18\x01\xff\xf0y\n")} << L{"xy"} << QByteArray() << 0;
    QTest::newRow("escaped 255 is data") << L{QByteArray("a\xff\xff"
                                                         "b\n")}
                                         << L{QByteArray("a\xff"
                                                         "b")}
                                         << QByteArray() << 0;
    QTest::newRow("NUL bytes dropped")
        << L{QByteArray("a\0b\n", 4)} << L{"ab"} << QByteArray() << 0;
    QTest::newRow("longest line kept")
        << L{QByteArray(512, 'x') + "\n"} << L{QByteArray(512, 'x')} << QByteArray() << 0;
    QTest::newRow("line one too long dropped whole")
        << L{QByteArray(513, 'x') + "\nnext\n"} << L{"next"} << QByteArray() << 1;
    QTest::newRow("huge line in pieces dropped whole, memory bounded")
        << L{QByteArray(400, 'x'), QByteArray(400, 'y'), QByteArray(100000, 'z'), "\nok\n"}
        << L{"ok"} << QByteArray() << 1;
}

void TestClusterClient::stream()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, partial);
    QFETCH(int, oversized);
    ClusterStream s;
    QList<QByteArray> got;
    for (const QByteArray &r : reads) {
        got += s.feed(r);
        QVERIFY(s.partial().size() <= 512);
    }
    QCOMPARE(got, lines);
    QCOMPARE(s.partial(), partial);
    QCOMPARE(int(s.oversized()), oversized);
}

void TestClusterClient::prompts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("DX Spider") << QByteArray("login: ") << true;
    QTest::newRow("AR-Cluster") << QByteArray("Please enter your call: ") << true;
    QTest::newRow("CC Cluster") << QByteArray("Please enter your callsign:") << true;
    QTest::newRow("upper case") << QByteArray("LOGIN:") << true;
    QTest::newRow("spot line") << QByteArray("DX de W3LPL: 14025.0 JA1ABC CW 1234Z") << false;
    QTest::newRow("cluster prompt after login") << QByteArray("F4ABC de DXSPIDER >") << false;
    QTest::newRow("banner") << QByteArray("Welcome to the cluster") << false;
}

void TestClusterClient::prompts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, prompt);
    QCOMPARE(isLoginPrompt(text), prompt);
}

void TestClusterClient::sessionWithDroppedConnection()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    ClusterClient client;
    client.setFirstRetryMs(50);
    QSignalSpy spots(&client, &ClusterClient::spotReceived);
    client.start(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("f4abc"));

    // First connection: telnet negotiation, a prompt without line end, the login.
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    peer->write("\xff\xfd\x01\xff\xfb\x03"
                "Welcome\r\nlogin: ");
    QTRY_VERIFY(peer->bytesAvailable() >= 7);
    QCOMPARE(peer->readAll(), QByteArray("F4ABC\r\n")); // the call, nothing else

    // Recorded lines: spots, talk, malformed, an oversized line, a spot split over two writes.
    peer->write("F4ABC de DXSPIDER 15-Dec-2026 1234Z dxspider >\r\n"
                "DX de W3LPL:     14025.0  JA1ABC       CW 599                      1234Z\r\n"
                "To ALL de G4ABC: nice opening on 6m\r\n"
                "DX de G4ABC:     50313.0  CT1XYZ       FT8 IM58                    1235Z\r\n"
                "DX de BROKEN:    fourteen  JA1XYZ      CW                          1236Z\r\n");
    peer->write("DX de LONG: 14000.0 K1LONG " + QByteArray(2000, 'x') + "\r\n");
    peer->write("DX de K1TTT:      7003.5  ZL2");
    peer->flush();
    QTRY_COMPARE(spots.size(), 2);
    peer->write("XYZ       CW                          1237Z\r\n");
    QTRY_COMPARE(spots.size(), 3);
    QCOMPARE(client.malformedCount(), quint64(1));
    QCOMPARE(client.oversizedCount(), quint64(1));
    QCOMPARE(client.state(), ClusterClient::State::Connected);

    // The cluster drops the connection; the client comes back and logs in again.
    peer->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket *second = server.nextPendingConnection();
    second->write("Please enter your call: ");
    QTRY_VERIFY(second->bytesAvailable() >= 7);
    QCOMPARE(second->readAll(), QByteArray("F4ABC\r\n"));
    second->write("DX de W1AW:      28400.0  LU1ABC       SSB                         1240Z\r\n");
    QTRY_COMPARE(spots.size(), 4);
    QCOMPARE(client.connectionCount(), quint64(2));

    QStringList got;
    for (const QList<QVariant> &args : spots)
        got << args.at(0).value<Spot>().call + u'@' + args.at(0).value<Spot>().locator;
    QCOMPARE(got, (QStringList{"JA1ABC@", "CT1XYZ@IM58", "ZL2XYZ@", "LU1ABC@"}));
    QVERIFY(spots.at(0).at(0).value<Spot>().receivedMs > 0);

    client.stop();
    QCOMPARE(client.state(), ClusterClient::State::Off);
    QTRY_COMPARE(second->state(), QAbstractSocket::UnconnectedState);
}

void TestClusterClient::waitsGrowWhileNoClusterAnswers()
{
    // A port on which nothing listens: taken, then given back.
    quint16 port = 0;
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost, 0));
        port = s.serverPort();
    }
    ClusterClient client;
    client.setFirstRetryMs(40);
    QList<qint64> attempts;
    QElapsedTimer clock;
    clock.start();
    connect(&client, &ClusterClient::stateChanged, this, [&](ClusterClient::State s) {
        if (s == ClusterClient::State::Connecting)
            attempts << clock.elapsed();
    });
    client.start(QStringLiteral("127.0.0.1"), port, QStringLiteral("F4ABC"));
    QTRY_VERIFY_WITH_TIMEOUT(attempts.size() >= 4, 10000);
    client.stop();
    // Waits of 40, 80 and 160 ms between the attempts (a timer may fire up to 5 % early).
    const QString times = QStringLiteral("%1 %2 %3 %4")
                              .arg(attempts[0])
                              .arg(attempts[1])
                              .arg(attempts[2])
                              .arg(attempts[3]);
    QVERIFY2(attempts[1] - attempts[0] >= 38, qPrintable(times));
    QVERIFY2(attempts[2] - attempts[1] >= 76, qPrintable(times));
    QVERIFY2(attempts[3] - attempts[2] >= 152, qPrintable(times));
    QCOMPARE(client.connectionCount(), quint64(0));
    QVERIFY(!client.lastError().isEmpty());
}

void TestClusterClient::offWithoutHostOrPort()
{
    ClusterClient client;
    client.start(QStringLiteral("127.0.0.1"), 0, QStringLiteral("F4ABC"));
    QCOMPARE(client.state(), ClusterClient::State::Off);
    client.start(QString(), 7300, QStringLiteral("F4ABC"));
    QCOMPARE(client.state(), ClusterClient::State::Off);
}

void TestClusterClient::firstSpotAfterASlowPrompt()
{
    // A slow link: the prompt's blank comes after the client has answered "login:", then the
    // first spot. That spot is kept, stamped on the monotonic clock.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    ClusterClient client;
    QSignalSpy spots(&client, &ClusterClient::spotReceived);
    client.start(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("F4ABC"));
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    peer->write("login:");
    QTRY_VERIFY(peer->bytesAvailable() >= 7);
    QCOMPARE(peer->readAll(), QByteArray("F4ABC\r\n"));
    peer->write(" ");
    peer->flush();
    QTest::qWait(50);
    const qint64 before = monotonicMs();
    peer->write("DX de W3LPL:     14025.0  W1AW         CW 599      1349Z\r\n");
    QTRY_COMPARE(spots.size(), 1);
    const Spot s = spots.at(0).at(0).value<Spot>();
    QCOMPARE(s.call, QStringLiteral("W1AW"));
    QVERIFY(s.receivedMs >= before && s.receivedMs <= monotonicMs());
    QVERIFY(client.lastSpotWallMs() > 0);
}

void TestClusterClient::silentLinkIsMadeAgain()
{
    // A cluster that accepts and then never sends: after the idle time the client says Silent,
    // closes and connects again.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QList<ClusterClient::State> states; // outlives the client, which says Off at its end
    ClusterClient client;
    client.setFirstRetryMs(50);
    client.setIdleTimeoutMs(300);
    connect(&client, &ClusterClient::stateChanged, this,
            [&states](ClusterClient::State s) { states << s; });
    client.start(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("F4ABC"));
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *first = server.nextPendingConnection();
    first->write("login: "); // then nothing more
    QTRY_VERIFY(first->bytesAvailable() >= 7);
    QTRY_COMPARE_WITH_TIMEOUT(client.silentCount(), quint64(1), 5000);
    QVERIFY(states.contains(ClusterClient::State::Silent));
    QVERIFY2(client.lastError().contains(QStringLiteral("no data")),
             qPrintable(client.lastError()));
    QTRY_COMPARE_WITH_TIMEOUT(first->state(), QAbstractSocket::UnconnectedState, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket *second = server.nextPendingConnection();
    second->write("login: ");
    QTRY_VERIFY(second->bytesAvailable() >= 7);
    QTRY_COMPARE(client.state(), ClusterClient::State::Connected);
    // Bytes keep it alive: no second watchdog while they come more often than the idle time.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(120);
        second->write("F4ABC de DXSPIDER >\r\n");
    }
    QCOMPARE(client.silentCount(), quint64(1));
    QCOMPARE(client.connectionCount(), quint64(2));
}

QTEST_GUILESS_MAIN(TestClusterClient)
#include "test_cluster_client.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's servers on real loopback sockets: several clients at once, and clients that send
// lines too long, junk, stall in the middle of a line, stay silent, never read their answers or
// come too many, each dropped alone while the others are served. Then the loggers' UDP rotor
// commands from a small sender, and the heading report they get back.

#include "net_test_support.h"

#include "rotator/net/network_services.h"
#include "tests/rotator_core/fakes.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>

using namespace rotovia;

namespace
{

RotatorServerBackend recordingBackend(QStringList &calls)
{
    RotatorServerBackend b;
    b.setPosition = [&calls](double az, double) {
        calls << QStringLiteral("P %1").arg(az);
        return RprtOk;
    };
    b.azimuth = [] { return 42.0; };
    b.stop = [&calls] {
        calls << "S";
        return RprtOk;
    };
    b.park = [&calls] {
        calls << "K";
        return RprtOk;
    };
    return b;
}

// A client that shows the raw answers while the event loop runs.
class Client
{
  public:
    explicit Client(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_in += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool connected() { return m_socket.waitForConnected(2000); }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    // Sends a line and waits for `lines` answer lines.
    QByteArray ask(const QByteArray &line, int lines = 1)
    {
        m_in.clear();
        m_socket.write(line + '\n');
        (void)QTest::qWaitFor([&] { return m_in.count('\n') >= lines; }, 2000);
        return std::exchange(m_in, QByteArray());
    }
    bool waitClosed(int ms = 3000)
    {
        return QTest::qWaitFor(
            [this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

  private:
    QTcpSocket m_socket;
    QByteArray m_in;
};

// A bare client that writes and never reads.
class DeafClient
{
  public:
    explicit DeafClient(quint16 port) : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    ~DeafClient() { ::close(m_fd); }
    // Writes as much as the socket takes; false once the server closed it.
    bool push(const QByteArray &bytes)
    {
        const ssize_t n = ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        return n >= 0 || errno == EAGAIN || errno == EINPROGRESS;
    }

  private:
    int m_fd;
};

} // namespace

class TestRotatorServer : public QObject
{
    Q_OBJECT
  private slots:
    void severalClientsAtOnce()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Client a(server.port()), b(server.port());
        QVERIFY(a.connected() && b.connected());
        QCOMPARE(a.ask("P 10 0"), QByteArray("RPRT 0\n"));
        QCOMPARE(b.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QCOMPARE(a.ask("+\\stop", 2), QByteArray("stop:\nRPRT 0\n"));
        QCOMPARE(b.ask("K"), QByteArray("RPRT 0\n"));
        QCOMPARE(calls, (QStringList{"P 10", "S", "K"}));
        // Several commands in one write are answered in order.
        QCOMPARE(a.ask("p\np", 4), QByteArray("42.00\n0.00\n42.00\n0.00\n"));
        a.send("q\n");
        QVERIFY(a.waitClosed());
        QCOMPARE(b.ask("_"), QByteArray("Rotovia\n"));
    }

    void offendersDroppedAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("line too long") << QByteArray(300, 'P') + "\n"
                                       << "line too long";
        QTest::newRow("long line without end") << QByteArray(300, 'x') << "line too long";
        QTest::newRow("stalls in a line") << QByteArray("P 12") << "line not ended";
        QTest::newRow("silent") << QByteArray() << "silent";
    }
    void offendersDroppedAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QStringList calls;
        RotctlServer::Limits limits;
        limits.partialLineMs = 300;
        limits.idleMs = 800;
        RotctlServer server(recordingBackend(calls), limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        Client good(server.port()), bad(server.port());
        QVERIFY(good.connected() && bad.connected());
        bad.send(bytes);
        // The good client keeps talking all along, so it is never silent.
        QElapsedTimer t;
        t.start();
        while (bad.isOpen() && t.elapsed() < 3000)
            QCOMPARE(good.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QVERIFY(bad.waitClosed());
        QVERIFY(good.isOpen());
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first().first().toString(), reason);
        QVERIFY(calls.isEmpty());
        QCOMPARE(server.clientCount(), 1);
    }

    void junkIsAnsweredNotObeyed()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Client c(server.port());
        QVERIFY(c.connected());
        QCOMPARE(c.ask(QByteArray("\x00\xff\x01P", 4)), QByteArray("RPRT -1\n"));
        QCOMPARE(c.ask("P 1e999 0"), QByteArray("RPRT -1\n"));
        QCOMPARE(c.ask("\\set_pos -5 0"), QByteArray("RPRT -1\n"));
        QCOMPARE(c.ask("GET / HTTP/1.1"), QByteArray("RPRT -1\n"));
        QVERIFY(c.isOpen());
        QVERIFY(calls.isEmpty());
    }

    void floodOfUnreadAnswersDropsTheFlooder()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        Client good(server.port());
        QVERIFY(good.connected());
        DeafClient deaf(server.port());
        QByteArray burst;
        for (int i = 0; i < 4096; ++i)
            burst += "p\n";
        QElapsedTimer t;
        t.start();
        while (dropped.isEmpty() && t.elapsed() < 20000) {
            deaf.push(burst);
            QTest::qWait(1);
        }
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first().first().toString(), "answers not read");
        QCOMPARE(good.ask("p", 2), QByteArray("42.00\n0.00\n"));
    }

    void tooManyClients()
    {
        QStringList calls;
        RotctlServer::Limits limits;
        limits.maxClients = 2;
        RotctlServer server(recordingBackend(calls), limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Client a(server.port()), b(server.port()), c(server.port());
        QVERIFY(c.waitClosed());
        QCOMPARE(a.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QCOMPARE(b.ask("p", 2), QByteArray("42.00\n0.00\n"));
    }

    void loopbackOnlyByDefault_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("any") << "0.0.0.0" << false;
        QTest::newRow("LAN") << "192.168.1.10" << false;
        QTest::newRow("not an address") << "localhost" << false;
    }
    void loopbackOnlyByDefault()
    {
        QFETCH(QString, address);
        QFETCH(bool, loopback);
        QCOMPARE(IsLoopbackBind(address), loopback);
        QCOMPARE(IsLoopbackBind(ControllerSettings{}.ServerBind), true);
    }

    // ---- loggers' UDP rotor commands -----------------------------------------------------------

    void udpRotorCommands()
    {
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ComGs232 = 0;
        rig.settings().UdpPort = nettest::freeUdpPort();
        RotctlClient unused;
        NetworkServices services(rig.controller, unused);
        services.apply();
        QVERIFY(services.udp());

        QUdpSocket status; // the logger's status port
        QVERIFY(status.bind(QHostAddress::LocalHost, 0));
        services.udp()->setStatusPort(status.localPort());
        QUdpSocket sender;
        auto send = [&](const QByteArray &d) {
            sender.writeDatagram(d, QHostAddress::LocalHost, quint16(rig.settings().UdpPort));
        };

        send("<N1MMRotor><rotor>Tribander</rotor><goazi>55.0</goazi><offset>0.0</offset>"
             "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>");
        QVERIFY(QTest::qWaitFor([&] { return !rig.gs.wire.isEmpty(); }, 2000));
        QCOMPARE(rig.gs.wire, QByteArray("W055\r"));
        QCOMPARE(rig.controller.azimuthDisplay(), "55");

        // The heading report goes back to the sender's status port, under the rotor's name.
        QVERIFY(QTest::qWaitFor([&] { return status.hasPendingDatagrams(); }, 3000));
        QCOMPARE(status.receiveDatagram().data(), QByteArray("Tribander @ 550"));

        // Junk and oversized datagrams change nothing.
        send("<N1MMRotor><goazi>abc</goazi></N1MMRotor>");
        send(QByteArray(60000, '<'));
        send("<N1MMRotor><goazi>" + QByteArray(5000, '9') + "</goazi></N1MMRotor>");
        QTest::qWait(300);
        QCOMPARE(rig.gs.wire, QByteArray("W055\r"));

        send("<N1MMRotor><stop><rotor>Tribander</rotor><freqband>14</freqband></stop></N1MMRotor>");
        QVERIFY(QTest::qWaitFor([&] { return rig.gs.wire.endsWith("S\r"); }, 2000));
    }
};

QTEST_GUILESS_MAIN(TestRotatorServer)
#include "test_rotator_server.moc"

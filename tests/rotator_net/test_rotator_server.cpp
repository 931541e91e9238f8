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
    b.setPosition = [&calls](double az, double, const RprtReply &) {
        calls << QStringLiteral("P %1").arg(az);
        return RprtOk;
    };
    b.position = [] { return ServerPosition{42.0, RprtOk, std::nullopt}; };
    b.stop = [&calls] {
        calls << "S";
        return RprtOk;
    };
    b.park = [&calls](const RprtReply &) {
        calls << "K";
        return RprtOk;
    };
    return b;
}

// A backend whose point commands are answered later, when the test says so (as rotctld's
// answers come back through the Hamlib link).
struct LaterBackend {
    std::vector<RprtReply> replies;
    RotatorServerBackend backend()
    {
        RotatorServerBackend b = recordingBackend(calls);
        b.setPosition = [this](double, double, const RprtReply &reply) {
            replies.push_back(reply);
            return RprtLater;
        };
        return b;
    }
    QStringList calls;
};

// A client that shows the raw answers while the event loop runs.
class Client
{
  public:
    explicit Client(quint16 port, const QHostAddress &address = QHostAddress::LocalHost)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_in += m_socket.readAll(); });
        m_socket.connectToHost(address, port);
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
    // What came without being asked for, after the event loop ran for ms.
    QByteArray unasked(int ms)
    {
        QTest::qWait(ms);
        return std::exchange(m_in, QByteArray());
    }
    bool waitFor(int lines, int ms = 2000)
    {
        return QTest::qWaitFor([&] { return m_in.count('\n') >= lines; }, ms);
    }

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
    }
    void offendersDroppedAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QStringList calls;
        RotctlServer::Limits limits;
        limits.partialLineMs = 300;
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

    // A logger keeps one connection for hours and speaks only when the operator clicks.
    void quietClientsAreKept()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        Client quiet(server.port());
        QVERIFY(quiet.connected());
        QCOMPARE(quiet.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QTest::qWait(1500);
        QVERIFY(quiet.isOpen());
        QCOMPARE(quiet.ask("P 20 0"), QByteArray("RPRT 0\n"));
        QVERIFY(dropped.isEmpty());
    }

    // When every place is taken the client quiet for longest gives way; the newcomer is served.
    void fullServerDropsTheQuietestClient()
    {
        QStringList calls;
        RotctlServer::Limits limits;
        limits.maxClients = 3;
        RotctlServer server(recordingBackend(calls), limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        Client a(server.port()), b(server.port()), c(server.port());
        QVERIFY(a.connected() && b.connected() && c.connected());
        QTRY_COMPARE(server.clientCount(), 3);
        QCOMPARE(b.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QTest::qWait(20);
        QCOMPARE(a.ask("p", 2), QByteArray("42.00\n0.00\n"));
        // c has been quiet since it connected: it goes.
        Client d(server.port());
        QVERIFY(d.connected());
        QCOMPARE(d.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QVERIFY(c.waitClosed());
        QVERIFY(a.isOpen() && b.isOpen());
        QCOMPARE(a.ask("_"), QByteArray("Rotovia\n"));
        QCOMPARE(b.ask("_"), QByteArray("Rotovia\n"));
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(server.clientCount(), 3);
    }

    // 64 idle connections (the default limit) and one more that works: it is answered fast.
    void sixtyFourIdleAndAWorkingOne()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < 64; ++i) {
            idle.push_back(std::make_unique<Client>(server.port()));
            // The event loop runs meanwhile: the server accepts as they come.
            QVERIFY(QTest::qWaitFor([&] { return idle.back()->isOpen(); }, 2000));
        }
        QTRY_COMPARE(server.clientCount(), 64);
        Client working(server.port());
        QVERIFY(working.connected());
        QElapsedTimer t;
        t.start();
        QCOMPARE(working.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QVERIFY2(t.elapsed() < 100, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(server.clientCount(), 64);
    }

    // Four clients that poll and 200 connections that never say a word: the silent ones give
    // way to one another, the polling ones are never pushed out.
    void silentConnectionsNeverPushOutPollingClients()
    {
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        std::vector<std::unique_ptr<Client>> polling;
        for (int i = 0; i < 4; ++i) {
            polling.push_back(std::make_unique<Client>(server.port()));
            QVERIFY(polling.back()->connected());
            QCOMPARE(polling.back()->ask("p", 2), QByteArray("42.00\n0.00\n"));
        }
        std::vector<std::unique_ptr<Client>> silent;
        for (int i = 0; i < 200; ++i) {
            silent.push_back(std::make_unique<Client>(server.port()));
            QVERIFY(silent.back()->connected());
            if (i % 20 == 19)
                for (auto &p : polling)
                    QCOMPARE(p->ask("p", 2), QByteArray("42.00\n0.00\n"));
        }
        QTRY_COMPARE(server.clientCount(), 64);
        for (auto &p : polling) {
            QVERIFY(p->isOpen());
            QCOMPARE(p->ask("p", 2), QByteArray("42.00\n0.00\n"));
        }
        QCOMPARE(dropped.size(), 200 + 4 - 64);
        for (const auto &args : dropped)
            QVERIFY2(args[0].toString().startsWith("never sent a command"),
                     qPrintable(args[0].toString()));
    }

    // Once only clients that spoke are left, the one silent beyond the limit gives way; while
    // none is, the newcomer is refused.
    void fullOfClientsThatSpoke()
    {
        QStringList calls;
        RotctlServer::Limits limits;
        limits.maxClients = 2;
        limits.silentMs = 300;
        RotctlServer server(recordingBackend(calls), limits);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QSignalSpy dropped(&server, &RotctlServer::clientDropped);
        Client a(server.port()), b(server.port());
        QVERIFY(a.connected() && b.connected());
        QCOMPARE(a.ask("p", 2), QByteArray("42.00\n0.00\n"));
        QCOMPARE(b.ask("p", 2), QByteArray("42.00\n0.00\n"));
        Client refused(server.port());
        QVERIFY(refused.waitClosed());
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped[0][0].toString(), QStringLiteral("too many clients"));
        QTest::qWait(400);
        QCOMPARE(b.ask("p", 2), QByteArray("42.00\n0.00\n")); // a is silent beyond the limit
        Client c(server.port());
        QVERIFY(c.connected());
        QVERIFY(a.waitClosed());
        QVERIFY(b.isOpen());
        QCOMPARE(c.ask("p", 2), QByteArray("42.00\n0.00\n"));
    }

    // Lines end with LF, CR or CR LF, as rotctld reads them.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("LF") << QByteArray("p\np\n") << QByteArray("42.00\n0.00\n42.00\n0.00\n");
        QTest::newRow("CR") << QByteArray("p\rp\r") << QByteArray("42.00\n0.00\n42.00\n0.00\n");
        QTest::newRow("CR LF") << QByteArray("p\r\np\r\n")
                               << QByteArray("42.00\n0.00\n42.00\n0.00\n");
        QTest::newRow("CR LF split") << QByteArray("P 10 0\r") << QByteArray("RPRT 0\n");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, answer);
        QStringList calls;
        RotctlServer server(recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Client c(server.port());
        QVERIFY(c.connected());
        c.send(bytes);
        QVERIFY(c.waitFor(int(answer.count('\n'))));
        if (bytes.endsWith('\r') && !bytes.startsWith('p'))
            c.send("\n"); // the LF of a CR LF arriving on its own answers nothing
        QCOMPARE(c.unasked(100), answer);
    }

    // A client that writes its commands and half-closes at once still gets every answer, also
    // one that comes later from the rotator.
    void halfCloseGetsEveryAnswer_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("answered at once") << false;
        QTest::newRow("answered later") << true;
    }
    void halfCloseGetsEveryAnswer()
    {
        QFETCH(bool, later);
        QStringList calls;
        LaterBackend lb;
        RotctlServer server(later ? lb.backend() : recordingBackend(calls));
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        for (int run = 0; run < 10; ++run) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(server.port());
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
            const QByteArray ask = "+P 90 0\np\n";
            QCOMPARE(::send(fd, ask.constData(), size_t(ask.size()), MSG_NOSIGNAL),
                     ssize_t(ask.size()));
            ::shutdown(fd, SHUT_WR);
            if (later) {
                QVERIFY(
                    QTest::qWaitFor([&] { return lb.replies.size() == size_t(run + 1); }, 2000));
                QTest::qWait(50); // the half-close has arrived meanwhile
                lb.replies.back()(RprtOk);
            }
            QByteArray got;
            QElapsedTimer t;
            t.start();
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            for (;;) {
                char chunk[256];
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n > 0) {
                    got.append(chunk, n);
                    continue;
                }
                if (n == 0 || t.elapsed() > 3000)
                    break; // closed by the server, or never
                QTest::qWait(5);
            }
            ::close(fd);
            QCOMPARE(got, QByteArray("set_pos: 90 0\nRPRT 0\n42.00\n0.00\n"));
        }
    }

    // Lines sent behind a command whose answer comes later wait for it: answers keep the
    // order of the commands.
    void laterAnswersKeepTheOrder()
    {
        LaterBackend lb;
        RotctlServer server(lb.backend());
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Client c(server.port());
        QVERIFY(c.connected());
        c.send("P 10 0\n_\n");
        QVERIFY(QTest::qWaitFor([&] { return lb.replies.size() == 1; }, 2000));
        QCOMPARE(c.unasked(100), QByteArray()); // nothing yet: the answer to P comes first
        lb.replies[0](-5);
        QVERIFY(c.waitFor(2));
        QCOMPARE(c.unasked(0), QByteArray("RPRT -5\nRotovia\n"));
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
        QTest::newRow("a name is not an address") << "localhost" << false;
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
        QUdpSocket status; // the logger's status port, a setting (13010 unless told)
        QVERIFY(status.bind(QHostAddress::LocalHost, 0));
        rig.settings().UdpReportPort = status.localPort();
        RotctlClient unused;
        NetworkServices services(rig.controller, unused);
        services.apply();
        QVERIFY(services.udp());
        QUdpSocket sender;
        auto send = [&](const QByteArray &d) {
            sender.writeDatagram(d, QHostAddress::LocalHost, quint16(rig.settings().UdpPort));
        };

        send("<N1MMRotor><rotor>Tribander</rotor><goazi>55.0</goazi><offset>0.0</offset>"
             "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>");
        QVERIFY(QTest::qWaitFor([&] { return !rig.gs.wire.isEmpty(); }, 2000));
        QCOMPARE(rig.gs.wire, QByteArray("W055\r"));
        QCOMPARE(rig.controller.azimuthDisplay(), "55");
        // GS-232 without polling reads nothing back: no heading is reported.
        QTest::qWait(2500);
        QVERIFY(!status.hasPendingDatagrams());

        // Polled, the controller's answer is the heading reported, back to the sender's status
        // port under the rotor's name.
        rig.settings().PollGs232 = true;
        rig.gs.incoming = "+0055\r\n";
        QVERIFY(QTest::qWaitFor([&] { return status.hasPendingDatagrams(); }, 3000));
        QCOMPARE(status.receiveDatagram().data(), QByteArray("Tribander @ 550"));
        rig.settings().PollGs232 = false;
        rig.gs.wire.replace("C\r", ""); // the position queries aside

        // Junk and oversized datagrams change nothing.
        send("<N1MMRotor><goazi>abc</goazi></N1MMRotor>");
        send(QByteArray(60000, '<'));
        send("<N1MMRotor><goazi>" + QByteArray(5000, '9') + "</goazi></N1MMRotor>");
        QTest::qWait(300);
        QCOMPARE(rig.gs.wire, QByteArray("W055\r"));

        send("<N1MMRotor><stop><rotor>Tribander</rotor><freqband>14</freqband></stop></N1MMRotor>");
        QVERIFY(QTest::qWaitFor([&] { return rig.gs.wire.endsWith("S\r"); }, 2000));
        // Nothing is read back (polling off again): no report tells a heading.
        while (status.hasPendingDatagrams())
            status.receiveDatagram();
        QTest::qWait(2500);
        QVERIFY(!status.hasPendingDatagrams());
    }

    // With ROTOR_NAME set, commands for other antennas (or for none) are left alone and the
    // reports carry that name.
    void udpRotorName_data()
    {
        QTest::addColumn<QString>("rotorName");
        QTest::addColumn<QByteArray>("rotorTag");
        QTest::addColumn<bool>("obeyed");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("any name served")
            << "" << QByteArray("<rotor>Beam40</rotor>") << true << QByteArray("Beam40 @ 1200");
        QTest::newRow("its name") << "Beam20" << QByteArray("<rotor>Beam20</rotor>") << true
                                  << QByteArray("Beam20 @ 1200");
        QTest::newRow("its name, other case") << "Beam20" << QByteArray("<rotor>BEAM20</rotor>")
                                              << true << QByteArray("Beam20 @ 1200");
        QTest::newRow("another antenna")
            << "Beam20" << QByteArray("<rotor>Beam40</rotor>") << false << QByteArray();
        QTest::newRow("no name") << "Beam20" << QByteArray() << false << QByteArray();
    }
    void udpRotorName()
    {
        QFETCH(QString, rotorName);
        QFETCH(QByteArray, rotorTag);
        QFETCH(bool, obeyed);
        QFETCH(QByteArray, report);
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ComGs232 = 0;
        rig.settings().ServerPort = 0;
        rig.settings().UdpPort = nettest::freeUdpPort();
        rig.settings().RotorName = rotorName;
        rig.settings().PollGs232 = true; // the report tells the heading the controller answers
        RotctlClient unused;
        NetworkServices services(rig.controller, unused);
        services.apply();
        QVERIFY(services.udp());
        QUdpSocket status;
        QVERIFY(status.bind(QHostAddress::LocalHost, 0));
        services.udp()->setStatusPort(status.localPort());
        QUdpSocket sender;
        sender.writeDatagram("<N1MMRotor>" + rotorTag +
                                 "<goazi>120</goazi><offset>0</offset><bidirectional>0"
                                 "</bidirectional><freqband>7</freqband></N1MMRotor>",
                             QHostAddress::LocalHost, quint16(rig.settings().UdpPort));
        const auto commands = [&rig] { return QByteArray(rig.gs.wire).replace("C\r", ""); };
        if (obeyed) {
            QVERIFY(QTest::qWaitFor([&] { return !commands().isEmpty(); }, 2000));
            QCOMPARE(commands(), QByteArray("W120\r")); // the position queries aside
            rig.gs.incoming = "+0120\r\n";
            QVERIFY(QTest::qWaitFor([&] { return status.hasPendingDatagrams(); }, 3000));
            QCOMPARE(status.receiveDatagram().data(), report);
        } else {
            QTest::qWait(1500);
            QCOMPARE(commands(), QByteArray());
            QVERIFY(!status.hasPendingDatagrams());
        }
    }

    // SERVER_BIND: an IP address, or a name that resolves to one; anything else opens nothing
    // and says why, never a listener on every address.
    void bindAddress_data()
    {
        QTest::addColumn<QString>("bind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("IPv4 loopback") << "127.0.0.1" << true;
        QTest::newRow("IPv6 loopback") << "::1" << true;
        QTest::newRow("host name") << "localhost" << true;
        QTest::newRow("junk") << "not an address!" << false;
        QTest::newRow("unknown name") << "no-such-host.invalid" << false;
        QTest::newRow("blank") << "  " << false;
    }
    void bindAddress()
    {
        QFETCH(QString, bind);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        rig.settings().ServerPort = nettest::freeTcpPort();
        rig.settings().ServerBind = bind;
        RotctlClient unused;
        NetworkServices services(rig.controller, unused);
        QStringList refused;
        services.onRefused = [&](const QString &text, bool atStart) {
            QVERIFY(atStart);
            refused << text;
        };
        services.apply();
        if (opens) {
            QVERIFY(QTest::qWaitFor([&] { return services.server() != nullptr; }, 5000));
            QVERIFY(services.server()->isListening());
            QVERIFY(refused.isEmpty());
            // Reached on loopback only: a name resolves to the machine's own address.
            const QHostAddress address = services.server()->address();
            QVERIFY2(address.isLoopback(), qPrintable(address.toString()));
            Client c(services.server()->port(), address);
            QVERIFY(c.connected());
            QCOMPARE(c.ask("_"), QByteArray("Rotovia\n"));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 10000));
            QVERIFY(!services.server());
            QVERIFY2(rig.controller.Status().contains(QStringLiteral("SERVER_BIND=")),
                     qPrintable(rig.controller.Status()));
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(rig.settings().ServerPort));
            QVERIFY(!probe.waitForConnected(300));
        }
    }
};

QTEST_GUILESS_MAIN(TestRotatorServer)
#include "test_rotator_server.moc"

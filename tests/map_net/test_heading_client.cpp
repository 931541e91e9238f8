// SPDX-License-Identifier: GPL-3.0-or-later
// The antenna's heading as Kartovia reads it: the ROTATOR address, the answers to "p" line by
// line, a scripted server on loopback (positions, refusals, garbage, silence, going away and
// coming back), and Hamlib's rotctld -m 1 turning its dummy rotator.

#include "map/net/heading_client.h"
#include "tests/rotator_net/net_test_support.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <functional>

using kartovia::HeadingClient;
using kartovia::PositionReader;
using State = HeadingClient::State;

namespace
{

// A rotator server whose answer to each line is given by the test.
class ScriptedServer
{
  public:
    // Called for each complete line and looked up anew every time, so a test can change the
    // server's behaviour on a live connection. The returned bytes go out unchanged and must carry
    // their own newlines.
    std::function<QByteArray(const QByteArray &line)> answer;
    // Trimmed lines from all connections in order of arrival; close() leaves them in place.
    QList<QByteArray> received;

    // Port 0 lets the system choose a free port; a fixed port lets the server come back where it
    // was. The handler empties the whole queue of waiting connections, so after a second listen()
    // the handler connected again finds nothing and no client is taken twice.
    bool listen(quint16 port = 0)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_clients << s;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                    // One readyRead may bring several lines or only part of one. A part stays in
                    // the socket's buffer until its newline arrives.
                    while (s->canReadLine()) {
                        const QByteArray line = s->readLine().trimmed();
                        received << line;
                        if (answer)
                            s->write(answer(line));
                    }
                });
            }
        });
        return m_server.listen(QHostAddress::LocalHost, port);
    }
    // Valid only while listening: after close() Qt reports 0.
    quint16 port() const { return m_server.serverPort(); }
    void dropClients()
    {
        // abort() cuts the connection at once and throws away unsent bytes, so the client sees a
        // sudden loss.
        for (QTcpSocket *s : m_clients)
            if (s)
                s->abort();
        m_clients.clear();
    }
    void close()
    {
        // Closing a QTcpServer only stops new connections. Those already accepted would go on
        // answering, so they are dropped first.
        dropClients();
        m_server.close();
    }

  private:
    QTcpServer m_server;
    // The sockets belong to m_server, their parent; a QPointer turns null if one is deleted.
    QList<QPointer<QTcpSocket>> m_clients;
};

// The numeric address matches QHostAddress::LocalHost, on which the server listens. The name
// "localhost" could resolve to ::1 instead.
kartovia::RotatorAddress loopback(quint16 port)
{
    return {QStringLiteral("127.0.0.1"), port};
}

} // namespace

class TestHeadingClient : public QObject
{
    Q_OBJECT
  private slots:
    // A text without an address is either "off" (empty or "0") or an error; both give no value,
    // and only the flag tells them apart.
    void address_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("default") << "127.0.0.1:4535" << true << false << "127.0.0.1" << 4535;
        QTest::newRow("name") << " localhost:4533 " << true << false << "localhost" << 4533;
        // The brackets separate the address from the port and are not part of the host.
        QTest::newRow("v6") << "[::1]:4533" << true << false << "::1" << 4533;
        QTest::newRow("empty") << "" << false << true << "" << 0;
        QTest::newRow("zero") << "0" << false << true << "" << 0;
        QTest::newRow("no port") << "127.0.0.1" << false << false << "" << 0;
        QTest::newRow("port 0") << "127.0.0.1:0" << false << false << "" << 0;
        // One more than a 16-bit port can hold; cut down to 16 bits it would become 0.
        QTest::newRow("port too big") << "127.0.0.1:65536" << false << false << "" << 0;
        QTest::newRow("port not a number") << "127.0.0.1:45x" << false << false << "" << 0;
        // Without brackets the last group could belong to the address or be the port, so the text
        // is refused.
        QTest::newRow("bare v6") << "::1:4533" << false << false << "" << 0;
        QTest::newRow("no host") << ":4533" << false << false << "" << 0;
    }
    void address()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, off);
        QFETCH(QString, host);
        QFETCH(int, port);
        // Starts as the opposite of the expected value, so the comparison passes only if the
        // parser writes the flag, for valid texts too.
        bool isOff = !off;
        const auto a = kartovia::parseRotatorAddress(text, &isOff);
        QCOMPARE(a.has_value(), valid);
        QCOMPARE(isOff, off);
        if (valid) {
            QCOMPARE(a->host, host);
            QCOMPARE(int(a->port), port);
            // The text made from an address must parse back to the same host. For "::1" this needs
            // the brackets put back.
            QCOMPARE(kartovia::parseRotatorAddress(kartovia::rotatorAddressText(*a))->host, host);
        }
    }

    // The azimuth is compared only after Position or NeedMore and the error only after Error; in
    // the other rows these columns are fillers.
    void positionAnswer_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<int>("status"); // of the last line
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("error");
        using S = PositionReader::Status;
        QTest::newRow("position") << QByteArrayList{"123.400000", "0.000000"} << int(S::Position)
                                  << 123.4 << 0;
        // The reader hands the sign on as it came; bringing angles into [0, 360) is tested on the
        // client below.
        QTest::newRow("negative azimuth")
            << QByteArrayList{"-12.5", "10"} << int(S::Position) << -12.5 << 0;
        // After the first of two lines the azimuth is already held, but the answer is not
        // complete.
        QTest::newRow("half") << QByteArrayList{"45"} << int(S::NeedMore) << 45.0 << 0;
        QTest::newRow("refused") << QByteArrayList{"RPRT -11"} << int(S::Error) << 0.0 << -11;
        QTest::newRow("garbage") << QByteArrayList{"hello"} << int(S::Garbled) << 0.0 << 0;
        // Qt's number conversion accepts "nan", so a successful conversion alone does not make a
        // usable azimuth.
        QTest::newRow("not finite") << QByteArrayList{"nan"} << int(S::Garbled) << 0.0 << 0;
        QTest::newRow("garbage after azimuth")
            << QByteArrayList{"45", "up"} << int(S::Garbled) << 0.0 << 0;
        QTest::newRow("bad report") << QByteArrayList{"RPRT x"} << int(S::Garbled) << 0.0 << 0;
    }
    void positionAnswer()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(int, status);
        QFETCH(double, azimuth);
        QFETCH(int, error);
        PositionReader reader;
        PositionReader::Status last = PositionReader::Status::NeedMore;
        // One reader takes all the lines, as the meaning of the second depends on the first.
        for (const QByteArray &line : lines)
            last = reader.feed(line);
        QCOMPARE(int(last), status);
        if (last == PositionReader::Status::Position || last == PositionReader::Status::NeedMore)
            QCOMPARE(reader.azimuth(), azimuth);
        if (last == PositionReader::Status::Error)
            QCOMPARE(reader.error(), error);
    }

    // The scripted server answers, refuses, talks nonsense, falls silent, goes away and comes
    // back: the heading is known only while positions arrive.
    void followsAScriptedServer()
    {
        ScriptedServer server;
        QVERIFY(server.listen());
        double az = 10;
        // Captures az by reference, so each question gets the value of that moment. Anything but
        // "p" is refused and would keep the client from Reading.
        server.answer = [&](const QByteArray &line) -> QByteArray {
            if (line != "p")
                return "RPRT -1\n";
            return QByteArray::number(az, 'f', 6) + "\n0.000000\n";
        };
        HeadingClient client;
        client.setIntervals(50, 100, 300);
        client.setServer(loopback(server.port()));
        // Compared without waiting: the connection cannot complete until the event loop runs in
        // the next line.
        QCOMPARE(client.state(), State::Connecting);
        QTRY_COMPARE(client.heading(), std::optional<double>(10.0));
        QCOMPARE(client.state(), State::Reading);
        az = 370.5; // normalised into [0, 360)
        // 370.5 - 360 = 10.5.
        QTRY_COMPARE(client.heading(), std::optional<double>(10.5));
        for (const QByteArray &line : server.received)
            QCOMPARE(line, QByteArray("p")); // nothing but questions is sent

        // Takes effect at the next question on the same connection. A refusal is a state of its
        // own, apart from a server that cannot be understood.
        server.answer = [](const QByteArray &) -> QByteArray { return "RPRT -11\n"; };
        QTRY_COMPARE(client.state(), State::Refused);
        QVERIFY(!client.heading());
        QCOMPARE(client.problem(), QStringLiteral("RPRT -11"));

        server.answer = [](const QByteArray &) -> QByteArray { return "what?\n"; };
        QTRY_COMPARE(client.state(), State::Unreachable);
        QVERIFY(!client.heading());

        server.answer = [](const QByteArray &) -> QByteArray { return {}; }; // silence
        QTRY_COMPARE(client.state(), State::Unreachable);
        // The client recovers by itself, with no new call of setServer().
        server.answer = [&](const QByteArray &) -> QByteArray { return "77\n0\n"; };
        QTRY_COMPARE(client.heading(), std::optional<double>(77.0));

        // Read before close(), since the client keeps this address and the server must return on
        // it.
        const quint16 port = server.port();
        server.close();
        QTRY_COMPARE(client.state(), State::Unreachable);
        QVERIFY(!client.heading());
        QVERIFY(server.listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(client.heading(), std::optional<double>(77.0), 5000);

        // No address means off, and both state and heading change within the call.
        client.setServer(std::nullopt);
        QCOMPARE(client.state(), State::Off);
        QVERIFY(!client.heading());
    }

    // No server is started on the port, so the connection fails and the client must give a reason.
    void nobodyListening()
    {
        HeadingClient client;
        client.setIntervals(50, 100, 300);
        QSignalSpy states(&client, &HeadingClient::stateChanged);
        client.setServer(loopback(nettest::freeTcpPort()));
        QTRY_COMPARE(client.state(), State::Unreachable);
        QVERIFY(!client.heading());
        QVERIFY(!client.problem().isEmpty());
    }

    // Hamlib's dummy rotator turns slowly towards a commanded azimuth: the heading read follows
    // it step by step and ends where rotctl itself says the rotator is.
    void followsRotctldTurning()
    {
        if (!nettest::haveHamlib())
            QSKIP("rotctld / rotctl are not installed (Debian package libhamlib-utils)");
        nettest::Rotctld rotctld(nettest::freeTcpPort());
        QVERIFY(rotctld.start());
        HeadingClient client;
        client.setIntervals(100, 200, 2000);
        // Every heading reported while the rotator turns. Reports without a value are left out, so
        // only real positions are compared below.
        QList<double> seen;
        connect(&client, &HeadingClient::headingChanged, this, [&](std::optional<double> h) {
            if (h)
                seen << *h;
        });
        // Called after the connection above, so that the first heading is recorded too.
        client.setServer(loopback(rotctld.port()));
        QTRY_VERIFY_WITH_TIMEOUT(client.heading().has_value(), 5000);
        QCOMPARE(*client.heading(), 0.0);

        // A connection of its own, because the client only asks and never commands. The write goes
        // out when the event loop runs in the wait that follows.
        QTcpSocket command;
        command.connectToHost(QHostAddress::LocalHost, rotctld.port());
        QVERIFY(command.waitForConnected(2000));
        command.write("P 30 0\n");
        // Until the client has read the end of the turn: the simulated rotator passes 29.98 on
        // its way, and rotctld's own answer below must be compared with the end, not a step.
        QTRY_VERIFY_WITH_TIMEOUT(client.heading() && *client.heading() == 30.0, 20000);
        // Several headings on the way, each further than the last.
        QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
        // From 0 to 30 the turn does not cross north, so the numbers must rise strictly; a
        // repeated heading would fail as well.
        for (qsizetype i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i] > seen[i - 1]);
        // An independent reading through rotctl, which prints the azimuth on the first line.
        const QByteArray where = nettest::rotctl(rotctld.port(), {"p"});
        QCOMPARE(where.split('\n').value(0).toDouble(), *client.heading());

        rotctld.kill();
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), State::Unreachable, 5000);
        QVERIFY(!client.heading());
    }
};

// The sockets need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestHeadingClient)
#include "test_heading_client.moc"

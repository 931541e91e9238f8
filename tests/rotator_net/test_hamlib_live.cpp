// SPDX-License-Identifier: GPL-3.0-or-later
// Against Hamlib's own programs on loopback: Rotovia's Hamlib interface driving rotctld -m 1
// (point, stop, park at exit, the heading read back while the dummy rotator turns, rotctld killed
// and started again), and rotctl -m 2 driving Rotovia's rotator server down to a GS-232 rotator
// on a pseudo-terminal.

#include "net_test_support.h"

#include "rotator/io/qt_serial_port.h"
#include "rotator/net/network_services.h"
#include "tests/rotator_core/fakes.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace rotovia;

namespace
{

// A controller whose Hamlib interface is the real client, the other ports fakes.
struct HamlibController {
    explicit HamlibController(const QString &dir)
        : controller(state, {io, gs, easy, arswin, &client}, beeper, boxes, dir, '.'),
          services(controller, client)
    {
        controller.startUp();
    }
    RotoviaState state;
    fake::PortIo io;
    fake::SerialPort gs, easy;
    fake::ArswinBridge arswin;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    RotctlClient client;
    Controller controller;
    NetworkServices services;
};

// A rotator that is behind: a small server speaking rotctld's protocol that answers a point or
// stop command only when told to (in order), and records every command it received.
class SlowRotator
{
  public:
    SlowRotator()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            m_peer = m_server.nextPendingConnection();
            QObject::connect(m_peer, &QTcpSocket::readyRead, [this] {
                m_in += m_peer->readAll();
                for (qsizetype nl; (nl = m_in.indexOf('\n')) >= 0;) {
                    const QByteArray line = m_in.left(nl).trimmed();
                    m_in.remove(0, nl + 1);
                    if (line == "\\dump_state")
                        m_peer->write("1\n1\nmin_az=0.000000\nmax_az=360.000000\nmin_el=0.000000\n"
                                      "max_el=0.000000\nsouth_zero=0\nrot_type=Az\ndone\n");
                    else if (line == "p")
                        m_owed << "0.000000\n0.000000\n";
                    else {
                        commands << QString::fromLatin1(line);
                        m_owed << "RPRT 0\n";
                    }
                    if (line == "p" && m_owed.size() == 1)
                        answer(); // a question alone is answered at once
                }
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // Answers the oldest command still waiting.
    bool answer()
    {
        if (m_owed.isEmpty() || !m_peer)
            return false;
        m_peer->write(m_owed.takeFirst());
        return true;
    }
    QStringList commands; // P and S lines in the order they came

  private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_in;
    QList<QByteArray> m_owed;
};

// A rotator that takes `delayMs` to tell its position: records when each p came, whether one
// was still unanswered then, and when each answer left; the azimuth grows by one each answer.
class PositionRotator
{
  public:
    explicit PositionRotator(int delayMs)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        m_clock.start();
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, delayMs] {
            m_peer = m_server.nextPendingConnection();
            QObject::connect(m_peer, &QTcpSocket::readyRead, [this, delayMs] {
                m_in += m_peer->readAll();
                for (qsizetype nl; (nl = m_in.indexOf('\n')) >= 0;) {
                    const QByteArray line = m_in.left(nl).trimmed();
                    m_in.remove(0, nl + 1);
                    if (line == "\\dump_state") {
                        m_peer->write("1\n1\nmin_az=0.000000\nmax_az=360.000000\nmin_el=0.000000\n"
                                      "max_el=0.000000\nsouth_zero=0\nrot_type=Az\ndone\n");
                    } else if (line == "p") {
                        asked << m_clock.elapsed();
                        if (m_owed)
                            overlapping = true;
                        m_owed = true;
                        QTimer::singleShot(delayMs, m_peer, [this] {
                            m_owed = false;
                            answered << m_clock.elapsed();
                            m_peer->write(QByteArray::number(answered.size()) + ".000000\n0.0\n");
                        });
                    } else {
                        m_peer->write("RPRT 0\n");
                    }
                }
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<qint64> asked, answered; // ms since the start
    bool overlapping = false;      // a p came while one was unanswered

  private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_in;
    QElapsedTimer m_clock;
    bool m_owed = false;
};

// A second connection to rotctld: where the dummy rotator points now.
double rotctldAzimuth(quint16 port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(2000))
        return -1000;
    s.write("p\n");
    QByteArray answer;
    while (answer.count('\n') < 2 && s.waitForReadyRead(2000))
        answer += s.readAll();
    return answer.split('\n').value(0).toDouble();
}

} // namespace

class TestHamlibLive : public QObject
{
    Q_OBJECT
  private slots:
    void init()
    {
        if (!nettest::haveHamlib())
            QSKIP("rotctld / rotctl are not installed (Debian package libhamlib-utils)");
    }

    void clientAgainstRotctld()
    {
        nettest::Rotctld rotctld(nettest::freeTcpPort());
        QVERIFY(rotctld.start());
        RotctlClient client;
        QList<std::optional<double>> headings;
        QList<int> errors;
        client.onHeading = [&](std::optional<double> h) { headings << h; };
        client.onPointFailed = [&](int code) { errors << code; };
        client.setServer("127.0.0.1", rotctld.port());
        QVERIFY(QTest::qWaitFor([&] { return client.isReady(); }, 5000));
        QCOMPARE(client.range().min, -180.0);
        QCOMPARE(client.range().max, 450.0);

        // The heading is read back while the dummy rotator turns.
        client.point(40);
        QVERIFY(
            QTest::qWaitFor([&] { return !headings.isEmpty() && headings.last() > 2.0; }, 10000));
        const double moving = *headings.last();
        QVERIFY(QTest::qWaitFor([&] { return *headings.last() > moving; }, 5000));
        QVERIFY(errors.isEmpty());

        // STOP: the heading no longer changes.
        client.stop();
        QTest::qWait(1500);
        const double stopped = *headings.last();
        QTest::qWait(2200);
        QCOMPARE(*headings.last(), stopped);
        QVERIFY(stopped < 40);

        // rotctld refuses an azimuth outside its range: reported as failed.
        client.point(500);
        QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 3000));
        QCOMPARE(errors, QList<int>{-1});
        QVERIFY(client.isReady());
    }

    // The heading is asked as fast as the rotator answers: one p at a time, the next one soon
    // after the answer (not after a fixed period), never sooner than the floor between them,
    // and each answer reaches the controller's hook in order.
    void positionAskedAsFastAsAnswered()
    {
        PositionRotator rotator(200);
        RotctlClient client;
        QList<double> headings;
        client.onHeading = [&](std::optional<double> h) {
            if (h)
                headings << *h;
        };
        client.setServer("127.0.0.1", rotator.port());
        QVERIFY(QTest::qWaitFor([&] { return rotator.answered.size() >= 5; }, 10000));
        QTest::qWait(100);
        QVERIFY(!rotator.overlapping);
        for (qsizetype i = 1; i < rotator.asked.size(); ++i) {
            const qint64 gap = rotator.asked[i] - rotator.answered[i - 1];
            QVERIFY2(
                gap >= RotctlClient::PollIntervalMs - 5 && gap < 500,
                qPrintable(QStringLiteral("p %1 came %2 ms after the answer").arg(i).arg(gap)));
        }
        QVERIFY(headings.size() >= 5);
        for (qsizetype i = 0; i < headings.size(); ++i)
            QCOMPARE(headings[i], double(i + 1));
    }

    // A rotator that is behind gets only the newest azimuth: 10 000 point commands while one is
    // on its way reach it as that one and the newest; the replaced ones are told so. A stop
    // drops the command that waits and keeps its place.
    void newestPointWinsOnTheLink_data()
    {
        QTest::addColumn<bool>("stopAfter");
        QTest::addColumn<QStringList>("atOnce"); // what the rotator got while it was behind
        QTest::addColumn<QStringList>("atLast"); // and once it answered
        QTest::newRow("flood") << false << QStringList{"P 1.00 0"}
                               << QStringList{"P 1.00 0", "P 307.00 0"}; // 1 + 9999 % 359
        QTest::newRow("flood, then stop")
            << true << QStringList{"P 1.00 0", "S"} << QStringList{"P 1.00 0", "S"};
    }
    void newestPointWinsOnTheLink()
    {
        QFETCH(bool, stopAfter);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, atLast);
        SlowRotator rotator;
        RotctlClient client;
        client.setServer("127.0.0.1", rotator.port());
        QVERIFY(QTest::qWaitFor([&] { return client.isReady(); }, 5000));
        QMap<int, int> replies; // code -> how many
        int newestReply = 1;
        for (int i = 1; i <= 10000; ++i) {
            const bool newest = i == 10000;
            client.point(1 + (i - 1) % 359, [&replies, &newestReply, newest](int code) {
                ++replies[code];
                if (newest)
                    newestReply = code;
            });
        }
        if (stopAfter)
            client.stop();
        QVERIFY(QTest::qWaitFor([&] { return rotator.commands.size() >= atOnce.size(); }, 2000));
        QTest::qWait(100);
        QCOMPARE(rotator.commands, atOnce);
        QCOMPARE(replies.value(RprtRejected), stopAfter ? 9999 : 9998);
        // The rotator catches up: every command it got is answered in turn.
        for (int round = 0; round < 4; ++round) {
            rotator.answer();
            QTest::qWait(50);
        }
        QCOMPARE(rotator.commands, atLast);
        QCOMPARE(replies.value(RprtOk), stopAfter ? 1 : 2);
        QCOMPARE(newestReply, stopAfter ? RprtRejected : RprtOk);
        QVERIFY(client.isReady());
    }

    void rotctldKilledAndStartedAgain()
    {
        const quint16 port = nettest::freeTcpPort();
        auto rotctld = std::make_unique<nettest::Rotctld>(port);
        QVERIFY(rotctld->start());
        RotctlClient client;
        QList<bool> readiness;
        client.onReadyChanged = [&](bool r) { readiness << r; };
        client.setServer("127.0.0.1", port);
        QVERIFY(QTest::qWaitFor([&] { return client.isReady(); }, 5000));

        rotctld.reset(); // killed
        QVERIFY(QTest::qWaitFor([&] { return !client.isReady(); }, 4000));
        QTest::qWait(1500); // a few failed attempts
        QVERIFY(!client.isReady());

        rotctld = std::make_unique<nettest::Rotctld>(port);
        QVERIFY(rotctld->start());
        QVERIFY(QTest::qWaitFor([&] { return client.isReady(); }, 5000));
        QCOMPARE(readiness, (QList<bool>{true, false, true}));
    }

    void reconnectsOnceASecond()
    {
        // A server that closes every connection at once: each attempt shows up as one accept.
        QTcpServer closer;
        QVERIFY(closer.listen(QHostAddress::LocalHost, 0));
        int accepted = 0;
        connect(&closer, &QTcpServer::newConnection, &closer, [&] {
            while (QTcpSocket *s = closer.nextPendingConnection()) {
                ++accepted;
                s->close();
                s->deleteLater();
            }
        });
        RotctlClient client;
        client.setServer("127.0.0.1", closer.serverPort());
        QTest::qWait(3500);
        QVERIFY2(accepted >= 3 && accepted <= 5, qPrintable(QString::number(accepted)));
        QVERIFY(!client.isReady());
    }

    // gpredict's lines (P %.2f %.2f in a French locale, p, S) through Rotovia's server and its
    // Hamlib interface to an az-el dummy with a 180 degree elevation: Rotovia announces the
    // dummy's elevations, both angles reach the dummy, p tells both back.
    void gpredictThroughHamlibToAnAzElRotator()
    {
        nettest::Rotctld rotctld(nettest::freeTcpPort(),
                                 {"--set-conf=min_az=-180,max_az=540,max_el=180"});
        QVERIFY(rotctld.start());
        QTemporaryDir dir;
        HamlibController rig(dir.path());
        ControllerSettings &s = rig.state.Settings;
        s.CurrentInterface = InterfaceKind::Hamlib;
        s.HamlibPort = rotctld.port();
        const quint16 port = nettest::freeTcpPort();
        s.ServerPort = port;
        rig.services.apply();
        QVERIFY(rig.services.server());
        QVERIFY(QTest::qWaitFor([&] { return rig.client.isReady(); }, 5000));
        const QByteArray state = nettest::askRaw(port, "\\dump_state", 9);
        QVERIFY2(state.contains("\nmin_el=0.000000\nmax_el=180.000000\n"), state.constData());
        const auto theirs = [&] { return nettest::askRaw(rotctld.port(), "p", 2).split('\n'); };
        const auto ours = [&] { return nettest::askRaw(port, "p", 2).split('\n'); };

        QCOMPARE(nettest::askRaw(port, "P 10,00 20,00", 1), QByteArray("RPRT 0\n"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto p = theirs();
                return p.value(0).toDouble() == 10 && p.value(1).toDouble() == 20;
            },
            20000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto p = ours();
                return p.value(0).toDouble() == 10 && p.value(1).toDouble() == 20;
            },
            5000));
        // Past the zenith, then a stop: the dummy stays short of 100.
        QCOMPARE(nettest::askRaw(port, "P 10,00 100,00", 1), QByteArray("RPRT 0\n"));
        QVERIFY(QTest::qWaitFor([&] { return theirs().value(1).toDouble() > 21; }, 10000));
        QCOMPARE(nettest::askRaw(port, "S", 1), QByteArray("RPRT 0\n"));
        QTest::qWait(500);
        const double stopped = theirs().value(1).toDouble();
        QTest::qWait(1000);
        QCOMPARE(theirs().value(1).toDouble(), stopped);
        QVERIFY2(stopped > 20 && stopped < 100, qPrintable(QString::number(stopped)));
        // Beyond the dummy's elevations: refused by Rotovia itself, the dummy does not move.
        QCOMPARE(nettest::askRaw(port, "P 10,00 181,00", 1), QByteArray("RPRT -1\n"));
        QTest::qWait(500);
        QCOMPARE(theirs().value(1).toDouble(), stopped);
    }

    void controllerDrivesRotctldAndParksAtExit()
    {
        nettest::Rotctld rotctld(nettest::freeTcpPort());
        QVERIFY(rotctld.start());
        QTemporaryDir dir;
        HamlibController rig(dir.path());
        ControllerSettings &s = rig.state.Settings;
        s.CurrentInterface = InterfaceKind::Hamlib;
        s.HamlibPort = rotctld.port();
        s.ParkingInterface = int(InterfaceKind::Hamlib) + 1;
        s.ParkingAzimuth = 300;
        QSignalSpy headings(&rig.controller, &Controller::headingChanged);

        rig.controller.UpdateCaption();
        QVERIFY(rig.controller.Caption().endsWith(" / unreachable"));
        rig.services.apply();
        QVERIFY(QTest::qWaitFor([&] { return rig.client.isReady(); }, 5000));
        QVERIFY(!rig.controller.Caption().endsWith(" / unreachable"));

        rig.controller.SetEntryText("20");
        rig.controller.manClicked();
        QVERIFY(rig.controller.LampOn() || rig.controller.blinkTimer().isActive());
        // The readout follows the turning rotator; the lamp blinks until it is there.
        QVERIFY(QTest::qWaitFor([&] { return rig.controller.HeadingText().toInt() >= 17; }, 15000));
        QVERIFY(headings.size() >= 1);
        QVERIFY(QTest::qWaitFor([&] { return !rig.controller.blinkTimer().isActive(); }, 6000));
        QVERIFY(rig.controller.HeadingText().toInt() >= 17);
        QCOMPARE(rig.beeper.count, 0);

        // The exit: stop, then the parking command, written before the program ends.
        rig.controller.windowClosed({});
        rig.services.finish();
        const double first = rotctldAzimuth(rotctld.port());
        QTest::qWait(1200);
        const double second = rotctldAzimuth(rotctld.port());
        // Parking at 300 from below 20 turns westwards: through 0 downwards on the dummy's
        // scale or upwards towards 300, but never staying put.
        QVERIFY2(second != first, qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
    }

    void rotctlDrivesRotoviaDownToGs232()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        QTemporaryDir dir;
        RoadRig rig(dir.path(), pty.near());
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        QVERIFY(rig.services.server());

        int code = -1;
        nettest::rotctl(port, {"P", "123", "0"}, &code);
        QCOMPARE(code, 0);
        QCOMPARE(pty.readFar("\r"), QByteArray("W123\r"));
        QCOMPARE(rig.controller.azimuthDisplay(), "123");
        QVERIFY(!rig.controller.AutoDown());

        // No heading known (polling off): not available, never the last command as a position.
        QCOMPARE(nettest::askRaw(port, "p", 1), QByteArray("RPRT -11\n"));
        const QByteArray position = nettest::rotctl(port, {"p"});
        QVERIFY2(!position.startsWith("123"), position.constData());

        nettest::rotctl(port, {"K"});
        QCOMPARE(pty.readFar("\r"), QByteArray("W000\r"));
        nettest::rotctl(port, {"S"});
        QCOMPARE(pty.readFar("\r"), QByteArray("S\r"));

        const QByteArray info = nettest::rotctl(port, {"_"});
        QVERIFY2(info.contains("Rotovia"), info.constData());

        // Outside the announced range rotctl refuses by itself or we do: nothing on the wire.
        nettest::rotctl(port, {"P", "400", "0"});
        QCOMPARE(pty.readFar("\r", 300), QByteArray());
    }

    // Rotovia driving a GS-232 and rotctld driving a GS-232B (neither resets nor reports a
    // status): the same lines get the same bytes, decimal commas and CR line ends included, and
    // \dump_caps has rotctld's layout.
    void clientLinesAnswerAsRotctld()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair ours, theirs;
        QVERIFY(ours.start() && theirs.start());
        nettest::Rotctld rotctld(nettest::freeTcpPort(), {"-m", "603", "-r", theirs.near()});
        QVERIFY(rotctld.start());
        QTemporaryDir dir;
        RoadRig rig(dir.path(), ours.near());
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        QVERIFY(rig.services.server());
        const QList<QByteArray> lines = {
            "R 1",    "+R 1",          "s",         "+s", ";s", "\\get_status", "V 1 2",
            "+V 1 2", "P 180,00 0,00", "P 10,5 0\r"};
        for (const QByteArray &line : lines) {
            const QByteArray expected =
                nettest::askRaw(rotctld.port(), line, line[0] == '+' ? 2 : 1);
            QVERIFY2(expected.endsWith('\n'), line.constData());
            QCOMPARE(nettest::askRaw(port, line, line[0] == '+' ? 2 : 1), expected);
        }
        // \dump_caps: the same keys in the same order (rotctld's serial backend adds its speed).
        const auto keys = [](const QByteArray &dump) {
            QList<QByteArray> k;
            for (const QByteArray &l : dump.split('\n'))
                if (!l.startsWith("Serial speed:"))
                    k << l.left(l.indexOf(':') < 0 ? l.size() : l.indexOf(':'));
            return k;
        };
        const QByteArray theirsDump = nettest::askRaw(rotctld.port(), "\\dump_caps", 60, 3000);
        const QByteArray oursDump = nettest::askRaw(port, "\\dump_caps", 60, 3000);
        QVERIFY2(theirsDump.endsWith("RPRT 0\n"), theirsDump.constData());
        QCOMPARE(keys(oursDump), keys(theirsDump));
        QVERIFY(oursDump.contains("\nCan Reset:\t\tN\nCan Move:\t\tN\n"));
    }

    // Each protocol variant writes, for the same position and for a stop, exactly the bytes of
    // Hamlib's backend of that name (rotctld -m N on a pty is the judge).
    void variantBytesAsHamlib_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("variant");
        QTest::newRow("GS-232 (606)") << 606 << int(SerialVariant::Gs232);
        QTest::newRow("GS-232 Generic (602)") << 602 << int(SerialVariant::Gs232Generic);
        QTest::newRow("GS-232A (601)") << 601 << int(SerialVariant::Gs232A);
        QTest::newRow("GS-232B (603)") << 603 << int(SerialVariant::Gs232B);
        QTest::newRow("EasyComm I (201)") << 201 << int(SerialVariant::EasyCommI);
        QTest::newRow("EasyComm II (202)") << 202 << int(SerialVariant::EasyCommII);
    }
    void variantBytesAsHamlib()
    {
        QFETCH(int, model);
        QFETCH(int, variant);
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        nettest::Rotctld rotctld(nettest::freeTcpPort(),
                                 {"-m", QString::number(model), "-r", pty.near()});
        QVERIFY(rotctld.start());
        const QByteArray nothing("\x01"); // read until the line is quiet
        pty.readFar(nothing, 300);
        const bool gs = variant <= int(SerialVariant::Gs232B);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = gs ? InterfaceKind::GS232 : InterfaceKind::EasyComm;
        s.ComGs232 = s.ComEasyComm = 0;
        s.MinDeltaGs232 = s.MinDeltaEasyComm = 0;
        (gs ? s.Gs232Variant : s.EasyCommVariant) = SerialVariant(variant);
        fake::SerialPort &port = gs ? rig.gs : rig.easy;
        for (const QByteArray az :
             {"47", "46.5", "47.5", "0.4", "10.49", "123.25", "359.5", "359.96"}) {
            QCOMPARE(nettest::askRaw(rotctld.port(), "P " + az + " 0", 1), QByteArray("RPRT 0\n"));
            const QByteArray theirs = pty.readFar(nothing, 300);
            QVERIFY2(!theirs.isEmpty(), az.constData());
            port.wire.clear();
            QVERIFY(rig.controller.commandAzimuth(az.toDouble(), CommandSource::Server).sent());
            QCOMPARE(port.wire, theirs);
        }
        QCOMPARE(nettest::askRaw(rotctld.port(), "S", 1), QByteArray("RPRT 0\n"));
        const QByteArray theirStop = pty.readFar(nothing, 300);
        port.wire.clear();
        rig.controller.HaltRotator();
        QCOMPARE(port.wire, theirStop);
    }

    // With an elevation rotator set up, the variants that carry an elevation write both angles
    // exactly as Hamlib's backend does; Classic and an azimuth-only setup refuse an elevation and
    // write nothing.
    void elevationBytesAsHamlib_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("variant");
        QTest::newRow("GS-232B (603)") << 603 << int(SerialVariant::Gs232B);
        QTest::newRow("GS-232A (601)") << 601 << int(SerialVariant::Gs232A);
        QTest::newRow("EasyComm II (202)") << 202 << int(SerialVariant::EasyCommII);
        QTest::newRow("EasyComm I (201)") << 201 << int(SerialVariant::EasyCommI);
    }
    void elevationBytesAsHamlib()
    {
        QFETCH(int, model);
        QFETCH(int, variant);
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        nettest::Rotctld rotctld(nettest::freeTcpPort(),
                                 {"-m", QString::number(model), "-r", pty.near()});
        QVERIFY(rotctld.start());
        const QByteArray nothing("\x01"); // read until the line is quiet
        pty.readFar(nothing, 300);
        const bool gs = variant <= int(SerialVariant::Gs232B);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = gs ? InterfaceKind::GS232 : InterfaceKind::EasyComm;
        s.ComGs232 = s.ComEasyComm = 0;
        s.MinDeltaGs232 = s.MinDeltaEasyComm = 1;
        (gs ? s.Gs232Variant : s.EasyCommVariant) = SerialVariant(variant);
        fake::SerialPort &port = gs ? rig.gs : rig.easy;

        // Azimuth only (no elevation set up): an elevation is refused, nothing goes out.
        QVERIFY(!rig.controller.ElevationRange());
        port.wire.clear();
        QCOMPARE(rig.controller.commandPosition(120, 30, CommandSource::Server).code, RprtInvalid);
        QCOMPARE(port.wire, QByteArray());

        (gs ? s.Gs232ElevationMax : s.EasyCommElevationMax) = 90;
        QCOMPARE(rig.controller.ElevationRange(), (AngleRange{0, 90}));
        const QList<std::pair<QByteArray, QByteArray>> positions = {
            {"47", "0"},        {"47", "45"}, // the elevation alone moves: it goes out
            {"123.25", "12.5"}, {"200", "13.5"}, {"359.5", "89.96"}, {"0.4", "90"}};
        for (const auto &[az, el] : positions) {
            QCOMPARE(nettest::askRaw(rotctld.port(), "P " + az + " " + el, 1),
                     QByteArray("RPRT 0\n"));
            const QByteArray theirs = pty.readFar(nothing, 300);
            QVERIFY2(!theirs.isEmpty(), (az + " " + el).constData());
            port.wire.clear();
            QVERIFY(
                rig.controller.commandPosition(az.toDouble(), el.toDouble(), CommandSource::Server)
                    .sent());
            QCOMPARE(port.wire, theirs);
        }
        // Beyond the rotator's elevations: refused, nothing on the wire.
        for (const double el : {-1.0, 90.5, 180.0}) {
            port.wire.clear();
            QCOMPARE(rig.controller.commandPosition(10, el, CommandSource::Server).code,
                     RprtInvalid);
            QCOMPARE(port.wire, QByteArray());
        }
        // Classic has no elevation field: the setting does not make it an elevation rotator.
        (gs ? s.Gs232Variant : s.EasyCommVariant) = SerialVariant::Classic;
        QVERIFY(!rig.controller.ElevationRange());
    }

    // gpredict's own sequence (P %.2f %.2f under a French locale, p, S) against Rotovia driving a
    // simulated GS-232B on a pty: the controller turns at 6 degrees a second, answers C2 with
    // where it is and refuses what it does not know with ?>.
    void gpredictDrivesASimulatedGs232b()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        double position = 100, target = 100;
        bool refuseNext = false;
        QElapsedTimer moved;
        moved.start();
        QByteArray pending;
        QTimer controller; // the simulated controller
        controller.setInterval(20);
        QObject::connect(&controller, &QTimer::timeout, [&] {
            const double step = 6.0 * double(moved.restart()) / 1000.0;
            position += std::clamp(target - position, -step, step);
            pending += pty.readFar("\x01", 0);
            for (qsizetype cr; (cr = pending.indexOf('\r')) >= 0;) {
                const QByteArray line = pending.left(cr).trimmed();
                pending.remove(0, cr + 1);
                if (line.isEmpty())
                    continue;
                if (line == "C2")
                    pty.writeFar(
                        refuseNext
                            ? QByteArray("?>\r\n")
                            : "AZ=" + QByteArray::number(qRound(position)).rightJustified(3, '0') +
                                  "  EL=000\r\n");
                else if (line.startsWith('W') && line.size() == 8)
                    target = line.mid(1, 3).toDouble();
                else if (line == "S")
                    target = position;
                else
                    pty.writeFar("?>\r\n");
            }
        });
        controller.start();
        QTemporaryDir dir;
        RoadRig rig(dir.path(), pty.near());
        rig.state.Settings.Gs232Variant = SerialVariant::Gs232B;
        rig.state.Settings.PollGs232 = true;
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        const auto where = [&] {
            const QByteArray a = nettest::askRaw(port, "p", 2);
            return a.startsWith("RPRT") ? -1.0 : a.split('\n').value(0).toDouble();
        };
        // The heading is known before any command: the poll opens the port.
        QVERIFY(QTest::qWaitFor([&] { return qAbs(where() - 100) < 0.5; }, 4000));
        QCOMPARE(nettest::askRaw(port, "P 180,00 0,00", 1), QByteArray("RPRT 0\n"));
        QTest::qWait(2500);
        const double turning = where();
        QVERIFY2(turning > 104 && turning < 120, qPrintable(QString::number(turning)));
        QCOMPARE(nettest::askRaw(port, "S", 1), QByteArray("RPRT 0\n"));
        QTest::qWait(1500);
        const double stopped = where();
        QVERIFY2(stopped > turning && stopped < turning + 12, qPrintable(QString::number(stopped)));
        QTest::qWait(1500);
        const double later = where();
        QVERIFY2(qAbs(later - stopped) <= 1,
                 qPrintable(QStringLiteral("%1 then %2")
                                .arg(stopped)
                                .arg(later))); // it stays: read on after the stop
        // The same azimuth again goes out again.
        QCOMPARE(nettest::askRaw(port, "P 180,00 0,00", 1), QByteArray("RPRT 0\n"));
        QVERIFY(QTest::qWaitFor([&] { return where() > stopped + 3; }, 3000));
        // The controller starts refusing: an error for the client, said in the window.
        refuseNext = true;
        QVERIFY(
            QTest::qWaitFor([&] { return nettest::askRaw(port, "p", 1) == "RPRT -8\n"; }, 3000));
        QVERIFY(rig.controller.Status().contains("?>"));
        controller.stop();
    }

    // gpredict's sequence for an az-el rotator (P %.2f %.2f in a French locale, p, S) against
    // Rotovia driving a simulated GS-232B with a 0..180 elevation: both angles reach the
    // controller, both come back in p, an elevation beyond the rotator's goes nowhere.
    void gpredictDrivesAnAzElGs232b()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        double az = 170, el = 40, targetAz = 170, targetEl = 40;
        QElapsedTimer moved;
        moved.start();
        QByteArray pending;
        QList<QByteArray> received; // what reached the controller, the queries left out
        QTimer controller;          // the simulated controller: 6 degrees a second on both axes
        controller.setInterval(20);
        QObject::connect(&controller, &QTimer::timeout, [&] {
            const double step = 6.0 * double(moved.restart()) / 1000.0;
            az += std::clamp(targetAz - az, -step, step);
            el += std::clamp(targetEl - el, -step, step);
            pending += pty.readFar("\x01", 0);
            for (qsizetype cr; (cr = pending.indexOf('\r')) >= 0;) {
                const QByteArray line = pending.left(cr).trimmed();
                pending.remove(0, cr + 1);
                if (line.isEmpty())
                    continue;
                const auto ddd = [](double v) {
                    return QByteArray::number(qRound(v)).rightJustified(3, '0');
                };
                if (line == "C2") {
                    pty.writeFar("AZ=" + ddd(az) + "  EL=" + ddd(el) + "\r\n");
                    continue;
                }
                received << line;
                if (line.startsWith('W') && line.size() == 8) {
                    targetAz = line.mid(1, 3).toDouble();
                    targetEl = line.mid(5, 3).toDouble();
                } else if (line == "S") {
                    targetAz = az;
                    targetEl = el;
                } else
                    pty.writeFar("?>\r\n");
            }
        });
        controller.start();
        QTemporaryDir dir;
        RoadRig rig(dir.path(), pty.near());
        rig.state.Settings.Gs232Variant = SerialVariant::Gs232B;
        rig.state.Settings.Gs232ElevationMax = 180;
        rig.state.Settings.PollGs232 = true;
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        const QByteArray state = nettest::askRaw(port, "\\dump_state", 9);
        QVERIFY2(state.contains("\nmin_el=0.000000\nmax_el=180.000000\n"), state.constData());
        QVERIFY2(state.contains("rot_type=AzEl\n"), state.constData());
        const auto where = [&] {
            const QList<QByteArray> a = nettest::askRaw(port, "p", 2).split('\n');
            return std::pair(a.value(0).toDouble(), a.value(1).toDouble());
        };
        QVERIFY(QTest::qWaitFor([&] { return where() == std::pair(170.0, 40.0); }, 4000));

        QCOMPARE(nettest::askRaw(port, "P 180,00 45,00", 1), QByteArray("RPRT 0\n"));
        QVERIFY(QTest::qWaitFor([&] { return where() == std::pair(180.0, 45.0); }, 5000));
        // Past the zenith on a 180 degree elevation rotator.
        QCOMPARE(nettest::askRaw(port, "P 180,00 95,00", 1), QByteArray("RPRT 0\n"));
        QVERIFY(QTest::qWaitFor([&] { return where().second > 50; }, 3000));
        QCOMPARE(nettest::askRaw(port, "S", 1), QByteArray("RPRT 0\n"));
        QTest::qWait(300);
        // Beyond the rotator's elevations: refused, nothing goes out.
        QCOMPARE(nettest::askRaw(port, "P 180,00 181,00", 1), QByteArray("RPRT -1\n"));
        QCOMPARE(nettest::askRaw(port, "P 180,00 -1,00", 1), QByteArray("RPRT -1\n"));
        QTest::qWait(300);
        QCOMPARE(received, (QList<QByteArray>{"W180 045", "W180 095", "S"}));
        const auto [stoppedAz, stoppedEl] = where();
        QCOMPARE(stoppedAz, 180.0);
        QVERIFY2(stoppedEl > 50 && stoppedEl < 95, qPrintable(QString::number(stoppedEl)));
        controller.stop();
    }

    // The same failing inputs to rotctld directly and to Rotovia driving that rotctld: the same
    // answers, byte for byte.
    void failingInputsAnswerAsRotctld_data()
    {
        QTest::addColumn<QStringList>("rotctldOptions");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QByteArray>("answer"); // rotctld's, as Hamlib 4.5 gives it
        const QStringList half{"-C", "min_az=0,max_az=180"};
        QTest::newRow("outside a 0..180 rotator")
            << half << QByteArray("P 270 0") << 1 << QByteArray("RPRT -1\n");
        QTest::newRow("outside, extended")
            << half << QByteArray("+P 270 0") << 2 << QByteArray("set_pos: 270 0\nRPRT -1\n");
        QTest::newRow("far beyond")
            << half << QByteArray("P 999 0") << 1 << QByteArray("RPRT -1\n");
        QTest::newRow("negative") << half << QByteArray("P -10 0") << 1 << QByteArray("RPRT -1\n");
        QTest::newRow("not a number")
            << half << QByteArray("P abc 0") << 1 << QByteArray("RPRT -1\n");
        QTest::newRow("inside") << half << QByteArray("P 90 0") << 1 << QByteArray("RPRT 0\n");
        // GS-232B behind rotctld, its controller switched off (a line nobody answers).
        QTest::newRow("controller off, p") << QStringList{"-m", "603", "-r", "PTY"}
                                           << QByteArray("p") << 1 << QByteArray("RPRT -5\n");
    }
    void failingInputsAnswerAsRotctld()
    {
        QFETCH(QStringList, rotctldOptions);
        QFETCH(QByteArray, line);
        QFETCH(int, lines);
        QFETCH(QByteArray, answer);
        nettest::PtyPair pty;
        if (rotctldOptions.contains("PTY")) {
            if (QStandardPaths::findExecutable("socat").isEmpty())
                QSKIP("socat is not installed");
            QVERIFY(pty.start());
            rotctldOptions.replace(rotctldOptions.indexOf("PTY"), pty.near());
        }
        nettest::Rotctld rotctld(nettest::freeTcpPort(), rotctldOptions);
        QVERIFY(rotctld.start());
        QTemporaryDir dir;
        HamlibController rig(dir.path());
        ControllerSettings &s = rig.state.Settings;
        s.CurrentInterface = InterfaceKind::Hamlib;
        s.HamlibPort = rotctld.port();
        s.ServerPort = nettest::freeTcpPort();
        rig.services.apply();
        QVERIFY(QTest::qWaitFor([&] { return rig.client.isReady(); }, 5000));
        QVERIFY(rig.services.server());

        QCOMPARE(nettest::askRaw(rotctld.port(), line, lines), answer);
        // Rotovia's heading comes from its own questions to rotctld, once a second.
        QByteArray ours;
        (void)QTest::qWaitFor(
            [&] {
                ours = nettest::askRaw(s.ServerPort, line, lines);
                return ours == answer;
            },
            10000);
        QCOMPARE(ours, answer);
    }

    // rotctld stopped: every command that would need it is an I/O error (rotctl reports "IO
    // error" for an unreachable rotctld too), never RPRT 0 and never a made-up position; once
    // rotctld is back, commands work again.
    void rotctldStoppedAndRestarted_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("whileDown");
        QTest::addColumn<QByteArray>("whenBack");
        QTest::newRow("P") << QByteArray("P 10 0") << QByteArray("RPRT -6\n")
                           << QByteArray("RPRT 0\n");
        QTest::newRow("S") << QByteArray("S") << QByteArray("RPRT -6\n") << QByteArray("RPRT 0\n");
        QTest::newRow("K") << QByteArray("K") << QByteArray("RPRT -6\n") << QByteArray("RPRT 0\n");
        QTest::newRow("p") << QByteArray("p") << QByteArray("RPRT -6\n") << QByteArray("0.00\n");
    }
    void rotctldStoppedAndRestarted()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, whileDown);
        QFETCH(QByteArray, whenBack);
        const quint16 port = nettest::freeTcpPort();
        auto rotctld = std::make_unique<nettest::Rotctld>(port);
        QVERIFY(rotctld->start());
        QTemporaryDir dir;
        HamlibController rig(dir.path());
        ControllerSettings &s = rig.state.Settings;
        s.CurrentInterface = InterfaceKind::Hamlib;
        s.HamlibPort = port;
        s.ServerPort = nettest::freeTcpPort();
        rig.services.apply();
        QVERIFY(QTest::qWaitFor([&] { return rig.client.isReady(); }, 5000));
        QCOMPARE(nettest::askRaw(s.ServerPort, "P 0 0", 1), QByteArray("RPRT 0\n"));
        rotctld.reset();
        QVERIFY(QTest::qWaitFor([&] { return !rig.client.isReady(); }, 5000));
        QCOMPARE(nettest::askRaw(s.ServerPort, line, 1), whileDown);

        rotctld = std::make_unique<nettest::Rotctld>(port);
        QVERIFY(rotctld->start());
        QVERIFY(QTest::qWaitFor([&] { return rig.client.isReady(); }, 5000));
        QByteArray back;
        (void)QTest::qWaitFor(
            [&] {
                back = nettest::askRaw(s.ServerPort, line, 1);
                return back.startsWith(whenBack);
            },
            5000);
        QVERIFY2(back.startsWith(whenBack), back.constData());
    }

    // The serial port goes away (a USB adapter pulled): the commands that cannot go out are
    // I/O errors for the clients, and the position is no longer told.
    void serialPortGoneIsAnIoError()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        auto pty = std::make_unique<nettest::PtyPair>();
        QVERIFY(pty->start());
        QTemporaryDir dir;
        RoadRig rig(dir.path(), pty->near());
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        QCOMPARE(nettest::askRaw(port, "P 123 0", 1), QByteArray("RPRT 0\n"));
        QCOMPARE(pty->readFar("\r"), QByteArray("W123\r"));
        QCOMPARE(nettest::askRaw(port, "p", 1), QByteArray("RPRT -11\n")); // nothing read back
        pty.reset();                                                       // gone
        QTest::qWait(200);
        QCOMPARE(nettest::askRaw(port, "P 200 0", 1), QByteArray("RPRT -6\n"));
        QCOMPARE(nettest::askRaw(port, "P 210 0", 1), QByteArray("RPRT -6\n"));
        QCOMPARE(nettest::askRaw(port, "p", 1), QByteArray("RPRT -11\n"));
    }

    void pollsGs232HeadingWhenAsked()
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            QSKIP("socat is not installed");
        nettest::PtyPair pty;
        QVERIFY(pty.start());
        QTemporaryDir dir;
        RoadRig rig(dir.path(), pty.near());
        rig.state.Settings.PollGs232 = true;
        rig.controller.SetEntryText("200");
        rig.controller.manClicked();
        QCOMPARE(pty.readFar("\r"), QByteArray("W200\r"));
        rig.controller.headingPollTick();
        QCOMPARE(pty.readFar("\r"), QByteArray("C\r"));
        pty.writeFar("+0187\r\n");
        QTest::qWait(200);
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.HeadingText(), "187");
        // The controller goes on answering its queries (a silent one is unknown after a few).
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] { pty.writeFar("+0187\r\n"); });
        answering.start(300);
        const quint16 port = nettest::freeTcpPort();
        rig.state.Settings.ServerPort = port;
        rig.services.apply();
        const QByteArray p = nettest::rotctl(port, {"p"});
        QVERIFY2(p.startsWith("187.0"), p.constData());
    }

  private:
    // GS-232 on a pseudo-terminal through the real serial port.
    struct RoadRig {
        RoadRig(const QString &dir, const QString &device)
            : controller(state, {io, gs232, easy, arswin, &client}, beeper, boxes, dir, '.'),
              services(controller, client)
        {
            controller.startUp();
            ControllerSettings &s = state.Settings;
            s.CurrentInterface = InterfaceKind::GS232;
            s.ComGs232 = 0;
            s.ComDevice[0] = device;
            controller.ChannelOf(InterfaceKind::GS232)->SelectCom(0);
        }
        RotoviaState state;
        fake::PortIo io;
        QtSerialPortDevice gs232;
        fake::SerialPort easy;
        fake::ArswinBridge arswin;
        kv::CountingBeeper beeper;
        kv::RecordingMessageBoxes boxes;
        RotctlClient client;
        Controller controller;
        NetworkServices services;
    };
};

QTEST_GUILESS_MAIN(TestHamlibLive)
#include "test_hamlib_live.moc"

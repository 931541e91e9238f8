// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's rotator server under load, side by side with rotctld answering directly, in one run.
//
//   load:  Rotovia (Hamlib interface to rotctld -m 1) with 200 idle connections to its server
//          (more than its 64 places: they push one another out, never the working client) and
//          200 to rotctld, and a UDP flood of loggers' rotor commands (for another rotor name,
//          so they are read and left alone). A working client asks, interleaved: "p" of
//          Rotovia, "p" of rotctld directly, "P az 0" of Rotovia (answered with rotctld's own
//          answer) and "P az 0" of rotctld directly. Rotovia's added latency is the difference
//          of the two P medians.
//   flood: Rotovia's Hamlib link to a slow rotctld (a small server speaking rotctld's protocol,
//          answering each P after 20 ms) while 10 000 turn commands come in over UDP as fast as
//          they can be sent: how many P reach the rotator, and how long after the last command
//          the newest azimuth arrives there (the worst lag a flood leaves behind).
//
// Usage: bench_server_load [samples] [idle]   (default 2000 and 200; needs rotctld)

#include "common/effects.h"
#include "rotator/core/controller.h"
#include "rotator/net/network_services.h"
#include "rotator/net/rotctl_protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace rotovia;

namespace
{

class NoPortIo final : public PortIo
{
  public:
    std::uint16_t GetLPTPortAddress(int) override { return 0; }
    bool IsWinNT() override { return false; }
    void EnablePorts(std::uint16_t, std::uint16_t) override {}
    void DisablePorts(std::uint16_t, std::uint16_t) override {}
    void Outport(std::uint16_t, int) override {}
    void GetLastState(char *b, std::size_t n) override
    {
        if (n)
            b[0] = 0;
    }
};

class NoArswin final : public ArswinBridge
{
  public:
    PostResult post(std::int32_t) override { return PostResult::NotRunning; }
};

class NoSerial final : public SerialPort
{
  public:
    void setDevice(const QString &) override {}
    QString device() const override { return {}; }
    void setSpeedCode(int) override {}
    int speedCode() const override { return 0; }
    bool open() override { return false; }
    SerialOpenError lastOpenError() const override { return SerialOpenError::NoDevice; }
    void close() override {}
    bool isOpen() const override { return false; }
    void send(const QByteArray &) override {}
};

quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

int connectTo(quint16 port, int attempts = 50)
{
    for (int i = 0; i < attempts; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return fd;
        }
        ::close(fd);
        QThread::msleep(100);
    }
    return -1;
}

// Reads lines from fd until `lines` have come; the text, or empty after 5 s.
QByteArray readLines(int fd, int lines)
{
    QByteArray got;
    char c;
    // An error answer is one line whatever was asked.
    while (got.count('\n') < lines && !(got.startsWith("RPRT") && got.endsWith('\n'))) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0 || ::read(fd, &c, 1) != 1)
            return {};
        got += c;
    }
    return got;
}

// One line and its answer of `lines` lines, in milliseconds; -1 on failure. The answer goes to
// *answer when given.
double roundTrip(int fd, const QByteArray &line, int lines, QByteArray *answer = nullptr)
{
    QElapsedTimer t;
    t.start();
    if (::write(fd, line.constData(), size_t(line.size())) != line.size())
        return -1;
    const QByteArray got = readLines(fd, lines);
    if (got.isEmpty())
        return -1;
    if (answer)
        *answer = got;
    return double(t.nsecsElapsed()) / 1e6;
}

struct Stats {
    std::vector<double> ms;
    double at(double p) const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, size_t(p * double(s.size() - 1) + 0.5))];
    }
    void print(const char *name) const
    {
        std::printf("  %-46s median %.3f ms  p90 %.3f ms  p99 %.3f ms  worst %.3f ms\n", name,
                    at(0.5), at(0.9), at(0.99), at(1.0));
    }
};

// Rotovia with the Hamlib interface to rotctld at hamlibPort, its server on serverPort and the
// loggers' UDP on udpPort, on a thread of its own so that the measuring client can block.
class RotoviaThread : public QThread
{
  public:
    RotoviaThread(quint16 hamlibPort, quint16 serverPort, quint16 udpPort, QString rotorName)
        : m_hamlibPort(hamlibPort), m_serverPort(serverPort), m_udpPort(udpPort),
          m_rotorName(std::move(rotorName))
    {
    }
    std::atomic<bool> ready{false};

  protected:
    void run() override
    {
        QTemporaryDir dir;
        NoPortIo io;
        NoSerial gs232, easy;
        NoArswin arswin;
        RotctlClient hamlib;
        kv::CountingBeeper beeper;
        kv::RecordingMessageBoxes boxes;
        RotoviaState state;
        Controller controller(state, {io, gs232, easy, arswin, &hamlib}, beeper, boxes, dir.path(),
                              '.');
        ControllerSettings &s = state.Settings;
        s.CurrentInterface = InterfaceKind::Hamlib;
        s.HamlibPort = m_hamlibPort;
        s.MinDeltaHamlib = 0;
        s.ServerPort = m_serverPort;
        s.UdpPort = m_udpPort;
        s.RotorName = m_rotorName;
        NetworkServices services(controller, hamlib);
        services.apply();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { ready = hamlib.isReady(); });
        watch.start(20);
        exec();
        services.finish();
    }

  private:
    quint16 m_hamlibPort, m_serverPort, m_udpPort;
    QString m_rotorName;
};

QByteArray rotorCommand(const char *rotor, int azimuth)
{
    return "<N1MMRotor><rotor>" + QByteArray(rotor) + "</rotor><goazi>" +
           QByteArray::number(azimuth) +
           "</goazi><offset>0</offset><bidirectional>0"
           "</bidirectional><freqband>14</freqband></N1MMRotor>";
}

// A slow rotator behind a rotctld-protocol server: \dump_state, p, and each P answered after
// delayMs; records when each P arrived and its azimuth.
class SlowRotctld : public QThread
{
  public:
    explicit SlowRotctld(int delayMs) : m_delayMs(delayMs) {}
    std::atomic<quint16> port{0};
    std::mutex mutex;
    std::vector<std::pair<qint64, double>> points; // (ns since clock, azimuth)
    QElapsedTimer clock;

  protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port = server.serverPort();
        QTcpSocket *peer = nullptr;
        QByteArray buffer;
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                if (peer)
                    peer->deleteLater();
                peer = s;
                buffer.clear();
                QObject::connect(peer, &QTcpSocket::readyRead, [&, s] {
                    buffer += s->readAll();
                    for (qsizetype nl; (nl = buffer.indexOf('\n')) >= 0;) {
                        const QByteArray line = buffer.left(nl).trimmed();
                        buffer.remove(0, nl + 1);
                        if (line == "\\dump_state") {
                            s->write("1\n1\nmin_az=0.000000\nmax_az=360.000000\nmin_el=0.000000\n"
                                     "max_el=0.000000\nsouth_zero=0\nrot_type=Az\ndone\n");
                        } else if (line == "p") {
                            s->write("0.000000\n0.000000\n");
                        } else if (line.startsWith("P ")) {
                            {
                                const std::lock_guard<std::mutex> lock(mutex);
                                points.emplace_back(clock.nsecsElapsed(),
                                                    line.split(' ').value(1).toDouble());
                            }
                            QThread::msleep(ulong(m_delayMs)); // the rotator takes its time
                            s->write("RPRT 0\n");
                        } else {
                            s->write("RPRT 0\n");
                        }
                    }
                });
            }
        });
        exec();
    }

  private:
    int m_delayMs;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(20, atoi(argv[1])) : 2000;
    const int warmUp = 50;
    const int idleCount = argc > 2 ? std::max(0, atoi(argv[2])) : 200;

    // ---- load -------------------------------------------------------------------------------
    const quint16 rotctldPort = freePort();
    QProcess rotctld;
    rotctld.start("rotctld", {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(rotctldPort)});
    if (!rotctld.waitForStarted(5000)) {
        std::fprintf(stderr, "rotctld did not start (package libhamlib-utils)\n");
        return 1;
    }
    const int direct = connectTo(rotctldPort);
    const quint16 serverPort = freePort();
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    const quint16 udpPort = probe.localPort();
    probe.close();
    RotoviaThread rotovia(rotctldPort, serverPort, udpPort, QStringLiteral("Beam20"));
    rotovia.start();
    std::vector<int> idle;
    for (int i = 0; i < idleCount; ++i) {
        idle.push_back(connectTo(serverPort));
        idle.push_back(connectTo(rotctldPort));
    }
    const int working = connectTo(serverPort);
    QElapsedTimer wait;
    wait.start();
    while (!rotovia.ready && wait.elapsed() < 5000)
        QThread::msleep(10);
    if (direct < 0 || working < 0 || !rotovia.ready ||
        std::any_of(idle.begin(), idle.end(), [](int fd) { return fd < 0; })) {
        std::fprintf(stderr, "could not connect\n");
        return 1;
    }

    // Rotovia knows the heading once it has asked rotctld (once a second).
    for (QByteArray answer; wait.elapsed() < 10000 && !answer.endsWith("0.00\n");
         QThread::msleep(100))
        roundTrip(working, "p\n", 2, &answer);

    std::atomic<bool> flooding{true};
    std::atomic<long> sent{0};
    std::thread flooder([&] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(udpPort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const QByteArray d = rotorCommand("Beam40", 123);
        while (flooding) {
            if (::sendto(fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<sockaddr *>(&a),
                         sizeof a) > 0)
                ++sent;
        }
        ::close(fd);
    });

    Stats position, positionDirect, viaRotovia, viaRotctld;
    QElapsedTimer run;
    run.start();
    for (int i = 0; i < count + warmUp; ++i) {
        const QByteArray point = "P " + QByteArray::number(i % 2 ? 100 : 200) + " 0\n";
        QByteArray a1, a2;
        QByteArray a0, a3;
        const double p = roundTrip(working, "p\n", 2, &a0);
        const double pDirect = roundTrip(direct, "p\n", 2, &a3);
        const double ours = roundTrip(working, point, 1, &a1);
        const double theirs = roundTrip(direct, point, 1, &a2);
        if (p < 0 || pDirect < 0 || ours < 0 || theirs < 0 || a0.startsWith("RPRT") ||
            a3.startsWith("RPRT") || a1 != "RPRT 0\n" || a2 != "RPRT 0\n") {
            std::fprintf(stderr, "sample %d failed: %s / %s / %s\n", i, a0.constData(),
                         a1.constData(), a2.constData());
            flooding = false;
            flooder.join();
            rotovia.quit();
            rotovia.wait();
            return 1;
        }
        if (i >= warmUp) {
            position.ms.push_back(p);
            positionDirect.ms.push_back(pDirect);
            viaRotovia.ms.push_back(ours);
            viaRotctld.ms.push_back(theirs);
        }
    }
    const double seconds = double(run.elapsed()) / 1000;
    flooding = false;
    flooder.join();
    std::printf("Rotovia's server and rotctld with %d idle connections each and a UDP flood of "
                "Rotovia (%.0f datagrams/s), %d samples each, interleaved (after %d warm-up "
                "samples)\n",
                idleCount, double(sent) / seconds, count, warmUp);
    position.print("p on Rotovia's server");
    positionDirect.print("p on rotctld -m 1 directly");
    viaRotovia.print("P on Rotovia's server -> rotctld's RPRT 0");
    viaRotctld.print("P on rotctld -m 1 directly -> its RPRT 0");
    std::printf("  Rotovia adds %.3f ms to the median of rotctld's own path\n",
                viaRotovia.at(0.5) - viaRotctld.at(0.5));
    rotovia.quit();
    rotovia.wait();
    for (int fd : idle)
        ::close(fd);
    ::close(working);
    ::close(direct);
    rotctld.kill();
    rotctld.waitForFinished();

    // ---- flood ------------------------------------------------------------------------------
    SlowRotctld slow(20);
    slow.clock.start();
    slow.start();
    while (!slow.port)
        QThread::msleep(5);
    const quint16 floodUdp = udpPort;
    RotoviaThread follower(slow.port, 0, floodUdp, QString());
    follower.start();
    wait.restart();
    while (!follower.ready && wait.elapsed() < 5000)
        QThread::msleep(10);
    if (!follower.ready) {
        std::fprintf(stderr, "Rotovia did not reach the slow rotator\n");
        return 1;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(floodUdp);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int commands = 10000;
    for (int i = 0; i < commands - 1; ++i) {
        const QByteArray d = rotorCommand("Beam", 1 + i % 358);
        ::sendto(fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<sockaddr *>(&a),
                 sizeof a);
        if (i % 16 == 0)
            QThread::usleep(200); // the loopback queue drops datagrams beyond what it holds
    }
    // The newest, an azimuth no other command carries, once Rotovia has read what the
    // loopback queue kept of the flood (a full queue drops datagrams, this one too).
    // Just before it, one more, so that the newest finds a command on its way (the worst case).
    QThread::msleep(300);
    const QByteArray before = rotorCommand("Beam", 1);
    ::sendto(fd, before.constData(), size_t(before.size()), 0, reinterpret_cast<sockaddr *>(&a),
             sizeof a);
    QThread::usleep(500);
    const int newest = 359;
    const QByteArray newestCommand = rotorCommand("Beam", newest);
    const qint64 floodEnd = slow.clock.nsecsElapsed();
    ::sendto(fd, newestCommand.constData(), size_t(newestCommand.size()), 0,
             reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::close(fd);
    // Wait until the rotator has had nothing new for a second.
    size_t last = 0;
    for (;;) {
        QThread::msleep(1000);
        const std::lock_guard<std::mutex> lock(slow.mutex);
        if (slow.points.size() == last)
            break;
        last = slow.points.size();
    }
    std::vector<std::pair<qint64, double>> points;
    {
        const std::lock_guard<std::mutex> lock(slow.mutex);
        points = slow.points;
    }
    follower.quit();
    follower.wait();
    slow.quit();
    slow.wait();
    if (points.empty()) {
        std::fprintf(stderr, "no command reached the rotator\n");
        return 1;
    }
    const auto &[lastAt, lastAz] = points.back();
    std::printf("Flood of %d turn commands over UDP, rotator answering each P after 20 ms:\n",
                commands);
    std::printf("  P commands that reached the rotator: %zu\n", points.size());
    std::printf("  the last one carries azimuth %.0f (newest sent: %d)\n", lastAz, newest);
    std::printf("  it arrived %.1f ms after it was sent\n", double(lastAt - floodEnd) / 1e6);
    return lastAz == newest ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of Rotovia's Hamlib paths, measured side by side with Hamlib's own path in one run.
//
//   server:    "P az 0" written to Rotovia's rotator server (GS-232 interface on a socat pty) until
//              the CR of "Waaa" arrives at the far end of the pty.
//   keystroke: a keystroke in Kartovia's call-sign entry (search, selection, publication, link,
//              Rotovia's feed and dispatch, the Hamlib interface) until rotctld -m 1 acknowledges
//              the point command (RPRT 0 back in Rotovia).
//   hamlib:    "P az 0" written straight to rotctld -m 1 until its "RPRT 0": Hamlib's own path,
//              the same client code for every sample, interleaved with the two above.
//
// Prints median, p90, p99 and worst of each, and what Rotovia adds to Hamlib's median.
// Usage: bench_hamlib_latency [samples]   (default 1000; needs rotctld and socat)

#include "map/app/azimuth_window.h"
#include "map/app/kartovia_app.h"

#include "bench/bench_support.h"
#include "common/effects.h"
#include "rotator/core/controller.h"
#include "rotator/feed/azimuth_feed.h"
#include "rotator/feed/kartovia_launcher.h"
#include "rotator/io/qt_serial_port.h"
#include "rotator/net/network_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace rotovia;

namespace
{

class NoHelp final : public kartovia::HelpOpener
{
  public:
    bool open(const QString &) override { return true; }
};

class NoLauncher final : public KartoviaLauncher
{
  public:
    bool start() override { return false; }
    bool isRunning() const override { return false; }
};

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

quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// A blocking client on 127.0.0.1:port, without Nagle's delay, as rotctl is.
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

// Reads from fd until `until` has come; false after 5 s without it.
bool readUntil(int fd, char until, QByteArray *got = nullptr)
{
    char c;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        if (::read(fd, &c, 1) != 1)
            return false;
        if (got)
            *got += c;
        if (c == until)
            return true;
    }
}

// One "P az 0" to a rotctld-protocol server and its answer line, in milliseconds.
double hamlibRoundTrip(int fd, int az)
{
    const QByteArray line = "P " + QByteArray::number(az) + " 0\n";
    QElapsedTimer t;
    t.start();
    if (::write(fd, line.constData(), size_t(line.size())) != line.size() || !readUntil(fd, '\n'))
        return -1;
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
        std::printf("  %-44s median %.3f ms  p90 %.3f ms  p99 %.3f ms  worst %.3f ms\n", name,
                    at(0.5), at(0.9), at(0.99), at(1.0));
    }
};

// Rotovia with GS-232 on `device` and its rotator server on `port`, on a thread of its own so
// that the measuring client can block.
class RotoviaServerThread : public QThread
{
  public:
    RotoviaServerThread(QString device, quint16 port) : m_device(std::move(device)), m_port(port) {}

  protected:
    void run() override
    {
        QTemporaryDir dir;
        NoPortIo io;
        QtSerialPortDevice gs232, easy;
        NoArswin arswin;
        RotctlClient hamlib;
        kv::CountingBeeper beeper;
        kv::RecordingMessageBoxes boxes;
        RotoviaState state;
        Controller controller(state, {io, gs232, easy, arswin, &hamlib}, beeper, boxes, dir.path(),
                              '.');
        ControllerSettings &s = state.Settings;
        s.CurrentInterface = InterfaceKind::GS232;
        s.ComGs232 = 0;
        s.ComDevice[0] = m_device;
        s.MinDeltaGs232 = 0;
        s.ServerPort = m_port;
        gs232.setSpeedCode(12);
        NetworkServices services(controller, hamlib);
        services.apply();
        exec();
    }

  private:
    QString m_device;
    quint16 m_port;
};

} // namespace

int main(int argc, char **argv)
{
    const kvbench::PrivateRuntime runtime;
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    const int warmUp = 50;

    // Hamlib's dummy rotator.
    const quint16 rotctldPort = freePort();
    QProcess rotctld;
    rotctld.start("rotctld", {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(rotctldPort)});
    if (!rotctld.waitForStarted(5000)) {
        std::fprintf(stderr, "rotctld did not start (package libhamlib-utils)\n");
        return 1;
    }
    const int hamlibFd = connectTo(rotctldPort);

    // A GS-232 rotator on a pseudo-terminal.
    QTemporaryDir ptyDir;
    const QString near = ptyDir.filePath("near"), far = ptyDir.filePath("far");
    QProcess socat;
    socat.start("socat", {"pty,raw,echo=0,link=" + near, "pty,raw,echo=0,link=" + far});
    if (!socat.waitForStarted(5000) ||
        !QTest::qWaitFor([&] { return QFile::exists(near) && QFile::exists(far); }, 5000)) {
        std::fprintf(stderr, "socat did not make the pty pair\n");
        return 1;
    }
    const int farFd = ::open(QFile::encodeName(far).constData(), O_RDWR | O_NOCTTY);
    const quint16 serverPort = freePort();
    RotoviaServerThread rotovia(near, serverPort);
    rotovia.start();
    const int serverFd = connectTo(serverPort);
    if (hamlibFd < 0 || serverFd < 0 || farFd < 0) {
        std::fprintf(stderr, "could not connect\n");
        return 1;
    }

    // ---- server: P on Rotovia's server to the bytes on the pty, beside rotctld ----------------
    Stats server, serverAnswer, hamlib1;
    for (int i = 0; i < count + warmUp; ++i) {
        const int az = i % 2 ? 100 : 200;
        const QByteArray line = "P " + QByteArray::number(az) + " 0\n";
        QElapsedTimer t;
        t.start();
        QByteArray wire;
        if (::write(serverFd, line.constData(), size_t(line.size())) != line.size() ||
            !readUntil(farFd, '\r', &wire)) {
            std::fprintf(stderr, "sample %d: nothing on the pty\n", i);
            return 1;
        }
        const double toPty = double(t.nsecsElapsed()) / 1e6;
        if (!readUntil(serverFd, '\n'))
            return 1;
        const double answered = double(t.nsecsElapsed()) / 1e6;
        const double direct = hamlibRoundTrip(hamlibFd, az);
        if (direct < 0 || wire != "W" + QByteArray::number(az) + "\r")
            return 1;
        if (i >= warmUp) {
            server.ms.push_back(toPty);
            serverAnswer.ms.push_back(answered);
            hamlib1.ms.push_back(direct);
        }
    }
    rotovia.quit();
    rotovia.wait();

    // ---- keystroke in Kartovia to rotctld's acknowledgement, beside rotctld ------------------
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    NoHelp help;
    kartovia::KartoviaProgram kartovia(
        kartovia::KartoviaServices{beeper, boxes, help, QCoreApplication::applicationDirPath(),
                                   QLatin1Char(','), [] {}, QStringLiteral("Kartovia")});
    kartovia.createWindows({});
    kartovia::AzimuthWindow &azimuth = *kartovia.azimuth;
    azimuth.show();

    QTemporaryDir settingsDir;
    NoPortIo io;
    QtSerialPortDevice gs232, easy;
    NoArswin arswin;
    RotctlClient hamlib;
    RotoviaState state;
    Controller controller(state, {io, gs232, easy, arswin, &hamlib}, beeper, boxes,
                          settingsDir.path(), '.');
    NetworkServices services(controller, hamlib);
    state.Settings.CurrentInterface = InterfaceKind::Hamlib;
    state.Settings.HamlibPort = rotctldPort;
    state.Settings.MinDeltaHamlib = 0;
    services.apply();
    int acknowledged = 0;
    hamlib.onPointDone = [&acknowledged] { ++acknowledged; };
    NoLauncher launcher;
    AzimuthFeed feed(launcher);
    QElapsedTimer sample;
    qint64 fedAtNs = 0; // when Rotovia's feed had the value, within the sample
    QObject::connect(&feed, &AzimuthFeed::valueReceived, &controller, [&](const QString &text) {
        fedAtNs = sample.nsecsElapsed();
        controller.SetDisplayText(text);
        controller.SetEntryText(text);
    });
    controller.autoToggled(); // AUTO down: each published azimuth goes out
    feed.windowActivated();
    if (!QTest::qWaitFor([&] { return hamlib.isReady() && feed.isFeedLinkOpen(); }, 5000)) {
        std::fprintf(stderr, "Rotovia did not reach Kartovia and rotctld\n");
        return 1;
    }
    QLineEdit *entry = azimuth.callEdit;
    QTest::keyClicks(entry, QStringLiteral("F"));
    (void)QTest::qWaitFor([&] { return acknowledged > 0; }, 5000);

    Stats keystroke, toFeed, rotoviaAndHamlib, hamlib2;
    for (int i = 0; i < count + warmUp; ++i) {
        const int before = acknowledged;
        QElapsedTimer &t = sample;
        t.start();
        // "F" <-> "FG": France and Guadeloupe, 180 degrees or so apart from most places.
        QTest::keyClick(entry, i % 2 == 0 ? Qt::Key_G : Qt::Key_Backspace);
        while (acknowledged == before) {
            if (t.elapsed() > 5000) {
                std::fprintf(stderr, "keystroke %d: no acknowledgement within 5 s\n", i);
                return 1;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        const double ks = double(t.nsecsElapsed()) / 1e6;
        const double direct = hamlibRoundTrip(hamlibFd, i % 2 ? 100 : 200);
        if (i >= warmUp) {
            keystroke.ms.push_back(ks);
            toFeed.ms.push_back(double(fedAtNs) / 1e6);
            rotoviaAndHamlib.ms.push_back(ks - double(fedAtNs) / 1e6);
            hamlib2.ms.push_back(direct);
        }
    }

    std::printf("Hamlib paths, %d samples each, interleaved (after %d warm-up samples)\n", count,
                warmUp);
    server.print("P on Rotovia's server -> GS-232 bytes on pty");
    serverAnswer.print("P on Rotovia's server -> its RPRT 0");
    hamlib1.print("P on rotctld -m 1 -> its RPRT 0 (Hamlib)");
    std::printf("  Rotovia's server adds %.3f ms to Hamlib's median (to the pty bytes)\n",
                server.at(0.5) - hamlib1.at(0.5));
    keystroke.print("keystroke in Kartovia -> rotctld's RPRT 0");
    toFeed.print("  of which: keystroke -> value in Rotovia's feed");
    rotoviaAndHamlib.print("  of which: feed -> rotctld's RPRT 0");
    hamlib2.print("P on rotctld -m 1 -> its RPRT 0 (Hamlib)");
    std::printf("  Rotovia (feed to rotctld's answer) adds %.3f ms to Hamlib's median\n",
                rotoviaAndHamlib.at(0.5) - hamlib2.at(0.5));

    services.finish();
    ::close(hamlibFd);
    ::close(serverFd);
    ::close(farFd);
    socat.kill();
    socat.waitForFinished();
    rotctld.kill();
    rotctld.waitForFinished();
    return 0;
}

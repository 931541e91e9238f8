// SPDX-License-Identifier: GPL-3.0-or-later
// How far Kartovia's beam wedge runs behind the antenna, against Hamlib's simulated rotator
// (rotctld -m 1) read directly. A reference reader on a thread of its own asks rotctld "p" back to
// back (each answer as it comes) and keeps the trace of the rotator's azimuth over time; while a
// driver turns the rotator to and fro, Kartovia's heading client (the one the wedge follows) at
// its own poll rate, and beside it one polling once a second (the rate before), report headings.
// At every reference answer the wedge shows the last heading its client reported; its lag is the
// time since the reference trace passed that azimuth (interpolated between two reference
// answers): how long ago the antenna was where the wedge points. Median and worst of each, side by
// side.
//
// The path through Rotovia, in the same run: a real Rotovia (offscreen, its Hamlib interface on
// the same rotctld) serves the heading on its rotator server; a reader asks that server "p" back
// to back (what any client of Rotovia is told), and a second Kartovia heading client reads it
// there (what the wedge shows when it follows Rotovia). Their lag is taken against the same
// reference trace of rotctld itself.
//
// Usage: bench_heading_lag [seconds] [rotovia binary]   (default 60; needs rotctld)

#include "map/net/heading_client.h"

#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace
{

struct Sample {
    double t; // seconds on the common clock
    double az;
};

QElapsedTimer g_clock;
double now()
{
    return double(g_clock.nsecsElapsed()) / 1e9;
}

// The last time up to `t` at which the reference trace was at `az` (linear between answers; a
// rotator standing there was there at the later answer); NaN when it never was.
double passedAt(const std::vector<Sample> &trace, double az, double t)
{
    for (std::size_t i = trace.size(); i-- > 1;) {
        const Sample &b = trace[i];
        const Sample &a = trace[i - 1];
        if (b.t > t)
            continue;
        if ((a.az <= az && az <= b.az) || (b.az <= az && az <= a.az)) {
            if (b.az != a.az)
                return a.t + (az - a.az) / (b.az - a.az) * (b.t - a.t);
            return b.t; // standing there: it was there at the later answer
        }
    }
    return std::nan("");
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Asks `port` "p" back to back (each answer as it comes, 10 ms apart) into `trace` until `stop`.
void readBackToBack(quint16 port, std::vector<Sample> &trace, std::mutex &lock,
                    std::atomic<bool> &stop, std::atomic<long> &answers)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return;
    while (!stop) {
        s.write("p\n");
        s.waitForBytesWritten(1000);
        QByteArray lines;
        while (lines.count('\n') < 2 && s.waitForReadyRead(1000))
            lines += s.readAll();
        const double t = now();
        bool ok = false;
        const double az = lines.split('\n').value(0).trimmed().toDouble(&ok);
        if (ok) {
            const std::lock_guard<std::mutex> l(lock);
            trace.push_back({t, az});
            ++answers;
        } else if (s.state() != QAbstractSocket::ConnectedState) {
            return;
        }
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 60;
    g_clock.start();

    const quint16 port = freePort();
    QProcess rotctld;
    rotctld.start(QStringLiteral("rotctld"),
                  {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port)});
    if (!rotctld.waitForStarted(5000)) {
        std::fprintf(stderr, "rotctld did not start\n");
        return 1;
    }
    QThread::msleep(500);

    // Rotovia with its Hamlib interface on that rotctld and its server on a port of its own.
    const QString rotoviaBin =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ROTOVIA_BIN);
    const quint16 rotoviaPort = freePort();
    QTemporaryDir home;
    {
        QFile ini(home.filePath(QStringLiteral("Rotovia.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return 1;
        ini.write(QStringLiteral("ANT=HAMLIB\r\nHAMLIB_HOST=127.0.0.1\r\nHAMLIB_PORT=%1\r\n"
                                 "SERVER_PORT=%2\r\n")
                      .arg(port)
                      .arg(rotoviaPort)
                      .toLatin1());
    }
    QProcess rotovia;
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KV_SETTINGS_DIR"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("HOME"), home.path());
        rotovia.setProcessEnvironment(env);
    }
    rotovia.start(rotoviaBin, QStringList{});
    if (!rotovia.waitForStarted(5000)) {
        std::fprintf(stderr, "Rotovia did not start\n");
        return 1;
    }
    QThread::msleep(2000);
    std::vector<Sample> viaRotovia;
    std::atomic<long> viaAnswers{0};

    // The reference: "p" back to back on a connection of its own.
    std::vector<Sample> trace;
    std::mutex traceLock;
    std::atomic<bool> stop{false};
    std::atomic<long> referenceAnswers{0};
    QThread *reference =
        QThread::create([&] { readBackToBack(port, trace, traceLock, stop, referenceAnswers); });
    reference->start();
    QThread *rotoviaReader = QThread::create(
        [&] { readBackToBack(rotoviaPort, viaRotovia, traceLock, stop, viaAnswers); });
    rotoviaReader->start();

    // The driver: to 200 and back to 100, again and again (the dummy turns 6 degrees a second).
    QTcpSocket driver;
    driver.connectToHost(QHostAddress::LocalHost, port);
    driver.waitForConnected(3000);
    bool up = true;
    auto turn = [&] {
        driver.write(up ? "P 200 0\n" : "P 100 0\n");
        up = !up;
    };
    turn();
    QObject::connect(&driver, &QTcpSocket::readyRead, &driver, [&] { driver.readAll(); });
    QTimer turner;
    QObject::connect(&turner, &QTimer::timeout, &driver, turn);

    struct Client {
        explicit Client(const char *n) : name(n) {}
        const char *name;
        kartovia::HeadingClient client;
        std::vector<Sample> seen;
    };
    Client fast("Kartovia's heading client");
    Client slow("once a second (before)");
    slow.client.setIntervals(1000, 3000, 3000);
    Client throughRotovia("Kartovia's client via Rotovia");
    for (Client *c : {&fast, &slow, &throughRotovia}) {
        QObject::connect(&c->client, &kartovia::HeadingClient::headingChanged, &app,
                         [c](std::optional<double> h) {
                             if (h)
                                 c->seen.push_back({now(), *h});
                         });
        c->client.setServer(kartovia::RotatorAddress{QStringLiteral("127.0.0.1"),
                                                     c == &throughRotovia ? rotoviaPort : port});
    }
    // A new target every 20 s keeps it moving both ways.
    turner.start(20000);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    stop = true;
    reference->wait();
    delete reference;
    rotoviaReader->wait();
    delete rotoviaReader;
    const long rss = kvbench::residentKb();
    rotovia.terminate(); // its end also ends the Kartovia it started
    rotovia.waitForFinished(5000);
    rotctld.terminate();
    rotctld.waitForFinished(3000);

    std::printf("bench_heading_lag: %d s, rotctld -m 1 (Hamlib) on loopback, %ld reference "
                "answers (%.0f a second)\n",
                seconds, long(referenceAnswers), double(referenceAnswers) / seconds);
    const std::lock_guard<std::mutex> l(traceLock);
    Client reader("Rotovia's server, p back to back");
    reader.seen = viaRotovia;
    std::printf("  Rotovia's server answered %ld p (%.0f a second)\n", long(viaAnswers),
                double(viaAnswers) / seconds);
    for (Client *c : {&reader, &throughRotovia, &fast, &slow}) {
        // At every reference answer, the wedge shows the client's last heading: how long ago
        // the rotator was there.
        std::vector<double> lags;
        std::vector<double> turning; // the instants at which the rotator was moving
        std::size_t k = 0;
        for (std::size_t j = 1; j < trace.size(); ++j) {
            const Sample &r = trace[j];
            while (k < c->seen.size() && c->seen[k].t <= r.t)
                ++k;
            if (k == 0 || r.t < trace.front().t + 1.0)
                continue;
            const double t0 = passedAt(trace, c->seen[k - 1].az, r.t);
            if (!std::isfinite(t0))
                continue;
            lags.push_back((r.t - t0) * 1000.0);
            if (r.az != trace[j - 1].az)
                turning.push_back(lags.back());
        }
        if (lags.empty()) {
            std::printf("  %-28s no headings\n", c->name);
            continue;
        }
        std::printf("  %-28s %zu instants, lag median %.0f ms, p90 %.0f ms, max %.0f ms\n", c->name,
                    lags.size(), kvbench::percentile(lags, 0.5), kvbench::percentile(lags, 0.9),
                    *std::max_element(lags.begin(), lags.end()));
        if (!turning.empty())
            std::printf("  %-28s while turning (%zu): median %.0f ms, max %.0f ms\n", "",
                        turning.size(), kvbench::percentile(turning, 0.5),
                        *std::max_element(turning.begin(), turning.end()));
    }
    std::printf("  resident memory of this process: %ld kB\n", rss);
    return 0;
}

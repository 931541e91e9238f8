// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's azimuth window under a flood of cluster spots, all on loopback, one process:
// the program's windows (offscreen) with a DX cluster on a thread of its own that sends spot
// lines at a steady rate, and WSJT-X's UDP port on. In each phase, every 100 ms, it posts one
// synthetic key press to the call-sign entry ("5" after "F": a new
// selection that moves the DX marker on the map) and times it to the end of the next paint of
// the map view that begins after the key was handled (input-to-paint). Then it sends a WSJT-X
// Status with a new DX grid and times it to the azimuth in a link client's hands (and to the
// window's listener reading it), and sets the entry back to "F". The resident memory (VmRSS) is
// read every 5 s.
//
// Phases, each <seconds> long (default 60): no spots (the baseline), 10 000 spots a minute (the
// goal's rate), 100 000 a minute (ten minutes of the goal's spots in one), 10 000 a minute
// again, and 10 000 a minute with every spot at a place of its own (a locator in each comment:
// no spot covers another, the map's worst case). The spot lines come from the server's own
// table of calls (20 prefixes of many countries, every band), each call new, so the store
// really fills and drops.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_spot_flood [seconds per phase]

#include "map/app/azimuth_window.h"
#include "map/app/kartovia_app.h"
#include "map/app/map_view.h"
#include "map/app/spots_hookup.h"
#include "map/spots/cluster_client.h"

#include "bench/bench_support.h"
#include "common/effects.h"
#include "link/link_client.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace
{

class NoHelp final : public kartovia::HelpOpener
{
  public:
    bool open(const QString &) override { return true; }
};

// One spot line of the standard form; `n` makes the call new each time. The calls fall on about
// 200 places (20 prefixes, 10 call areas), a third of the spots on a locator's; with
// `ownPlace`, each spot has a locator of its own in the comment (the worst case for the map).
QByteArray spotLine(quint64 n, bool ownPlace)
{
    static const char *prefixes[] = {"JA", "W", "VK", "F",  "DL", "PY", "ZS", "UA", "VE", "LU",
                                     "EA", "I", "G",  "ZL", "BY", "VU", "OH", "SM", "CE", "KH6"};
    static const double kHz[] = {1830, 3525, 7025, 10120, 14025, 18080, 21025, 24900, 28025, 50110};
    QByteArray call = QByteArray(prefixes[n % 20]) + QByteArray::number(n % 10);
    for (quint64 rest = n / 10, i = 0; i < 3; ++i, rest /= 26)
        call += char('A' + rest % 26);
    QByteArray comment = n % 3 == 0 ? "FT8 JN18<>QF56" : "CW 599";
    if (ownPlace) // 18 x 18 fields of 100 squares: 32 400 places
        comment = "FT8 " + QByteArray(1, char('A' + n % 18)) +
                  QByteArray(1, char('A' + n / 18 % 18)) + QByteArray::number(n / 324 % 10) +
                  QByteArray::number(n / 3240 % 10);
    return "DX de W3LPL:     " + QByteArray::number(kHz[n % 10] + double(n % 7), 'f', 1) + "  " +
           call.leftJustified(12, ' ') + " " + comment.leftJustified(30, ' ') + " " +
           QByteArray::number(1000 + n % 1200).rightJustified(4, '0') + "Z\r\n";
}

// The cluster: accepts the client, asks for the call, then sends spot lines at `perMinute`,
// in small batches every 20 ms, on its own thread.
class Cluster : public QObject
{
  public:
    std::atomic<int> perMinute{0};
    std::atomic<bool> ownPlaces{false};
    std::atomic<quint64> sent{0};
    std::atomic<quint16> port{0};

    void begin()
    {
        m_server = new QTcpServer(this);
        m_server->listen(QHostAddress::LocalHost, 0);
        port = m_server->serverPort();
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            m_peer = m_server->nextPendingConnection();
            m_peer->write("login: ");
            connect(m_peer, &QTcpSocket::readyRead, m_peer, [this] { m_peer->readAll(); });
        });
        m_timer = new QTimer(this);
        m_timer->setInterval(20);
        connect(m_timer, &QTimer::timeout, this, &Cluster::tick);
        m_clock.start();
        m_timer->start();
    }

  private:
    void tick()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e9;
        m_due += perMinute.load() / 60.0 * (now - m_last);
        m_last = now;
        if (!m_peer) {
            m_due = 0;
            return;
        }
        QByteArray batch;
        while (m_due >= 1) {
            batch += spotLine(m_next++, ownPlaces);
            m_due -= 1;
        }
        if (!batch.isEmpty()) {
            m_peer->write(batch);
            sent += quint64(batch.count('\n'));
        }
    }

    QTcpServer *m_server = nullptr;
    QTcpSocket *m_peer = nullptr;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_due = 0;
    quint64 m_next = 0;
};

// WSJT-X's Status (schema 3, as WSJT-X 2.x sends it) with a DX call and grid.
QByteArray statusDatagram(const QByteArray &dxCall, const QByteArray &dxGrid)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << quint32(0xadbccbda) << quint32(3) << quint32(1) << QByteArray("WSJT-X")
        << quint64(14074000) << QByteArray("FT8") << dxCall << QByteArray("-10")
        << QByteArray("FT8") << true << false << false << quint32(1500) << quint32(1500)
        << QByteArray("F4ABC") << QByteArray("JN18") << dxGrid;
    return b;
}

// Marks the end of each paint of the map view: the paint is run from here, and its end timed.
class PaintWatch : public QObject
{
  public:
    QElapsedTimer clock;
    qint64 keyHandledNs = -1; // when the last key reached the entry
    qint64 paintEndNs = -1;   // end of the first paint that began after it
    int paints = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            keyHandledNs = clock.nsecsElapsed();
            paintEndNs = -1;
            return false;
        }
        if (e->type() == QEvent::Paint) {
            const qint64 began = clock.nsecsElapsed();
            watched->event(e); // QObject::event is public; the widget's own runs
            ++paints;
            if (keyHandledNs >= 0 && began >= keyHandledNs && paintEndNs < 0)
                paintEndNs = clock.nsecsElapsed();
            return true;
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    const kvbench::PrivateRuntime runtime;
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 60;

    QThread clusterThread;
    Cluster cluster;
    cluster.moveToThread(&clusterThread);
    clusterThread.start();
    QMetaObject::invokeMethod(&cluster, [&cluster] { cluster.begin(); });
    while (cluster.port == 0)
        QThread::msleep(5);
    quint16 wsjtxPort = 0;
    {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        wsjtxPort = probe.localPort();
    }

    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    NoHelp help;
    kartovia::KartoviaProgram program(
        kartovia::KartoviaServices{beeper, boxes, help, QCoreApplication::applicationDirPath(),
                                   QLatin1Char(','), [] {}, QStringLiteral("Kartovia")});
    program.state.Spots.ClusterHost = QStringLiteral("127.0.0.1");
    program.state.Spots.ClusterPort = cluster.port;
    program.state.Spots.ClusterCall = QStringLiteral("F4ABC");
    program.state.Spots.WsjtxUdp = wsjtxPort;
    program.createWindows({});
    kartovia::AzimuthWindow &azimuth = *program.azimuth;
    azimuth.resize(1000, 900);
    azimuth.show();
    auto *hookup = azimuth.findChild<kartovia::SpotsHookup *>(QStringLiteral("spotsHookup"));
    if (!hookup || !hookup->wsjtx().listening()) {
        std::fprintf(stderr, "the spots are not on in the window\n");
        return 1;
    }

    PaintWatch watch;
    watch.clock.start();
    azimuth.mapImage->installEventFilter(&watch);
    azimuth.callEdit->installEventFilter(&watch);

    kv::LinkClient client;
    int blocks = 0;
    QObject::connect(&client, &kv::LinkClient::dataReceived, [&blocks] { ++blocks; });
    client.open(QStringLiteral("Kartovia"));
    QElapsedTimer wait;
    wait.start();
    auto pumpUntil = [](const std::function<bool()> &done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    };
    if (!pumpUntil([&] { return blocks > 0 && client.isOpen(); }, 5000)) {
        std::fprintf(stderr, "the link did not open\n");
        return 1;
    }
    if (!pumpUntil(
            [&] {
                return hookup->cluster().state() ==
                       kartovia::spots::ClusterClient::State::Connected;
            },
            5000)) {
        std::fprintf(stderr, "the window did not connect to the cluster\n");
        return 1;
    }
    azimuth.callEdit->setFocus();
    azimuth.callEdit->setText(QStringLiteral("F"));
    pumpUntil([] { return false; }, 500);

    QUdpSocket wsjtx;
    // When the window's listener has read the Status (its signal), from the send.
    QElapsedTimer *statusClock = nullptr;
    qint64 readNs = 0;
    QObject::connect(&hookup->wsjtx(), &kartovia::spots::WsjtxListener::dxStation, &app,
                     [&](const QString &, const QString &, const QString &) {
                         if (statusClock)
                             readNs = statusClock->nsecsElapsed();
                     });
    std::printf("phase          spots/min  received  stored  keys  key->paint median  p95     worst"
                "     Status->azimuth median  p95      (read median)  RSS start -> end (MB)\n");
    const int rates[] = {0, 10000, 100000, 10000, 10000};
    const char *names[] = {"no spots", "goal rate", "10x goal", "goal again", "own places"};
    int statusIndex = 0;
    bool failed = false;
    for (int phase = 0; phase < 5; ++phase) {
        cluster.perMinute = rates[phase];
        cluster.ownPlaces = phase == 4;
        const quint64 receivedBefore = hookup->cluster().spotCount();
        std::vector<double> keyMs;
        std::vector<double> statusMs;
        std::vector<double> readMs;
        std::vector<long> rss{kvbench::residentKb()};
        QElapsedTimer phaseClock;
        phaseClock.start();
        qint64 nextRss = 5000;
        while (phaseClock.elapsed() < seconds * 1000) {
            // A key press and its paint.
            const Qt::Key key = Qt::Key_5;
            const QString text = QStringLiteral("5");
            const qint64 posted = watch.clock.nsecsElapsed();
            watch.keyHandledNs = -1;
            watch.paintEndNs = -1;
            QCoreApplication::postEvent(azimuth.callEdit,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(
                azimuth.callEdit, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
            if (pumpUntil([&] { return watch.paintEndNs >= 0; }, 5000)) {
                keyMs.push_back(double(watch.paintEndNs - posted) / 1e6);
            } else {
                std::fprintf(stderr, "a key press was not followed by a paint within 5 s\n");
                failed = true;
            }
            // A Status and the azimuth in the link client's hands.
            const int before = blocks;
            const QByteArray grid = statusIndex++ % 2 == 0 ? "QF56" : "PM95";
            QElapsedTimer t;
            t.start();
            statusClock = &t;
            wsjtx.writeDatagram(statusDatagram("VK2XYZ", grid), QHostAddress::LocalHost, wsjtxPort);
            if (pumpUntil([&] { return blocks > before; }, 5000)) {
                statusMs.push_back(double(t.nsecsElapsed()) / 1e6);
                readMs.push_back(double(readNs) / 1e6);
            } else {
                std::fprintf(stderr, "a Status brought no azimuth within 5 s\n");
                failed = true;
            }
            statusClock = nullptr;
            // Back to "F" for the next key (a selection too, not timed); then the rest of the
            // 100 ms, the program running as usual.
            azimuth.callEdit->setText(QStringLiteral("F"));
            const qint64 until = (phaseClock.elapsed() / 100 + 1) * 100;
            pumpUntil([&] { return phaseClock.elapsed() >= until; }, 1000);
            if (phaseClock.elapsed() >= nextRss) {
                rss.push_back(kvbench::residentKb());
                nextRss += 5000;
            }
        }
        rss.push_back(kvbench::residentKb());
        std::printf("%-14s %9d  %8llu  %6zu  %4zu  %8.2f ms %7.2f ms %7.2f ms  %8.3f ms %7.3f ms"
                    "  (%7.3f ms)   %.1f -> %.1f\n",
                    names[phase], rates[phase],
                    (unsigned long long)(hookup->cluster().spotCount() - receivedBefore),
                    hookup->store().spots().size(), keyMs.size(), kvbench::percentile(keyMs, 0.5),
                    kvbench::percentile(keyMs, 0.95), kvbench::percentile(keyMs, 1.0),
                    kvbench::percentile(statusMs, 0.5), kvbench::percentile(statusMs, 0.95),
                    kvbench::percentile(readMs, 0.5), double(rss.front()) / 1024.0,
                    double(rss.back()) / 1024.0);
        std::printf("  RSS every 5 s (MB):");
        for (long kb : rss)
            std::printf(" %.1f", double(kb) / 1024.0);
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("cluster: %llu lines sent, %llu spots read, %llu malformed, %llu dropped as "
                "oldest; map view painted %d times\n",
                (unsigned long long)cluster.sent.load(),
                (unsigned long long)hookup->cluster().spotCount(),
                (unsigned long long)hookup->cluster().malformedCount(),
                (unsigned long long)hookup->store().droppedOldest(), watch.paints);
    cluster.perMinute = 0;
    client.close();
    clusterThread.quit();
    clusterThread.wait();
    return failed ? 1 : 0;
}

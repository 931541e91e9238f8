// SPDX-License-Identifier: GPL-3.0-or-later
// Spots under load, all on loopback:
//  1. a local cluster sends 10 000 spot lines as fast as the socket takes them; the client reads,
//     parses and places them (the real catalogue and Debian's cty.dat) into a store of 2000;
//     time per round and resident memory after each round (memory must stay flat);
//  2. WSJT-X's Status datagram with a DX call and grid, from the send to the station's azimuth
//     (the listener's signal, the locator placed and measured), median over 300 datagrams;
//  3. painting the overlay of a full store (2000 spots, labels) at 1000 x 1000 pixels, median.
// Usage: bench_spots [rounds, default 5]

#include "bench/bench_support.h"
#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/working_list.h"
#include "map/spots/cluster_client.h"
#include "map/spots/spot_store.h"
#include "map/spots/wsjtx_listener.h"
#include "map/spots_view/spot_overlay.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kartovia;
using namespace kartovia::spots;

namespace
{

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// 10 000 different spot lines: calls from many countries, all bands, some with locators.
QByteArray spotLines(int round)
{
    static const char *prefixes[] = {"JA", "W", "VK", "F",  "DL", "PY", "ZS", "UA", "VE", "LU",
                                     "EA", "I", "G",  "ZL", "BY", "VU", "OH", "SM", "CE", "KH6"};
    static const double kHz[] = {1830, 3525, 7025, 10120, 14025, 18080, 21025, 24900, 28025, 50110};
    QByteArray out;
    for (int i = 0; i < 10000; ++i) {
        const QByteArray call = QByteArray(prefixes[i % 20]) + QByteArray::number(i % 10) +
                                QByteArray(1, char('A' + (i / 10) % 26)) +
                                QByteArray(1, char('A' + (i / 260 + round) % 26)) +
                                QByteArray(1, char('A' + (i / 6760) % 26));
        const QByteArray comment = i % 3 == 0 ? "FT8 JN18<>QF56" : "CW 599";
        out += "DX de W3LPL:     " + QByteArray::number(kHz[i % 10] + (i % 7), 'f', 1) + "  " +
               call.leftJustified(12, ' ') + " " + comment.leftJustified(30, ' ') + " 1234Z\r\n";
    }
    return out;
}

QByteArray statusDatagram(int i)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << quint32(0xadbccbda) << quint32(3) << quint32(1) << QByteArray("WSJT-X")
        << quint64(14074000) << QByteArray("FT8") << QByteArray("K1ABC") + QByteArray::number(i)
        << QByteArray("-10") << QByteArray("FT8") << true << false << false << quint32(1500)
        << quint32(1500) << QByteArray("F4ABC") << QByteArray("JN18") << QByteArray("FN42");
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    const std::optional<CtyDat> cty =
        CtyDat::load(QStringLiteral("/usr/share/hamradio-files/cty.dat"));
    CallResolver resolver(cty ? &*cty : nullptr);
    resolver.setRows(list.rows(), catalogue);
    std::printf("catalogue %lld rows, cty.dat %s\n", (long long)list.rows().size(),
                cty ? "read" : "absent");

    // 1. The cluster.
    SpotStore store(2000);
    store.setResolver(&resolver);
    store.setCentre(48.85, 2.35);
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    ClusterClient client;
    quint64 received = 0;
    QObject::connect(&client, &ClusterClient::spotReceived, [&](const Spot &s) {
        store.add(s, s.receivedMs);
        ++received;
    });
    client.start(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("F4ABC"));
    server.waitForNewConnection(5000);
    QTcpSocket *peer = server.nextPendingConnection();
    peer->write("login: ");
    // The spot lines follow once the client has given its call (else the first one would follow
    // the prompt on its line, and be no spot line).
    {
        QElapsedTimer login;
        login.start();
        while (peer->bytesAvailable() == 0 && login.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        peer->readAll();
    }
    std::vector<double> roundMs;
    std::vector<long> rss;
    for (int r = 0; r < rounds; ++r) {
        const QByteArray lines = spotLines(r);
        const quint64 target = received + 10000;
        QElapsedTimer t;
        t.start();
        peer->write(lines);
        while (received < target && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        roundMs.push_back(t.nsecsElapsed() / 1e6);
        rss.push_back(kvbench::residentKb());
    }
    std::printf("cluster: 10000 spots per round, %d rounds; median %.1f ms per round "
                "(%.0f spots/s); store %zu spots, %llu dropped as oldest; malformed %llu\n",
                rounds, median(roundMs), 10000.0 / (median(roundMs) / 1000.0), store.spots().size(),
                (unsigned long long)store.droppedOldest(),
                (unsigned long long)client.malformedCount());
    std::printf("resident memory after each round (kB):");
    for (long kb : rss)
        std::printf(" %ld", kb);
    std::printf("\n");

    // 2. WSJT-X Status to the azimuth.
    WsjtxListener listener;
    listener.start(0);
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    const quint16 port = probe.localPort();
    probe.close();
    listener.start(port);
    QUdpSocket wsjtx;
    double azimuth = -1;
    bool got = false;
    QObject::connect(&listener, &WsjtxListener::dxStation,
                     [&](const QString &call, const QString &grid, const QString &) {
                         Spot s;
                         s.call = call;
                         s.locator = grid;
                         placeSpot(s, &resolver);
                         measureSpot(s, 48.85, 2.35);
                         azimuth = s.azimuthDeg;
                         got = true;
                     });
    std::vector<double> statusUs;
    for (int i = 0; i < 300; ++i) {
        const QByteArray d = statusDatagram(i);
        got = false;
        QElapsedTimer t;
        t.start();
        wsjtx.writeDatagram(d, QHostAddress::LocalHost, port);
        while (!got && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (got)
            statusUs.push_back(t.nsecsElapsed() / 1e3);
    }
    std::printf("WSJT-X Status to azimuth: %zu of 300 answered, median %.0f us (azimuth %.1f)\n",
                statusUs.size(), median(statusUs), azimuth);

    // 3. Painting the overlay of the full store.
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    const AzimuthalProjection projection(48.85, 2.35);
    const qint64 now = store.spots().empty() ? 0 : store.spots().back().receivedMs;
    std::vector<double> paintMs;
    for (int i = 0; i < 21; ++i) {
        image.fill(Qt::white);
        QElapsedTimer t;
        t.start();
        QPainter p(&image);
        paintSpots(p, QRectF(0, 0, 1000, 1000), projection, store, {}, now);
        p.end();
        paintMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("overlay of %zu spots at 1000 x 1000: median %.2f ms\n", store.spots().size(),
                median(paintMs));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of the azimuth link: from LinkServer::setValue() to the data block in the hands of a
// linked LinkClient (CHANGED, REQUEST, DATA over a real local socket). The server runs its own
// event loop in a second thread, as Kartovia and Rotovia each run theirs.
// Usage: bench_link_latency [publications, default 1000]

#include "bench/bench_support.h"
#include "link/link_client.h"
#include "link/link_protocol.h"
#include "link/link_server.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Both threads read this same steady clock, so a stamp taken in the server's thread can be
// subtracted from one taken in the client's, and a change of the system time cannot bend the
// difference.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int publications = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    constexpr int warmup = 50;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.dde"));

    QThread serverThread;
    // It has no parent, because moveToThread() refuses an object with one. The finished connection
    // below frees it instead.
    auto *server = new kv::LinkServer;
    server->moveToThread(&serverThread);
    QObject::connect(&serverThread, &QThread::finished, server, &QObject::deleteLater);
    serverThread.start();
    kv::LinkServer::StartResult started{};
    // The blocking call makes sure `started` is written before the test below reads it. It would
    // deadlock if the server lived in the calling thread.
    QMetaObject::invokeMethod(
        server, [&] { started = server->startAt(path); }, Qt::BlockingQueuedConnection);
    if (started != kv::LinkServer::StartResult::Serving) {
        std::fprintf(stderr, "bench: server did not start\n");
        return 1;
    }

    // Written in the server's thread and read in the main one. A single stamp is enough because
    // the next value goes out only after the previous block has arrived.
    std::atomic<qint64> sentAt{0};
    std::vector<double> latencies;
    latencies.reserve(std::size_t(publications));
    int published = 0;
    QByteArray expected;

    auto publish = [&] {
        ++published;
        // Values run 0 to 360 and neighbours always differ (publication 360 sends "360", 361 sends
        // "0"), so a repeated older block is counted as wrong.
        expected = QByteArray::number(published % 361);
        const QByteArray value = expected;
        QMetaObject::invokeMethod(
            server,
            [&sentAt, server, value] {
                // Stamped inside the queued call, so the wait in the server's event queue is not
                // part of the latency.
                sentAt.store(nowNs());
                server->setValue(value);
            },
            Qt::QueuedConnection);
    };

    kv::LinkClient client;
    bool linked = false;
    int failures = 0;
    QObject::connect(&client, &kv::LinkClient::dataReceived, &app, [&](const QByteArray &block) {
        const qint64 arrived = nowNs();
        if (!linked) { // the immediate request after connecting
            linked = true;
            publish();
            return;
        }
        if (kv::link::valueOfBlock(block) != expected)
            ++failures;
        // Publications 1 to 50 are checked but not timed. With the default 1000, the run ends at
        // publication 1050.
        if (published > warmup)
            latencies.push_back(double(arrived - sentAt.load()) / 1e6);
        if (int(latencies.size()) < publications)
            publish();
        else
            QCoreApplication::quit();
    });
    QObject::connect(&client, &kv::LinkClient::openFailed, &app, [&] {
        std::fprintf(stderr, "bench: could not connect\n");
        QCoreApplication::exit(1);
    });
    QObject::connect(&client, &kv::LinkClient::closed, &app, [&] {
        std::fprintf(stderr, "bench: link lost\n");
        QCoreApplication::exit(1);
    });
    client.openAt(path);
    const int rc = QCoreApplication::exec();
    // Cut the handlers off first, so that the deliberate close() cannot be reported as a lost
    // link.
    QObject::disconnect(&client, nullptr, &app, nullptr);
    client.close();
    serverThread.quit();
    // The thread must have ended before its QThread leaves scope.
    serverThread.wait();
    if (rc != 0 || latencies.empty())
        return rc ? rc : 1;

    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : sorted)
        sum += v;
    const double median = kvbench::percentile(sorted, 0.5);
    std::printf("azimuth link latency, setValue -> data block in the client, %zu publications "
                "(after %d warm-up)\n",
                sorted.size(), warmup);
    std::printf("  median %.3f ms   mean %.3f ms   p90 %.3f ms   p99 %.3f ms   worst %.3f ms   "
                "best %.3f ms\n",
                median, sum / double(sorted.size()), kvbench::percentile(sorted, 0.9),
                kvbench::percentile(sorted, 0.99), sorted.back(), sorted.front());
    std::printf("  wrong values: %d\n", failures);
    std::printf("  goal median < 1 ms: %s\n", median < 1.0 ? "met" : "NOT met");
    // Only wrong values fail the run here; a missed latency goal is just printed.
    return failures == 0 ? 0 : 1;
}

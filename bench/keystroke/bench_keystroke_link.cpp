// SPDX-License-Identifier: GPL-3.0-or-later
// Latency from a keystroke in Kartovia's call-sign entry to the data block in the hands of a
// client linked to the azimuth item: the search, the DX selection, the publication, the socket
// and the client's request, all on one event loop as in the program. Prints the median, p90, p99
// and worst of N keystrokes (default 1000) after a warm-up.
//
// Usage: bench_keystroke_link [keystrokes]

#include "map/app/azimuth_window.h"
#include "map/app/kartovia_app.h"

#include "bench/bench_support.h"
#include "common/effects.h"
#include "link/link_client.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

class NoHelp final : public kartovia::HelpOpener
{
  public:
    bool open(const QString &) override { return true; }
};

} // namespace

int main(int argc, char **argv)
{
    const kvbench::PrivateRuntime runtime;
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    const int warmUp = 50;

    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    NoHelp help;
    kartovia::KartoviaProgram program(
        kartovia::KartoviaServices{beeper, boxes, help, QCoreApplication::applicationDirPath(),
                                   QLatin1Char(','), [] {}, QStringLiteral("Kartovia")});
    program.createWindows({});
    kartovia::AzimuthWindow &azimuth = *program.azimuth;
    azimuth.show();

    kv::LinkClient client;
    int blocks = 0;
    QObject::connect(&client, &kv::LinkClient::dataReceived, [&blocks] { ++blocks; });
    client.open(QStringLiteral("Kartovia"));
    QElapsedTimer wait;
    wait.start();
    while (blocks == 0 && wait.elapsed() < 5000) // the first request answers with the empty value
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!client.isOpen()) {
        std::fprintf(stderr, "the link did not open\n");
        return 1;
    }

    QLineEdit *entry = azimuth.callEdit;
    QTest::keyClicks(entry, QStringLiteral("F"));
    const int settle = blocks + 1;
    wait.restart();
    while (blocks < settle && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    // Alternating "5" and Backspace moves the entry between F5 and F: each keystroke searches,
    // selects and publishes once.
    std::vector<double> ms;
    ms.reserve(size_t(count));
    for (int i = 0; i < count + warmUp; ++i) {
        const int before = blocks;
        QElapsedTimer t;
        t.start();
        if (i % 2 == 0)
            QTest::keyClick(entry, Qt::Key_5);
        else
            QTest::keyClick(entry, Qt::Key_Backspace);
        while (blocks == before) {
            if (t.elapsed() > 5000) {
                std::fprintf(stderr, "keystroke %d: no data block within 5 s\n", i);
                return 1;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (i >= warmUp)
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("keystroke to linked client, %d keystrokes: median %.3f ms, p90 %.3f ms, "
                "p99 %.3f ms, worst %.3f ms\n",
                count, kvbench::percentile(ms, 0.5), kvbench::percentile(ms, 0.9),
                kvbench::percentile(ms, 0.99), ms.back());
    client.close();
    return 0;
}

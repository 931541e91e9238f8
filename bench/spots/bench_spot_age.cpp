// SPDX-License-Identifier: GPL-3.0-or-later
// What the spot store keeps of a busy cluster: 1 000 spot lines a minute for 40 minutes of a
// simulated monotonic clock (a line every 60 ms), real call signs from Debian's MASTER.SCP on the
// HF bands, each line read, placed (the real catalogue and cty.dat) and stored as the program
// does, expired every 15 s. Reported at 30 and 40 minutes: the spots kept, beside the number the
// feed itself says should be there (distinct call and band among the lines of the last 30
// minutes, counted here without the store), the oldest spot's age, the time per line and the
// resident memory.
// Usage: bench_spot_age [MASTER.SCP]

#include "bench/bench_support.h"
#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/working_list.h"
#include "map/spots/spot_line.h"
#include "map/spots/spot_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <map>

using namespace kartovia;
using namespace kartovia::spots;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString scp = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    QFile f(scp);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(scp));
        return 1;
    }
    QList<QByteArray> calls;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QByteArray c = line.trimmed();
        if (!c.isEmpty() && !c.startsWith('#'))
            calls << c;
    }
    const CtyLoad cty = loadCtyDat({QString::fromLatin1(kSystemCtyDat)});
    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(cty.cty ? &*cty.cty : nullptr);
    resolver.setRows(list.rows(), catalogue);

    const long rssBefore = kvbench::residentKb();
    SpotStore store;
    store.setResolver(&resolver);
    store.setCentre(48.85, 2.35);
    store.setMaxAgeMinutes(30);
    const double freqs[] = {1830.0,  3525.0,  7025.0,  10115.0, 14025.0,
                            18085.0, 21025.0, 24895.0, 28025.0};
    const qint64 start = 1'000'000; // the monotonic clock's value at the first line
    constexpr int kPerMinute = 1000;
    constexpr int kMinutes = 40;
    std::map<std::pair<QByteArray, int>, qint64> lastOf; // (call, band) -> last time fed
    std::vector<double> perLine;
    QElapsedTimer timer;
    qint64 nextExpiry = start + 15000;
    for (int i = 0; i < kPerMinute * kMinutes; ++i) {
        const qint64 now = start + qint64(i) * 60000 / kPerMinute;
        const QByteArray &call = calls[(i * 7919) % calls.size()];
        const int band = (i / calls.size() + i) % 9;
        const QByteArray line = "DX de F5XYZ:   " + QByteArray::number(freqs[band], 'f', 1) + "  " +
                                call + "   CW 599   " +
                                QByteArray::number(1000 + i % 1400).right(4) + "Z";
        timer.start();
        SpotLineResult r = parseSpotLine(line);
        if (r.kind != SpotLineKind::Spot)
            continue;
        r.spot.receivedMs = now;
        store.add(r.spot, now);
        perLine.push_back(double(timer.nsecsElapsed()) / 1000.0);
        lastOf[{call, band}] = now;
        if (now >= nextExpiry) {
            store.expire(now);
            nextExpiry += 15000;
        }
        const int minute = (i + 1) / kPerMinute;
        if ((i + 1) % kPerMinute == 0 && (minute == 30 || minute == kMinutes)) {
            store.expire(now);
            std::size_t expected = 0;
            for (const auto &[key, t] : lastOf)
                if (now - t <= 30 * 60000)
                    ++expected;
            qint64 oldest = now;
            std::size_t placed = 0;
            for (const Spot &s : store.spots()) {
                oldest = std::min(oldest, s.receivedMs);
                placed += s.placed() ? 1 : 0;
            }
            std::printf("after %2d min at %d lines/min: %zu spots kept (the feed says %zu), %zu "
                        "placed, oldest %.1f min old, resident memory %ld kB (+%ld kB)\n",
                        minute, kPerMinute, store.spots().size(), expected, placed,
                        double(now - oldest) / 60000.0, kvbench::residentKb(),
                        kvbench::residentKb() - rssBefore);
        }
    }
    std::printf("per line (read, place, measure, store): median %.1f us, p99 %.1f us; %zu calls "
                "from %s; store bound %zu spots\n",
                kvbench::percentile(perLine, 0.5), kvbench::percentile(perLine, 0.99),
                std::size_t(calls.size()), qPrintable(scp), store.capacity());
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Resolves every call of a call list (Debian's MASTER.SCP) as Kartovia's call-sign entry does and
// judges the result with cty.dat: the share of calls that land in another country, the share of
// those more than 1000 km from where cty.dat places them, the same for the large countries, and
// the worst cases. The sorted-list walk that Kartovia uses without cty.dat is measured beside it.
// Then the time to read cty.dat and to look up every row's country, as Kartovia does at start.
//
//   bench_call_resolution [MASTER.SCP] [cty.dat]

#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"
#include "map/core/working_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace kartovia;

namespace
{

constexpr double kOffKm = 1000.0;

struct Verdict {
    bool otherCountry = false;
    double km = 0;
    QString selected;
};

struct Tally {
    long judged = 0;
    long farFromPoint = 0; // selected position > 1000 km from cty.dat's point, whatever the country
    QHash<QString, long> farRows; // the rows those calls selected, same country only
    long other = 0;
    long off = 0;
    long largeJudged = 0;
    long largeOther = 0;
    struct Case {
        double km;
        QString call;
        QString entity;
        QString selected;
    };
    std::vector<Case> worst;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void print(const char *title, Tally &t)
{
    std::printf("\n%s\n", title);
    std::printf("  calls judged (cty.dat knows them): %ld\n", t.judged);
    std::printf("  in another country:                %ld (%.2f%%)\n", t.other,
                100.0 * t.other / t.judged);
    std::printf("  another country > 1000 km away:   %ld (%.2f%%)\n", t.off,
                100.0 * t.off / t.judged);
    std::printf("  > 1000 km from cty.dat's point of the call, same country or not: %ld (%.2f%%)\n",
                t.farFromPoint, 100.0 * t.farFromPoint / t.judged);
    std::printf("  large countries, another country:  %ld of %ld (%.2f%%)\n", t.largeOther,
                t.largeJudged, 100.0 * t.largeOther / std::max(1L, t.largeJudged));
    std::sort(t.worst.begin(), t.worst.end(),
              [](const auto &a, const auto &b) { return a.km > b.km; });
    std::vector<std::pair<long, QString>> rows;
    for (auto it = t.farRows.cbegin(); it != t.farRows.cend(); ++it)
        rows.emplace_back(it.value(), it.key());
    std::sort(rows.begin(), rows.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("  of those in their own country, the rows most often taken:\n");
    for (std::size_t i = 0; i < rows.size() && i < 25; ++i)
        std::printf("    %6ld  %s\n", rows[i].first, qPrintable(rows[i].second));
    std::printf("  worst 20:\n");
    for (std::size_t i = 0; i < t.worst.size() && i < 20; ++i)
        std::printf("    %-12s %-28s -> %-40s %6.0f km\n", qPrintable(t.worst[i].call),
                    qPrintable(t.worst[i].entity), qPrintable(t.worst[i].selected), t.worst[i].km);
}

} // namespace

int main(int argc, char **argv)
{
    const QString scpPath = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    const QString ctyPath =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString::fromLatin1(kSystemCtyDat);

    QFile scp(scpPath);
    if (!scp.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(scpPath));
        return 1;
    }
    QStringList calls;
    for (const QByteArray &line : scp.readAll().split('\n')) {
        const QString call = QString::fromLatin1(line).trimmed().toUpper();
        if (!call.isEmpty() && !call.startsWith(u'#'))
            calls.append(call);
    }
    QFile ctyFile(ctyPath);
    if (!ctyFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(ctyPath));
        return 1;
    }
    const QByteArray ctyBytes = ctyFile.readAll();
    QString error;
    const std::optional<CtyDat> cty = CtyDat::parse(ctyBytes, &error);
    if (!cty) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ctyPath), qPrintable(error));
        return 1;
    }

    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    const QStringList &rows = list.rows();

    // Start-up cost: reading the file and looking up every row's country, side by side.
    std::vector<double> parseMs;
    std::vector<double> rowsMs;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<CtyDat> again = CtyDat::parse(ctyBytes);
        parseMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        CallResolver r(&*again);
        r.setRows(rows, catalogue);
        rowsMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("cty.dat: %zu entities, %lld bytes; parse median %.2f ms, row countries median "
                "%.2f ms (21 runs)\n",
                cty->entities().size(), (long long)ctyBytes.size(), median(parseMs),
                median(rowsMs));

    CallResolver judge(&*cty);
    judge.setRows(rows, catalogue);
    CallResolver withoutCty(nullptr);
    withoutCty.setRows(rows, catalogue);

    static const QSet<QString> large = {
        QStringLiteral("K"),   QStringLiteral("VE"), QStringLiteral("UA"),
        QStringLiteral("UA9"), QStringLiteral("VK"), QStringLiteral("PY"),
        QStringLiteral("BY"),  QStringLiteral("VU"), QStringLiteral("JA"),
    };

    // Where a row lies and whether it is in the call's country: the same entity as cty.dat gives
    // the row's prefix, or, for a row the file does not place, within 1000 km.
    auto judgeRow = [&](int row, const CtyMatch &m) {
        Verdict v;
        const auto [lat, lon] = judge.rowPosition(row);
        v.km = distanceKm(lat, lon, m.latitude, m.longitude);
        const int e = judge.rowEntity(row);
        v.otherCountry = e >= 0 ? e != m.entity : v.km > kOffKm;
        v.selected = dxHintText(rows[row]).trimmed();
        return v;
    };
    auto judgeTarget = [&](const CallTarget &t, const CtyMatch &m) {
        if (t.kind == CallTarget::Kind::Row)
            return judgeRow(t.row, m);
        Verdict v;
        if (t.kind == CallTarget::Kind::Entity) {
            v.km = distanceKm(t.latitude, t.longitude, m.latitude, m.longitude);
            v.otherCountry = t.entity != m.entity;
            v.selected = QStringLiteral("cty.dat ") + t.name;
        } else {
            v.otherCountry = true; // nothing selected: the previous DX stays
            v.km = kOffKm + 1;
            v.selected = QStringLiteral("(nothing)");
        }
        return v;
    };
    auto count = [&](Tally &t, const QString &call, const CtyMatch &m, const Verdict &v) {
        const CtyEntity &e = cty->entities()[std::size_t(m.entity)];
        const bool isLarge = large.contains(e.primaryPrefix);
        ++t.judged;
        t.largeJudged += isLarge;
        t.farFromPoint += v.km > kOffKm;
        if (v.km > kOffKm && !v.otherCountry)
            ++t.farRows[v.selected];
        if (!v.otherCountry)
            return;
        ++t.other;
        t.largeOther += isLarge;
        if (v.km > kOffKm) {
            ++t.off;
            t.worst.push_back({v.km, call, e.name, v.selected});
        }
    };

    Tally walk;
    Tally withCty;
    Tally prefixOnly;
    QElapsedTimer timer;
    qint64 resolveNs = 0;
    for (const QString &call : calls) {
        const CtyMatch m = cty->resolve(call);
        if (!m.found())
            continue;
        const std::optional<int> walked = searchCallSign(rows, call);
        count(walk, call, m, judgeRow(*walked, m));
        count(prefixOnly, call, m, judgeTarget(withoutCty.resolve(call), m));
        timer.start();
        const CallTarget t = judge.resolve(call);
        resolveNs += timer.nsecsElapsed();
        count(withCty, call, m, judgeTarget(t, m));
    }
    std::printf("%lld calls read from %s; resolution with cty.dat: mean %.1f us per call\n",
                (long long)calls.size(), qPrintable(scpPath),
                resolveNs / 1e3 / std::max<qsizetype>(1, calls.size()));
    print("Sorted-list walk alone (the search before longest-prefix matching):", walk);
    print("Longest prefix, walk as fallback (no cty.dat):", prefixOnly);
    print("Longest prefix judged by cty.dat (Kartovia with cty.dat):", withCty);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A mixed spot feed (call areas, slashed calls, /MM, a locator in the comment, an unknown call,
// a WSJT-X decode) placed by the spot store with the working list's resolver, compared call by
// call with what `Kartovia --bearing` prints for the same entry: the same position, azimuth and
// distance, or the same reason for not pointing it.

#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/geo.h"
#include "map/core/working_list.h"
#include "map/spots/spot_line.h"
#include "map/spots/spot_list_model.h"
#include "map/spots/spot_store.h"
#include "map/spots/wsjtx_listener.h"
#include "tests/map_spots/wsjtx_datagrams.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kartovia;
using namespace kartovia::spots;

namespace
{

QString program(const QString &name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

struct FeedCase {
    QByteArray input;  // a cluster line, or "wsjtx:" and a decoded message
    QString entry;     // what the call-sign box (and --bearing) is given for it
    bool placed;       // whether it is on the map
    QString choiceHas; // a part of what the list says about its place
};

} // namespace

class TestSpotFeedBearing : public QObject
{
    Q_OBJECT
  private slots:
    void feedAgreesWithBearing();
};

void TestSpotFeedBearing::feedAgreesWithBearing()
{
    const QList<FeedCase> feed = {
        {"DX de W3LPL:     14025.0  W1AW         CW 599      1349Z", "W1AW", true, "district 1"},
        {"DX de F6ABC:      7010.0  JA1ABC       CW          1234Z", "JA1ABC", true, "area 1"},
        {"DX de DL1AA:     14074.0  VK4ABC       FT8         1200Z", "VK4ABC", true, "Queensland"},
        {"DX de K3ZZ:      21025.0  R6AA         CW          1200Z", "R6AA", true, "Krasnodar"},
        {"DX de G4ABC:     14020.0  DL/F5XYZ     CW          1200Z", "DL/F5XYZ", true, "Germany"},
        {"DX de K1ABC:     14030.0  W1AW/4       CW          1200Z", "W1AW/4", true, "district 4"},
        {"DX de K1ABC:     10110.0  VE3ABC/P     CW          1200Z", "VE3ABC/P", true, "Canada"},
        {"DX de K1ABC:     14030.0  F5XYZ/MM     CW          1200Z", "F5XYZ/MM", false,
         "Maritime mobile"},
        {"DX de K1ABC:     14030.0  W1ABC/AM     SSB         1200Z", "W1ABC/AM", false,
         "Aeronautical mobile"},
        {"DX de F6ABC:     50313.0  EA8XYZ       FT8 JN18<ES>IL18  1234Z", "EA8XYZ IL18", true,
         "IL18"},
        {"DX de F6ABC:     14025.0  Q0ZZZ        CW          1234Z", "Q0ZZZ", false,
         "Unknown call"},
        {"wsjtx:CQ DX VK6ABC OF78", "VK6ABC OF78", true, "OF78"},
        {"wsjtx:CQ ZS6ABC KG33", "ZS6ABC KG33", true, "KG33"},
    };

    // The resolver of the call-sign box, built as the program builds it from the same folder.
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    const CtyLoad cty = loadCtyDat(ctyDatSearchPaths(settings.path()));
    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(cty.cty ? &*cty.cty : nullptr);
    resolver.setRows(list.rows(), catalogue);

    long double centreLat = 0;
    long double centreLon = 0;
    QVERIFY(LocatorToPosition(QStringLiteral("JN18DU"), centreLat, centreLon));
    // As the station model does: an area's direction is chosen for the operator's station.
    resolver.setStation(double(centreLat), double(centreLon));
    SpotStore store;
    store.setResolver(&resolver);
    store.setCentre(double(centreLat), double(centreLon));
    WsjtxListener wsjtx;
    QObject::connect(&wsjtx, &WsjtxListener::spotReceived,
                     [&store](const Spot &s) { store.add(s, s.receivedMs); });
    QStringList entries;
    for (const FeedCase &c : feed) {
        if (c.input.startsWith("wsjtx:")) {
            wsjtx.handleDatagram(wsjtx_test::decode(c.input.mid(6)), 1000);
        } else {
            SpotLineResult r = parseSpotLine(c.input);
            QCOMPARE(int(r.kind), int(SpotLineKind::Spot));
            r.spot.receivedMs = 1000;
            QVERIFY(store.add(r.spot, 1000));
        }
        entries << c.entry;
    }
    QCOMPARE(store.spots().size(), std::size_t(feed.size()));

    QProcess bearing;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KV_SETTINGS_DIR"), settings.path());
    bearing.setProcessEnvironment(env);
    bearing.start(program(QStringLiteral("Kartovia")),
                  QStringList{"--bearing", "JN18DU"} + entries);
    QVERIFY(bearing.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(bearing.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), feed.size());

    SpotListModel model;
    model.refresh(store, {}, 1000);
    QCOMPARE(model.rowCount(), int(feed.size()));
    for (qsizetype i = 0; i < feed.size(); ++i) {
        const FeedCase &c = feed[i];
        const Spot &s = store.spots()[std::size_t(i)];
        const QStringList f = lines[i].split(u'\t');
        QCOMPARE(f.size(), 7);
        QCOMPARE(f[0], c.entry);
        const QString where =
            model.data(model.index(int(i), SpotListModel::PlaceColumn)).toString();
        QVERIFY2(where.contains(c.choiceHas), qPrintable(c.entry + QStringLiteral(": ") + where));
        QCOMPARE(s.placed(), c.placed);
        if (!c.placed) {
            QCOMPARE(f[1], QStringLiteral("-"));
            QCOMPARE(f[2],
                     unpointableReason(s.unplacedReason == Unpointable::None ? Unpointable::Unknown
                                                                             : s.unplacedReason));
            QCOMPARE(model.data(model.index(int(i), SpotListModel::AzimuthColumn)).toString(),
                     QStringLiteral("---"));
            continue;
        }
        QCOMPARE(QString::number(s.lat, 'f', 4), f[3]);
        QCOMPARE(QString::number(s.lon, 'f', 4), f[4]);
        QCOMPARE(QString::number(s.publishedAzimuth), f[5]);
        QCOMPARE(QString::number(s.publishedKm), f[6]);
        QCOMPARE(model.data(model.index(int(i), SpotListModel::AzimuthColumn)).toString(),
                 f[5] + QChar(0x00B0));
        QCOMPARE(model.data(model.index(int(i), SpotListModel::DistanceColumn)).toString(), f[6]);
    }
}

QTEST_GUILESS_MAIN(TestSpotFeedBearing)
#include "test_spot_feed_bearing.moc"

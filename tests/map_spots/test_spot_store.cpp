// SPDX-License-Identifier: GPL-3.0-or-later
// The spot store: placing (locator exact, else the call through the call-sign box's resolver),
// azimuth and distance from the centre, one spot per call and band, the oldest dropped when
// full, ageing, filters; and the list model's texts and number sorting.

#include "common/program_translator.h"
#include "map/core/call_resolution.h"
#include "map/spots/spot_list_model.h"
#include "map/spots/spot_store.h"

#include <QSortFilterProxyModel>
#include <QtTest>

using namespace kartovia;
using namespace kartovia::spots;

namespace
{

// Rows as the working list holds them: prefix, name, latitude, longitude.
const QStringList kRows = {QStringLiteral("F\tFrance (Eu)\t46,00N\t2,00E"),
                           QStringLiteral("JA\tJapan (As)\t36,00N\t138,00E"),
                           QStringLiteral("VK\tAustralia (Oc)\t25,00S\t135,00E"),
                           QStringLiteral("W\tU.S.A. (NAm)\t38,00N\t97,00W")};

Spot spotOf(const QString &call, double kHz, qint64 receivedMs, const QString &locator = {},
            const QString &mode = QStringLiteral("CW"))
{
    Spot s;
    s.call = call;
    s.frequencyKHz = kHz;
    s.band = bandOfKHz(kHz);
    s.mode = mode;
    s.locator = locator;
    s.receivedMs = receivedMs;
    return s;
}

QStringList calls(const SpotStore &store)
{
    QStringList out;
    for (const Spot &s : store.spots())
        out << s.call + u'/' + s.band;
    return out;
}

} // namespace

class TestSpotStore : public QObject
{
    Q_OBJECT
  private slots:
    void placing_data();
    void placing();
    void newCentreMeasuresAgain();
    void oneSpotPerCallAndBand();
    void oldestDroppedWhenFull();
    void ageing();
    void filters_data();
    void filters();
    void listModelTextsAndSorting();
};

void TestSpotStore::placing_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<int>("place");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("azimuth"); // from Paris (48.85 N, 2.35 E); -1: unknown
    QTest::addColumn<double>("km");
    // Azimuths and distances from an independent great-circle calculation (haversine and the
    // initial-bearing formula, R = 6366.7 km, the sphere on which one arc minute is 1.852 km).
    QTest::newRow("locator is exact, the call's country does not matter")
        << "JA1ABC"
        << "QM05" << int(SpotPlace::Locator) << 35.5 << 141.0 << 32.56 << 9777.2;
    QTest::newRow("call through the resolver")
        << "VK2XYZ"
        << "" << int(SpotPlace::Call) << -25.0 << 135.0 << 74.55 << 15139.4;
    QTest::newRow("call of the centre's country")
        << "F5XYZ"
        << "" << int(SpotPlace::Call) << 46.0 << 2.0 << 184.88 << 317.8;
    QTest::newRow("locator beats the call's row")
        << "W1AW"
        << "FN31" << int(SpotPlace::Locator) << 41.5 << -73.0 << 292.04 << 5713.9;
}

void TestSpotStore::placing()
{
    QFETCH(QString, call);
    QFETCH(QString, locator);
    QFETCH(int, place);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, azimuth);
    QFETCH(double, km);
    CallResolver resolver;
    resolver.setRows(kRows, kRows);
    SpotStore store;
    store.setResolver(&resolver);
    store.setCentre(48.85, 2.35);
    QVERIFY(store.add(spotOf(call, 14025, 1000, locator), 1000));
    const Spot &s = store.spots().back();
    QCOMPARE(int(s.place), place);
    QCOMPARE(s.lat, lat);
    QCOMPARE(s.lon, lon);
    QVERIFY2(std::abs(s.azimuthDeg - azimuth) < 0.05, qPrintable(QString::number(s.azimuthDeg)));
    QVERIFY2(std::abs(s.distanceKm - km) < 0.5, qPrintable(QString::number(s.distanceKm)));
}

void TestSpotStore::newCentreMeasuresAgain()
{
    SpotStore store;
    store.setCentre(48.85, 2.35);
    store.add(spotOf(QStringLiteral("W1AW"), 14025, 0, QStringLiteral("FN31")), 0);
    const double fromParis = store.spots().back().azimuthDeg;
    store.setCentre(-33.9, 18.4); // Cape Town
    const double fromCapeTown = store.spots().back().azimuthDeg;
    // FN31 (41.5 N, 73 W): 292.04 degrees from Paris, 305.79 from Cape Town (independent
    // calculation as above).
    QVERIFY2(std::abs(fromParis - 292.04) < 0.05, qPrintable(QString::number(fromParis)));
    QVERIFY2(std::abs(fromCapeTown - 305.79) < 0.05, qPrintable(QString::number(fromCapeTown)));
    // Without a resolver, only locators place.
    store.add(spotOf(QStringLiteral("JA1ABC"), 14025, 0), 0);
    QVERIFY(!store.spots().back().placed());
}

void TestSpotStore::oneSpotPerCallAndBand()
{
    SpotStore store;
    store.add(spotOf(QStringLiteral("K1ABC"), 14025, 0), 0);
    store.add(spotOf(QStringLiteral("K1ABC"), 7025, 1), 1);
    store.add(spotOf(QStringLiteral("F5XYZ"), 14030, 2), 2);
    // The same call on the same band again: the older goes, the new one is the newest.
    store.add(spotOf(QStringLiteral("K1ABC"), 14010, 3, {}, QStringLiteral("SSB")), 3);
    QCOMPARE(calls(store), (QStringList{"K1ABC/40m", "F5XYZ/20m", "K1ABC/20m"}));
    QCOMPARE(store.spots().back().frequencyKHz, 14010.0);
    QCOMPARE(store.spots().back().mode, QStringLiteral("SSB"));
}

void TestSpotStore::oldestDroppedWhenFull()
{
    SpotStore store(3);
    for (int i = 0; i < 5; ++i)
        store.add(spotOf(QStringLiteral("K%1AB").arg(i), 14025, i), i);
    QCOMPARE(calls(store), (QStringList{"K2AB/20m", "K3AB/20m", "K4AB/20m"}));
    QCOMPARE(store.droppedOldest(), quint64(2));
}

void TestSpotStore::ageing()
{
    SpotStore store;
    store.setMaxAgeMinutes(10);
    const qint64 min = 60000;
    QVERIFY(!store.add(spotOf(QStringLiteral("OLD1"), 14025, 0), 10 * min + 1));
    QVERIFY(store.add(spotOf(QStringLiteral("K1AA"), 14025, 0), 0));
    QVERIFY(store.add(spotOf(QStringLiteral("K2AA"), 14025, 5 * min), 5 * min));
    QCOMPARE(store.ageFraction(store.spots().front(), 5 * min), 0.5);
    QCOMPARE(store.ageFraction(store.spots().back(), 5 * min), 0.0);
    QCOMPARE(store.expire(10 * min), std::size_t(0)); // exactly the limit stays
    QCOMPARE(store.expire(10 * min + 1), std::size_t(1));
    QCOMPARE(calls(store), QStringList{"K2AA/20m"});
    QCOMPARE(store.ageFraction(store.spots().front(), 100 * min), 1.0);

    // WSJT-X's Clear removes its decodes only.
    Spot decoded = spotOf(QStringLiteral("F5XYZ"), 14074, 5 * min, QStringLiteral("JN18"));
    decoded.source = SpotSource::Wsjtx;
    store.add(decoded, 5 * min);
    QCOMPARE(store.clear(SpotSource::Wsjtx), std::size_t(1));
    QCOMPARE(calls(store), QStringList{"K2AA/20m"});
}

void TestSpotStore::filters_data()
{
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no filter") << QStringList{} << QStringList{}
                               << QStringList{"A1A", "B1B", "C1C", "D1D"};
    QTest::newRow("20m") << QStringList{"20m"} << QStringList{} << QStringList{"A1A", "B1B"};
    QTest::newRow("20m FT8") << QStringList{"20m"} << QStringList{"FT8"} << QStringList{"B1B"};
    QTest::newRow("40m or unknown band")
        << QStringList{"40m", ""} << QStringList{} << QStringList{"C1C", "D1D"};
    QTest::newRow("unknown mode") << QStringList{} << QStringList{""} << QStringList{"D1D"};
    QTest::newRow("a band with no spot") << QStringList{"6m"} << QStringList{} << QStringList{};
}

void TestSpotStore::filters()
{
    QFETCH(QStringList, bands);
    QFETCH(QStringList, modes);
    QFETCH(QStringList, shown);
    SpotStore store;
    store.add(spotOf(QStringLiteral("A1A"), 14025, 0), 0);
    store.add(spotOf(QStringLiteral("B1B"), 14074, 0, {}, QStringLiteral("FT8")), 0);
    store.add(spotOf(QStringLiteral("C1C"), 7074, 0, {}, QStringLiteral("FT8")), 0);
    store.add(spotOf(QStringLiteral("D1D"), 0, 0, {}, QString()), 0);
    SpotFilter filter;
    filter.bands = QSet<QString>(bands.begin(), bands.end());
    filter.modes = QSet<QString>(modes.begin(), modes.end());
    SpotListModel model;
    model.refresh(store, filter, 0);
    QStringList got;
    for (int r = 0; r < model.rowCount(); ++r)
        got << model.spotAt(r).call;
    QCOMPARE(got, shown);
}

void TestSpotStore::listModelTextsAndSorting()
{
    CallResolver resolver;
    resolver.setRows(kRows, kRows);
    SpotStore store;
    store.setResolver(&resolver);
    store.setCentre(48.85, 2.35);
    const qint64 min = 60000;
    store.add(spotOf(QStringLiteral("W1AW"), 7025, 0), 0);                  // 40m
    store.add(spotOf(QStringLiteral("JA1ABC"), 14025.5, 2 * min), 2 * min); // 20m
    // Without a working list nothing places a call: this one stays unknown.
    store.setResolver(nullptr);
    store.add(spotOf(QStringLiteral("9Q1AB"), 21025, 3 * min, {}, {}), 3 * min);
    store.setResolver(&resolver);
    store.add(spotOf(QStringLiteral("F5XYZ"), 1830, 4 * min), 4 * min); // 160m
    SpotListModel model;
    model.refresh(store, {}, 5 * min, 1.609344);

    auto row = [&model](const QString &call) {
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.spotAt(r).call == call) {
                QStringList cells;
                for (int c = 0; c < model.columnCount(); ++c)
                    cells << model.data(model.index(r, c)).toString();
                return cells.join(u'|');
            }
        }
        return QString();
    };
    // Distances in miles here (the unit factor); unknown values are "---".
    QCOMPARE(row(QStringLiteral("9Q1AB")),
             QStringLiteral("9Q1AB|21025.0|---|2 min|---|---|Unknown call: not pointed"));
    QCOMPARE(row(QStringLiteral("JA1ABC")),
             QString(QStringLiteral("JA1ABC|14025.5|CW|3 min|35") + QChar(0x00B0) +
                     QStringLiteral("|5969|Japan (As)")));

    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    sorted.setSortRole(SpotListModel::SortRole);
    auto order = [&sorted](int column, Qt::SortOrder o) {
        sorted.sort(column, o);
        QStringList out;
        for (int r = 0; r < sorted.rowCount(); ++r)
            out << sorted.data(sorted.index(r, 0)).toString();
        return out;
    };
    // As numbers, not as texts ("1830.0" would sort after "14025.5" as text).
    QCOMPARE(order(SpotListModel::FrequencyColumn, Qt::AscendingOrder),
             (QStringList{"F5XYZ", "W1AW", "JA1ABC", "9Q1AB"}));
    QCOMPARE(order(SpotListModel::AgeColumn, Qt::AscendingOrder),
             (QStringList{"F5XYZ", "9Q1AB", "JA1ABC", "W1AW"}));
    // Unknown azimuth and distance sort last.
    QCOMPARE(order(SpotListModel::DistanceColumn, Qt::AscendingOrder),
             (QStringList{"F5XYZ", "W1AW", "JA1ABC", "9Q1AB"}));
    QCOMPARE(order(SpotListModel::AzimuthColumn, Qt::AscendingOrder),
             (QStringList{"JA1ABC", "F5XYZ", "W1AW", "9Q1AB"}));
    QCOMPARE(order(SpotListModel::CallColumn, Qt::DescendingOrder),
             (QStringList{"W1AW", "JA1ABC", "F5XYZ", "9Q1AB"}));

    QCOMPARE(model.headerData(SpotListModel::CallColumn, Qt::Horizontal).toString(),
             QStringLiteral("Call"));
    kv::ProgramTranslator::use(kv::Language::French);
    model.languageChanged();
    QCOMPARE(model.headerData(SpotListModel::CallColumn, Qt::Horizontal).toString(),
             QStringLiteral("Indicatif"));
}

QTEST_GUILESS_MAIN(TestSpotStore)
#include "test_spot_store.moc"

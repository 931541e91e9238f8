// SPDX-License-Identifier: GPL-3.0-or-later
// The station model without a display: every way of selecting the DX points it from the station
// and publishes its azimuth, or refuses with a beep and publishes nothing; the values travel in
// degrees and km; the overlays follow the options and the heading client.

#include "station_fakes.h"

#include "map/station/station_model.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace kartovia;

namespace
{

const QStringList kCatalogue = {
    QStringLiteral("F\tFrance (Eu)\t46N\t2E"),
    QStringLiteral("JA\tJapan (As)\t36N\t140E"),
    QStringLiteral("VK\tAustralia (Oc)\t25S\t135E"),
    QStringLiteral("W\tUSA (NAm)\t38N\t97W"),
    QStringLiteral("4U\tUN Headquaters (NAm)\t40,7N\t73,8W"),
};

// cty.dat of two countries; longitudes are written west positive.
const QByteArray kCty =
    "France:                   14:  27:  EU:   46.00:    -2.00:    -1.0:  F:\n"
    "    F,HW,TM;\n"
    "Conway Reef:              32:  56:  OC:  -22.00:  -175.00:   -12.0:  3D2/c:\n"
    "    3D2CR;\n";

const Station kParis{48.85L, 2.35L, StationSource::Position};

// The initial great-circle bearing (degrees, [0, 360)) and distance (km, one arc minute being
// 1.852 km), by the spherical law written out here on its own.
std::pair<double, double> greatCircle(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double rad = std::numbers::pi / 180.0;
    const double p1 = lat1 * rad, p2 = lat2 * rad, dl = (lon2 - lon1) * rad;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    const double bearing = std::fmod(std::atan2(y, x) / rad + 360.0, 360.0);
    const double h = std::pow(std::sin((p2 - p1) / 2), 2) +
                     std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
    const double angle = 2 * std::asin(std::sqrt(h));
    return {bearing, angle / rad * 60.0 * 1.852};
}

struct Rig {
    explicit Rig(CtyLoad cty = {}, bool ctyExists = false)
        : countryFile(std::move(cty), ctyExists),
          model(link, heading, countryFile, beeper, QLatin1Char(','))
    {
        model.setCatalogue(kCatalogue);
        model.rebuildWorkingList();
        model.setStation(kParis);
    }
    int rowOf(const QString &prefix) const
    {
        const QStringList &rows = model.workingList().rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].startsWith(prefix + u'\t'))
                return i;
        return -1;
    }
    fakes::RecordingPublisher link;
    fakes::ScriptedHeading heading;
    fakes::ManualCountryFile countryFile;
    kv::CountingBeeper beeper;
    StationModel model;
};

CtyLoad ctyLoad(QStringList problems = {})
{
    CtyLoad load;
    load.cty = CtyDat::parse(kCty);
    load.problems = std::move(problems);
    return load;
}

} // namespace

class StationModelTest : public QObject
{
    Q_OBJECT
  private slots:
    void pointsFromTheStation_data();
    void pointsFromTheStation();
    void selectsACatalogueOrOwnRow();
    void refusesAnUnreadableRow_data();
    void refusesAnUnreadableRow();
    void selectsByCall_data();
    void selectsByCall();
    void maritimeMobilePublishesNothing();
    void selectsAMapPointOrSpot();
    void publishesNorthAsZero();
    void roundsDistanceTiesToEven();
    void unitsChangeTheWholeValuesOnly();
    void overlaysFollowOptionsAndHeading();
    void countryFileReadOnce();
};

void StationModelTest::pointsFromTheStation_data()
{
    QTest::addColumn<double>("stationLat");
    QTest::addColumn<double>("stationLon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("Paris to Sydney") << 48.85 << 2.35 << -33.87 << 151.21;
    QTest::newRow("Paris to New York") << 48.85 << 2.35 << 40.71 << -74.01;
    QTest::newRow("Quito to Nairobi") << -0.18 << -78.47 << -1.29 << 36.82;
    QTest::newRow("Anchorage to Tokyo") << 61.22 << -149.9 << 35.68 << 139.69;
    QTest::newRow("Cape Town to Honolulu") << -33.92 << 18.42 << 21.31 << -157.86;
}

void StationModelTest::pointsFromTheStation()
{
    QFETCH(double, stationLat);
    QFETCH(double, stationLon);
    QFETCH(double, lat);
    QFETCH(double, lon);
    Rig r;
    r.model.setStation({stationLat, stationLon, StationSource::Locator});
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    r.model.selectMapPoint(lat, lon);
    QCOMPARE(pointed.count(), 1);

    const auto [bearing, km] = greatCircle(stationLat, stationLon, lat, lon);
    const Pointing p = *r.model.pointing();
    QVERIFY2(std::fabs(double(p.azimuth) - bearing) < 1e-6,
             qPrintable(QString::number(double(p.azimuth))));
    QVERIFY(std::fabs(double(p.distanceKm) - km) < 1e-3);
    QVERIFY(std::fabs(double(p.longPathAzimuth()) - std::fmod(bearing + 180, 360)) < 1e-6);
    QVERIFY(std::fabs(double(p.longPathDistanceKm()) - (40000 - km)) < 1e-3);
    QCOMPARE(p.wholeAzimuth, std::lround(bearing));
    QCOMPARE(p.wholeDistance, std::lround(km));
    QCOMPARE(p.wholeLongPathAzimuth, std::lround(bearing + 180) % 360);
    QCOMPARE(p.wholeLongPathDistance, std::lround(40000 - km));
    QCOMPARE(r.link.values, QByteArrayList{QByteArray::number(std::lround(bearing) % 360)});
    QCOMPARE(r.model.published(), int(std::lround(bearing) % 360));
    // The marker sits on the DX's pixel of the 600 x 600 map: along the bearing from the
    // centre, at the distance's share of the disc's 20 000 km.
    const double radius = km / 20000.0 * 300.0;
    const double angle = bearing * std::numbers::pi / 180.0;
    QVERIFY(std::fabs(p.marker.x - (300 + radius * std::sin(angle))) <= 1.0);
    QVERIFY(std::fabs(p.marker.y - (300 - radius * std::cos(angle))) <= 1.0);
}

void StationModelTest::selectsACatalogueOrOwnRow()
{
    Rig r;
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    QSignalSpy prefix(&r.model, &StationModel::prefixChosen);
    const int japan = r.rowOf(QStringLiteral("JA"));
    r.model.selectRow(japan);
    QCOMPARE(pointed.count(), 1);
    auto dx = pointed.last().at(0).value<SelectedDx>();
    QCOMPARE(dx.found, DxFound::CatalogueRow);
    QCOMPARE(dx.row, japan);
    QCOMPARE(dx.name, QStringLiteral("Japan (As)"));
    QCOMPARE(double(*dx.latitude), 36.0);
    QCOMPARE(double(*dx.longitude), 140.0);
    QCOMPARE(prefix.count(), 1);
    QCOMPARE(prefix.last().at(0).toString(), QStringLiteral("JA"));
    QCOMPARE(r.model.workingList().selectedIndex(), japan);
    const auto [bearing, km] = greatCircle(48.85, 2.35, 36, 140);
    QCOMPARE(r.link.values.last(), QByteArray::number(std::lround(bearing)));
    QCOMPARE(*r.model.overlays().commanded, double(std::lround(bearing)));
    QCOMPARE(r.model.overlays().dx->latitude, 36.0);

    // The operator's own row; its comma is read as the decimal separator.
    const int own = r.model.addWorkingRow(QStringLiteral("ZS6\tA friend's QTH\t26,2S\t28,05E"));
    r.model.selectRow(own);
    dx = pointed.last().at(0).value<SelectedDx>();
    QCOMPARE(dx.found, DxFound::MyDx);
    QCOMPARE(double(*dx.latitude), -26.2);
    QCOMPARE(double(*dx.longitude), 28.05);
    QCOMPARE(r.link.values.size(), 2);
    QCOMPARE(r.beeper.count, 0);
}

void StationModelTest::refusesAnUnreadableRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("prefixes"); // prefixChosen emitted
    QTest::newRow("no tab") << QStringLiteral("XX nothing") << 0;
    QTest::newRow("a field missing") << QStringLiteral("XX\tNowhere\t10N") << 1;
    QTest::newRow("no N or S") << QStringLiteral("XX\tNowhere\t10Q\t20E") << 1;
    QTest::newRow("both separators") << QStringLiteral("XX\tNowhere\t10,5.2N\t20E") << 1;
    QTest::newRow("longitude not a number") << QStringLiteral("XX\tNowhere\t10N\tabcE") << 1;
}

void StationModelTest::refusesAnUnreadableRow()
{
    QFETCH(QString, row);
    QFETCH(int, prefixes);
    Rig r;
    r.model.selectRow(r.rowOf(QStringLiteral("F")));
    QCOMPARE(r.link.values.size(), 1);
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    QSignalSpy started(&r.model, &StationModel::selectionStarted);
    QSignalSpy prefix(&r.model, &StationModel::prefixChosen);
    r.model.selectRow(r.model.addWorkingRow(row));
    QCOMPARE(r.beeper.count, 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(prefix.count(), prefixes);
    QCOMPARE(pointed.count(), 0);
    QCOMPARE(r.link.values.size(), 1); // what was published stays
    QVERIFY(!started.last().at(0).value<SelectedDx>().latitude);
}

void StationModelTest::selectsByCall_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("withCty");
    QTest::addColumn<DxFound>("found");
    QTest::addColumn<QString>("rowPrefix"); // the row selected; empty: none
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("call of a catalogue row")
        << QStringLiteral("F5XYZ") << false << DxFound::CatalogueRow << QStringLiteral("F") << 46.0
        << 2.0;
    QTest::newRow("typed locator, to the metre")
        << QStringLiteral("JN18DU") << false << DxFound::Locator << QString() << 48.85417
        << 2.29167;
    QTest::newRow("call and locator")
        << QStringLiteral("W1AW FN31") << false << DxFound::Locator << QString() << 41.5 << -73.0;
    QTest::newRow("country only in cty.dat")
        << QStringLiteral("3D2CR") << true << DxFound::CountryFile << QString() << -22.0 << 175.0;
}

void StationModelTest::selectsByCall()
{
    QFETCH(QString, entry);
    QFETCH(bool, withCty);
    QFETCH(DxFound, found);
    QFETCH(QString, rowPrefix);
    QFETCH(double, lat);
    QFETCH(double, lon);
    Rig r(withCty ? ctyLoad() : CtyLoad{}, withCty);
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    QSignalSpy selected(&r.model, &StationModel::rowSelected);
    QSignalSpy prefix(&r.model, &StationModel::prefixChosen);
    QSignalSpy choice(&r.model, &StationModel::choiceChanged);
    r.model.selectCall(entry);
    QCOMPARE(choice.count(), 1);
    QCOMPARE(pointed.count(), 1);
    const auto dx = pointed.last().at(0).value<SelectedDx>();
    QCOMPARE(dx.found, found);
    QVERIFY(dx.bySearch);
    QCOMPARE(prefix.count(), 0); // the call-sign box keeps what was typed
    QVERIFY(std::fabs(double(*dx.latitude) - lat) < 1e-9);
    QVERIFY(std::fabs(double(*dx.longitude) - lon) < 1e-9);
    const int row = rowPrefix.isEmpty() ? -1 : r.rowOf(rowPrefix);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), row);
    QCOMPARE(selected.last().at(1).toBool(), true);
    QCOMPARE(r.model.workingList().selectedIndex(), row);
    QCOMPARE(r.model.lastChoice().has_value(), true);
    const auto [bearing, km] = greatCircle(48.85, 2.35, lat, lon);
    QCOMPARE(r.link.values, QByteArrayList{QByteArray::number(std::lround(bearing) % 360)});
}

void StationModelTest::maritimeMobilePublishesNothing()
{
    Rig r;
    QSignalSpy unpointable(&r.model, &StationModel::unpointable);
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    r.model.selectCall(QStringLiteral("F5XYZ/MM"));
    QCOMPARE(unpointable.count(), 1);
    QCOMPARE(unpointable.last().at(0).value<Unpointable>(), Unpointable::MaritimeMobile);
    QCOMPARE(pointed.count(), 0);
    QVERIFY(r.link.values.isEmpty());
    QVERIFY(!r.model.published());
    QVERIFY(!r.model.overlays().commanded);

    // After a pointing, the refusal leaves the published value as it was.
    r.model.selectCall(QStringLiteral("F5XYZ"));
    QCOMPARE(r.link.values.size(), 1);
    r.model.selectCall(QStringLiteral("F5XYZ/AM"));
    QCOMPARE(unpointable.last().at(0).value<Unpointable>(), Unpointable::AeronauticalMobile);
    QCOMPARE(r.link.values.size(), 1);
    QCOMPARE(r.beeper.count, 0);
    // An empty entry does nothing at all.
    QSignalSpy choice(&r.model, &StationModel::choiceChanged);
    r.model.selectCall(QString());
    QCOMPARE(choice.count(), 0);
}

void StationModelTest::selectsAMapPointOrSpot()
{
    Rig r;
    r.model.selectRow(r.rowOf(QStringLiteral("W")));
    QSignalSpy pointed(&r.model, &StationModel::pointed);
    QSignalSpy selected(&r.model, &StationModel::rowSelected);
    QSignalSpy prefix(&r.model, &StationModel::prefixChosen);

    // Placed to the list's two decimals; no row stays selected; the call-sign box empties.
    r.model.selectMapPoint(-33.8688, 151.2093);
    auto dx = pointed.last().at(0).value<SelectedDx>();
    QCOMPARE(dx.found, DxFound::MapPoint);
    QCOMPARE(double(*dx.latitude), -33.87);
    QCOMPARE(double(*dx.longitude), 151.21);
    QCOMPARE(selected.last().at(0).toInt(), -1);
    QVERIFY(!r.model.workingList().hasSelection());
    QCOMPARE(prefix.last().at(0).toString(), QString());

    r.model.selectSpot(QStringLiteral("VK2ABC"), QStringLiteral("qf56"), -33.5, 151.0);
    dx = pointed.last().at(0).value<SelectedDx>();
    QCOMPARE(dx.found, DxFound::Spot);
    QCOMPARE(dx.call, QStringLiteral("VK2ABC"));
    QCOMPARE(dx.locator, QStringLiteral("QF56"));
    QCOMPARE(dx.name, QStringLiteral("VK2ABC qf56"));
    QCOMPARE(double(*dx.latitude), -33.5);
    QCOMPARE(r.link.values.size(), 3);
    QCOMPARE(r.model.overlays().dx->longitude, 151.0);
}

void StationModelTest::publishesNorthAsZero()
{
    struct Case {
        double lat, lon;
        long long whole;
        QByteArray published;
    };
    const Case cases[] = {
        {45.0, 0.0, 0, "0"},      // due north
        {45.0, -0.01, 360, "0"},  // a hair west of north: shown as 360, published as 0
        {0.0, 90.0, 90, "90"},    // due east along the equator
        {-45.0, 0.0, 180, "180"}, // due south
        {0.0, -90.0, 270, "270"}, // due west
        {45.0, 0.2, 0, "0"},
    };
    for (const Case &c : cases) {
        Rig r;
        r.model.setStation({0, 0, StationSource::Position});
        r.model.selectMapPoint(c.lat, c.lon);
        QCOMPARE(r.model.pointing()->wholeAzimuth, c.whole);
        QCOMPARE(r.link.values, QByteArrayList{c.published});
        QCOMPARE(*r.model.overlays().commanded, c.published.toDouble());
    }
}

void StationModelTest::roundsDistanceTiesToEven()
{
    // Along the equator; a display unit chosen so that the distance shown is exactly n + 0.5.
    int ties = 0;
    for (double lon = 1.0; lon < 60.0 && ties < 4; lon += 0.37) {
        const long double km = pointFrom({0, 0, StationSource::Position}, 0, lon, 1.0L).distanceKm;
        for (long long n : {2LL, 3LL}) {
            const long double unit = km / (n + 0.5L);
            if (km / unit != n + 0.5L)
                continue; // not an exact tie in this unit
            const Pointing p = pointFrom({0, 0, StationSource::Position}, 0, lon, unit);
            QCOMPARE(p.wholeDistance, n % 2 == 0 ? n : n + 1);
            ++ties;
        }
    }
    QVERIFY(ties >= 2);
}

void StationModelTest::unitsChangeTheWholeValuesOnly()
{
    Rig r;
    const int japan = r.rowOf(QStringLiteral("JA"));
    r.model.selectRow(japan);
    const Pointing km = *r.model.pointing();
    QSignalSpy units(&r.model, &StationModel::unitFactorChanged);
    r.model.setUnitFactor(kMileKm);
    QCOMPARE(units.count(), 1);
    r.model.selectRow(japan);
    const Pointing miles = *r.model.pointing();
    QCOMPARE(miles.unitFactor, kMileKm);
    QCOMPARE(miles.distanceKm, km.distanceKm); // the distance itself stays in km
    QCOMPARE(miles.wholeDistance, std::lround(double(km.distanceKm / kMileKm)));
    QCOMPARE(miles.wholeLongPathDistance,
             std::lround(double(40000.0L / kMileKm - km.distanceKm / kMileKm)));
    QCOMPARE(miles.wholeAzimuth, km.wholeAzimuth);
    QCOMPARE(r.link.values.at(0), r.link.values.at(1));
}

void StationModelTest::overlaysFollowOptionsAndHeading()
{
    Rig r;
    QSignalSpy overlays(&r.model, &StationModel::overlaysChanged);
    QSignalSpy antenna(&r.model, &StationModel::antennaChanged);
    r.model.setGreyline(true);
    r.model.setShortPath(true);
    r.model.setBeamWidth(30);
    QCOMPARE(overlays.count(), 3);
    LiveOverlays o = overlays.last().at(0).value<LiveOverlays>();
    QVERIFY(o.greyline);
    QVERIFY(o.shortPath);
    QCOMPARE(o.beamWidth, 30);
    QCOMPARE(o.antenna, AntennaState::Off);
    QVERIFY(!o.heading);
    QVERIFY(!o.dx);

    r.heading.set(AntennaState::Reading, 120.0);
    QCOMPARE(antenna.count(), 1);
    QCOMPARE(antenna.last().at(0).value<AntennaState>(), AntennaState::Reading);
    QCOMPARE(r.model.overlays().heading, std::optional<double>(120.0));
    r.model.selectRow(r.rowOf(QStringLiteral("VK")));
    o = overlays.last().at(0).value<LiveOverlays>();
    QVERIFY(o.commanded);
    QCOMPARE(o.dx->latitude, -25.0);
    QCOMPARE(o.heading, std::optional<double>(120.0)); // the antenna is not there yet

    r.heading.set(AntennaState::Unreachable, std::nullopt);
    QCOMPARE(antenna.count(), 2);
    QVERIFY(!r.model.overlays().heading); // unknown, no beam
    QCOMPARE(r.model.overlays().antenna, AntennaState::Unreachable);
    r.model.setShortPath(false);
    QVERIFY(!r.model.overlays().shortPath);
    QVERIFY(r.model.overlays().commanded); // still what was published
}

void StationModelTest::countryFileReadOnce()
{
    {
        Rig r(ctyLoad({QStringLiteral("/x/cty.dat: line 3: no colon")}), true);
        QSignalSpy problems(&r.model, &StationModel::countryFileProblems);
        r.model.startCountryFile();
        r.model.startCountryFile();
        QCOMPARE(r.countryFile.begun, 1);
        QVERIFY(r.model.countryFileStarted());
        QCOMPARE(problems.count(), 0);
        r.countryFile.finish(); // the reading thread ended
        QCOMPARE(r.countryFile.taken, 1);
        QCOMPARE(problems.count(), 1);
        QCOMPARE(problems.last().at(0).toStringList(),
                 QStringList{QStringLiteral("/x/cty.dat: line 3: no colon")});
        QVERIFY(r.model.countryFile());
        r.model.resolver();
        r.countryFile.finish();
        QCOMPARE(r.countryFile.taken, 1);
        QCOMPARE(problems.count(), 1);
    }
    {
        // The first call that needs the file waits for it, even before the reading began.
        Rig r(ctyLoad(), true);
        r.model.selectCall(QStringLiteral("3D2CR"));
        QCOMPARE(r.countryFile.begun, 1);
        QCOMPARE(r.countryFile.taken, 1);
        QCOMPARE(r.model.selected()->found, DxFound::CountryFile);
    }
    {
        // No file: the calls resolve with the DX list alone.
        Rig r;
        r.model.startCountryFile();
        QCOMPARE(r.countryFile.begun, 1);
        QVERIFY(!r.model.countryFile());
        QCOMPARE(r.countryFile.taken, 0);
        r.model.selectCall(QStringLiteral("JA1XYZ"));
        QCOMPARE(r.model.selected()->row, r.rowOf(QStringLiteral("JA")));
    }
}

QTEST_GUILESS_MAIN(StationModelTest)
#include "test_station_model.moc"

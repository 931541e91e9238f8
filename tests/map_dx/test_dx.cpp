// SPDX-License-Identifier: GPL-3.0-or-later
// The DX catalogue, the working list, the call-sign search, the DX selection and the mouse
// readout of the azimuth window, without any window.

#include "map/core/catalogue.h"
#include "map/core/decimal_text.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"
#include "map/core/readout.h"
#include "map/core/working_list.h"

#include "common/program_translator.h"

#include <QtTest>

#include <algorithm>

using namespace kartovia;

Q_DECLARE_METATYPE(kartovia::DxStop)

namespace
{

const ReadoutLabels kEnglish{QStringLiteral(" Azimuth = "), QStringLiteral(" Range = ")};
const ReadoutLabels kFrench{QStringLiteral(" Azimut = "), QStringLiteral(" Distance = ")};
const ReadoutLabels kNoLanguage{};

ReadoutLabels labelsNamed(const QString &name)
{
    if (name == QLatin1String("E"))
        return kEnglish;
    if (name == QLatin1String("F"))
        return kFrench;
    return kNoLanguage;
}

GeoState centreAt(long double lat, long double lon)
{
    GeoState g;
    g.CentreLat = lat;
    g.CentreLon = lon;
    return g;
}

WorkingList listOf(const QStringList &rows)
{
    WorkingList list;
    for (const QString &r : rows)
        list.add(r);
    return list;
}

} // namespace

class TestMapDx : public QObject
{
    Q_OBJECT

  private slots:
    void decimalParse_data();
    void decimalParse();

    void catalogueBytes();
    void rewriteRow_data();
    void rewriteRow();

    void workingListOrderAndSelection();
    void rebuildWorkingList_data();
    void rebuildWorkingList();
    void catalogueRowsPointAlikeWithEitherSeparator();

    void searchFixture_data();
    void searchFixture();
    void searchCatalogue_data();
    void searchCatalogue();

    void selection_data();
    void selection();
    void selectionNearNorth();
    void selectionFaultyRows_data();
    void selectionFaultyRows();

    void mouseReadout_data();
    void mouseReadout();
    void languageLabels();
};

// ---- numbers ---------------------------------------------------------------------------------

void TestMapDx::decimalParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    QTest::newRow("dot") << "35.83" << QChar('.') << true << 35.83;
    QTest::newRow("comma") << "35,83" << QChar(',') << true << 35.83;
    QTest::newRow("comma on dot system") << "35,83" << QChar('.') << false << 0.0;
    QTest::newRow("dot on comma system") << "35.83" << QChar(',') << false << 0.0;
    QTest::newRow("integer") << "7" << QChar(',') << true << 7.0;
    QTest::newRow("negative") << "-12,5" << QChar(',') << true << -12.5;
    QTest::newRow("plus") << "+3" << QChar('.') << true << 3.0;
    QTest::newRow("leading separator") << ".5" << QChar('.') << true << 0.5;
    QTest::newRow("trailing separator") << "5." << QChar('.') << true << 5.0;
    QTest::newRow("exponent") << "1,5E2" << QChar(',') << true << 150.0;
    QTest::newRow("empty") << "" << QChar('.') << false << 0.0;
    QTest::newRow("sign only") << "-" << QChar('.') << false << 0.0;
    QTest::newRow("separator only") << "." << QChar('.') << false << 0.0;
    QTest::newRow("two separators") << "4.5.6" << QChar('.') << false << 0.0;
    QTest::newRow("bare exponent") << "1e" << QChar('.') << false << 0.0;
    QTest::newRow("leading space") << " 5" << QChar('.') << false << 0.0;
    QTest::newRow("trailing space") << "5 " << QChar('.') << false << 0.0;
    QTest::newRow("letters") << "abc" << QChar('.') << false << 0.0;
    QTest::newRow("inf") << "inf" << QChar('.') << false << 0.0;
    QTest::newRow("nan") << "nan" << QChar('.') << false << 0.0;
    QTest::newRow("overflow") << "1e99999" << QChar('.') << false << 0.0;
    QTest::newRow("hex") << "0x10" << QChar('.') << false << 0.0;
}

void TestMapDx::decimalParse()
{
    QFETCH(QString, text);
    QFETCH(QChar, sep);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<long double> v = parseDecimal(text, sep);
    QCOMPARE(v.has_value(), valid);
    if (valid)
        QCOMPARE(double(*v), value);
}

// ---- catalogue -------------------------------------------------------------------------------

void TestMapDx::catalogueBytes()
{
    // Windows-1252 accents, CR LF, a bare LF and a last line without its end.
    const QByteArray bytes("1A\tMalta (Eu)\t35,83N\t14,58E\r\n"
                           "AH6-7\tHawa\xEF (Oc)\t20N\t157,75W\n"
                           "\r\n"
                           "ZZ\tBrasil (Sam)\t10S\t55W");
    const QStringList rows = catalogueFromBytes(bytes);
    QCOMPARE(rows, QStringList({QStringLiteral("1A\tMalta (Eu)\t35,83N\t14,58E"),
                                QStringLiteral("AH6-7\tHawaï (Oc)\t20N\t157,75W"),
                                QStringLiteral("ZZ\tBrasil (Sam)\t10S\t55W")}));

    const QStringList real = LoadCatalogue();
    if (real.isEmpty())
        QSKIP("the catalogue resource is not linked in");
    QCOMPARE(real.size(), 566);
    QCOMPARE(real.first(), QStringLiteral("1A\tMalta (Eu)\t35,83N\t14,58E"));
    QCOMPARE(real.last(), QStringLiteral("ZZ\tBrasil (Sam)\t10S\t55W"));
    for (const QString &row : real)
        QVERIFY2(!row.contains(u'\r') && !row.contains(u'\n'), qPrintable(row));
}

void TestMapDx::rewriteRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Malta") << "1A\tMalta (Eu)\t35,83N\t14,58E" << QChar('.')
                           << "1A\tMalta (Eu)\t35.83N\t14.58E";
    QTest::newRow("trailing zero dropped") << "3Y0\tPeter Is (SAm)\t68,88S\t90,80W" << QChar('.')
                                           << "3Y0\tPeter Is (SAm)\t68.88S\t90.8W";
    QTest::newRow("whole degrees")
        << "8J\tAntartica @Japan\t67S\t112E" << QChar('.') << "8J\tAntartica @Japan\t67S\t112E";
    QTest::newRow("mixed") << "4U\tUN Headquaters (NAm)\t40,7N\t73,8W" << QChar('.')
                           << "4U\tUN Headquaters (NAm)\t40.7N\t73.8W";
    QTest::newRow("other separator")
        << "HK0\tMalpelo (SAm)\t3,98N\t81,58W" << QChar(u'\x066B')
        << QStringLiteral("HK0\tMalpelo (SAm)\t3\u066B98N\t81\u066B58W");
    QTest::newRow("three fields kept") << "P\tname\t35,83N" << QChar('.') << "P\tname\t35,83N";
    QTest::newRow("unreadable kept") << "P\tname\tx,yN\t5E" << QChar('.') << "P\tname\tx,yN\t5E";
}

void TestMapDx::rewriteRow()
{
    QFETCH(QString, row);
    QFETCH(QChar, sep);
    QFETCH(QString, expected);
    QCOMPARE(rewriteCatalogueRow(row, sep), expected);
}

// ---- working list ----------------------------------------------------------------------------

void TestMapDx::workingListOrderAndSelection()
{
    WorkingList list;
    QCOMPARE(list.selectedIndex(), -1);
    for (const char *r : {"KC4\tAntarctica", "K2\tNew York", "AA2-AG2\tUSA NEW YORK", "k\tu.s.a.",
                          "K\tU.S.A.", "AA-AL\tU.S.A.", "PP\tBrasil", "PP\tBrasil"})
        list.add(QString::fromLatin1(r));

    // The tab sorts before every prefix character, so shorter prefixes come first; "-" before
    // digits; letters without regard to case; rows equal in that order stay in the order added.
    const QStringList expected = {
        "AA-AL\tU.S.A.", "AA2-AG2\tUSA NEW YORK", "k\tu.s.a.",  "K\tU.S.A.",
        "K2\tNew York",  "KC4\tAntarctica",       "PP\tBrasil", "PP\tBrasil"};
    QCOMPARE(list.rows(), expected);

    list.select(4);
    QCOMPARE(list.row(list.selectedIndex()), QStringLiteral("K2\tNew York"));
    list.add(QStringLiteral("F\tFrance")); // lands before the selection
    QCOMPARE(list.row(list.selectedIndex()), QStringLiteral("K2\tNew York"));
    list.add(QStringLiteral("ZZ\tBrasil")); // after it
    QCOMPARE(list.row(list.selectedIndex()), QStringLiteral("K2\tNew York"));

    list.select(list.size());
    QVERIFY(!list.hasSelection());
    list.select(0);
    list.clear();
    QCOMPARE(list.size(), 0);
    QCOMPARE(list.selectedIndex(), -1);
}

void TestMapDx::rebuildWorkingList_data()
{
    QTest::addColumn<QChar>("sep");
    QTest::newRow("comma system") << QChar(',');
    QTest::newRow("dot system") << QChar('.');
}

void TestMapDx::rebuildWorkingList()
{
    QFETCH(QChar, sep);
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty())
        QSKIP("the catalogue resource is not linked in");

    WorkingList list;
    list.add(QStringLiteral("MYCALL\tMy friend\t12.5N\t3.25E"));
    list.select(0);
    RebuildWorkingList(list, catalogue, sep);
    list.add(QStringLiteral("ZZ9\tAnother\t1N\t1E"));
    RebuildWorkingList(list, catalogue, sep); // as after an OK of the My DX editor

    QCOMPARE(list.size(), 566);
    QVERIFY(!list.hasSelection());
    for (int i = 1; i < list.size(); ++i)
        QVERIFY(compareWorkingRows(list.row(i - 1), list.row(i)) <= 0);

    // Every catalogue row exactly once (in its local form).
    QStringList expected;
    for (const QString &row : catalogue)
        expected << (sep == QChar(',') ? row : rewriteCatalogueRow(row, sep));
    QStringList got = list.rows();
    expected.sort();
    got.sort();
    QCOMPARE(got, expected);

    const QString malta = sep == QChar(',') ? QStringLiteral("1A\tMalta (Eu)\t35,83N\t14,58E")
                                            : QStringLiteral("1A\tMalta (Eu)\t35.83N\t14.58E");
    QVERIFY(list.rows().contains(malta));
    if (sep == QChar('.')) {
        for (const QString &row : list.rows())
            QVERIFY2(!row.section(u'\t', 2).contains(u','), qPrintable(row));
    }
}

void TestMapDx::catalogueRowsPointAlikeWithEitherSeparator()
{
    // Every catalogue row points without a beep, and its rewritten form on a "." system gives
    // the very same values.
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty())
        QSKIP("the catalogue resource is not linked in");
    const GeoState centre = centreAt(48.85L, 2.35L);
    for (const QString &row : catalogue) {
        const DxSelection a = selectDx(row, centre, 1.0L, u',', kEnglish);
        const DxSelection b =
            selectDx(rewriteCatalogueRow(row, u'.'), centre, 1.0L, u'.', kEnglish);
        QVERIFY2(a.ok(), qPrintable(row));
        QVERIFY2(b.ok(), qPrintable(row));
        QCOMPARE(b.directText, a.directText);
        QCOMPARE(b.longPathText, a.longPathText);
        QCOMPARE(b.marker.x, a.marker.x);
        QCOMPARE(b.marker.y, a.marker.y);
        QVERIFY(a.directAzimuth >= 0 && a.directAzimuth <= 360);
        QVERIFY(a.longPathAzimuth >= 0 && a.longPathAzimuth < 360);
        QVERIFY(a.directDistance >= 0 && a.directDistance <= 20002);
    }
}

// ---- search ----------------------------------------------------------------------------------

void TestMapDx::searchFixture_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected"); // prefix of the row chosen; "-" for none

    QTest::newRow("exact one letter") << "F5"
                                      << "F";
    QTest::newRow("longest prefix") << "EA8X"
                                    << "EA8";
    QTest::newRow("next character smaller") << "EA7"
                                            << "EA";
    QTest::newRow("shorter prefixes passed") << "FR5"
                                             << "FR/T";
    QTest::newRow("row without tab passed over") << "EB"
                                                 << "EA9";
    QTest::newRow("below every prefix") << "0"
                                        << "9H";
    QTest::newRow("above every prefix") << "ZZZ"
                                        << "VK9X";
    QTest::newRow("lower case") << "ea9x"
                                << "EA9";
    QTest::newRow("further characters") << "VK9"
                                        << "VK9C";
    QTest::newRow("further characters match") << "VK9X"
                                              << "VK9X";
    QTest::newRow("empty entry") << ""
                                 << "-";
}

void TestMapDx::searchFixture()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    const WorkingList list =
        listOf({"F\tFrance", "FR/T\tTromelin", "VK9X\tChristmas", "EA\tSpain", "9H\tMalta",
                "EB no tab", "EA9\tCeuta", "EA8\tCanarias", "FR\tReunion", "VK9C\tCocos"});
    const std::optional<int> found = searchCallSign(list, entry);
    if (expected == QLatin1String("-")) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(dxPrefix(list.row(*found)), expected);

    QVERIFY(!searchCallSign(WorkingList(), entry.isEmpty() ? QStringLiteral("F") : entry));
}

void TestMapDx::searchCatalogue_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected"); // the row's prefix and name

    QTest::newRow("F5") << "F5"
                        << "F\tFrance (Eu)";
    QTest::newRow("EA8") << "EA8"
                         << "EA8\tCanarias Is (Af)";
    QTest::newRow("9H1") << "9H1"
                         << "9H\tMalta (Eu)";
    QTest::newRow("K1") << "K1"
                        << "K\tU.S.A. (NAm)";
    QTest::newRow("W6") << "W6"
                        << "W6\tUSA LOS ANGELES (NAm)";
    QTest::newRow("VE3") << "VE3"
                         << "VE3\tCanada ONTARIO (NAm)";
    QTest::newRow("AA2") << "AA2"
                         << "AA2-AG2\tUSA NEW YORK (NAm)";
    QTest::newRow("ZS6") << "ZS6"
                         << "ZS2M\tMarion Is (Af)";
    QTest::newRow("FR5") << "FR5"
                         << "FR/T\tTromelin (Af)";
    QTest::newRow("0") << "0"
                       << "first";
    QTest::newRow("VK9") << "VK9"
                         << "VK9C\tCocos-Keeling (Oc)";
    QTest::newRow("VK9X") << "VK9X"
                          << "VK9X\tChristmas (Oc)";
    QTest::newRow("f5") << "f5"
                        << "F\tFrance (Eu)";
}

void TestMapDx::searchCatalogue()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty())
        QSKIP("the catalogue resource is not linked in");
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    const std::optional<int> found = searchCallSign(list, entry);
    QVERIFY(found);
    if (expected == QLatin1String("first"))
        QCOMPARE(*found, 0);
    else
        QCOMPARE(list.row(*found).section(u'\t', 0, 1), expected);
}

// ---- DX selection ----------------------------------------------------------------------------

void TestMapDx::selection_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("centreLat");
    QTest::addColumn<double>("centreLon");
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("longPath");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("published");

    QTest::newRow("target at the centre, km")
        << "C\tHere\t48,85N\t2,35E" << 48.85 << 2.35 << false << QChar(',')
        << " Azimuth = 0° /  Range = 0 km"
        << " Azimuth = 180° /  Range = 40000 km" << 300 << 300 << "0";
    QTest::newRow("target at the centre, miles")
        << "C\tHere\t48.85N\t2.35E" << 48.85 << 2.35 << true << QChar('.')
        << " Azimuth = 0° /  Range = 0 miles"
        << " Azimuth = 180° /  Range = 24855 miles" << 300 << 300 << "0";
    QTest::newRow("east") << "X\tEq\t0N\t90E" << 0.0 << 0.0 << false << QChar(',')
                          << " Azimuth = 90° /  Range = 10001 km"
                          << " Azimuth = 270° /  Range = 29999 km" << 450 << 300 << "90";
    QTest::newRow("west, miles") << "X\tEq\t0N\t90W" << 0.0 << 0.0 << true << QChar(',')
                                 << " Azimuth = 270° /  Range = 6214 miles"
                                 << " Azimuth = 90° /  Range = 18641 miles" << 150 << 300 << "270";
    QTest::newRow("south, dot row on comma system")
        << "X\tSouth\t45.0S\t0E" << 0.0 << 0.0 << false << QChar(',')
        << " Azimuth = 180° /  Range = 5000 km"
        << " Azimuth = 0° /  Range = 35000 km" << 300 << 375 << "180";
    QTest::newRow("south, comma row on dot system")
        << "X\tSouth\t45,0S\t0E" << 0.0 << 0.0 << false << QChar('.')
        << " Azimuth = 180° /  Range = 5000 km"
        << " Azimuth = 0° /  Range = 35000 km" << 300 << 375 << "180";
}

void TestMapDx::selection()
{
    QFETCH(QString, row);
    QFETCH(double, centreLat);
    QFETCH(double, centreLon);
    QFETCH(bool, miles);
    QFETCH(QChar, sep);
    QFETCH(QString, direct);
    QFETCH(QString, longPath);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, published);

    const DxSelection s =
        selectDx(row, centreAt(centreLat, centreLon), miles ? kMileKm : 1.0L, sep, kEnglish);
    QCOMPARE(s.stop, DxStop::None);
    QCOMPARE(s.prefix, row.section(u'\t', 0, 0));
    QCOMPARE(s.directText, direct);
    QCOMPARE(s.longPathText, longPath);
    QCOMPARE(s.marker.x, x);
    QCOMPARE(s.marker.y, y);
    QCOMPARE(s.published, published);
}

void TestMapDx::selectionNearNorth()
{
    // Just west of north: 359.7 degrees shows 360 but is published as 0 (a rotator takes 0 up
    // to but not including 360); its long path is 180.
    const DxSelection s =
        selectDx(QStringLiteral("N\tNorth\t10N\t0,05W"), centreAt(0, 0), 1.0L, u',', kNoLanguage);
    QVERIFY(s.ok());
    QCOMPARE(s.directAzimuth, 360LL);
    QCOMPARE(s.published, QStringLiteral("0"));
    QCOMPARE(s.longPathAzimuth, 180LL);
    QCOMPARE(s.directText, QStringLiteral("360° / 1111 km"));
    QCOMPARE(s.marker.x, 300);
    QCOMPARE(s.marker.y, 283); // 10 degrees of 180 on a radius of 300
}

void TestMapDx::selectionFaultyRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<DxStop>("stop");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("no tabs") << "1A Malta 35,83N 14,58E" << DxStop::NoTab << "";
    QTest::newRow("prefix only") << "P\tname only" << DxStop::MissingField << "P";
    QTest::newRow("no longitude") << "P\tname\t45N" << DxStop::MissingField << "P";
    QTest::newRow("no N or S") << "P\tn\t45\t5E" << DxStop::LatitudeNoLetter << "P";
    QTest::newRow("latitude both separators")
        << "P\tn\t4,5.1N\t5E" << DxStop::LatitudeBothSeparators << "P";
    QTest::newRow("latitude not a number") << "P\tn\tabcN\t5E" << DxStop::LatitudeNotNumber << "P";
    QTest::newRow("latitude letter only") << "P\tn\tN\t5E" << DxStop::LatitudeNotNumber << "P";
    QTest::newRow("second separator kept")
        << "P\tn\t4,5,6N\t5E" << DxStop::LatitudeNotNumber << "P";
    QTest::newRow("letter not last") << "P\tn\tN45\t5E" << DxStop::LatitudeNotNumber << "P";
    QTest::newRow("no E or W") << "P\tn\t45N\t5" << DxStop::LongitudeNoLetter << "P";
    QTest::newRow("longitude both separators")
        << "P\tn\t45N\t5,1.2E" << DxStop::LongitudeBothSeparators << "P";
    QTest::newRow("longitude not a number")
        << "P\tn\t45N\t5 E" << DxStop::LongitudeNotNumber << "P";
    QTest::newRow("extra field in longitude")
        << "P\tn\t45N\t5E\tx" << DxStop::LongitudeNotNumber << "P";
}

void TestMapDx::selectionFaultyRows()
{
    QFETCH(QString, row);
    QFETCH(DxStop, stop);
    QFETCH(QString, prefix);
    const DxSelection s = selectDx(row, centreAt(48.85L, 2.35L), 1.0L, u'.', kEnglish);
    QCOMPARE(s.stop, stop);
    QVERIFY(!s.ok());
    QCOMPARE(s.prefix, prefix);
    QCOMPARE(s.hint, QStringLiteral("  ") + QString(row).replace(u'\t', QStringLiteral("  ")));
    QVERIFY(s.published.isEmpty());
    QVERIFY(s.directText.isEmpty());
    QVERIFY(s.longPathText.isEmpty());
}

// ---- mouse readout ---------------------------------------------------------------------------

void TestMapDx::mouseReadout_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("longPath");

    QTest::newRow("centre pixel") << 300 << 300 << false << "E"
                                  << " Azimuth = 90° /  Range = 0 km"
                                  << " Azimuth = 270° /  Range = 40000 km";
    QTest::newRow("just west of north") << 299 << 150 << false << "E"
                                        << " Azimuth = 360° /  Range = 10000 km"
                                        << " Azimuth = 180° /  Range = 30000 km";
    QTest::newRow("on the rim") << 0 << 300 << false << "E"
                                << " Azimuth = 270° /  Range = 20000 km"
                                << " Azimuth = 90° /  Range = 20000 km";
    QTest::newRow("right rim") << 600 << 300 << false << "E"
                               << " Azimuth = 90° /  Range = 20000 km"
                               << " Azimuth = 270° /  Range = 20000 km";
    QTest::newRow("just outside") << 0 << 299 << false << "E"
                                  << " Azimuth =  /  Range = "
                                  << " Azimuth =  /  Range = ";
    QTest::newRow("corner, French") << 0 << 0 << false << "F"
                                    << " Azimut =  /  Distance = "
                                    << " Azimut =  /  Distance = ";
    QTest::newRow("corner, no language") << 599 << 599 << false << ""
                                         << " / "
                                         << " / ";
    QTest::newRow("no language") << 300 << 100 << false << ""
                                 << "0° / 13333 km"
                                 << "180° / 26667 km";
    QTest::newRow("French") << 300 << 100 << false << "F"
                            << " Azimut = 0° /  Distance = 13333 km"
                            << " Azimut = 180° /  Distance = 26667 km";
    QTest::newRow("miles") << 300 << 100 << true << "E"
                           << " Azimuth = 0° /  Range = 8285 miles"
                           << " Azimuth = 180° /  Range = 16570 miles";
    QTest::newRow("north-east") << 500 << 100 << false << "E"
                                << " Azimuth = 45° /  Range = 18856 km"
                                << " Azimuth = 225° /  Range = 21144 km";
    QTest::newRow("south-east") << 500 << 500 << false << "E"
                                << " Azimuth = 135° /  Range = 18856 km"
                                << " Azimuth = 315° /  Range = 21144 km";
    QTest::newRow("south-west") << 100 << 500 << false << "E"
                                << " Azimuth = 225° /  Range = 18856 km"
                                << " Azimuth = 45° /  Range = 21144 km";
    QTest::newRow("north-west") << 100 << 100 << false << "E"
                                << " Azimuth = 315° /  Range = 18856 km"
                                << " Azimuth = 135° /  Range = 21144 km";
    QTest::newRow("straight south") << 300 << 450 << false << "E"
                                    << " Azimuth = 180° /  Range = 10000 km"
                                    << " Azimuth = 0° /  Range = 30000 km";
}

void TestMapDx::mouseReadout()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, miles);
    QFETCH(QString, language);
    QFETCH(QString, direct);
    QFETCH(QString, longPath);
    const ReadoutPair r =
        kartovia::mouseReadout(x, y, miles ? kMileKm : 1.0L, labelsNamed(language));
    QCOMPARE(r.direct, direct);
    QCOMPARE(r.longPath, longPath);
}

void TestMapDx::languageLabels()
{
    // The labels from the catalogue in force.
    for (const auto &[language, expected] :
         {std::pair{kv::Language::English, kEnglish}, std::pair{kv::Language::French, kFrench}}) {
        const kv::ScopedLanguage in(language);
        QCOMPARE(readoutLabels().AzimuthLabel, expected.AzimuthLabel);
        QCOMPARE(readoutLabels().RangeLabel, expected.RangeLabel);
    }
}

QTEST_GUILESS_MAIN(TestMapDx)
#include "test_dx.moc"

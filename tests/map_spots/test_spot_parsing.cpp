// SPDX-License-Identifier: GPL-3.0-or-later
// The cluster's spot lines, as clusters send them and as they go wrong, and the small helpers
// that classify a spot: band, mode, locator, call sign.

#include "map/spots/spot.h"
#include "map/spots/spot_line.h"

#include <QtTest>

using namespace kartovia::spots;

// Each pair of methods is a table and the check run on its rows. The functions under test work on
// plain values with no event loop, so the test runs without an application object.
class TestSpotParsing : public QObject
{
    Q_OBJECT
  private slots:
    void spotLines_data();
    void spotLines();
    void bands_data();
    void bands();
    void locators_data();
    void locators();
    void callSigns_data();
    void callSigns();
};

void TestSpotParsing::spotLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    // call|kHz|band|mode|spotter|utc|locator|comment
    QTest::addColumn<QString>("expected");

    // The kinds go through the table as int, which needs no metatype registration.
    const int spot = int(SpotLineKind::Spot);
    const int other = int(SpotLineKind::Other);
    const int bad = int(SpotLineKind::Malformed);

    // The mode is picked out of the comment, which still keeps the word. The two bars in a row
    // mean that no locator was found.
    QTest::newRow("classic CW")
        << QByteArray("DX de W3LPL:     14025.0  JA1ABC       CW 599                      1234Z")
        << spot << "JA1ABC|14025.0|20m|CW|W3LPL|1234Z||CW 599";
    // A locator after the time belongs to the spotter, so the spot's own stays empty. The "1234"
    // before "Hz" is not taken for the time, and the "-#" stays part of the spotter.
    QTest::newRow("spotter locator after the time")
        << QByteArray("DX de F6ABC-#:    7074.0  EA8XYZ       FT8 -12 dB 1234 Hz         "
                      "2359Z JN18")
        << spot << "EA8XYZ|7074.0|40m|FT8|F6ABC-#|2359Z||FT8 -12 dB 1234 Hz";
    // Inside the comment a lone locator is the DX's. It is copied out, not removed.
    QTest::newRow("locator of the DX alone in the comment")
        << QByteArray("DX de G4ABC:     50313.0  CT1XYZ       FT8 IM58 tnx                1015Z")
        << spot << "CT1XYZ|50313.0|6m|FT8|G4ABC|1015Z|IM58|FT8 IM58 tnx";
    // USB is a sideband, so the mode becomes SSB.
    QTest::newRow("two locators joined by <ES>: the second is the DX's")
        << QByteArray("DX de DL1AB:    144300.0  SM7XYZ       JO50<ES>JO65 59 USB         "
                      "1530Z")
        << spot << "SM7XYZ|144300.0|2m|SSB|DL1AB|1530Z|JO65|JO50<ES>JO65 59 USB";
    QTest::newRow("two locators joined by >")
        << QByteArray("DX de ON4AA:     50110.0  ZS6ABC       JO20>KG44 CW                0930Z")
        << spot << "ZS6ABC|50110.0|6m|CW|ON4AA|0930Z|KG44|JO20>KG44 CW";
    // The locator is stored in upper case while the comment keeps its own spelling.
    QTest::newRow("six-character locator")
        << QByteArray("DX de OH2BH:    432200.0  ES5XX        KO29ab MS                   0101Z")
        << spot << "ES5XX|432200.0|70cm||OH2BH|0101Z|KO29AB|KO29ab MS"; // MS: not a mode we list
    // It has the shape of a square but is the usual FT8 sign-off. Read as a locator it would put
    // the station near 83.5 N, 175 E.
    QTest::newRow("RR73 is no locator")
        << QByteArray("DX de K1TTT:     14074.0  VK2XX        FT8 RR73                    2200Z")
        << spot << "VK2XX|14074.0|20m|FT8|K1TTT|2200Z||FT8 RR73";
    // The least a spot can have is spotter, frequency and call; time, locator and comment may all
    // be missing.
    QTest::newRow("no comment, no time")
        << QByteArray("DX de N0CALL:  3525.0 ZL1ABC") << spot << "ZL1ABC|3525.0|80m||N0CALL|||";
    // Calls and mode are raised to upper case, the comment is not, and tabs separate fields as
    // spaces do.
    QTest::newRow("lower case call, tabs")
        << QByteArray("DX de dl5ab:\t21074.5\tpy2xyz\tft4\t1200Z") << spot
        << "PY2XYZ|21074.5|15m|FT4|DL5AB|1200Z||ft4";
    // An unknown band or mode leaves its field empty and does not make the line malformed.
    QTest::newRow("frequency outside the bands")
        << QByteArray("DX de SWL1:      6070.0  DW9ABC       broadcast                   1111Z")
        << spot << "DW9ABC|6070.0|||SWL1|1111Z||broadcast";
    // Hour 25 and minute 67 do not exist, so the time stays empty and the word is kept as text.
    QTest::newRow("a time word that is no time stays in the comment")
        << QByteArray("DX de W1AW:      28400.0  LU1ABC       SSB 2567Z") << spot
        << "LU1ABC|28400.0|10m|SSB|W1AW|||SSB 2567Z";

    // From here to the empty line the kind is Other: lines that do not start as a spot. They are
    // normal cluster traffic, unlike the malformed ones further down, which start with "DX de" and
    // then cannot be read.
    QTest::newRow("announcement") << QByteArray("To ALL de W3LPL: contest this weekend") << other
                                  << QString();
    QTest::newRow("prompt") << QByteArray("W3LPL de DXSPIDER 15-Dec-2026 1234Z >") << other
                            << QString();
    QTest::newRow("WWV") << QByteArray("WWV de VE7CC <18>:   SFI=150, A=5, K=1") << other
                         << QString();
    QTest::newRow("empty") << QByteArray() << other << QString();

    QTest::newRow("no colon") << QByteArray("DX de W3LPL 14025.0 JA1ABC CW 1234Z") << bad
                              << QString();
    // The third character is the letter O.
    QTest::newRow("frequency not a number")
        << QByteArray("DX de W3LPL:  14O25.0  JA1ABC  CW  1234Z") << bad << QString();
    QTest::newRow("negative frequency")
        << QByteArray("DX de W3LPL:  -14025.0  JA1ABC  CW  1234Z") << bad << QString();
    // Qt's number conversion accepts "inf", so a successful conversion is not enough to accept a
    // frequency.
    QTest::newRow("infinite frequency")
        << QByteArray("DX de W3LPL:  inf  JA1ABC  CW  1234Z") << bad << QString();
    QTest::newRow("call is no call")
        << QByteArray("DX de W3LPL:  14025.0  ++++  CW  1234Z") << bad << QString();
    QTest::newRow("nothing after the frequency")
        << QByteArray("DX de W3LPL:  14025.0") << bad << QString();
    QTest::newRow("empty spotter") << QByteArray("DX de :  14025.0  JA1ABC") << bad << QString();
    // One control character spoils the whole line, though all its fields would otherwise be
    // readable.
    QTest::newRow("control character")
        << QByteArray("DX de W3LPL:  14025.0  JA1ABC  CW\x07  1234Z") << bad << QString();
    QTest::newRow("oversized") << QByteArray("DX de W3LPL:  14025.0  JA1ABC  ") +
                                      QByteArray(600, 'x')
                               << bad << QString();
}

void TestSpotParsing::spotLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    const SpotLineResult r = parseSpotLine(line);
    QCOMPARE(int(r.kind), kind);
    // For the other kinds only the kind is promised; their "expected" column is empty.
    if (r.kind != SpotLineKind::Spot)
        return;
    const Spot &s = r.spot;
    // One decimal is forced so that 14025 reads "14025.0", as in the table.
    const QString got = QStringList{s.call,    QString::number(s.frequencyKHz, 'f', 1),
                                    s.band,    s.mode,
                                    s.spotter, s.utc,
                                    s.locator, s.comment}
                            .join(u'|');
    QCOMPARE(got, expected);
    QCOMPARE(s.source, SpotSource::Cluster);
    // The parser only reads the locator text. Turning it into a position is left to the spot
    // store.
    QVERIFY(!s.placed());
}

// Both edges belong to the band: 1800.0 and 7300.0 are inside, 1799.9 and 7300.1 outside. Outside
// the bands the name is empty.
void TestSpotParsing::bands_data()
{
    QTest::addColumn<double>("kHz");
    QTest::addColumn<QString>("band");
    QTest::newRow("160m low edge") << 1800.0 << "160m";
    QTest::newRow("below 160m") << 1799.9 << "";
    QTest::newRow("80m") << 3573.0 << "80m";
    QTest::newRow("40m top") << 7300.0 << "40m";
    QTest::newRow("between 40m and 30m") << 7300.1 << "";
    QTest::newRow("30m") << 10136.0 << "30m";
    QTest::newRow("17m") << 18100.0 << "17m";
    QTest::newRow("12m") << 24915.0 << "12m";
    QTest::newRow("10m") << 28074.0 << "10m";
    QTest::newRow("6m") << 50313.0 << "6m";
    QTest::newRow("2m") << 144174.0 << "2m";
    QTest::newRow("70cm") << 432065.0 << "70cm";
    QTest::newRow("23cm") << 1296200.0 << "23cm";
    QTest::newRow("zero") << 0.0 << "";
}

void TestSpotParsing::bands()
{
    QFETCH(double, kHz);
    QFETCH(QString, band);
    QCOMPARE(bandOfKHz(kHz), band);
    // Each name returned must also be in allBands(), so the two cannot drift apart.
    if (!band.isEmpty())
        QVERIFY(allBands().contains(band));
}

void TestSpotParsing::locators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // Centres worked out by hand: JN18 spans 48..49 N, 2..4 E; JN18du is 48.8542 N, 2.2917 E.
    QTest::newRow("square") << "JN18" << true << 48.5 << 3.0;
    // Longitude: J gives 0, 1 adds 2, d adds 3 * 5', and half a subsquare 2.5', in all 2.2916667.
    // Latitude: N gives 40, 8 adds 8, u adds 20 * 2.5', and half a subsquare 1.25', in all
    // 48.8541667.
    QTest::newRow("subsquare") << "JN18du" << true << 48.8541667 << 2.2916667;
    QTest::newRow("lower case") << "jn18DU" << true << 48.8541667 << 2.2916667;
    QTest::newRow("south-west corner square") << "AA00" << true << -89.5 << -179.0;
    QTest::newRow("north-east corner subsquare") << "RR99xx" << true << 89.9791667 << 179.9583333;
    QTest::newRow("RR73 sign-off") << "RR73" << false << 0.0 << 0.0;
    // Fields run from A to R and subsquares from A to X, so S here and y in the next row are each
    // one letter too far.
    QTest::newRow("field beyond R") << "SA00" << false << 0.0 << 0.0;
    QTest::newRow("subsquare beyond X") << "JN18dy" << false << 0.0 << 0.0;
    QTest::newRow("five characters") << "JN18d" << false << 0.0 << 0.0;
    QTest::newRow("report") << "-12" << false << 0.0 << 0.0;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0;
}

void TestSpotParsing::locators()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QCOMPARE(isLocator(text), valid);
    // 1000 is no latitude or longitude, so a write on a failed call cannot go unseen.
    double la = 1000;
    double lo = 1000;
    QCOMPARE(locatorPosition(text, la, lo), valid);
    if (valid) {
        // The table gives seven decimals, so the tolerance is a little wider than its rounding.
        QVERIFY2(std::abs(la - lat) < 1e-6, qPrintable(QString::number(la, 'f', 7)));
        QVERIFY2(std::abs(lo - lon) < 1e-6, qPrintable(QString::number(lo, 'f', 7)));
    } else {
        QCOMPARE(la, 1000.0); // left alone
        QCOMPARE(lo, 1000.0);
    }
}

// A call needs a letter, a digit and at least three characters, and a slash may stand only inside
// it. Each false row breaks one rule, so a failure points to that rule.
void TestSpotParsing::callSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("call");
    QTest::newRow("plain") << "F5XYZ" << true;
    QTest::newRow("portable") << "F5XYZ/P" << true;
    QTest::newRow("prefixed") << "EA8/DL1AB" << true;
    QTest::newRow("short") << "K1A" << true;
    QTest::newRow("two characters") << "K1" << false;
    QTest::newRow("no digit") << "CQDX" << false;
    QTest::newRow("no letter") << "12345" << false;
    // It has both a letter and a digit; the hyphen is what rules it out.
    QTest::newRow("report") << "R-05" << false;
    QTest::newRow("leading slash") << "/F5XYZ" << false;
    QTest::newRow("trailing slash") << "F5XYZ/" << false;
    QTest::newRow("angle brackets") << "<F5XYZ>" << false;
    // Letters and digits are both there, so only the length is wrong.
    QTest::newRow("sixteen characters") << "ABCDEFGHIJKLMN12" << false;
}

void TestSpotParsing::callSigns()
{
    QFETCH(QString, text);
    QFETCH(bool, call);
    QCOMPARE(isCallSign(text), call);
}

QTEST_APPLESS_MAIN(TestSpotParsing)
#include "test_spot_parsing.moc"

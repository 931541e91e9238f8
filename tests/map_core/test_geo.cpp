// SPDX-License-Identifier: GPL-3.0-or-later
// Geographic calculations: the great-circle routine with its guards, the placement, locators, the
// world picture's pixel mapping and the position texts both ways.

#include "map/core/geo.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kartovia;

namespace
{
constexpr long double pi = std::numbers::pi_v<long double>;
// Tolerance for results held in long double. Near 180 a double has steps of about 2.8e-14, so
// checks with this bound on values such as 179.5477 need more precision than a double carries.
constexpr long double kTol = 1e-15L;
// Held as a QString so that "90" + deg joins text; two plain literals could not be added.
const QString deg = QStringLiteral("\u00B0");
} // namespace

// Qt Test runs every private slot as a test, except that a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Each test builds its own GeoState
// or locals, so no result depends on the order of the slots.
class TestGeo : public QObject
{
    Q_OBJECT
  private slots:
    // Azimuths run clockwise from north in radians. The expected pixels follow from a centre at
    // (300, 300) and a radius of 300 for an angle of pi: a quarter circle is 300 * 1/2 = 150
    // pixels, so due east gives x = 450.
    void distanceAzimuth_data()
    {
        QTest::addColumn<double>("centreLat");
        QTest::addColumn<double>("centreLon");
        QTest::addColumn<double>("targetLat");
        QTest::addColumn<double>("targetLon");
        QTest::addColumn<double>("angle");   // expected CentralAngle, rad
        QTest::addColumn<double>("azimuth"); // expected TargetAzimuth, rad
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const double p = std::numbers::pi;
        QTest::newRow("east quarter") << 0.0 << 0.0 << 0.0 << 90.0 << p / 2 << p / 2 << 450 << 300;
        // West is written as 3 pi / 2, not as -pi / 2: azimuths stay in 0 to 2 pi. The point lies
        // 150 pixels left of the centre.
        QTest::newRow("west quarter, westward rule")
            << 0.0 << 0.0 << 0.0 << -90.0 << p / 2 << 3 * p / 2 << 150 << 300;
        // y grows downwards, so north is subtracted: 300 - 300 / 4 = 225.
        QTest::newRow("north") << 0.0 << 0.0 << 45.0 << 0.0 << p / 4 << 0.0 << 300 << 225;
        QTest::newRow("south, B clamped to 1")
            << 0.0 << 0.0 << -45.0 << 0.0 << p / 4 << p << 300 << 375;
        QTest::newRow("same point") << 48.85 << 2.29 << 48.85 << 2.29 << 0.0 << 0.0 << 300 << 300;
        // 1e-7 rad to the east and to the west: below the same-point threshold, azimuth 0.
        QTest::newRow("1e-7 rad east")
            << 0.0 << 0.0 << 0.0 << 1e-7 * 180 / p << 1e-7 << 0.0 << 300 << 300;
        // The offset in radians is turned into degrees because the state holds degrees. On the map
        // it is about 0.00001 pixel, so the point stays at the centre.
        QTest::newRow("1e-7 rad west")
            << 0.0 << 0.0 << 0.0 << -1e-7 * 180 / p << 1e-7 << 0.0 << 300 << 300;
        // Delta = -340 degrees: no mirroring, the target lies 20 degrees to the east.
        QTest::newRow("date line eastward")
            << 0.0 << 170.0 << 0.0 << -170.0 << p / 9 << p / 2 << 333 << 300;
        // Delta = +340 degrees: mirrored, 20 degrees to the west.
        QTest::newRow("date line westward")
            << 0.0 << -170.0 << 0.0 << 170.0 << p / 9 << 3 * p / 2 << 267 << 300;
        // The exact antipode keeps pi and lands on the rim, not on the centre.
        QTest::newRow("antipode on the equator")
            << 0.0 << 0.0 << 0.0 << 180.0 << p << p / 2 << 600 << 300;
    }

    void distanceAzimuth()
    {
        QFETCH(double, centreLat);
        QFETCH(double, centreLon);
        QFETCH(double, targetLat);
        QFETCH(double, targetLon);
        QFETCH(double, angle);
        QFETCH(double, azimuth);
        QFETCH(int, x);
        QFETCH(int, y);
        GeoState s;
        s.CentreLat = centreLat;
        s.CentreLon = centreLon;
        s.TargetLat = targetLat;
        s.TargetLon = targetLon;
        // Works in place: reads the centre and the target from the state and leaves CentralAngle
        // and TargetAzimuth in it.
        ComputeDistanceAzimuth(s);
        QVERIFY2(std::fabs(s.CentralAngle - angle) < 1e-12L,
                 qPrintable(QString::number(double(s.CentralAngle), 'g', 17)));
        QVERIFY2(std::fabs(s.TargetAzimuth - azimuth) < 1e-9L,
                 qPrintable(QString::number(double(s.TargetAzimuth), 'g', 17)));
        // Fed with the computed values, not the expected ones, so the row checks the whole path
        // from positions to pixel.
        const Placement pl = AzimuthalPlacement(s.TargetAzimuth, s.CentralAngle);
        QCOMPARE(pl.x, x);
        QCOMPARE(pl.y, y);
    }

    // The target has the latitude negated and the longitude moved by 180 degrees. From an antipode
    // every direction is equally right, so the test fixes no azimuth, only its range and the
    // distance from the centre.
    void antipodeOffTheEquator()
    {
        GeoState s;
        s.CentreLat = 30;
        s.CentreLon = 40;
        s.TargetLat = -30;
        s.TargetLon = -140;
        ComputeDistanceAzimuth(s);
        QVERIFY(s.CentralAngle > pi - 1e-9L);
        const Placement pl = AzimuthalPlacement(s.TargetAzimuth, s.CentralAngle);
        const double r = std::hypot(pl.x - 300.0, pl.y - 300.0);
        // Rounding moves each coordinate by at most half a pixel, so the distance can differ from
        // 300 by about 0.71; one pixel of slack covers that.
        QVERIFY2(r > 299 && r < 301, qPrintable(QString::number(r)));
        QVERIFY(s.TargetAzimuth >= 0 && s.TargetAzimuth <= 2 * pi);
    }

    // A latitude of exactly 90 is replaced in the state itself, for centre and target alike. At
    // 89.9 both points are 0.00175 rad from the pole, so 10 degrees of longitude separate them by
    // about 0.0003 rad, above the 1e-4 asked for below.
    void poleSubstitute()
    {
        GeoState s;
        s.CentreLat = 90;
        s.TargetLat = 90;
        s.TargetLon = 10;
        ComputeDistanceAzimuth(s);
        QCOMPARE(s.CentreLat, kPoleSubstitute);
        QCOMPARE(s.TargetLat, kPoleSubstitute);
        // Both at 89.9 but 10 degrees of longitude apart: not the same point.
        QVERIFY(s.CentralAngle > 1e-4L);

        GeoState south;
        south.CentreLat = -90;
        south.TargetLat = 0;
        ComputeDistanceAzimuth(south);
        // Only the north pole is substituted; -90 stays as given, and the equator is then exactly
        // a quarter circle away.
        QCOMPARE(south.CentreLat, -90.0L);
        QVERIFY(std::fabs(south.CentralAngle - pi / 2) < kTol);
    }

    void faultInBGivesAzimuthZero()
    {
        // A position that is not a number makes B's computation fault; the azimuth is then 0.
        GeoState s;
        s.TargetLat = std::numeric_limits<long double>::quiet_NaN();
        s.TargetLon = 0;
        ComputeDistanceAzimuth(s);
        QCOMPARE(s.TargetAzimuth, 0.0L);
    }

    // The products are exact ties, such as 300 * 0.125 = 37.5, which show the rounding rule: a tie
    // goes to the even neighbour.
    void placementRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("angleOverPi"); // central angle as a fraction of pi
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const double p = std::numbers::pi;
        // pi/8 and 3pi/8 put a point 37.5 and 112.5 pixels from the centre.
        QTest::newRow("east 37.5") << p / 2 << 0.125 << 338 << 300;
        // 412.5 goes down to 412; rounding halves up would give 413.
        QTest::newRow("east 112.5") << p / 2 << 0.375 << 412 << 300;
        // 300 - 37.5 = 262.5 goes down to 262, while 187.5 in the next row goes up to 188.
        QTest::newRow("north 37.5") << 0.0 << 0.125 << 300 << 262;
        QTest::newRow("north 112.5") << 0.0 << 0.375 << 300 << 188;
        // The rim reaches coordinate 600; the placement does not hold it to 599.
        QTest::newRow("rim south") << p << 1.0 << 300 << 600;
    }

    void placementRoundsHalfToEven()
    {
        QFETCH(double, azimuth);
        QFETCH(double, angleOverPi);
        QFETCH(int, x);
        QFETCH(int, y);
        // Replaces the table's double by the long double constant. It knows just three directions:
        // 0, pi / 2 and pi. A new row with 3 pi / 2 would be taken as pi, so extend this line
        // before adding one.
        const long double a = azimuth == 0 ? 0.0L : (azimuth > 3 ? pi : pi / 2);
        const Placement p = AzimuthalPlacement(a, pi * static_cast<long double>(angleOverPi));
        QCOMPARE(p.x, x);
        QCOMPARE(p.y, y);
    }

    void distances()
    {
        // A quarter of a great circle: 5400 arc minutes of 1.852 km.
        QVERIFY(std::fabs(CentralAngleToKm(pi / 2) - 10000.8L) < 1e-9L);
        QCOMPARE(CentralAngleToKm(0), 0.0L);
    }

    void locator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // Longitude: J gives 0, 1 adds 2 degrees, D adds 15 minutes, and half a subsquare adds 2.5
        // minutes, in all 2.29167. Latitude: N gives 40, 8 adds 8, U adds 50 minutes, and the half
        // adds 1.25 minutes, in all 48.85417.
        QTest::newRow("JN18DU") << "JN18DU" << true << 48.8541666666666667 << 2.2916666666666667;
        QTest::newRow("lower case")
            << "jn18du" << true << 48.8541666666666667 << 2.2916666666666667;
        QTest::newRow("AA00AA") << "AA00AA" << true << -89.9791666666666667 << -179.958333333333333;
        QTest::newRow("RR99XX") << "RR99XX" << true << 89.9791666666666667 << 179.958333333333333;
        QTest::newRow("IO91WM") << "IO91WM" << true << 51.5208333333333333 << -0.125;
        // Squares and extended squares: the middle of the square given.
        QTest::newRow("square JN03") << "JN03" << true << 43.5 << 1.0;
        // R and 7 give 160 + 14 = 174, E and 8 give -50 + 8 = -42; half a square then adds 1
        // degree of longitude and 0.5 of latitude.
        QTest::newRow("square RE78, south and east") << "re78" << true << -41.5 << 175.0;
        QTest::newRow("square AA00") << "AA00" << true << -89.5 << -179.0;
        // The last pair counts in steps of 0.5 minute east and 0.25 minute north: 2.25 degrees + 2
        // minutes + half a step = 2.2875.
        QTest::newRow("extended JN18DU47") << "JN18DU47" << true << 48.8645833333333333 << 2.2875;
        QTest::newRow("extended RR99XX99")
            << "RR99XX99" << true << 89.9979166666666667 << 179.995833333333333;
        QTest::newRow("three characters") << "JN1" << false << 0.0 << 0.0;
        QTest::newRow("square with letter") << "JN0A" << false << 0.0 << 0.0;
        QTest::newRow("extended with letter") << "JN18DU4X" << false << 0.0 << 0.0;
        QTest::newRow("nine characters") << "JN18DU47A" << false << 0.0 << 0.0;
        QTest::newRow("five characters") << "JN18D" << false << 0.0 << 0.0;
        QTest::newRow("seven characters") << "JN18DUX" << false << 0.0 << 0.0;
        QTest::newRow("field beyond R") << "SN18DU" << false << 0.0 << 0.0;
        QTest::newRow("letter as digit") << "JN1ADU" << false << 0.0 << 0.0;
        QTest::newRow("subsquare beyond X") << "JN18YU" << false << 0.0 << 0.0;
        QTest::newRow("empty") << "" << false << 0.0 << 0.0;
        // Six characters long, so the length alone does not refuse it: the text is not trimmed
        // first.
        QTest::newRow("trailing space") << "JN18D " << false << 0.0 << 0.0;
        QTest::newRow("accented letter") << QStringLiteral("\u00C9N18DU") << false << 0.0 << 0.0;
    }

    void locator()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, lat);
        QFETCH(double, lon);
        // Marker values: a refused locator must leave both outputs as they were.
        long double la = 7;
        long double lo = 8;
        QCOMPARE(LocatorToPosition(text, la, lo), valid);
        if (valid) {
            QVERIFY(std::fabs(la - lat) < 1e-12L);
            QVERIFY(std::fabs(lo - lon) < 1e-12L);
        } else {
            QCOMPARE(la, 7.0L);
            QCOMPARE(lo, 8.0L);
        }
    }

    void pixelReadout_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("top-left") << 0 << 0 << "90" + deg + "0' N / 180" + deg + "0' W";
        // Zero counts as north and east.
        QTest::newRow("equator, prime meridian")
            << 398 << 255 << "0" + deg + "0' N / 0" + deg + "0' E";
        // 360 * 795 / 796 - 180 = 179.5477 degrees, and 0.5477 * 60 = 32.9 rounds to 33 minutes.
        // The last pixel therefore stops short of 180 E.
        QTest::newRow("bottom-right") << 795 << 509 << "89" + deg + "39' S / 179" + deg + "33' E";
    }

    void pixelReadout()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        long double lat = 0;
        long double lon = 0;
        PixelToPosition(x, y, lat, lon);
        QCOMPARE(PositionText(lat, lon), text);
    }

    void pixelMapping()
    {
        long double lat = 0;
        long double lon = 0;
        PixelToPosition(795, 509, lat, lon);
        // Compared exactly: the integer product -91620 is formed first, so the division is the
        // first step that can round.
        QCOMPARE(lat, static_cast<long double>(-180 * 509) / 510 + 90);
        QVERIFY(std::fabs(lat - -89.6470588235294118L) < kTol);
        QVERIFY(std::fabs(lon - 179.547738693467337L) < kTol);
        PixelToPosition(597, 255, lat, lon);
        QCOMPARE(lat, 0.0L);
        QCOMPARE(lon, 90.0L);
    }

    void positionText_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("text");
        // 0.999 * 60 = 59.94 rounds to 60 and is not carried into the degrees.
        QTest::newRow("minutes reach 60")
            << 45.999 << -45.999 << "45" + deg + "60' N / 45" + deg + "60' W";
        // 0.375 * 60 = 22.5 goes to 22; in the next row 7.5 goes to 8.
        QTest::newRow("half minute to even, down")
            << 0.375 << 0.375 << "0" + deg + "22' N / 0" + deg + "22' E";
        QTest::newRow("half minute to even, up")
            << -0.125 << -0.125 << "0" + deg + "8' S / 0" + deg + "8' W";
        QTest::newRow("Paris") << 48.85 << 2.35 << "48" + deg + "51' N / 2" + deg + "21' E";
        // The letter comes from the sign of the position before rounding, so 0 degrees 0 minutes
        // can still read S.
        QTest::newRow("just south") << -0.001 << 0.0 << "0" + deg + "0' S / 0" + deg + "0' E";
    }

    void positionText()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, text);
        QCOMPARE(PositionText(lat, lon), text);
    }

    void parseCentre_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("conversionError");
        QTest::addColumn<double>("lat"); // expected; 7 and 8 are the values before
        QTest::addColumn<double>("lon");
        QTest::newRow("full") << "48" + deg + "51' N / 2" + deg + "21' E" << false << 48.85 << 2.35;
        // The reader takes the 60 minutes that PositionText can write: 45 + 60 / 60 = 46.
        QTest::newRow("60 minutes")
            << "45" + deg + "60' N / 0" + deg + "0' E" << false << 46.0 << 0.0;
        QTest::newRow("south west")
            << "89" + deg + "39' S / 179" + deg + "33' W" << false << -89.65 << -179.55;
        // A missing mark is no conversion error; the state just stays unchanged.
        QTest::newRow("no degree sign") << "48 51' N / 2 21' E" << false << 7.0 << 8.0;
        QTest::newRow("no minute mark")
            << "48" + deg + "51 N / 2" + deg + "21 E" << false << 7.0 << 8.0;
        // The first mark is searched in the whole rest of the text.
        QTest::newRow("first degree sign in the longitude")
            << "48 51' N / 2" + deg + "21' E" << true << 7.0 << 8.0;
        // A bad latitude letter also stops the longitude, although that half is well formed.
        QTest::newRow("unexpected letter")
            << "48" + deg + "51' X / 2" + deg + "21' E" << false << 7.0 << 8.0;
        // The latitude is stored before the longitude is looked at, so a failure in the second
        // half leaves a new latitude beside the old longitude.
        QTest::newRow("no slash") << "48" + deg + "51' N" << false << 48.85 << 8.0;
        QTest::newRow("bad east letter")
            << "48" + deg + "51' N / 2" + deg + "21' Q" << false << 48.85 << 8.0;
        QTest::newRow("empty") << "" << false << 7.0 << 8.0;
        QTest::newRow("letters in degrees")
            << "4a" + deg + "51' N / 2" + deg + "21' E" << true << 7.0 << 8.0;
        QTest::newRow("empty degrees") << deg + "51' N / 2" + deg + "21' E" << true << 7.0 << 8.0;
        QTest::newRow("letters in minutes")
            << "48" + deg + "5x' N / 2" + deg + "21' E" << true << 7.0 << 8.0;
        // Minutes must be whole numbers. Even with a conversion error, the latitude already read
        // is kept.
        QTest::newRow("bad longitude minutes")
            << "48" + deg + "51' N / 2" + deg + "2.5' E" << true << 48.85 << 8.0;
    }

    void parseCentre()
    {
        QFETCH(QString, text);
        QFETCH(bool, conversionError);
        QFETCH(double, lat);
        QFETCH(double, lon);
        GeoState s;
        s.CentreLat = 7;
        s.CentreLon = 8;
        const ParseCentreResult r = ParseCentreText(text, s);
        // Rows only tell a conversion error from the other results; how far the reading got shows
        // in the two stored values.
        QCOMPARE(r == ParseCentreResult::ConversionError, conversionError);
        QVERIFY2(std::fabs(s.CentreLat - lat) < 1e-12L,
                 qPrintable(QString::number(double(s.CentreLat))));
        QVERIFY2(std::fabs(s.CentreLon - lon) < 1e-12L,
                 qPrintable(QString::number(double(s.CentreLon))));
    }

    void textRoundTrip()
    {
        // Written and read back, a position comes back rounded to whole minutes.
        const double positions[][2] = {
            {48.8541666, 2.2916666}, {-33.87, 151.21}, {45.5, -0.125}, {-89.979, -179.958}, {0, 0}};
        for (const auto &p : positions) {
            GeoState s;
            QCOMPARE(ParseCentreText(PositionText(p[0], p[1]), s), ParseCentreResult::Done);
            // Half a minute is 1/120 degree, the most that rounding can shift a position; the
            // small addend covers floating-point error.
            QVERIFY(std::fabs(s.CentreLat - p[0]) <= 1.0L / 120 + 1e-12L);
            QVERIFY(std::fabs(s.CentreLon - p[1]) <= 1.0L / 120 + 1e-12L);
            // Writing the position again must give the same text. This needs positions whose
            // minutes do not round to 60: 45.999 would be written as 45 degrees 60 minutes, read
            // as 46 and then written as 46 degrees 0 minutes.
            QCOMPARE(PositionText(s.CentreLat, s.CentreLon), PositionText(p[0], p[1]));
        }
    }
};

// Makes a main with a QCoreApplication, so no display is needed. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGeo)
#include "test_geo.moc"

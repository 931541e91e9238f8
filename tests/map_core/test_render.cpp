// SPDX-License-Identifier: GPL-3.0-or-later
// The azimuthal renderer: the properties of the projection, the template, the progress report, and
// the quick renderer against the literal long-double one, pixel for pixel.

#include "map/core/bmp.h"
#include "map/core/palette.h"
#include "map/core/render.h"
#include "map/core/template.h"

#include <QFile>
#include <QThread>
#include <QtTest>

#include <cmath>

// Checks the azimuthal renderer that turns a world picture into a 600 x 600 disc map. Small
// builders make synthetic worlds and centres, render() feeds them with a fresh blank template to
// either the quick or the reference renderer, and the tests then read pixels of the map or fields
// of the returned GeoState. The reference result is the yardstick: the quick one has to match it
// in picture and state for each centre row. The metatype declaration lets a GeoState travel as a
// data-table column from addCentreRows() to QFETCH.
Q_DECLARE_METATYPE(kartovia::GeoState)

using namespace kartovia;

namespace
{

// A world of a single colour makes the map easy to read: a pixel of another colour comes from the
// template or from a world pixel the test marked. The tests that count pixels use green or red,
// which the blank template does not contain.
IndexedImage filledWorld(std::uint8_t colour)
{
    IndexedImage w(kWorldWidth, kWorldHeight, colour);
    w.palette = kStandardPalette;
    return w;
}

// Many distinct colours close together, so a pixel placed one step off shows.
IndexedImage stripedWorld()
{
    IndexedImage w = filledWorld(0);
    // A step right changes the colour by 7, a step down by 3 and a diagonal step by 10 or 4, never
    // a multiple of 16, so touching pixels always differ: (0, 0) is 0, (1, 0) is 7, (0, 1) is 3
    // and (1, 1) is 10.
    for (int y = 0; y < kWorldHeight; ++y)
        for (int x = 0; x < kWorldWidth; ++x)
            w.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
    return w;
}

// Takes long double so that literals such as 89.9L reach the renderer without first being rounded
// to double.
GeoState centreAt(long double lat, long double lon)
{
    GeoState s;
    s.CentreLat = lat;
    s.CentreLon = lon;
    return s;
}

GeoState centreAtPixel(int x, int y)
{
    GeoState s;
    PixelToPosition(x, y, s.CentreLat, s.CentreLon);
    return s;
}

GeoState centreAtLocator(const char *locator)
{
    GeoState s;
    LocatorToPosition(QString::fromLatin1(locator), s.CentreLat, s.CentreLon);
    return s;
}

// Centres chosen to stress the quick path: poles, the date line, the equator, grid points that
// have an exact antipode in the world picture, and odd locators.
void addCentreRows()
{
    QTest::addColumn<GeoState>("centre");
    QTest::newRow("0, 0") << centreAt(0, 0);
    QTest::newRow("north pole 90") << centreAt(90, 0);
    QTest::newRow("89.9, -45") << centreAt(89.9L, -45);
    QTest::newRow("south pole -90") << centreAt(-90, 0);
    QTest::newRow("-89.99, 10") << centreAt(-89.99L, 10);
    QTest::newRow("AA00AA") << centreAtLocator("AA00AA");
    QTest::newRow("RR99XX") << centreAtLocator("RR99XX");
    QTest::newRow("date line 0, 180") << centreAt(0, 180);
    QTest::newRow("date line 0, -180") << centreAt(0, -180);
    QTest::newRow("10, 179.999") << centreAt(10, 179.999L);
    QTest::newRow("JN18DU") << centreAtLocator("JN18DU");
    QTest::newRow("IO91WM") << centreAtLocator("IO91WM");
    QTest::newRow("PF95IB") << centreAtLocator("PF95IB");
    QTest::newRow("FF51RK") << centreAtLocator("FF51RK");
    QTest::newRow("KP20LE") << centreAtLocator("KP20LE");
    QTest::newRow("pixel 0, 0") << centreAtPixel(0, 0);
    QTest::newRow("pixel 795, 509") << centreAtPixel(795, 509);
    // With 796 columns, 180 degrees is 398 columns, and rows mirror about the equator at 255. The
    // antipode of (100, 200) is therefore the world pixel (498, 310), the case where the azimuth
    // has no defined direction.
    QTest::newRow("pixel 100, 200 with antipode") << centreAtPixel(100, 200);
    QTest::newRow("pixel 398, 255") << centreAtPixel(398, 255);
    QTest::newRow("pixel 600, 1") << centreAtPixel(600, 1);
    QTest::newRow("45, 45") << centreAt(45, 45);
    QTest::newRow("-45, -135") << centreAt(-45, -135);
    QTest::newRow("tiny offsets") << centreAt(1e-12L, -1e-12L);
    QTest::newRow("equator 0, 0.001") << centreAt(0, 0.001L);
}

// The state is kept beside the map because the renderer writes to the GeoState it is given, for
// example when it replaces a pole centre.
struct Rendered {
    IndexedImage map;
    GeoState state;
};

// The centre comes by value and is copied into the result, so the renderer's changes to it stay
// out of the caller's row data.
Rendered render(bool quick, const IndexedImage &world, GeoState centre)
{
    Rendered r{{}, centre};
    const IndexedImage blank = MakeBlankTemplate();
    const bool ok = quick ? RenderAzimuthalMap(world, blank, r.state, r.map)
                          : RenderAzimuthalMapReference(world, blank, r.state, r.map);
    // QVERIFY cannot be used in a function that returns a value, so a refusal ends the whole test
    // program here instead of failing one row.
    if (!ok)
        qFatal("render refused valid inputs");
    return r;
}

// Scans row by row, so the reported pixel is the topmost and then leftmost one. The bounds come
// from a alone, so b must be at least as large.
QString firstDifference(const IndexedImage &a, const IndexedImage &b)
{
    int count = 0;
    QString first;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                if (count++ == 0)
                    first = QStringLiteral("(%1, %2): %3 vs %4")
                                .arg(x)
                                .arg(y)
                                .arg(a.at(x, y))
                                .arg(b.at(x, y));
            }
    return QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first);
}

// A failed QVERIFY2 or QCOMPARE leaves only this helper, not the test that called it. Keep the
// call as the last statement of a test, or check QTest::currentTestFailed() after it.
void compareWithReference(const IndexedImage &world, const GeoState &centre)
{
    const Rendered quick = render(true, world, centre);
    const Rendered reference = render(false, world, centre);
    QVERIFY2(quick.map == reference.map, qPrintable(firstDifference(quick.map, reference.map)));
    // Equal pictures are not enough: the centre and the target fields handed back must agree too,
    // although the tests set only the centre.
    QCOMPARE(quick.state.CentreLat, reference.state.CentreLat);
    QCOMPARE(quick.state.CentreLon, reference.state.CentreLon);
    QCOMPARE(quick.state.TargetLat, reference.state.TargetLat);
    QCOMPARE(quick.state.TargetLon, reference.state.TargetLon);
    QCOMPARE(quick.state.CentralAngle, reference.state.CentralAngle);
    QCOMPARE(quick.state.TargetAzimuth, reference.state.TargetAzimuth);
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT
  private slots:
    void blankTemplate()
    {
        const IndexedImage t = MakeBlankTemplate();
        QCOMPARE(t.width, 600);
        QCOMPARE(t.height, 600);
        QCOMPARE(t.palette, kStandardPalette);
        QCOMPARE(t.at(300, 300), colour::White);
        // The disc has radius 300 about (300, 300) and includes its edge. (0, 300) is exactly 300
        // away, while (0, 299) is sqrt(300² + 1), about 300.002, and already outside.
        QCOMPARE(t.at(0, 300), colour::White); // on the circle
        QCOMPARE(t.at(300, 0), colour::White);
        QCOMPARE(t.at(0, 299), colour::Black); // just outside
        QCOMPARE(t.at(0, 0), colour::Black);
        int grey = 0;
        // This corner lies wholly outside the disc, its nearest pixel (560, 560) being about 368
        // from the centre, so grey found here is drawn on the black surround.
        for (int y = 560; y < 600; ++y)
            for (int x = 560; x < 600; ++x)
                grey += t.at(x, y) == colour::Grey;
        QVERIFY(grey >= 10);
        for (std::uint8_t p : t.pixels)
            QVERIFY(p == colour::Black || p == colour::White || p == colour::Grey);
    }

    void quickEqualsReference_data() { addCentreRows(); }
    void quickEqualsReference()
    {
        QFETCH(GeoState, centre);
        // Static, so the world is built once and shared by all the centre rows; it must stay
        // unmodified.
        static const IndexedImage world = stripedWorld();
        compareWithReference(world, centre);
    }

    void quickEqualsReferenceOnTheWorldPicture_data() { addCentreRows(); }
    void quickEqualsReferenceOnTheWorldPicture()
    {
        QFETCH(GeoState, centre);
        if (!QFile::exists(QStringLiteral(":/kartovia/world.bmp")))
            QSKIP("the world picture resource is not built yet");
        const BmpReadResult world =
            ReadBmpFile(QStringLiteral(":/kartovia/world.bmp"), kWorldWidth, kWorldHeight);
        QVERIFY2(world.ok, qPrintable(world.error));
        compareWithReference(world.image, centre);
    }

    void centreAndEastPoint_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("quick") << true;
        QTest::newRow("reference") << false;
    }
    // World column 597 is 199 columns east of 398, a quarter of 796 and so 90 degrees. The disc's
    // 300-pixel radius stands for 180 degrees, which puts that point 150 pixels right of the
    // centre, at (450, 300).
    void centreAndEastPoint()
    {
        QFETCH(bool, quick);
        IndexedImage world = filledWorld(colour::Green);
        world.set(398, 255, colour::Red);  // latitude 0, longitude 0
        world.set(597, 255, colour::Blue); // latitude 0, longitude +90
        const Rendered r = render(quick, world, centreAt(0, 0));
        QCOMPARE(r.map.at(300, 300), colour::Red);
        QCOMPARE(r.map.at(450, 300), colour::Blue);
        int red = 0;
        for (std::uint8_t p : r.map.pixels)
            red += p == colour::Red;
        QCOMPARE(red, 1); // each source pixel paints one place and nothing else
    }

    // At 170 degrees from the centre the map circle is about 1780 pixels long, but the matching
    // circle on the globe, 360 * sin(10°) or about 63 degrees round, crosses fewer than 200 world
    // pixels. Unpainted places keep the template's white.
    void gapsNearTheRimStayWhite()
    {
        const Rendered r = render(true, filledWorld(colour::Green), centreAt(0, 0));
        const IndexedImage blank = MakeBlankTemplate();
        int innerWhite = 0;
        int rimWhite = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x) {
                const double radius = std::hypot(x - 300.0, y - 300.0);
                const std::uint8_t p = r.map.at(x, y);
                // Positions are rounded to whole pixels, so a point on the rim may land slightly
                // beyond 300; the strict comparison with the template starts half a pixel further
                // out.
                if (radius > 300.5)
                    QCOMPARE(p, blank.at(x, y)); // nothing lands outside the disc
                else if (p == colour::White)
                    ++(radius < 150 ? innerWhite : rimWhite);
            }
        // Far from the centre the source pixels are spread over ever longer circles.
        QCOMPARE(innerWhite, 0);
        QVERIFY(rimWhite > 1000);
    }

    void topRowFormsACircle()
    {
        // Seen from near the south pole, the north pole lies near the antipode where a small
        // circle is stretched along the rim: row 0 (computed at 89.9) paints many places.
        IndexedImage world = filledWorld(colour::Green);
        // The pole is 179 degrees from this centre, at radius 179 / 180 * 300, about 298. Row 0
        // circles it at 0.1 degree while the antipode is 1 degree away, so it spreads about 5.7
        // degrees of azimuth to either side, an arc of some 60 pixels.
        for (int x = 0; x < kWorldWidth; ++x)
            world.set(x, 0, colour::Red);
        const Rendered r = render(true, world, centreAt(-89, 0));
        int red = 0;
        // Starts above any radius in the picture, so with no red pixel it would still pass the
        // last check; the count of red pixels is tested first to rule that out.
        double minRadius = 1000;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                if (r.map.at(x, y) == colour::Red) {
                    ++red;
                    minRadius = std::min(minRadius, std::hypot(x - 300.0, y - 300.0));
                }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
        QVERIFY(minRadius > 290); // 179 to 179.2 degrees away
    }

    void secondRenderLeavesNoTrace()
    {
        const IndexedImage blank = MakeBlankTemplate();
        GeoState first = centreAt(48, 2);
        IndexedImage map;
        QVERIFY(RenderAzimuthalMap(filledWorld(colour::Red), blank, first, map));
        GeoState second = centreAt(-30, 120);
        // Renders into the map that still holds the red picture. Any red left in a gap would
        // differ from the fresh render, so the output has to be rebuilt from the template each
        // time.
        QVERIFY(RenderAzimuthalMap(filledWorld(colour::Green), blank, second, map));
        const Rendered fresh = render(true, filledWorld(colour::Green), centreAt(-30, 120));
        QVERIFY(map == fresh.map);
    }

    void progressOncePerColumn_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("quick") << true;
        QTest::newRow("reference") << false;
    }
    void progressOncePerColumn()
    {
        QFETCH(bool, quick);
        const IndexedImage world = filledWorld(colour::Green);
        const IndexedImage blank = MakeBlankTemplate();
        GeoState s = centreAt(10, 20);
        IndexedImage map;
        std::vector<int> columns;
        bool otherThread = false;
        QThread *caller = QThread::currentThread();
        // The callback appends to a plain vector without a lock, so it relies on being called in
        // the calling thread. otherThread stays true once a single call comes from elsewhere.
        const RenderProgress progress = [&](int x) {
            columns.push_back(x);
            otherThread = otherThread || QThread::currentThread() != caller;
        };
        QVERIFY(quick ? RenderAzimuthalMap(world, blank, s, map, progress)
                      : RenderAzimuthalMapReference(world, blank, s, map, progress));
        // The size is checked before the loop so that indexing stays in range; the loop then
        // demands the columns 0 to 795 in ascending order, whichever renderer did the work.
        QCOMPARE(columns.size(), std::size_t(796));
        for (int i = 0; i < 796; ++i)
            QCOMPARE(columns[i], i);
        QVERIFY(!otherThread);
    }

    // A centre at exactly 90 is replaced in the caller's own GeoState and not restored afterwards,
    // while the longitude is left alone. A caller that still needs the requested latitude must
    // keep its own copy.
    void poleCentreStaysSubstituted()
    {
        GeoState s = centreAt(90, 30);
        IndexedImage map;
        QVERIFY(RenderAzimuthalMap(filledWorld(colour::Green), MakeBlankTemplate(), s, map));
        QCOMPARE(s.CentreLat, kPoleSubstitute);
        QCOMPARE(s.CentreLon, 30.0L);
    }

    // Each call has one picture that is a single row or column too small. A refusal returns false
    // and leaves the output untouched, which the 1 x 1 fuchsia map proves by keeping both its size
    // and its colour.
    void refusesWrongSizes()
    {
        IndexedImage map(1, 1, colour::Fuchsia);
        const IndexedImage before = map;
        GeoState s;
        QVERIFY(!RenderAzimuthalMap(IndexedImage(795, 510), MakeBlankTemplate(), s, map));
        QVERIFY(!RenderAzimuthalMap(filledWorld(0), IndexedImage(600, 599), s, map));
        QVERIFY(!RenderAzimuthalMapReference(IndexedImage(796, 509), MakeBlankTemplate(), s, map));
        QVERIFY(map == before);
    }
};

// The guiless main creates a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestRender)
#include "test_render.moc"

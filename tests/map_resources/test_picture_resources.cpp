// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into both programs, decoded as the windows will decode them.

#include <QImage>
#include <QtTest>

namespace
{

// The colours the world picture's table must hold, in index order, as 0xAARRGGBB. The alpha byte
// is FF throughout because the comparison covers all 32 bits. Yellow, which the Paris pixel has to
// show, is entry 11.
constexpr QRgb kStandardTable[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Only fully opaque pure black counts. A smoothed edge pixel, grey or half transparent, is neither
// ink nor clear, so one such pixel in a marker fails markers().
bool isInk(QRgb p)
{
    return qAlpha(p) == 255 && (p & 0xFFFFFF) == 0;
}
// Alpha alone decides; the colour bits left under a transparent pixel do not matter.
bool isClear(QRgb p)
{
    return qAlpha(p) == 0;
}

} // namespace

// Each test decodes straight from the resource paths with QImage, which reports a missing or
// unreadable picture as a null image and not as an error. For that reason the tests check for
// null, the format or the size before they read pixels.
class TestPictureResources : public QObject
{
    Q_OBJECT

  private slots:
    void sizes_data();
    void sizes();
    void worldPictureLoadsAsIndexed();
    void markers_data();
    void markers();
    void lamps();
    void logoIsOpaque();
};

void TestPictureResources::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("world") << ":/kartovia/world.bmp" << QSize(796, 510);
    QTest::newRow("dx") << ":/kartovia/dx.png" << QSize(29, 29);
    QTest::newRow("dx45") << ":/kartovia/dx45.png" << QSize(29, 29);
    QTest::newRow("logo") << ":/kartovia/logo.png" << QSize(80, 17);
    QTest::newRow("kartovia icon") << ":/kartovia/kartovia.png" << QSize(64, 64);
    QTest::newRow("led off") << ":/rotovia/led_off.png" << QSize(31, 31);
    QTest::newRow("led on") << ":/rotovia/led_on.png" << QSize(31, 31);
    QTest::newRow("rotovia icon") << ":/rotovia/rotovia.png" << QSize(64, 64);
}

// The null check comes first and prints the path, so a picture that did not load is told apart
// from one that loaded with the wrong size.
void TestPictureResources::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

// The Paris pixel proves the picture is neither shifted nor flipped. For 48.85 N, 2.35 E, X =
// 182.35 * 796 / 360 = 403.2 and Y = 41.15 * 510 / 180 = 116.6, which round to (403, 117).
void TestPictureResources::worldPictureLoadsAsIndexed()
{
    const QImage world(QStringLiteral(":/kartovia/world.bmp"));
    // The format is checked before the table because colorTable() is empty for a picture that is
    // not indexed.
    QCOMPARE(world.format(), QImage::Format_Indexed8);
    const QList<QRgb> table = world.colorTable();
    // A failed QCOMPARE leaves the function, so the loop below cannot index past a shorter table.
    QCOMPARE(table.size(), 16);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(table[i], kStandardTable[i]);
    // Paris, with the picture mapping: X = (lon + 180) * 796 / 360, Y = (90 - lat) * 510 / 180.
    QCOMPARE(world.pixelColor(403, 117).rgb(), QColor(Qt::yellow).rgb());
}

void TestPictureResources::markers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("diagonal");
    QTest::newRow("dxMarker") << ":/kartovia/dx.png" << true;
    QTest::newRow("dxMarkerDiagonal") << ":/kartovia/dx45.png" << false;
}

// Black on transparent, aimed at (14, 14): four heads on the diagonals (with a cross on the
// target) or on the axes, the same seen from each side.
void TestPictureResources::markers()
{
    QFETCH(QString, path);
    QFETCH(bool, diagonal);
    // One pixel layout with alpha, whatever the PNG stores. A null image stays null through the
    // conversion and fails the size check.
    const QImage m = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // This keeps the fixed coordinates below inside the picture, 28 - y included.
    QCOMPARE(m.size(), QSize(29, 29));
    int ink = 0;
    for (int y = 0; y < 29; ++y) {
        // The turn takes (x, y) to (28 - y, x) and leaves (14, 14) in place. For example (14, 3),
        // above the target, goes to (25, 14), to its right.
        for (int x = 0; x < 29; ++x) {
            const QRgb p = m.pixel(x, y);
            QVERIFY2(isInk(p) || isClear(p), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ink += isInk(p);
            // A quarter turn about the target gives the same picture.
            QCOMPARE(isInk(m.pixel(28 - y, x)), isInk(p));
        }
    }
    // An entirely transparent picture would pass both checks in the loop; the minimum of ink rules
    // it out.
    QVERIFY(ink > 60);
    QCOMPARE(isInk(m.pixel(14, 14)), diagonal); // the cross marks the target
    int onAxes = 0;
    int onDiagonals = 0;
    // One arm of each kind is enough, straight up and up to the left, since the quarter-turn check
    // has already tied the other three to it. The range starts at 3 to leave out the target and
    // its cross.
    for (int r = 3; r <= 13; ++r) {
        onAxes += isInk(m.pixel(14, 14 - r));
        onDiagonals += isInk(m.pixel(14 - r, 14 - r));
    }
    if (diagonal) {
        QVERIFY(onDiagonals >= 5);
        QCOMPARE(onAxes, 0);
    } else {
        QVERIFY(onAxes >= 5);
        QCOMPARE(onDiagonals, 0);
    }
    // Nothing closer than 3 pixels to the target but the cross, so the target shows.
    for (int y = 11; y <= 17; ++y)
        for (int x = 11; x <= 17; ++x)
            if (x != 14 && y != 14)
                QVERIFY2(!isInk(m.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestPictureResources::lamps()
{
    const QImage off =
        QImage(QStringLiteral(":/rotovia/led_off.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage on =
        QImage(QStringLiteral(":/rotovia/led_on.png")).convertToFormat(QImage::Format_ARGB32);
    for (const QImage &lamp : {off, on}) {
        QCOMPARE(lamp.size(), QSize(31, 31));
        // Clear corners let the window's background show around the lamp.
        for (const QPoint corner : {QPoint(0, 0), QPoint(30, 0), QPoint(0, 30), QPoint(30, 30)})
            QVERIFY(isClear(lamp.pixel(corner)));
        QCOMPARE(qAlpha(lamp.pixel(15, 15)), 255);
    }
    // Lit is a bright red, unlit a dark one.
    const QColor litCentre = on.pixelColor(15, 17);
    // The two limits on red, above 200 when lit and below 140 when dark, leave a gap, so the
    // states stay apart by brightness as well as by hue.
    const QColor darkCentre = off.pixelColor(15, 17);
    QVERIFY2(litCentre.red() > 200 && litCentre.red() > 2 * litCentre.green(),
             qPrintable(litCentre.name()));
    QVERIFY2(darkCentre.red() < 140 && darkCentre.red() > darkCentre.green(),
             qPrintable(darkCentre.name()));
}

void TestPictureResources::logoIsOpaque()
{
    // A PNG stored without alpha gets 255 in this conversion, so it passes just as one with a
    // fully opaque alpha channel does.
    const QImage logo =
        QImage(QStringLiteral(":/kartovia/logo.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(logo.size(), QSize(80, 17));
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            QCOMPARE(qAlpha(logo.pixel(x, y)), 255);
            colours.insert(logo.pixel(x, y));
        }
    QVERIFY(colours.size() >= 3); // background, frame and lettering at least
}

QTEST_MAIN(TestPictureResources)
#include "test_picture_resources.moc"

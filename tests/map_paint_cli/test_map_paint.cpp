// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing into the indexed map: QImage conversions and Qt's BMP bytes, the axes, the circles and
// the texts with their opaque or transparent background.

#include "map/core/bmp.h"
#include "map/core/palette.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"
#include "map/paint/map_canvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QtTest>

#include <cmath>

using namespace kartovia;

namespace
{

// Every value stays within 0 to 15, and the mix of x, y and x ^ y makes swapped or mirrored axes
// show: (1, 2) gives 3 + 10 + 3 = 16, so 0, while (2, 1) gives 6 + 5 + 3 = 14.
IndexedImage patterned(int w, int h)
{
    IndexedImage img(w, h);
    img.palette = kStandardPalette;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, static_cast<std::uint8_t>((x * 3 + y * 5 + (x ^ y)) % 16));
    return img;
}

// Top-left corner and text of each axis label. The positions must agree with what DrawAxes draws,
// since the tests both look for text in these boxes and skip line pixels under them.
const std::pair<QPoint, QString> kLabels[] = {
    {{297, 1}, "0"},     {{498, 89}, "45"},  {{584, 294}, "90"}, {{492, 499}, "135"},
    {{291, 586}, "180"}, {{89, 500}, "225"}, {{1, 294}, "270"},  {{88, 89}, "315"}};

// The brush starts out not hollow, so texts get their opaque background until DrawCircles changes
// it.
MapCanvas blankCanvas()
{
    return MapCanvas{MakeBlankTemplate(), false};
}

// The box is measured with MapFont() instead of fixed numbers, so the tests follow whatever size
// the font has on the machine.
QRect textBox(QPoint topLeft, const QString &text)
{
    const QFontMetrics m(MapFont());
    return QRect(topLeft, QSize(m.horizontalAdvance(text), m.height()));
}

// QRect's bottom() and right() are the last row and column inside the box, hence the <=. Pixels
// beyond the image count as no match, because contains() is asked before at().
int count(const IndexedImage &img, QRect box, std::uint8_t colour)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += img.contains(x, y) && img.at(x, y) == colour;
    return n;
}

} // namespace

class TestMapPaint : public QObject
{
    Q_OBJECT
  private slots:
    void qtWritesTheSameBmpBytes_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("map") << 600 << 600;
        // 13 pixels at 4 bits take 6.5 bytes and each BMP row is padded to 8, so this row covers
        // the padding; 600 pixels fill 300 bytes, which needs none.
        QTest::newRow("odd width") << 13 << 5;
    }
    void qtWritesTheSameBmpBytes()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        const IndexedImage img = patterned(w, h);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(toQImage(img).save(&buffer, "BMP"));
        QCOMPARE(buffer.data(), EncodeBmp16(img));
        // 14 + 40 bytes of headers, 64 of colour table and 600 rows of 300 bytes make 180118; the
        // sum only works out at 4 bits per pixel.
        if (w == 600)
            QCOMPARE(buffer.data().size(), 180118);
    }

    void qImageRoundTrip()
    {
        const IndexedImage img = patterned(40, 30);
        QVERIFY(fromQImage(toQImage(img)) == img);
        // RGB32 holds colours and no indices, so here fromQImage has to find each index again from
        // its colour.
        QVERIFY(fromQImage(toQImage(img).convertToFormat(QImage::Format_RGB32)) == img);
    }

    void nearestColour_data()
    {
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<int>("index");
        QTest::newRow("exact red") << 0xFF0000u << int(colour::Red);
        QTest::newRow("almost red") << 0xF00808u << int(colour::Red);
        QTest::newRow("dark grey to grey") << 0x707070u << int(colour::Grey);
        // With silver at 0xC0C0C0 and grey at 0x808080, this colour is 0x10 per channel from
        // silver but 0x30 from grey.
        QTest::newRow("light grey to silver") << 0xB0B0B0u << int(colour::Silver);
        QTest::newRow("near white") << 0xF8F8F8u << int(colour::White);
    }
    void nearestColour()
    {
        QFETCH(uint, rgb);
        QFETCH(int, index);
        QCOMPARE(int(nearestPaletteIndex(rgb, kStandardPalette)), index);
    }

    void axesLines()
    {
        MapCanvas canvas = blankCanvas();
        DrawAxes(canvas);
        const IndexedImage &img = canvas.image;
        // The whole box is skipped, not just the glyph, because the opaque background hides the
        // line as well.
        const auto inLabel = [](int x, int y) {
            for (const auto &[at, text] : kLabels)
                if (textBox(at, text).contains(x, y))
                    return true;
            return false;
        };
        // A start, a one-pixel step and a number of pixels: from (88, 88) with 424 steps of (1, 1)
        // the last pixel is (511, 511), so (512, 512) is not reached.
        struct Line {
            QPoint from, step;
            int length;
        };
        // Every pixel from the first point up to the one before the second is red, unless a
        // label's box lies over it.
        const Line lines[] = {{{300, 0}, {0, 1}, 600},
                              {{0, 300}, {1, 0}, 600},
                              {{88, 88}, {1, 1}, 424},
                              {{88, 512}, {1, -1}, 424}};
        for (const Line &l : lines) {
            int checked = 0;
            for (int i = 0; i < l.length; ++i) {
                const QPoint p = l.from + i * l.step;
                if (inLabel(p.x(), p.y()))
                    continue;
                ++checked;
                QVERIFY2(img.at(p.x(), p.y()) == colour::Red,
                         qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
            }
            // At most 39 pixels of a line may be skipped; otherwise oversized label boxes could
            // leave the loop with nothing to check.
            QVERIFY(checked > l.length - 40);
        }
        // Both starting points lie one row above the nearest label box ("0" begins at y = 1, "315"
        // at y = 89), so they must be visible.
        QCOMPARE(img.at(300, 0), colour::Red);
        QCOMPARE(img.at(88, 88), colour::Red);
        // The second points are left out.
        QVERIFY(img.at(512, 512) != colour::Red);
        QVERIFY(img.at(512, 88) != colour::Red);
        // The rising diagonal ends at (511, 89), so this pixel still has the template's white.
        QCOMPARE(img.at(512, 88), colour::White);
        // Nothing red off the four lines.
        int red = 0;
        for (std::uint8_t p : img.pixels)
            red += p == colour::Red;
        // An upper bound: the lines cross at (300, 300), where shared pixels count once, and the
        // labels hide some more.
        QVERIFY(red <= 600 + 599 + 424 + 423);
    }

    void axisLabels()
    {
        MapCanvas canvas = blankCanvas();
        DrawAxes(canvas);
        for (const auto &[at, text] : kLabels) {
            const QRect box = textBox(at, text);
            // The black pixels are the glyph and the white ones its background; asking for a few
            // of each leaves room for different font rendering.
            QVERIFY2(count(canvas.image, box, colour::Black) > 5, qPrintable(text));
            QVERIFY2(count(canvas.image, box, colour::White) > 5, qPrintable(text));
            // The opaque background covers the lines inside the box.
            QCOMPARE(count(canvas.image, box, colour::Red), 0);
        }
        QVERIFY(!canvas.brushHollow);
    }

    void labelsAfterCirclesAreTransparent()
    {
        MapCanvas canvas = blankCanvas();
        DrawCircles(canvas);
        QVERIFY(canvas.brushHollow);
        DrawAxes(canvas);
        // "0" at the top: the vertical line shows through the box around the digit.
        const QRect box = textBox({297, 1}, QStringLiteral("0"));
        // The vertical line at x = 300 runs through the box that starts at x = 297.
        QVERIFY(count(canvas.image, box, colour::Red) > 0);
        QVERIFY(count(canvas.image, box, colour::Black) > 5);
        // Outside the disc the black of the template stays around "90".
        MapCanvas opaque = blankCanvas();
        // Comparing with an opaque drawing avoids a fixed pixel count that would depend on the
        // font.
        DrawAxes(opaque);
        const QRect box90 = textBox({584, 294}, QStringLiteral("90"));
        QVERIFY(count(canvas.image, box90, colour::White) <
                count(opaque.image, box90, colour::White));
    }

    void centreCaptionAfterCircles()
    {
        // The circles leave the brush hollow; the caption on the black corner keeps its box.
        const QString centre = QStringLiteral("48°51' N / 2°21' E");
        const QRect box =
            textBox({2, 585}, QStringLiteral(" Centre : ") + centre + QLatin1Char(' '));
        // The reference never had circles. The largest circle ends at y = 524, above the caption
        // at y = 585, so a difference in the box can only come from the brush state.
        MapCanvas plain = blankCanvas();
        DrawCentreCaption(plain, centre);
        MapCanvas circles = blankCanvas();
        DrawCircles(circles);
        DrawCentreCaption(circles, centre);
        QVERIFY(count(circles.image, box, colour::White) > 200);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QCOMPARE(circles.image.at(x, y), plain.image.at(x, y));
        QVERIFY(circles.brushHollow); // the axis labels after it still go without a box
    }

    // The points lie at or beside the extremes of circles centred on 299.5: radius 224.5 spans 75
    // to 524, 149.5 spans 150 to 449 and 74.5 spans 225 to 374.
    void circles_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("75: top") << 300 << 75;
        QTest::newRow("75: left") << 75 << 300;
        QTest::newRow("75: right") << 524 << 299;
        QTest::newRow("75: bottom") << 299 << 524;
        QTest::newRow("150: top") << 300 << 150;
        QTest::newRow("150: left") << 150 << 299;
        QTest::newRow("150: right") << 449 << 300;
        QTest::newRow("150: bottom") << 300 << 449;
        QTest::newRow("225: top") << 299 << 225;
        QTest::newRow("225: right") << 374 << 300;
    }
    void circles()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        MapCanvas canvas = blankCanvas();
        DrawCircles(canvas);
        QCOMPARE(canvas.image.at(x, y), colour::Red);
    }

    void circlePixelsLieOnTheThreeCircles()
    {
        MapCanvas canvas = blankCanvas();
        DrawCircles(canvas);
        // A circle of radius r takes about 5.66 r pixels with diagonal steps and 8 r without, so
        // roughly 2537 to 3588 for the three radii together, which is what the limits below admit.
        int red = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x) {
                if (canvas.image.at(x, y) != colour::Red)
                    continue;
                ++red;
                // The centre falls between pixels because the image is 600 wide: (300, 75) lies
                // hypot(0.5, 224.5), about 224.5, away.
                const double r = std::hypot(x - 299.5, y - 299.5);
                const bool onOne = std::fabs(r - 224.5) < 0.75 || std::fabs(r - 149.5) < 0.75 ||
                                   std::fabs(r - 74.5) < 0.75;
                QVERIFY2(onOne, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                // Symmetric about both axes of the box.
                QCOMPARE(canvas.image.at(599 - x, y), colour::Red);
                QCOMPARE(canvas.image.at(x, 599 - y), colour::Red);
            }
        // Roughly the three circumferences, 2 pi (224.5 + 149.5 + 74.5), without gaps.
        QVERIFY2(red > 2500 && red < 3600, qPrintable(QString::number(red)));
    }

    void drawingTwiceChangesNothing()
    {
        // Each overlay drawn again lands on itself (in the same text style).
        MapCanvas axes = blankCanvas();
        DrawAxes(axes);
        // The copy carries the brush state along, so the second drawing starts where the first one
        // ended.
        MapCanvas axesTwice = axes;
        DrawAxes(axesTwice);
        QVERIFY(axesTwice.image == axes.image);
        MapCanvas circles = blankCanvas();
        DrawCircles(circles);
        MapCanvas circlesTwice = circles;
        DrawCircles(circlesTwice);
        QVERIFY(circlesTwice.image == circles.image);
    }

    void centreCaption()
    {
        const QString centre = QStringLiteral("48°51' N / 2°21' E");
        const QString caption = QStringLiteral(" Centre : ") + centre + QLatin1Char(' ');
        // A patterned map instead of a blank one makes a stray write outside the caption box
        // visible nearly anywhere.
        const IndexedImage map = patterned(600, 600);
        MapCanvas canvas{map, false};
        DrawCentreCaption(canvas, centre);
        const QRect box = textBox({2, 585}, caption);
        QVERIFY(box.width() > 100);
        QVERIFY(count(canvas.image, box, colour::Black) > 50);
        QVERIFY(count(canvas.image, box, colour::White) > 200);
        int changedOutside = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                changedOutside += !box.contains(x, y) && canvas.image.at(x, y) != map.at(x, y);
        QCOMPARE(changedOutside, 0);
        // Four bits hold 0 to 15, so text drawing must not leave any other value behind.
        for (std::uint8_t p : canvas.image.pixels)
            QVERIFY(p < 16);
    }
};

// QFontMetrics needs a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TestMapPaint)
#include "test_map_paint.moc"

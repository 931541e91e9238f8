// SPDX-License-Identifier: GPL-3.0-or-later
// Small DXCC islands on printed pages and pictures: each island that GSHHG's low resolution has
// as land is land on A4, A3 and A0 PDFs as poppler's pdftoppm rasterises them and on PNGs, at the
// island's published position projected here with the spherical azimuthal equidistant formulas,
// while open sea a little away from it stays sea. Closer views (a radius of 5000 km) put land and
// sea where the same formulas put them, and a map centred on a pole is centred on the pole itself.

#include "map/core/cty_dat.h"
#include "map/vector/map_export.h"
#include "map/vector/vector_map.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace kartovia;

namespace
{

struct Island {
    const char *name;
    double lat; // published position of the island, degrees north and east
    double lon;
    double seaLat; // open sea nearby (the same longitude)
};

// Positions from the islands' public gazetteer entries; each has at least one polygon within
// 0.3 degrees in GSHHG-low (checked with `gmt coast -Dl -W -M -R...`).
constexpr Island kIslands[] = {
    {"Bouvet (3Y/B)", -54.42, 3.36, -56.9},
    {"Ascension (ZD8)", -7.94, -14.37, -10.4},
    {"Tristan da Cunha (ZD9)", -37.11, -12.28, -39.6},
    {"Fernando de Noronha (PY0F)", -3.85, -32.42, -6.3},
    {"Wake (KH9)", 19.29, 166.63, 21.8},
    {"Cocos-Keeling (VK9C)", -12.19, 96.83, -14.7},
    {"St Helena (ZD7)", -15.96, -5.70, -18.5},
    {"Christmas (VK9X)", -10.49, 105.62, -13.0},
    {"Norfolk (VK9N)", -29.03, 167.95, -31.5},
    {"Lord Howe (VK9L)", -31.55, 159.08, -34.0},
    {"Easter (CE0Y)", -27.12, -109.35, -29.6},
    {"Nauru (C2)", -0.53, 166.93, -3.0},
    {"Jan Mayen (JX)", 71.03, -8.29, 73.5},
    {"Heard (VK0H)", -53.08, 73.52, -55.6},
    {"Amsterdam (FT5Z)", -37.83, 77.55, -40.3},
    {"Marion (ZS8)", -46.90, 37.74, -49.4},
    {"Trindade (PY0T)", -20.51, -29.32, -23.0},
    {"Juan Fernandez (CE0Z)", -33.62, -78.83, -36.1},
    {"Cocos Island (TI9)", 5.53, -87.06, 8.0},
    {"Rotuma (3D2R)", -12.50, 177.07, -15.0},
    {"Peter I (3Y/P)", -68.80, -90.58, -66.3},
    {"Annobon (3C0)", -1.43, 5.63, -3.9},
    {"Sable (CY0)", 43.93, -59.91, 41.4},
    {"Palmyra (KH5)", 5.88, -162.08, 8.4},
};

constexpr double kPi = 3.14159265358979323846;
constexpr int kRasterDpi = 150;
constexpr int kPdfUnitsPerInch = 600;

// Where (lat, lon) lies on a disc whose centre is the map's (lat0, lon0) and whose rim is the
// antipode, north up.
QPointF onDisc(const QRectF &disc, double lat0, double lon0, double lat, double lon)
{
    const double f0 = lat0 * kPi / 180, f = lat * kPi / 180, dl = (lon - lon0) * kPi / 180;
    const double cosc = std::clamp(
        std::sin(f0) * std::sin(f) + std::cos(f0) * std::cos(f) * std::cos(dl), -1.0, 1.0);
    const double c = std::acos(cosc);
    const double az =
        std::atan2(std::cos(f) * std::sin(dl),
                   std::cos(f0) * std::sin(f) - std::sin(f0) * std::cos(f) * std::cos(dl));
    const double r = c / kPi * disc.width() / 2;
    return disc.center() + QPointF(r * std::sin(az), -r * std::cos(az));
}

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The largest difference from `sea` within `reach` pixels of `p`.
int mostUnlike(const QImage &page, QPointF p, int reach, QRgb sea)
{
    int most = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q(int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy);
            if (page.rect().contains(q))
                most = std::max(most, difference(page.pixel(q), sea));
        }
    return most;
}

} // namespace

class TestMapIslands : public QObject
{
    Q_OBJECT
  private slots:
    // An A0 page at 150 dpi is a picture of 140 MB.
    void initTestCase() { QImageReader::setAllocationLimit(512); }

    void islandsOnPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        for (const char *page : {"a4", "a3", "a0", "png 2048", "png 4096"}) {
            QTest::addRow("%s Paris", page) << page << 48.85 << 2.35;
            QTest::addRow("%s Tokyo", page) << page << 35.68 << 139.69;
        }
    }
    void islandsOnPages()
    {
        QFETCH(QString, page);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QImage image;
        QRectF disc;
        if (page.startsWith(QLatin1String("png"))) {
            // A square picture: the disc fills it.
            ExportRequest r;
            r.size = page.mid(4).toInt();
            r.map.centreLat = lat;
            r.map.centreLon = lon;
            image = renderVectorImage(r, builtInVectorWorld(), {});
            disc = QRectF(0, 0, r.size, r.size);
        } else {
            const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
            if (pdftoppm.isEmpty())
                QSKIP("pdftoppm (poppler-utils) is not installed");
            ExportRequest r;
            r.format = ExportFormat::Pdf;
            r.page = *pageFormatNamed(page);
            r.map.centreLat = lat;
            r.map.centreLon = lon;
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
            QString error;
            QVERIFY2(exportVectorMap(r, builtInVectorWorld(), {}, pdf, error), qPrintable(error));
            // Where the disc lies on the page, in the PDF's 1/600 inch.
            ExportLayout layout;
            {
                QImage scratch(8, 8, QImage::Format_RGB32);
                QPainter painter(&scratch);
                paintExport(painter, r, builtInVectorWorld(), {}, &layout);
            }
            QProcess p;
            p.start(pdftoppm,
                    {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            image = QImage(dir.filePath(QStringLiteral("page.png")));
            const double k = double(kRasterDpi) / kPdfUnitsPerInch;
            disc = QRectF(layout.disc.topLeft() * k, layout.disc.size() * k);
        }
        QVERIFY(!image.isNull());

        const QPointF reference = onDisc(disc, lat, lon, kIslands[0].seaLat, kIslands[0].lon);
        const QRgb sea = image.pixel(reference.toPoint());
        QStringList missing, landAtSea;
        for (const Island &island : kIslands) {
            const QPointF at = onDisc(disc, lat, lon, island.lat, island.lon);
            const QPointF open = onDisc(disc, lat, lon, island.seaLat, island.lon);
            if (mostUnlike(image, at, 3, sea) < 40)
                missing << QString::fromLatin1(island.name);
            if (mostUnlike(image, open, 0, sea) > 6)
                landAtSea << QString::fromLatin1(island.name);
        }
        QVERIFY2(landAtSea.isEmpty(), qPrintable(landAtSea.join(QStringLiteral(", "))));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("missing: ") + missing.join(QStringLiteral(", "))));
    }

    void closerView_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<bool>("land");
        // Well inside land or open water, from atlases; Paris at the centre.
        QTest::newRow("Madrid") << 40.42 << -3.70 << true;
        QTest::newRow("Bay of Biscay") << 45.5 << -5.0 << false;
        QTest::newRow("Ionian Sea") << 36.0 << 18.5 << false;
        QTest::newRow("Sahara, Algeria") << 25.0 << 5.0 << true;
        QTest::newRow("Black Sea") << 43.2 << 34.0 << false;
        QTest::newRow("North Atlantic") << 45.0 << -30.0 << false;
        QTest::newRow("Iceland") << 64.8 << -18.5 << true;
        QTest::newRow("Greenland") << 72.0 << -40.0 << true;
        QTest::newRow("Egypt, Western Desert") << 26.0 << 28.0 << true;
        QTest::newRow("Baltic Sea") << 56.0 << 18.5 << false;
    }
    // --radius 5000: the rim is 5000 km from the centre, the world beyond it is cut off.
    void closerView()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(bool, land);
        const int n = 1024;
        ExportRequest r;
        r.size = n;
        r.map.centreLat = 48.85;
        r.map.centreLon = 2.35;
        r.map.radiusKm = 5000;
        const QImage image = renderVectorImage(r, builtInVectorWorld(), {});
        // The map's distances: 20 000 km from the centre to the antipode.
        const double rimAngle = 5000.0 / 20000.0 * kPi;
        const QRectF disc(-n * (kPi / rimAngle - 1) / 2, -n * (kPi / rimAngle - 1) / 2,
                          n * kPi / rimAngle, n * kPi / rimAngle);
        const QRgb sea = image.pixel(onDisc(disc, 48.85, 2.35, 45.0, -30.0).toPoint());
        const QPointF at = onDisc(disc, 48.85, 2.35, lat, lon);
        QVERIFY(QRectF(0, 0, n, n).contains(at));
        // Land: some colour of the land fills (the palest differs from the sea by 18 or more).
        if (land)
            QVERIFY(mostUnlike(image, at, 1, sea) > 12);
        else
            QVERIFY(mostUnlike(image, at, 1, sea) <= 6);
        // Outside the rim (the corners) nothing of the world is drawn.
        QCOMPARE(image.pixel(3, 3), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(n - 4, n - 4), qRgb(255, 255, 255));
    }

    // A centre at a pole is the pole: every parallel is a circle around the centre.
    void poleIsTheCentre_data()
    {
        QTest::addColumn<double>("pole");
        QTest::newRow("north") << 90.0;
        QTest::newRow("south") << -90.0;
    }
    void poleIsTheCentre()
    {
        QFETCH(double, pole);
        const AzimuthalProjection projection = mapProjection(pole, 0);
        for (double lon = -180; lon < 180; lon += 15) {
            const double parallel = pole > 0 ? 80 : -80;
            QVERIFY2(std::fabs(projection.centralAngle(parallel, lon) - 10 * kPi / 180) < 1e-8,
                     qPrintable(QString::number(lon)));
        }
    }

    // The prefixes as operators write them, and the DXCC parts that the world data draws apart
    // from their country, from Debian's country file.
    void prefixesAndParts()
    {
        const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
        if (!cty)
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        const VectorWorld &world = builtInVectorWorld();
        const std::vector<PrefixPlace> places = prefixPlacesFromCty(*cty);
        const std::vector<QString> prefixes = countryPrefixes(world, places);
        const auto prefixOf = [&](const char *code) {
            for (size_t i = 0; i < world.countries.size(); ++i)
                if (world.countries[i].code == QLatin1String(code))
                    return prefixes[i];
            return QStringLiteral("(no country %1)").arg(QLatin1String(code));
        };
        const std::pair<const char *, const char *> countries[] = {
            {"CU", "CO"}, {"SB", "H4"}, {"PH", "DU"}, {"PG", "P2"}, {"BS", "C6"}, {"SL", "9L"},
            {"CV", "D4"}, {"US", "K"},  {"RU", "UA"}, {"FR", "F"},  {"FI", "OH"}};
        for (const auto &[code, prefix] : countries)
            QCOMPARE(prefixOf(code), QString::fromLatin1(prefix));
        for (const QString &p : prefixes)
            QVERIFY2(!p.contains(u'/'), qPrintable(p));
        QCOMPARE(fieldPrefix(QStringLiteral("FT/w")), QStringLiteral("FT5W"));
        QCOMPARE(fieldPrefix(QStringLiteral("VP8/g")), QStringLiteral("VP8"));
        QCOMPARE(fieldPrefix(QStringLiteral("3Y/b")), QStringLiteral("3Y"));

        QStringList found;
        for (const CountryPart &part : countryParts(world, places, prefixes))
            found << part.prefix + QLatin1Char('@') + world.countries[part.country].code;
        for (const char *part : {"KL7@US", "KH6@US", "IS0@IT", "EA8@ES", "CU@PT", "GM@GB"})
            QVERIFY2(found.contains(QLatin1String(part)),
                     qPrintable(QStringLiteral("%1 not in %2").arg(part, found.join(u' '))));
    }

    void prefixesOnPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("radiusKm");
        QTest::addColumn<QStringList>("required");
        const QStringList world{"CO", "H4", "DU", "P2", "C6", "9L", "D4", "KL7", "KH6", "FT5W"};
        QTest::newRow("Paris, A3") << "a3" << 48.85 << 2.35 << 0.0 << world;
        QTest::newRow("Paris, A0")
            << "a0" << 48.85 << 2.35 << 0.0 << world + QStringList{"EA8", "CU", "GM", "IS0"};
        QTest::newRow("Havana, A4, 5000 km")
            << "a4" << 23.1 << -82.4 << 5000.0 << QStringList{"CO", "C6", "K"};
        QTest::newRow("Anchorage, A4, 5000 km")
            << "a4" << 61.2 << -149.9 << 5000.0 << QStringList{"KL7", "K"};
        QTest::newRow("Honolulu, A4, 3000 km")
            << "a4" << 21.3 << -157.8 << 3000.0 << QStringList{"KH6"};
        QTest::newRow("Manila, A4, 6000 km")
            << "a4" << 14.6 << 121.0 << 6000.0 << QStringList{"DU", "P2", "H4"};
        QTest::newRow("Freetown, A4, 5000 km")
            << "a4" << 8.5 << -13.2 << 5000.0 << QStringList{"9L", "D4"};
    }
    // The prefixes as text of the PDF page (pdftotext), as operators write them: no internal
    // code of the country file ("FT/w", "E5/s").
    void prefixesOnPages()
    {
        QFETCH(QString, page);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, radiusKm);
        QFETCH(QStringList, required);
        const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
        if (!cty)
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ExportRequest r;
        r.format = ExportFormat::Pdf;
        r.page = *pageFormatNamed(page);
        r.map.centreLat = lat;
        r.map.centreLon = lon;
        r.map.radiusKm = radiusKm;
        r.map.labels = true;
        r.map.prefixPlaces = prefixPlacesFromCty(*cty);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
        QString error;
        QVERIFY2(exportVectorMap(r, builtInVectorWorld(), {}, pdf, error), qPrintable(error));
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList words = QString::fromUtf8(p.readAllStandardOutput())
                                      .split(QRegularExpression(QStringLiteral("\\s+")));
        QStringList missing;
        for (const QString &prefix : required)
            if (!words.contains(prefix))
                missing << prefix;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        for (const QString &w : words)
            QVERIFY2(!w.contains(u'/'), qPrintable(w));
    }

    // A DX call near the rim is written whole on the map's square, on whichever side of its
    // target keeps it there.
    void dxCallNearTheRim_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // Near Paris's antipode, to the east, north-east and south of it on the disc.
        QTest::newRow("AE11CD") << -69.85 << -177.8;
        QTest::newRow("east rim") << -45.0 << -178.0;
        QTest::newRow("south rim") << -48.0 << -175.0;
    }
    void dxCallNearTheRim()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        VectorMapOptions o;
        o.centreLat = 48.85;
        o.centreLon = 2.35;
        o.dx = DxTarget{QStringLiteral("AE11CD"), {}, {}, lat, lon};
        const int n = 512;
        QImage image(n, n, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<MapLabel> placed;
        {
            QPainter painter(&image);
            paintVectorMap(painter, QRectF(0, 0, n, n), builtInVectorWorld(), {}, o, &placed);
        }
        const auto call = std::find_if(placed.begin(), placed.end(), [](const MapLabel &l) {
            return l.text == QLatin1String("AE11CD");
        });
        QVERIFY(call != placed.end());
        QVERIFY2(QRectF(0, 0, n, n).contains(call->box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(call->box.x())
                                                                        .arg(call->box.y())
                                                                        .arg(call->box.width())
                                                                        .arg(call->box.height())));
    }

    // The grey palette is the low-toner one: an A4 page in grey, rasterised by pdftoppm, takes
    // less than half the toner of the colour page (the mean darkness of its pixels, in grey
    // levels as a printer lays them).
    void greySpendsLittleToner()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        const auto toner = [&](MapPalette palette) {
            ExportRequest r;
            r.format = ExportFormat::Pdf;
            r.map.centreLat = 48.85;
            r.map.centreLon = 2.35;
            r.map.palette = palette;
            r.map.rings = r.map.spokes = true;
            const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
            QString error;
            if (!exportVectorMap(r, builtInVectorWorld(), {}, pdf, error))
                return -1.0;
            QProcess p;
            p.start(pdftoppm,
                    {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                     QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("t"))});
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                return -1.0;
            const QImage page(dir.filePath(QStringLiteral("t.pgm")));
            double dark = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    dark += 1 - qGray(page.pixel(x, y)) / 255.0;
            return dark / (double(page.width()) * page.height());
        };
        const double colour = toner(MapPalette::Colour);
        const double grey = toner(MapPalette::Grey);
        QVERIFY(colour > 0 && grey > 0);
        QVERIFY2(grey < colour / 2,
                 qPrintable(QStringLiteral("grey %1, colour %2").arg(grey).arg(colour)));
    }

    // The Maidenhead squares: named where they are drawn larger than their names, inside the
    // disc; the plain grid names only the fields.
    void gridSquares()
    {
        VectorMapOptions o;
        o.centreLat = 48.85;
        o.centreLon = 2.35;
        o.radiusKm = 2000;
        o.grid = true;
        const int n = 2048;
        const auto names = [&](bool squares) {
            o.gridSquares = squares;
            QImage image(n, n, QImage::Format_RGB32);
            image.fill(Qt::white);
            std::vector<MapLabel> placed;
            QPainter painter(&image);
            paintVectorMap(painter, QRectF(0, 0, n, n), builtInVectorWorld(), {}, o, &placed);
            QStringList texts;
            for (const MapLabel &l : placed) {
                texts << l.text;
                if (!QRectF(0, 0, n, n).contains(l.box))
                    texts << QStringLiteral("outside:") + l.text;
            }
            return texts;
        };
        const QStringList squares = names(true);
        // Paris, London, Copenhagen, Madrid, Rome: squares of public locator tables.
        for (const char *square : {"JN18", "IO91", "JO65", "IN80", "JN61"})
            QVERIFY2(squares.contains(QLatin1String(square)), square);
        QVERIFY(squares.filter(QStringLiteral("outside:")).isEmpty());
        const QStringList fields = names(false);
        QVERIFY(fields.contains(QStringLiteral("JN")));
        QVERIFY(!fields.contains(QStringLiteral("JN18")));
    }

    // Label text grows with the page unless a size is given: the median word height that
    // pdftotext reports on an A0 page is over 1.5 times that of an A4 page, and --label-size
    // keeps both the same.
    void labelSizeFollowsThePage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
        if (!cty)
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        QTemporaryDir dir;
        const auto medianHeight = [&](PageFormat page, double points) {
            ExportRequest r;
            r.format = ExportFormat::Pdf;
            r.page = page;
            r.map.centreLat = 48.85;
            r.map.centreLon = 2.35;
            r.map.labels = true;
            r.map.labelPoints = points;
            r.map.prefixPlaces = prefixPlacesFromCty(*cty);
            const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
            QString error;
            if (!exportVectorMap(r, builtInVectorWorld(), {}, pdf, error))
                return -1.0;
            QProcess p;
            p.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
            if (!p.waitForFinished(60000))
                return -1.0;
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            std::vector<double> heights;
            const QRegularExpression word(
                QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\""));
            for (auto m = word.globalMatch(out); m.hasNext();) {
                const QRegularExpressionMatch w = m.next();
                heights.push_back(w.captured(2).toDouble() - w.captured(1).toDouble());
            }
            if (heights.empty())
                return -1.0;
            std::sort(heights.begin(), heights.end());
            return heights[heights.size() / 2];
        };
        const double a4 = medianHeight(PageFormat::A4, 0);
        const double a0 = medianHeight(PageFormat::A0, 0);
        QVERIFY2(a4 > 0 && a0 > 1.5 * a4, qPrintable(QStringLiteral("%1 %2").arg(a4).arg(a0)));
        const double fixedA4 = medianHeight(PageFormat::A4, 10);
        const double fixedA0 = medianHeight(PageFormat::A0, 10);
        QVERIFY2(std::fabs(fixedA0 - fixedA4) < 0.1 * fixedA4,
                 qPrintable(QStringLiteral("%1 %2").arg(fixedA4).arg(fixedA0)));
    }
};

QTEST_MAIN(TestMapIslands)
#include "test_map_islands.moc"

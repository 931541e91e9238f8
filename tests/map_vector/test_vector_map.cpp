// SPDX-License-Identifier: GPL-3.0-or-later
// The printable map: the compiled-in vector world, land and sea where they belong for centres at
// the poles and the date line, nothing outside the rim, a country around the antipode filling the
// rim, the night area, and the files of each format.

#include "map/core/azimuthal_projection.h"
#include "map/core/sun_position.h"
#include "map/vector/map_export.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace kartovia;

namespace
{

constexpr int kSide = 800;
const QRgb kSea = qRgb(0xc6, 0xe2, 0xf5);

QImage render(double lat, double lon)
{
    ExportRequest r;
    r.map.centreLat = lat;
    r.map.centreLon = lon;
    r.size = kSide;
    return renderVectorImage(r, builtInVectorWorld(), {});
}

QPoint pixelOf(double centreLat, double centreLon, double lat, double lon)
{
    const ProjectedPoint p = AzimuthalProjection(centreLat, centreLon).project(lat, lon);
    return QPoint(int(std::floor(kSide / 2.0 + p.x * kSide / 2)),
                  int(std::floor(kSide / 2.0 + p.y * kSide / 2)));
}

} // namespace

class TestVectorMap : public QObject
{
    Q_OBJECT
  private slots:
    void builtInWorld()
    {
        const VectorWorld &world = builtInVectorWorld();
        QVERIFY2(world.ok(), qPrintable(world.error));
        QVERIFY(world.countries.size() > 240);
        const auto france = std::find_if(world.countries.begin(), world.countries.end(),
                                         [](const Country &c) { return c.code == "FR"; });
        QVERIFY(france != world.countries.end());
        QCOMPARE(france->name, QStringLiteral("France"));
        QVERIFY(france->bounds.contains(QPointF(2.35, 48.86)));
        QVERIFY(!world.coastlines.empty());
        QVERIFY(!world.lakes.empty());
    }

    void malformedData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile file(QString::fromLatin1(kWorldVectorResource));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other header") << QByteArray("KVW2") + good.mid(4);
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("trailing bytes") << good + QByteArray(3, '\0');
        // One country, one ring of three points whose second step adds the largest 64-bit step
        // to a longitude: the sum leaves the range of the number it is kept in.
        QByteArray overflow("KVW1");
        overflow += QByteArray::fromHex("0100" // one country
                                        "5858"
                                        "00"       // "XX", no name
                                        "0100"     // one ring
                                        "03000000" // three points
                                        "ffffff7f"
                                        "00000000" // first point
                                        "feffffffffffffffff01"
                                        "00" // step: +INT64_MAX, 0
                                        "02"
                                        "02" // step: +1, +1
                                        "00000000"
                                        "00000000"
                                        "00000000"); // no other rings
        QTest::newRow("step beyond the range of a coordinate") << overflow;
    }

    void malformedData()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseVectorWorld(bytes).ok());
    }

    void landAndSea_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("Paris") << 48.85 << 2.29;
        QTest::newRow("date line") << -17.5 << -179.9;
        QTest::newRow("east of the date line") << 51.0 << 179.9;
        QTest::newRow("north pole") << 89.98 << 0.04;
        QTest::newRow("south pole") << -89.98 << -179.96;
    }

    // Land in the middle of continents, sea in the middle of oceans, and white paper only outside
    // the rim: an edge cut wrongly at the antipode or the date line shows up as a spike or a
    // flooded disc.
    void landAndSea()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        const QImage map = render(lat, lon);
        struct Spot {
            const char *name;
            double lat, lon;
            bool land;
        };
        const Spot spots[] = {
            {"Sahara", 23, 12, true},         {"Siberia", 62, 100, true},
            {"Brazil", -10, -55, true},       {"Canada", 58, -100, true},
            {"Australia", -25, 134, true},    {"Antarctica", -80, 60, true},
            {"Atlantic", 30, -40, false},     {"Pacific", 10, -140, false},
            {"Indian Ocean", -20, 80, false}, {"South Pacific", -45, -120, false},
        };
        const AzimuthalProjection projection(lat, lon);
        for (const Spot &s : spots) {
            if (projection.centralAngle(s.lat, s.lon) > 3.0)
                continue; // squeezed against the rim
            const QPoint at = pixelOf(lat, lon, s.lat, s.lon);
            const QRgb colour = map.pixel(at);
            QVERIFY2((colour != kSea) == s.land, qPrintable(QStringLiteral("%1 at (%2, %3): %4")
                                                                .arg(QLatin1String(s.name))
                                                                .arg(at.x())
                                                                .arg(at.y())
                                                                .arg(colour, 8, 16)));
        }
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0) < kSide / 2.0 + 2)
                    continue;
                QVERIFY2(map.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("(%1, %2) outside the rim").arg(x).arg(y)));
            }
    }

    // Centred on the antipode of Chad, Chad surrounds the rim: land all round the rim.
    void countryAroundTheAntipodeFillsTheRim()
    {
        const QImage map = render(-15.5, 19.0 - 180.0);
        for (int degree = 0; degree < 360; degree += 5) {
            const double a = degree * M_PI / 180;
            const double r = kSide / 2.0 - 4;
            const QPoint at(int(kSide / 2.0 + r * std::sin(a)), int(kSide / 2.0 - r * std::cos(a)));
            QVERIFY2(map.pixel(at) != kSea, qPrintable(QString::number(degree)));
        }
        // The sea next to the centre is still sea.
        QCOMPARE(map.pixel(kSide / 2 + 10, kSide / 2 + 10), kSea);
    }

    void nightArea()
    {
        const QDateTime utc(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc());
        const SubsolarPoint sun = subsolarPoint(utc);
        for (const auto &centre : {std::pair{48.85, 2.29}, std::pair{-33.9, 151.2}}) {
            const AzimuthalProjection projection(centre.first, centre.second);
            const QRectF square(0, 0, 600, 600);
            const QPainterPath night = nightPath(projection, square, utc);
            const auto at = [&](double lat, double lon) {
                const ProjectedPoint p = projection.project(lat, lon);
                return QPointF(300 + p.x * 300, 300 + p.y * 300);
            };
            QVERIFY(!night.contains(at(sun.lat, sun.lon)));
            QVERIFY(night.contains(at(-sun.lat, sun.lon - 180)));
            // Places 10 degrees either side of the terminator along the sun's meridian plane.
            QVERIFY(!night.contains(at(0, sun.lon + 80)));
            QVERIFY(night.contains(at(0, sun.lon + 100)));
        }
    }

    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png") << int(ExportFormat::Png) << QByteArray("\x89PNG");
        QTest::newRow("pdf") << int(ExportFormat::Pdf) << QByteArray("%PDF-");
        QTest::newRow("svg") << int(ExportFormat::Svg) << QByteArray("<?xml");
    }

    // Every overlay on, in every format.
    void formats()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, start);
        ExportRequest r;
        r.format = ExportFormat(format);
        r.size = 300;
        r.map.centreLat = 48.85;
        r.map.centreLon = 2.29;
        r.map.locator = QStringLiteral("JN18DU");
        r.map.rings = r.map.spokes = r.map.grid = r.map.labels = r.map.legend = true;
        r.map.greyline = QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc());
        r.map.dx = DxTarget{QStringLiteral("VK2ABC"), QStringLiteral("VK"),
                            QStringLiteral("Australia"), -33.87, 151.21};
        r.map.title = QStringLiteral("Station F5XYZ");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        QVERIFY2(writeVectorMap(r, builtInVectorWorld(), {QStringLiteral("F\tFrance\t46N\t2E")},
                                buffer, error),
                 qPrintable(error));
        QVERIFY(buffer.data().startsWith(start));
        if (r.format == ExportFormat::Png)
            QCOMPARE(QImage::fromData(buffer.data()).size(), QSize(300, 300));
        if (r.format == ExportFormat::Svg) {
            QVERIFY(buffer.data().contains("Station F5XYZ"));
            QVERIFY(QSvgRenderer(buffer.data()).isValid());
        }
    }

    void failedExportLeavesNothing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("missing/map.png"));
        ExportRequest r;
        r.size = 64;
        QString error;
        QVERIFY(!exportVectorMap(r, builtInVectorWorld(), {}, target, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(TestVectorMap)
#include "test_vector_map.moc"

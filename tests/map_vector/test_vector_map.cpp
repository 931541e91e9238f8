// SPDX-License-Identifier: GPL-3.0-or-later
// The printable map: the compiled-in vector world, land and sea where they belong for centres at
// the poles and the date line, nothing outside the rim, a country around the antipode filling the
// rim, the night area, and the files of each format.

#include "map/core/azimuthal_projection.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/dx_target.h"
#include "map/core/sun_position.h"
#include "map/vector/map_export.h"
#include "map/vector/png_writer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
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

// Debian's country file: the labels' prefixes come from it.
// Whether the segment passes through the box: sampled finely along its length (written apart
// from the map's own clipping test).
bool crosses(const QLineF &line, const QRectF &box)
{
    const int n = std::max(2, int(line.length()));
    for (int k = 0; k <= n; ++k)
        if (box.contains(line.pointAt(double(k) / n)))
            return true;
    return false;
}

const std::vector<PrefixPlace> &ctyPlaces()
{
    static const std::vector<PrefixPlace> places = [] {
        const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
        return cty ? prefixPlacesFromCty(*cty) : std::vector<PrefixPlace>{};
    }();
    return places;
}

QString prefixOf(const QString &code)
{
    const VectorWorld &world = builtInVectorWorld();
    const std::vector<QString> prefixes = countryPrefixes(world, ctyPlaces());
    for (size_t i = 0; i < world.countries.size(); ++i)
        if (world.countries[i].code == code)
            return prefixes[i];
    return QStringLiteral("(no country %1)").arg(code);
}

// Warnings printed by Qt while a file is read (QtSvg reports a path it stops reading).
QStringList g_warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

QByteArray written(const ExportRequest &r)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!writeVectorMap(r, builtInVectorWorld(), {}, buffer, error))
        qWarning() << "write failed:" << error;
    return buffer.data();
}

// A device whose writes fail once `room` bytes are taken: a disk that fills up.
class FullDevice : public QIODevice
{
  public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        if (size > room_) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        room_ -= size;
        return size;
    }

  private:
    qint64 room_;
};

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

    // The world projected once around a centre (both halves side by side) and drawn from that
    // for the same disc, at ratio 1 and 2, or for a smaller disc, gives the map drawn directly.
    void projectedWorldDrawsTheSameMap_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<double>("projectedRadius"); // device pixels; 0: the disc's own
        QTest::newRow("Paris") << 48.85 << 2.29 << 1.0 << 0.0;
        QTest::newRow("Paris, ratio 2") << 48.85 << 2.29 << 2.0 << 0.0;
        QTest::newRow("Paris, ratio 1.5") << 48.85 << 2.29 << 1.5 << 0.0;
        QTest::newRow("New Zealand, Spain around the rim") << -41.0 << 174.0 << 1.0 << 0.0;
        QTest::newRow("date line, ratio 2") << 10.0 << 180.0 << 2.0 << 0.0;
        QTest::newRow("south pole, from a larger disc") << -90.0 << 0.0 << 1.0 << 500.0;
    }

    void projectedWorldDrawsTheSameMap()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, dpr);
        QFETCH(double, projectedRadius);
        const VectorWorld &world = builtInVectorWorld();
        VectorMapOptions options;
        options.centreLat = lat;
        options.centreLon = lon;
        const int device = 400;
        const QRectF square(3, 5, device / dpr - 10, device / dpr - 10); // off the origin
        const double discRadius = square.width() / 2 * dpr;
        const ProjectedWorld projected =
            projectWorld(world, lat, lon, projectedRadius > 0 ? projectedRadius : discRadius);
        QVERIFY(projected.serves(world, lat, lon, discRadius));
        const auto draw = [&](const ProjectedWorld *from) {
            QImage img(device, device, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(Qt::white);
            QPainter p(&img);
            paintVectorMap(p, square, world, {}, options, nullptr, from);
            return img;
        };
        const QImage direct = draw(nullptr);
        const QImage fromProjected = draw(&projected);
        int differing = 0;
        int land = 0;
        for (int y = 0; y < device; ++y)
            for (int x = 0; x < device; ++x) {
                const QRgb a = direct.pixel(x, y);
                const QRgb b = fromProjected.pixel(x, y);
                if (a != kSea && a != qRgb(255, 255, 255))
                    ++land;
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                        std::abs(qBlue(a) - qBlue(b)) >
                    60)
                    ++differing;
            }
        QVERIFY2(land > device * device / 20, qPrintable(QString::number(land)));
        // The two follow the curves within half a device pixel each, from the same points.
        QVERIFY2(differing < device * device / 500,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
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

    void countryPrefixes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        // The usual prefix of the country, not the first one of its block (EF, DA, 7J, SA) nor
        // a smaller entity inside it (KL7, UA9, IS0, 1A).
        QTest::newRow("France") << "FR"
                                << "F";
        QTest::newRow("Spain") << "ES"
                               << "EA";
        QTest::newRow("Japan") << "JP"
                               << "JA";
        QTest::newRow("Germany") << "DE"
                                 << "DL";
        QTest::newRow("Sweden") << "SE"
                                << "SM";
        QTest::newRow("United States") << "US"
                                       << "K";
        QTest::newRow("Russia") << "RU"
                                << "UA";
        QTest::newRow("Italy") << "IT"
                               << "I";
        QTest::newRow("Belgium") << "BE"
                                 << "ON";
        QTest::newRow("Australia") << "AU"
                                   << "VK";
    }
    void countryPrefixes()
    {
        if (ctyPlaces().empty())
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        QCOMPARE(prefixOf(code), prefix);
    }

    // A path to a call of a large country ends in the call's area, through the same resolver as
    // the call-sign entry (the country's one point would put W1AW in Missouri).
    void dxPathEndsInTheCallArea_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("km"); // from Paris, worked out from each area's main city
        // W1AW in Newington, Connecticut: about 5800 km from Paris.
        QTest::newRow("W1AW") << "W1AW" << 5800.0;
        QTest::newRow("portable in California") << "W1AW/6" << 9000.0;
        QTest::newRow("operating suffix") << "K6ABC/P" << 9000.0;
        QTest::newRow("Ontario") << "VE3ABC" << 5900.0;
        QTest::newRow("Hokkaido") << "JA8XYZ" << 8700.0;
        QTest::newRow("Tasmania") << "VK7AB" << 17000.0;
    }
    void dxPathEndsInTheCallArea()
    {
        QFETCH(QString, call);
        QFETCH(double, km);
        // Debian's country file, as `--render --dx` reads it when the operator has none.
        static const CtyLoad cty =
            loadCtyDat({QStringLiteral("/usr/share/hamradio-files/cty.dat")});
        QVERIFY2(cty.cty, "Debian's cty.dat (package hamradio-files) is needed");
        const std::optional<DxTarget> place = resolveDxCall(call, LoadCatalogue(), &*cty.cty);
        QVERIFY(place);
        const AzimuthalProjection paris(48.85, 2.35);
        const double distance = shortPathKm(paris.centralAngle(place->lat, place->lon));
        QVERIFY2(std::abs(distance - km) < 0.08 * km, qPrintable(QString::number(distance)));
    }

    void labelsOnTheMap_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("required");
        // size 0: an A4 PDF page, labels only, as `--render JN18DU map.pdf --page a4 --labels`.
        QTest::newRow("Paris, A4 page")
            << 48.85 << 2.29 << 0 << QStringList{"F",  "I",  "SM", "OH", "PA", "ON", "HB",
                                                 "OE", "SP", "DL", "EA", "G",  "LA"};
        QTest::newRow("Paris, 4096 px")
            << 48.85 << 2.29 << 4096
            << QStringList{"F", "I", "SM", "OH", "PA", "ON", "HB", "OE", "SP", "DL", "EA", "G"};
        QTest::newRow("Tokyo, 2048 px")
            << 35.7 << 139.7 << 2048 << QStringList{"JA", "BY", "HL", "VK", "K", "UA", "VE"};
        QTest::newRow("New York, 1024 px")
            << 40.7 << -74.0 << 1024 << QStringList{"K", "VE", "XE", "PY", "LU", "F", "EA"};
        QTest::newRow("Sydney, 512 px") << -33.9 << 151.2 << 512 << QStringList{"VK", "ZL"};
    }
    // The prefixes a reader looks for are there, and no two texts touch: each keeps a gap.
    void labelsOnTheMap()
    {
        if (ctyPlaces().empty())
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(int, size);
        QFETCH(QStringList, required);
        VectorMapOptions o;
        o.centreLat = lat;
        o.centreLon = lon;
        o.labels = true;
        o.prefixPlaces = ctyPlaces();
        std::vector<MapLabel> placed;
        const double gap = 1; // device units two texts keep apart at least
        if (size == 0) {
            ExportRequest r;
            r.format = ExportFormat::Pdf;
            r.map = o;
            QBuffer buffer;
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QPdfWriter pdf(&buffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setResolution(600);
            QPainter painter(&pdf);
            ExportLayout layout;
            paintExport(painter, r, builtInVectorWorld(), {}, &layout);
            placed = layout.labels;
        } else {
            o.rings = o.spokes = true;
            QImage image(size, size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paintVectorMap(painter, QRectF(0, 0, size, size), builtInVectorWorld(), {}, o, &placed);
        }
        QStringList texts;
        for (const MapLabel &l : placed)
            texts << l.text;
        for (const QString &prefix : required)
            QVERIFY2(texts.contains(prefix),
                     qPrintable(prefix + " missing from " + texts.join(' ')));
        for (size_t i = 0; i < placed.size(); ++i) {
            QVERIFY2(placed[i].box.height() >= 9 - 1e-9, qPrintable(placed[i].text));
            for (size_t j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i].box.adjusted(-gap, -gap, gap, gap).intersects(placed[j].box),
                         qPrintable(placed[i].text + " touches " + placed[j].text));
            // A leader line runs through no text but reaches its own label.
            const QLineF &leader = placed[i].leader;
            if (leader.isNull())
                continue;
            for (size_t j = 0; j < placed.size(); ++j)
                if (j != i)
                    QVERIFY2(!crosses(leader, placed[j].box),
                             qPrintable(placed[i].text + "'s leader crosses " + placed[j].text));
            QVERIFY2(QLineF(leader.p2(), placed[i].box.center()).length() <
                         placed[i].box.width() + placed[i].box.height(),
                     qPrintable(placed[i].text));
        }
    }

    // Small pictures stay readable: the title and the legend keep to the corners outside the
    // disc, their texts are 9 pixels or more from 1024 pixels on (a long title does not shrink the
    // locator line), and the labels leave most of the map to be seen.
    void smallPictures_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("title");
        const QString longTitle =
            QStringLiteral("F5XYZ and the Radio Club of the Eastern Paris Suburbs, DX map 2026");
        QTest::newRow("512 px") << 512 << "F5XYZ";
        QTest::newRow("512 px, long title") << 512 << longTitle;
        QTest::newRow("1024 px") << 1024 << "F5XYZ";
        QTest::newRow("1024 px, long title") << 1024 << longTitle;
        QTest::newRow("2048 px, long title") << 2048 << longTitle;
    }
    void smallPictures()
    {
        QFETCH(int, size);
        QFETCH(QString, title);
        ExportRequest r;
        r.size = size;
        r.map.centreLat = 48.85;
        r.map.centreLon = 2.29;
        r.map.locator = QStringLiteral("JN18DU");
        r.map.title = title;
        r.map.legend = r.map.labels = r.map.rings = true;
        r.map.greyline = QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc());
        r.map.dx = DxTarget{QStringLiteral("W1AW"), QStringLiteral("K"), QStringLiteral("USA"),
                            41.7, -72.7};
        r.map.prefixPlaces = ctyPlaces();
        QImage image(size, size, QImage::Format_RGB32);
        ExportLayout layout;
        {
            QPainter painter(&image);
            paintExport(painter, r, builtInVectorWorld(), {}, &layout);
        }
        const QPointF centre = layout.disc.center();
        const double radius = layout.disc.width() / 2;
        // Whether a box reaches into the disc: its point nearest the centre is inside.
        const auto intoDisc = [&](const QRectF &box) {
            const QPointF near(std::clamp(centre.x(), box.left(), box.right()),
                               std::clamp(centre.y(), box.top(), box.bottom()));
            return QLineF(near, centre).length() < radius;
        };
        QVERIFY(!layout.title.box.isEmpty());
        QVERIFY(!layout.legend.box.isEmpty());
        QVERIFY2(!intoDisc(layout.title.box), qPrintable(QStringLiteral("title %1,%2 %3x%4")
                                                             .arg(layout.title.box.x())
                                                             .arg(layout.title.box.y())
                                                             .arg(layout.title.box.width())
                                                             .arg(layout.title.box.height())));
        QVERIFY2(!intoDisc(layout.legend.box), qPrintable(QStringLiteral("legend %1,%2 %3x%4")
                                                              .arg(layout.legend.box.x())
                                                              .arg(layout.legend.box.y())
                                                              .arg(layout.legend.box.width())
                                                              .arg(layout.legend.box.height())));
        QVERIFY(QRectF(0, 0, size, size).contains(layout.legend.box));
        QVERIFY(QRectF(0, 0, size, size).contains(layout.title.box));
        if (size >= 1024) {
            QVERIFY2(layout.legend.smallestText >= 9,
                     qPrintable(QString::number(layout.legend.smallestText)));
            QVERIFY2(layout.title.smallestText >= 9,
                     qPrintable(QString::number(layout.title.smallestText)));
        }
        double covered = 0;
        for (const MapLabel &label : layout.labels)
            covered += label.box.width() * label.box.height();
        const double share = covered / (M_PI * radius * radius);
        QVERIFY2(share <= 0.12,
                 qPrintable(
                     QStringLiteral("labels cover %1 %% of the disc").arg(share * 100, 0, 'f', 1)));
    }

    // Each label is in the PDF as text (a reader finds it), at 6 points or more on A4.
    void pdfKeepsText()
    {
        if (ctyPlaces().empty())
            QSKIP("no cty.dat at /usr/share/hamradio-files");
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("map.pdf"));
        std::vector<MapLabel> placed;
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setResolution(600);
            QPainter painter(&pdf);
            VectorMapOptions o;
            o.centreLat = 48.85;
            o.centreLon = 2.29;
            o.labels = o.names = true;
            o.prefixPlaces = ctyPlaces();
            o.unitsPerPoint = 600.0 / 72;
            paintVectorMap(painter, QRectF(300, 600, 4400, 4400), builtInVectorWorld(), {}, o,
                           &placed);
        }
        QVERIFY(placed.size() > 20);
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-raw"), file, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
        for (const MapLabel &l : placed) {
            // A name of several words may be broken over lines; each word is there.
            for (const QString &word : l.text.split(QLatin1Char(' ')))
                QVERIFY2(words.contains(word), qPrintable(word));
            QVERIFY2(l.box.height() >= 6 * 600.0 / 72 * 0.95, qPrintable(l.text));
        }
    }

    // Every path of the SVG page is short enough for Qt's reader and librsvg, which both draw
    // the whole map: the same dark coast and border pixels as the picture painted directly.
    void svgLoadsCompletely()
    {
        ExportRequest r;
        r.format = ExportFormat::Svg;
        r.map.centreLat = 48.85;
        r.map.centreLon = 2.29;
        r.map.rings = r.map.spokes = r.map.grid = true;
        const QByteArray svg = written(r);
        const QRegularExpression pathData(QStringLiteral("<path[^>]* d=\"([^\"]*)\""));
        int paths = 0;
        for (auto m = pathData.globalMatch(QString::fromUtf8(svg)); m.hasNext();) {
            const QString d = m.next().captured(1);
            ++paths;
            const qsizetype commands = d.count(QRegularExpression(QStringLiteral("[MLCZmlcz]")));
            QVERIFY2(commands <= 5000, qPrintable(QString::number(commands)));
        }
        QVERIFY(paths > 10);

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        QSvgRenderer renderer(svg);
        const QSize size(420, 594);
        QImage viaQt(size, QImage::Format_RGB32);
        viaQt.fill(Qt::white);
        {
            QPainter painter(&viaQt);
            renderer.render(&painter);
        }
        qInstallMessageHandler(previous);
        QVERIFY(renderer.isValid());
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));

        const auto dark = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) < 150;
            return n;
        };
        const double expected = dark(viaQt);
        QVERIFY(expected > 1000);
        const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        if (rsvg.isEmpty())
            QSKIP("rsvg-convert (librsvg2-bin) is not installed");
        QTemporaryDir dir;
        QFile in(dir.filePath(QStringLiteral("map.svg")));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(svg);
        in.close();
        QProcess p;
        p.start(rsvg, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                       QString::number(size.height()), QStringLiteral("-b"),
                       QStringLiteral("white"), in.fileName()});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(p.readAllStandardError().isEmpty(), "librsvg complained");
        const QImage viaRsvg = QImage::fromData(p.readAllStandardOutput(), "PNG");
        QCOMPARE(viaRsvg.size(), size);
        // Both readers draw the same lines: a reader that stops early misses a continent's.
        QVERIFY2(std::abs(dark(viaRsvg) - expected) < 0.1 * expected,
                 qPrintable(QStringLiteral("%1 against %2").arg(dark(viaRsvg)).arg(expected)));
    }

    void pngResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300") << 300;
        QTest::newRow("96") << 96;
    }
    void pngResolution()
    {
        QFETCH(int, dpi);
        ExportRequest r;
        r.size = 128;
        r.dpi = dpi;
        const QImage image = QImage::fromData(written(r), "PNG");
        QCOMPARE(image.size(), QSize(128, 128));
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
        QCOMPARE(image.dotsPerMeterY(), int(std::lround(dpi / 0.0254)));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("pixels"); // at 50 dpi
        QTest::newRow("a4") << "a4" << false << QSize(413, 585);
        QTest::newRow("a3 landscape") << "A3" << true << QSize(827, 585);
        QTest::newRow("letter") << "letter" << false << QSize(425, 550);
        QTest::newRow("tabloid") << "tabloid" << false << QSize(550, 850);
    }
    // A PNG of a page has the page's size at its resolution.
    void pages()
    {
        QFETCH(QString, name);
        QFETCH(bool, landscape);
        QFETCH(QSize, pixels);
        ExportRequest r;
        r.page = *pageFormatNamed(name);
        r.pngPage = true;
        r.landscape = landscape;
        r.dpi = 50;
        const QImage image = renderVectorImage(r, builtInVectorWorld(), {});
        QVERIFY2(std::abs(image.width() - pixels.width()) <= 1 &&
                     std::abs(image.height() - pixels.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
        QVERIFY(!pageFormatNamed(QStringLiteral("a5")));
    }

    void fullDevice_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("png") << int(ExportFormat::Png);
        QTest::newRow("pdf") << int(ExportFormat::Pdf);
        QTest::newRow("svg") << int(ExportFormat::Svg);
    }
    // A write that fails part-way is reported, with the device's reason.
    void fullDevice()
    {
        QFETCH(int, format);
        ExportRequest r;
        r.format = ExportFormat(format);
        r.size = 256;
        FullDevice device(4096);
        QString error;
        QVERIFY(!writeVectorMap(r, builtInVectorWorld(), {}, device, error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
    }

    // The preview is the exported page made smaller: the same picture as a PNG of the page at
    // the preview's resolution.
    void previewIsThePage()
    {
        ExportRequest r;
        r.format = ExportFormat::Pdf;
        r.page = PageFormat::A4;
        r.map.centreLat = 48.85;
        r.map.centreLon = 2.29;
        r.map.title = QStringLiteral("Station");
        r.map.legend = r.map.rings = true;
        const QImage preview = renderExportPreview(r, builtInVectorWorld(), {}, 400);
        QCOMPARE(preview.height(), 400);
        QVERIFY(std::abs(preview.width() - 283) <= 1);
        ExportRequest asPng = r;
        asPng.format = ExportFormat::Png;
        asPng.pngPage = true;
        asPng.dpi = 400 * 254 / 2970;
        const QImage page =
            renderVectorImage(asPng, builtInVectorWorld(), {}).scaled(preview.size());
        double difference = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x)
                difference += std::abs(qGray(preview.pixel(x, y)) - qGray(page.pixel(x, y)));
        difference /= preview.width() * preview.height();
        QVERIFY2(difference < 9, qPrintable(QString::number(difference)));
        // Against the page of another centre the measure is well above that.
        asPng.map.centreLat = -33.9;
        asPng.map.centreLon = 151.2;
        const QImage elsewhere =
            renderVectorImage(asPng, builtInVectorWorld(), {}).scaled(preview.size());
        double otherDifference = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x)
                otherDifference +=
                    std::abs(qGray(preview.pixel(x, y)) - qGray(elsewhere.pixel(x, y)));
        otherDifference /= preview.width() * preview.height();
        QVERIFY2(otherDifference > 2 * difference, qPrintable(QString::number(otherDifference)));
        // A different page is a different picture.
        r.page = PageFormat::A3;
        r.landscape = true;
        const QImage other = renderExportPreview(r, builtInVectorWorld(), {}, 400);
        QCOMPARE(other.width(), 400);
        QVERIFY(other.height() < 300);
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

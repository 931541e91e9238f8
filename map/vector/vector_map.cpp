// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/vector_map.h"

#include "map/core/azimuthal_projection.h"
#include "map/core/geo.h"
#include "map/core/sun_position.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

constexpr double kPi = std::numbers::pi;

const QColor kSea(0xc6, 0xe2, 0xf5);
const QColor kCoast(0x2a, 0x5d, 0x8c);
const QColor kBorder(0x6b, 0x6b, 0x6b);
const QColor kLakeIsland(0xee, 0xe8, 0xd5);
const QColor kNight(0, 0, 40, 90);
const QColor kRing(0xb0, 0x30, 0x30);
const QColor kSpoke(0x40, 0x40, 0x40);
const QColor kGrid(0x7a, 0x4c, 0x9e);
const QColor kPath(0xd0, 0x10, 0x10);
const QColor kLandPalette[] = {
    QColor(0xf4, 0xe3, 0xb5), QColor(0xcf, 0xe8, 0xb8), QColor(0xf6, 0xc9, 0xb6),
    QColor(0xe3, 0xd2, 0xec), QColor(0xfa, 0xf0, 0xa8), QColor(0xd9, 0xd0, 0xb8),
};

// Projects longitude/latitude lines onto the square, adding points along each edge until the
// drawn polyline follows the curve within `tolerance` pixels.
class PathProjector
{
  public:
    PathProjector(const AzimuthalProjection &projection, const QRectF &square)
        : proj_(projection), centre_(square.center()), radius_(square.width() / 2),
          tolerance_(std::max(0.25, radius_ / 2000.0)), maxSegment_(radius_ / 20.0)
    {
    }

    QPointF toPixel(const ProjectedPoint &p) const
    {
        return {centre_.x() + p.x * radius_, centre_.y() + p.y * radius_};
    }
    QPointF pixel(double lat, double lon) const { return toPixel(proj_.project(lat, lon)); }
    double radius() const { return radius_; }
    QPointF centre() const { return centre_; }
    QRectF rim() const
    {
        return {centre_.x() - radius_, centre_.y() - radius_, 2 * radius_, 2 * radius_};
    }

    // A ring or a line of the world data; edges are straight in longitude and latitude. A
    // closed ring around the antipode also takes the rim, so that filling even-odd covers the
    // ring's area, which then reaches the rim all around.
    void addLonLat(QPainterPath &path, const Ring &ring, bool closed)
    {
        if (ring.size() < 2)
            return;
        auto at = [&ring](size_t i) { return ring[i]; };
        addPolyline(path, ring.size(), at, [](const LonLat &a, const LonLat &b, double t) {
            return LonLat{a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t};
        });
        if (closed) {
            path.closeSubpath();
            if (ringContains(ring, proj_.antipodeLat(), proj_.antipodeLon()))
                path.addEllipse(rim());
        }
    }

    // A curve given by positions at parameter 0 .. 1 (`curve` returns longitude/latitude).
    template <typename Curve> void addCurve(QPainterPath &path, int steps, const Curve &curve)
    {
        auto at = [&](size_t i) {
            double lat = 0, lon = 0;
            curve(double(i) / steps, lat, lon);
            return LonLat{lon, lat};
        };
        addPolyline(path, size_t(steps) + 1, at, [](const LonLat &a, const LonLat &b, double t) {
            double dlon = b.lon - a.lon;
            if (dlon > 180)
                dlon -= 360;
            else if (dlon < -180)
                dlon += 360;
            return LonLat{a.lon + dlon * t, a.lat + (b.lat - a.lat) * t};
        });
    }

  private:
    struct Vertex {
        LonLat geo;
        ProjectedPoint projected;
        QPointF pixel;
    };

    Vertex vertex(const LonLat &g) const
    {
        const ProjectedPoint p = proj_.project(g.lat, g.lon);
        return {g, p, toPixel(p)};
    }

    template <typename At, typename Lerp>
    void addPolyline(QPainterPath &path, size_t count, const At &at, const Lerp &lerp)
    {
        Vertex previous = vertex(at(0));
        path.moveTo(previous.pixel);
        last_ = previous.pixel;
        for (size_t i = 1; i < count; ++i) {
            const Vertex next = vertex(at(i));
            edge(path, previous, next, lerp, 0);
            put(path, next.pixel, i + 1 == count);
            previous = next;
        }
    }

    void put(QPainterPath &path, const QPointF &p, bool force)
    {
        const QPointF d = p - last_;
        if (force || std::fabs(d.x()) + std::fabs(d.y()) >= tolerance_) {
            path.lineTo(p);
            last_ = p;
        }
    }

    // Adds the inner points of the edge a..b (not b itself).
    template <typename Lerp>
    void edge(QPainterPath &path, const Vertex &a, const Vertex &b, const Lerp &lerp, int depth)
    {
        const QPointF d = b.pixel - a.pixel;
        const double length = std::hypot(d.x(), d.y());
        const bool longOnGlobe =
            std::fabs(a.geo.lon - b.geo.lon) + std::fabs(a.geo.lat - b.geo.lat) > 1.0;
        if (!longOnGlobe && length < 2 * tolerance_)
            return;
        if (depth >= 20) {
            // The edge runs through the antipode itself: follow the rim the short way.
            if (a.projected.centralAngle > kPi - 1e-3 && b.projected.centralAngle > kPi - 1e-3)
                rimArc(path, a.pixel, b.pixel);
            return;
        }
        const Vertex m = vertex(lerp(a.geo, b.geo, 0.5));
        const QPointF chordMiddle = (a.pixel + b.pixel) / 2;
        const QPointF off = m.pixel - chordMiddle;
        if (!longOnGlobe && length < maxSegment_ && std::hypot(off.x(), off.y()) < tolerance_)
            return;
        edge(path, a, m, lerp, depth + 1);
        put(path, m.pixel, false);
        edge(path, m, b, lerp, depth + 1);
    }

    void rimArc(QPainterPath &path, const QPointF &from, const QPointF &to)
    {
        const double a0 = std::atan2(from.y() - centre_.y(), from.x() - centre_.x());
        double sweep = std::atan2(to.y() - centre_.y(), to.x() - centre_.x()) - a0;
        if (sweep > kPi)
            sweep -= 2 * kPi;
        else if (sweep < -kPi)
            sweep += 2 * kPi;
        const int steps = std::max(2, int(std::fabs(sweep) / (kPi / 180)));
        for (int i = 1; i < steps; ++i) {
            const double angle = a0 + sweep * i / steps;
            put(path,
                {centre_.x() + radius_ * std::cos(angle), centre_.y() + radius_ * std::sin(angle)},
                false);
        }
    }

    const AzimuthalProjection &proj_;
    QPointF centre_;
    double radius_;
    double tolerance_;
    double maxSegment_;
    QPointF last_;
};

// Text sizes follow the map: a 4 096-pixel map gets 37-pixel labels (1.7 mm across an A4 page),
// small maps no less than 8 pixels.
double labelEm(const QRectF &square)
{
    return std::max(8.0, square.width() / 110.0);
}

QFont mapFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// Hairlines of the world data. On pictures a line up to 1.5 pixels wide is drawn one pixel wide
// by the fast path of the rasterizer (stroking the outline of a path of a quarter million points
// would take seconds); vector pages keep the exact width.
QPen hairline(const QPainter &painter, const QColor &colour, double width)
{
    QPen pen(colour, width);
    const QPaintEngine *engine = painter.paintEngine();
    if (width <= 1.5 && engine && engine->type() == QPaintEngine::Raster) {
        pen.setWidthF(1.0);
        pen.setCosmetic(true);
    }
    return pen;
}

// Labels placed so far; a new one is drawn only where it overlaps none of them.
class LabelSpace
{
  public:
    explicit LabelSpace(const QPointF &centre, double radius) : centre_(centre), radius_(radius) {}

    bool take(const QRectF &box)
    {
        // All four corners inside the disc.
        for (const QPointF &c :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const QPointF d = c - centre_;
            if (d.x() * d.x() + d.y() * d.y() > radius_ * radius_)
                return false;
        }
        for (const QRectF &r : taken_)
            if (r.intersects(box))
                return false;
        taken_.push_back(box);
        return true;
    }
    void reserve(const QRectF &box) { taken_.push_back(box); }

  private:
    QPointF centre_;
    double radius_;
    std::vector<QRectF> taken_;
};

// Text with a white halo so it stays readable over any colour.
void haloText(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font,
              const QColor &colour)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.strokePath(path, QPen(QColor(255, 255, 255, 220), font.pixelSize() / 4.0, Qt::SolidLine,
                                  Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
}

QRectF textBox(const QFontMetricsF &metrics, const QPointF &centre, const QString &text)
{
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.ascent() + metrics.descent();
    return {centre.x() - w / 2, centre.y() - h / 2, w, h};
}

void drawCentredLabel(QPainter &painter, const QRectF &box, const QFontMetricsF &metrics,
                      const QString &text, const QFont &font, const QColor &colour)
{
    haloText(painter, QPointF(box.left(), box.top() + metrics.ascent()), text, font, colour);
}

void paintCountries(QPainter &painter, PathProjector &projector, const VectorWorld &world,
                    double lineWidth)
{
    QPainterPath borders;
    for (size_t i = 0; i < world.countries.size(); ++i) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const Ring &ring : world.countries[i].rings)
            projector.addLonLat(path, ring, true);
        painter.fillPath(path, kLandPalette[world.colourSlot[i]]);
        // The outline without the edges that close a ring through a pole: those edges bound the
        // fill, not a coast or a border (Antarctica would show a line from its coast to the pole).
        for (const Ring &ring : world.countries[i].rings) {
            Ring run;
            for (const LonLat &p : ring) {
                if (std::abs(p.lat) >= 90.0) {
                    projector.addLonLat(borders, run, false);
                    run.clear();
                } else {
                    run.push_back(p);
                }
            }
            const bool closed = run.size() == ring.size();
            if (closed)
                run.push_back(ring.front());
            projector.addLonLat(borders, run, false);
        }
    }
    painter.strokePath(borders, hairline(painter, kBorder, lineWidth));
}

void paintWater(QPainter &painter, PathProjector &projector, const VectorWorld &world,
                double lineWidth)
{
    const auto isClosed = [](const Ring &r) {
        return r.size() > 3 && r.front().lon == r.back().lon && r.front().lat == r.back().lat;
    };
    QPainterPath lakes;
    lakes.setFillRule(Qt::WindingFill);
    for (const Ring &ring : world.lakes)
        if (isClosed(ring))
            projector.addLonLat(lakes, ring, true);
    painter.fillPath(lakes, kSea);
    QPainterPath islands;
    for (const Ring &ring : world.lakeIslands)
        if (isClosed(ring))
            projector.addLonLat(islands, ring, true);
    painter.fillPath(islands, kLakeIsland);

    QPainterPath shores;
    for (const std::vector<Ring> *group : {&world.coastlines, &world.lakes, &world.lakeIslands})
        for (const Ring &ring : *group)
            projector.addLonLat(shores, ring, false);
    painter.strokePath(shores, hairline(painter, kCoast, lineWidth));
}

void paintGrid(QPainter &painter, PathProjector &projector, LabelSpace &space, double em,
               double lineWidth)
{
    QPainterPath lines;
    for (int lon = -180; lon < 180; lon += 20)
        projector.addLonLat(lines, Ring{{double(lon), -90}, {double(lon), 90}}, false);
    for (int lat = -80; lat <= 80; lat += 10)
        projector.addLonLat(lines, Ring{{-180, double(lat)}, {180, double(lat)}}, false);
    painter.strokePath(lines, hairline(painter, kGrid, lineWidth));

    const QFont font = mapFont(em, true);
    const QFontMetricsF metrics(font);
    for (int fieldLon = 0; fieldLon < 18; ++fieldLon)
        for (int fieldLat = 0; fieldLat < 18; ++fieldLat) {
            const double lon = -180 + 20 * fieldLon + 10;
            const double lat = -90 + 10 * fieldLat + 5;
            const QString text = QString(QChar('A' + fieldLon)) + QChar('A' + fieldLat);
            // Only where the field is drawn larger than its letters.
            const QPointF west = projector.pixel(lat, lon - 10);
            const QPointF east = projector.pixel(lat, lon + 10);
            const QPointF south = projector.pixel(lat - 5, lon);
            const QPointF north = projector.pixel(lat + 5, lon);
            const QRectF box = textBox(metrics, projector.pixel(lat, lon), text);
            if (QLineF(west, east).length() < 1.5 * box.width() ||
                QLineF(south, north).length() < 1.5 * box.height())
                continue;
            if (space.take(box))
                drawCentredLabel(painter, box, metrics, text, font, kGrid);
        }
}

double ringStepKm(bool miles)
{
    return miles ? 2000 * double(kMileKm) : 2500;
}

void paintRings(QPainter &painter, PathProjector &projector, LabelSpace &space, bool miles,
                double em, double lineWidth)
{
    const double step = ringStepKm(miles);
    const QFont font = mapFont(em);
    const QFontMetricsF metrics(font);
    painter.setPen(QPen(kRing, lineWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i * step < double(kDiscRadiusKm) - 1; ++i) {
        const double r = i * step / double(kDiscRadiusKm) * projector.radius();
        painter.drawEllipse(projector.centre(), r, r);
    }
    for (int i = 1; i * step < double(kDiscRadiusKm) - 1; ++i) {
        const double r = i * step / double(kDiscRadiusKm) * projector.radius();
        const QString text =
            miles ? QStringLiteral("%1 mi").arg(i * 2000) : QStringLiteral("%1 km").arg(i * 2500);
        // Along the bearing 7.5 degrees, between the spokes.
        const double a = 7.5 * kPi / 180;
        const QPointF at(projector.centre().x() + r * std::sin(a),
                         projector.centre().y() - r * std::cos(a));
        const QRectF box = textBox(metrics, at, text);
        if (space.take(box))
            drawCentredLabel(painter, box, metrics, text, font, kRing);
    }
}

void paintSpokes(QPainter &painter, PathProjector &projector, LabelSpace &space, double em,
                 double lineWidth)
{
    const QFont font = mapFont(em, true);
    const QFontMetricsF metrics(font);
    const double r = projector.radius();
    painter.setPen(QPen(kSpoke, lineWidth));
    for (int bearing = 0; bearing < 360; bearing += 15) {
        const double a = bearing * kPi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        painter.drawLine(projector.centre() + dir * (0.02 * r), projector.centre() + dir * r);
    }
    for (int bearing = 0; bearing < 360; bearing += 15) {
        const double a = bearing * kPi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        const QString text = QString::number(bearing) + QChar(0x00B0);
        const double inset = em * 1.6;
        const QRectF box = textBox(metrics, projector.centre() + dir * (r - inset), text);
        space.reserve(box);
        drawCentredLabel(painter, box, metrics, text, font, kSpoke);
    }
}

void paintPrefixes(QPainter &painter, PathProjector &projector, LabelSpace &space,
                   const QStringList &catalogue, double em)
{
    const QFont font = mapFont(em * 0.85);
    const QFontMetricsF metrics(font);
    for (const QString &row : catalogue) {
        const std::optional<DxTarget> place = resolveCataloguePlace(row);
        if (!place)
            continue;
        const QPointF at = projector.pixel(place->lat, place->lon);
        const QRectF box = textBox(metrics, at, place->prefix);
        if (space.take(box))
            drawCentredLabel(painter, box, metrics, place->prefix, font, Qt::black);
    }
}

void paintDx(QPainter &painter, PathProjector &projector, LabelSpace &space,
             const AzimuthalProjection &projection, const VectorMapOptions &options, double em,
             double lineWidth)
{
    const DxTarget &dx = *options.dx;
    const QPointF c = projector.centre();
    const double r = projector.radius();
    const QPointF target = projector.pixel(dx.lat, dx.lon);
    const double a = projection.azimuth(dx.lat, dx.lon);
    const QPointF dir(std::sin(a), -std::cos(a));

    painter.setPen(QPen(kPath, 2.5 * lineWidth, Qt::DashLine, Qt::FlatCap));
    QPainterPath longPath;
    longPath.moveTo(c);
    longPath.lineTo(c - dir * r);
    longPath.moveTo(c + dir * r);
    longPath.lineTo(target);
    painter.drawPath(longPath);
    painter.setPen(QPen(kPath, 3 * lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c, target);
    painter.setBrush(kPath);
    painter.setPen(QPen(Qt::white, lineWidth));
    painter.drawEllipse(target, em * 0.4, em * 0.4);

    const QFont font = mapFont(em, true);
    const QFontMetricsF metrics(font);
    const QString text = dx.call;
    QRectF box = textBox(metrics, target, text);
    box.moveTopLeft(target + QPointF(em * 0.6, -box.height() - em * 0.2));
    space.reserve(box);
    haloText(painter, QPointF(box.left(), box.top() + metrics.ascent()), text, font, kPath);
}

void paintCentre(QPainter &painter, PathProjector &projector, LabelSpace &space, double em,
                 double lineWidth)
{
    const QPointF c = projector.centre();
    painter.setPen(QPen(Qt::black, lineWidth * 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(c, em * 0.35, em * 0.35);
    space.reserve(QRectF(c - QPointF(em * 0.5, em * 0.5), c + QPointF(em * 0.5, em * 0.5)));
}

QString distanceText(double km, bool miles)
{
    const double value = miles ? km / double(kMileKm) : km;
    return QStringLiteral("%1 %2").arg(std::lround(value)).arg(miles ? "mi" : "km");
}

QDateTime titleDate(const VectorMapOptions &o)
{
    if (o.date.isValid())
        return o.date.toUTC();
    if (o.greyline)
        return o.greyline->toUTC();
    return QDateTime::currentDateTimeUtc();
}

// Lines of text shrunk together until the widest fits `width`.
double fittedSize(const QStringList &lines, double size, double width, bool bold)
{
    for (int attempt = 0; attempt < 30 && size > 4; ++attempt) {
        const QFontMetricsF metrics(mapFont(size, bold));
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width)
            break;
        size *= 0.92;
    }
    return size;
}

} // namespace

double shortPathKm(double centralAngle)
{
    return double(CentralAngleToKm(centralAngle));
}

QPainterPath nightPath(const AzimuthalProjection &projection, const QRectF &square,
                       const QDateTime &utc)
{
    const SubsolarPoint sun = subsolarPoint(utc);
    // Night is the hemisphere around the antisolar point; its edge lies 90 degrees away.
    const double antiLat = -sun.lat;
    const double antiLon = sun.lon > 0 ? sun.lon - 180 : sun.lon + 180;
    PathProjector projector(projection, square);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    projector.addCurve(path, 720, [&](double t, double &lat, double &lon) {
        greatCircleDestination(antiLat, antiLon, 2 * kPi * t, kPi / 2, lat, lon);
    });
    path.closeSubpath();
    if (isNight(sun, projection.antipodeLat(), projection.antipodeLon()))
        path.addEllipse(projector.rim());
    return path;
}

void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options)
{
    const AzimuthalProjection projection(options.centreLat, options.centreLon);
    PathProjector projector(projection, square);
    const double em = labelEm(square);
    const double thin = std::max(0.5, square.width() / 3000.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSea);
    painter.drawEllipse(projector.rim());

    paintCountries(painter, projector, world, thin * 0.8);
    paintWater(painter, projector, world, thin);

    if (options.greyline)
        painter.fillPath(nightPath(projection, square, *options.greyline), kNight);

    LabelSpace space(projector.centre(), projector.radius());
    paintCentre(painter, projector, space, em, thin);
    if (options.dx)
        paintDx(painter, projector, space, projection, options, em, thin);
    if (options.spokes)
        paintSpokes(painter, projector, space, em, thin);
    if (options.rings)
        paintRings(painter, projector, space, options.miles, em, thin * 1.5);
    if (options.grid)
        paintGrid(painter, projector, space, em * 0.9, thin);
    if (options.labels)
        paintPrefixes(painter, projector, space, catalogue, em);

    painter.setPen(QPen(Qt::black, thin * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(projector.rim());
    painter.restore();
}

void paintMapTitle(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                   Qt::Alignment alignment)
{
    if (options.title.isEmpty())
        return;
    QStringList details;
    if (!options.locator.isEmpty())
        details << options.locator.toUpper();
    details << PositionText(options.centreLat, options.centreLon)
            << titleDate(options).toString(QStringLiteral("yyyy-MM-dd"));
    const QString second = details.join(QStringLiteral("  \u00b7  "));
    const double titleSize = fittedSize({options.title}, area.height() * 0.5, area.width(), true);
    const double detailSize =
        fittedSize({second}, std::min(area.height() * 0.3, titleSize * 0.6), area.width(), false);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.setFont(mapFont(titleSize, true));
    const QRectF top(area.left(), area.top(), area.width(), titleSize * 1.3);
    painter.drawText(top, int(alignment | Qt::AlignTop), options.title);
    painter.setFont(mapFont(detailSize));
    painter.drawText(QRectF(area.left(), top.bottom(), area.width(), detailSize * 1.5),
                     int(alignment | Qt::AlignTop), second);
    painter.restore();
}

void paintMapLegend(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                    Qt::Alignment alignment)
{
    if (!options.legend)
        return;
    struct Entry {
        QColor colour;
        Qt::PenStyle style;
        QString text;
    };
    std::vector<Entry> entries;
    const QString unit = options.miles ? QStringLiteral("mi") : QStringLiteral("km");
    if (options.dx) {
        const AzimuthalProjection projection(options.centreLat, options.centreLon);
        const double c = projection.centralAngle(options.dx->lat, options.dx->lon);
        const double km = shortPathKm(c);
        const double az = projection.azimuth(options.dx->lat, options.dx->lon) * 180 / kPi;
        entries.push_back(
            {kPath, Qt::SolidLine,
             QStringLiteral("%1 (%2): short path %3, %4\u00b0")
                 .arg(options.dx->call, options.dx->name, distanceText(km, options.miles))
                 .arg(std::lround(az) % 360)});
        entries.push_back({kPath, Qt::DashLine,
                           QStringLiteral("long path %1, %2\u00b0")
                               .arg(distanceText(double(kGreatCircleKm) - km, options.miles))
                               .arg(std::lround(az + 180) % 360)});
    }
    if (options.rings)
        entries.push_back(
            {kRing, Qt::DashLine,
             QStringLiteral("rings every %1 %2").arg(options.miles ? 2000 : 2500).arg(unit)});
    if (options.grid)
        entries.push_back({kGrid, Qt::SolidLine, QStringLiteral("Maidenhead fields")});
    if (options.greyline)
        entries.push_back(
            {QColor(0, 0, 40, 140), Qt::SolidLine,
             QStringLiteral("night at %1 UTC")
                 .arg(options.greyline->toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm")))});
    entries.push_back(
        {Qt::transparent, Qt::NoPen, QStringLiteral("Coastlines GSHHG, borders DCW (GMT data)")});

    QStringList texts;
    for (const Entry &e : entries)
        texts << e.text;
    const double lineHeight = area.height() / std::max<size_t>(entries.size(), 4);
    const double size = fittedSize(texts, lineHeight * 0.6, area.width() - lineHeight * 1.6, false);
    const QFont font = mapFont(size);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(t));
    const double blockWidth = widest + lineHeight * 1.6;
    const double left = alignment & Qt::AlignRight ? area.right() - blockWidth : area.left();
    double y =
        alignment & Qt::AlignBottom ? area.bottom() - lineHeight * entries.size() : area.top();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    for (const Entry &e : entries) {
        const double mid = y + lineHeight / 2;
        if (e.style != Qt::NoPen) {
            painter.setPen(QPen(e.colour, std::max(1.0, lineHeight / 8), e.style, Qt::FlatCap));
            painter.drawLine(QPointF(left, mid), QPointF(left + lineHeight * 1.2, mid));
        }
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(left + lineHeight * 1.6, mid + metrics.ascent() / 2 - metrics.descent() / 2),
            e.text);
        y += lineHeight;
    }
    painter.restore();
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/vector_map.h"

#include "map/core/azimuthal_projection.h"
#include "map/core/cty_dat.h"
#include "map/core/geo.h"
#include "map/core/sun_position.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <thread>

namespace kartovia
{

namespace
{

constexpr double kPi = std::numbers::pi;

struct Colours {
    QColor sea, coast, border, lakeIsland, night, twilight, ring, spoke, grid, path, text;
    QColor land[6];
};

const Colours &coloursFor(MapPalette palette)
{
    static const Colours colour{QColor(0xc6, 0xe2, 0xf5),
                                QColor(0x2a, 0x5d, 0x8c),
                                QColor(0x6b, 0x6b, 0x6b),
                                QColor(0xee, 0xe8, 0xd5),
                                QColor(0, 0, 40, 90),
                                QColor(0, 0, 40, 30),
                                QColor(0xb0, 0x30, 0x30),
                                QColor(0x40, 0x40, 0x40),
                                QColor(0x7a, 0x4c, 0x9e),
                                QColor(0xd0, 0x10, 0x10),
                                QColor(Qt::black),
                                {QColor(0xf4, 0xe3, 0xb5), QColor(0xcf, 0xe8, 0xb8),
                                 QColor(0xf6, 0xc9, 0xb6), QColor(0xe3, 0xd2, 0xec),
                                 QColor(0xfa, 0xf0, 0xa8), QColor(0xd9, 0xd0, 0xb8)}};
    // Greys for laser printers that spend little toner: land nearly white, told apart by its
    // borders, the sea a pale grey, the night a light veil; the lines carry the map.
    static const Colours grey{QColor(0xf4, 0xf4, 0xf4),
                              QColor(0x40, 0x40, 0x40),
                              QColor(0x90, 0x90, 0x90),
                              QColor(0xff, 0xff, 0xff),
                              QColor(0, 0, 0, 45),
                              QColor(0, 0, 0, 15),
                              QColor(0x50, 0x50, 0x50),
                              QColor(0x80, 0x80, 0x80),
                              QColor(0x60, 0x60, 0x60),
                              QColor(0, 0, 0),
                              QColor(Qt::black),
                              {QColor(0xff, 0xff, 0xff), QColor(0xfa, 0xfa, 0xfa),
                               QColor(0xf6, 0xf6, 0xf6), QColor(0xfd, 0xfd, 0xfd),
                               QColor(0xf8, 0xf8, 0xf8), QColor(0xfc, 0xfc, 0xfc)}};
    // White land and a pale sea: the lines carry the map.
    static const Colours ink{QColor(0xee, 0xf6, 0xfc),
                             QColor(0x2a, 0x5d, 0x8c),
                             QColor(0x6b, 0x6b, 0x6b),
                             QColor(0xff, 0xff, 0xff),
                             QColor(0, 0, 40, 40),
                             QColor(0, 0, 40, 15),
                             QColor(0xb0, 0x30, 0x30),
                             QColor(0x40, 0x40, 0x40),
                             QColor(0x7a, 0x4c, 0x9e),
                             QColor(0xd0, 0x10, 0x10),
                             QColor(Qt::black),
                             {QColor(Qt::white), QColor(Qt::white), QColor(Qt::white),
                              QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)}};
    switch (palette) {
    case MapPalette::Grey:
        return grey;
    case MapPalette::Ink:
        return ink;
    case MapPalette::Colour:
        break;
    }
    return colour;
}

// Paths written to SVG and PDF files hold at most this many elements: some readers (Qt's SVG
// reader among them) stop reading a path after 32 767 commands.
constexpr int kMaxPathElements = 4000;

bool isRaster(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// The path cut into pieces of at most kMaxPathElements elements, each piece starting with a
// move. Stroked, the pieces draw the same lines.
std::vector<QPainterPath> linePieces(const QPainterPath &path)
{
    std::vector<QPainterPath> pieces(1);
    int count = 0;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (count >= kMaxPathElements - 1 && e.type != QPainterPath::CurveToDataElement) {
            pieces.emplace_back();
            count = 0;
            if (e.type != QPainterPath::MoveToElement) {
                pieces.back().moveTo(last);
                ++count;
            }
        }
        QPainterPath &piece = pieces.back();
        switch (e.type) {
        case QPainterPath::MoveToElement:
            piece.moveTo(e);
            break;
        case QPainterPath::LineToElement:
            piece.lineTo(e);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            piece.cubicTo(e, c2, end);
            i += 2;
            count += 2;
            last = end;
            ++count;
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        last = e;
        ++count;
    }
    return pieces;
}

// Lines of the world data. The rasterizer's fast path draws lines up to one pixel wide (stroking
// the outline of a path of a quarter million points takes seconds); a wider line on a picture is
// drawn as one-pixel lines side by side across its width, so the time grows with the pixels and
// not with the outline's complexity. Vector pages keep the exact width, in pieces.
void strokeLines(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    if (!isRaster(painter)) {
        for (const QPainterPath &piece : linePieces(path))
            painter.strokePath(piece, pen);
        return;
    }
    const double width = pen.widthF();
    QPen thin(pen);
    thin.setWidthF(1.0);
    thin.setCosmetic(true);
    if (width <= 1.5 || pen.style() != Qt::SolidLine) {
        painter.strokePath(path, thin);
        return;
    }
    // Offsets on rings half a pixel apart, out to half the width less the middle line's half
    // pixel.
    std::vector<QPointF> offsets{{0, 0}};
    const double reach = (width - 1) / 2;
    for (double r = 0.5; r <= reach + 1e-9; r += 0.5) {
        const int n = std::max(4, int(std::ceil(2 * kPi * r / 0.7)));
        for (int k = 0; k < n; ++k)
            offsets.emplace_back(r * std::cos(2 * kPi * k / n), r * std::sin(2 * kPi * k / n));
    }
    if (reach < 0.5)
        for (const QPointF &d :
             {QPointF(reach, 0), QPointF(0, reach), QPointF(-reach, 0), QPointF(0, -reach)})
            offsets.push_back(d);
    for (const QPointF &d : offsets) {
        painter.translate(d);
        painter.strokePath(path, thin);
        painter.translate(-d);
    }
}

// Fills `path`; on vector devices in pieces of whole subpaths, a subpath kept with the one whose
// bounds hold it (a hole stays with its outline, so even-odd filling still cuts it out).
void fillInPieces(QPainter &painter, const QPainterPath &path, const QBrush &brush)
{
    if (isRaster(painter) || path.elementCount() <= kMaxPathElements) {
        painter.fillPath(path, brush);
        return;
    }
    struct Sub {
        QPainterPath path;
        QRectF bounds;
        int group = -1;
    };
    std::vector<Sub> subs;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || subs.empty())
            subs.push_back({});
        QPainterPath &p = subs.back().path;
        if (e.type == QPainterPath::MoveToElement)
            p.moveTo(e);
        else if (e.type == QPainterPath::LineToElement)
            p.lineTo(e);
        else if (e.type == QPainterPath::CurveToElement) {
            p.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    std::vector<std::vector<int>> groups;
    for (size_t i = 0; i < subs.size(); ++i) {
        subs[i].bounds = subs[i].path.boundingRect();
        // Only a subpath that lies inside another (a hole) goes with it; the islands within
        // a country's bounds go into pieces of their own.
        const auto inside = [&](const Sub &inner, const Sub &outer) {
            return outer.bounds.contains(inner.bounds) &&
                   outer.path.contains(inner.path.elementAt(0));
        };
        for (size_t j = 0; j < i && subs[i].group < 0; ++j)
            if (inside(subs[i], subs[j]) || inside(subs[j], subs[i]))
                subs[i].group = subs[j].group;
        if (subs[i].group < 0) {
            subs[i].group = int(groups.size());
            groups.emplace_back();
        }
        groups[size_t(subs[i].group)].push_back(int(i));
    }
    QPainterPath piece;
    piece.setFillRule(path.fillRule());
    for (const std::vector<int> &group : groups) {
        int size = 0;
        for (int i : group)
            size += subs[size_t(i)].path.elementCount();
        if (piece.elementCount() > 0 && piece.elementCount() + size > kMaxPathElements) {
            painter.fillPath(piece, brush);
            piece = QPainterPath();
            piece.setFillRule(path.fillRule());
        }
        for (int i : group)
            piece.addPath(subs[size_t(i)].path);
    }
    if (piece.elementCount() > 0)
        painter.fillPath(piece, brush);
}

// The least distance between two points of a line, from the output's own resolution: half a
// device pixel on pictures, a printed tenth of a millimetre on pages (a quarter unit for
// the night of the live map, drawn in the 600 x 600 picture's units).
constexpr double kPageTolerance = 0.25;
constexpr double kPictureTolerance = 0.5;
constexpr double kPageToleranceMm = 0.1;
// A country's island whose outline would be smaller than this is drawn as a dot of this
// diameter: one and a half device pixels on a picture, 0.4 mm on a page.
constexpr double kPictureDot = 1.5;
constexpr double kPageDotMm = 0.4;

// An octagon of `diameter` around `c`: a dot.
void addDot(QPainterPath &path, const QPointF &c, double diameter)
{
    const double r = diameter / 2;
    path.moveTo(c + QPointF(r, 0));
    for (int k = 1; k < 8; ++k)
        path.lineTo(c + QPointF(r * std::cos(k * kPi / 4), r * std::sin(k * kPi / 4)));
    path.closeSubpath();
}

// The dots of `candidates` (octagons of the rings' own extents, see PathProjector) on a map
// scaled by `k` and moved by `to`: a dot of `diameter` for each ring drawn smaller than it.
QPainterPath dotsOf(const QPainterPath &candidates, double k, QPointF to, double diameter,
                    double grid = 0)
{
    // The dot drawn: a hexagon, its corners on the grid of the output's lines when it has one
    // (a PDF writes them as short whole numbers).
    const auto hexagon = [&](QPainterPath &path, QPointF c) {
        const double r = diameter / 2;
        for (int k = 0; k < 6; ++k) {
            QPointF p = c + QPointF(r * std::cos(k * kPi / 3), r * std::sin(k * kPi / 3));
            if (grid > 0)
                p = QPointF(std::round(p.x() / grid) * grid, std::round(p.y() / grid) * grid);
            if (k == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        path.closeSubpath();
    };
    QPainterPath dots;
    dots.setFillRule(Qt::WindingFill);
    for (int i = 0; i + 8 < candidates.elementCount(); i += 9) {
        QPointF c;
        for (int j = 0; j < 8; ++j)
            c += QPointF(candidates.elementAt(i + j)) / 8;
        const double extent = 2 * (candidates.elementAt(i).x - c.x()) * k;
        if (extent < diameter)
            hexagon(dots, to + c * k);
    }
    return dots;
}

// Projects longitude/latitude lines onto the square, adding points along each edge until the
// drawn polyline follows the curve within `tolerance` device units.
class PathProjector
{
  public:
    // `dot`: rings smaller than this go to the dot sink as candidates for dots (0: none).
    // `zoom`: the whole world's disc is that many times the square (1: the rim is the
    // antipode); what lies outside the square is left to the painter's clip.
    PathProjector(const AzimuthalProjection &projection, const QRectF &square,
                  double tolerance = kPageTolerance, double dot = 0, double zoom = 1)
        : proj_(projection), centre_(square.center()), radius_(square.width() / 2),
          scale_(radius_ * std::max(1.0, zoom)), tolerance_(tolerance), dot_(dot),
          maxSegment_(radius_ / 20.0),
          // Lines wholly beyond the rim by more than 5 degrees are left out.
          outside_(std::max(1.0, zoom) > 1 ? kPi / std::max(1.0, zoom) + 5 * kPi / 180 : 10)
    {
    }
    // The device units of one km from the centre.
    double perKm() const { return scale_ / double(kDiscRadiusKm); }
    double dot() const { return dot_; }
    // Where the dots go (the path given to addLonLat when null).
    void setDotSink(QPainterPath *sink) { dotSink_ = sink; }

    QPointF toPixel(const ProjectedPoint &p) const
    {
        return {centre_.x() + p.x * scale_, centre_.y() + p.y * scale_};
    }
    QPointF pixel(double lat, double lon) const { return toPixel(proj_.project(lat, lon)); }
    double radius() const { return radius_; }
    QPointF centre() const { return centre_; }
    QRectF rim() const
    {
        return {centre_.x() - radius_, centre_.y() - radius_, 2 * radius_, 2 * radius_};
    }
    // The antipode's circle: the rim, or beyond it on a closer view.
    QRectF globeRim() const
    {
        return {centre_.x() - scale_, centre_.y() - scale_, 2 * scale_, 2 * scale_};
    }

    // A ring or a line of the world data; edges are straight in longitude and latitude. A
    // closed ring around the antipode also takes the rim, so that filling even-odd covers the
    // ring's area, which then reaches the rim all around.
    // `projected`, when given, holds the ring's points already projected (one per point).
    // With `dotWhenTiny`, a ring whose points all lie within a dot's width and height also gets
    // that dot (an octagon, into the dot sink when one is set): a small island stays on the map
    // at every size.
    void addLonLat(QPainterPath &path, const Ring &ring, bool closed,
                   const ProjectedPoint *projected = nullptr, bool dotWhenTiny = false)
    {
        if (ring.size() < 2)
            return;
        if (projected && outside_ < kPi &&
            std::all_of(projected, projected + ring.size(),
                        [&](const ProjectedPoint &p) { return p.centralAngle > outside_; })) {
            // Beyond the rim: a ring around the whole view fills it.
            if (closed && ringContains(ring, proj_.centreLat(), proj_.centreLon()))
                path.addEllipse(rim().adjusted(-1, -1, 1, 1));
            return;
        }
        if (dotWhenTiny && dot_ > 0)
            addDotIfTiny(path, ring, projected);
        const auto lerp = [](const LonLat &a, const LonLat &b, double t) {
            return LonLat{a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t};
        };
        if (projected)
            addPolyline(
                path, ring.size(),
                [&](size_t i) {
                    return Vertex{ring[i], projected[i], toPixel(projected[i])};
                },
                lerp);
        else
            addPolyline(
                path, ring.size(), [&](size_t i) { return vertex(ring[i]); }, lerp);
        if (closed) {
            path.closeSubpath();
            if (ringContains(ring, proj_.antipodeLat(), proj_.antipodeLon()))
                path.addEllipse(globeRim());
        }
    }

    // A curve given by positions at parameter 0 .. 1 (`curve` returns longitude/latitude).
    template <typename Curve> void addCurve(QPainterPath &path, int steps, const Curve &curve)
    {
        auto at = [&](size_t i) {
            double lat = 0, lon = 0;
            curve(double(i) / steps, lat, lon);
            return vertex(LonLat{lon, lat});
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

    // Points of the world's lines on a grid of `step` device units (0: exact): a PDF writes
    // whole numbers in a few characters where exact ones take ten.
    void setGrid(double step) { grid_ = step; }

  private:
    struct Vertex {
        LonLat geo;
        ProjectedPoint projected;
        QPointF pixel;
    };

    bool addDotIfTiny(QPainterPath &path, const Ring &ring, const ProjectedPoint *projected)
    {
        double left = 0, right = 0, top = 0, bottom = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const QPointF p = projected ? toPixel(projected[i])
                                        : toPixel(proj_.project(ring[i].lat, ring[i].lon));
            if (i == 0) {
                left = right = p.x();
                top = bottom = p.y();
            } else {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
            if (right - left >= dot_ || bottom - top >= dot_)
                return false;
        }
        // The ring's own extent as the octagon's size: dotsOf() decides at the size drawn.
        addDot(dotSink_ ? *dotSink_ : path, QPointF((left + right) / 2, (top + bottom) / 2),
               std::max({right - left, bottom - top, 1e-6}));
        return true;
    }

    Vertex vertex(const LonLat &g) const
    {
        const ProjectedPoint p = proj_.project(g.lat, g.lon);
        return {g, p, toPixel(p)};
    }

    // `at(i)` gives the i-th vertex of the line.
    template <typename At, typename Lerp>
    void addPolyline(QPainterPath &path, size_t count, const At &at, const Lerp &lerp)
    {
        Vertex previous = at(0);
        last_ = snapped(previous.pixel);
        path.moveTo(last_);
        for (size_t i = 1; i < count; ++i) {
            const Vertex next = at(i);
            edge(path, previous, next, lerp, 0);
            put(path, next.pixel, i + 1 == count);
            previous = next;
        }
    }

    QPointF snapped(const QPointF &p) const
    {
        if (grid_ <= 0)
            return p;
        return {std::round(p.x() / grid_) * grid_, std::round(p.y() / grid_) * grid_};
    }

    void put(QPainterPath &path, const QPointF &exact, bool force)
    {
        const QPointF p = snapped(exact);
        const QPointF d = p - last_;
        if ((force && d != QPointF()) || std::fabs(d.x()) + std::fabs(d.y()) >= tolerance_) {
            path.lineTo(p);
            last_ = p;
        }
    }

    // Adds the inner points of the edge a..b (not b itself).
    template <typename Lerp>
    void edge(QPainterPath &path, const Vertex &a, const Vertex &b, const Lerp &lerp, int depth)
    {
        const QPointF d = b.pixel - a.pixel;
        const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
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
        if (!longOnGlobe && length < maxSegment_ &&
            off.x() * off.x() + off.y() * off.y() < tolerance_ * tolerance_)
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
                {centre_.x() + scale_ * std::cos(angle), centre_.y() + scale_ * std::sin(angle)},
                false);
        }
    }

    const AzimuthalProjection &proj_;
    QPointF centre_;
    double radius_;
    double scale_;
    double tolerance_;
    double dot_;
    QPainterPath *dotSink_ = nullptr;
    double maxSegment_;
    double outside_;
    double grid_ = 0;
    QPointF last_;
};

QFont mapFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// Everything drawn on the disc shares this: the projection, the colours, the text sizes and the
// boxes of the texts placed so far.
struct Canvas {
    QPainter &painter;
    PathProjector &projector;
    const Colours &colours;
    double em;        // label size, device units
    double lineWidth; // the thinnest lines
    bool raster;
    double minText; // the smallest text: 9 pixels, or 6 points on a page
    std::vector<MapLabel> *placed;
};

// Whether the segment `line` passes through `box` (Liang-Barsky clipping).
bool lineCrossesBox(const QLineF &line, const QRectF &box)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                         box.bottom() - line.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Whether a point lies in a box, or within `margin` of a line.
bool covers(const QRectF &box, const QPointF &p, double)
{
    return box.contains(p);
}
bool covers(const QLineF &line, const QPointF &p, double margin)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    const QPointF v = p - line.p1();
    const double t =
        length2 > 0 ? std::clamp((v.x() * d.x() + v.y() * d.y()) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, line.pointAt(t)).length() < margin;
}

// Texts placed so far and the leader lines to labels set apart from their countries; a new text
// is drawn only where it keeps a gap to all of them.
class LabelSpace
{
  public:
    LabelSpace(const QPointF &centre, double radius, double gap)
        : centre_(centre), radius_(radius), gap_(gap)
    {
    }

    double gap() const { return gap_; }

    bool fits(const QRectF &box) const
    {
        // All four corners inside the disc.
        for (const QPointF &c :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            const QPointF d = c - centre_;
            if (d.x() * d.x() + d.y() * d.y() > radius_ * radius_)
                return false;
        }
        const QRectF padded = box.adjusted(-gap_, -gap_ / 2, gap_, gap_ / 2);
        // intersects() is false for rectangles that only share an edge: the gap is kept.
        for (const QRectF &r : taken_)
            if (r.intersects(padded))
                return false;
        for (const QLineF &l : leaders_)
            if (lineCrossesBox(l, padded))
                return false;
        return true;
    }
    // Whether a leader line would pass through a text (or come closer than half the gap).
    bool leaderBlocked(const QLineF &line) const
    {
        for (const QRectF &r : taken_)
            if (lineCrossesBox(line, r.adjusted(-gap_ / 2, -gap_ / 2, gap_ / 2, gap_ / 2)))
                return true;
        return false;
    }
    // How many leader lines already placed `line` would cross.
    int leadersCrossed(const QLineF &line) const
    {
        int n = 0;
        for (const QLineF &l : leaders_)
            if (line.intersects(l, nullptr) == QLineF::BoundedIntersection)
                ++n;
        return n;
    }
    bool take(const QRectF &box)
    {
        if (!fits(box))
            return false;
        taken_.push_back(box);
        return true;
    }
    void reserve(const QRectF &box) { taken_.push_back(box); }
    void reserveLeader(const QLineF &line) { leaders_.push_back(line); }

  private:
    QPointF centre_;
    double radius_;
    double gap_;
    std::vector<QRectF> taken_;
    std::vector<QLineF> leaders_;
};

// Text with a white halo so it stays readable over any colour. On pictures the letters are
// filled outlines; on pages the halo is an outline under real text, which readers can search,
// select and read aloud.
void haloText(Canvas &canvas, const QPointF &baseline, const QString &text, const QFont &font,
              const QColor &colour)
{
    QPainter &painter = canvas.painter;
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.strokePath(path, QPen(QColor(255, 255, 255, 220), font.pixelSize() / 4.0, Qt::SolidLine,
                                  Qt::RoundCap, Qt::RoundJoin));
    if (canvas.raster) {
        painter.fillPath(path, colour);
        return;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    painter.restore();
}

QRectF textBox(const QFontMetricsF &metrics, const QPointF &centre, const QString &text)
{
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.ascent() + metrics.descent();
    return {centre.x() - w / 2, centre.y() - h / 2, w, h};
}

void drawLabel(Canvas &canvas, const QRectF &box, const QFontMetricsF &metrics, const QString &text,
               const QFont &font, const QColor &colour, const QLineF &leader = QLineF())
{
    haloText(canvas, QPointF(box.left(), box.top() + metrics.ascent()), text, font, colour);
    if (canvas.placed)
        canvas.placed->push_back({text, box, leader});
}

// The projected outline of one country and the area it takes on the map.
struct CountryShape {
    QPainterPath path;
    double area = 0;
    QRectF bounds;
};

double pathArea(const QPainterPath &path)
{
    double area = 0;
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        double twice = 0;
        for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
            const QPointF &a = polygon[i];
            const QPointF &b = polygon[(i + 1) % n];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        area += std::fabs(twice) / 2;
    }
    return area;
}

// The number of points in the rings of the countries before `end` (where the sines and cosines
// of country `end` start in VectorWorld::trig).
size_t countryPoints(const VectorWorld &world, size_t end)
{
    size_t points = 0;
    for (size_t i = 0; i < end; ++i)
        for (const Ring &ring : world.countries[i].rings)
            points += ring.size();
    return points;
}

// A part of the world's fills and lines around the centre for the square of `projector`: the
// countries `first` .. `end` (exclusive) and, with `water`, the coastlines, lakes and islands in
// lakes. Each point is projected once, from its sines and cosines when the world has them. With
// `country`, each country's fill goes there (with its index) instead of into the paths, and with
// `borders` the borders, as soon as they are made.
WorldPaths makeWorldPaths(
    PathProjector &projector, const AzimuthalProjection &projection, const VectorWorld &world,
    size_t first, size_t end, bool water,
    const std::function<void(size_t, const QPainterPath &, const QPainterPath &)> &country = {},
    const std::function<void(const QPainterPath &)> &borders = {})
{
    WorldPaths paths;
    const bool haveTrig = !world.trig.empty();
    size_t trigAt = haveTrig ? countryPoints(world, first) : 0;
    const auto project = [&](const Ring &ring, std::vector<ProjectedPoint> &out) {
        out.clear();
        out.reserve(ring.size());
        if (haveTrig) {
            for (size_t k = 0; k < ring.size(); ++k)
                out.push_back(projection.project(world.trig[trigAt + k]));
            trigAt += ring.size();
        } else {
            for (const LonLat &p : ring)
                out.push_back(projection.project(p.lat, p.lon));
        }
    };
    std::vector<ProjectedPoint> projected;
    Ring run;
    std::vector<ProjectedPoint> runProjected;
    const auto flush = [&] {
        projector.addLonLat(paths.borders, run, false, runProjected.data());
        run.clear();
        runProjected.clear();
    };
    if (!country) {
        paths.countries.reserve(end - first);
        paths.countryDots.reserve(end - first);
    }
    for (size_t i = first; i < end; ++i) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        QPainterPath dots;
        dots.setFillRule(Qt::WindingFill);
        projector.setDotSink(&dots);
        for (const Ring &ring : world.countries[i].rings) {
            project(ring, projected);
            projector.addLonLat(path, ring, true, projected.data(), true);
            // The outline without the edges that close a ring through a pole: those edges bound
            // the fill, not a coast or a border (Antarctica would show a line from its coast to
            // the pole).
            for (size_t k = 0; k < ring.size(); ++k) {
                if (std::abs(ring[k].lat) >= 90.0) {
                    flush();
                } else {
                    run.push_back(ring[k]);
                    runProjected.push_back(projected[k]);
                }
            }
            if (run.size() == ring.size() && !ring.empty()) {
                run.push_back(ring.front());
                runProjected.push_back(projected.front());
            }
            flush();
        }
        projector.setDotSink(nullptr);
        if (country) {
            country(i, path, dots);
        } else {
            paths.countries.push_back(std::move(path));
            paths.countryDots.push_back(std::move(dots));
        }
    }
    if (borders) {
        borders(paths.borders);
        paths.borders = QPainterPath();
    }
    paths.lakes.setFillRule(Qt::WindingFill);
    if (!water)
        return paths;

    const auto isClosed = [](const Ring &r) {
        return r.size() > 3 && r.front().lon == r.back().lon && r.front().lat == r.back().lat;
    };
    if (haveTrig)
        trigAt = countryPoints(world, world.countries.size());
    for (const Ring &ring : world.coastlines) {
        project(ring, projected);
        projector.setDotSink(&paths.shoreDots);
        projector.addLonLat(paths.shores, ring, false, projected.data(), true);
        projector.setDotSink(nullptr);
    }
    for (const auto &[rings, fill] :
         {std::pair{&world.lakes, &paths.lakes}, std::pair{&world.lakeIslands, &paths.islands}})
        for (const Ring &ring : *rings) {
            project(ring, projected);
            if (isClosed(ring))
                projector.addLonLat(*fill, ring, true, projected.data());
            projector.addLonLat(paths.shores, ring, false, projected.data());
        }
    return paths;
}

// `path` (made for a disc of centre `from` and radius `fromRadius`) moved and scaled to a disc of
// centre `to` and radius `toRadius`, leaving out the points of a line that lie within
// `tolerance` (along x plus along y) of the last one kept; the last point of each line stays.
QPainterPath scaledPath(const QPainterPath &path, QPointF from, double fromRadius, QPointF to,
                        double toRadius, double tolerance)
{
    const double k = toRadius / fromRadius;
    const auto map = [&](const QPainterPath::Element &e) {
        return QPointF(to.x() + (e.x - from.x()) * k, to.y() + (e.y - from.y()) * k);
    };
    QPainterPath out;
    out.setFillRule(path.fillRule());
    out.reserve(path.elementCount());
    const int n = path.elementCount();
    QPointF last;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            last = map(e);
            out.moveTo(last);
            break;
        case QPainterPath::LineToElement: {
            const QPointF p = map(e);
            const bool endOfLine =
                i + 1 == n || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
            if (endOfLine ||
                std::fabs(p.x() - last.x()) + std::fabs(p.y() - last.y()) >= tolerance) {
                out.lineTo(p);
                last = p;
            }
            break;
        }
        case QPainterPath::CurveToElement:
            last = map(path.elementAt(i + 2));
            out.cubicTo(map(e), map(path.elementAt(i + 1)), last);
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return out;
}

WorldPaths scaledWorldPaths(const ProjectedWorld &projected, const QRectF &square, double tolerance,
                            double dot)
{
    const WorldPaths &from = projected.paths;
    const auto scaled = [&](const QPainterPath &path) {
        return scaledPath(path, QPointF(0, 0), projected.radius, square.center(),
                          square.width() / 2, tolerance);
    };
    WorldPaths paths;
    paths.countries.reserve(from.countries.size());
    for (const QPainterPath &path : from.countries)
        paths.countries.push_back(scaled(path));
    // Dots keep their size: each moved to its place at the new scale.
    const double k = square.width() / 2 / projected.radius;
    paths.countryDots.reserve(from.countryDots.size());
    for (const QPainterPath &path : from.countryDots)
        paths.countryDots.push_back(dotsOf(path, k, square.center(), dot));
    paths.shoreDots = dotsOf(from.shoreDots, k, square.center(), dot);
    paths.borders = scaled(from.borders);
    paths.lakes = scaled(from.lakes);
    paths.islands = scaled(from.islands);
    paths.shores = scaled(from.shores);
    return paths;
}

void paintWater(Canvas &canvas, const WorldPaths &paths, double lineWidth)
{
    fillInPieces(canvas.painter, paths.lakes, canvas.colours.sea);
    fillInPieces(canvas.painter, paths.islands, canvas.colours.lakeIsland);
    strokeLines(canvas.painter, paths.shores, QPen(canvas.colours.coast, lineWidth));
    strokeLines(canvas.painter, paths.shoreDots, QPen(canvas.colours.coast, lineWidth));
}

// The Maidenhead squares (2 degrees of longitude by 1 of latitude) inside the fields: thin
// lines, and each square's name ("JN18") where the square is drawn larger than it.
void paintGridSquares(Canvas &canvas, LabelSpace &space, double em)
{
    PathProjector &projector = canvas.projector;
    QPainterPath lines;
    for (int lon = -180; lon < 180; lon += 2)
        if (lon % 20 != 0)
            projector.addLonLat(lines, Ring{{double(lon), -90}, {double(lon), 90}}, false);
    for (int lat = -89; lat <= 89; ++lat)
        if (lat % 10 != 0)
            projector.addLonLat(lines, Ring{{-180, double(lat)}, {180, double(lat)}}, false);
    strokeLines(canvas.painter, lines, QPen(canvas.colours.grid, canvas.lineWidth * 0.5));

    const QFont font = mapFont(em * 0.8);
    const QFontMetricsF metrics(font);
    const QRectF rim = projector.rim();
    for (int x = 0; x < 180; ++x)
        for (int y = 0; y < 180; ++y) {
            const double lon = -180 + 2 * x + 1;
            const double lat = -90 + y + 0.5;
            const QPointF at = projector.pixel(lat, lon);
            if (!rim.contains(at))
                continue;
            const QString text = QString(QChar('A' + x / 10)) + QChar('A' + y / 10) +
                                 QChar('0' + x % 10) + QChar('0' + y % 10);
            const QRectF box = textBox(metrics, at, text);
            if (QLineF(projector.pixel(lat, lon - 1), projector.pixel(lat, lon + 1)).length() <
                    1.3 * box.width() ||
                QLineF(projector.pixel(lat - 0.5, lon), projector.pixel(lat + 0.5, lon)).length() <
                    1.3 * box.height())
                continue;
            if (space.take(box))
                drawLabel(canvas, box, metrics, text, font, canvas.colours.grid);
        }
}

void paintGrid(Canvas &canvas, LabelSpace &space, double em)
{
    PathProjector &projector = canvas.projector;
    QPainterPath lines;
    for (int lon = -180; lon < 180; lon += 20)
        projector.addLonLat(lines, Ring{{double(lon), -90}, {double(lon), 90}}, false);
    for (int lat = -80; lat <= 80; lat += 10)
        projector.addLonLat(lines, Ring{{-180, double(lat)}, {180, double(lat)}}, false);
    strokeLines(canvas.painter, lines, QPen(canvas.colours.grid, canvas.lineWidth));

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
                drawLabel(canvas, box, metrics, text, font, canvas.colours.grid);
        }
}

double ringStep(const VectorMapOptions &options)
{
    if (options.ringStepKm > 0)
        return options.ringStepKm;
    const double reach = mapRadiusKm(options);
    if (reach < double(kDiscRadiusKm)) {
        // About five rings out to the rim, at a round distance.
        const double unit = options.miles ? double(kMileKm) : 1.0;
        for (double step : {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000})
            if (reach / (step * unit) <= 6)
                return step * unit;
    }
    return options.miles ? 2000 * double(kMileKm) : 2500;
}

void paintRings(Canvas &canvas, LabelSpace &space, const VectorMapOptions &options)
{
    PathProjector &projector = canvas.projector;
    const double step = ringStep(options);
    const QFont font = mapFont(canvas.em);
    const QFontMetricsF metrics(font);
    canvas.painter.setPen(QPen(canvas.colours.ring, canvas.lineWidth * 1.5, Qt::DashLine));
    canvas.painter.setBrush(Qt::NoBrush);
    const double unit = options.miles ? double(kMileKm) : 1.0;
    const double reach = mapRadiusKm(options);
    for (int i = 1; i * step < reach - 1; ++i) {
        const double r = i * step * projector.perKm();
        canvas.painter.drawEllipse(projector.centre(), r, r);
    }
    // Along the bearing half a spoke step, between the spokes.
    const double a = options.spokeStepDeg / 2.0 * kPi / 180;
    for (int i = 1; i * step < reach - 1; ++i) {
        const double r = i * step * projector.perKm();
        const QString text = QStringLiteral("%1 %2")
                                 .arg(std::lround(i * step / unit))
                                 .arg(options.miles ? QStringLiteral("mi") : QStringLiteral("km"));
        const QPointF at(projector.centre().x() + r * std::sin(a),
                         projector.centre().y() - r * std::cos(a));
        const QRectF box = textBox(metrics, at, text);
        if (space.take(box))
            drawLabel(canvas, box, metrics, text, font, canvas.colours.ring);
    }
}

void paintSpokes(Canvas &canvas, LabelSpace &space, int stepDeg)
{
    PathProjector &projector = canvas.projector;
    const QFont font = mapFont(canvas.em, true);
    const QFontMetricsF metrics(font);
    const double r = projector.radius();
    canvas.painter.setPen(QPen(canvas.colours.spoke, canvas.lineWidth));
    for (int bearing = 0; bearing < 360; bearing += stepDeg) {
        const double a = bearing * kPi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        canvas.painter.drawLine(projector.centre() + dir * (0.02 * r),
                                projector.centre() + dir * r);
    }
    for (int bearing = 0; bearing < 360; bearing += stepDeg) {
        const double a = bearing * kPi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        const QString text = QString::number(bearing) + QChar(0x00B0);
        const double inset = canvas.em * 1.6;
        const QRectF box = textBox(metrics, projector.centre() + dir * (r - inset), text);
        if (space.take(box))
            drawLabel(canvas, box, metrics, text, font, canvas.colours.spoke);
    }
}

constexpr double kLabelShare = 0.08;

// A point inside a country's drawn outline: its place when that lies inside, else the middle of
// its bounds, else the inside point nearest that middle.
QPointF pointInside(const QPainterPath &outline, const QRectF &bounds,
                    const std::optional<QPointF> &place)
{
    if (place && outline.contains(*place))
        return *place;
    const QPointF middle = bounds.center();
    if (outline.contains(middle))
        return middle;
    std::optional<QPointF> best;
    const int steps = 12;
    for (int gx = 0; gx < steps; ++gx)
        for (int gy = 0; gy < steps; ++gy) {
            const QPointF p(bounds.left() + bounds.width() * (gx + 0.5) / steps,
                            bounds.top() + bounds.height() * (gy + 0.5) / steps);
            if (outline.contains(p) &&
                (!best || QLineF(p, middle).length() < QLineF(*best, middle).length()))
                best = p;
        }
    return best.value_or(place.value_or(middle));
}

// A thin line from a point inside a country to its label, a dot at the country's end; a white
// edge keeps it visible over borders and coloured land.
void drawLeader(Canvas &canvas, const QLineF &leader)
{
    QPainter &painter = canvas.painter;
    const double width = std::max(canvas.lineWidth, canvas.em * 0.06);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), width * 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(leader);
    painter.setPen(QPen(canvas.colours.text, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(leader);
    painter.setPen(Qt::NoPen);
    painter.setBrush(canvas.colours.text);
    painter.drawEllipse(leader.p1(), width * 1.8, width * 1.8);
    painter.restore();
}

// One prefix per country, in two passes. First, the largest countries first, inside the country
// where the label fits (as near its place as possible). Then the countries left over, those
// nearest the centre of the map first (where countries are small and crowded, and the reader
// looks first): at their place, just beside it, or farther off with a leader line from inside
// the country; a leader never runs through a text, and crosses another leader only where no
// other spot is left. A label that finds no spot is tried smaller, down to the smallest
// readable size, before the country goes without.
void paintPrefixes(Canvas &canvas, LabelSpace &space, const std::vector<QString> &labelNames,
                   const std::vector<CountryShape> &shapes, const std::vector<QString> &prefixes,
                   const std::vector<PrefixPlace> &places, bool names, size_t firstPart)
{
    const QFont bigFont = mapFont(canvas.em, true);
    const QFontMetricsF bigMetrics(bigFont);
    // Countries drawn smaller than a few of their labels get smaller labels, still readable.
    const double smallSize = std::min(canvas.em, std::max(canvas.em * 0.72, canvas.minText));
    const QFont nameFont = mapFont(std::max(canvas.em * 0.75, canvas.minText));
    const QFontMetricsF nameMetrics(nameFont);
    std::vector<size_t> order;
    for (size_t i = 0; i < shapes.size() && i < prefixes.size(); ++i)
        if (!prefixes[i].isEmpty() && shapes[i].area > 0)
            order.push_back(i);
    // The parts of countries (from `firstPart` on) after every country.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if ((a >= firstPart) != (b >= firstPart))
            return a < firstPart;
        return shapes[a].area > shapes[b].area;
    });
    QHash<QString, QPointF> placeOf;
    for (const PrefixPlace &p : places)
        if (!placeOf.contains(p.prefix))
            placeOf.insert(p.prefix, QPointF(p.lon, p.lat));
    const QRectF rim = canvas.projector.rim();
    // The labels take at most this share of the disc, so that on a small map (where they
    // cannot shrink below a readable size) they do not hide it: the smallest countries go
    // without.
    const double budget = kLabelShare * kPi * rim.width() * rim.width() / 4;
    double covered = 0;

    // The prefix and, below it, the name, as one block.
    const auto blockSize = [&](const QFontMetricsF &metrics, const QString &text,
                               const QString &name) {
        const double w = std::max(metrics.horizontalAdvance(text),
                                  name.isEmpty() ? 0.0 : nameMetrics.horizontalAdvance(name));
        const double h = metrics.ascent() + metrics.descent() +
                         (name.isEmpty() ? 0 : nameMetrics.ascent() + nameMetrics.descent());
        return QSizeF(w, h);
    };
    const auto blockAt = [](const QPointF &c, const QSizeF &size) {
        return QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(),
                      size.height());
    };
    // Draws the block; false once the labels would take more than their share of the disc.
    const auto put = [&](size_t i, const QRectF &block, const QFont &font, const QLineF &leader) {
        covered += block.width() * block.height();
        if (covered > budget)
            return false;
        space.reserve(block);
        if (!leader.isNull()) {
            space.reserveLeader(leader);
            drawLeader(canvas, leader);
        }
        const QString &text = prefixes[i];
        const QFontMetricsF metrics(font);
        const double h1 = metrics.ascent() + metrics.descent();
        const QRectF prefixBox(block.center().x() - metrics.horizontalAdvance(text) / 2,
                               block.top(), metrics.horizontalAdvance(text), h1);
        drawLabel(canvas, prefixBox, metrics, text, font, canvas.colours.text, leader);
        if (names) {
            const QString &name = labelNames[i];
            const double nw = nameMetrics.horizontalAdvance(name);
            const QRectF nameBox(block.center().x() - nw / 2, block.top() + h1, nw,
                                 block.height() - h1);
            drawLabel(canvas, nameBox, nameMetrics, name, nameFont, canvas.colours.text);
        }
        return true;
    };

    struct Apart {
        size_t country;
        QPointF anchor; // inside the country
        double size;    // of its prefix, device units
        QRectF bounds;  // of the country on the disc
    };
    std::vector<Apart> apart;
    for (size_t i : order) {
        const QPainterPath &outline = shapes[i].path;
        const QRectF bounds = outline.boundingRect().intersected(rim);
        if (bounds.isEmpty())
            continue;
        const QString &text = prefixes[i];
        const QString name = names ? labelNames[i] : QString();
        const bool small =
            shapes[i].area < 4 * bigMetrics.horizontalAdvance(text) * bigMetrics.height();
        const QPointF geo = placeOf.value(text, QPointF(1000, 1000));
        const std::optional<QPointF> place =
            geo.x() < 999 ? std::optional<QPointF>(canvas.projector.pixel(geo.y(), geo.x()))
                          : std::nullopt;
        const QPointF anchor = pointInside(outline, bounds, place);
        const auto inside = [&](const QRectF &b) {
            for (const QPointF &p :
                 {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight(), b.center(),
                  QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom())})
                if (!outline.contains(p))
                    return false;
            return true;
        };
        std::optional<QRectF> chosen;
        QFont font = small ? mapFont(smallSize, true) : bigFont;
        // Inside the country: a grid over its drawn bounds, nearest the anchor first; a large
        // country's label that finds no room there is tried at the smaller size.
        std::vector<QFont> fonts{font};
        if (!small && smallSize < canvas.em)
            fonts.push_back(mapFont(smallSize, true));
        for (const QFont &f : fonts) {
            const QSizeF size = blockSize(QFontMetricsF(f), text, name);
            if (bounds.width() <= size.width() || bounds.height() <= size.height())
                continue;
            std::vector<QPointF> candidates;
            const int steps = 9;
            for (int gx = 0; gx <= steps; ++gx)
                for (int gy = 0; gy <= steps; ++gy)
                    candidates.emplace_back(bounds.left() + size.width() / 2 +
                                                (bounds.width() - size.width()) * gx / steps,
                                            bounds.top() + size.height() / 2 +
                                                (bounds.height() - size.height()) * gy / steps);
            candidates.push_back(anchor);
            std::sort(candidates.begin(), candidates.end(),
                      [&](const QPointF &a, const QPointF &b) {
                          return QLineF(a, anchor).length() < QLineF(b, anchor).length();
                      });
            for (const QPointF &c : candidates) {
                const QRectF box = blockAt(c, size);
                if (space.fits(box) && inside(box)) {
                    chosen = box;
                    font = f;
                    break;
                }
            }
            if (chosen)
                break;
        }
        if (!chosen) {
            // Set apart from its country, the label needs no more than the smaller size.
            apart.push_back({i, anchor, smallSize, bounds});
            continue;
        }
        if (!put(i, *chosen, font, QLineF()))
            return;
    }

    // The countries left over, nearest the centre first; specks (islands, city states drawn at
    // less than a twentieth of their label) after all others, the largest first.
    const QPointF centre = canvas.projector.centre();
    const auto speck = [&](const Apart &a) {
        return shapes[a.country].area < 0.05 * a.size * a.size * 1.5;
    };
    std::stable_sort(apart.begin(), apart.end(), [&](const Apart &a, const Apart &b) {
        if ((a.country >= firstPart) != (b.country >= firstPart))
            return a.country < firstPart;
        if (speck(a) != speck(b))
            return speck(b);
        if (speck(a))
            return false;
        return QLineF(a.anchor, centre).length() < QLineF(b.anchor, centre).length();
    });
    // Beyond this distance from its country a label hangs on a leader line.
    const double beside = canvas.em * 0.5;
    const double gap = space.gap();
    // Whether the middle of a box lies in another country than `country`.
    const auto overOtherCountry = [&](const QRectF &box, size_t country) {
        const QPointF p = box.center();
        for (size_t k = 0; k < shapes.size(); ++k)
            if (k != country && shapes[k].bounds.contains(p) && shapes[k].path.contains(p))
                return true;
        return false;
    };
    // The cost of a spot, in label sizes of distance: a leader costs as much as one more,
    // hiding the place of a country still to come two and a half, crossing a leader three.
    constexpr double kLeaderCost = 1.0;
    constexpr double kHideCost = 2.5;
    // How many places of countries whose labels come later a box or leader would hide.
    size_t current = 0;
    const auto coversWaiting = [&](const auto &shape) {
        int n = 0;
        for (size_t m = current + 1; m < apart.size(); ++m)
            if (covers(shape, apart[m].anchor, gap))
                ++n;
        return n;
    };
    for (; current < apart.size(); ++current) {
        const Apart &a = apart[current];
        // The leader starts at the first point of the country, nearest its place, that no text
        // covers.
        std::vector<QPointF> starts{a.anchor};
        const QPainterPath &outline = shapes[a.country].path;
        for (int gx = 0; gx < 6; ++gx)
            for (int gy = 0; gy < 6; ++gy) {
                const QPointF p(a.bounds.left() + a.bounds.width() * (gx + 0.5) / 6,
                                a.bounds.top() + a.bounds.height() * (gy + 0.5) / 6);
                if (outline.contains(p))
                    starts.push_back(p);
            }
        std::stable_sort(starts.begin() + 1, starts.end(), [&](const QPointF &p, const QPointF &q) {
            return QLineF(p, a.anchor).length() < QLineF(q, a.anchor).length();
        });
        std::optional<QPointF> start;
        for (const QPointF &p : starts)
            if (!space.leaderBlocked(QLineF(p, p))) {
                start = p;
                break;
            }
        const QString &text = prefixes[a.country];
        const QString name = names ? labelNames[a.country] : QString();
        // Away from the centre of the map first: the crowded middle stays clear.
        const QPointF out = a.anchor - centre;
        const double outward = out.isNull() ? -kPi / 2 : std::atan2(out.y(), out.x());
        std::vector<double> directions;
        directions.push_back(outward);
        for (int k = 1; k < 8; ++k) {
            directions.push_back(outward + k * kPi / 8);
            directions.push_back(outward - k * kPi / 8);
        }
        directions.push_back(outward + kPi);

        std::optional<std::pair<QRectF, QLineF>> chosen;
        std::optional<QFont> chosenFont;
        // The smallest readable size, reached in steps of a tenth.
        std::vector<double> sizes;
        for (double s = a.size; s > canvas.minText; s *= 0.9)
            sizes.push_back(s);
        sizes.push_back(std::min(a.size, canvas.minText));
        int lastPixels = -1;
        for (double s : sizes) {
            const QFont font = mapFont(s, true);
            if (font.pixelSize() == lastPixels)
                continue;
            lastPixels = font.pixelSize();
            const QSizeF size = blockSize(QFontMetricsF(font), text, name);
            // At its place, then rings of growing distance from it; of the free spots, the
            // one of least cost: the distance, a leader, the place of a country still to come
            // hidden, a leader crossed.
            double least = 0;
            const auto consider = [&](const QRectF &box, const QLineF &leader, double distance) {
                if (!space.fits(box))
                    return;
                // Without a leader, a label lies over its own country or the sea: one over
                // a neighbour would name the neighbour.
                if (leader.isNull() && overOtherCountry(box, a.country))
                    return;
                double cost = distance / canvas.em;
                if (!leader.isNull()) {
                    if (space.leaderBlocked(leader))
                        return;
                    cost += kLeaderCost + 3 * space.leadersCrossed(leader) +
                            kHideCost * coversWaiting(leader);
                }
                cost += kHideCost * coversWaiting(box);
                if (!chosen || cost < least) {
                    chosen = std::pair(box, leader);
                    least = cost;
                }
            };
            consider(blockAt(a.anchor, size), QLineF(), 0);
            for (double d : {0.25, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}) {
                const double distance = d * canvas.em;
                if (distance > beside && !start)
                    break;
                const QPointF from = distance > beside ? *start : a.anchor;
                for (double angle : directions) {
                    const QPointF u(std::cos(angle), std::sin(angle));
                    // From the block's middle to its edge in this direction.
                    const double toEdge = std::min(
                        std::abs(u.x()) > 1e-9 ? size.width() / 2 / std::abs(u.x()) : 1e300,
                        std::abs(u.y()) > 1e-9 ? size.height() / 2 / std::abs(u.y()) : 1e300);
                    const QRectF box = blockAt(from + u * (distance + toEdge), size);
                    consider(box,
                             distance > beside ? QLineF(from, from + u * (distance - gap / 2))
                                               : QLineF(),
                             distance);
                }
            }
            if (chosen) {
                chosenFont = font;
                break;
            }
        }
        if (!chosen)
            continue;
        if (!put(a.country, chosen->first, *chosenFont, chosen->second))
            return;
    }
}

void paintDxTarget(Canvas &canvas, LabelSpace &space, const AzimuthalProjection &projection,
                   const DxTarget &dx, bool longPath)
{
    PathProjector &projector = canvas.projector;
    QPainter &painter = canvas.painter;
    const double lineWidth = canvas.lineWidth;
    const double em = canvas.em;
    const QColor colour = canvas.colours.path;
    const QPointF c = projector.centre();
    const double r = projector.radius();
    const QPointF target = projector.pixel(dx.lat, dx.lon);
    const double a = projection.azimuth(dx.lat, dx.lon);
    const QPointF dir(std::sin(a), -std::cos(a));

    if (longPath) {
        painter.setPen(QPen(colour, 2.5 * lineWidth, Qt::DashLine, Qt::FlatCap));
        QPainterPath path;
        path.moveTo(c);
        path.lineTo(c - dir * r);
        path.moveTo(c + dir * r);
        path.lineTo(target);
        painter.drawPath(path);
    }
    painter.setPen(QPen(colour, 3 * lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c, target);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::white, lineWidth));
    painter.drawEllipse(target, em * 0.4, em * 0.4);

    const QFont font = mapFont(em, true);
    const QFontMetricsF metrics(font);
    const QString text = dx.call;
    QRectF box = textBox(metrics, target, text);
    box.moveTopLeft(target + QPointF(em * 0.6, -box.height() - em * 0.2));
    // Near the rim the call goes to the side of the target that keeps it on the map's square.
    const QRectF square = canvas.projector.rim();
    if (box.right() > square.right())
        box.moveRight(target.x() - em * 0.6);
    if (box.top() < square.top())
        box.moveTop(target.y() + em * 0.2);
    if (box.left() < square.left())
        box.moveLeft(square.left());
    if (box.bottom() > square.bottom())
        box.moveBottom(square.bottom());
    space.reserve(box);
    drawLabel(canvas, box, metrics, text, font, colour);
}

void paintCentre(Canvas &canvas, LabelSpace &space, const VectorMapOptions &options)
{
    const double em = canvas.em;
    const QPointF c = canvas.projector.centre();
    canvas.painter.setPen(QPen(Qt::black, canvas.lineWidth * 1.5));
    canvas.painter.setBrush(Qt::white);
    canvas.painter.drawEllipse(c, em * 0.35, em * 0.35);
    space.reserve(QRectF(c - QPointF(em * 0.4, em * 0.4), c + QPointF(em * 0.4, em * 0.4)));
    if (options.call.isEmpty())
        return;
    // The operator's call and locator beside the marker, below it to the right.
    const QFont font = mapFont(em, true);
    const QFontMetricsF metrics(font);
    QStringList parts{options.call.toUpper()};
    if (!options.locator.isEmpty())
        parts << options.locator.toUpper();
    const QString text = parts.join(QLatin1Char(' '));
    QRectF box = textBox(metrics, c, text);
    box.moveTopLeft(c + QPointF(em * 0.6, em * 0.3));
    space.reserve(box);
    drawLabel(canvas, box, metrics, text, font, canvas.colours.text);
}

// The sub-solar point: a small sun.
void paintSun(Canvas &canvas, const SubsolarPoint &sun)
{
    const QPointF at = canvas.projector.pixel(sun.lat, sun.lon);
    const double r = canvas.em * 0.35;
    QPainter &painter = canvas.painter;
    painter.setPen(QPen(QColor(0xb0, 0x70, 0x00), canvas.lineWidth * 1.5));
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const QPointF d(std::cos(a), std::sin(a));
        painter.drawLine(at + d * r * 1.3, at + d * r * 1.9);
    }
    painter.setBrush(QColor(0xff, 0xc8, 0x20));
    painter.drawEllipse(at, r, r);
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

// The smallest text of the map's titles and legends: 9 pixels on a picture, 6 points on a page.
double smallestText(const QPainter &painter, const VectorMapOptions &options)
{
    const double perPoint = options.unitsPerPoint > 0 ? options.unitsPerPoint : 300.0 / 72;
    return isRaster(painter) ? 9.0 : 6 * perPoint;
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

// The area where the sun stands more than `depression` degrees below the horizon at `utc`.
QPainterPath darkPath(const AzimuthalProjection &projection, const QRectF &square,
                      const QDateTime &utc, double depression, double zoom = 1)
{
    const SubsolarPoint sun = subsolarPoint(utc);
    // Around the antisolar point, out to 90 degrees less the depression.
    const double antiLat = -sun.lat;
    const double antiLon = sun.lon > 0 ? sun.lon - 180 : sun.lon + 180;
    const double reach = (90 - depression) * kPi / 180;
    PathProjector projector(projection, square, kPageTolerance, 0, zoom);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    projector.addCurve(path, 720, [&](double t, double &lat, double &lon) {
        greatCircleDestination(antiLat, antiLon, 2 * kPi * t, reach, lat, lon);
    });
    path.closeSubpath();
    const AzimuthalProjection fromAntisolar(antiLat, antiLon);
    if (fromAntisolar.centralAngle(projection.antipodeLat(), projection.antipodeLon()) < reach)
        path.addEllipse(projector.globeRim());
    return path;
}

} // namespace

ProjectedWorld projectWorld(const VectorWorld &world, double centreLat, double centreLon,
                            double radius)
{
    const AzimuthalProjection projection(centreLat, centreLon);
    // Dot candidates for discs down to an eighth of this one.
    PathProjector projector(projection, QRectF(-radius, -radius, 2 * radius, 2 * radius),
                            kPictureTolerance, 8 * kPictureDot);
    ProjectedWorld projected;
    projected.world = &world;
    projected.centreLat = centreLat;
    projected.centreLon = centreLon;
    projected.radius = radius;
    const size_t countries = world.countries.size();
    if (std::thread::hardware_concurrency() < 2) {
        projected.paths = makeWorldPaths(projector, projection, world, 0, countries, true);
        return projected;
    }
    // Two halves side by side, the water with the later countries: each half about as many
    // points as the other.
    size_t waterPoints = 0;
    for (const std::vector<Ring> *group : {&world.coastlines, &world.lakes, &world.lakeIslands})
        for (const Ring &ring : *group)
            waterPoints += ring.size();
    const size_t half = (countryPoints(world, countries) + waterPoints) / 2;
    size_t split = 0;
    for (size_t points = 0; split < countries && points < half; ++split)
        for (const Ring &ring : world.countries[split].rings)
            points += ring.size();
    std::future<WorldPaths> later = std::async(std::launch::async, [&] {
        PathProjector own(projection, QRectF(-radius, -radius, 2 * radius, 2 * radius),
                          kPictureTolerance, 8 * kPictureDot);
        return makeWorldPaths(own, projection, world, split, countries, true);
    });
    WorldPaths &paths = projected.paths;
    paths = makeWorldPaths(projector, projection, world, 0, split, false);
    WorldPaths rest = later.get();
    paths.countries.reserve(countries);
    std::move(rest.countries.begin(), rest.countries.end(), std::back_inserter(paths.countries));
    paths.countryDots.reserve(countries);
    std::move(rest.countryDots.begin(), rest.countryDots.end(),
              std::back_inserter(paths.countryDots));
    paths.borders.addPath(rest.borders);
    paths.lakes = std::move(rest.lakes);
    paths.islands = std::move(rest.islands);
    paths.shores = std::move(rest.shores);
    paths.shoreDots = std::move(rest.shoreDots);
    return projected;
}

double mapRadiusKm(const VectorMapOptions &options)
{
    return options.radiusKm > 0 ? std::min(options.radiusKm, double(kDiscRadiusKm))
                                : double(kDiscRadiusKm);
}

AzimuthalProjection mapProjection(double centreLat, double centreLon)
{
    return AzimuthalProjection(std::clamp(centreLat, -90 + 1e-9, 90 - 1e-9), centreLon);
}

double shortPathKm(double centralAngle)
{
    return double(CentralAngleToKm(centralAngle));
}

QPainterPath nightPath(const AzimuthalProjection &projection, const QRectF &square,
                       const QDateTime &utc, double depression)
{
    return darkPath(projection, square, utc, depression);
}

QString fieldPrefix(const QString &ctyPrefix)
{
    const QString prefix = ctyPrefix.startsWith(u'*') ? ctyPrefix.mid(1) : ctyPrefix;
    // Alaska and Sardinia as they are worked.
    if (prefix == QLatin1String("KL"))
        return QStringLiteral("KL7");
    if (prefix == QLatin1String("IS"))
        return QStringLiteral("IS0");
    // Cuba is worked as CO far more than as the file's CM.
    if (prefix == QLatin1String("CM"))
        return QStringLiteral("CO");
    const qsizetype slash = prefix.indexOf(u'/');
    if (slash < 0)
        return prefix;
    const QString base = prefix.left(slash);
    // The French Austral and Scattered islands are worked as FT5 and the island's letter.
    if (base == QLatin1String("FT"))
        return QStringLiteral("FT5") + prefix.mid(slash + 1).toUpper();
    // South Cook and North Cook islands both use E51.
    if (base == QLatin1String("E5"))
        return QStringLiteral("E51");
    return base;
}

std::vector<PrefixPlace> prefixPlacesFromCty(const CtyDat &cty)
{
    std::vector<PrefixPlace> places;
    for (const CtyEntity &e : cty.entities())
        if (e.dxcc && !e.primaryPrefix.isEmpty())
            places.push_back({fieldPrefix(e.primaryPrefix), e.name, e.latitude, e.longitude});
    return places;
}

std::vector<PrefixPlace> prefixPlacesFromCatalogue(const QStringList &catalogue)
{
    std::vector<PrefixPlace> places;
    for (const QString &row : catalogue)
        if (const std::optional<DxTarget> place = resolveCataloguePlace(row))
            places.push_back({place->prefix, place->name, place->lat, place->lon});
    return places;
}

namespace
{

// Country names as the world data and the country file write them, compared without case,
// "The", "&" against "and", "St." against "Saint" and "Cabo" against "Cape".
QString nameKey(const QString &name)
{
    QString n = name.toLower().simplified();
    n.replace(QLatin1String("&"), QLatin1String("and"));
    n.replace(QLatin1String("st. "), QLatin1String("saint "));
    n.replace(QLatin1String("cabo verde"), QLatin1String("cape verde"));
    if (n.startsWith(QLatin1String("the ")))
        n = n.mid(4);
    n.remove(u'.');
    n.remove(u',');
    return n;
}

} // namespace

bool sameCountryName(const QString &a, const QString &b)
{
    return nameKey(a) == nameKey(b);
}

std::vector<QString> countryPrefixes(const VectorWorld &world,
                                     const std::vector<PrefixPlace> &places)
{
    std::vector<QString> prefixes(world.countries.size());
    for (size_t i = 0; i < world.countries.size(); ++i) {
        const Country &country = world.countries[i];
        const PrefixPlace *best = nullptr;
        bool bestNamed = false;
        // A place of the country's own name names it wherever its reference point lies (the
        // country file puts the Philippines' and Sierra Leone's in the sea).
        for (const PrefixPlace &place : places)
            if (sameCountryName(place.name, country.name) &&
                (!best || place.prefix.size() < best->prefix.size()))
                best = &place;
        if (best) {
            prefixes[i] = best->prefix;
            continue;
        }
        for (const PrefixPlace &place : places) {
            // Bounds may leave -180 .. 180 across the date line.
            const QRectF &b = country.bounds;
            const bool inBounds = place.lat >= b.top() && place.lat <= b.bottom() &&
                                  ((place.lon >= b.left() && place.lon <= b.right()) ||
                                   (place.lon + 360 >= b.left() && place.lon + 360 <= b.right()) ||
                                   (place.lon - 360 >= b.left() && place.lon - 360 <= b.right()));
            if (!inBounds)
                continue;
            bool in = false;
            for (const Ring &ring : country.rings)
                if (ringContains(ring, place.lat, place.lon))
                    in = !in; // even-odd: a place in a hole is outside
            if (!in)
                continue;
            const bool named = sameCountryName(place.name, country.name);
            if (!best || (named && !bestNamed) ||
                (named == bestNamed && place.prefix.size() < best->prefix.size())) {
                best = &place;
                bestNamed = named;
            }
        }
        if (best)
            prefixes[i] = best->prefix;
    }
    return prefixes;
}

namespace
{

// A ring's area in square degrees of latitude, longitudes shrunk by the cosine of the latitude.
double ringAreaOnGlobe(const Ring &ring)
{
    double twice = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const LonLat &a = ring[i];
        const LonLat &b = ring[(i + 1) % n];
        const double k = std::cos((a.lat + b.lat) / 2 * kPi / 180);
        twice += (a.lon * k) * b.lat - (b.lon * k) * a.lat;
    }
    return std::fabs(twice) / 2;
}

} // namespace

std::vector<CountryPart> countryParts(const VectorWorld &world,
                                      const std::vector<PrefixPlace> &places,
                                      const std::vector<QString> &prefixes)
{
    std::vector<CountryPart> parts;
    QSet<QString> used(prefixes.begin(), prefixes.end());
    for (size_t i = 0; i < world.countries.size() && i < prefixes.size(); ++i) {
        const Country &country = world.countries[i];
        if (prefixes[i].isEmpty() || country.rings.size() < 2)
            continue;
        for (const PrefixPlace &place : places) {
            if (used.contains(place.prefix))
                continue;
            const QRectF &b = country.bounds;
            if (place.lat < b.top() - 1 || place.lat > b.bottom() + 1)
                continue;
            CountryPart part{i, {}, place.prefix, place.name};
            for (size_t r = 0; r < country.rings.size(); ++r)
                if (ringContains(country.rings[r], place.lat, place.lon))
                    part.rings.push_back(r);
            size_t largest = 0;
            for (size_t r = 1; r < country.rings.size(); ++r)
                if (ringAreaOnGlobe(country.rings[r]) > ringAreaOnGlobe(country.rings[largest]))
                    largest = r;
            const auto inOtherCountry = [&] {
                for (size_t k = 0; k < world.countries.size(); ++k) {
                    if (k == i)
                        continue;
                    const QRectF &ob = world.countries[k].bounds;
                    if (place.lat < ob.top() || place.lat > ob.bottom())
                        continue;
                    for (const Ring &ring : world.countries[k].rings)
                        if (ringContains(ring, place.lat, place.lon))
                            return true;
                }
                return false;
            };
            if (part.rings.empty() && !inOtherCountry()) {
                // The file's point of an archipelago often lies in the sea between its islands
                // (Hawaii, the Canaries): the island nearest to it, within a degree.
                double nearest = 1.0;
                for (size_t r = 0; r < country.rings.size(); ++r) {
                    if (r == largest)
                        continue;
                    for (const LonLat &p : country.rings[r]) {
                        const double d =
                            std::hypot(p.lat - place.lat, std::remainder(p.lon - place.lon, 360.0) *
                                                              std::cos(place.lat * kPi / 180));
                        if (d < nearest) {
                            nearest = d;
                            part.rings.assign(1, r);
                        }
                    }
                }
            }
            // A part, not the whole: the ring holding the place is not the country's largest.
            if (part.rings.size() != 1)
                continue;
            if (part.rings.front() == largest)
                continue;
            // The other rings near it go with it (the Hawaiian or Canary islands).
            const Ring &home = country.rings[part.rings.front()];
            double lat0 = 0, lon0 = 0;
            for (const LonLat &p : home) {
                lat0 += p.lat / double(home.size());
                lon0 += p.lon / double(home.size());
            }
            for (size_t r = 0; r < country.rings.size(); ++r) {
                if (r == part.rings.front() || r == largest || country.rings[r].empty())
                    continue;
                const LonLat &p = country.rings[r].front();
                if (std::fabs(p.lat - lat0) < 4 &&
                    std::fabs(std::remainder(p.lon - lon0, 360.0)) < 6 &&
                    !std::any_of(places.begin(), places.end(), [&](const PrefixPlace &other) {
                        return &other != &place && !used.contains(other.prefix) &&
                               ringContains(country.rings[r], other.lat, other.lon);
                    }))
                    part.rings.push_back(r);
            }
            used.insert(place.prefix);
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

double mapLabelSize(const QRectF &square, const VectorMapOptions &options, bool raster)
{
    const double perPoint = options.unitsPerPoint > 0 ? options.unitsPerPoint : 300.0 / 72;
    double size = 0;
    if (options.labelPoints > 0)
        size = options.labelPoints * perPoint;
    else if (options.unitsPerPoint > 0 && !raster)
        // 8 points on an A4 page's disc (186 mm), growing with the square root of the disc's
        // side: about 9.5 points on A3, 16 on A0.
        size = 8 * perPoint *
               std::max(1.0, std::sqrt(square.width() / (perPoint * 72 / 25.4) / 186.0));
    else
        size = square.width() / 160.0;
    return std::max(size, raster ? 9.0 : 6 * perPoint);
}

void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options)
{
    paintVectorMap(painter, square, world, catalogue, options, nullptr);
}

void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options,
                    std::vector<MapLabel> *placed, const ProjectedWorld *projected)
{
    const AzimuthalProjection projection = mapProjection(options.centreLat, options.centreLon);
    const double zoom = double(kDiscRadiusKm) / mapRadiusKm(options);
    const bool raster = isRaster(painter);
    // Painter units per device pixel: pictures follow the curves within half a device pixel.
    const double deviceScale = std::sqrt(std::fabs(painter.deviceTransform().determinant()));
    const double pixel = deviceScale > 0 ? 1 / deviceScale : 1.0;
    // Page units per millimetre of the printed page.
    const double perMm =
        (options.unitsPerPoint > 0 ? options.unitsPerPoint : 300.0 / 72) * 72 / 25.4;
    const double dot = raster ? kPictureDot * pixel : kPageDotMm * perMm;
    PathProjector projector(projection, square,
                            raster ? kPictureTolerance * pixel : kPageToleranceMm * perMm, dot,
                            zoom);
    projector.setGrid(options.lineGrid);

    const Colours &colours = coloursFor(options.palette);
    const double thin = std::max(0.5, square.width() / 3000.0);
    const double perPoint = options.unitsPerPoint > 0 ? options.unitsPerPoint : 300.0 / 72;
    Canvas canvas{painter,
                  projector,
                  colours,
                  mapLabelSize(square, options, raster),
                  thin,
                  raster,
                  raster ? 9.0 : 6 * perPoint,
                  placed};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.sea);
    painter.drawEllipse(projector.rim());
    if (zoom > 1) {
        // A closer view: the world beyond the rim is cut off there.
        QPainterPath disc;
        disc.addEllipse(projector.rim());
        painter.setClipPath(disc, Qt::IntersectClip);
    }

    // Each country filled as soon as it is projected: a large map never holds all the fills.
    std::vector<CountryShape> shapes;
    const auto fillCountry = [&](size_t i, const QPainterPath &path, const QPainterPath &dots) {
        if (!dots.isEmpty())
            fillInPieces(painter, dots, colours.land[world.colourSlot[i]]);
        fillInPieces(painter, path, colours.land[world.colourSlot[i]]);
        if (options.labels)
            shapes.push_back({path, pathArea(path), path.boundingRect()});
    };
    const auto strokeBorders = [&](const QPainterPath &borders) {
        strokeLines(painter, borders, QPen(colours.border, thin * 0.8));
    };
    WorldPaths paths;
    const double discRadius = square.width() / 2 / pixel;
    if (raster && options.lineGrid <= 0 && projected && zoom == 1 &&
        projected->serves(world, options.centreLat, options.centreLon, discRadius)) {
        if (std::fabs(projected->radius - discRadius) < 1e-9 * discRadius && !options.labels) {
            // Projected for this very disc: drawn as they are, moved onto the square, without
            // a copy.
            painter.save();
            painter.translate(square.center());
            painter.scale(pixel, pixel);
            paths = projected->paths;
            for (size_t i = 0; i < paths.countries.size(); ++i)
                fillCountry(i, paths.countries[i],
                            dotsOf(paths.countryDots[i], 1, QPointF(), kPictureDot));
            strokeLines(painter, paths.borders, QPen(colours.border, thin * 0.8 / pixel));
            paths.shoreDots = dotsOf(paths.shoreDots, 1, QPointF(), kPictureDot);
            paintWater(canvas, paths, thin / pixel);
            painter.restore();
        } else {
            paths = scaledWorldPaths(*projected, square, kPictureTolerance * pixel,
                                     kPictureDot * pixel);
            for (size_t i = 0; i < paths.countries.size(); ++i)
                fillCountry(i, paths.countries[i], paths.countryDots[i]);
            strokeBorders(paths.borders);
            paintWater(canvas, paths, thin);
        }
    } else {
        paths = makeWorldPaths(
            projector, projection, world, 0, world.countries.size(), true,
            [&](size_t i, const QPainterPath &path, const QPainterPath &candidates) {
                fillCountry(i, path, dotsOf(candidates, 1, QPointF(), dot, options.lineGrid));
            },
            strokeBorders);
        paths.shoreDots = dotsOf(paths.shoreDots, 1, QPointF(), dot, options.lineGrid);
        paintWater(canvas, paths, thin);
    }
    paths = WorldPaths(); // the memory back before the overlays (a large map is large)

    if (options.greyline) {
        // Twilight bands (civil, nautical, astronomical) lighter than the night behind them.
        for (double depression : {0.0, 6.0, 12.0, 18.0})
            painter.fillPath(darkPath(projection, square, *options.greyline, depression, zoom),
                             depression == 0 ? colours.night : colours.twilight);
        paintSun(canvas, subsolarPoint(*options.greyline));
    }

    // A gap of a fifth of the label size between texts, at least two pixels (one above and
    // below) on a picture.
    LabelSpace space(projector.centre(), projector.radius(),
                     std::max(canvas.em * 0.2, raster ? 2.0 : 0.0));
    paintCentre(canvas, space, options);
    for (const DxTarget &dx : options.moreDx)
        paintDxTarget(canvas, space, projection, dx, false);
    if (options.dx)
        paintDxTarget(canvas, space, projection, *options.dx, true);
    const int spokeStep = std::clamp(options.spokeStepDeg, 1, 180);
    if (options.spokes)
        paintSpokes(canvas, space, spokeStep);
    if (options.rings) {
        VectorMapOptions ringOptions = options;
        ringOptions.spokeStepDeg = spokeStep;
        paintRings(canvas, space, ringOptions);
    }
    if (options.grid)
        paintGrid(canvas, space, canvas.em * 0.9);
    if (options.grid && options.gridSquares)
        paintGridSquares(canvas, space, canvas.em * 0.9);
    if (options.labels) {
        const std::vector<PrefixPlace> places = options.prefixPlaces.empty()
                                                    ? prefixPlacesFromCatalogue(catalogue)
                                                    : options.prefixPlaces;
        std::vector<QString> prefixes = countryPrefixes(world, places);
        prefixes.resize(shapes.size()); // one per country drawn
        std::vector<QString> labelNames;
        for (const Country &c : world.countries)
            labelNames.push_back(c.name);
        labelNames.resize(shapes.size());
        // The DXCC parts of a country that the world data draws apart (Alaska, Hawaii, the
        // Canaries, the Azores): labels of their own, after every country's.
        for (const CountryPart &part : countryParts(world, places, prefixes)) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (size_t r : part.rings)
                projector.addLonLat(path, world.countries[part.country].rings[r], true);
            shapes.push_back({path, pathArea(path), path.boundingRect()});
            prefixes.push_back(part.prefix);
            labelNames.push_back(part.name);
        }
        paintPrefixes(canvas, space, labelNames, shapes, prefixes, places, options.names,
                      world.countries.size());
    }

    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, thin * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(projector.rim());
    painter.restore();
}

TextBlock paintMapTitle(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                        Qt::Alignment alignment)
{
    if (options.title.isEmpty())
        return {};
    const double least = smallestText(painter, options);
    QStringList details;
    if (!options.locator.isEmpty())
        details << options.locator.toUpper();
    details << PositionText(options.centreLat, options.centreLon)
            << titleDate(options).toString(QStringLiteral("yyyy-MM-dd"));
    const QString second = details.join(QStringLiteral("  \u00b7  "));
    const double titleSize =
        std::max(least, fittedSize({options.title}, area.height() * 0.5, area.width(), true));
    // The locator line has a size of its own: a long title does not make it smaller.
    const double detailSize =
        std::max(least, fittedSize({second}, area.height() * 0.3, area.width(), false));
    const QFontMetricsF detailMetrics(mapFont(detailSize));
    // Where the line does not fit at the smallest size, its parts go one under the other.
    QStringList detailLines =
        detailMetrics.horizontalAdvance(second) <= area.width() ? QStringList{second} : details;
    // Lines that would leave the area (and reach into the disc beside it) are left out from the
    // last (the date) on.
    while (detailLines.size() > 1 &&
           titleSize * 1.3 + (detailLines.size() - 1) * detailSize * 1.3 + detailSize * 1.5 >
               area.height() + 1e-9)
        detailLines.removeLast();
    const QFont titleFont = mapFont(titleSize, true);
    const QString title = QFontMetricsF(titleFont).elidedText(options.title, Qt::ElideRight,
                                                              std::max(area.width(), 1.0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    const QRectF top(area.left(), area.top(), area.width(), titleSize * 1.3);
    QRectF box;
    painter.drawText(top, int(alignment | Qt::AlignTop), title, &box);
    painter.setFont(mapFont(detailSize));
    double y = top.bottom();
    for (const QString &line : detailLines) {
        QRectF used;
        painter.drawText(QRectF(area.left(), y, area.width(), detailSize * 1.5),
                         int(alignment | Qt::AlignTop), line, &used);
        box = box.united(used);
        y += detailSize * 1.3;
    }
    painter.restore();
    return {box, std::min(titleSize, detailSize)};
}

TextBlock paintMapLegend(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                         Qt::Alignment alignment)
{
    if (!options.legend)
        return {};
    struct Entry {
        QColor colour;
        Qt::PenStyle style;
        QString text;
    };
    std::vector<Entry> entries;
    const Colours &colours = coloursFor(options.palette);
    const QColor kPath = colours.path;
    const QString unit = options.miles ? QStringLiteral("mi") : QStringLiteral("km");
    if (options.dx) {
        const AzimuthalProjection projection = mapProjection(options.centreLat, options.centreLon);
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
    for (const DxTarget &dx : options.moreDx) {
        const AzimuthalProjection projection = mapProjection(options.centreLat, options.centreLon);
        const double km = shortPathKm(projection.centralAngle(dx.lat, dx.lon));
        const double az = projection.azimuth(dx.lat, dx.lon) * 180 / kPi;
        entries.push_back({kPath, Qt::SolidLine,
                           QStringLiteral("%1 (%2): short path %3, %4\u00b0")
                               .arg(dx.call, dx.name, distanceText(km, options.miles))
                               .arg(std::lround(az) % 360)});
    }
    if (options.rings)
        entries.push_back(
            {colours.ring, Qt::DashLine,
             QStringLiteral("rings every %1 %2")
                 .arg(std::lround(ringStep(options) / (options.miles ? double(kMileKm) : 1.0)))
                 .arg(unit)});
    if (options.grid)
        entries.push_back({colours.grid, Qt::SolidLine,
                           options.gridSquares ? QStringLiteral("Maidenhead fields and squares")
                                               : QStringLiteral("Maidenhead fields")});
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
    const double least = smallestText(painter, options);
    const double firstHeight = area.height() / std::max<size_t>(entries.size(), 4);
    const double size = std::max(
        least, fittedSize(texts, firstHeight * 0.6, area.width() - firstHeight * 1.6, false));
    // Lines as high as at first, closer together where the text could not shrink that far.
    const double lineHeight = std::min(size / 0.6, std::max(size * 1.3, firstHeight));
    const double indent = lineHeight * 1.6;
    const QFont font = mapFont(size);
    const QFontMetricsF metrics(font);
    // Each entry on as many lines as it needs at that size; the last entries are left out where
    // the area cannot hold them all (the overlays' own entries come first).
    std::vector<QStringList> lines;
    size_t lineCount = 0;
    for (const Entry &e : entries) {
        QStringList entryLines;
        QString line;
        for (const QString &word : e.text.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= area.width() - indent)
                line = longer;
            else {
                entryLines << line;
                line = word;
            }
        }
        entryLines << line;
        double widest = 0;
        for (const QString &l : entryLines)
            widest = std::max(widest, metrics.horizontalAdvance(l));
        if (widest > area.width() - indent ||
            double(lineCount + size_t(entryLines.size())) * lineHeight > area.height() + 1e-9)
            break;
        lineCount += size_t(entryLines.size());
        lines.push_back(entryLines);
    }
    if (lines.empty())
        return {};
    double widest = 0;
    for (const QStringList &entryLines : lines)
        for (const QString &l : entryLines)
            widest = std::max(widest, metrics.horizontalAdvance(l));
    const double blockWidth = widest + indent;
    const double blockHeight = double(lineCount) * lineHeight;
    const double left = alignment & Qt::AlignRight ? area.right() - blockWidth : area.left();
    const double top = alignment & Qt::AlignBottom ? area.bottom() - blockHeight : area.top();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    double y = top;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Entry &e = entries[i];
        if (e.style != Qt::NoPen) {
            const double mid = y + lineHeight / 2;
            painter.setPen(QPen(e.colour, std::max(1.0, lineHeight / 8), e.style, Qt::FlatCap));
            painter.drawLine(QPointF(left, mid), QPointF(left + lineHeight * 1.2, mid));
        }
        painter.setPen(Qt::black);
        for (const QString &l : lines[i]) {
            const double mid = y + lineHeight / 2;
            painter.drawText(
                QPointF(left + indent, mid + metrics.ascent() / 2 - metrics.descent() / 2), l);
            y += lineHeight;
        }
    }
    painter.restore();
    return {QRectF(left, top, blockWidth, blockHeight), size};
}

} // namespace kartovia

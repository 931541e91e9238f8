// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/map_view.h"

#include "map/core/azimuthal_projection.h"
#include "map/core/geo.h"
#include "map/vector/vector_map.h"
#include "map/vector/world_vector.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

constexpr double kPicture = 600.0; // the picture's side; its disc's centre is pixel 300's middle

QFont marksFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

// Text on an opaque white box with its top-left corner at `topLeft`, in picture coordinates.
void boxedText(QPainter &painter, QPointF topLeft, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

MapView::MapView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

MapView::~MapView()
{
    if (m_worker) {
        m_worker->disconnect(this);
        m_worker->wait();
        delete m_worker;
    }
}

bool MapView::mapReady() const
{
    return !m_centre || (!m_layerStale && m_layerKey == keyFor(devicePixelRatioF()));
}

void MapView::setImage(const QImage &picture)
{
    m_picture = picture;
    update();
}

void MapView::setCentre(std::optional<GeoPoint> centre)
{
    const bool same = centre.has_value() == m_centre.has_value() &&
                      (!centre || (centre->lat == m_centre->lat && centre->lon == m_centre->lon));
    m_centre = centre;
    if (!same)
        invalidate();
}

void MapView::setPictureMarks(bool axes, bool circles, const QString &caption)
{
    m_axes = axes;
    m_circles = circles;
    m_caption = caption;
    update();
}

void MapView::setShade(const QPainterPath &area, const QColor &colour, const QPainterPath &deeper,
                       const QColor &deeperColour)
{
    m_shade = area;
    m_shadeColour = colour;
    m_deeperShade = area.isEmpty() ? QPainterPath() : deeper;
    m_deeperShadeColour = deeperColour;
    update();
}

void MapView::invalidate()
{
    m_layerStale = true;
    update();
}

QRectF MapView::mapSquare() const
{
    const double side = std::max(1, std::min(width(), height()));
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

double MapView::scale() const
{
    return mapSquare().width() / kPicture;
}

QPointF MapView::fromPicture(QPointF picturePixel) const
{
    const QRectF sq = mapSquare();
    const double s = scale();
    return {sq.left() + (picturePixel.x() + 0.5) * s, sq.top() + (picturePixel.y() + 0.5) * s};
}

QPoint MapView::toPicture(QPointF widgetPos) const
{
    const QRectF sq = mapSquare();
    const double s = scale();
    return {int(std::floor((widgetPos.x() - sq.left()) / s)),
            int(std::floor((widgetPos.y() - sq.top()) / s))};
}

QPointF MapView::fromGeo(double lat, double lon) const
{
    const GeoPoint c = m_centre.value_or(GeoPoint{});
    const AzimuthalProjection projection(c.lat, c.lon);
    const ProjectedPoint p = projection.project(lat, lon);
    return fromPicture({kPicture / 2 + p.x * kPicture / 2, kPicture / 2 + p.y * kPicture / 2});
}

std::optional<GeoPoint> MapView::toGeo(QPointF widgetPos) const
{
    const GeoPoint c = m_centre.value_or(GeoPoint{});
    const AzimuthalProjection projection(c.lat, c.lon);
    const QPointF middle = fromPicture({kPicture / 2, kPicture / 2});
    const double radius = mapSquare().width() / 2;
    const double x = (widgetPos.x() - middle.x()) / radius;
    const double y = (widgetPos.y() - middle.y()) / radius;
    const double rho = std::hypot(x, y);
    if (rho > 1.0)
        return std::nullopt;
    const double azimuth = rho > 0 ? std::atan2(x, -y) : 0.0;
    GeoPoint place;
    greatCircleDestination(projection.centreLat(), projection.centreLon(), azimuth,
                           rho * std::numbers::pi, place.lat, place.lon);
    return place;
}

void MapView::setOverlay(const QString &key, Overlay drawer)
{
    for (auto &entry : m_overlays)
        if (entry.first == key) {
            entry.second = std::move(drawer);
            update();
            return;
        }
    m_overlays.emplace_back(key, std::move(drawer));
    update();
}

void MapView::removeOverlay(const QString &key)
{
    std::erase_if(m_overlays, [&](const auto &entry) { return entry.first == key; });
    update();
}

QStringList MapView::overlayKeys() const
{
    QStringList keys;
    for (const auto &entry : m_overlays)
        keys << entry.first;
    return keys;
}

MapView::LayerKey MapView::keyFor(qreal dpr) const
{
    const GeoPoint c = m_centre.value_or(GeoPoint{});
    return {size(), dpr, c.lat, c.lon};
}

QImage MapView::drawLayer(const LayerKey &key, const VectorWorld &world,
                          std::shared_ptr<const ProjectedWorld> &projected)
{
    const QSize device(int(std::ceil(key.size.width() * key.dpr)),
                       int(std::ceil(key.size.height() * key.dpr)));
    QImage layer(device, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(key.dpr);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    // The same square as mapSquare() for this size.
    const double side = std::max(1, std::min(key.size.width(), key.size.height()));
    const QRectF sq((key.size.width() - side) / 2.0, (key.size.height() - side) / 2.0, side, side);
    // Black corners, as the picture has them, so that the caption and the axes' labels lie on
    // the same ground.
    painter.fillRect(sq, Qt::black);
    const double s = side / kPicture;
    // The disc of the picture is centred on pixel 300's middle.
    const QRectF disc(sq.left() + 0.5 * s, sq.top() + 0.5 * s, side, side);
    // The world is projected again for a new centre, or for a disc larger than the one it was
    // projected for (then with room to grow: the window is probably being enlarged).
    const double radius = side * key.dpr / 2;
    if (!projected || !projected->serves(world, key.lat, key.lon, radius)) {
        const bool growing = projected && projected->world == &world &&
                             projected->centreLat == key.lat && projected->centreLon == key.lon;
        projected = std::make_shared<const ProjectedWorld>(
            projectWorld(world, key.lat, key.lon, growing ? radius * 1.25 : radius));
    }
    VectorMapOptions options;
    options.centreLat = key.lat;
    options.centreLon = key.lon;
    paintVectorMap(painter, disc, world, {}, options, nullptr, projected.get());
    return layer;
}

void MapView::startBackgroundLayer(const LayerKey &key)
{
    if (m_worker)
        return; // when it finishes, the newest size is drawn next
    m_workerKey = key;
    m_workerImage = std::make_shared<QImage>();
    m_workerProjected = std::make_shared<std::shared_ptr<const ProjectedWorld>>(m_projected);
    // The built-in world is taken on the drawing thread: at start-up it may still be being read,
    // and the window's first paint (the disc, the readouts) need not wait for it.
    const VectorWorld *world = m_world;
    std::shared_ptr<QImage> out = m_workerImage;
    std::shared_ptr<std::shared_ptr<const ProjectedWorld>> projected = m_workerProjected;
    m_worker = QThread::create([key, world, out, projected] {
        *out = drawLayer(key, world ? *world : builtInVectorWorld(), *projected);
    });
    connect(m_worker, &QThread::finished, this, [this] {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
        if (m_centre && m_workerKey == keyFor(m_workerKey.dpr)) {
            m_layer = std::move(*m_workerImage);
            m_layerKey = m_workerKey;
            m_layerStale = false;
        }
        m_workerImage.reset();
        m_projected = std::move(*m_workerProjected);
        m_workerProjected.reset();
        update();
    });
    m_worker->start();
}

const QImage &MapView::mapLayer(qreal dpr)
{
    const LayerKey key = keyFor(dpr);
    if (!m_layerStale && m_layerKey == key)
        return m_layer;
    m_layer = drawLayer(key, m_world ? *m_world : builtInVectorWorld(), m_projected);
    m_layerKey = key;
    m_layerStale = false;
    return m_layer;
}

void MapView::paintMarks(QPainter &painter) const
{
    painter.save();
    const QRectF sq = mapSquare();
    painter.translate(sq.topLeft());
    painter.scale(scale(), scale());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(marksFont());
    const QPen red(QColor(255, 0, 0), 1.0);
    if (m_circles) {
        painter.setPen(red);
        painter.setBrush(Qt::NoBrush);
        for (double r : {75.0, 150.0, 225.0})
            painter.drawEllipse(QPointF(300.5, 300.5), r, r);
    }
    if (m_axes) {
        // The same lines as the picture's: through the centre and the rim points at 45, 135,
        // 225 and 315 degrees, between pixel middles.
        painter.setPen(red);
        const double k = 88.5, n = 599.5, c = 300.5;
        painter.drawLine(QPointF(c, 0.5), QPointF(c, n));
        painter.drawLine(QPointF(0.5, c), QPointF(n, c));
        painter.drawLine(QPointF(k, k), QPointF(600 - k, 600 - k));
        painter.drawLine(QPointF(k, 600 - k), QPointF(600 - k, k));
        const struct {
            QPointF at;
            const char *text;
        } labels[] = {{{297, 1}, "0"},     {{498, 89}, "45"},   {{584, 294}, "90"},
                      {{492, 499}, "135"}, {{291, 586}, "180"}, {{89, 500}, "225"},
                      {{1, 294}, "270"},   {{88, 89}, "315"}};
        for (const auto &l : labels)
            boxedText(painter, l.at, QString::fromLatin1(l.text));
    }
    if (!m_caption.isEmpty())
        boxedText(painter, {2, 585}, m_caption);
    painter.restore();
}

void MapView::render(QPainter &painter)
{
    const QRectF sq = mapSquare();
    if (m_centre) {
        const qreal dpr = painter.device()->devicePixelRatioF();
        const LayerKey key = keyFor(dpr);
        if (m_background && (m_layerStale || !(m_layerKey == key))) {
            // The last map scaled to the new square until the new one is drawn.
            if (!m_layer.isNull() && m_layerKey.lat == key.lat && m_layerKey.lon == key.lon) {
                const QSize old = m_layerKey.size;
                const double oldSide = std::max(1, std::min(old.width(), old.height()));
                const QRectF oldSquare(((old.width() - oldSide) / 2.0) * m_layerKey.dpr,
                                       ((old.height() - oldSide) / 2.0) * m_layerKey.dpr,
                                       oldSide * m_layerKey.dpr, oldSide * m_layerKey.dpr);
                painter.drawImage(sq, m_layer, oldSquare);
            } else {
                painter.fillRect(sq, Qt::black);
            }
            startBackgroundLayer(key);
        } else {
            painter.drawImage(QPointF(0, 0), mapLayer(dpr));
        }
        paintMarks(painter);
    } else if (!m_picture.isNull()) {
        if (sq.width() == m_picture.width() && sq.topLeft() == QPointF(0, 0)) {
            painter.drawImage(0, 0, m_picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(sq, m_picture);
        }
    }
    if (!m_shade.isEmpty()) {
        painter.save();
        painter.translate(sq.topLeft());
        painter.scale(scale(), scale());
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(m_shade, m_shadeColour);
        if (!m_deeperShade.isEmpty())
            painter.fillPath(m_deeperShade, m_deeperShadeColour);
        painter.restore();
    }
    for (const auto &entry : m_overlays) {
        painter.save();
        entry.second(painter, *this);
        painter.restore();
    }
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layer's key holds its size: a layer of another size is redrawn at the next paint.
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = toPicture(event->position());
    emit mouseMoved(event->modifiers(), p.x(), p.y());
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<GeoPoint> place = toGeo(event->position()))
        emit placeDoubleClicked(place->lat, place->lon);
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots_view/spot_overlay.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <array>
#include <cmath>
#include <vector>

namespace kartovia::spots
{

QColor bandColour(const QString &band)
{
    // Neighbouring bands get clearly different hues.
    struct Entry {
        const char *band;
        QRgb rgb;
    };
    static constexpr std::array<Entry, 19> kColours{{
        {"2200m", 0x7f7f7f}, {"630m", 0x7f7f7f}, {"160m", 0x7a1f1f}, {"80m", 0xd62728},
        {"60m", 0xff7f0e},   {"40m", 0xe6a800},  {"30m", 0x8c564b},  {"20m", 0x2ca02c},
        {"17m", 0x17becf},   {"15m", 0x1f77b4},  {"12m", 0x9467bd},  {"10m", 0xe377c2},
        {"6m", 0xbcbd22},    {"4m", 0x393b79},   {"2m", 0x00a087},   {"1.25m", 0x637939},
        {"70cm", 0x843c39},  {"33cm", 0x7b4173}, {"23cm", 0x3182bd},
    }};
    for (const Entry &e : kColours) {
        if (band == QLatin1String(e.band))
            return QColor::fromRgb(e.rgb);
    }
    return QColor(0x60, 0x60, 0x60);
}

double spotOpacity(double ageFraction)
{
    return 1.0 - 0.75 * std::clamp(ageFraction, 0.0, 1.0);
}

QPointF spotPoint(const AzimuthalProjection &projection, const QRectF &disc, const Spot &spot)
{
    const ProjectedPoint p = projection.project(spot.lat, spot.lon);
    return {disc.center().x() + p.x * disc.width() / 2.0,
            disc.center().y() + p.y * disc.height() / 2.0};
}

void paintSpots(QPainter &painter, const QRectF &disc, const AzimuthalProjection &projection,
                const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                const QString &selectedCall, const SpotOverlayStyle &style)
{
    // Newest first, to find the spots that a newer one at the same pixel covers: they are left
    // out (their labels would only garble the newer one's). Many spots of a cluster share a
    // place (a country's or a call area's point), so this is also most of a busy store's cost.
    struct Shown {
        const Spot *spot;
        QPointF at;
    };
    std::vector<Shown> shown;
    QSet<quint64> taken;
    const auto &spots = store.spots();
    for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
        const Spot &s = *it;
        if (!s.placed() || !filter.accepts(s))
            continue;
        const QPointF at = spotPoint(projection, disc, s);
        const quint64 pixel = (quint64(quint32(qRound(at.x()))) << 32) | quint32(qRound(at.y()));
        if (taken.contains(pixel) && !(!selectedCall.isEmpty() && s.call == selectedCall))
            continue;
        taken.insert(pixel);
        shown.push_back({&s, at});
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font());
    const double r = style.markerRadius;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) { // oldest first, the newest on top
        const Spot &s = *it->spot;
        const QPointF at = it->at;
        painter.setOpacity(spotOpacity(store.ageFraction(s, nowMs)));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(bandColour(s.band));
        painter.drawEllipse(at, r, r);
        if (!selectedCall.isEmpty() && s.call == selectedCall) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::red, 2));
            painter.drawEllipse(at, r + 3, r + 3);
        }
        if (style.labels) {
            // Black on a white halo: it reads on the day side's colours and the night shade.
            QPainterPath text;
            text.addText(at + QPointF(r + 2, metrics.ascent() / 2 - 1), painter.font(), s.call);
            painter.strokePath(text, QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine,
                                          Qt::RoundCap, Qt::RoundJoin));
            painter.fillPath(text, Qt::black);
        }
    }
    painter.restore();
}

void paintSelectedSpot(QPainter &painter, const QRectF &disc, const AzimuthalProjection &projection,
                       const SpotStore &store, const SpotFilter &filter, const QString &call,
                       const SpotOverlayStyle &style)
{
    if (call.isEmpty())
        return;
    const auto &spots = store.spots();
    for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
        if (it->call != call || !it->placed() || !filter.accepts(*it))
            continue;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::red, 2));
        const double r = style.markerRadius + 3;
        painter.drawEllipse(spotPoint(projection, disc, *it), r, r);
        painter.restore();
        return;
    }
}

void SpotLayer::paint(QPainter &painter, QSize viewSize, const QRectF &disc, double lat, double lon,
                      const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                      const QString &selectedCall, const SpotOverlayStyle &style)
{
    const AzimuthalProjection projection(lat, lon);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_stale || viewSize != m_viewSize || disc != m_disc || lat != m_lat || lon != m_lon ||
        ratio != m_ratio) {
        m_picture =
            QImage((QSizeF(viewSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setFont(painter.font());
        paintSpots(p, disc, projection, store, filter, nowMs, {}, style);
        p.end();
        m_stale = false;
        m_viewSize = viewSize;
        m_disc = disc;
        m_lat = lat;
        m_lon = lon;
        m_ratio = ratio;
        ++m_drawings;
    }
    painter.drawImage(QPointF(0, 0), m_picture);
    paintSelectedSpot(painter, disc, projection, store, filter, selectedCall, style);
}

std::optional<std::size_t> spotNear(const QPointF &point, double radius, const QRectF &disc,
                                    const AzimuthalProjection &projection, const SpotStore &store,
                                    const SpotFilter &filter)
{
    std::optional<std::size_t> best;
    double bestDistance = radius;
    const auto &spots = store.spots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot &s = spots[i];
        if (!s.placed() || !filter.accepts(s))
            continue;
        const QPointF d = spotPoint(projection, disc, s) - point;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) { // later (newer) spots win ties
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace kartovia::spots

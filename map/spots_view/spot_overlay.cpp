// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots_view/spot_overlay.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>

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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font());
    const double r = style.markerRadius;
    for (const Spot &s : store.spots()) {
        if (!s.placed() || !filter.accepts(s))
            continue;
        const QPointF at = spotPoint(projection, disc, s);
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
            painter.setPen(Qt::black);
            painter.drawText(at + QPointF(r + 2, metrics.ascent() / 2 - 1), s.call);
        }
    }
    painter.restore();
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

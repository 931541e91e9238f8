// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/live_overlays.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia
{

// Draws straight overlays outward from the map's centre, in painter coordinates. pointAtAzimuth
// turns an azimuth into a point: y grows downwards, so the cosine is subtracted, and azimuth 90
// with radius 100 lands 100 units right of the centre. The beam's axis and the bearing line take
// their ends from it, while the short path is given its target ready-made. Each paint function
// saves the painter and restores it afterwards.
QPointF pointAtAzimuth(QPointF centre, double radius, double azimuthDeg, double fraction)
{
    const double a = azimuthDeg * std::numbers::pi / 180.0;
    return {centre.x() + std::sin(a) * radius * fraction,
            centre.y() - std::cos(a) * radius * fraction};
}

void paintBeam(QPainter &painter, QPointF centre, double radius, double headingDeg, double widthDeg)
{
    const double width = std::clamp(widthDeg, 1.0, 360.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath wedge;
    // A pie of 360 degrees would still outline a radius at its starting edge, so a full circle is
    // drawn as an ellipse.
    if (width >= 360.0) {
        wedge.addEllipse(disc);
    } else {
        // Qt counts angles anticlockwise from three o'clock; azimuths clockwise from north.
        wedge.moveTo(centre);
        // The negative sweep runs clockwise: heading 90 and width 60 start at 30 and end at -30,
        // centred on three o'clock.
        wedge.arcTo(disc, 90.0 - (headingDeg - width / 2), -width);
        wedge.closeSubpath();
    }
    painter.setPen(QPen(kBeamEdge, std::max(1.0, radius / 300.0)));
    painter.setBrush(kBeamFill);
    painter.drawPath(wedge);
    painter.setPen(QPen(kBeamEdge, std::max(1.5, radius / 200.0)));
    painter.drawLine(centre, pointAtAzimuth(centre, radius, headingDeg));
    painter.restore();
}

void paintBearingLine(QPainter &painter, QPointF centre, double radius, double azimuthDeg,
                      const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, std::max(1.0, radius / 300.0), Qt::DashLine));
    painter.drawLine(centre, pointAtAzimuth(centre, radius, azimuthDeg));
    painter.restore();
}

void paintShortPath(QPainter &painter, QPointF centre, QPointF target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kShortPathLine, 2.0));
    painter.drawLine(centre, target);
    painter.setBrush(kShortPathLine);
    painter.drawEllipse(target, 3.0, 3.0);
    painter.restore();
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/live_overlays_view.h"

#include "map/app/map_view.h"
#include "map/core/azimuthal_projection.h"
#include "map/core/geo.h"
#include "map/vector/live_overlays.h"
#include "map/vector/vector_map.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace kartovia
{

void showLiveOverlays(MapView &map, const LiveOverlays &overlays)
{
    if (overlays.shortPath && overlays.dx) {
        const LatLon place = *overlays.dx;
        map.setOverlay(QStringLiteral("shortPath"), [place](QPainter &p, const MapView &v) {
            paintShortPath(p, v.fromPicture({300, 300}),
                           v.fromGeo(place.latitude, place.longitude));
        });
    } else {
        map.removeOverlay(QStringLiteral("shortPath"));
    }
    const std::optional<double> heading = overlays.heading;
    if (heading) {
        const double width = overlays.beamWidth;
        const std::optional<double> commanded = overlays.commanded;
        map.setOverlay(
            QStringLiteral("antenna"), [heading, width, commanded](QPainter &p, const MapView &v) {
                const QPointF centre = v.fromPicture({300, 300});
                const double radius = v.mapSquare().width() / 2;
                paintBeam(p, centre, radius, *heading, width);
                // The commanded azimuth while the antenna is not there yet.
                if (commanded) {
                    double gap = std::fabs(std::fmod(*commanded - *heading + 540.0, 360.0) - 180);
                    if (gap >= 1.0)
                        paintBearingLine(p, centre, radius, *commanded, kCommandLine);
                }
            });
    } else {
        map.removeOverlay(QStringLiteral("antenna"));
    }
}

void showGreyline(MapView &map, bool on, const Station &station, const QDateTime &utc)
{
    if (!on) {
        map.setShade({}, {});
        return;
    }
    // The picture's disc: centre on pixel (300, 300), whose middle is at (300.5, 300.5).
    const AzimuthalProjection projection(double(station.latitude), double(station.longitude));
    const QRectF square(0.5, 0.5, kMapSize, kMapSize);
    const QDateTime when = utc.isValid() ? utc : QDateTime::currentDateTimeUtc();
    // The twilight's veil and the night's over it add up to the night's shade as it was
    // (alpha 100 of 255): 1 - (1 - 50/255)(1 - 62/255) = 100/255.
    map.setShade(nightPath(projection, square, when), QColor(0, 0, 40, 50),
                 nightPath(projection, square, when, 6), QColor(0, 0, 40, 62));
}

} // namespace kartovia

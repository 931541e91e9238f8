// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable azimuthal map: the vector world projected around the station onto any QPainter
// (a QImage of any size, a PDF page, an SVG), anti-aliased, with optional overlays. A point lies
// where the 600 x 600 picture puts it, scaled to the square the map is given.

#include "map/core/dx_target.h"
#include "map/vector/world_vector.h"

#include <QDateTime>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace kartovia
{

class AzimuthalProjection;

struct VectorMapOptions {
    double centreLat = 0; // degrees
    double centreLon = 0;
    QString locator;     // shown in the title
    bool rings = false;  // distance rings with their distances
    bool miles = false;  // rings and DX distances in miles instead of km
    bool spokes = false; // bearing spokes with their bearings
    bool grid = false;   // Maidenhead fields with their letters
    bool labels = false; // catalogue prefixes where they fit
    bool legend = false;
    std::optional<QDateTime> greyline; // night shaded for this UTC time
    std::optional<DxTarget> dx;        // great-circle path, short and long
    QString title;                     // drawn with the centre's locator, position and date
    QDateTime date;                    // date of the title; greyline time or now when invalid
};

// Paints the disc of the map (the station in the middle of `square`, the rim the antipode) and
// every overlay that lies on it. `catalogue` gives the prefixes of the labels.
void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options);

// The title block (options.title, then locator, position and date) inside `area`, its text
// shrunk to fit; nothing without a title.
void paintMapTitle(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                   Qt::Alignment alignment);

// The legend of the overlays that are on, and the data credits, inside `area`.
void paintMapLegend(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                    Qt::Alignment alignment);

// Night as a path over the 600 x 600 picture's coordinates scaled to `square`: the area where the
// sun is below the horizon at `utc`. Used for the live greyline of the window too.
QPainterPath nightPath(const AzimuthalProjection &projection, const QRectF &square,
                       const QDateTime &utc);

// Short and long path distances in km of a central angle in radians, as the readouts count them.
double shortPathKm(double centralAngle);

} // namespace kartovia

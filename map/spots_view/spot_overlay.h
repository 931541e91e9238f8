// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spots drawn over the azimuthal map: a small disc coloured by band with the call beside it,
// fading as the spot ages; the selected spot ringed. And the reverse: which spot lies under a
// point of the map (a click).

#include "map/core/azimuthal_projection.h"
#include "map/spots/spot_store.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace kartovia::spots
{

// The colour of a band's markers (a grey for spots outside the bands).
QColor bandColour(const QString &band);

// Opacity of a spot of the given age fraction (0 new .. 1 about to go): 1 down to 0.25, so that
// the oldest spots stay readable.
double spotOpacity(double ageFraction);

struct SpotOverlayStyle {
    double markerRadius = 4; // logical pixels
    bool labels = true;
};

// Where a spot lands in `disc` (the map's square, the disc inscribed in it).
QPointF spotPoint(const AzimuthalProjection &projection, const QRectF &disc, const Spot &spot);

// Paints the placed spots of `store` that `filter` accepts, oldest first (the newest on top).
// `selectedCall` (may be empty) is ringed.
void paintSpots(QPainter &painter, const QRectF &disc, const AzimuthalProjection &projection,
                const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                const QString &selectedCall = {}, const SpotOverlayStyle &style = {});

// The index in store.spots() of the shown spot nearest to `point`, within `radius` pixels;
// nothing when none is that close. The newest wins between equally near spots.
std::optional<std::size_t> spotNear(const QPointF &point, double radius, const QRectF &disc,
                                    const AzimuthalProjection &projection, const SpotStore &store,
                                    const SpotFilter &filter);

} // namespace kartovia::spots

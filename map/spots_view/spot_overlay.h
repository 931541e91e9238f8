// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spots drawn over the azimuthal map: a small disc coloured by band with the call beside it,
// fading as the spot ages; the selected spot ringed. And the reverse: which spot lies under a
// point of the map (a click).

#include "map/core/azimuthal_projection.h"
#include "map/spots/spot_store.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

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
// A spot that a newer one covers (the same pixel) is left out, unless it is `selectedCall`'s
// (may be empty), which is ringed.
void paintSpots(QPainter &painter, const QRectF &disc, const AzimuthalProjection &projection,
                const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                const QString &selectedCall = {}, const SpotOverlayStyle &style = {});

// Rings the newest shown spot of `call` (nothing when it has none).
void paintSelectedSpot(QPainter &painter, const QRectF &disc, const AzimuthalProjection &projection,
                       const SpotStore &store, const SpotFilter &filter, const QString &call,
                       const SpotOverlayStyle &style = {});

// The spots drawn once into a picture of their own and reused by later paints until the spots,
// the filter or the map change: a busy store costs one drawing per refresh of the spots, not one
// per paint of the map (a key press, the blinking marker, the beam). The selected spot's ring is
// drawn at each paint over the picture.
class SpotLayer
{
  public:
    // The store or the filter changed: the next paint draws the spots again.
    void invalidate() { m_stale = true; }
    // Paints the spots for a map of `viewSize` logical pixels whose disc is `disc`, centred on
    // (lat, lon); `painter` paints on the map's device in its logical coordinates.
    void paint(QPainter &painter, QSize viewSize, const QRectF &disc, double lat, double lon,
               const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
               const QString &selectedCall, const SpotOverlayStyle &style = {});
    // How many times the spots were drawn into the picture (for the tests).
    int drawings() const { return m_drawings; }

  private:
    QImage m_picture;
    bool m_stale = true;
    QSize m_viewSize;
    QRectF m_disc;
    double m_lat = 0;
    double m_lon = 0;
    qreal m_ratio = 0;
    int m_drawings = 0;
};

// The index in store.spots() of the shown spot nearest to `point`, within `radius` pixels;
// nothing when none is that close. The newest wins between equally near spots.
std::optional<std::size_t> spotNear(const QPointF &point, double radius, const QRectF &disc,
                                    const AzimuthalProjection &projection, const SpotStore &store,
                                    const SpotFilter &filter);

} // namespace kartovia::spots

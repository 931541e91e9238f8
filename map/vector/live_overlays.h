// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the live map draws over the map disc: the antenna's beam as a wedge from the centre to
// the rim, a thin line at the commanded azimuth, and the short path to the DX. On an azimuthal
// equidistant map centred on the station every great circle through the station is a straight
// line through the centre, so all three are straight from the centre.

#include <QColor>
#include <QPointF>

class QPainter;

namespace kartovia
{

inline const QColor kBeamFill{255, 140, 0, 90};
inline const QColor kBeamEdge{200, 90, 0};
inline const QColor kCommandLine{200, 0, 160};
inline const QColor kShortPathLine{0, 110, 220};

// The beam: a pie of `widthDeg` degrees centred on `headingDeg` (clockwise from north) from
// `centre` out to `radius`, with its axis drawn.
void paintBeam(QPainter &painter, QPointF centre, double radius, double headingDeg,
               double widthDeg);

// A thin line from the centre to the rim at `azimuthDeg`.
void paintBearingLine(QPainter &painter, QPointF centre, double radius, double azimuthDeg,
                      const QColor &colour);

// The short path: from the centre to `target`, with a dot on the target.
void paintShortPath(QPainter &painter, QPointF centre, QPointF target);

// The point of the rim (or at `fraction` of the radius) at `azimuthDeg` from the centre.
QPointF pointAtAzimuth(QPointF centre, double radius, double azimuthDeg, double fraction = 1.0);

} // namespace kartovia

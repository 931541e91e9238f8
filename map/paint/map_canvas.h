// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuthal map picture with its drawing state, and what is drawn into it besides the
// rendering: the axes, the equidistant circles and texts (the centre caption, the axis labels).
// Everything ends up as palette indices, without anti-aliasing.

#include "map/core/indexed_image.h"

#include <QFont>
#include <QPoint>
#include <QString>

namespace kartovia
{

struct MapCanvas {
    IndexedImage image;
    // Set by the circles and kept until a new map starts from the template: from then on texts
    // are drawn without a background.
    bool brushHollow = false;
};

// Arial, bold, 12 pixels high, not anti-aliased: the picture's text font.
QFont MapFont();

// Writes `text` with its top-left corner at `topLeft`: black letters, on an opaque white box as
// large as the text (advance width x font height) unless the brush is hollow.
void DrawMapText(MapCanvas &canvas, QPoint topLeft, const QString &text);

// " Centre : " + centreText + " " with its top-left corner at (2, 585), always on its white box
// (the corner of the map is black).
void DrawCentreCaption(MapCanvas &canvas, const QString &centreText);

// Pure red lines, 1 pixel wide, each from its first point up to but not including its second:
// (300,0)-(300,600), (0,300)-(600,300), (88,88)-(512,512), (88,512)-(512,88); then the bearing
// labels "0" at (297,1), "45" at (498,89), "90" at (584,294), "135" at (492,499), "180" at
// (291,586), "225" at (89,500), "270" at (1,294), "315" at (88,89) in the current text style.
void DrawAxes(MapCanvas &canvas);

// Pure red outlines of the ellipses in the squares (b, b)-(600-b, 600-b), b = 75, 150, 225, the
// right and bottom edges excluded (radii 225, 150 and 75 pixels around (299.5, 299.5)); the
// brush becomes hollow.
void DrawCircles(MapCanvas &canvas);

// The outline of the ellipse in the box from (left, top) up to but not including (right, bottom),
// in palette index `colour`; points outside the picture are dropped.
void DrawEllipseOutline(IndexedImage &image, int left, int top, int right, int bottom,
                        std::uint8_t colour);

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuthal equidistant map: every pixel of the equirectangular world picture is carried to
// its place as seen from the centre and painted there with its colour (a forward mapping).

#include "map/core/geo.h"
#include "map/core/indexed_image.h"

#include <functional>

namespace kartovia
{

// Called once per world-picture column, with the column X (0..795) just finished; the last call
// is with 795. Always called on the caller's thread.
using RenderProgress = std::function<void(int column)>;

struct RenderStats {
    // Pixels whose place lay too close to a rounding boundary for the quick arithmetic and were
    // placed by the long-double per-pixel computation instead.
    int exactPixels = 0;
};

// Renders the map around state.CentreLat / state.CentreLon (degrees) into `map`:
//  - `map` becomes a copy of `blankTemplate` (which erases any previous map), then
//  - each world pixel (X, Y), columns X = 0..795 outer, rows Y = 0..509 inner, paints its colour
//    index unchanged at the place given by PixelToPosition, ComputeDistanceAzimuth and
//    AzimuthalPlacement; the last write wins, places outside 0..599 are dropped.
// The result equals RenderAzimuthalMapReference pixel for pixel; it is only computed faster
// (precomputed rows and columns, closed-form azimuth, all cores; writes stay in column order).
// State: a centre latitude of exactly +90 becomes 89.9 in `state` (and stays so); afterwards the
// target fields, CentralAngle and TargetAzimuth hold the values for the last pixel (795, 509),
// exactly as after the reference.
// Returns false, touching nothing, unless world is kWorldWidth x kWorldHeight and blankTemplate is
// kMapSize x kMapSize. `map` must be a picture of its own (not `world` nor `blankTemplate`).
bool RenderAzimuthalMap(const IndexedImage &world, const IndexedImage &blankTemplate,
                        GeoState &state, IndexedImage &map, const RenderProgress &progress = {},
                        RenderStats *stats = nullptr);

// The same rendering, written literally: for every pixel, PixelToPosition, ComputeDistanceAzimuth
// on `state` and AzimuthalPlacement, all in long double. Slow; the reference for the tests and the
// benchmark.
bool RenderAzimuthalMapReference(const IndexedImage &world, const IndexedImage &blankTemplate,
                                 GeoState &state, IndexedImage &map,
                                 const RenderProgress &progress = {});

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vector world of the printable maps: country polygons (ISO code, name), coastlines, lakes
// and islands in lakes, read from the compiled-in resource made by tools/worldvector.

#include "map/core/azimuthal_projection.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

namespace kartovia
{

inline constexpr char kWorldVectorResource[] = ":/kartovia/world_vector.bin";

struct LonLat {
    double lon = 0;
    double lat = 0;
};

// A closed ring, continuous in longitude (it may leave -180 .. 180 to cross the date line). A
// ring around a pole is closed through that pole, so it bounds an area in longitude and latitude.
using Ring = std::vector<LonLat>;

struct Country {
    QString code; // ISO 3166 alpha-2, e.g. "FR"
    QString name;
    std::vector<Ring> rings; // filled even-odd: a ring inside another is a hole
    QRectF bounds;           // longitude x latitude
};

struct VectorWorld {
    std::vector<Country> countries;
    std::vector<Ring> coastlines;
    std::vector<Ring> lakes;
    std::vector<Ring> lakeIslands;
    // Palette slot per country, chosen so that countries whose bounds touch differ where
    // possible.
    std::vector<int> colourSlot;
    // The sines and cosines of every point: the countries' rings, then the coastlines, the lakes
    // and the islands in lakes, ring after ring. Made when the world is read, so that projecting
    // it around a new centre takes no sine or cosine; empty for a world put together otherwise.
    std::vector<SphereTrig> trig;
    QString error; // empty when the data was read in full
    bool ok() const { return error.isEmpty(); }
};

// Parses the resource's bytes, with the points' sines and cosines when `withTrig`. On malformed
// data `error` says what and where.
VectorWorld parseVectorWorld(const QByteArray &bytes, bool withTrig = true);

// The compiled-in world, read once; `error` is set when the resource is not linked in. The
// sines and cosines (some 11 MB) pay off when the world is projected again and again, as the
// live map does; a run that draws one picture and ends (--render) asks for the world without
// them, which keeps its peak memory down.
const VectorWorld &builtInVectorWorld(bool withTrig = true);

// Whether (lat, lon) lies inside the ring (even-odd), the ring's longitudes taken as given and
// the point also tried 360 degrees east and west.
bool ringContains(const Ring &ring, double lat, double lon);

} // namespace kartovia

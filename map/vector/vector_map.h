// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable azimuthal map: the vector world projected around the station onto any QPainter
// (a QImage of any size, a PDF page, an SVG), anti-aliased, with optional overlays. A point lies
// where the 600 x 600 picture puts it, scaled to the square the map is given.

#include "map/core/azimuthal_projection.h"
#include "map/core/dx_target.h"
#include "map/vector/world_vector.h"

#include <QDateTime>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace kartovia
{

class CtyDat;

// The world's country fills, borders, lakes, islands in lakes and shorelines projected around
// one centre, as paths.
struct WorldPaths {
    std::vector<QPainterPath> countries; // in the order of VectorWorld::countries
    // The dots that stand for each country's islands too small to be drawn (filled winding:
    // a dot over the country's own land leaves no hole in it).
    std::vector<QPainterPath> countryDots;
    QPainterPath borders, lakes, islands, shores;
    QPainterPath shoreDots; // the coastlines too small to be drawn, as dots (stroked)
};

// The world projected around one centre for a picture's disc of `radius` pixels centred on
// (0, 0): the part of drawing the map that depends only on the centre. The live map keeps it and
// draws the map at any size up to that radius from it (scaled, the points of a line closer than
// half a pixel left out) without projecting the world again.
struct ProjectedWorld {
    const VectorWorld *world = nullptr;
    double centreLat = 0;
    double centreLon = 0;
    double radius = 0; // device pixels
    WorldPaths paths;
    // Whether a map of `world` around that centre with a disc of `discRadius` device pixels can
    // be drawn from it.
    bool serves(const VectorWorld &w, double lat, double lon, double discRadius) const
    {
        return world == &w && centreLat == lat && centreLon == lon && discRadius <= radius;
    }
};

// The world around the centre for a disc of `radius` device pixels (the world must outlive it).
ProjectedWorld projectWorld(const VectorWorld &world, double centreLat, double centreLon,
                            double radius);

// A call-sign prefix and where its country lies: cty.dat's entities, or the catalogue's rows
// when no country file can be read.
struct PrefixPlace {
    QString prefix;
    QString name;
    double lat = 0;
    double lon = 0;
};

// The primary prefix of every DXCC entity of the country file ("F", "EA", "JA", "DL", "SM").
std::vector<PrefixPlace> prefixPlacesFromCty(const CtyDat &cty);
// The catalogue's rows that can be read.
std::vector<PrefixPlace> prefixPlacesFromCatalogue(const QStringList &catalogue);

// A prefix as operators write it, from the country file's primary prefix: its internal
// codes with a slash become the prefix worked ("FT/w" is FT5W, "E5/s" E51, "VP8/g" VP8,
// "3Y/b" 3Y), and Cuba's CM is CO, Alaska's KL KL7.
QString fieldPrefix(const QString &ctyPrefix);

// Whether two country names are the same country ("Bahamas" and "The Bahamas", "Cabo Verde"
// and "Cape Verde").
bool sameCountryName(const QString &a, const QString &b);

// The prefix that names each country of `world` (same order; empty where no place lies in the
// country): of the places inside the country's outline, the one with the country's own name,
// else the shortest prefix (K rather than KL7 or KH6, UA rather than UA9).
std::vector<QString> countryPrefixes(const VectorWorld &world,
                                     const std::vector<PrefixPlace> &places);

// A DXCC entity that the world data draws as a part of a country apart from its largest ring
// (Alaska, Hawaii, the Canaries, the Azores): the country, the rings of the part, its prefix and
// name.
struct CountryPart {
    size_t country = 0;
    std::vector<size_t> rings;
    QString prefix;
    QString name;
};
// The parts of the countries of `world` named by `prefixes` (countryPrefixes()) that hold, or
// lie within a degree of, a place of `places` whose prefix names no country.
std::vector<CountryPart> countryParts(const VectorWorld &world,
                                      const std::vector<PrefixPlace> &places,
                                      const std::vector<QString> &prefixes);

enum class MapPalette {
    Colour, // pastel land colours, blue sea
    Grey,   // shades of grey for laser printers
    Ink,    // white land, pale sea, dark lines: little ink
};

// A text drawn on the map with the box it takes (the label collision checks use these boxes).
struct MapLabel {
    QString text;
    QRectF box;
    // From a point inside the country to the label set apart from it; null for a label in or at
    // its country.
    QLineF leader;
};

struct VectorMapOptions {
    double centreLat = 0; // degrees
    double centreLon = 0;
    QString locator;          // shown in the title
    bool rings = false;       // distance rings with their distances
    bool miles = false;       // rings and DX distances in miles instead of km
    bool spokes = false;      // bearing spokes with their bearings
    bool grid = false;        // Maidenhead fields with their letters
    bool gridSquares = false; // with grid: the squares inside the fields too, named where they fit
    bool labels = false;      // one prefix per country, inside it where it fits
    bool names = false;       // the country names under their prefixes
    // The places of the labels; the catalogue's rows when empty.
    std::vector<PrefixPlace> prefixPlaces;
    // Label size in points (0: chosen from the size of the map) and the device units per point
    // of the output (0: pixels at 300 dpi). Labels are never smaller than 9 pixels on a picture
    // nor 6 points on a page.
    double labelPoints = 0;
    double unitsPerPoint = 0;
    MapPalette palette = MapPalette::Colour;
    double lineGrid = 0;   // the world's lines rounded to this many device units (0: exact)
    double ringStepKm = 0; // distance between rings (0: 2500 km, or 2000 mi with miles; with
                           // radiusKm, about a fifth of it)
    // The distance from the centre to the rim in km: 0 (or 20 000 and more) for the whole world
    // out to the antipode, less for a closer view (e.g. 5000 for one's own continent).
    double radiusKm = 0;
    int spokeStepDeg = 15; // degrees between bearing spokes
    QString call;          // the operator's call, written beside the centre marker
    bool legend = false;
    std::optional<QDateTime> greyline; // night shaded for this UTC time
    std::optional<DxTarget> dx;        // great-circle path, short and long
    std::vector<DxTarget> moreDx;      // further paths, short path only
    QString title;                     // drawn with the centre's locator, position and date
    QDateTime date;                    // date of the title; greyline time or now when invalid
};

// Paints the disc of the map (the station in the middle of `square`, the rim the antipode) and
// every overlay that lies on it. `catalogue` gives the prefixes of the labels.
void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options);
// The same, reporting every text placed on the disc (labels, names, ring distances, bearings),
// drawn from `projected` on a picture when that serves this world, centre and size.
void paintVectorMap(QPainter &painter, const QRectF &square, const VectorWorld &world,
                    const QStringList &catalogue, const VectorMapOptions &options,
                    std::vector<MapLabel> *placed, const ProjectedWorld *projected = nullptr);

// The size of the map's labels in device units for a map drawn into `square`.
double mapLabelSize(const QRectF &square, const VectorMapOptions &options, bool raster);

// Where a block of text went: the box its texts take and the size of its smallest text (device
// units; both empty when nothing was drawn).
struct TextBlock {
    QRectF box;
    double smallestText = 0;
};

// The title block (options.title, then locator, position and date) inside `area`, its text
// shrunk to fit but never below 9 pixels on a picture or 6 points on a page: a title too long
// for that is cut short ("..."), the locator line goes onto several lines. Nothing without a
// title. Locator-line parts that the area cannot hold are left out from the last (the date) on.
TextBlock paintMapTitle(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                        Qt::Alignment alignment);

// The legend of the overlays that are on, and the data credits, inside `area`: shrunk to fit
// down to the same smallest size, then wrapped; entries that still do not fit are left out from
// the last (the credits) on.
TextBlock paintMapLegend(QPainter &painter, const QRectF &area, const VectorMapOptions &options,
                         Qt::Alignment alignment);

// Night as a path over the 600 x 600 picture's coordinates scaled to `square`: the area where the
// sun is more than `depression` degrees below the horizon at `utc` (0: below the horizon; 6: the
// night after civil twilight). Used for the live greyline of the window too.
QPainterPath nightPath(const AzimuthalProjection &projection, const QRectF &square,
                       const QDateTime &utc, double depression = 0);

// The distance at the rim of a map drawn with `options`, km.
double mapRadiusKm(const VectorMapOptions &options);
// The projection of a map centred on (lat, lon): a centre at a pole is that pole (the
// projection's own centre is moved off it by 1e-9 degrees, where its meridian gives "up").
AzimuthalProjection mapProjection(double centreLat, double centreLon);

// Short and long path distances in km of a central angle in radians, as the readouts count them.
double shortPathKm(double centralAngle);

} // namespace kartovia

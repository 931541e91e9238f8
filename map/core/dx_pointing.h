// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DX selection of dxListClicked without its window: from a working-list row and the map
// centre, the azimuth and distance both ways, the two readouts, the marker's pixel on the map and
// the value published on the azimuth item.

#include "map/core/geo.h"
#include "map/core/readout.h"

#include <QChar>
#include <QString>

namespace kartovia
{

// Where a selection stopped with a beep; None for a row that could be pointed.
enum class DxStop {
    None,
    NoTab,                  // the row has no tab: the prefix is not known either
    MissingField,           // the second or third tab is missing
    LatitudeNoLetter,       // neither "N" nor "S"
    LatitudeBothSeparators, // both "," and "." in the number
    LatitudeNotNumber,
    LongitudeNoLetter, // neither "E" nor "W"
    LongitudeBothSeparators,
    LongitudeNotNumber,
};

struct DxSelection {
    DxStop stop = DxStop::None; // anything but None: beep, and nothing below the prefix is set
    QString hint;               // the working list's tooltip, set in every case
    QString prefix; // the text before the first tab, for callEdit (empty when stop == NoTab)

    long long directAzimuth = 0;   // whole degrees, 0..360
    long long directDistance = 0;  // whole km or miles
    long long longPathAzimuth = 0; // whole degrees, 0..359
    long long longPathDistance = 0;
    QString directText;                       // shortPathText and SavedAzimText
    QString longPathText;                     // longPathText and SavedLPText
    Placement marker{DiscRadius, DiscRadius}; // target pixel of the 600 x 600 map
    QString published;                        // value of the azimuth item, e.g. "47"; north is "0"

    bool ok() const { return stop == DxStop::None; }
};

// The pointing from a centre to a place: both paths in degrees and km, and as shown.
struct Pointing {
    long double azimuth = 0;    // short path, degrees from north, 0 .. 360
    long double distanceKm = 0; // short path
    long double longPathAzimuth() const;
    long double longPathDistanceKm() const; // 40 000 km round the earth less the short path
    // Shown in whole degrees and whole display units, rounded half to even.
    long double unitFactor = 1.0L; // km per display unit: 1 or 1.609344
    long long wholeAzimuth = 0;    // 0 .. 360
    long long wholeDistance = 0;
    long long wholeLongPathAzimuth = 0; // 0 .. 359
    long long wholeLongPathDistance = 0;
    Placement marker{DiscRadius, DiscRadius}; // the DX's pixel of the 600 x 600 map
};

// The pointing from the centre of `centre` to the place, in `unitFactor` km per display unit.
Pointing pointingFrom(const GeoState &centre, long double latitude, long double longitude,
                      long double unitFactor);

// The marker pictures are 29 x 29 with the target at (14, 14): their top-left corner goes to
// (marker.x - kMarkerHotSpot - horizontal scroll, marker.y - kMarkerHotSpot - vertical scroll).
inline constexpr int kMarkerHotSpot = 14;

// "  " + the row with each tab replaced by two spaces.
QString dxHintText(const QString &row);

// The text before the first tab; empty when the row has no tab.
QString dxPrefix(const QString &row);

// The latitude and longitude of a row read as selectDx() reads them; false for a row it would
// stop at with a beep.
bool dxRowPosition(const QString &row, QChar decimalSeparator, long double &latitude,
                   long double &longitude);

// Points the row from the centre held in `centre` (its target and outputs are not used or
// changed). The row's numbers may carry "," or "."; the first one is read as `decimalSeparator`.
DxSelection selectDx(const QString &row, const GeoState &centre, long double unitFactor,
                     QChar decimalSeparator, const ReadoutLabels &labels);

} // namespace kartovia

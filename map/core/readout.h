// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two readouts of the azimuth window: direct path and long path, each
// AzimuthLabel + "47°" + " / " + RangeLabel + "5834 km".

#include <QString>

namespace kartovia
{

// The language-dependent first parts of the readouts; both empty until a language is chosen.
struct ReadoutLabels {
    QString AzimuthLabel; // " Azimuth = " / " Azimut = "
    QString RangeLabel;   // " Range = " / " Distance = "
};

// The labels the language refresh sets, in the language in force (kv::ProgramTranslator).
ReadoutLabels readoutLabels();

// " km" when unitFactor is exactly 1, otherwise " miles".
QString distanceUnitSuffix(long double unitFactor);

// One readout: labels, whole degrees with the degree sign, whole distance with its unit.
QString readoutText(const ReadoutLabels &labels, long long azimuthDegrees, long long distance,
                    long double unitFactor);

// The labels with no values, shown while the mouse is outside the disc: " Azimuth =  /  Range = ".
QString bareReadoutText(const ReadoutLabels &labels);

struct ReadoutPair {
    QString direct;   // shortPathText
    QString longPath; // longPathText
};

// The readouts for the mouse at pixel (x, y) of the 600 x 600 map; bare labels outside the disc.
ReadoutPair mouseReadout(int x, int y, long double unitFactor, const ReadoutLabels &labels);

} // namespace kartovia

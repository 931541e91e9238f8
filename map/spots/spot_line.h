// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DX cluster's spot lines:
//   DX de W3LPL:     14025.0  JA1ABC       CW 599      1234Z
//   DX de F6ABC:     50313.0  EA8XYZ       FT8 JN18<ES>IL18  1234Z JN18
// spotter, frequency in kHz, the DX's call, a free comment and the time (HHMMZ), sometimes
// followed by the spotter's locator. A locator in the comment is the DX's; where the comment
// joins two ("JN18<ES>IL18", "JN18>IL18"), the first is the spotter's and the second the DX's.

#include "map/spots/spot.h"

#include <QByteArrayView>

#include <optional>

namespace kartovia::spots
{

enum class SpotLineKind {
    Spot,      // a spot, read into the Spot
    Other,     // not a spot line (announcements, prompts, talk): nothing to do
    Malformed, // begins like a spot line but cannot be read: ignored and counted
};

struct SpotLineResult {
    SpotLineKind kind = SpotLineKind::Other;
    Spot spot; // source Cluster, not placed, receivedMs 0
};

// The longest line read; a longer one is malformed.
inline constexpr qsizetype kMaxSpotLineLength = 512;

// Reads one line (without its end of line; Latin-1 bytes, as clusters send them).
SpotLineResult parseSpotLine(QByteArrayView line);

} // namespace kartovia::spots

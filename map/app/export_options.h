// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printable map starts from when the azimuth window opens its export: the station, the
// unit, the DX of the selected row under the call typed, and cty.dat's prefixes for the labels.

#include "map/app/kartovia_state.h"
#include "map/vector/vector_map.h"

namespace kartovia
{

class StationModel;

VectorMapOptions exportOptions(const KartoviaState &state, StationModel &model,
                               const QString &typedCall);

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live overlays as the map view draws them: the short path to the DX, the antenna's beam with
// the commanded azimuth, and the night's shade.

#include "map/station/station_model.h"

#include <QDateTime>

namespace kartovia
{

class MapView;

// The short path and the beam as `overlays` says (removed where it says nothing).
void showLiveOverlays(MapView &map, const LiveOverlays &overlays);
// Night shaded for the current UTC time over the map centred on the station; removed when off.
// The civil twilight (the sun from 0 to 6 degrees below the horizon) is a lighter band on the
// night's edge. `utc` invalid: now.
void showGreyline(MapView &map, bool on, const Station &station, const QDateTime &utc = {});

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the azimuth window's parts go: at the design size (860 x 683) the map is 600 x 600 with
// the readouts under it and the DX column 8 pixels to its right; a larger or smaller client keeps
// the bands at their design sizes and gives the map what is left.

#include "map/app/kartovia_state.h"

#include "common/window_fit.h"

#include <QSize>

class QWidget;

namespace kartovia
{

class DxPanel;
class ReadoutPanel;

// The client's design size and its minimum (a map of `minimumMapSide`) under a menu bar
// `menuHeight` high.
void sizeAzimuthClient(QWidget &client, int menuHeight, int minimumMapSide);
// Places the map, the readouts and the DX column for the client's current size.
void layoutAzimuthClient(QWidget &client, int menuHeight, QWidget &map, ReadoutPanel &readouts,
                         DxPanel &dx);
// The remembered geometry on the screen under its corner, else the main one, never beyond its
// available area: a size kept from a larger screen, or the default size at a high scale factor,
// shrinks to fit (down to `minimum`) instead of hiding the readouts.
kv::WindowBox azimuthWindowPlace(const KartoviaState &state, QSize minimum);

} // namespace kartovia

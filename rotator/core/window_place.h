// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the main window's remembered place and size on the screen it will show on, whatever the
// settings file says: a hand-edited or foreign file cannot make a window larger than the screen
// (each pixel of it costs memory) or put it where nobody can reach it.

#include "common/window_fit.h"
#include "rotator/core/settings.h"

#include <QRect>
#include <QSize>

namespace rotovia
{

// The place within `available` (the screen's available area): the size between `minimum` and the
// area's size (the minimum wins when the area is smaller still), then the window moved just
// enough to lie wholly inside the area. An empty area leaves the place alone apart from the
// minimum.
WindowPlace FitWindowPlace(const WindowPlace &wanted, const QRect &available, const QSize &minimum);

// Where Kartovia's windows lie at their first start (the generator and the azimuth window, both
// at the top-left corner, the latter 860 x 683), with room for their frames: the area Rotovia
// keeps clear of when it starts without a saved place, since Rotovia starts Kartovia and the two
// run side by side.
inline constexpr QSize KartoviaFirstStartSize{860 + 16, 683 + 48};
// Room for Rotovia's own frame and title bar around its client size.
inline constexpr QSize FrameAllowance = kv::kFrameAllowance;

// Rotovia's place at a start without a saved place, `size` being its default client size:
// beside Kartovia's first windows (to their right, else below them) within `available`; when
// neither fits, the top-right corner of the area, clear of Kartovia's readouts and call-sign
// box, which lie along the bottom of its window.
WindowPlace FirstStartPlace(const QSize &size, const QRect &available);

} // namespace rotovia

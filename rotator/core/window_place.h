// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the main window's remembered place and size on the screen it will show on, whatever the
// settings file says: a hand-edited or foreign file cannot make a window larger than the screen
// (each pixel of it costs memory) or put it where nobody can reach it.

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

} // namespace rotovia

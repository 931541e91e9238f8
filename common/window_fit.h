// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a top-level window on the screen it shows on: a size remembered on a larger screen, or a
// default size at a high scale factor, must not leave controls where nobody can reach them.

#include <QRect>
#include <QSize>

namespace kv
{

// Room for the frame and title bar a window manager adds around a window's client area.
inline constexpr QSize kFrameAllowance{16, 48};

// A window's place: the position of its top-left corner and its client size. Kept apart from
// QRect, whose right and bottom edges overflow for sizes read from a hostile settings file.
struct WindowBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window's place (`wanted`) within `available` (the screen's available area): the size
// between `minimum` and the area's size less `frame` (the minimum wins when the area is smaller
// still), then the window moved just enough to lie wholly inside the area, its top-left corner
// (title bar, menu) first. An empty area leaves the place alone apart from the minimum.
WindowBox fitIntoArea(const WindowBox &wanted, const QRect &available, const QSize &minimum,
                      const QSize &frame = {0, 0});

} // namespace kv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/window_place.h"

#include "common/window_fit.h"

#include <algorithm>

namespace rotovia
{

WindowPlace FitWindowPlace(const WindowPlace &wanted, const QRect &available, const QSize &minimum)
{
    const kv::WindowBox fitted =
        kv::fitIntoArea({wanted.Left, wanted.Top, wanted.Width, wanted.Height}, available, minimum);
    WindowPlace p = wanted;
    p.Left = fitted.left;
    p.Top = fitted.top;
    p.Width = fitted.width;
    p.Height = fitted.height;
    return p;
}

WindowPlace FirstStartPlace(const QSize &size, const QRect &available)
{
    const WindowPlace fallback{available.left(), available.top(), size.width(), size.height()};
    if (available.isEmpty())
        return fallback;
    // Kartovia's windows are placed at the top-left corner of the screen, which a panel may push
    // into the available area: the clear area starts at the area's corner all the same.
    const QRect kartovia(available.topLeft(), KartoviaFirstStartSize);
    const int outerWidth = size.width() + FrameAllowance.width();
    const int outerHeight = size.height() + FrameAllowance.height();
    if (kartovia.right() + 1 + outerWidth <= available.right() + 1)
        return {kartovia.right() + 1, available.top(), size.width(), size.height()};
    if (kartovia.bottom() + 1 + outerHeight <= available.bottom() + 1)
        return {available.left(), kartovia.bottom() + 1, size.width(), size.height()};
    // No room: the top-right corner, over the top of Kartovia's DX list and the map's corner; its
    // readouts and call-sign box lie along its bottom edge and stay in sight.
    return {std::max(available.left(), available.right() + 1 - outerWidth), available.top(),
            size.width(), size.height()};
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/window_place.h"

#include <algorithm>

namespace rotovia
{

WindowPlace FitWindowPlace(const WindowPlace &wanted, const QRect &available, const QSize &minimum)
{
    WindowPlace p = wanted;
    p.Width = std::max(p.Width, minimum.width());
    p.Height = std::max(p.Height, minimum.height());
    if (available.isEmpty())
        return p;
    p.Width = std::max(std::min(p.Width, available.width()), minimum.width());
    p.Height = std::max(std::min(p.Height, available.height()), minimum.height());
    // Right and bottom edges first, so that a window larger than the area keeps its top-left
    // corner (title bar, menu) inside it.
    const long long right = (long long)available.left() + available.width() - p.Width;
    const long long bottom = (long long)available.top() + available.height() - p.Height;
    p.Left = int(std::max<long long>(std::min<long long>(p.Left, right), available.left()));
    p.Top = int(std::max<long long>(std::min<long long>(p.Top, bottom), available.top()));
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
    return {std::max(available.left(), available.right() + 1 - outerWidth),
            std::max(available.top(), available.bottom() + 1 - outerHeight), size.width(),
            size.height()};
}

} // namespace rotovia

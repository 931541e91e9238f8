// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/window_fit.h"

#include <algorithm>

namespace kv
{

WindowBox fitIntoArea(const WindowBox &wanted, const QRect &available, const QSize &minimum,
                      const QSize &frame)
{
    WindowBox b = wanted;
    b.width = std::max(b.width, minimum.width());
    b.height = std::max(b.height, minimum.height());
    if (available.isEmpty())
        return b;
    b.width = std::max(std::min(b.width, available.width() - frame.width()), minimum.width());
    b.height = std::max(std::min(b.height, available.height() - frame.height()), minimum.height());
    // Right and bottom edges first, so that a window larger than the area keeps its top-left
    // corner inside it.
    const long long right =
        (long long)available.left() + available.width() - b.width - frame.width();
    const long long bottom =
        (long long)available.top() + available.height() - b.height - frame.height();
    b.left = int(std::max<long long>(std::min<long long>(b.left, right), available.left()));
    b.top = int(std::max<long long>(std::min<long long>(b.top, bottom), available.top()));
    return b;
}

} // namespace kv

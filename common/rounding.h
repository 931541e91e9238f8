// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both programs round to the nearest integer with halves to the even neighbour wherever a value
// becomes an integer for display, publication or a command.

#include <cfenv>
#include <cmath>

namespace kv
{

// Round half to even, independent of the current floating-point rounding mode.
inline long double roundHalfEven(long double v)
{
    long double fl = std::floor(v);
    long double diff = v - fl;
    if (diff > 0.5L)
        return fl + 1.0L;
    if (diff < 0.5L)
        return fl;
    return std::fmod(fl, 2.0L) == 0.0L ? fl : fl + 1.0L;
}

inline long long roundHalfEvenToInt(long double v)
{
    return static_cast<long long>(roundHalfEven(v));
}

} // namespace kv

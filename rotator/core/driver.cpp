// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/driver.h"

#include <cmath>

namespace rotovia
{

bool PassesMinDelta(RotoviaState &state, int minDelta)
{
    const bool elevationMoved =
        state.CommandElevation &&
        std::fabs(*state.CommandElevation - state.LastSentElevation) >= (long double)minDelta;
    if (std::fabs(state.CommandAzimuth - state.LastSentAzimuth) < (long double)minDelta &&
        !elevationMoved)
        return false;
    state.LastSentAzimuth = state.CommandAzimuth;
    if (state.CommandElevation)
        state.LastSentElevation = *state.CommandElevation;
    return true;
}

void ApplyEndStop(RotoviaState &state, int endStopSide)
{
    if (endStopSide != StopSouth)
        return;
    state.CommandAzimuth -= 180;
    if (state.CommandAzimuth < 0)
        state.CommandAzimuth += 360;
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every interface driver shares: the driver interface called by the dispatch, the
// minimum-delta gate and the end-stop shift.

#include "rotator/core/state.h"

namespace rotovia
{

class RotatorDriver
{
  public:
    virtual ~RotatorDriver() = default;
    // Sends state.CommandAzimuth through the interface; raises state.NothingSent when nothing
    // went out (suppressed or failed) and writes the value sent into state.interfaceStatusLabel.
    virtual void Send(RotoviaState &state) = 0;
    // The interface's stop command; interfaces without one do nothing.
    virtual void Halt(RotoviaState &) {}
};

// True when CommandAzimuth differs from LastSentAzimuth by at least minDelta (no wrap at 360);
// then LastSentAzimuth takes the unshifted azimuth. Otherwise raises NothingSent, silently.
bool PassesMinDelta(RotoviaState &state, int minDelta);

// With the end stop at south the rotator's scale starts at south: CommandAzimuth moves by 180
// into 0 <= x < 360. North leaves it unchanged.
void ApplyEndStop(RotoviaState &state, int endStopSide);

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ARSLINK: hands the azimuth to a running ARSWIN through the bridge; -1 asks ARSWIN to stop.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/ports.h"

namespace rotovia
{

inline constexpr std::int32_t ArswinStopValue = -1;

extern const DriverCaps ArslinkCaps;

class ArslinkDriver final : public RotatorDriver
{
  public:
    ArslinkDriver(ArswinBridge &bridge, kv::Beeper &beeper, kv::MessageBoxes &boxes)
        : m_bridge(bridge), m_beeper(beeper), m_boxes(boxes)
    {
    }
    const DriverCaps &Caps() const override { return ArslinkCaps; }
    // ARSWIN gets the unshifted azimuth: it turns its own rotator with its own end stop.
    CommandResult Send(RotoviaState &state, const LaterReply &later) override;
    // Posts the stop value when ARSWIN runs; silent when it does not.
    CommandResult Halt(RotoviaState &state, const LaterReply &later) override;
    // The stop, unless the rotator was parked.
    void Finish(RotoviaState &state, bool parked) override;

  private:
    ArswinBridge &m_bridge;
    kv::Beeper &m_beeper;
    kv::MessageBoxes &m_boxes;
};

} // namespace rotovia

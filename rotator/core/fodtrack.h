// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FODTrack: ten register writes with pauses between them (80 ms in all); no stop command.

#include "rotator/core/parallel.h"

namespace rotovia
{

extern const DriverCaps FodTrackCaps;

class FodTrackDriver final : public ParallelPortDriver
{
  public:
    FodTrackDriver(PortIo &io, kv::Beeper &beeper) : ParallelPortDriver(io, beeper) {}
    const DriverCaps &Caps() const override { return FodTrackCaps; }

  private:
    void WriteSequence(std::uint16_t base, int value) override;
};

} // namespace rotovia

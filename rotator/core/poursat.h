// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PourSat: eight register writes without pauses; no stop command.

#include "rotator/core/parallel.h"

namespace rotovia
{

extern const DriverCaps PourSatCaps;

class PourSatDriver final : public ParallelPortDriver
{
  public:
    PourSatDriver(PortIo &io, kv::Beeper &beeper) : ParallelPortDriver(io, beeper) {}
    const DriverCaps &Caps() const override { return PourSatCaps; }

  private:
    void WriteSequence(std::uint16_t base, int value) override;
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two boards on a PC parallel port (PourSat, FODTrack): the azimuth becomes one byte through
// a linear calibration and goes out framed by the board's fixed register sequence.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/ports.h"

#include <cstdint>

namespace rotovia
{

// The byte for the rotator azimuth T (after the end-stop shift): round((T - zero) * cal) with
// the scale wrapping round a non-zero zero offset, clamped to 0..255 with zero 0. Values beyond
// the 16-bit range saturate instead of wrapping.
int ParallelValue(long double T, long double zero, long double cal);

// Busy-waits at least ms milliseconds on a monotonic clock, handling no events meanwhile.
void WaitMilliseconds(int ms);

// Shared steps of both boards; each board supplies its settings and its register sequence.
class ParallelPortDriver : public RotatorDriver
{
  public:
    CommandResult Send(RotoviaState &state, const LaterReply &later) final;
    // Withdraws the access to the board's port where the system grants it per port.
    void Finish(RotoviaState &state, bool parked) override;

  protected:
    ParallelPortDriver(PortIo &io, kv::Beeper &beeper) : m_io(io), m_beeper(beeper) {}
    virtual void WriteSequence(std::uint16_t base, int value) = 0;
    PortIo &m_io;

  private:
    kv::Beeper &m_beeper;
};

} // namespace rotovia

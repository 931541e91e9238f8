// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FODTrack: ten register writes with pauses between them (80 ms in all); no stop command. The
// pauses are timers, so the window, the feed and the server run on meanwhile; a command that comes
// while a sequence runs follows it (only the newest waits). At the program's end what remains is
// written at once, waiting out the pauses.

#include "rotator/core/parallel.h"

#include <QTimer>

#include <optional>

namespace rotovia
{

extern const DriverCaps FodTrackCaps;

class FodTrackDriver final : public ParallelPortDriver
{
  public:
    FodTrackDriver(PortIo &io, kv::Beeper &beeper);
    ~FodTrackDriver() override;
    const DriverCaps &Caps() const override { return FodTrackCaps; }
    void Finish(RotoviaState &state, bool parked) override;
    // True while a sequence is being written (its pauses run on the event loop).
    bool Busy() const { return m_step >= 0; }

  private:
    void WriteSequence(std::uint16_t base, int value) override;
    // Writes the steps up to the next pause, then waits for it (a timer, or here when blocking).
    void RunSteps();
    void Flush();

    std::uint16_t m_base = 0;
    int m_value = 0;
    int m_step = -1; // the next step of the running sequence; -1: none runs
    struct Next {
        std::uint16_t base;
        int value;
    };
    std::optional<Next> m_next; // the newest command waiting for the running sequence
    bool m_blocking = false;
    QTimer m_pause;
};

} // namespace rotovia

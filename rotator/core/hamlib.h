// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rotator served by Hamlib's rotctld: the link the driver talks through, and the driver.
// The link is asynchronous: answers, errors and the heading come back later through the
// controller's hooks (rotator/net has the TCP implementation, tests use fakes).

#include "common/effects.h"
#include "rotator/core/driver.h"

#include <functional>
#include <optional>

namespace rotovia
{

// The azimuths a rotator accepts, as rotctld reports them (\dump_state).
using AzimuthRange = AngleRange;

extern const DriverCaps HamlibCaps;

// Which of the equivalent azimuths (az, az - 360, az + 360) goes to the rotator. Hamlib speaks
// true azimuths, so the end stop moves nothing by 180: it picks the scale, north 0..360 or
// south -180..180 (az 180 and more sent as az - 360). When that value lies outside the range
// the rotator reports, the other turns are tried; the rotator's range always wins. Nothing fits:
// nullopt.
std::optional<double> HamlibTarget(double azimuth, int endStopSide, AzimuthRange range);

class HamlibLink
{
  public:
    virtual ~HamlibLink() = default;
    // True once connected and the rotator's range is known.
    virtual bool isReady() const = 0;
    virtual AzimuthRange range() const = 0;
    // The outcome of one command: rotctld's result code (0 done), given once.
    using Reply = LaterReply;
    // "P <az> 0"; rotctld's answer comes back later through `done` and the controller's hooks.
    // A point command not yet sent is replaced by a newer one (its `done` is told so).
    virtual void point(double azimuth, Reply done = {}) = 0;
    // The elevations the rotator announced; nullopt: azimuth only.
    virtual std::optional<AngleRange> elevationRange() const { return std::nullopt; }
    // "P <az> <el>" for a rotator with an elevation, as point() otherwise.
    virtual void pointAzEl(double azimuth, double /*elevation*/, Reply done = {})
    {
        point(azimuth, std::move(done));
    }
    // "S"; a point command not yet sent is dropped.
    virtual void stop(Reply done = {}) = 0;
};

class HamlibDriver final : public RotatorDriver
{
  public:
    HamlibDriver(HamlibLink *link, kv::Beeper &beeper) : m_link(link), m_beeper(beeper) {}
    void setLink(HamlibLink *link) { m_link = link; }
    const DriverCaps &Caps() const override { return HamlibCaps; }
    // Minimum-delta gate, then the azimuth mapped into the rotator's range. Not connected
    // (failed) or no turn within the range (refused): a beep. `later` gets rotctld's answer.
    CommandResult Send(RotoviaState &state, const LaterReply &later) override;
    CommandResult Halt(RotoviaState &state, const LaterReply &later) override;
    bool LinkDown() const override { return !m_link || !m_link->isReady(); }
    // rotctld's range once connected.
    std::optional<AngleRange> DeviceRange() const override
    {
        if (m_link && m_link->isReady())
            return m_link->range();
        return std::nullopt;
    }
    // The elevations rotctld announced once connected; nullopt: azimuth only.
    std::optional<AngleRange> ElevationRange() const override
    {
        if (m_link && m_link->isReady())
            return m_link->elevationRange();
        return std::nullopt;
    }

  private:
    HamlibLink *m_link;
    kv::Beeper &m_beeper;
};

} // namespace rotovia

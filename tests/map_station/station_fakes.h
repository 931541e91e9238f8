// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One fake per effect of the station model: the azimuth link, the heading client and the country
// file; and the satellite tracker's clock. Each records what the model did and is driven by the
// test.

#include "map/station/satellite_tracker.h"
#include "map/station/station_effects.h"

#include <QByteArrayList>

namespace kartovia::fakes
{

// Keeps every value published, in order.
class RecordingPublisher final : public AzimuthPublisher
{
  public:
    void publish(const QByteArray &value) override { values.append(value); }
    QByteArrayList values;
};

// A heading the test sets.
class ScriptedHeading final : public HeadingSource
{
  public:
    AntennaState state() const override { return m_state; }
    std::optional<double> heading() const override { return m_heading; }
    void onChange(std::function<void()> changed) override { m_changed = std::move(changed); }
    // As the heading client reports a change.
    void set(AntennaState state, std::optional<double> heading)
    {
        m_state = state;
        m_heading = heading;
        if (m_changed)
            m_changed();
    }

  private:
    AntennaState m_state = AntennaState::Off;
    std::optional<double> m_heading;
    std::function<void()> m_changed;
};

// A country file that is "read" when the test says so (finish) or when the model waits (take).
class ManualCountryFile final : public CountryFileSource
{
  public:
    // `exists` false: there is no file to read.
    explicit ManualCountryFile(CtyLoad load = {}, bool exists = true)
        : m_load(std::move(load)), m_exists(exists)
    {
    }
    bool begin(std::function<void()> finished) override
    {
        ++begun;
        m_finished = std::move(finished);
        return m_exists;
    }
    CtyLoad take() override
    {
        ++taken;
        return std::move(m_load);
    }
    // The reading ends: the model hears of it as from the reading thread's end.
    void finish()
    {
        if (m_finished)
            m_finished();
    }
    int begun = 0;
    int taken = 0;

  private:
    CtyLoad m_load;
    bool m_exists;
    std::function<void()> m_finished;
};

// A clock the test sets and ticks by hand.
class ManualClock final : public SatelliteClock
{
  public:
    explicit ManualClock(double now = 0) : time(now) {}
    double now() const override { return time; }
    void start(std::function<void()> tick) override
    {
        m_tick = std::move(tick);
        running = true;
    }
    void stop() override { running = false; }
    // Moves the time on and ticks as the one-second timer does.
    void advance(double seconds)
    {
        time += seconds;
        if (running && m_tick)
            m_tick();
    }
    double time;
    bool running = false;

  private:
    std::function<void()> m_tick;
};

} // namespace kartovia::fakes

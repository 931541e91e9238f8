// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the station model needs from outside: the azimuth link it publishes on, the antenna's
// heading, and the country file read in the background. The windows pass adapters of the real
// services (the link server, the heading client); tests pass the fakes of tests/map_station.

#include "map/core/cty_dat.h"

#include <QByteArray>

#include <functional>
#include <optional>

class QThread;

namespace kartovia
{

// Where the selected DX's azimuth goes: the azimuth link's published item.
class AzimuthPublisher
{
  public:
    virtual ~AzimuthPublisher() = default;
    // The new value of the item, e.g. "47"; north is "0".
    virtual void publish(const QByteArray &value) = 0;
};

// What the heading client knows of the antenna.
enum class AntennaState {
    Off,         // no rotator server set
    Connecting,  // connecting, or waiting to try again
    Unreachable, // the server refused, went away or did not answer in time
    Reading,     // the last answer was a position
    Refused,     // the server has no rotator behind it
};

class HeadingSource
{
  public:
    virtual ~HeadingSource() = default;
    virtual AntennaState state() const = 0;
    // Degrees in [0, 360); nullopt while unknown.
    virtual std::optional<double> heading() const = 0;
    // Called after every change of the state or the heading.
    virtual void onChange(std::function<void()> changed) = 0;
};

// The country file (cty.dat), read once, away from the windows' thread.
class CountryFileSource
{
  public:
    virtual ~CountryFileSource() = default;
    // Starts the reading; false when there is no file to read (nothing will come).
    virtual bool begin(std::function<void()> finished) = 0;
    // Waits for the reading begun and hands its result over.
    virtual CtyLoad take() = 0;
};

// Reads the first usable file of `paths` on a thread of its own.
class ThreadedCountryFile final : public CountryFileSource
{
  public:
    explicit ThreadedCountryFile(QStringList paths);
    ~ThreadedCountryFile() override; // waits for the thread
    ThreadedCountryFile(const ThreadedCountryFile &) = delete;
    ThreadedCountryFile &operator=(const ThreadedCountryFile &) = delete;

    bool begin(std::function<void()> finished) override;
    CtyLoad take() override;

  private:
    QStringList m_paths;
    QThread *m_thread = nullptr;
    CtyLoad m_load; // written by m_thread, read after it finished
};

} // namespace kartovia

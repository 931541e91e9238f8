// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial interface's port as the drivers and the setup window use it: COM1..COM4 name devices
// of the settings, and a permission refusal is explained to the user once per device.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/ports.h"
#include "rotator/core/state.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace rotovia
{

class SerialChannel
{
  public:
    SerialChannel(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes)
        : m_port(port), m_state(state), m_boxes(boxes)
    {
    }
    SerialPort &Port() const { return m_port; }

    // Points the port at the device of COM comIndex + 1; indexes outside 0..3 name no device.
    void SelectCom(int comIndex);
    // SelectCom, then opens. False when there is no such COM port or the port does not open. A
    // permission refusal shows a box once per device until that device opens again.
    bool OpenCom(int comIndex);

    // The point command both serial protocols share: minimum-delta gate, end-stop shift, the port
    // opened when closed (a failure beeps and fails), the azimuth rounded to ddd (the result's
    // value), then command(n) sent blind.
    CommandResult SendPoint(RotoviaState &state, int minDelta, int stopSide, int comIndex,
                            kv::Beeper &beeper,
                            const std::function<QByteArray(long double azimuth)> &command);
    // Sends the stop command at once (dropping points still waiting) and closes the port when it
    // is open; nothing otherwise (refused: there is nothing to stop).
    CommandResult Halt(const QByteArray &stopCommand);
    // Why the port did not open, for the status line (`name`: the interface).
    QString OpenFailureNotice(const QString &name) const;

  private:
    SerialPort &m_port;
    const RotoviaState &m_state;
    kv::MessageBoxes &m_boxes;
    QSet<QString> m_permissionTold;
};

// A rotator controller on a serial port; the protocol gives the bytes and the settings.
class SerialDriver : public RotatorDriver
{
  public:
    struct Protocol {
        QByteArray (*pointCommand)(int n);
        QByteArray stopCommand;
        QByteArray closingCommand; // at the program's end, unless the rotator was parked
        QByteArray headingQuery;
        std::optional<double> (*parseHeading)(const QByteArray &received);
    };
    CommandResult Send(RotoviaState &state, const LaterReply &later) override;
    // Sends the stop and closes the port when it is open; nothing otherwise.
    CommandResult Halt(RotoviaState &state, const LaterReply &later) override;
    // The closing command (none after a parking) and the port closed.
    void Finish(RotoviaState &state, bool parked) override;
    void ReleasePort() override { m_channel.Port().close(); }
    void ApplyPortSettings(const ControllerSettings &s, PortSettingsMoment moment) override;
    HeadingPoll PollHeading(RotoviaState &state) override;
    bool LinkDown() const override { return !m_channel.Port().isOpen(); }
    SerialChannel *Channel() override { return &m_channel; }
    // 0..450 for a controller with overlap (the settings say so); nullopt: the caps' 0..360.
    std::optional<AngleRange> DeviceRange() const override
    {
        if (RangeMax(m_state.Settings) > 360)
            return AngleRange{0, double(RangeMax(m_state.Settings))};
        return std::nullopt;
    }
    // 0..90 or 0..180 where the settings give the rotator an elevation and the variant carries it.
    std::optional<AngleRange> ElevationRange() const override
    {
        if (const int max = ElevationMax(m_state.Settings); max > 0)
            return AngleRange{0, double(max)};
        return std::nullopt;
    }

  protected:
    // The bytes of the settings' protocol variant; the defaults are the Protocol's.
    virtual QByteArray PointBytes(const ControllerSettings &, long double azimuth,
                                  long double elevation) const;
    virtual QByteArray StopBytes(const ControllerSettings &) const
    {
        return m_protocol.stopCommand;
    }
    virtual QByteArray ClosingBytes(const ControllerSettings &) const
    {
        return m_protocol.closingCommand;
    }
    virtual int RangeMax(const ControllerSettings &) const { return 360; }
    // The largest elevation of the rotator with these settings; 0: azimuth only.
    virtual int ElevationMax(const ControllerSettings &) const { return 0; }
    // Empty: the variant has no position query.
    virtual QByteArray QueryBytes(const ControllerSettings &) const
    {
        return m_protocol.headingQuery;
    }

    SerialDriver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                 kv::Beeper &beeper, Protocol protocol)
        : m_channel(port, state, boxes), m_state(state), m_beeper(beeper),
          m_protocol(std::move(protocol))
    {
    }

  private:
    SerialChannel m_channel;
    const RotoviaState &m_state;
    kv::Beeper &m_beeper;
    Protocol m_protocol;
};

// The rounded azimuth padded with zeros to three digits: 7 -> "007", 360 -> "360".
QByteArray Ddd(int n);

} // namespace rotovia

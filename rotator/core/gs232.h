// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GS-232 over a serial port: "W" ddd CR to point, "S" CR to stop. The port opens with the first
// command and stays open until a stop or a change of the setup closes it.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/serial_channel.h"

namespace rotovia
{

inline const QByteArray Gs232StopCommand = QByteArrayLiteral("S\r");
QByteArray Gs232PointCommand(int n);

class Gs232Driver final : public RotatorDriver
{
  public:
    Gs232Driver(SerialChannel &channel, kv::Beeper &beeper) : m_channel(channel), m_beeper(beeper)
    {
    }
    void Send(RotoviaState &state) override;
    // Sends the stop and closes the port when it is open; nothing otherwise.
    void Halt(RotoviaState &state) override;

  private:
    SerialChannel &m_channel;
    kv::Beeper &m_beeper;
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EasyComm over a serial port: "AZ" ddd ".0" CR to point, "SA" CR to stop, "SA SE" CR at program
// close. The port opens with the first command and stays open like GS-232's.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/serial_channel.h"

namespace rotovia
{

inline const QByteArray EasyCommStopCommand = QByteArrayLiteral("SA\r");
inline const QByteArray EasyCommFullStopCommand = QByteArrayLiteral("SA SE\r");
QByteArray EasyCommPointCommand(int n);

class EasyCommDriver final : public RotatorDriver
{
  public:
    EasyCommDriver(SerialChannel &channel, kv::Beeper &beeper)
        : m_channel(channel), m_beeper(beeper)
    {
    }
    void Send(RotoviaState &state) override;
    void Halt(RotoviaState &state) override;

  private:
    SerialChannel &m_channel;
    kv::Beeper &m_beeper;
};

} // namespace rotovia

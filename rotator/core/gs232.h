// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GS-232 over a serial port: "W" ddd CR to point, "S" CR to stop, "C" CR asks for the heading.
// The port opens with the first command and stays open until a stop or a change of the setup
// closes it.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/serial_channel.h"

namespace rotovia
{

inline const QByteArray Gs232StopCommand = QByteArrayLiteral("S\r");
QByteArray Gs232PointCommand(int n);

extern const DriverCaps Gs232Caps;

class Gs232Driver final : public SerialDriver
{
  public:
    Gs232Driver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                kv::Beeper &beeper);
    const DriverCaps &Caps() const override { return Gs232Caps; }
};

} // namespace rotovia

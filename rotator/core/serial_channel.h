// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial interface's port as the drivers and the setup window use it: COM1..COM4 name devices
// of the settings, and a permission refusal is explained to the user once per device.

#include "common/effects.h"
#include "rotator/core/ports.h"
#include "rotator/core/state.h"

#include <QByteArray>
#include <QSet>
#include <QString>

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
    // opened when closed (a failure beeps and raises NothingSent), the azimuth rounded into
    // interfaceStatusLabel as ddd, then command(n) sent blind.
    void SendPoint(RotoviaState &state, int minDelta, int stopSide, int comIndex,
                   kv::Beeper &beeper, QByteArray (*command)(int n));
    // Sends the stop command at once (dropping points still waiting) and closes the port when it
    // is open; nothing otherwise.
    void Halt(const QByteArray &stopCommand);

  private:
    SerialPort &m_port;
    const RotoviaState &m_state;
    kv::MessageBoxes &m_boxes;
    QSet<QString> m_permissionTold;
};

// The rounded azimuth padded with zeros to three digits: 7 -> "007", 360 -> "360".
QByteArray Ddd(int n);

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/serial_channel.h"

#include "rotator/core/driver.h"
#include "rotator/core/texts.h"

#include "common/rounding.h"

namespace rotovia
{

void SerialChannel::SelectCom(int comIndex)
{
    if (comIndex >= 0 && comIndex < ComPortCount)
        m_port.setDevice(m_state.Settings.ComDevice[std::size_t(comIndex)]);
}

bool SerialChannel::OpenCom(int comIndex)
{
    if (comIndex < 0 || comIndex >= ComPortCount)
        return false;
    SelectCom(comIndex);
    const QString device = m_port.device();
    if (m_port.open()) {
        m_permissionTold.remove(device);
        return true;
    }
    if (m_port.lastOpenError() == SerialOpenError::PermissionDenied &&
        !m_permissionTold.contains(device)) {
        m_permissionTold.insert(device);
        m_boxes.show(kv::BoxKind::Warning,
                     TextsFor(m_state.Settings.language).NoSerialPermission.arg(device));
    }
    return false;
}

void SerialChannel::SendPoint(RotoviaState &state, int minDelta, int stopSide, int comIndex,
                              kv::Beeper &beeper, QByteArray (*command)(int n))
{
    if (!PassesMinDelta(state, minDelta))
        return;
    ApplyEndStop(state, stopSide);
    if (!m_port.isOpen() && !OpenCom(comIndex)) {
        state.NothingSent = true;
        beeper.beep();
        return;
    }
    const int n = int(kv::roundHalfEvenToInt(state.CommandAzimuth));
    state.interfaceStatusLabel = QString::fromLatin1(Ddd(n));
    m_port.sendPoint(command(n));
    if (!m_port.isOpen()) {
        // The device failed on this very command (unplugged): it did not go out.
        state.NothingSent = true;
        beeper.beep();
    }
}

void SerialChannel::Halt(const QByteArray &stopCommand)
{
    if (!m_port.isOpen())
        return;
    m_port.sendStop(stopCommand);
    m_port.close();
}

QByteArray Ddd(int n)
{
    QByteArray d = QByteArray::number(n);
    if (n >= 0 && n < 10)
        return "00" + d;
    if (n >= 10 && n < 100)
        return "0" + d;
    return d;
}

} // namespace rotovia

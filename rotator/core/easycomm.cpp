// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/easycomm.h"

namespace rotovia
{

QByteArray EasyCommPointCommand(int n)
{
    return "AZ" + Ddd(n) + ".0\r";
}

void EasyCommDriver::Send(RotoviaState &state)
{
    const ControllerSettings &s = state.Settings;
    m_channel.SendPoint(state, s.MinDeltaEasyComm, s.StopEasyComm, s.ComEasyComm, m_beeper,
                        EasyCommPointCommand);
}

void EasyCommDriver::Halt(RotoviaState &)
{
    m_channel.Halt(EasyCommStopCommand);
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/gs232.h"

namespace rotovia
{

QByteArray Gs232PointCommand(int n)
{
    return "W" + Ddd(n) + "\r";
}

void Gs232Driver::Send(RotoviaState &state)
{
    const ControllerSettings &s = state.Settings;
    m_channel.SendPoint(state, s.MinDeltaGs232, s.StopGs232, s.ComGs232, m_beeper,
                        Gs232PointCommand);
}

void Gs232Driver::Halt(RotoviaState &)
{
    m_channel.Halt(Gs232StopCommand);
}

} // namespace rotovia

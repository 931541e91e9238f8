#include "rotator/core/gs232.h"

#include "common/rounding.h"

namespace rotovia {

QByteArray Gs232PointCommand(int n)
{
    return "W" + Ddd(n) + "\r";
}

void Gs232Driver::Send(RotoviaState &state)
{
    const ControllerSettings &s = state.Settings;
    if (!PassesMinDelta(state, s.MinDeltaGs232))
        return;
    ApplyEndStop(state, s.StopGs232);
    SerialPort &port = m_channel.Port();
    if (!port.isOpen() && !m_channel.OpenCom(s.ComGs232)) {
        state.NothingSent = true;
        m_beeper.beep();
        return;
    }
    const int n = int(kv::roundHalfEvenToInt(state.CommandAzimuth));
    state.LabelEtatInterface = QString::fromLatin1(Ddd(n));
    port.send(Gs232PointCommand(n));
}

void Gs232Driver::Halt(RotoviaState &)
{
    SerialPort &port = m_channel.Port();
    if (!port.isOpen())
        return;
    port.send(Gs232StopCommand);
    port.close();
}

} // namespace rotovia

#include "rotator/core/easycomm.h"

#include "common/rounding.h"

namespace rotovia {

QByteArray EasyCommPointCommand(int n)
{
    return "AZ" + Ddd(n) + ".0\r";
}

void EasyCommDriver::Send(RotoviaState &state)
{
    const ControllerSettings &s = state.Settings;
    if (!PassesMinDelta(state, s.MinDeltaEasyComm))
        return;
    ApplyEndStop(state, s.StopEasyComm);
    SerialPort &port = m_channel.Port();
    if (!port.isOpen() && !m_channel.OpenCom(s.ComEasyComm)) {
        state.NothingSent = true;
        m_beeper.beep();
        return;
    }
    const int n = int(kv::roundHalfEvenToInt(state.CommandAzimuth));
    state.LabelEtatInterface = QString::fromLatin1(Ddd(n));
    port.send(EasyCommPointCommand(n));
}

void EasyCommDriver::Halt(RotoviaState &)
{
    SerialPort &port = m_channel.Port();
    if (!port.isOpen())
        return;
    port.send(EasyCommStopCommand);
    port.close();
}

} // namespace rotovia

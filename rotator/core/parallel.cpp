// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/parallel.h"

#include "common/rounding.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace rotovia
{

namespace
{

int rounded16(long double x)
{
    if (std::isnan(x))
        return 0;
    const long double r = kv::roundHalfEven(x);
    if (r > 32767)
        return 32767;
    if (r < -32768)
        return -32768;
    return int(r);
}

} // namespace

int ParallelValue(long double T, long double zero, long double cal)
{
    int v = rounded16((T - zero) * cal);
    if (v < 0)
        v = zero > 0 ? rounded16((T + 360 - zero) * cal) : 0;
    if (v > 255)
        v = zero >= 0 ? 255 : rounded16((T - 360 - zero) * cal);
    return v;
}

void WaitMilliseconds(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

namespace
{

// The board's settings, through the fields its description names.
struct Board {
    int lpt;
    const std::array<std::uint16_t, 3> &addresses;
    int minDelta;
    int endStop;
    long double zero;
    long double cal;
};

Board boardOf(const DriverCaps &caps, const RotoviaState &state)
{
    const SettingFields &f = caps.fields;
    const ControllerSettings &s = state.Settings;
    return {s.*f.port, state.*f.lptAddresses, s.*f.minDelta, s.*f.endStop,
            s.*f.zero, s.*f.calibration};
}

} // namespace

CommandResult ParallelPortDriver::Send(RotoviaState &state, const LaterReply &)
{
    const Board b = boardOf(Caps(), state);
    if (b.lpt < 0 || b.lpt > 2 || b.addresses[std::size_t(b.lpt)] == 0) {
        m_beeper.beep();
        return CommandResult::Failed(RprtIo, b.lpt < 0 || b.lpt > 2
                                                 ? QStringLiteral("no LPT port chosen")
                                                 : QStringLiteral("the LPT port is absent"));
    }
    if (!PassesMinDelta(state, b.minDelta))
        return CommandResult::HeldByGate();
    ApplyEndStop(state, b.endStop);
    const int v = ParallelValue(state.CommandAzimuth, b.zero, b.cal);
    const QString value = QString::number(v);
    WriteSequence(b.addresses[std::size_t(b.lpt)], v);

    char status[255];
    std::memset(status, 0, sizeof status);
    m_io.GetLastState(status, sizeof status);
    status[sizeof status - 1] = '\0';
    if (!std::strstr(status, "succes")) {
        m_beeper.beep();
        return CommandResult::Failed(RprtIo, QString::fromLocal8Bit(status), value);
    }
    return CommandResult::Sent(value);
}

void ParallelPortDriver::Finish(RotoviaState &state, bool)
{
    if (!m_io.IsWinNT())
        return;
    const Board b = boardOf(Caps(), state);
    if (b.lpt >= 0 && b.lpt <= 2)
        m_io.DisablePorts(b.addresses[std::size_t(b.lpt)], b.addresses[std::size_t(b.lpt)]);
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/hamlib.h"

namespace rotovia
{

std::optional<double> HamlibTarget(double azimuth, int endStopSide, AzimuthRange range)
{
    const double preferred = endStopSide == StopSouth && azimuth >= 180 ? azimuth - 360 : azimuth;
    for (const double candidate : {preferred, preferred + 360, preferred - 360})
        if (candidate >= range.min && candidate <= range.max)
            return candidate;
    return std::nullopt;
}

void HamlibDriver::Send(RotoviaState &state)
{
    const long double before = state.LastSentAzimuth;
    if (!PassesMinDelta(state, state.Settings.MinDeltaHamlib))
        return;
    std::optional<double> target;
    if (m_link && m_link->isReady())
        target =
            HamlibTarget(double(state.CommandAzimuth), state.Settings.StopHamlib, m_link->range());
    if (!target) {
        state.LastSentAzimuth = before;
        state.NothingSent = true;
        m_beeper.beep();
        return;
    }
    state.interfaceStatusLabel = QString::number(*target, 'f', 1);
    m_link->point(*target);
}

void HamlibDriver::Halt(RotoviaState &)
{
    if (m_link && m_link->isReady())
        m_link->stop();
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/hamlib.h"

#include <utility>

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
    // Link down: nothing goes out, whatever the gate would say.
    if (!m_link || !m_link->isReady()) {
        state.NothingSent = true;
        nextReply = {};
        m_beeper.beep();
        return;
    }
    if (!PassesMinDelta(state, state.Settings.MinDeltaHamlib)) {
        nextReply = {};
        return;
    }
    const std::optional<double> target =
        HamlibTarget(double(state.CommandAzimuth), state.Settings.StopHamlib, m_link->range());
    if (!target) {
        state.LastSentAzimuth = before;
        state.NothingSent = true;
        state.OutsideRange = true;
        nextReply = {};
        m_beeper.beep();
        return;
    }
    state.interfaceStatusLabel = QString::number(*target, 'f', 1);
    m_link->point(*target, std::exchange(nextReply, {}));
}

void HamlibDriver::Halt(RotoviaState &)
{
    if (m_link && m_link->isReady())
        m_link->stop(std::exchange(nextReply, {}));
    else
        nextReply = {};
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/arslink.h"

#include "common/rounding.h"
#include "rotator/core/texts.h"

namespace rotovia
{

void ArslinkDriver::Send(RotoviaState &state)
{
    if (!PassesMinDelta(state, state.Settings.MinDeltaArslink))
        return;
    std::int32_t n = std::int32_t(kv::roundHalfEvenToInt(state.CommandAzimuth));
    if (n < 0)
        n = 0;
    switch (m_bridge.post(n)) {
    case ArswinBridge::PostResult::NotRunning:
        m_beeper.beep(); // the warning sound that goes with the box
        m_boxes.show(kv::BoxKind::Warning, TextsFor(state.Settings.language).ArswinNotRunning);
        state.NothingSent = true;
        return;
    case ArswinBridge::PostResult::Posted:
        state.interfaceStatusLabel = QString::number(n);
        return;
    case ArswinBridge::PostResult::Failed:
        state.interfaceStatusLabel = QString::number(n);
        m_beeper.beep();
        state.NothingSent = true;
        return;
    }
}

void ArslinkDriver::Halt(RotoviaState &)
{
    if (m_bridge.post(ArswinStopValue) == ArswinBridge::PostResult::Failed)
        m_beeper.beep();
}

} // namespace rotovia

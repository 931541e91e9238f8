// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/hamlib.h"

namespace rotovia
{

namespace
{

constexpr SettingKey HamlibKeys[] = {
    {"HAMLIB_HOST", SettingKind::Text, "127.0.0.1"},
    {"HAMLIB_PORT", SettingKind::Integer, "4533"},
    {"STOP_HAMLIB", SettingKind::EndStop, "N"},
    {"STEP_HAMLIB", SettingKind::Integer, "1"},
};

} // namespace

constinit const DriverCaps HamlibCaps = {
    .kind = InterfaceKind::Hamlib,
    .name = "Hamlib",
    .choiceLabel = "Hamlib",
    .fileName = "HAMLIB",
    .connection = Connection::Network,
    .azimuth = {0, 360},
    .azimuthFromDevice = true,
    .elevation = AngleRange{0, 180},
    .feedback = PositionFeedback::Always,
    .speed = false,
    .stop = true,
    .park = true,
    .confirmsCommands = true,
    .settings = HamlibKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaHamlib,
            .endStop = &ControllerSettings::StopHamlib,
            .port = nullptr,
            .baudIndex = nullptr,
            .baudText = nullptr,
            .poll = nullptr,
            .calibration = nullptr,
            .zero = nullptr,
            .lptAddresses = nullptr,
        },
};

std::optional<double> HamlibTarget(double azimuth, int endStopSide, AzimuthRange range)
{
    const double preferred = endStopSide == StopSouth && azimuth >= 180 ? azimuth - 360 : azimuth;
    for (const double candidate : {preferred, preferred + 360, preferred - 360})
        if (candidate >= range.min && candidate <= range.max)
            return candidate;
    return std::nullopt;
}

CommandResult HamlibDriver::Send(RotoviaState &state, const LaterReply &later)
{
    // Link down: nothing goes out, whatever the gate would say.
    if (!m_link || !m_link->isReady()) {
        m_beeper.beep();
        return CommandResult::Failed(RprtIo, QStringLiteral("rotctld is not connected"));
    }
    if (!PassesMinDelta(state, state.Settings.MinDeltaHamlib))
        return CommandResult::HeldByGate();
    const std::optional<double> target =
        HamlibTarget(double(state.CommandAzimuth), state.Settings.StopHamlib, m_link->range());
    if (!target) {
        m_beeper.beep();
        return CommandResult::Refused(RprtInvalid, QStringLiteral("outside the rotator's range"));
    }
    if (state.CommandElevation && ElevationRange())
        m_link->pointAzEl(*target, double(*state.CommandElevation), later);
    else
        m_link->point(*target, later);
    return CommandResult::Sent(QString::number(*target, 'f', 1), bool(later));
}

CommandResult HamlibDriver::Halt(RotoviaState &, const LaterReply &later)
{
    if (!m_link || !m_link->isReady())
        return CommandResult::Failed(RprtIo, QStringLiteral("rotctld is not connected"));
    m_link->stop(later);
    return CommandResult::Sent(QStringLiteral("S"), bool(later));
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/arslink.h"

#include "common/rounding.h"
#include "rotator/core/texts.h"

namespace rotovia
{

namespace
{

constexpr SettingKey ArslinkKeys[] = {
    {"STOP_ARSLINK", SettingKind::EndStop, "N"},
    {"STEP_ARSLINK", SettingKind::Integer, "1"},
};

} // namespace

constinit const DriverCaps ArslinkCaps = {
    .kind = InterfaceKind::ARSLINK,
    .name = "ARSLINK",
    .choiceLabel = "ARSLINK",
    .fileName = "ARSLINK",
    .connection = Connection::Program,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = std::nullopt,
    .feedback = PositionFeedback::None,
    .speed = false,
    .stop = true,
    .park = true,
    .confirmsCommands = false,
    .settings = ArslinkKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaArslink,
            .endStop = &ControllerSettings::StopArslink,
            .port = nullptr,
            .baudIndex = nullptr,
            .baudText = nullptr,
            .poll = nullptr,
            .calibration = nullptr,
            .zero = nullptr,
            .lptAddresses = nullptr,
        },
};

CommandResult ArslinkDriver::Send(RotoviaState &state, const LaterReply &)
{
    if (!PassesMinDelta(state, state.Settings.MinDeltaArslink))
        return CommandResult::HeldByGate();
    std::int32_t n = std::int32_t(kv::roundHalfEvenToInt(state.CommandAzimuth));
    if (n < 0)
        n = 0;
    switch (m_bridge.post(n)) {
    case ArswinBridge::PostResult::NotRunning: {
        const QString notice = TextsFor(state.Settings.language).ArswinNotRunning;
        if (state.OperatorCommand) {
            // A box for what the operator pressed; another program's commands are answered at
            // once and the status line tells it.
            m_beeper.beep(); // the warning sound that goes with the box
            m_boxes.show(kv::BoxKind::Warning, notice);
        }
        CommandResult failed =
            CommandResult::Failed(RprtIo, QStringLiteral("ARSWIN is not running"));
        failed.notice = notice;
        return failed;
    }
    case ArswinBridge::PostResult::Posted:
        return CommandResult::Sent(QString::number(n));
    case ArswinBridge::PostResult::Failed:
        m_beeper.beep();
        return CommandResult::Failed(RprtIo, QStringLiteral("the post to ARSWIN failed"),
                                     QString::number(n));
    }
    return CommandResult::Failed(RprtIo, QStringLiteral("the post to ARSWIN failed"));
}

CommandResult ArslinkDriver::Halt(RotoviaState &, const LaterReply &)
{
    switch (m_bridge.post(ArswinStopValue)) {
    case ArswinBridge::PostResult::NotRunning:
        return CommandResult::Refused(RprtOk, QStringLiteral("ARSWIN is not running"));
    case ArswinBridge::PostResult::Posted:
        break;
    case ArswinBridge::PostResult::Failed:
        m_beeper.beep();
        return CommandResult::Failed(RprtIo, QStringLiteral("the post to ARSWIN failed"));
    }
    return CommandResult::Sent(QString::number(ArswinStopValue));
}

void ArslinkDriver::Finish(RotoviaState &state, bool parked)
{
    if (!parked)
        Halt(state, {});
}

} // namespace rotovia

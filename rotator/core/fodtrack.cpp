// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/fodtrack.h"

namespace rotovia
{

namespace
{

constexpr SettingKey FodTrackKeys[] = {
    {"LPT_FODTRACK", SettingKind::PortNumber, "0"},
    {"STOP_FODTRACK", SettingKind::EndStop, "N"},
    {"STEP_FODTRACK", SettingKind::Integer, "1"},
    {"CALAZ_FODTRACK", SettingKind::Decimal, "0.711"},
    {"ZERO_FODTRACK", SettingKind::Decimal, "0"},
};

} // namespace

constinit const DriverCaps FodTrackCaps = {
    .kind = InterfaceKind::FODTrack,
    .name = "FODTrack",
    .choiceLabel = "FODTrack",
    .fileName = "FODTRACK",
    .connection = Connection::ParallelPort,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = std::nullopt,
    .feedback = PositionFeedback::None,
    .speed = false,
    .stop = false,
    .park = true,
    .confirmsCommands = false,
    .settings = FodTrackKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaFodTrack,
            .endStop = &ControllerSettings::StopFodTrack,
            .port = &ControllerSettings::LptFodTrack,
            .baudIndex = nullptr,
            .baudText = nullptr,
            .poll = nullptr,
            .calibration = &ControllerSettings::CalAzFodTrack,
            .zero = &ControllerSettings::ZeroFodTrack,
            .lptAddresses = &RotoviaState::LptAddressFodTrack,
        },
};

void FodTrackDriver::WriteSequence(std::uint16_t base, int value)
{
    const std::uint16_t ctrl = std::uint16_t(base + 2);
    // The board latches on slow edges: each write needs its pause before the next.
    struct Step {
        bool data;
        int value;
        int pauseMs;
    };
    const Step steps[] = {{false, 2, 10}, {true, value, 10}, {false, 2, 5}, {false, 3, 10},
                          {false, 2, 10}, {false, 0, 10},    {true, 1, 10}, {false, 0, 5},
                          {false, 1, 10}, {false, 0, 0}};
    for (const Step &s : steps) {
        m_io.Outport(s.data ? base : ctrl, s.value);
        if (s.pauseMs > 0)
            WaitMilliseconds(s.pauseMs);
    }
}

} // namespace rotovia

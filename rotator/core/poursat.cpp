// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/poursat.h"

namespace rotovia
{

namespace
{

constexpr SettingKey PourSatKeys[] = {
    {"LPT_POURSAT", SettingKind::PortNumber, "0"},
    {"STOP_POURSAT", SettingKind::EndStop, "N"},
    {"STEP_POURSAT", SettingKind::Integer, "1"},
    {"CALAZ_POURSAT", SettingKind::Decimal, "0.5138901"},
    {"ZERO_POURSAT", SettingKind::Decimal, "0"},
};

} // namespace

constinit const DriverCaps PourSatCaps = {
    .kind = InterfaceKind::PourSat,
    .name = "PourSat",
    .choiceLabel = "PourSat",
    .fileName = "POURSAT",
    .connection = Connection::ParallelPort,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = std::nullopt,
    .feedback = PositionFeedback::None,
    .speed = false,
    .stop = false,
    .park = true,
    .confirmsCommands = false,
    .settings = PourSatKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaPourSat,
            .endStop = &ControllerSettings::StopPourSat,
            .port = &ControllerSettings::LptPourSat,
            .baudIndex = nullptr,
            .baudText = nullptr,
            .poll = nullptr,
            .calibration = &ControllerSettings::CalAzPourSat,
            .zero = &ControllerSettings::ZeroPourSat,
            .lptAddresses = &RotoviaState::LptAddressPourSat,
        },
};

void PourSatDriver::WriteSequence(std::uint16_t base, int value)
{
    const std::uint16_t ctrl = std::uint16_t(base + 2);
    m_io.Outport(ctrl, 0);
    m_io.Outport(ctrl, 8);
    m_io.Outport(base, value);
    m_io.Outport(ctrl, 10);
    m_io.Outport(ctrl, 1);
    m_io.Outport(base, 1);
    m_io.Outport(ctrl, 3);
    m_io.Outport(ctrl, 0);
}

} // namespace rotovia

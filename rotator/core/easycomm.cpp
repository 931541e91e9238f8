// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/easycomm.h"

#include "rotator/core/heading_poll.h"

namespace rotovia
{

namespace
{

constexpr SettingKey EasyCommKeys[] = {
    {"PORT_EASYCOMM", SettingKind::PortNumber, "0"},
    {"BAUD_EASYCOMM", SettingKind::BaudRate, "4800"},
    {"STOP_EASYCOMM", SettingKind::EndStop, "N"},
    {"STEP_EASYCOMM", SettingKind::Integer, "1"},
    {"POLL_EASYCOMM", SettingKind::Flag, "0"},
};

} // namespace

constinit const DriverCaps EasyCommCaps = {
    .kind = InterfaceKind::EasyComm,
    .name = "EasyComm",
    .choiceLabel = "EasyComm",
    .fileName = "EASYCOMM",
    .connection = Connection::SerialPort,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = std::nullopt,
    .feedback = PositionFeedback::WhenPolled,
    .speed = false,
    .stop = true,
    .park = true,
    .confirmsCommands = false,
    .settings = EasyCommKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaEasyComm,
            .endStop = &ControllerSettings::StopEasyComm,
            .port = &ControllerSettings::ComEasyComm,
            .baudIndex = &ControllerSettings::BaudIndexEasyComm,
            .baudText = &ControllerSettings::BaudEasyComm,
            .poll = &ControllerSettings::PollEasyComm,
            .calibration = nullptr,
            .zero = nullptr,
            .lptAddresses = nullptr,
        },
};

QByteArray EasyCommPointCommand(int n)
{
    return "AZ" + Ddd(n) + ".0\r";
}

EasyCommDriver::EasyCommDriver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                               kv::Beeper &beeper)
    : SerialDriver(port, state, boxes, beeper,
                   {EasyCommPointCommand, EasyCommStopCommand, EasyCommFullStopCommand,
                    EasyCommHeadingQuery, ParseEasyCommHeading})
{
}

} // namespace rotovia

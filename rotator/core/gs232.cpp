// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/gs232.h"

#include "rotator/core/heading_poll.h"

#include "common/rounding.h"

namespace rotovia
{

namespace
{

constexpr SettingKey Gs232Keys[] = {
    {"PORT_GS232", SettingKind::PortNumber, "0"}, {"BAUD_GS232", SettingKind::BaudRate, "4800"},
    {"STOP_GS232", SettingKind::EndStop, "N"},    {"STEP_GS232", SettingKind::Integer, "1"},
    {"POLL_GS232", SettingKind::Flag, "0"},
};

} // namespace

constinit const DriverCaps Gs232Caps = {
    .kind = InterfaceKind::GS232,
    .name = "GS-232",
    .choiceLabel = "GS232",
    .fileName = "GS232",
    .connection = Connection::SerialPort,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = AngleRange{0, 180},
    .feedback = PositionFeedback::WhenPolled,
    .speed = false,
    .stop = true,
    .park = true,
    .confirmsCommands = false,
    .settings = Gs232Keys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaGs232,
            .endStop = &ControllerSettings::StopGs232,
            .port = &ControllerSettings::ComGs232,
            .baudIndex = &ControllerSettings::BaudIndexGs232,
            .baudText = &ControllerSettings::BaudGs232,
            .poll = &ControllerSettings::PollGs232,
            .calibration = nullptr,
            .zero = nullptr,
            .lptAddresses = nullptr,
        },
};

QByteArray Gs232PointCommand(int n)
{
    return "W" + Ddd(n) + "\r";
}

QByteArray Gs232VariantPoint(SerialVariant variant, long double azimuth, long double elevation)
{
    const int n = int(kv::roundHalfEvenToInt(azimuth));
    if (variant == SerialVariant::Classic)
        return Gs232PointCommand(n);
    const int e = int(kv::roundHalfEvenToInt(elevation));
    return "W" + Ddd(n) + " " + Ddd(e) + "\r" + (variant == SerialVariant::Gs232B ? "\r" : "");
}

QByteArray Gs232VariantStop(SerialVariant variant)
{
    return variant == SerialVariant::Gs232B ? QByteArrayLiteral("S\r\r") : Gs232StopCommand;
}

QByteArray Gs232Driver::QueryBytes(const ControllerSettings &s) const
{
    // Hamlib's backends ask for azimuth and elevation.
    return s.Gs232Variant == SerialVariant::Classic ? Gs232HeadingQuery : QByteArrayLiteral("C2\r");
}

Gs232Driver::Gs232Driver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                         kv::Beeper &beeper)
    : SerialDriver(port, state, boxes, beeper,
                   {Gs232PointCommand, Gs232StopCommand, Gs232StopCommand, Gs232HeadingQuery,
                    ParseGs232Heading})
{
}

} // namespace rotovia

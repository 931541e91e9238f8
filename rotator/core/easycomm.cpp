// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/easycomm.h"

#include "common/rounding.h"

#include <charconv>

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
    .elevation = AngleRange{0, 180},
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

QByteArray EasyCommVariantPoint(SerialVariant variant, long double azimuth, long double elevation)
{
    if (variant == SerialVariant::Classic)
        return EasyCommPointCommand(int(kv::roundHalfEvenToInt(azimuth)));
    // One decimal of the exact value, ties to even, whatever the locale (as printf's "%.1f" in C).
    const auto oneDecimal = [](long double v) {
        char digits[64];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, double(v), std::chars_format::fixed, 1)
                .ptr;
        return QByteArray(digits, end - digits);
    };
    QByteArray bytes = "AZ" + oneDecimal(azimuth) + " EL" + oneDecimal(elevation);
    if (variant == SerialVariant::EasyCommI)
        bytes += " UP000 XXX DN000 XXX";
    return bytes + "\n";
}

QByteArray EasyCommDriver::StopBytes(const ControllerSettings &s) const
{
    return s.EasyCommVariant == SerialVariant::Classic ? EasyCommStopCommand
                                                       : QByteArrayLiteral("SA SE \n");
}

QByteArray EasyCommDriver::ClosingBytes(const ControllerSettings &s) const
{
    return s.EasyCommVariant == SerialVariant::Classic ? EasyCommFullStopCommand
                                                       : QByteArrayLiteral("SA SE \n");
}

QByteArray EasyCommDriver::QueryBytes(const ControllerSettings &s) const
{
    switch (s.EasyCommVariant) {
    case SerialVariant::EasyCommI:
        return {}; // EasyComm I has no position query
    case SerialVariant::EasyCommII:
        return QByteArrayLiteral("AZ EL \n");
    default:
        return EasyCommHeadingQuery;
    }
}

EasyCommDriver::EasyCommDriver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                               kv::Beeper &beeper)
    : SerialDriver(port, state, boxes, beeper,
                   {EasyCommPointCommand, EasyCommStopCommand, EasyCommFullStopCommand,
                    EasyCommHeadingQuery, ParseEasyCommHeading})
{
}

} // namespace rotovia

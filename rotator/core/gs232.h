// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GS-232 over a serial port: "W" ddd CR to point, "S" CR to stop, "C" CR asks for the heading.
// The port opens with the first command and stays open until a stop or a change of the setup
// closes it.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/serial_channel.h"

namespace rotovia
{

inline const QByteArray Gs232StopCommand = QByteArrayLiteral("S\r");
QByteArray Gs232PointCommand(int n);
// The bytes of a variant as Hamlib's backend writes them: the azimuth rounded half to even, the
// elevation likewise ("W047 000" CR; GS-232B ends with a second CR). Classic: Gs232PointCommand
// (no elevation).
QByteArray Gs232VariantPoint(SerialVariant variant, long double azimuth, long double elevation = 0);
QByteArray Gs232VariantStop(SerialVariant variant);

extern const DriverCaps Gs232Caps;

class Gs232Driver final : public SerialDriver
{
  public:
    Gs232Driver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                kv::Beeper &beeper);
    const DriverCaps &Caps() const override { return Gs232Caps; }

  protected:
    QByteArray PointBytes(const ControllerSettings &s, long double azimuth,
                          long double elevation) const override
    {
        return Gs232VariantPoint(s.Gs232Variant, azimuth, elevation);
    }
    QByteArray StopBytes(const ControllerSettings &s) const override
    {
        return Gs232VariantStop(s.Gs232Variant);
    }
    QByteArray ClosingBytes(const ControllerSettings &s) const override
    {
        return Gs232VariantStop(s.Gs232Variant);
    }
    QByteArray QueryBytes(const ControllerSettings &s) const override;
    int RangeMax(const ControllerSettings &s) const override { return s.Gs232RangeMax; }
    int ElevationMax(const ControllerSettings &s) const override
    {
        return s.Gs232Variant == SerialVariant::Classic ? 0 : s.Gs232ElevationMax;
    }
};

} // namespace rotovia

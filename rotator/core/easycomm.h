// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EasyComm over a serial port: "AZ" ddd ".0" CR to point, "SA" CR to stop, "SA SE" CR at program
// close, "AZ" CR asks for the heading. The port opens with the first command and stays open like
// GS-232's.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/serial_channel.h"

namespace rotovia
{

inline const QByteArray EasyCommStopCommand = QByteArrayLiteral("SA\r");
inline const QByteArray EasyCommFullStopCommand = QByteArrayLiteral("SA SE\r");
QByteArray EasyCommPointCommand(int n);
// The bytes of a variant as Hamlib's backend writes them: one decimal for azimuth and elevation,
// LF ("AZ47.0 EL0.0"; EasyComm I adds " UP000 XXX DN000 XXX"). Classic: EasyCommPointCommand (no
// elevation).
QByteArray EasyCommVariantPoint(SerialVariant variant, long double azimuth,
                                long double elevation = 0);

extern const DriverCaps EasyCommCaps;

class EasyCommDriver final : public SerialDriver
{
  public:
    EasyCommDriver(SerialPort &port, const RotoviaState &state, kv::MessageBoxes &boxes,
                   kv::Beeper &beeper);
    const DriverCaps &Caps() const override { return EasyCommCaps; }

  protected:
    QByteArray PointBytes(const ControllerSettings &s, long double azimuth,
                          long double elevation) const override
    {
        return EasyCommVariantPoint(s.EasyCommVariant, azimuth, elevation);
    }
    QByteArray StopBytes(const ControllerSettings &s) const override;
    QByteArray ClosingBytes(const ControllerSettings &s) const override;
    QByteArray QueryBytes(const ControllerSettings &s) const override;
    int RangeMax(const ControllerSettings &s) const override { return s.EasyCommRangeMax; }
    int ElevationMax(const ControllerSettings &s) const override
    {
        return s.EasyCommVariant == SerialVariant::Classic ? 0 : s.EasyCommElevationMax;
    }
};

} // namespace rotovia

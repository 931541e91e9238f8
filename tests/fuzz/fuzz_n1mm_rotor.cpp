// SPDX-License-Identifier: GPL-3.0-or-later
// The loggers' UDP rotor commands on arbitrary datagrams: a turn command always names a finite
// heading of the rotor's scale, 0 <= x < 360, and its report reads back as that heading.

#include "rotator/net/n1mm_rotor.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace rotovia;
    if (size > std::size_t(N1mmMaxDatagram))
        return 0; // never read
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<N1mmRotorCommand> command = ParseN1mmRotor(datagram);
    if (!command || command->kind != N1mmRotorCommand::Kind::Turn)
        return 0;
    const double az = command->azimuth;
    if (!std::isfinite(az) || az < 0 || az >= 360)
        std::abort();
    const QByteArray report = N1mmHeadingReport(command->rotor, az);
    const qsizetype at = report.lastIndexOf(" @ ");
    bool ok = false;
    const int tenths = at < 0 ? -1 : report.mid(at + 3).toInt(&ok);
    if (!ok || tenths < 0 || tenths > 3599)
        std::abort();
    return 0;
}

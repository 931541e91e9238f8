// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/io/port_io.h"

#include <algorithm>
#include <cstring>

namespace rotovia
{

// Chooses between the simulator and the ppdev layer by an environment variable, and keeps a port
// layer's first failure until a report hands it out.
std::unique_ptr<PortIo> makePortIo()
{
    const QString simulation = qEnvironmentVariable("ROTOVIA_PARPORT_SIM");
    if (!simulation.isEmpty())
        return std::make_unique<SimulatedPortIo>(simulation);
    return std::make_unique<PpdevPortIo>();
}

void PortIoStatus::fail(const QByteArray &reason)
{
    if (failure_.isEmpty())
        failure_ = reason;
}

void PortIoStatus::report(char *buffer, std::size_t size)
{
    const QByteArray text = failure_.isEmpty() ? QByteArrayLiteral("success") : failure_;
    // Cleared even when the buffer cannot take the text.
    failure_.clear();
    if (buffer == nullptr || size == 0)
        return;
    // One byte stays free for the zero: size 5 turns "success" into "succ".
    const std::size_t length = std::min(static_cast<std::size_t>(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), length);
    buffer[length] = '\0';
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/io/port_io.h"

#include <QFile>

namespace rotovia
{

// Port writes become lines of a text log instead of reaching hardware: Outport appends one line
// per call and records a failure in status_, from which GetLastState fills the caller's buffer.
SimulatedPortIo::SimulatedPortIo(QString logFile) : logFile_(std::move(logFile)) {}

std::uint16_t SimulatedPortIo::GetLPTPortAddress(int n)
{
    switch (n) {
    case 1:
        return 0x378;
    case 2:
        return 0x278;
    default:
        return 0;
    }
}

bool SimulatedPortIo::IsWinNT()
{
    return false;
}

void SimulatedPortIo::EnablePorts(std::uint16_t, std::uint16_t) {}

void SimulatedPortIo::DisablePorts(std::uint16_t, std::uint16_t) {}

void SimulatedPortIo::Outport(std::uint16_t address, int value)
{
    // Opened per line and flushed at once, so that another process can watch the file.
    QFile file(logFile_);
    // Hexadecimal address, decimal value: Outport(0x3bc, 10) appends "3BC 10".
    const QByteArray line =
        QByteArray::number(address, 16).toUpper() + ' ' + QByteArray::number(value) + '\n';
    // The chain stops at the first failure, so nothing is written to a file that did not open; a
    // short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size() ||
        !file.flush()) {
        status_.fail("cannot write " + QFile::encodeName(logFile_) + ": " +
                     file.errorString().toLocal8Bit());
    }
}

void SimulatedPortIo::GetLastState(char *buffer, std::size_t size)
{
    status_.report(buffer, size);
}

} // namespace rotovia

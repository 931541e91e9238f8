// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/io/port_io.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace rotovia
{

namespace
{

// Drives parallel ports through Linux ppdev. The caller's register address is matched against the
// base addresses under procDir, read afresh for each call, which gives a parport index; the index
// leads to the device node and to the descriptor kept in claimedPorts_. EnablePorts or the first
// Outport claims a port, and it stays claimed until DisablePorts or the destructor releases it.
// Failures collect in status_ until GetLastState reports them.
class SystemPpdevCalls final : public PpdevCalls
{
  public:
    int open(const QByteArray &path) override
    {
        // O_CLOEXEC keeps a program started by Rotovia from inheriting the open port.
        return ::open(path.constData(), O_RDWR | O_CLOEXEC);
    }
    int ioctl(int fd, unsigned long request, void *argument) override
    {
        return ::ioctl(fd, request, argument);
    }
    void close(int fd) override { ::close(fd); }
};

QByteArray hexAddress(std::uint16_t address)
{
    // 888 gives "378h"; the suffix is added after toUpper() and so stays lower case.
    return QByteArray::number(address, 16).toUpper() + 'h';
}

QByteArray systemError(int error)
{
    return QByteArray(std::strerror(error));
}

} // namespace

PpdevPortIo::PpdevPortIo() : PpdevPortIo(Paths{}) {}

PpdevPortIo::PpdevPortIo(Paths paths, std::unique_ptr<PpdevCalls> calls)
    : paths_(std::move(paths)),
      calls_(calls ? std::move(calls) : std::make_unique<SystemPpdevCalls>())
{
}

PpdevPortIo::~PpdevPortIo()
{
    // release() erases the entry, so each round starts again at begin() instead of advancing an
    // iterator that is no longer valid.
    while (!claimedPorts_.empty())
        release(claimedPorts_.begin()->first);
}

std::uint16_t PpdevPortIo::baseAddress(int index) const
{
    QFile file(paths_.procDir + QStringLiteral("/parport%1/base-addr").arg(index));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // "888\t1912": the base address, then the upper base of ECP ports.
    const QList<QByteArray> fields = file.read(256).simplified().split(' ');
    bool ok = false;
    const uint value = fields.value(0).toUInt(&ok, 10);
    // Without the range check the cast would turn 66424 into 888, a plausible but wrong address.
    if (!ok || value > 0xFFFF)
        return 0;
    return static_cast<std::uint16_t>(value);
}

std::map<int, std::uint16_t> PpdevPortIo::presentPorts() const
{
    std::map<int, std::uint16_t> ports;
    const QStringList names =
        QDir(paths_.procDir)
            .entryList({QStringLiteral("parport*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool ok = false;
        // Skips the seven letters of "parport": "parport1" gives 1, while a name without a number
        // after them fails the conversion and is passed over.
        const int index = name.mid(7).toInt(&ok);
        if (!ok || index < 0)
            continue;
        if (const std::uint16_t base = baseAddress(index); base != 0)
            ports[index] = base;
    }
    return ports;
}

QByteArray PpdevPortIo::devicePath(int index) const
{
    return QFile::encodeName(paths_.devDir + QStringLiteral("/parport%1").arg(index));
}

std::uint16_t PpdevPortIo::GetLPTPortAddress(int n)
{
    if (n < 1)
        return 0;
    // LPT numbers count from 1 and parport indexes from 0, so LPT1 is parport0.
    return baseAddress(n - 1);
}

bool PpdevPortIo::IsWinNT()
{
    return false;
}

std::optional<int> PpdevPortIo::claimed(int index)
{
    if (const auto found = claimedPorts_.find(index); found != claimedPorts_.end())
        return found->second;
    const QByteArray path = devicePath(index);
    const int fd = calls_->open(path);
    if (fd < 0) {
        // errno is saved first, since building the message may change it.
        const int error = errno;
        status_.fail("cannot open " + path + ": " + systemError(error));
        return std::nullopt;
    }
    // ppdev accepts register access only after a successful claim; opening the device is not
    // enough.
    if (calls_->ioctl(fd, PPCLAIM, nullptr) != 0) {
        const int error = errno;
        status_.fail("cannot claim " + path + ": " + systemError(error));
        // The descriptor is not in claimedPorts_ yet, so release() would never close it.
        calls_->close(fd);
        return std::nullopt;
    }
    claimedPorts_[index] = fd;
    return fd;
}

void PpdevPortIo::release(int index)
{
    const auto found = claimedPorts_.find(index);
    if (found == claimedPorts_.end())
        return;
    calls_->ioctl(found->second, PPRELEASE, nullptr);
    calls_->close(found->second);
    claimedPorts_.erase(found);
}

void PpdevPortIo::EnablePorts(std::uint16_t first, std::uint16_t last)
{
    bool any = false;
    for (const auto &[index, base] : presentPorts()) {
        if (base >= first && base <= last) {
            any = true;
            // A failed claim records its own reason in status_, and the loop goes on to the other
            // ports.
            claimed(index);
        }
    }
    if (!any)
        status_.fail("no parallel port at " + hexAddress(first));
}

void PpdevPortIo::DisablePorts(std::uint16_t first, std::uint16_t last)
{
    for (const auto &[index, base] : presentPorts()) {
        if (base >= first && base <= last)
            release(index);
    }
}

void PpdevPortIo::Outport(std::uint16_t address, int value)
{
    // One snapshot serves both searches below, so they see the same ports.
    const auto ports = presentPorts();
    int index = -1;
    unsigned long request = 0;
    for (const auto &[candidate, base] : ports) {
        if (base == address) {
            index = candidate;
            request = PPWDATA;
            break;
        }
    }
    // The control register is tried only when no base matches. With a base of 888 (378h), 888
    // selects the data register and 890 (37Ah) the control register; 889 matches neither and is
    // reported as a failure.
    if (index < 0) {
        for (const auto &[candidate, base] : ports) {
            if (base + 2 == address) {
                index = candidate;
                request = PPWCONTROL;
                break;
            }
        }
    }
    if (index < 0) {
        status_.fail("no parallel port register at " + hexAddress(address));
        return;
    }
    // Claims the port if EnablePorts has not done so; on failure claimed() has already recorded
    // the reason.
    const std::optional<int> fd = claimed(index);
    if (!fd)
        return;
    // The register takes a byte, as an outb would. Linux's PC port driver writes the control
    // value to the register as it is (no inversion of STROBE, AUTOFD, SELECT), so the boards get
    // the raw values they expect.
    unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    if (calls_->ioctl(*fd, request, &byte) != 0) {
        const int error = errno;
        status_.fail("cannot write to " + devicePath(index) + ": " + systemError(error));
    }
}

void PpdevPortIo::GetLastState(char *buffer, std::size_t size)
{
    status_.report(buffer, size);
}

} // namespace rotovia

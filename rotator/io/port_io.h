// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port I/O layer of the parallel-port boards: the real one over Linux ppdev and a simulator
// that logs every register write to a file, for users without a board and for tests.

#include "rotator/core/ports.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace rotovia
{

// The simulator when ROTOVIA_PARPORT_SIM names a file, otherwise the ppdev layer.
std::unique_ptr<PortIo> makePortIo();

// The status of a port I/O layer as GetLastState reports it: every call since the previous report
// counts, so a sequence of writes reads "success" only when each of them succeeded. A failure
// keeps the reason of the first failing call until it has been reported.
class PortIoStatus
{
  public:
    void fail(const QByteArray &reason);
    // Copies "success" or the reason into buffer (at most size - 1 bytes and a zero), then starts
    // afresh.
    void report(char *buffer, std::size_t size);

  private:
    QByteArray failure_;
};

// The system calls the ppdev layer makes; tests replace them to see which register gets what.
class PpdevCalls
{
  public:
    virtual ~PpdevCalls() = default;
    // As open(2), ioctl(2), close(2): -1 with errno set on failure.
    virtual int open(const QByteArray &path) = 0;
    virtual int ioctl(int fd, unsigned long request, void *argument) = 0;
    virtual void close(int fd) = 0;
};

class PpdevPortIo final : public PortIo
{
  public:
    struct Paths {
        QString procDir = QStringLiteral("/proc/sys/dev/parport"); // parport<k>/base-addr
        QString devDir = QStringLiteral("/dev");                   // parport<k>
    };

    PpdevPortIo();
    explicit PpdevPortIo(Paths paths, std::unique_ptr<PpdevCalls> calls = {});
    ~PpdevPortIo() override; // releases and closes every port still claimed

    PpdevPortIo(const PpdevPortIo &) = delete;
    PpdevPortIo &operator=(const PpdevPortIo &) = delete;

    // Reads the first number of parport<n-1>/base-addr; 0 when absent, unreadable or not an
    // I/O port address.
    std::uint16_t GetLPTPortAddress(int n) override;
    // Access is granted per device by ppdev itself.
    bool IsWinNT() override;
    // Claims, or releases and closes, every port whose base address lies in first..last.
    void EnablePorts(std::uint16_t first, std::uint16_t last) override;
    void DisablePorts(std::uint16_t first, std::uint16_t last) override;
    // Writes the low byte of value to the data register (base) or the control register
    // (base + 2) of the port at that address, claiming the port when not yet done.
    void Outport(std::uint16_t address, int value) override;
    void GetLastState(char *buffer, std::size_t size) override;

  private:
    std::uint16_t baseAddress(int index) const;
    std::map<int, std::uint16_t> presentPorts() const; // parport index -> base address
    QByteArray devicePath(int index) const;
    std::optional<int> claimed(int index);
    void release(int index);

    Paths paths_;
    std::unique_ptr<PpdevCalls> calls_;
    std::map<int, int> claimedPorts_; // parport index -> open file descriptor
    PortIoStatus status_;
};

class SimulatedPortIo final : public PortIo
{
  public:
    // LPT1 at 378h, LPT2 at 278h, LPT3 absent. Every Outport appends a line
    // "<address in upper-case hex> <value in decimal>" to logFile.
    explicit SimulatedPortIo(QString logFile);

    std::uint16_t GetLPTPortAddress(int n) override;
    bool IsWinNT() override;
    void EnablePorts(std::uint16_t first, std::uint16_t last) override;
    void DisablePorts(std::uint16_t first, std::uint16_t last) override;
    void Outport(std::uint16_t address, int value) override;
    void GetLastState(char *buffer, std::size_t size) override;

    QString logFile() const { return logFile_; }

  private:
    QString logFile_;
    PortIoStatus status_;
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outside world of Rotovia's drivers: serial ports, the parallel-port I/O layer and the bridge
// to the outside rotator program ARSWIN. The drivers speak only to these interfaces; rotator/io has
// the real implementations, tests use fakes.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace rotovia
{

// Why a serial port did not open.
enum class SerialOpenError { None, NoDevice, NotFound, Busy, PermissionDenied, Other };

// One serial port of a serial interface. 8 data bits, no parity, 1 stop bit, no flow control,
// DTR raised and RTS low on opening. Only the heading answers are read back.
class SerialPort
{
  public:
    virtual ~SerialPort() = default;
    // The device that the port opens next, e.g. "/dev/ttyS0". Ignored while the port is open.
    virtual void setDevice(const QString &device) = 0;
    virtual QString device() const = 0;
    // Speed code 0..12: the position in the baud table ("110" .. "115200"). Applied at once when
    // the port is open.
    virtual void setSpeedCode(int code) = 0;
    virtual int speedCode() const = 0;
    // True on success; on failure lastOpenError() says why.
    virtual bool open() = 0;
    virtual SerialOpenError lastOpenError() const = 0;
    // After a Busy refusal: who holds the device, as the lock says it (e.g.
    // "/var/lock/LCK..ttyUSB0, process 1234"); empty when nothing tells.
    virtual QString lockHolder() const { return {}; }
    // Bytes already sent still go out (within the same give-up rule) before the device is let go.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends all bytes after those sent before; gives up silently on a command after 4000 ms
    // without progress. The result is not reported: commands are sent blind. A port may return
    // before the bytes have gone out (the real one never makes the caller wait).
    virtual void send(const QByteArray &bytes) = 0;
    // Sends a stop command at once: commands still waiting to go out are dropped, except one
    // that is partly out already (cutting it would garble the stop). A port that does not queue
    // has nothing to drop, so this is send().
    virtual void sendStop(const QByteArray &bytes) { send(bytes); }
    // Sends a point command: one still waiting to go out (not begun) is replaced by this one, so a
    // rotator that is behind gets only the newest azimuth; other commands keep their order. A
    // port that does not queue has nothing to replace, so this is send().
    virtual void sendPoint(const QByteArray &bytes) { send(bytes); }
    // What the controller sent back since the last call, without waiting (only asked for when
    // its heading is polled; a port that keeps nothing returns nothing).
    virtual QByteArray receive() { return {}; }
};

// The port I/O layer of the parallel-port boards: six functions, named as the boards' library
// named them.
class PortIo
{
  public:
    virtual ~PortIo() = default;
    // Base address of LPT n (1..3), 0 when the port does not exist.
    virtual std::uint16_t GetLPTPortAddress(int n) = 0;
    // True when access must be granted with EnablePorts and withdrawn with DisablePorts.
    virtual bool IsWinNT() = 0;
    virtual void EnablePorts(std::uint16_t first, std::uint16_t last) = 0;
    virtual void DisablePorts(std::uint16_t first, std::uint16_t last) = 0;
    // Writes the raw register value to the data register (base) or control register (base + 2).
    virtual void Outport(std::uint16_t address, int value) = 0;
    // Fills buffer (size bytes, zero-terminated) with "success" or the reason of the last failure.
    virtual void GetLastState(char *buffer, std::size_t size) = 0;
};

// The bridge to ARSWIN. Every call looks the window up afresh; nothing is kept between calls.
class ArswinBridge
{
  public:
    virtual ~ArswinBridge() = default;
    enum class PostResult { NotRunning, Posted, Failed };
    // Finds ARSWIN's window (class "ThunderForm", title "ARSWIN", both exact) and posts the
    // message "AZIMUTH" with the value (an azimuth 0..360, or -1 for stop).
    virtual PostResult post(std::int32_t value) = 0;
};

class HamlibLink;

// The outside world the drivers speak to.
struct RotatorPorts {
    PortIo &portIo;
    SerialPort &gs232;
    SerialPort &easyComm;
    ArswinBridge &arswin;
    HamlibLink *hamlib = nullptr; // none: the Hamlib interface sends nothing
};

} // namespace rotovia

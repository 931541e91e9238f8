// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serial ports of the GS-232 and EasyComm interfaces over QSerialPort.
//
// Writing never makes the caller wait: send() queues the command and writes what the device takes
// at once; the rest goes out from the event loop as the device drains. So a device that never
// drains cannot freeze the window, and STOP can always be pressed.

#include "rotator/core/ports.h"

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>

class QSocketNotifier;

namespace rotovia
{

// Baud rate of a speed code 0..12 ("110" .. "115200"), 0 for any other code.
int baudRateForSpeedCode(int code);

// Why opening failed, from what QSerialPort reported. Qt reports a lock held by another program,
// a busy device and a device the user may not open all as PermissionError; only the device's own
// access rights tell a permission problem apart from a port in use.
// Who holds `device` the way Linux serial programs lock one: a UUCP lock file
// (/var/lock/LCK..ttyUSB0 or /run/lock/..., its first line the holder's process number; Qt's
// QSerialPort and minicom write one) whose process still runs, e.g.
// "/var/lock/LCK..ttyUSB0, process 1234"; empty when none holds it. `lockDirs` for tests.
QString SerialLockHolder(const QString &device,
                         const QStringList &lockDirs = {QStringLiteral("/var/lock"),
                                                        QStringLiteral("/run/lock")});

SerialOpenError classifySerialOpenFailure(QSerialPort::SerialPortError error,
                                          bool deviceAccessDenied);

class QtSerialPortDevice final : public SerialPort
{
  public:
    static constexpr std::chrono::milliseconds DefaultWriteLimit{4000};

    // writeLimit: how long a command may go without progress before it is given up.
    explicit QtSerialPortDevice(std::chrono::milliseconds writeLimit = DefaultWriteLimit);
    // Bytes still waiting go out first, waiting here under the same give-up rule (the program is
    // ending: its windows are gone).
    ~QtSerialPortDevice() override;

    QtSerialPortDevice(const QtSerialPortDevice &) = delete;
    QtSerialPortDevice &operator=(const QtSerialPortDevice &) = delete;

    void setDevice(const QString &device) override;
    QString device() const override;
    // Codes outside 0..12 are ignored.
    void setSpeedCode(int code) override;
    int speedCode() const override;
    bool open() override;
    SerialOpenError lastOpenError() const override;
    QString lockHolder() const override { return lockHolder_; }
    void close() override;
    bool isOpen() const override;
    // Queues the bytes behind what waits and writes what the device takes now; the rest follows
    // from the event loop. Each command is given up (the rest of it dropped, the device's output
    // queue flushed) after writeLimit without progress, and the next one starts afresh.
    void send(const QByteArray &bytes) override;
    // Drops the commands still waiting (but finishes one partly written) and sends bytes next.
    void sendStop(const QByteArray &bytes) override;
    // Replaces the point commands that wait (not one partly written), then queues bytes.
    void sendPoint(const QByteArray &bytes) override;
    // Bytes of sent commands that have not been handed to the device yet.
    qint64 pendingBytes() const;
    QByteArray receive() override;

  private:
    static constexpr qsizetype ReceiveKeep = 256;
    void handleError(QSerialPort::SerialPortError error);
    // Writes what the device takes now; keeps the notifier and the give-up timer in step.
    void pump();
    void giveUpCurrent();
    // True while the device's own output queue still holds bytes (TIOCOUTQ).
    static bool deviceHoldsBytes(int fd);
    static constexpr std::chrono::milliseconds DrainPoll{5};
    // Lets go of the device at once, dropping whatever still waits.
    void closeNow();

    QSerialPort port_;
    std::unique_ptr<QSocketNotifier> writable_;
    QTimer giveUpTimer_;
    QTimer drainTimer_; // asks the device again while a point command waits for it to drain
    struct Command {
        QByteArray bytes;
        bool point = false; // replaced by a newer point command while it waits
    };
    std::deque<Command> queue_;  // the front one is going out
    qsizetype frontWritten_ = 0; // bytes of the front one already handed to the device
    bool closing_ = false;       // closed by the caller; let go once the queue is empty
    QString openDevice_;
    QString device_;
    QByteArray received_;
    int speedCode_ = 6; // 9600, the port's own default
    SerialOpenError lastOpenError_ = SerialOpenError::None;
    QString lockHolder_; // after a Busy refusal: who holds the device
    std::chrono::milliseconds writeLimit_;
};

// A serial port found on this machine, for the setup window's choice of device.
struct DetectedSerialPort {
    QString device;      // e.g. "/dev/ttyUSB0"
    QString description; // e.g. "FT232R USB UART", may be empty
};

// The serial ports of this machine, ordered by device name (ttyS2 before ttyS10).
QList<DetectedSerialPort> detectedSerialPorts();

} // namespace rotovia

#pragma once
// Serial ports of the GS-232 and EasyComm interfaces over QSerialPort.

#include "rotator/core/ports.h"

#include <QList>
#include <QSerialPort>
#include <QString>

#include <chrono>

namespace rotovia
{

// Baud rate of a speed code 0..12 ("110" .. "115200"), 0 for any other code.
int baudRateForSpeedCode(int code);

// Why opening failed, from what QSerialPort reported. Qt reports a lock held by another program,
// a busy device and a device the user may not open all as PermissionError; only the device's own
// access rights tell a permission problem apart from a port in use.
SerialOpenError classifySerialOpenFailure(QSerialPort::SerialPortError error,
                                          bool deviceAccessDenied);

class QtSerialPortDevice final : public SerialPort
{
  public:
    static constexpr std::chrono::milliseconds DefaultWriteLimit{4000};

    // writeLimit: how long a send waits without progress before it gives up.
    explicit QtSerialPortDevice(std::chrono::milliseconds writeLimit = DefaultWriteLimit);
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
    void close() override;
    bool isOpen() const override;
    void send(const QByteArray &bytes) override;
    QByteArray receive() override;

  private:
    static constexpr qsizetype ReceiveKeep = 256;
    void handleError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QString device_;
    QByteArray received_;
    int speedCode_ = 6; // 9600, the port's own default
    SerialOpenError lastOpenError_ = SerialOpenError::None;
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

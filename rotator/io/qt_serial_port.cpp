#include "rotator/io/qt_serial_port.h"

#include <QCollator>
#include <QSerialPortInfo>

#include <algorithm>
#include <array>
#include <cerrno>

#include <unistd.h>

namespace rotovia
{

namespace
{

constexpr std::array<int, 13> BaudRates = {110,   300,   600,   1200,  2400,  4800,  9600,
                                           14400, 19200, 38400, 56000, 57600, 115200};

bool accessDenied(const QString &device)
{
    const QByteArray path = device.toLocal8Bit();
    return ::access(path.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

} // namespace

int baudRateForSpeedCode(int code)
{
    if (code < 0 || code >= static_cast<int>(BaudRates.size()))
        return 0;
    return BaudRates[static_cast<std::size_t>(code)];
}

SerialOpenError classifySerialOpenFailure(QSerialPort::SerialPortError error,
                                          bool deviceAccessDenied)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenError::NotFound;
    case QSerialPort::PermissionError:
        return deviceAccessDenied ? SerialOpenError::PermissionDenied : SerialOpenError::Busy;
    default:
        return SerialOpenError::Other;
    }
}

QtSerialPortDevice::QtSerialPortDevice(std::chrono::milliseconds writeLimit)
    : writeLimit_(writeLimit)
{
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { handleError(error); });
    // Only the answers to heading queries are read back: the last ReceiveKeep bytes are kept
    // for receive(), older ones dropped, so that no buffer grows.
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        received_ += port_.readAll();
        if (received_.size() > ReceiveKeep)
            received_.remove(0, received_.size() - ReceiveKeep);
    });
}

QtSerialPortDevice::~QtSerialPortDevice() = default;

void QtSerialPortDevice::setDevice(const QString &device)
{
    if (!port_.isOpen())
        device_ = device;
}

QString QtSerialPortDevice::device() const
{
    return device_;
}

void QtSerialPortDevice::setSpeedCode(int code)
{
    if (baudRateForSpeedCode(code) == 0)
        return;
    speedCode_ = code;
    if (port_.isOpen())
        port_.setBaudRate(baudRateForSpeedCode(code));
}

int QtSerialPortDevice::speedCode() const
{
    return speedCode_;
}

bool QtSerialPortDevice::open()
{
    if (port_.isOpen())
        return true;
    lastOpenError_ = SerialOpenError::None;
    if (device_.trimmed().isEmpty()) {
        lastOpenError_ = SerialOpenError::NoDevice;
        return false;
    }
    port_.setPortName(device_);
    port_.setBaudRate(baudRateForSpeedCode(speedCode_));
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        lastOpenError_ = classifySerialOpenFailure(port_.error(), accessDenied(device_));
        return false;
    }
    // Devices without modem lines (a pseudo-terminal, some adapters) refuse these; the port is
    // usable all the same.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    return true;
}

SerialOpenError QtSerialPortDevice::lastOpenError() const
{
    return lastOpenError_;
}

void QtSerialPortDevice::close()
{
    if (port_.isOpen())
        port_.close();
}

QByteArray QtSerialPortDevice::receive()
{
    if (port_.isOpen() && port_.bytesAvailable() > 0)
        received_ += port_.readAll();
    QByteArray out;
    out.swap(received_);
    return out.right(ReceiveKeep);
}

bool QtSerialPortDevice::isOpen() const
{
    return port_.isOpen();
}

void QtSerialPortDevice::send(const QByteArray &bytes)
{
    if (!port_.isOpen() || bytes.isEmpty())
        return;
    if (port_.write(bytes) < 0)
        return;
    // Every chunk handed to the device restarts the limit; the error handler may close the port
    // while we wait.
    const int limit = static_cast<int>(writeLimit_.count());
    while (port_.isOpen() && port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(limit))
            break;
    }
    // Abandoned: drop the rest rather than let it trail into the next command.
    if (port_.isOpen() && port_.bytesToWrite() > 0)
        port_.clear(QSerialPort::Output);
}

void QtSerialPortDevice::handleError(QSerialPort::SerialPortError error)
{
    // When the device goes away (adapter unplugged, far end of a pty closed) QSerialPort repeats
    // these errors in a busy loop for as long as the port stays open. Closing ends it; the next
    // command reopens the port, and fails cleanly while the device is gone.
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        if (port_.isOpen())
            port_.close();
        break;
    default:
        break;
    }
}

QList<DetectedSerialPort> detectedSerialPorts()
{
    QList<DetectedSerialPort> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({info.systemLocation(), info.description()});
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(),
              [&collator](const DetectedSerialPort &a, const DetectedSerialPort &b) {
                  return collator.compare(a.device, b.device) < 0;
              });
    return ports;
}

} // namespace rotovia

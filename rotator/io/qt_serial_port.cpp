// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/io/qt_serial_port.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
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

QString SerialLockHolder(const QString &device, const QStringList &lockDirs)
{
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return {};
    for (const QString &dir : lockDirs) {
        const QString path = QDir(dir).filePath(QStringLiteral("LCK..") + name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = file.read(64);
        // ASCII (ten columns, or Qt's "pid\nprogram\nhost"), or the old binary int.
        bool ok = false;
        long pid = head.split('\n').value(0).trimmed().toLong(&ok);
        if (!ok && head.size() == 4) {
            std::int32_t binary = 0;
            std::memcpy(&binary, head.constData(), sizeof binary);
            pid = binary;
            ok = true;
        }
        if (!ok || pid <= 0 || pid == long(::getpid()))
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            return QStringLiteral("%1, process %2").arg(path).arg(pid);
    }
    return {};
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
    giveUpTimer_.setSingleShot(true);
    giveUpTimer_.setInterval(writeLimit_);
    QObject::connect(&giveUpTimer_, &QTimer::timeout, &port_, [this] { giveUpCurrent(); });
    drainTimer_.setSingleShot(true);
    drainTimer_.setInterval(DrainPoll);
    QObject::connect(&drainTimer_, &QTimer::timeout, &port_, [this] { pump(); });
    // Only the answers to heading queries are read back: the last ReceiveKeep bytes are kept
    // for receive(), older ones dropped, so that no buffer grows.
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        received_ += port_.readAll();
        if (received_.size() > ReceiveKeep)
            received_.remove(0, received_.size() - ReceiveKeep);
    });
}

QtSerialPortDevice::~QtSerialPortDevice()
{
    while (port_.isOpen() && !queue_.empty()) {
        pollfd p{int(port_.handle()), POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(writeLimit_.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            pump();
        else if (ready == 0)
            giveUpCurrent();
        else
            break;
    }
    closeNow();
}

void QtSerialPortDevice::setDevice(const QString &device)
{
    if (!isOpen())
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
    if (port_.isOpen()) {
        if (!closing_)
            return true;
        // Closed, but still sending its last bytes: the same device is simply kept; for another
        // one the rest is dropped.
        if (device_ == openDevice_) {
            closing_ = false;
            port_.setBaudRate(baudRateForSpeedCode(speedCode_));
            return true;
        }
        closeNow();
    }
    lastOpenError_ = SerialOpenError::None;
    if (device_.trimmed().isEmpty()) {
        lastOpenError_ = SerialOpenError::NoDevice;
        return false;
    }
    lockHolder_ = SerialLockHolder(device_);
    if (!lockHolder_.isEmpty()) {
        lastOpenError_ = SerialOpenError::Busy;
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
    // A program that locks with flock (picocom, ser2net) holds it: let go at once. Held here in
    // turn while the port is open.
    if (::flock(int(port_.handle()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        port_.close();
        lastOpenError_ = SerialOpenError::Busy;
        lockHolder_ = QStringLiteral("flock");
        return false;
    }
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    port_.clearError();
    openDevice_ = device_;
    // Our own writes go straight to the descriptor, which must never block.
    const int fd = int(port_.handle());
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    writable_ = std::make_unique<QSocketNotifier>(qintptr(fd), QSocketNotifier::Write);
    writable_->setEnabled(false);
    QObject::connect(writable_.get(), &QSocketNotifier::activated, &port_, [this] { pump(); });
    return true;
}

SerialOpenError QtSerialPortDevice::lastOpenError() const
{
    return lastOpenError_;
}

void QtSerialPortDevice::close()
{
    if (!port_.isOpen())
        return;
    if (queue_.empty())
        closeNow();
    else
        closing_ = true;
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
    return port_.isOpen() && !closing_;
}

void QtSerialPortDevice::send(const QByteArray &bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return;
    queue_.push_back({bytes, false});
    pump();
}

void QtSerialPortDevice::sendPoint(const QByteArray &bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return;
    const auto waiting = queue_.begin() + (frontWritten_ > 0 ? 1 : 0);
    queue_.erase(std::remove_if(waiting, queue_.end(), [](const Command &c) { return c.point; }),
                 queue_.end());
    queue_.push_back({bytes, true});
    pump();
}

void QtSerialPortDevice::sendStop(const QByteArray &bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return;
    const bool partlyOut = !queue_.empty() && frontWritten_ > 0;
    queue_.erase(partlyOut ? queue_.begin() + 1 : queue_.begin(), queue_.end());
    if (!partlyOut)
        frontWritten_ = 0;
    queue_.push_back({bytes, false});
    pump();
}

qint64 QtSerialPortDevice::pendingBytes() const
{
    qint64 total = -frontWritten_;
    for (const Command &command : queue_)
        total += command.bytes.size();
    return total;
}

void QtSerialPortDevice::pump()
{
    if (!port_.isOpen())
        return;
    const int fd = int(port_.handle());
    bool progress = false;
    while (!queue_.empty()) {
        if (queue_.front().point && frontWritten_ == 0 && deviceHoldsBytes(fd)) {
            // A point command waits here, where a newer one can still replace it, until the
            // device has sent what it holds.
            drainTimer_.start();
            writable_->setEnabled(false);
            if (!giveUpTimer_.isActive())
                giveUpTimer_.start();
            return;
        }
        const QByteArray &front = queue_.front().bytes;
        const ssize_t n =
            ::write(fd, front.constData() + frontWritten_, size_t(front.size() - frontWritten_));
        if (n > 0) {
            progress = true;
            frontWritten_ += n;
            if (frontWritten_ == front.size()) {
                queue_.pop_front();
                frontWritten_ = 0;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The device failed (unplugged, the far end of a pty gone): as for the errors below.
        closeNow();
        return;
    }
    if (queue_.empty()) {
        giveUpTimer_.stop();
        writable_->setEnabled(false);
        if (closing_)
            closeNow();
        return;
    }
    // Every chunk the device takes restarts the limit.
    if (progress || !giveUpTimer_.isActive())
        giveUpTimer_.start();
    writable_->setEnabled(true);
}

bool QtSerialPortDevice::deviceHoldsBytes(int fd)
{
    int queued = 0;
    // Drivers that cannot tell (pseudo-terminals say 0) never hold a command back.
    return ::ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0;
}

void QtSerialPortDevice::giveUpCurrent()
{
    if (queue_.empty() || !port_.isOpen())
        return;
    // Drop the rest, also what the device still holds of it, rather than let it trail into the
    // next command.
    queue_.pop_front();
    frontWritten_ = 0;
    ::tcflush(int(port_.handle()), TCOFLUSH);
    pump();
}

void QtSerialPortDevice::closeNow()
{
    giveUpTimer_.stop();
    drainTimer_.stop();
    writable_.reset();
    queue_.clear();
    frontWritten_ = 0;
    closing_ = false;
    if (port_.isOpen())
        port_.close();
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
        closeNow();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes of Rotovia's outside world: a serial port that records what it is asked to do, a port
// I/O layer that records register writes, an ARSWIN bridge that records posts.

#include "common/effects.h"
#include "rotator/core/controller.h"
#include "rotator/core/ports.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace fake
{

// Where a fake writes, besides its own records: optionally one log shared by several fakes, each
// line prefixed with the fake's name, so that a test sees the order of what reaches the rotator.
class SharedLog
{
  public:
    SharedLog() = default;
    SharedLog(QStringList &log, QString name) : m_log(&log), m_name(std::move(name)) {}
    void write(const QString &line) const
    {
        if (m_log)
            *m_log << (m_name.isEmpty() ? line : m_name + QLatin1Char(' ') + line);
    }

  private:
    QStringList *m_log = nullptr;
    QString m_name;
};

class SerialPort final : public rotovia::SerialPort
{
  public:
    SerialPort() = default;
    SerialPort(QStringList &log, QString name) : m_shared(log, std::move(name)) {}
    void setDevice(const QString &d) override
    {
        if (!m_open)
            m_device = d;
    }
    QString device() const override { return m_device; }
    void setSpeedCode(int code) override { m_speed = code; }
    int speedCode() const override { return m_speed; }
    bool open() override
    {
        if (m_open)
            return true;
        if (refused.contains(m_device)) {
            m_error = refusal;
            return false;
        }
        m_open = true;
        m_error = rotovia::SerialOpenError::None;
        record(QStringLiteral("open ") + m_device);
        return true;
    }
    rotovia::SerialOpenError lastOpenError() const override { return m_error; }
    QString lockHolder() const override
    {
        return m_error == rotovia::SerialOpenError::Busy ? holder : QString();
    }
    void close() override
    {
        if (m_open)
            record(QStringLiteral("close"));
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override
    {
        record(QStringLiteral("send ") +
               QString::fromLatin1(bytes).replace(QLatin1Char('\r'), QLatin1String("<CR>")));
        wire += bytes;
    }

    QByteArray receive() override { return std::exchange(incoming, QByteArray()); }

    QByteArray incoming;   // what the controller "answers", handed out by receive()
    QStringList events;    // "open <device>", "send <bytes>", "close"
    QByteArray wire;       // every byte sent
    QSet<QString> refused; // devices that do not open
    rotovia::SerialOpenError refusal = rotovia::SerialOpenError::NotFound;
    QString holder; // who holds a device refused as Busy

  private:
    void record(const QString &event)
    {
        events << event;
        m_shared.write(event);
    }
    SharedLog m_shared;
    QString m_device;
    int m_speed = 0;
    bool m_open = false;
    rotovia::SerialOpenError m_error = rotovia::SerialOpenError::None;
};

class PortIo final : public rotovia::PortIo
{
  public:
    PortIo() = default;
    explicit PortIo(QStringList &log) : m_shared(log, QStringLiteral("io")) {}
    std::uint16_t GetLPTPortAddress(int n) override
    {
        return n >= 1 && n <= 3 ? addresses[std::size_t(n - 1)] : 0;
    }
    bool IsWinNT() override { return winNT; }
    void EnablePorts(std::uint16_t first, std::uint16_t last) override
    {
        enabled.push_back({first, last});
        m_shared.write(QStringLiteral("enable %1").arg(first, 0, 16));
    }
    void DisablePorts(std::uint16_t first, std::uint16_t last) override
    {
        disabled.push_back({first, last});
        m_shared.write(QStringLiteral("disable %1").arg(first, 0, 16));
    }
    void Outport(std::uint16_t address, int value) override
    {
        writes.push_back({address, value});
        m_shared.write(QStringLiteral("out %1 %2").arg(address, 0, 16).arg(value));
    }
    void GetLastState(char *buffer, std::size_t size) override
    {
        const QByteArray s = state.left(qsizetype(size) - 1);
        std::memcpy(buffer, s.constData(), std::size_t(s.size()));
        buffer[s.size()] = '\0';
    }

    std::array<std::uint16_t, 3> addresses{0x378, 0x278, 0};
    bool winNT = false;
    QByteArray state = "success";
    std::vector<std::pair<std::uint16_t, int>> writes;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> enabled, disabled;

  private:
    SharedLog m_shared;
};

class ArswinBridge final : public rotovia::ArswinBridge
{
  public:
    ArswinBridge() = default;
    // With a shared log, ARSWIN starts as not running, as on a machine without it.
    explicit ArswinBridge(QStringList &log)
        : result(PostResult::NotRunning), m_shared(log, QStringLiteral("arswin"))
    {
    }
    PostResult post(std::int32_t value) override
    {
        if (result != PostResult::NotRunning) {
            posts.push_back(value);
            m_shared.write(QString::number(value));
        }
        return result;
    }
    PostResult result = PostResult::Posted;
    std::vector<std::int32_t> posts; // values that reached a running ARSWIN (or whose post failed)

  private:
    SharedLog m_shared;
};

// A Hamlib link that records the commands; ready with the range given.
class HamlibLink final : public rotovia::HamlibLink
{
  public:
    bool isReady() const override { return ready; }
    rotovia::AzimuthRange range() const override { return azRange; }
    void point(double azimuth, Reply done) override
    {
        commands << QStringLiteral("P %1").arg(azimuth);
        replies.push_back(std::move(done));
    }
    std::optional<rotovia::AngleRange> elevationRange() const override { return elRange; }
    void pointAzEl(double azimuth, double elevation, Reply done) override
    {
        commands << QStringLiteral("P %1 %2").arg(azimuth).arg(elevation);
        replies.push_back(std::move(done));
    }
    void stop(Reply done) override
    {
        commands << QStringLiteral("S");
        replies.push_back(std::move(done));
    }
    // Answers the oldest command still unanswered as rotctld would; false when none waits.
    bool answer(int code)
    {
        if (replies.empty())
            return false;
        Reply r = std::move(replies.front());
        replies.pop_front();
        if (r)
            r(code);
        return true;
    }

    bool ready = true;
    rotovia::AzimuthRange azRange{-180, 450};
    std::optional<rotovia::AngleRange> elRange; // none: an azimuth rotator
    QStringList commands;                       // "P <az>", "S"
    std::deque<Reply> replies;
};

// A controller wired to fakes, with the settings file in `dir`.
struct Rig {
    explicit Rig(const QString &dir = QString(), QChar sep = QLatin1Char('.'))
        : controller(state, {io, gs, easy, arswin, &hamlib}, beeper, boxes, dir, sep)
    {
        controller.startUp();
    }
    rotovia::RotoviaState state;
    PortIo io;
    SerialPort gs;
    SerialPort easy;
    ArswinBridge arswin;
    HamlibLink hamlib;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    rotovia::Controller controller;
    rotovia::ControllerSettings &settings() { return state.Settings; }
};

} // namespace fake

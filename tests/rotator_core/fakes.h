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
#include <utility>
#include <vector>

namespace fake {

class SerialPort final : public rotovia::SerialPort {
public:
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
        events << QStringLiteral("open ") + m_device;
        return true;
    }
    rotovia::SerialOpenError lastOpenError() const override { return m_error; }
    void close() override
    {
        if (m_open)
            events << QStringLiteral("close");
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override
    {
        events << QStringLiteral("send ") + QString::fromLatin1(bytes).replace(QLatin1Char('\r'), QLatin1String("<CR>"));
        wire += bytes;
    }

    QStringList events;                 // "open <device>", "send <bytes>", "close"
    QByteArray wire;                    // every byte sent
    QSet<QString> refused;              // devices that do not open
    rotovia::SerialOpenError refusal = rotovia::SerialOpenError::NotFound;

private:
    QString m_device;
    int m_speed = 0;
    bool m_open = false;
    rotovia::SerialOpenError m_error = rotovia::SerialOpenError::None;
};

class PortIo final : public rotovia::PortIo {
public:
    std::uint16_t GetLPTPortAddress(int n) override { return n >= 1 && n <= 3 ? addresses[std::size_t(n - 1)] : 0; }
    bool IsWinNT() override { return winNT; }
    void EnablePorts(std::uint16_t first, std::uint16_t last) override { enabled.push_back({first, last}); }
    void DisablePorts(std::uint16_t first, std::uint16_t last) override { disabled.push_back({first, last}); }
    void Outport(std::uint16_t address, int value) override { writes.push_back({address, value}); }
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
};

class ArswinBridge final : public rotovia::ArswinBridge {
public:
    PostResult post(std::int32_t value) override
    {
        if (result != PostResult::NotRunning)
            posts.push_back(value);
        return result;
    }
    PostResult result = PostResult::Posted;
    std::vector<std::int32_t> posts; // values that reached a running ARSWIN (or whose post failed)
};

// A controller wired to fakes, with the settings file in `dir`.
struct Rig {
    explicit Rig(const QString &dir = QString(), QChar sep = QLatin1Char('.'))
        : controller(state, {io, gs, easy, arswin}, beeper, boxes, dir, sep)
    {
        controller.FormCreate();
    }
    rotovia::RotoviaState state;
    PortIo io;
    SerialPort gs;
    SerialPort easy;
    ArswinBridge arswin;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    rotovia::Controller controller;
    rotovia::ControllerSettings &settings() { return state.Settings; }
};

} // namespace fake

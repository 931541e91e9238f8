#pragma once
// Rotovia put together as main() does, with fakes for its outside world that write every call
// into one shared log, so that tests see the order of what reaches the rotator.

#include "common/effects.h"
#include "rotator/app/rotovia_program.h"
#include "rotator/feed/kartovia_launcher.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace harness {

class LogSerial final : public rotovia::SerialPort {
public:
    LogSerial(QStringList &log, QString name) : m_log(log), m_name(std::move(name)) {}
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
            m_error = rotovia::SerialOpenError::NotFound;
            return false;
        }
        m_open = true;
        m_log << m_name + QStringLiteral(" open ") + m_device;
        return true;
    }
    rotovia::SerialOpenError lastOpenError() const override { return m_error; }
    void close() override
    {
        if (m_open)
            m_log << m_name + QStringLiteral(" close");
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override
    {
        m_log << m_name + QStringLiteral(" send ") +
                     QString::fromLatin1(bytes).replace(QLatin1Char('\r'), QLatin1String("<CR>"));
        wire += bytes;
    }

    QByteArray wire;
    QSet<QString> refused; // devices that do not open

private:
    QStringList &m_log;
    QString m_name;
    QString m_device;
    int m_speed = 0;
    bool m_open = false;
    rotovia::SerialOpenError m_error = rotovia::SerialOpenError::None;
};

class LogPortIo final : public rotovia::PortIo {
public:
    explicit LogPortIo(QStringList &log) : m_log(log) {}
    std::uint16_t GetLPTPortAddress(int n) override
    {
        return n >= 1 && n <= 3 ? addresses[std::size_t(n - 1)] : 0;
    }
    bool IsWinNT() override { return winNT; }
    void EnablePorts(std::uint16_t first, std::uint16_t) override
    {
        m_log << QStringLiteral("io enable %1").arg(first, 0, 16);
    }
    void DisablePorts(std::uint16_t first, std::uint16_t) override
    {
        m_log << QStringLiteral("io disable %1").arg(first, 0, 16);
    }
    void Outport(std::uint16_t address, int value) override
    {
        m_log << QStringLiteral("io out %1 %2").arg(address, 0, 16).arg(value);
    }
    void GetLastState(char *buffer, std::size_t size) override { std::strncpy(buffer, "success", size); }

    std::array<std::uint16_t, 3> addresses{0x378, 0x278, 0};
    bool winNT = false;

private:
    QStringList &m_log;
};

class LogArswin final : public rotovia::ArswinBridge {
public:
    explicit LogArswin(QStringList &log) : m_log(log) {}
    PostResult post(std::int32_t value) override
    {
        if (!running)
            return PostResult::NotRunning;
        m_log << QStringLiteral("arswin %1").arg(value);
        return PostResult::Posted;
    }
    bool running = false;

private:
    QStringList &m_log;
};

class NoKartovia final : public rotovia::KartoviaLauncher {
public:
    bool start() override { return false; }
    bool isRunning() const override { return false; }
};

// One Rotovia. Settings files go to a temporary directory; help pages are looked for in
// programDir (empty unless a test puts pages there).
struct Rig {
    Rig()
    {
        QDir().mkpath(programDir());
        QDir().mkpath(settingsDir());
    }

    QString programDir() const { return tmp.path() + QStringLiteral("/bin"); }
    QString settingsDir() const { return tmp.path() + QStringLiteral("/settings"); }
    QString settingsFile() const { return settingsDir() + QStringLiteral("/Rotovia.ini"); }

    // A settings file for the next start, lines joined with CR LF.
    void writeSettings(const QStringList &lines)
    {
        QFile f(settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    QString readSettings() const
    {
        QFile f(settingsFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // Creates the program as main() does; `dir` overrides the settings directory.
    void start(const QString &dir = QString())
    {
        program = std::make_unique<rotovia::RotoviaProgram>(
            state,
            rotovia::RotoviaProgram::Parts{
                rotovia::RotatorPorts{io, gs, easy, arswin}, launcher, beeper, boxes, programDir(),
                dir.isEmpty() ? settingsDir() : dir, QLatin1Char('.'),
                [] { return QList<rotovia::DetectedSerialPort>{{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")}}; }});
        QObject::connect(program.get(), &rotovia::RotoviaProgram::finished, [this] { ++finished; });
        program->Form1().setUrlOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
    }

    TForm1 &form() { return program->Form1(); }
    TFormInit &init() { return program->FormInit(); }
    rotovia::Controller &model() { return program->Model(); }

    template <typename T = QWidget>
    T *child(QWidget &window, const QString &name)
    {
        T *w = window.findChild<T *>(name);
        if (!w)
            qWarning("no child %s", qPrintable(name));
        return w;
    }
    void click(QWidget &window, const QString &name)
    {
        auto *b = child<QAbstractButton>(window, name);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // What the azimuth feed delivers: the display first, then the entry.
    void feed(const QString &text) { emit program->Feed().valueReceived(text); }

    QTemporaryDir tmp;
    QStringList log;
    LogSerial gs{log, QStringLiteral("gs")};
    LogSerial easy{log, QStringLiteral("easy")};
    LogPortIo io{log};
    LogArswin arswin{log};
    NoKartovia launcher;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    rotovia::RotoviaState state;
    std::unique_ptr<rotovia::RotoviaProgram> program;
    QList<QUrl> openedUrls;
    int finished = 0;
};

} // namespace harness

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia put together as main() does, with the shared fakes of its outside world writing every
// call into one log, so that tests see the order of what reaches the rotator.

#include "common/effects.h"
#include "rotator/app/rotovia_program.h"
#include "rotator/feed/kartovia_launcher.h"
#include "tests/rotator_core/fakes.h"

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

namespace harness
{

class NoKartovia final : public rotovia::KartoviaLauncher
{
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
        // Tests run side by side: none takes the rotator server's default port unless a
        // settings file it writes asks for one.
        state.Settings.ServerPort = 0;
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
            state, rotovia::RotoviaProgram::Parts{
                       rotovia::RotatorPorts{io, gs, easy, arswin}, launcher, beeper, boxes,
                       programDir(), dir.isEmpty() ? settingsDir() : dir, QLatin1Char('.'), [] {
                           return QList<rotovia::DetectedSerialPort>{
                               {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")}};
                       }});
        QObject::connect(program.get(), &rotovia::RotoviaProgram::finished, [this] { ++finished; });
        program->controllerWindow().setUrlOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
    }

    ControllerWindow &form() { return program->controllerWindow(); }
    SetupWindow &init() { return program->setupWindow(); }
    rotovia::Controller &model() { return program->Model(); }

    template <typename T = QWidget> T *child(QWidget &window, const QString &name)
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
    fake::SerialPort gs{log, QStringLiteral("gs")};
    fake::SerialPort easy{log, QStringLiteral("easy")};
    fake::PortIo io{log};
    fake::ArswinBridge arswin{log};
    NoKartovia launcher;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    rotovia::RotoviaState state;
    std::unique_ptr<rotovia::RotoviaProgram> program;
    QList<QUrl> openedUrls;
    int finished = 0;
};

} // namespace harness

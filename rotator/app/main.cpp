// Rotovia: follows the azimuth that Kartovia publishes and turns an antenna rotator to it.

#include "common/locale_separator.h"
#include "common/no_display.h"
#include "common/settings_file.h"
#include "common/widgets/qt_effects.h"
#include "rotator/app/rotovia_program.h"
#include "rotator/feed/process_kartovia_launcher.h"
#include "rotator/io/port_io.h"
#include "rotator/io/qt_serial_port.h"
#include "rotator/io/xcb_arswin_bridge.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Without a display: one clear line and the status 1 instead of Qt's abort.
    const auto application = [&] {
        const kv::NoDisplayGuard guard(QStringLiteral("Rotovia"));
        return std::make_unique<QApplication>(argc, argv);
    }();
    QApplication &app = *application;
    QApplication::setApplicationName(rotovia::ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kartovia.Rotovia"));
    // The program ends only through its exit sequence, never because a window was hidden.
    app.setQuitOnLastWindowClosed(false);

    const QString programDir = QCoreApplication::applicationDirPath();
    const QString settingsDir = kv::settingsDirectory(programDir, QStringLiteral("rotovia"));

    kv::QtBeeper beeper;
    kv::QtMessageBoxes boxes(rotovia::ApplicationTitle);
    const std::unique_ptr<rotovia::PortIo> portIo = rotovia::makePortIo();
    rotovia::QtSerialPortDevice gs232;
    rotovia::QtSerialPortDevice easyComm;
    rotovia::XcbArswinBridge arswin;
    rotovia::ProcessKartoviaLauncher launcher(programDir);

    rotovia::RotoviaState state;
    rotovia::RotoviaProgram program(state, {rotovia::RotatorPorts{*portIo, gs232, easyComm, arswin},
                                            launcher, beeper, boxes, programDir, settingsDir,
                                            kv::systemDecimalSeparator()});
    QObject::connect(&program, &rotovia::RotoviaProgram::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.Show();
    return app.exec();
}

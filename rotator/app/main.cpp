// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia: follows the azimuth that Kartovia publishes and turns an antenna rotator to it.

#include "common/command_line.h"
#include "common/desktop_language.h"
#include "common/locale_separator.h"
#include "common/no_display.h"
#include "common/qt_texts.h"
#include "common/settings_file.h"
#include "common/single_instance.h"
#include "common/version.h"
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
    const kv::ProgramCommandLine commandLine{
        QStringLiteral("Rotovia"),
        QStringLiteral("Turns an antenna rotator to the azimuth chosen in Kartovia (PourSat, "
                       "FODTrack,\nARSWIN, GS-232, EasyComm, Hamlib's rotctld); starts Kartovia "
                       "when it is not\nrunning. Loggers and trackers can drive it over the "
                       "network."),
        QString(),
        QString(),
        QStringLiteral(
            "Other programs turn the antenna through Rotovia's rotator server, which speaks\n"
            "Hamlib's rotctld protocol on 127.0.0.1:4535 by default (SERVER_PORT, SERVER_BIND in\n"
            "Rotovia.ini; rotctl -m 2 -r 127.0.0.1:4535 P 123 0). A command that was not\n"
            "carried out gets Hamlib's error code (RPRT -1, -5, -6, -9, -11), never RPRT 0.\n"
            "With UDP_PORT set, contest loggers' <N1MMRotor> UDP commands turn it too, and the\n"
            "heading goes back to them on UDP port 13010. Kartovia's map reads the heading\n"
            "from the rotator server.\n"),
        {}};
    // --help and --version are answered without a display.
    const kv::CommandLine early = kv::parseCommandLine(commandLine, kv::argumentList(argc, argv),
                                                       kv::ParseStage::BeforeApplication);
    if (early.exitStatus)
        return kv::finishCommandLine(early);

    // Without a display: one clear line and the status 1 instead of Qt's abort.
    const auto application = [&] {
        const kv::NoDisplayGuard guard(QStringLiteral("Rotovia"));
        return std::make_unique<QApplication>(argc, argv);
    }();
    QApplication &app = *application;
    QApplication::setApplicationName(rotovia::ApplicationTitle);
    QApplication::setApplicationVersion(QString::fromLatin1(kv::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kartovia.Rotovia"));
    // The program ends only through its exit sequence, never because a window was hidden.
    app.setQuitOnLastWindowClosed(false);

    // Qt has taken its own options (-platform, -style, …) out of the arguments by now.
    const kv::CommandLine line =
        kv::parseCommandLine(commandLine, app.arguments(), kv::ParseStage::Final);
    if (line.exitStatus)
        return kv::finishCommandLine(line);

    const QString programDir = QCoreApplication::applicationDirPath();
    const QString settingsDir =
        kv::settingsDirectory(programDir, QStringLiteral("rotovia"), line.settingsDir);

    // One Rotovia per user and settings folder: a second start shows the first one's window and
    // ends (it would neither open the server port nor need a second feed).
    kv::SingleInstance single(QStringLiteral("rotovia"), settingsDir);
    if (!single.claim() && single.error().isEmpty() && single.handOver(line.positional))
        return 0;

    kv::QtBeeper beeper;
    kv::QtMessageBoxes boxes(rotovia::ApplicationTitle);
    // The boxes' titles and buttons in Rotovia's language ("Warning" in English), as Kartovia's.
    boxes.followProgramLanguage();
    const std::unique_ptr<rotovia::PortIo> portIo = rotovia::makePortIo();
    rotovia::QtSerialPortDevice gs232;
    rotovia::QtSerialPortDevice easyComm;
    rotovia::XcbArswinBridge arswin;
    rotovia::ProcessKartoviaLauncher launcher(programDir);

    rotovia::RotoviaState state;
    state.FirstStartLanguage = kv::desktopLanguage();
    // Qt's own texts (a text field's menu, standard buttons) follow the windows' language.
    kv::QtTextsInLanguage qtTexts(
        [&state] { return state.Settings.language == rotovia::Language::French; });
    QCoreApplication::installTranslator(&qtTexts);
    rotovia::RotoviaProgram program(state, {rotovia::RotatorPorts{*portIo, gs232, easyComm, arswin},
                                            launcher, beeper, boxes, programDir, settingsDir,
                                            kv::systemDecimalSeparator()});
    QObject::connect(&program, &rotovia::RotoviaProgram::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.Show();
    QObject::connect(&single, &kv::SingleInstance::activated, &app, [&program] {
        QWidget &window = program.controllerWindow();
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    return app.exec();
}

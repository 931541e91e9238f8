// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia: the command-line export first, otherwise the desktop program.

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"
#include "map/app/kartovia_language.h"

#include "common/command_line.h"
#include "common/desktop_language.h"
#include "common/locale_separator.h"
#include "common/no_display.h"
#include "common/qt_texts.h"
#include "common/settings_file.h"
#include "common/single_instance.h"
#include "common/version.h"
#include "common/widgets/qt_effects.h"

#include "map/cli/cli.h"
#include "map/cli/satellite_cli.h"
#include "map/cli/uls_cli.h"
#include "map/core/cty_dat.h"
#include "map/core/geo.h"
#include "map/dialogs/kartovia_persistence.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <memory>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace
{

kv::ProgramCommandLine kartoviaCommandLine()
{
    return {QStringLiteral("Kartovia"),
            QStringLiteral("Azimuthal equidistant world map centred on your station: azimuth and "
                           "distance\nof any point, DX search by call sign, the selected DX's "
                           "azimuth published\nto Rotovia and other programs. The live map "
                           "shows the greyline, the antenna's\nheading and spots from a DX "
                           "cluster and WSJT-X; printable maps go to PNG,\nPDF and SVG."),
            QStringLiteral("LOCATOR"),
            QStringLiteral("QRA locator of 4, 6 or 8 characters (e.g. JN18DU): the map centred "
                           "there is drawn right after start-up."),
            QStringLiteral("Without a window or a display:\n"
                           "  Kartovia --render LOCATOR FILE [export options]\n"
                           "                        Write the map centred on LOCATOR to FILE "
                           "(.bmp, .png, .pdf or .svg).\n"
                           "  Kartovia --render --help\n"
                           "                        List the export options.\n"
                           "  Kartovia --bearing FROM [CALL|LOCATOR ...]\n"
                           "                        From the locator FROM, one line per call "
                           "or locator\n"
                           "                        (standard input when none is given): "
                           "country, place,\n"
                           "                        latitude, longitude, azimuth, distance "
                           "in km.\n"
                           "  Kartovia --passes FILE SATELLITE --from LOCATOR [--hours N]\n"
                           "                        A satellite's passes over the station, from "
                           "its elements in FILE.\n"
                           "  Kartovia --look FILE SATELLITE --from LOCATOR --at TIME\n"
                           "                        Its azimuth, elevation, range and range rate.\n"
                           "  Kartovia --passes --help\n"
                           "                        List the satellite options.\n")};
}

// A Kartovia that Rotovia started (minimised, KARTOVIA_COMPANION_OF=<its pid>) ends with that
// Rotovia, in the orderly way of a logout (settings written), unless the operator has used it
// (a key or a click in one of its windows), restored it from its minimised state or started it
// again: then it is the operator's and stays.
class CompanionEnd : public QObject
{
  public:
    explicit CompanionEnd(qint64 rotoviaPid) : m_pid(rotoviaPid)
    {
        m_watch.setInterval(1000);
        connect(&m_watch, &QTimer::timeout, this, [this] {
            if (m_taken || ::kill(pid_t(m_pid), 0) == 0 || errno != ESRCH)
                return;
            m_watch.stop();
            ::kill(::getpid(), SIGTERM); // the end of a logout: settings written, link closed
        });
        m_watch.start();
        qApp->installEventFilter(this);
    }
    void takenByOperator()
    {
        m_taken = true;
        m_watch.stop();
        qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) {
            takenByOperator();
        } else if (t == QEvent::WindowStateChange && watched->isWidgetType()) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            const auto *widget = static_cast<QWidget *>(watched);
            if (change->oldState().testFlag(Qt::WindowMinimized) && !widget->isMinimized())
                takenByOperator();
        }
        return false;
    }

  private:
    qint64 m_pid;
    QTimer m_watch;
    bool m_taken = false;
};

} // namespace

int main(int argc, char **argv)
{
    const kv::ProgramCommandLine commandLine = kartoviaCommandLine();
    const QStringList arguments = kv::argumentList(argc, argv);
    // The export, the bearings and the satellites have a command line of their own; everything
    // else is answered here first, without a display when it is --help or --version.
    if (!arguments.contains(QLatin1String("--render")) &&
        !arguments.contains(QLatin1String("--bearing")) &&
        !kartovia::cli::isSatelliteCommand(arguments.mid(1)) &&
        !kartovia::cli::isUlsImport(arguments.mid(1))) {
        const kv::CommandLine early =
            kv::parseCommandLine(commandLine, arguments, kv::ParseStage::BeforeApplication);
        if (early.exitStatus)
            return kv::finishCommandLine(early);
    }
    if (std::optional<int> status = kartovia::cli::run(argc, argv))
        return *status;

    // Without a display: one clear line and the status 1 instead of Qt's abort.
    const auto application = [&] {
        const kv::NoDisplayGuard guard(QStringLiteral("Kartovia"));
        return std::make_unique<QApplication>(argc, argv);
    }();
    QApplication &app = *application;
    // The live map needs the vector world at its first paint: it is read while the windows are
    // being built.
    const kartovia::VectorWorldPreload worldPreload;
    QApplication::setApplicationName(QStringLiteral("Kartovia"));
    QApplication::setApplicationVersion(QString::fromLatin1(kv::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kartovia.Kartovia"));
    // The program ends only through a window's close or the save dialog, never because every
    // window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt has taken its own options (-platform, -style, …) out of the arguments by now.
    const kv::CommandLine line =
        kv::parseCommandLine(commandLine, app.arguments(), kv::ParseStage::Final);
    if (line.exitStatus)
        return kv::finishCommandLine(line);

    // One Kartovia per user and settings folder: a second start hands its locator to the first,
    // which shows its window, and ends.
    kv::SingleInstance single(QStringLiteral("kartovia"),
                              kv::settingsDirectory(QCoreApplication::applicationDirPath(),
                                                    QStringLiteral("kartovia"), line.settingsDir));
    if (!single.claim() && single.error().isEmpty() && single.handOver(line.positional))
        return 0;

    kv::QtBeeper beeper;
    kv::QtMessageBoxes boxes(QStringLiteral("Kartovia"));
    kartovia::DesktopHelpOpener help;
    kartovia::KartoviaProgram program(
        {beeper, boxes, help, QCoreApplication::applicationDirPath(), kv::systemDecimalSeparator(),
         kartovia::endKartovia, QStringLiteral("Kartovia"), line.settingsDir,
         kv::settingsDirectory(QCoreApplication::applicationDirPath(), QStringLiteral("kartovia"),
                               line.settingsDir)});
    program.state.FirstStartLanguage = kv::desktopLanguage();
    // The boxes speak the windows' language: English once English is chosen, French otherwise.
    boxes.followProgramLanguage();
    // Qt's own texts (the file chooser, a text field's menu) follow the same language.
    kv::QtTextsInLanguage qtTexts(
        [&program] { return kartovia::languageOf(program.state) == kv::Language::French; });
    QCoreApplication::installTranslator(&qtTexts);

    // An operator's fresh cty.dat in the settings folder, else the system's copy.
    program.services.countryFiles = kartovia::ctyDatSearchPaths(kv::settingsDirectory(
        QCoreApplication::applicationDirPath(), QStringLiteral("kartovia"), line.settingsDir));

    // The settings file, the save dialog and the My DX editor plug in before the windows exist.
    kartovia::installKartoviaDialogsAndSettings(program);

    program.createWindows(line.positional);
    if (kartovia::kartoviaEnded())
        return 0; // a signal ended the program while its windows were being created
    const bool minimized = qEnvironmentVariable("KARTOVIA_START_MINIMIZED") == QLatin1String("1");
    program.showFirstWindow(minimized);
    std::unique_ptr<CompanionEnd> companion;
    bool pidOk = false;
    const qint64 rotoviaPid = qEnvironmentVariable("KARTOVIA_COMPANION_OF").toLongLong(&pidOk);
    if (minimized && pidOk && rotoviaPid > 1)
        companion = std::make_unique<CompanionEnd>(rotoviaPid);
    QObject::connect(&single, &kv::SingleInstance::activated, &app,
                     [&program, &companion](const QStringList &arguments) {
                         if (companion)
                             companion->takenByOperator();
                         kartovia::GeneratorWindow &generator = *program.generator;
                         long double lat = 0;
                         long double lon = 0;
                         if (!arguments.isEmpty() &&
                             kartovia::LocatorToPosition(arguments.first().toUpper(), lat, lon)) {
                             generator.locatorEdit->setText(arguments.first());
                             generator.viewClicked(); // the live map at that locator
                         }
                         QWidget *window = program.azimuth && program.azimuth->isVisible()
                                               ? static_cast<QWidget *>(program.azimuth.get())
                                               : static_cast<QWidget *>(&generator);
                         window->showNormal();
                         window->raise();
                         window->activateWindow();
                     });
    return app.exec();
}

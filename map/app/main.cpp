// Kartovia: the command-line export first, otherwise the desktop program.

#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"

#include "common/locale_separator.h"
#include "common/no_display.h"
#include "common/settings_file.h"
#include "common/widgets/qt_effects.h"

#include "map/cli/cli.h"
#include "map/core/cty_dat.h"
#include "map/dialogs/kartovia_persistence.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    if (std::optional<int> status = kartovia::cli::run(argc, argv))
        return *status;
    // Without a display: one clear line and the status 1 instead of Qt's abort.
    const auto application = [&] {
        const kv::NoDisplayGuard guard(QStringLiteral("Kartovia"));
        return std::make_unique<QApplication>(argc, argv);
    }();
    QApplication &app = *application;
    QApplication::setApplicationName(QStringLiteral("Kartovia"));
    // The program ends only through a window's close or the save dialog, never because every
    // window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    kv::QtBeeper beeper;
    kv::QtMessageBoxes boxes(QStringLiteral("Kartovia"));
    kartovia::DesktopHelpOpener help;
    kartovia::KartoviaProgram program({beeper, boxes, help, QCoreApplication::applicationDirPath(),
                                       kv::systemDecimalSeparator(), kartovia::endKartovia,
                                       QStringLiteral("Kartovia")});

    // An operator's fresh cty.dat in the settings folder, else the system's copy.
    program.services.countryFiles = kartovia::ctyDatSearchPaths(
        kv::settingsDirectory(QCoreApplication::applicationDirPath(), QStringLiteral("kartovia")));

    // The settings file, the save dialog and the My DX editor plug in before the windows exist.
    kartovia::installKartoviaDialogsAndSettings(program);

    program.createWindows(app.arguments().mid(1));
    if (kartovia::kartoviaEnded())
        return 0; // a signal ended the program while its windows were being created
    program.showFirstWindow(qEnvironmentVariable("KARTOVIA_START_MINIMIZED") == QLatin1String("1"));
    return app.exec();
}

#include "map/app/kartovia_app.h"

#include "map/app/UnitAzimut.h"
#include "map/app/UnitCarte.h"

#include <QDesktopServices>
#include <QUrl>

namespace kartovia {

bool DesktopHelpOpener::open(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

KartoviaProgram::KartoviaProgram(KartoviaServices services_) : services(std::move(services_)) {}

void KartoviaProgram::createWindows(const QStringList &args)
{
    // 1. The generator: the main window; it reads the settings (hooks.ReadSettings) and the
    //    command-line locator.
    carte = std::make_unique<TFormCarte>(state, services, hooks, args);
    // 2. The azimuth window: remembered geometry, the saved map, the DX working list, the link.
    azimut = std::make_unique<TFormAzimut>(state, services, hooks, *carte);
    carte->setAzimut(azimut.get());
    // 3. The save dialog, 4. the My DX editor.
    for (const auto &create : createLaterWindows)
        create(*this);
}

KartoviaProgram::~KartoviaProgram()
{
    laterWindows.clear();
    if (carte)
        carte->setAzimut(nullptr);
    azimut.reset();
}

void KartoviaProgram::showFirstWindow(bool minimized)
{
    if (minimized) {
        carte->setAttribute(Qt::WA_ShowWithoutActivating);
        carte->showMinimized();
    } else {
        carte->show();
    }
}

} // namespace kartovia

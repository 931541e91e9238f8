// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/kartovia_app.h"

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/vector/world_vector.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace kartovia
{

namespace
{
bool g_ended = false;
} // namespace

void endKartovia()
{
    g_ended = true;
    QCoreApplication::exit(0);
}

bool kartoviaEnded()
{
    return g_ended;
}

VectorWorldPreload::VectorWorldPreload() : m_thread([] { builtInVectorWorld(); }) {}

VectorWorldPreload::~VectorWorldPreload()
{
    m_thread.join();
}

bool DesktopHelpOpener::open(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

KartoviaProgram::KartoviaProgram(KartoviaServices services_) : services(std::move(services_)) {}

void KartoviaProgram::createWindows(const QStringList &args)
{
    // 1. The generator: the main window; it reads the settings (hooks.ReadSettings) and the
    //    command-line locator.
    generator = std::make_unique<GeneratorWindow>(state, services, hooks, args);
    // 2. The azimuth window: remembered geometry, the saved map, the DX working list, the link.
    azimuth = std::make_unique<AzimuthWindow>(state, services, hooks, *generator);
    generator->setAzimuthWindow(azimuth.get());
    // 3. The save dialog, 4. the My DX editor.
    for (const auto &create : createLaterWindows)
        create(*this);
}

KartoviaProgram::~KartoviaProgram()
{
    laterWindows.clear();
    if (generator)
        generator->setAzimuthWindow(nullptr);
    azimuth.reset();
}

void KartoviaProgram::showFirstWindow(bool minimized)
{
    if (minimized) {
        generator->setAttribute(Qt::WA_ShowWithoutActivating);
        generator->showMinimized();
    } else {
        generator->show();
    }
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's start-up: the shared state, the effects and the windows, created once and in order.
// The generator reads the settings while it is created, and each later window consumes at its
// creation what the earlier ones prepared.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kartovia
{

class AzimuthWindow;
class GeneratorWindow;

// Opens help pages with the desktop's browser.
// Ends the running program: every event loop returns, the windows are left as they are.
// QCoreApplication::quit() would not do: it first asks every visible window to close, which runs
// the azimuth window's close handler and its question again, and a refused close cancels it.
void endKartovia();
// Whether endKartovia() ran: an end asked for before the main event loop started (a signal while
// the start-up error box was open) must keep main() from entering it.
bool kartoviaEnded();

// Reads the built-in vector world (about 0.1 s of CPU) on a thread of its own while the program
// builds its windows, so that the live map's first drawing finds it ready instead of reading it
// inside its first paint. Whoever needs the world before then waits for it (the world is read
// once, whichever thread asks first). The destructor waits for the thread: the world is never
// left half-read when the program ends.
class VectorWorldPreload
{
  public:
    VectorWorldPreload();
    ~VectorWorldPreload();
    VectorWorldPreload(const VectorWorldPreload &) = delete;
    VectorWorldPreload &operator=(const VectorWorldPreload &) = delete;

  private:
    std::thread m_thread;
};

class DesktopHelpOpener final : public HelpOpener
{
  public:
    bool open(const QString &path) override;
};

// Start-up order:
//   1. main() fills `state` (SettingsFileExisted before any window exists), `hooks` (settings
//      reader and writer, save dialog, My DX editor) and `createLaterWindows`;
//   2. createWindows(): the generator (reads the settings through hooks.ReadSettings, then the
//      command-line locator), the azimuth window, then each of createLaterWindows in order: the
//      save dialog SaveMapDialog, then the My DX editor MyDxEditor (which loads state.MemoDX);
//   3. showFirstWindow().
class KartoviaProgram
{
  public:
    explicit KartoviaProgram(KartoviaServices services);
    ~KartoviaProgram();

    // args: the program's arguments without the program name.
    void createWindows(const QStringList &args);

    // Shows the generator window, minimised and without taking the focus when `minimized`
    // (how Rotovia starts Kartovia).
    void showFirstWindow(bool minimized);

    KartoviaState state;
    KartoviaServices services;
    KartoviaHooks hooks;
    std::unique_ptr<GeneratorWindow> generator;
    std::unique_ptr<AzimuthWindow> azimuth;
    // Windows created after the azimuth window, in order: the save dialog, the My DX editor.
    // Each may park its window in `laterWindows`, which lives as long as the program.
    std::vector<std::function<void(KartoviaProgram &)>> createLaterWindows;
    std::vector<std::unique_ptr<QWidget>> laterWindows;
};

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes Kartovia remember: the settings file read inside the generator's creation and
// written at the end, the save dialog, the My DX editor, and an orderly end when the desktop
// asks (SIGTERM at shutdown, SIGHUP at logout, SIGINT from Ctrl+C in a terminal).

namespace kartovia
{

class KartoviaProgram;

// Plugs all of it into a program whose windows are not created yet: records whether the
// settings file exists, sets the program's hooks and appends the creators of the save dialog
// and the My DX editor (in that order) to program.createLaterWindows. The settings file lives in
// kv::settingsDirectory(program.services.programDir, "kartovia", program.services.settingsDir).
void installKartoviaDialogsAndSettings(KartoviaProgram &program);

} // namespace kartovia

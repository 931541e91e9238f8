// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program keeps its settings file, and how the file is replaced without ever leaving a
// moment without settings.

#include <QByteArray>
#include <QString>

namespace kv
{

// What decides where a settings file lives.
struct SettingsPlace {
    QString chosenDir;       // --settings-dir on the command line; empty when not given
    QString environmentDir;  // $KV_SETTINGS_DIR (tests, end-to-end runs); empty when unset
    QString programDir;      // the directory of the running executable
    QString installedBinDir; // <install prefix>/bin of this build
    QString configDir;       // $XDG_CONFIG_HOME/<program>
};

// The first that applies: the chosen directory; the environment's; the user's configuration
// folder for an installed program (its directory is the install prefix's bin, even when it could
// write there, as root can); the program's own directory when it is writable (the build tree, an
// unpacked portable copy); the user's configuration folder.
QString chooseSettingsDirectory(const SettingsPlace &place);

// chooseSettingsDirectory() with the environment, the install prefix of this build and
// $XDG_CONFIG_HOME/<appDirName>/ (created on first write).
QString settingsDirectory(const QString &programDir, const QString &appDirName,
                          const QString &chosenDir = QString());

struct WriteResult {
    bool ok = false;
    QString error; // reason, for the user, when !ok
};

// The mode a settings file is created with; the process umask is taken off it.
inline constexpr unsigned kSettingsFileMode = 0444;

// Writes `bytes` to `tempName` in `dir` (replacing a read-only leftover), flushes it to disk and
// renames it over `finalName` in one step. The temporary file is created read-only (no write
// bits) with the permissions the umask allows, so the settings file has its final mode from the
// moment it exists under its name. On failure the old final file is untouched and no temporary
// file is left behind.
// True when a settings file could be written in `dir` now: tried with a temporary file (and the
// folders missing on the way), all removed again at once.
bool settingsFolderWritable(const QString &dir);

// One line for stderr when the settings could not be written at an end by signal (no box may
// wait then): "<program>: <path> could not be written: <reason>".
void reportUnwrittenSettings(const QString &program, const QString &path, const QString &reason);

WriteResult replaceFileAtomically(const QString &dir, const QString &tempName,
                                  const QString &finalName, const QByteArray &bytes);

} // namespace kv

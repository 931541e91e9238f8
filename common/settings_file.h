#pragma once
// Where a program keeps its settings file, and how the file is replaced without ever leaving a
// moment without settings.

#include <QByteArray>
#include <QString>

namespace kv
{

// The directory for a settings file: the program's own directory when it is writable (a portable
// install or the build tree), otherwise $XDG_CONFIG_HOME/<appDirName>/ (created on first write).
// The environment variable KV_SETTINGS_DIR, when set, overrides both (tests, end-to-end runs).
QString settingsDirectory(const QString &programDir, const QString &appDirName);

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
WriteResult replaceFileAtomically(const QString &dir, const QString &tempName,
                                  const QString &finalName, const QByteArray &bytes);

} // namespace kv

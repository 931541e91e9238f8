// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the real map program. It looks for the executable "Kartovia" in Rotovia's own directory
// first, then along PATH, and starts it detached with the environment variable
// KARTOVIA_START_MINIMIZED=1, which tells Kartovia to come up minimised and without taking the
// focus (its first argument stays free for a locator), and KARTOVIA_COMPANION_OF=<Rotovia's pid>,
// which tells Kartovia to end with this Rotovia unless the operator has used or shown it. The
// started process is remembered by pid and start time, so that isRunning() is not fooled by a
// reused pid.

#include "rotator/feed/kartovia_launcher.h"

#include <QString>

namespace rotovia
{

inline constexpr char kStartMinimizedVariable[] = "KARTOVIA_START_MINIMIZED";
inline constexpr char kCompanionVariable[] = "KARTOVIA_COMPANION_OF";

class ProcessKartoviaLauncher final : public KartoviaLauncher
{
  public:
    // `programDir`: searched first; Rotovia passes QCoreApplication::applicationDirPath().
    explicit ProcessKartoviaLauncher(QString programDir,
                                     QString programName = QStringLiteral("Kartovia"));

    bool start() override;
    bool isRunning() const override;

    // The executable that start() would run: <programDir>/<name> when it is an executable file,
    // else the first one along PATH; empty when there is none.
    QString findProgram() const;
    // Process id of the program started last; 0 before the first start.
    qint64 pid() const { return m_pid; }

  private:
    QString m_dir;
    QString m_name;
    qint64 m_pid = 0;
    quint64 m_startTime = 0; // clock ticks after boot, from /proc/<pid>/stat
};

} // namespace rotovia

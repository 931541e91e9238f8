// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's satellite commands, without any window or display:
//   Kartovia --passes FILE SATELLITE --from LOCATOR [--start TIME] [--hours N] [--horizon DEG]
//   Kartovia --look FILE SATELLITE --from LOCATOR --at TIME
//   Kartovia --passes --help

#include <QStringList>
#include <QTextStream>

namespace kartovia::cli
{

// Whether the arguments are one of the satellite commands (they begin with --passes or --look).
bool isSatelliteCommand(const QStringList &arguments);

// Runs it; returns the exit status: 0 done, 1 the file could not be read, the satellite is not
// in it or its elements give no position, 2 bad arguments.
int runSatellite(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace kartovia::cli

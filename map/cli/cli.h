// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's command line beyond the locator of the windows:
//   Kartovia --render LOCATOR FILE [--axes] [--circles]   writes the map without any window
//   Kartovia --bearing FROM [CALL|LOCATOR ...]            azimuth and distance of each entry
//   Kartovia --help                                        explains the command line

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kartovia::cli
{

// Resource path of the 796 x 510 world picture.
inline constexpr const char *kWorldResource = ":/kartovia/world.bmp";

// Exit statuses of the export.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1; // also: the world picture is missing or unreadable,
                                           // and for --bearing: an entry was not pointed
inline constexpr int kExitBadArguments = 2;

// std::nullopt when the arguments hold none of --render, --bearing and --help: the windows start as
// usual (a locator as first parameter). Otherwise does the job and returns the exit status. Needs
// no display: without an application object it creates a QGuiApplication for the fonts, on the
// "offscreen" platform unless QT_QPA_PLATFORM says otherwise.
std::optional<int> run(int argc, char **argv);

// The same on already split arguments (without the program name), writing to the given streams.
// Rendering needs a QGuiApplication to exist.
std::optional<int> run(const QStringList &arguments, QTextStream &out, QTextStream &err);
// The same with the standard input of --bearing given.
std::optional<int> run(const QStringList &arguments, QTextStream &in, QTextStream &out,
                       QTextStream &err);

} // namespace kartovia::cli

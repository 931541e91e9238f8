// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options both programs share: --help, --version and --settings-dir DIR, parsed with
// QCommandLineParser.
//
// A GUI program meets its command line twice. Before the application object exists (and so
// without a display) it answers --help and --version and rejects an option that lacks its value.
// Once QApplication has taken out its own options (-platform, -style, …), the rest is parsed for
// good: the settings directory, the positional arguments, and unknown options, which end the
// program with status 2. Positional arguments are handed on unchecked.

#include <QString>
#include <QStringList>

#include <optional>

namespace kv
{

struct ProgramCommandLine {
    QString name;        // "Kartovia": the usage line and the --version answer
    QString description; // the paragraph under the usage line
    // The positional argument shown in the help (empty name: none is shown).
    QString positionalName;
    QString positionalDescription;
    QString extraHelp; // appended to --help after the options
};

struct CommandLine {
    // Set when the program ends here: print `out` to stdout and `err` to stderr, exit with it.
    std::optional<int> exitStatus;
    QString out;
    QString err;
    QString settingsDir; // absolute; empty when --settings-dir was not given
    QStringList positional;
};

enum class ParseStage {
    BeforeApplication, // arguments straight from argv, Qt's own options still among them
    Final,             // QCoreApplication::arguments(), Qt's options taken out
};

inline constexpr int kExitBadCommandLine = 2;

// `arguments` starts with the program path, as argv does.
CommandLine parseCommandLine(const ProgramCommandLine &program, const QStringList &arguments,
                             ParseStage stage);

// argv as a list of strings (local 8-bit decoding, as QCoreApplication does).
QStringList argumentList(int argc, char **argv);

// Writes out/err of an ending command line to stdout/stderr and returns its exit status.
int finishCommandLine(const CommandLine &line);

} // namespace kv

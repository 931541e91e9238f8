// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options both programs share: --help, --version and --settings-dir DIR, parsed with
// QCommandLineParser.
//
// A GUI program meets its command line before the application object exists, so without a
// display: Qt's own options (-platform, -style, …) are set aside for QApplication, and the rest
// is parsed for good: --help and --version are answered, and an unknown option, an option
// without its value or an argument too many end the program with status 2. Once QApplication has
// taken its options out, the same parse runs on what is left (ParseStage::Final).

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv
{

struct ProgramCommandLine {
    QString name;        // "Kartovia": the usage line and the --version answer
    QString description; // the paragraph under the usage line
    // The one positional argument the program takes (empty name: it takes none).
    QString positionalName;
    QString positionalDescription;
    QString extraHelp; // appended to --help after the options
    // The program's own options besides --help, --version and --settings-dir; --help lists them.
    QList<QCommandLineOption> options;
};

struct CommandLine {
    // Set when the program ends here: print `out` to stdout and `err` to stderr, exit with it.
    std::optional<int> exitStatus;
    QString out;
    QString err;
    QString settingsDir; // absolute; empty when --settings-dir was not given
    QStringList positional;
    // The program's own options that were given, by their first name, with their values (empty
    // for an option that takes none).
    QHash<QString, QString> options;
};

enum class ParseStage {
    BeforeApplication, // arguments straight from argv: Qt's own options are set aside first
    Final,             // QCoreApplication::arguments(), Qt's options taken out already
};

inline constexpr int kExitBadCommandLine = 2;

// `arguments` starts with the program path, as argv does.
CommandLine parseCommandLine(const ProgramCommandLine &program, const QStringList &arguments,
                             ParseStage stage);

// `arguments` without the options that Qt's application object takes for itself (with one or two
// dashes; a value as the next argument or after "=").
QStringList withoutQtOptions(const QStringList &arguments);

// argv as a list of strings (local 8-bit decoding, as QCoreApplication does).
QStringList argumentList(int argc, char **argv);

// Writes out/err of an ending command line to stdout/stderr and returns its exit status.
int finishCommandLine(const CommandLine &line);

} // namespace kv

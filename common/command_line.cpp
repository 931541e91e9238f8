// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/command_line.h"

#include "common/version.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace kv
{

namespace
{

// Kept in one constant because parseCommandLine registers the option under it; the refusal of an
// empty directory spells the name out in its own message.
const QString kSettingsDirName = QStringLiteral("settings-dir");

// Takes the parser's help text apart into lines, replaces only the first, the usage line, and
// joins the rest unchanged.
QString helpText(const ProgramCommandLine &program, const QCommandLineParser &parser)
{
    // The parser's usage line names the executable by its path (or not at all before the
    // application exists); ours always says the program's name.
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    if (!lines.isEmpty()) {
        lines[0] = QStringLiteral("Usage: %1 [options]").arg(program.name);
        if (!program.positionalName.isEmpty())
            lines[0] += QStringLiteral(" [%1]").arg(program.positionalName);
    }
    QString text = lines.join(QLatin1Char('\n'));
    // Ending the text with a newline first makes the newline put before extraHelp a blank line
    // between the options and the extra paragraph.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    if (!program.extraHelp.isEmpty())
        text += QLatin1Char('\n') + program.extraHelp;
    return text;
}

// Builds the result of a refused command line: only err and the status are filled, so
// finishCommandLine writes nothing to stdout.
CommandLine badCommandLine(const ProgramCommandLine &program, const QString &reason)
{
    CommandLine line;
    line.exitStatus = kExitBadCommandLine;
    // Both values go into one arg() call, which substitutes them in a single pass: a "%1" or "%2"
    // the user typed, quoted in the reason, stays as typed.
    line.err = QStringLiteral("%1: %2\nTry \"%1 --help\".\n").arg(program.name, reason);
    return line;
}

// Qt's own options (QGuiApplication, QApplication and the xcb plugin), which QApplication takes
// out of the arguments before we see them.
const QStringList kQtOptionsWithValue = {QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("title"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("session"),
                                         QStringLiteral("display"),
                                         QStringLiteral("name"),
                                         QStringLiteral("visual"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                              QStringLiteral("nograb"),  QStringLiteral("dograb"),
                              QStringLiteral("sync"),    QStringLiteral("testability")};
// Taken only in the form -name=value.
const QStringList kQtOptionsWithEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                          QStringLiteral("qmljsdebugger")};

} // namespace

// Walks the list once and keeps the order: {"prog", "-platform", "offscreen", "--help"} becomes
// {"prog", "--help"}.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program path is kept whatever it looks like, since the parser skips the first entry.
        // Words without a dash are positional arguments or values of the program's own options.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        // The "--" itself is kept too, so that the parser also treats what follows as positional,
        // even a word such as "-style".
        if (argument == QLatin1String("--")) { // the end of the options
            kept << arguments.mid(i);
            break;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // For "-style=Fusion", equals is 5 and the part before it, "style", is in the list. A name
        // outside that list, as in "-platform=xcb", matches none of the three lists and stays for
        // the parser.
        if (equals > 0 && kQtOptionsWithEquals.contains(name.left(equals)))
            continue;
        if (kQtFlags.contains(name))
            continue;
        // The value goes with its option, even when it starts with a dash. As the last argument
        // the option has no value to skip, so it is kept and left to the parser.
        if (kQtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

// Answers in a fixed order: help, version, parse errors, then the values. An unset exitStatus in
// the result means the program goes on. Nothing is printed here; finishCommandLine does that.
CommandLine parseCommandLine(const ProgramCommandLine &program, const QStringList &arguments,
                             ParseStage stage)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(program.description);
    // This also registers --help-all, which is asked for by name below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption settingsDirOption(
        kSettingsDirName,
        QStringLiteral("Read and write the settings file in DIR (created when needed) instead of "
                       "the usual place."),
        QStringLiteral("DIR"));
    parser.addOption(settingsDirOption);
    for (const QCommandLineOption &option : program.options)
        parser.addOption(option);
    if (!program.positionalName.isEmpty())
        parser.addPositionalArgument(program.positionalName, program.positionalDescription,
                                     QStringLiteral("[%1]").arg(program.positionalName));

    // parse() only records errors, where process() would print and exit by itself. It reads on
    // past an unknown option, so "--bogus --help" still finds the help option set.
    const bool parsed = parser.parse(
        stage == ParseStage::BeforeApplication ? withoutQtOptions(arguments) : arguments);
    // Help and version win over everything else, errors included, as usual on the command line.
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(helpOption) || helpAll) {
        CommandLine line;
        line.exitStatus = 0;
        line.out = helpText(program, parser);
        if (helpAll)
            line.out += QStringLiteral(
                "\nQt's own options, taken before the others:\n"
                "  -platform NAME        Window system plugin: xcb, wayland, offscreen, ...\n"
                "  -display DISPLAY      X display to use (xcb).\n"
                "  -style NAME           Widget style (e.g. Fusion).\n"
                "  -geometry WxH+X+Y     Place and size of the first window (xcb).\n"
                "  -reverse              Right-to-left layout.\n");
        return line;
    }
    if (parser.isSet(versionOption)) {
        CommandLine line;
        line.exitStatus = 0;
        line.out = QStringLiteral("%1 %2\n").arg(program.name, QLatin1String(kVersion));
        return line;
    }
    if (!parsed)
        return badCommandLine(program, parser.errorText());

    CommandLine line;
    // The parser accepts "--settings-dir=" as an option with an empty value. It is refused here
    // because an empty settingsDir means that the option was not given.
    if (parser.isSet(settingsDirOption)) {
        const QString dir = parser.value(settingsDirOption);
        if (dir.isEmpty())
            return badCommandLine(program, QStringLiteral("--settings-dir needs a directory"));
        // A relative path is resolved against the current directory at this moment, so a later
        // change of directory does not move it: "../cfg/" from /home/u gives "/home/cfg".
        line.settingsDir = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    }
    // An option declared with the names "s" and "size" is stored under "s", whichever was typed. A
    // flag is stored with an empty value, so its presence in the hash is what counts. Of a
    // repeated option, the last value is kept.
    for (const QCommandLineOption &option : program.options)
        if (parser.isSet(option))
            line.options.insert(option.names().constFirst(),
                                option.valueName().isEmpty() ? QString() : parser.value(option));
    // The program takes its one positional argument as it is (Kartovia ignores a locator it
    // cannot read, without a message); a second one, or any for a program that takes none, is a
    // mistake worth saying before a window opens.
    line.positional = parser.positionalArguments();
    // The number allowed is also the index of the first argument too many: with one allowed, "JN18
    // FN42" names FN42 in the message.
    const qsizetype allowed = program.positionalName.isEmpty() ? 0 : 1;
    if (line.positional.size() > allowed)
        return badCommandLine(
            program, QStringLiteral("Unexpected argument '%1'.").arg(line.positional.at(allowed)));
    return line;
}

// Entry 0, the program path, is included, as parseCommandLine expects.
QStringList argumentList(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// Without an exit status the result is 0, the same as for success, so callers test exitStatus
// before they end the program.
int finishCommandLine(const CommandLine &line)
{
    if (!line.out.isEmpty())
        std::fputs(line.out.toLocal8Bit().constData(), stdout);
    if (!line.err.isEmpty())
        std::fputs(line.err.toLocal8Bit().constData(), stderr);
    // Output to a pipe or a file is buffered; flushing puts it out before the caller exits.
    std::fflush(stdout);
    return line.exitStatus.value_or(0);
}

} // namespace kv

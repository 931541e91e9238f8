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

const QString kSettingsDirName = QStringLiteral("settings-dir");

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
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    if (!program.extraHelp.isEmpty())
        text += QLatin1Char('\n') + program.extraHelp;
    return text;
}

CommandLine badCommandLine(const ProgramCommandLine &program, const QString &reason)
{
    CommandLine line;
    line.exitStatus = kExitBadCommandLine;
    line.err = QStringLiteral("%1: %2\nTry \"%1 --help\".\n").arg(program.name, reason);
    return line;
}

} // namespace

CommandLine parseCommandLine(const ProgramCommandLine &program, const QStringList &arguments,
                             ParseStage stage)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(program.description);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption settingsDirOption(
        kSettingsDirName,
        QStringLiteral("Read and write the settings file in DIR (created when needed) instead of "
                       "the usual place."),
        QStringLiteral("DIR"));
    parser.addOption(settingsDirOption);
    if (!program.positionalName.isEmpty())
        parser.addPositionalArgument(program.positionalName, program.positionalDescription,
                                     QStringLiteral("[%1]").arg(program.positionalName));

    const bool parsed = parser.parse(arguments);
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
    // Before the application, unknown options may be Qt's own; only a missing value is certain.
    if (!parsed && (stage == ParseStage::Final || parser.unknownOptionNames().isEmpty()))
        return badCommandLine(program, parser.errorText());

    CommandLine line;
    if (stage == ParseStage::BeforeApplication)
        return line;
    if (parser.isSet(settingsDirOption)) {
        const QString dir = parser.value(settingsDirOption);
        if (dir.isEmpty())
            return badCommandLine(program, QStringLiteral("--settings-dir needs a directory"));
        line.settingsDir = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    }
    // Positional arguments go to the program as they are: Kartovia takes a locator from the
    // first and ignores what it cannot use, without a message.
    line.positional = parser.positionalArguments();
    return line;
}

QStringList argumentList(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

int finishCommandLine(const CommandLine &line)
{
    if (!line.out.isEmpty())
        std::fputs(line.out.toLocal8Bit().constData(), stdout);
    if (!line.err.isEmpty())
        std::fputs(line.err.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return line.exitStatus.value_or(0);
}

} // namespace kv

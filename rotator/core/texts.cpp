// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/texts.h"

#include "common/program_translator.h"
#include "common/version.h"

#include <QCoreApplication>

namespace rotovia
{

namespace
{

// `source` as it is marked below, in the language in force.
QString tr(const char *source)
{
    return QCoreApplication::translate("rotovia::Texts", source);
}

// Every text, made by `say`: the language in force, or the English of the source.
RotoviaTexts makeTexts(QString (*say)(const char *))
{
    RotoviaTexts t;
    t.quitAction = say(QT_TRANSLATE_NOOP("rotovia::Texts", "&Quit"));
    t.languageMenu = say(QT_TRANSLATE_NOOP("rotovia::Texts", "&Language"));
    t.aboutAction = say(QT_TRANSLATE_NOOP("rotovia::Texts", "&About Rotovia"));
    t.helpAction = say(QT_TRANSLATE_NOOP("rotovia::Texts", "&Help"));
    t.HelpFile = say(QT_TRANSLATE_NOOP("rotovia::Texts", "Rotovia_EN.html"));
    t.SettingsWriteError = say(QT_TRANSLATE_NOOP("rotovia::Texts", "Can't create Rotovia.ini"));
    t.ArswinNotRunning = say(QT_TRANSLATE_NOOP("rotovia::Texts", "ARSWIN must be running !"));
    t.NoSerialPermission = say(QT_TRANSLATE_NOOP(
        "rotovia::Texts",
        "No permission to open %1. Add your user to the dialout group and log in again."));
    t.About = say(QT_TRANSLATE_NOOP(
                      "rotovia::Texts",
                      "            ROTOVIA  version %1\n"
                      "      by the Kartovia & Rotovia developers\n"
                      "\n"
                      "  Rotovia is free and comes with the map program Kartovia.\n"
                      "  It points your antenna to the azimuth that Kartovia computes.\n"
                      "\n"
                      "  New releases are published with the program's source code.\n"
                      "  The same authors also wrote Kartovia, the azimuthal map generator.\n"
                      "  You are welcome to link the download page from your own web site."))
                  .arg(QLatin1String(kv::kVersion));
    t.SettingsRefused = say(
        QT_TRANSLATE_NOOP("rotovia::Texts", "The file \"%1\" is refused: %2.\nRotovia starts with "
                                            "its default settings and will not change this file."));
    t.ServerBindRefused = say(
        QT_TRANSLATE_NOOP("rotovia::Texts", "Rotator server not opened: SERVER_BIND=%1 is not an "
                                            "IP address or a host name that resolves to one (%2)"));
    t.ServerCannotListen =
        say(QT_TRANSLATE_NOOP("rotovia::Texts", "Rotator server %1:%2 not opened: %3"));
    t.ServerOpenToNetwork = say(QT_TRANSLATE_NOOP(
        "rotovia::Texts", "Rotator server open on %1:%2: whoever reaches it can turn the antenna"));
    t.UdpCannotListen =
        say(QT_TRANSLATE_NOOP("rotovia::Texts", "UDP rotor commands %1:%2 not received: %3"));
    t.SettingsNotWritable = say(QT_TRANSLATE_NOOP(
        "rotovia::Texts",
        "The settings folder %1 cannot be written: the settings will not be kept"));
    t.SettingsKeptOnDisk = say(
        QT_TRANSLATE_NOOP("rotovia::Texts", "Kept as edited in Rotovia.ini while Rotovia ran: %1"));
    t.PortOpen = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 open"));
    t.PortClosed = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 closed"));
    t.NoPortChosen = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: no port chosen"));
    t.LinkConnected = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 connected"));
    t.LinkUnreachable = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 unreachable"));
    t.NoInterface = say(QT_TRANSLATE_NOOP("rotovia::Texts", "No interface chosen"));
    t.HeadingCaption = say(QT_TRANSLATE_NOOP("rotovia::Texts", "Heading"));
    t.SentCaption = say(QT_TRANSLATE_NOOP("rotovia::Texts", "Sent"));
    t.ReadAgo = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1, read %2 s ago"));
    t.ControllerRefused =
        say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: the controller refused the command (%2)"));
    t.NotAHostName = say(QT_TRANSLATE_NOOP("rotovia::Texts", "not a host name"));
    t.NameGivesNoAddress = say(QT_TRANSLATE_NOOP("rotovia::Texts", "the name gives no address"));
    t.PortTaken = say(QT_TRANSLATE_NOOP("rotovia::Texts", "the port is taken"));
    t.NoPermission = say(QT_TRANSLATE_NOOP("rotovia::Texts", "no permission"));
    t.PortNotOpened = say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 could not be opened"));
    t.PortLocked =
        say(QT_TRANSLATE_NOOP("rotovia::Texts", "%1: %2 is locked by another program (%3)"));
    return t;
}

} // namespace

RotoviaTexts TranslatedTexts()
{
    return makeTexts(tr);
}

RotoviaTexts TextsFor(Language language)
{
    if (kv::ProgramTranslator::currentCatalogue() == kv::languageCode(language))
        return TranslatedTexts();
    const kv::ScopedLanguage in(language);
    return TranslatedTexts();
}

const RotoviaTexts &StartTexts()
{
    static const RotoviaTexts start = [] {
        RotoviaTexts t = makeTexts([](const char *source) { return QString::fromUtf8(source); });
        t.aboutAction = QStringLiteral("About Rotovia");
        t.helpAction = QStringLiteral("Help");
        return t;
    }();
    return start;
}

} // namespace rotovia

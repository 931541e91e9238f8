// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's language-dependent texts, as data the windows apply. Written in English; the
// catalogues of translations/ hold the other languages (context "rotovia::Texts"). Menu items not
// listed here (Init, ?, the language items), the buttons and the setup window keep their texts in
// both languages.

#include "rotator/core/settings.h"

#include <QString>

namespace rotovia
{

struct RotoviaTexts {
    QString quitAction;
    QString languageMenu;
    QString aboutAction;
    QString helpAction;
    QString HelpFile;           // HTML help beside the program, opened at its start page
    QString SettingsWriteError; // error box when the settings file cannot be written
    QString ArswinNotRunning;   // warning box of the ARSLINK interface
    QString NoSerialPermission; // warning box, %1 = the device
    QString About;              // information box of the "About" item
    // Error box when Rotovia.ini exists but is refused unread: %1 = the file, %2 = the reason.
    QString SettingsRefused;
    // The network side's status lines. %1 = address, %2 = port, %3 = the reason.
    QString ServerBindRefused;   // SERVER_BIND is neither an IP address nor a resolvable name
    QString ServerCannotListen;  // the rotator server's port cannot be opened
    QString ServerOpenToNetwork; // listening on an address other machines reach
    QString UdpCannotListen;     // the loggers' UDP port cannot be opened
    QString SettingsNotWritable; // %1 = the folder; the settings will not be kept
    QString SettingsKeptOnDisk;  // %1 = keys changed in the file while the program ran
    // The interface's state line. %1 = the interface, %2 = its port or server.
    QString PortOpen;          // "%1: %2 open"
    QString PortClosed;        // "%1: %2 closed"
    QString NoPortChosen;      // "%1: no port chosen"
    QString LinkConnected;     // "%1: %2 connected"
    QString LinkUnreachable;   // "%1: %2 unreachable"
    QString NoInterface;       // no interface chosen
    QString HeadingCaption;    // the label of the heading readout
    QString SentCaption;       // its label when nothing is read back: the azimuth sent
    QString ReadAgo;           // "%1, read %2 s ago": the state line and the reading's age
    QString ControllerRefused; // "%1: the controller refused the command (%2)"
    // Reasons within the network's status lines.
    QString NotAHostName;
    QString NameGivesNoAddress;
    QString PortTaken;
    QString NoPermission;
    // Why a serial interface cannot work, for the status line: %1 = the interface, %2 = the device.
    QString PortNotOpened;
    QString PortLocked; // %3 = who holds it, e.g. "/var/lock/LCK..ttyUSB0, process 1234"
};

// The texts in the language in force (kv::ProgramTranslator), as applied by a language item.
RotoviaTexts TranslatedTexts();
// The texts of `language`, whatever language is in force: the drivers' message boxes speak the
// language of the settings.
RotoviaTexts TextsFor(Language language);
// What the program shows until a language item is applied: English messages, design captions.
const RotoviaTexts &StartTexts();

// Captions that never change.
inline const QString MainCaption = QStringLiteral("ROTOVIA");
inline const QString ApplicationTitle = QStringLiteral("Rotovia");

} // namespace rotovia

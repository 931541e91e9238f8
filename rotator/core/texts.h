// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's language-dependent texts, as data the windows apply. Menu items not listed here
// (Init, ?, the language items), the buttons and the setup window keep their texts in both
// languages.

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
};

// The texts of a language as applied by its menu item.
const RotoviaTexts &TextsFor(Language language);
// What the program shows until a language item is applied: English messages, design captions.
const RotoviaTexts &StartTexts();

// Captions that never change.
inline const QString MainCaption = QStringLiteral("ROTOVIA");
inline const QString ApplicationTitle = QStringLiteral("Rotovia");

} // namespace rotovia

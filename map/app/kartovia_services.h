// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Kartovia's windows need from the world outside them: the beep, the message boxes, the
// help viewer, where the program lives, the system's decimal separator and the end of the
// program. main() passes the real ones; tests pass fakes they can count and answer.

#include "common/effects.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace kartovia
{

// Opens a help page in the desktop's viewer.
class HelpOpener
{
  public:
    virtual ~HelpOpener() = default;
    // Returns false when no viewer could be started.
    virtual bool open(const QString &path) = 0;
};

struct KartoviaServices {
    kv::Beeper &beeper;
    kv::MessageBoxes &boxes;
    HelpOpener &help;
    QString programDir;     // the help pages lie beside the program
    QChar decimalSeparator; // the system's, for the DX working list
    // Ends the program; the windows call it once, after the settings were written.
    std::function<void()> endApplication;
    // Name of the azimuth link service; empty runs without serving (tests of other parts).
    QString linkService = QStringLiteral("Kartovia");
    // Where kartovia.ini lives when given on the command line; empty: the usual place.
    QString settingsDir = {};
    // Where the locators heard on the air are kept (the settings folder); empty: for this run only.
    QString heardLocatorsDir = {};
    // Where the country file cty.dat is looked for, in order; empty resolves call signs with the
    // DX list alone.
    QStringList countryFiles = {};
};

} // namespace kartovia

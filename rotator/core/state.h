// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time state that Rotovia's windows and drivers share. One instance, owned by main and
// passed by reference.

#include "rotator/core/settings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace rotovia
{

struct RotoviaState {
    ControllerSettings Settings;

    // Set just before a MAN command that a change of the entry triggered, cleared by a change of
    // the entry while AUTO is off and no test is pending: tells MAN not to release AUTO.
    bool EntryDrivenClick = false;
    // Raised by a test of the setup window; lowered by the next change of the entry and when the
    // setup window closes.
    bool TestPending = false;
    // The command being sent is the operator's own action (the window's controls, a test of the
    // setup window): only then may an interface that cannot work say so in a box.
    bool OperatorCommand = true;
    // Owned by the feed client: true while the link to Kartovia is open.
    bool FeedLinkOpen = false;
    // Whether Rotovia.ini existed when the program started; never updated afterwards.
    bool SettingsFileExisted = false;
    // The desktop's language, set by main: on a first start (no Rotovia.ini) it is applied as a
    // click on its menu item. Unset: the start texts stay until the operator picks a language.
    std::optional<Language> FirstStartLanguage;

    long double EnteredAzimuth = 0; // parsed from the entry
    long double CommandAzimuth = 0; // handed to the driver, possibly shifted by the end stop
    // Unshifted azimuth of the last command that passed the minimum-delta gate. -10 is farther
    // than the largest minimum delta from every accepted azimuth, so the next command passes.
    long double LastSentAzimuth = -10;
    // The elevation of the command being sent, for an interface that has one (a client's
    // "P az el"); unset: azimuth only. LastSentElevation: that of the last command that passed
    // the minimum-delta gate.
    std::optional<long double> CommandElevation;
    long double LastSentElevation = 0;

    // Base addresses of LPT1..LPT3 (0 = absent), filled once at start.
    std::array<std::uint16_t, 3> LptAddressPourSat{};
    std::array<std::uint16_t, 3> LptAddressFodTrack{};

    // The value the last command handed to an interface (CommandResult::value), as the hidden
    // label held it; nothing reads it but tests.
    QString interfaceStatusLabel = QStringLiteral("commande");
};

inline constexpr long double LastSentReset = -10;

} // namespace rotovia

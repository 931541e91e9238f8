// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the desktop, for a program's first start: French for a French locale, English
// for every other one.

#include "common/language.h"

#include <QStringList>

namespace kv
{

using DesktopLanguage = Language;

// From the user's preferred languages, most preferred first, as QLocale::uiLanguages() gives
// them ("fr-CA", "fr", …; "C" for the plain POSIX locale).
DesktopLanguage languageOfLocale(const QStringList &uiLanguages);

// The same for the locale of this process (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
DesktopLanguage desktopLanguage();

} // namespace kv

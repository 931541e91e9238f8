// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a program speaks. English is the language of the texts in the source; every other
// language is a catalogue translations/<code>.ts, compiled into the programs as :/i18n/<code>.qm
// and put in force by kv::ProgramTranslator.

#include <QString>

namespace kv
{

enum class Language { English, French };

// The catalogue's name: "en", "fr".
QString languageCode(Language language);

} // namespace kv

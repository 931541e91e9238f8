// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's language, read from and written to KartoviaState::LanguageCode ("E", "F", or empty
// while none was chosen). The one place that knows those codes besides the settings file; the
// windows ask these functions.

#include "map/app/kartovia_state.h"

#include "common/language.h"

#include <optional>

namespace kartovia
{

// The language chosen, none before a choice.
inline std::optional<kv::Language> chosenLanguage(const KartoviaState &state)
{
    if (state.LanguageCode == QLatin1String("E"))
        return kv::Language::English;
    if (state.LanguageCode == QLatin1String("F"))
        return kv::Language::French;
    return std::nullopt;
}

// The language the program speaks: the one chosen, French before a choice (the language of the
// design texts).
inline kv::Language languageOf(const KartoviaState &state)
{
    return chosenLanguage(state).value_or(kv::Language::French);
}

// The language messages use that are English until a language is chosen.
inline kv::Language messageLanguageOf(const KartoviaState &state)
{
    return chosenLanguage(state).value_or(kv::Language::English);
}

inline void setChosenLanguage(KartoviaState &state, kv::Language language)
{
    switch (language) {
    case kv::Language::English:
        state.LanguageCode = QStringLiteral("E");
        return;
    case kv::Language::French:
        state.LanguageCode = QStringLiteral("F");
        return;
    }
}

} // namespace kartovia

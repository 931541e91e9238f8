// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own texts in its language: one catalogue at a time in force (the compiled
// translations/<code>.ts of the resource :/i18n/), answering through a translator installed on
// the application at the first use. Every text of the programs is written in English and goes
// through QCoreApplication::translate (or tr()), so putting a language in force is all a language
// switch does to them; texts made after it follow it. Qt's own texts have their translator beside
// this one (common/qt_texts.h).

#include "common/language.h"

#include <QStringList>

namespace kv
{

class ProgramTranslator
{
  public:
    // Puts `language` in force for the whole program, in place of the one before. English needs no
    // catalogue. False when the catalogue could not be loaded (the texts are then English) or
    // there is no application to install the translator on yet.
    static bool use(Language language);
    // The same by catalogue name ("fr", or any further compiled catalogue; "en" = English).
    static bool useCatalogue(const QString &code);
    // The catalogue in force ("en" when none).
    static QString currentCatalogue();
    // The names of the compiled catalogues, sorted ("fr", …); English is not among them.
    static QStringList catalogues();
    // The resource of a catalogue: ":/i18n/<code>.qm".
    static QString resourcePath(const QString &code);
};

// Puts a language in force for the lifetime of the object, then the one before again: for a
// text that must be made in another language than the program's (made, not shown, in the scope).
class ScopedLanguage
{
  public:
    explicit ScopedLanguage(Language language);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

  private:
    QString m_before;
};

} // namespace kv

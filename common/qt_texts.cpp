// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt_texts.h"

#include <QLibraryInfo>
#include <QLocale>

namespace kv
{

// The catalogue is loaded once, whatever the language is now. A failed load is no error here:
// m_french stays empty, and frenchFound() tells.
QtTextsInLanguage::QtTextsInLanguage(std::function<bool()> french, const QString &translationsDir)
    : m_isFrench(std::move(french))
{
    (void)m_french.load(
        QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
        translationsDir.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                  : translationsDir);
}

QString QtTextsInLanguage::translate(const char *context, const char *sourceText,
                                     const char *disambiguation, int n) const
{
    // Calling an empty std::function would throw, so a missing one is tested first and counts as
    // English.
    if (!m_isFrench || !m_isFrench())
        return {}; // Qt's English text
    return m_french.translate(context, sourceText, disambiguation, n);
}

} // namespace kv

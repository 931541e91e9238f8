// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the file chooser's labels and buttons, the standard dialog buttons, a text
// field's context menu) in the program's language. One object is installed on the application
// at start; while `french` answers true, Qt's texts come from Qt's French catalogue
// (qtbase_fr.qm, Debian's qt6-translations-l10n), otherwise they stay Qt's English. Asking on
// each text lets the program's language switch take effect for every dialog opened after it.

#include <QTranslator>

#include <functional>

namespace kv
{

class QtTextsInLanguage final : public QTranslator
{
  public:
    // `translationsDir` empty: Qt's own translations folder.
    explicit QtTextsInLanguage(std::function<bool()> french, const QString &translationsDir = {});

    // Whether Qt's French catalogue was found; without it Qt's texts stay English.
    bool frenchFound() const { return !m_french.isEmpty(); }

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return m_french.isEmpty(); }

  private:
    std::function<bool()> m_isFrench;
    QTranslator m_french;
};

} // namespace kv

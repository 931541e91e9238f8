// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/desktop_language.h"

#include <QLocale>

namespace kv
{

DesktopLanguage languageOfLocale(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return DesktopLanguage::English;
    const QString first = uiLanguages.first();
    // "fr", "fr-FR", "fr_BE.UTF-8"; not "fra…" or "frr" (North Frisian).
    const bool isFrench = first.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0 ||
                          first.startsWith(QLatin1String("fr-"), Qt::CaseInsensitive) ||
                          first.startsWith(QLatin1String("fr_"), Qt::CaseInsensitive) ||
                          first.startsWith(QLatin1String("fr."), Qt::CaseInsensitive) ||
                          first.startsWith(QLatin1String("fr@"), Qt::CaseInsensitive);
    if (isFrench)
        return DesktopLanguage::French;
    return DesktopLanguage::English;
}

DesktopLanguage desktopLanguage()
{
    return languageOfLocale(QLocale::system().uiLanguages());
}

} // namespace kv

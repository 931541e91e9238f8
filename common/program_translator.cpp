// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace kv
{

QString languageCode(Language language)
{
    switch (language) {
    case Language::English:
        break;
    case Language::French:
        return QStringLiteral("fr");
    }
    return QStringLiteral("en");
}

namespace
{

struct Catalogue {
    // Made once and kept to the end of the process: the application may outlive any owner.
    QTranslator *translator = new QTranslator;
    QString code = QStringLiteral("en");
    bool installed = false;
};

Catalogue &catalogue()
{
    static Catalogue c;
    return c;
}

} // namespace

QString ProgramTranslator::resourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/%1.qm").arg(code);
}

bool ProgramTranslator::useCatalogue(const QString &code)
{
    Catalogue &c = catalogue();
    if (code == c.code)
        return true; // already in force
    if (c.installed) {
        QCoreApplication::removeTranslator(c.translator);
        c.installed = false;
    }
    c.code = QStringLiteral("en");
    if (code == QLatin1String("en"))
        return true;
    if (!c.translator->load(resourcePath(code)))
        return false;
    c.installed = QCoreApplication::installTranslator(c.translator);
    if (c.installed)
        c.code = code;
    return c.installed;
}

bool ProgramTranslator::use(Language language)
{
    return useCatalogue(languageCode(language));
}

QString ProgramTranslator::currentCatalogue()
{
    return catalogue().code;
}

QStringList ProgramTranslator::catalogues()
{
    QStringList codes;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        codes << f.chopped(3);
    return codes;
}

ScopedLanguage::ScopedLanguage(Language language) : m_before(ProgramTranslator::currentCatalogue())
{
    ProgramTranslator::use(language);
}

ScopedLanguage::~ScopedLanguage()
{
    ProgramTranslator::useCatalogue(m_before);
}

} // namespace kv

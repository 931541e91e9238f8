// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <atomic>
#include <map>
#include <memory>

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

// The one translator installed on the application: it answers from the catalogue in force, so a
// language switch is a change of catalogue, without installing anything again (and without the
// language-change events that would make Qt's widgets reset texts the programs set).
class CatalogueInForce final : public QTranslator
{
  public:
    std::atomic<const QTranslator *> current = nullptr; // none: the source's English

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QTranslator *catalogue = current.load();
        return catalogue ? catalogue->translate(context, sourceText, disambiguation, n) : QString();
    }
    // Never empty, or the application would take it for a failed installation.
    bool isEmpty() const override { return false; }
};

struct Catalogues {
    CatalogueInForce inForce;
    std::map<QString, std::unique_ptr<QTranslator>> loaded;
    QString code = QStringLiteral("en");
    bool installed = false;
};

Catalogues &inForceState()
{
    // Made once and kept to the end of the process: the application holds the translator to
    // the last text it translates, whichever is destroyed first.
    static Catalogues *const c = new Catalogues;
    return *c;
}

} // namespace

QString ProgramTranslator::resourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/%1.qm").arg(code);
}

bool ProgramTranslator::useCatalogue(const QString &code)
{
    Catalogues &c = inForceState();
    if (!c.installed)
        c.installed = QCoreApplication::installTranslator(&c.inForce);
    if (code == c.code)
        return c.installed;
    c.inForce.current = nullptr;
    c.code = QStringLiteral("en");
    if (code == QLatin1String("en"))
        return true;
    auto found = c.loaded.find(code);
    if (found == c.loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(resourcePath(code)))
            return false;
        found = c.loaded.emplace(code, std::move(translator)).first;
    }
    c.inForce.current = found->second.get();
    c.code = code;
    return c.installed;
}

bool ProgramTranslator::use(Language language)
{
    return useCatalogue(languageCode(language));
}

QString ProgramTranslator::currentCatalogue()
{
    return inForceState().code;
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

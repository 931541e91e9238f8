// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues translations/*.ts: each one is built into the programs and loads, every text is
// translated and none is left over from a text that is gone, and they are current: lupdate run
// on today's sources finds no text they lack. After a merge: ctest -R test_translations; a
// failure names the texts, scripts/update-translations.sh brings them in, a translator fills them.

#include "common/program_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace
{

QStringList catalogueFiles()
{
    return QDir(QStringLiteral(KV_SOURCE_DIR "/translations"))
        .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// The entries of a catalogue that are not ready: untranslated, empty, or kept for a text the
// sources no longer hold. One line each: "<context>: <source> (<why>)".
QStringList faultyEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QString why;
            if (type == QLatin1String("unfinished"))
                why = QStringLiteral("unfinished");
            else if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                why = QStringLiteral("no longer in the sources");
            else if (text.isEmpty())
                why = QStringLiteral("empty");
            if (!why.isEmpty())
                faults << QStringLiteral("%1: %2 (%3)").arg(context, source, why);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return faults;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void everyCatalogueIsBuiltInAndLoads()
    {
        QStringList expected;
        for (const QString &ts : catalogueFiles())
            expected << ts.chopped(3);
        QVERIFY(expected.contains(QStringLiteral("fr")));
        QCOMPARE(kv::ProgramTranslator::catalogues(), expected);
        for (const QString &code : expected) {
            QTranslator translator;
            QVERIFY2(translator.load(kv::ProgramTranslator::resourcePath(code)), qPrintable(code));
            QVERIFY2(!translator.isEmpty(), qPrintable(code));
        }
        QVERIFY(!QTranslator().load(kv::ProgramTranslator::resourcePath(QStringLiteral("xx"))));
    }

    void switchingTheLanguage()
    {
        // A text of the catalogue, as a program asks for it.
        const auto quit = [] { return QCoreApplication::translate("rotovia::Texts", "&Quit"); };
        QCOMPARE(kv::ProgramTranslator::currentCatalogue(), QStringLiteral("en"));
        QVERIFY(kv::ProgramTranslator::use(kv::Language::French));
        QCOMPARE(quit(), QStringLiteral("&Quitter"));
        QCOMPARE(kv::ProgramTranslator::currentCatalogue(), QStringLiteral("fr"));
        {
            const kv::ScopedLanguage english(kv::Language::English);
            QCOMPARE(quit(), QStringLiteral("&Quit"));
        }
        QCOMPARE(quit(), QStringLiteral("&Quitter"));
        QVERIFY(kv::ProgramTranslator::use(kv::Language::English));
        QCOMPARE(quit(), QStringLiteral("&Quit"));
        // An unknown catalogue leaves the source's English in force and says so.
        QVERIFY(!kv::ProgramTranslator::useCatalogue(QStringLiteral("xx")));
        QCOMPARE(kv::ProgramTranslator::currentCatalogue(), QStringLiteral("en"));
        QCOMPARE(quit(), QStringLiteral("&Quit"));
    }

    void everyTextIsTranslated()
    {
        for (const QString &ts : catalogueFiles()) {
            QString error;
            const QStringList faults =
                faultyEntries(QStringLiteral(KV_SOURCE_DIR "/translations/") + ts, &error);
            QVERIFY2(error.isEmpty(), qPrintable(ts + QStringLiteral(": ") + error));
            QVERIFY2(faults.isEmpty(), qPrintable(ts + QStringLiteral(":\n") + faults.join(u'\n')));
        }
    }

    // lupdate over today's sources, into a copy of each catalogue: a text added, changed or
    // removed since the catalogue was last brought up to date shows as unfinished or vanished.
    void everyCatalogueIsCurrent()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &ts : catalogueFiles()) {
            const QString copy = dir.filePath(ts);
            QVERIFY(QFile::copy(QStringLiteral(KV_SOURCE_DIR "/translations/") + ts, copy));
            QProcess lupdate;
            lupdate.setWorkingDirectory(QStringLiteral(KV_SOURCE_DIR));
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(QStringLiteral(KV_LUPDATE),
                          {QStringLiteral("-silent"), QStringLiteral("-locations"),
                           QStringLiteral("none"), QStringLiteral("-extensions"),
                           QStringLiteral("cpp,h"), QStringLiteral("map"),
                           QStringLiteral("rotator"), QStringLiteral("common"),
                           QStringLiteral("link"), QStringLiteral("-ts"), copy});
            QVERIFY2(lupdate.waitForFinished(120000), KV_LUPDATE);
            QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                     lupdate.readAll().constData());
            QString error;
            const QStringList faults = faultyEntries(copy, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(faults.isEmpty(),
                     qPrintable(ts +
                                QStringLiteral(" is not current (run "
                                               "scripts/update-translations.sh):\n") +
                                faults.join(u'\n')));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"

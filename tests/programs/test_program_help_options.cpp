// SPDX-License-Identifier: GPL-3.0-or-later
// What --help names is what the programs accept, and the other way round: every option that the
// built Kartovia and Rotovia print in --help (and Kartovia in --render --help) is run and must
// not be refused as a bad command line (status 2); every option the parsers compare arguments
// with, or that their option table prints, must be named in --help and in the man page.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The files whose string literals are the options the programs compare their arguments with.
// QCommandLineParser's own table (--help, --version, --settings-dir, a program's options) is
// printed by --help from the table itself; the man pages are checked against it below.
const QStringList kKartoviaParserSources = {
    QStringLiteral("map/program/main.cpp"),
    QStringLiteral("map/cli/cli.cpp"),
    QStringLiteral("map/cli/satellite_cli.cpp"),
    QStringLiteral("common/command_line.cpp"),
};
const QStringList kRotoviaParserSources = {
    QStringLiteral("rotator/app/main.cpp"),
    QStringLiteral("common/command_line.cpp"),
};

// A value the option takes, by the name --help gives it. A name missing here fails the test with
// the name: add a value that the option accepts.
const QMap<QString, QString> kSampleValues = {
    {QStringLiteral("LOCATOR"), QStringLiteral("JN18DU")},
    {QStringLiteral("FROM"), QStringLiteral("JN18DU")},
    {QStringLiteral("CALL|LOCATOR"), QStringLiteral("JN03")},
    {QStringLiteral("CALL"), QStringLiteral("F5XYZ")},
    {QStringLiteral("LAT,LON"), QStringLiteral("48.85,2.35")},
    {QStringLiteral("N"), QStringLiteral("64")},
    {QStringLiteral("SIZE"), QStringLiteral("a4")},
    {QStringLiteral("MM"), QStringLiteral("10")},
    {QStringLiteral("NAME"), QStringLiteral("grey")},
    {QStringLiteral("KM"), QStringLiteral("3000")},
    {QStringLiteral("DEG"), QStringLiteral("30")},
    {QStringLiteral("PT"), QStringLiteral("8")},
    {QStringLiteral("TEXT"), QStringLiteral("Title")},
    {QStringLiteral("SATELLITE"), QStringLiteral("25544")},
    {QStringLiteral("TIME"), QStringLiteral("2018-05-15T16:00:00Z")},
};

// The satellite commands and their options run inside a complete satellite command on the test
// elements.
const QStringList kSatelliteOptions = {
    QStringLiteral("--passes"), QStringLiteral("--look"),  QStringLiteral("--from"),
    QStringLiteral("--start"),  QStringLiteral("--hours"), QStringLiteral("--horizon"),
    QStringLiteral("--at"),
};

QString program(const QString &name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

QString sourcePath(const QString &relative)
{
    return qEnvironmentVariable("KV_SOURCE_DIR") + QLatin1Char('/') + relative;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A session without display or settings overrides: the windows cannot open, so an accepted
// option of the windows ends with "no display" (status 1) and a refused one with status 2.
Run run(const QString &name, const QStringList &arguments, const QString &runtimeDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                            "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(var));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtimeDir + QStringLiteral("/config"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program(name), arguments);
    Run r;
    if (!p.waitForStarted(20000))
        return r;
    p.closeWriteChannel(); // --bearing without entries reads them from standard input
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Every option a help text names, with the names of the values that follow it where it is
// introduced ("--size N", "--settings-dir <DIR>", "Kartovia --render LOCATOR FILE"; an optional
// value in brackets is left out).
QMap<QString, QStringList> optionsNamed(const QString &help)
{
    static const QRegularExpression option(QStringLiteral(
        "(?<![\\w-])(--?[a-z][a-z0-9-]*)((?: (?:<[A-Z]+>|[A-Z][A-Z,|]*)(?=[\\s]|$))*)"));
    QMap<QString, QStringList> named;
    for (auto it = option.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (name.size() == 2 && !help.contains(QStringLiteral("  %1, --").arg(name)))
            continue; // a dash inside a text ("-180"), not a short option of the option list
        QStringList values;
        for (QString v : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            v.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
            values << v;
        }
        if (!named.contains(name) || named.value(name).size() < values.size())
            named.insert(name, values);
    }
    return named;
}

// The options a parser compares its arguments with: its string literals "--name".
QSet<QString> optionsInSources(const QStringList &files)
{
    static const QRegularExpression literal(QStringLiteral("\"(--[a-z][a-z0-9-]*)\""));
    QSet<QString> found;
    for (const QString &file : files) {
        QFile f(sourcePath(file));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = literal.globalMatch(text); it.hasNext();)
            found << it.next().captured(1);
    }
    return found;
}

QStringList sampleValues(const QString &option, const QStringList &names, const QString &dir,
                         QString &missing)
{
    QStringList values;
    for (const QString &name : names) {
        if (name == QLatin1String("DIR"))
            values << dir + QStringLiteral("/settings");
        else if (name == QLatin1String("FILE"))
            values << dir + QStringLiteral("/main.png");
        else if (kSampleValues.contains(name))
            values << kSampleValues.value(name);
        else
            missing = QStringLiteral("%1 %2").arg(option, name);
    }
    return values;
}

QString manPage(const QString &page)
{
    QFile f(sourcePath(QStringLiteral("packaging/man/%1.1").arg(page)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestProgramHelpOptions : public QObject
{
    Q_OBJECT

  private slots:
    void helpMatchesTheParsers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("helpCommands"); // each separated by "|"
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("man");
        QTest::newRow("Kartovia") << "kartovia"
                                  << QStringList{"--help", "--render|--help", "--passes|--help"}
                                  << kKartoviaParserSources << "kartovia";
        QTest::newRow("Rotovia") << "rotovia" << QStringList{"--help"} << kRotoviaParserSources
                                 << "rotovia";
    }

    void helpMatchesTheParsers()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, helpCommands);
        QFETCH(QStringList, sources);
        QFETCH(QString, man);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());

        // The programs' own help texts, and the options they name.
        QMap<QString, QStringList> named;
        QMap<QString, QString> introducedBy; // option -> the help command that names it
        for (const QString &command : helpCommands) {
            const Run help = run(name, command.split(QLatin1Char('|')), tmp.path());
            QVERIFY2(help.status == 0, qPrintable(command + QLatin1Char(' ') + help.err));
            const QMap<QString, QStringList> here = optionsNamed(help.out);
            for (auto it = here.cbegin(); it != here.cend(); ++it)
                if (!named.contains(it.key()) || named[it.key()].size() < it.value().size()) {
                    named.insert(it.key(), it.value());
                    introducedBy.insert(it.key(), command);
                }
        }
        QVERIFY2(named.size() >= 3, qPrintable(named.keys().join(QLatin1Char(' '))));
        qInfo("%s --help names: %s", qPrintable(name), qPrintable(named.keys().join(' ')));

        // What the parsers accept is named in --help and in the man page ("\-\-name" in roff).
        const QString page = manPage(man);
        QVERIFY2(!page.isEmpty(), qPrintable(man));
        QSet<QString> accepted = optionsInSources(sources);
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            accepted << it.key(); // the option table's own, printed from the table
        for (const QString &option : accepted) {
            QVERIFY2(named.contains(option),
                     qPrintable(QStringLiteral("%1 accepts %2, but its --help does not name it")
                                    .arg(name, option)));
            QString roff = option;
            roff.replace(QLatin1Char('-'), QLatin1String("\\-"));
            QVERIFY2(page.contains(roff),
                     qPrintable(QStringLiteral("%1.1 does not name %2").arg(man, option)));
        }

        // Every option named is accepted: run it with values of its kind. The export's options
        // run inside --render, on the smallest files that take them.
        const QString dir = tmp.path();
        const QList<QStringList> exportBases = {
            {"--render", "JN18DU", dir + "/x.svg", "--page", "a4"},
            {"--render", "JN18DU", dir + "/x.png", "--size", "64"},
            {"--render", "JN18DU", dir + "/x.png"},
            {"--render", dir + "/x.svg", "--page", "a4"},
        };
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            const QString &option = it.key();
            QString missing;
            const QStringList values = sampleValues(option, it.value(), dir, missing);
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("no sample value for \"%1\"").arg(missing)));
            const bool exportOption =
                introducedBy.value(option) != QLatin1String("--help") &&
                option != QLatin1String("--render") && option != QLatin1String("--bearing") &&
                option != QLatin1String("--import-uls") && option != QLatin1String("--help");
            QList<QStringList> attempts;
            if (kSatelliteOptions.contains(option)) {
                const QString elements =
                    sourcePath(QStringLiteral("tests/orbits/data/satellites.tle"));
                const QList<QStringList> satelliteBases = {
                    {"--passes", elements, "25544", "--from", "JN18DU", "--start",
                     "2018-05-15T16:00:00Z"},
                    {"--look", elements, "25544", "--from", "JN18DU", "--at",
                     "2018-05-15T16:00:00Z"},
                };
                for (QStringList base : satelliteBases) {
                    if (base.first() == option) { // the command itself
                        attempts << base;
                        continue;
                    }
                    if (base.contains(option)) // its own value is replaced
                        base.remove(base.indexOf(option), 2);
                    attempts << base + QStringList{option} + values;
                }
            } else if (exportOption) {
                for (QStringList base : exportBases) {
                    if (base.contains(option)) // --page, --size: the base's own value is replaced
                        base = base.mid(0, base.indexOf(option));
                    attempts << base + QStringList{option} + values;
                }
            } else {
                attempts << QStringList{option} + values;
            }
            QStringList refusals;
            bool accepted = false;
            for (const QStringList &arguments : attempts) {
                const Run r = run(name, arguments, dir);
                if (r.status != 2 && r.status != -1) {
                    accepted = true;
                    break;
                }
                refusals << arguments.join(QLatin1Char(' ')) + QStringLiteral(" -> ") +
                                QString::number(r.status) + QLatin1Char(' ') + r.err.trimmed();
            }
            QVERIFY2(accepted, qPrintable(QStringLiteral("%1 names %2, which is refused:\n%3")
                                              .arg(name, option, refusals.join('\n'))));
        }
    }

    // The check above means something only if a refused option does give status 2, before any
    // display is needed, for the windows and for the export alike.
    void unknownOptionsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("Kartovia") << "kartovia" << QStringList{"--no-such-option"};
        QTest::newRow("Kartovia --render")
            << "kartovia" << QStringList{"--render", "JN18DU", "x.png", "--no-such-option"};
        QTest::newRow("Rotovia") << "rotovia" << QStringList{"--no-such-option"};
    }
    void unknownOptionsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QTemporaryDir tmp;
        QDir::setCurrent(tmp.path());
        const Run r = run(name, arguments, tmp.path());
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QLatin1String("no-such-option")), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestProgramHelpOptions)
#include "test_program_help_options.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The shared command line (--help, --version, --settings-dir, a program's own options, Qt's own
// options left to Qt, arguments too many) and the choice of the first-start language from the
// locale.

#include "common/command_line.h"
#include "common/desktop_language.h"
#include "common/version.h"

#include <QDir>
#include <QtTest>

// Checks kv::parseCommandLine and kv::languageOfLocale against tables of inputs and expected
// results. Qt Test runs each row of a _data slot through the slot of the same name: command lines
// that must end the program go through endsHere, those that let it go on through goesOn. The
// parser is told its stage by argument, so one list of arguments can be tried both as before the
// application exists and as after Qt has taken its own options. The metatype declared here lets
// that stage be stored in a table column.
Q_DECLARE_METATYPE(kv::ParseStage)

namespace
{

// The order of an option's names matters: "b" stands before "bearing", so ownOptions looks the
// value up under "b". The other texts are searched for again in helpTellsEveryOption, so a change
// here must be made there too.
const kv::ProgramCommandLine kProgram{
    QStringLiteral("Kartovia"),
    QStringLiteral("Maps."),
    QStringLiteral("LOCATOR"),
    QStringLiteral("A locator."),
    QStringLiteral("Kartovia --render LOCATOR FILE\n"),
    {QCommandLineOption(QStringLiteral("minimised"), QStringLiteral("Start small.")),
     QCommandLineOption({QStringLiteral("b"), QStringLiteral("bearing")},
                        QStringLiteral("Point at DEGREES."), QStringLiteral("DEGREES"))}};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
  private slots:
    // Status 0 goes with text in out, status 2 with text in err. An empty out or err is a demand
    // too: endsHere then requires that nothing was written there.
    void endsHere_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<kv::ParseStage>("stage");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const auto before = kv::ParseStage::BeforeApplication;
        // The word final is a keyword only in certain places of a declaration, so it may name a
        // variable.
        const auto final = kv::ParseStage::Final;
        const QString version = QStringLiteral("Kartovia %1\n").arg(QLatin1String(kv::kVersion));
        QTest::newRow("--version") << QStringList{"--version"} << before << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << before << 0 << version << "";
        QTest::newRow("--version among Qt options")
            << QStringList{"-platform", "xcb", "--version"} << before << 0 << version << "";
        // Help comes second on this line and must still win, so the order of the arguments does
        // not decide.
        QTest::newRow("help wins over version")
            << QStringList{"--version", "--help"} << before << 0 << "Usage: Kartovia"
            << "";
        QTest::newRow("-h") << QStringList{"-h"} << before << 0 << "Usage: Kartovia"
                            << "";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << before << 0 << "Usage: Kartovia"
                                    << "";
        // An unknown option alone ends with status 2; with --help beside it the expected status is
        // 0 and err stays empty.
        QTest::newRow("help wins over an unknown option")
            << QStringList{"--bogus", "--help"} << final << 0 << "Usage: Kartovia"
            << "";
        // A missing value is reported before the application exists. The next row gives a value
        // that is present but empty, which is tested at the final stage with a different message.
        QTest::newRow("settings dir without a value")
            << QStringList{"--settings-dir"} << before << 2 << ""
            << "Kartovia: Missing value after '--settings-dir'.";
        QTest::newRow("settings dir empty") << QStringList{"--settings-dir="} << final << 2 << ""
                                            << "Kartovia: --settings-dir needs a directory";
        // Same arguments as the next row but at the final stage; this one looks for the closing
        // hint instead of the error itself.
        QTest::newRow("unknown option after Qt took its own")
            << QStringList{"--bogus"} << final << 2 << ""
            << "Try \"Kartovia --help\"";
        // Decided before the application exists, so without a display.
        QTest::newRow("unknown option before the application")
            << QStringList{"--bogus"} << before << 2 << ""
            << "Kartovia: Unknown option 'bogus'.";
        // Options of Qt's stand on both sides of the unknown one, with a separate value, a joined
        // value and none. Only "bogus" may be reported.
        QTest::newRow("unknown option among Qt's own")
            << QStringList{"-platform", "offscreen", "-style=fusion", "--bogus", "-reverse"}
            << before << 2 << ""
            << "Unknown option 'bogus'.";
        QTest::newRow("unknown single-dash option") << QStringList{"-x"} << before << 2 << ""
                                                    << "Unknown option 'x'.";
        // kProgram takes one LOCATOR, so the first argument is accepted and the message names the
        // second.
        QTest::newRow("second argument") << QStringList{"JN18DU", "more"} << before << 2 << ""
                                         << "Kartovia: Unexpected argument 'more'.";
        QTest::newRow("second argument after Qt took its own")
            << QStringList{"JN18DU", "IO91WM"} << final << 2 << ""
            << "Unexpected argument 'IO91WM'.";
        QTest::newRow("own option without its value")
            << QStringList{"--bearing"} << before << 2 << ""
            << "Missing value after '--bearing'.";
    }
    void endsHere()
    {
        QFETCH(QStringList, arguments);
        QFETCH(kv::ParseStage, stage);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The list starts with the program's path, as argv does. The expected messages begin with
        // plain "Kartovia", so the folder must not show in them.
        const kv::CommandLine line =
            kv::parseCommandLine(kProgram, QStringList{"/usr/bin/Kartovia"} + arguments, stage);
        // An exit status without a value means that the program goes on, which also fails this
        // comparison.
        QCOMPARE(line.exitStatus, std::optional<int>(status));
        // Output is compared from its start, errors anywhere in the text, because some rows hold
        // only a fragment such as the "Try" hint.
        if (out.isEmpty())
            QVERIFY(line.out.isEmpty());
        else
            QVERIFY2(line.out.startsWith(out), qPrintable(line.out));
        if (err.isEmpty())
            QVERIFY(line.err.isEmpty());
        else
            QVERIFY2(line.err.contains(err), qPrintable(line.err));
    }

    void helpTellsEveryOption()
    {
        const kv::CommandLine line = kv::parseCommandLine(kProgram, {"/usr/bin/Kartovia", "--help"},
                                                          kv::ParseStage::BeforeApplication);
        const QStringList lines = line.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Usage: Kartovia [options] [LOCATOR]"));
        for (const char *part : {"Maps.", "--help", "--version", "--settings-dir <DIR>", "LOCATOR",
                                 "A locator.", "Kartovia --render LOCATOR FILE", "--minimised",
                                 "-b, --bearing <DEGREES>", "Point at DEGREES."})
            QVERIFY2(line.out.contains(QLatin1String(part)), part);
        // The usage line must carry the program's real name, not this placeholder.
        QVERIFY(!line.out.contains(QLatin1String("executable_name")));
    }

    // In these rows settingsDir is the directory after clean-up and positional holds what is left
    // once options and their values are taken out.
    void goesOn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<kv::ParseStage>("stage");
        QTest::addColumn<QString>("settingsDir");
        QTest::addColumn<QStringList>("positional");
        const auto before = kv::ParseStage::BeforeApplication;
        const auto final = kv::ParseStage::Final;
        const QString cwd = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{} << final << "" << QStringList{};
        QTest::newRow("locator") << QStringList{"JN18DU"} << final << "" << QStringList{"JN18DU"};
        // The trailing slash goes: "/srv/f5xyz/" is expected back as "/srv/f5xyz".
        QTest::newRow("settings dir, absolute") << QStringList{"--settings-dir", "/srv/f5xyz/"}
                                                << final << "/srv/f5xyz" << QStringList{};
        // A relative directory is resolved against the current one, so "stations/f5xyz" comes back
        // as cwd + "/stations/f5xyz".
        QTest::newRow("settings dir with =, relative, and a locator")
            << QStringList{"--settings-dir=stations/f5xyz", "IO91WM"} << final
            << cwd + "/stations/f5xyz" << QStringList{"IO91WM"};
        // Qt's options and their values are left to Qt, whatever their dashes.
        QTest::newRow("Qt options before the application")
            << QStringList{"-platform", "offscreen", "--settings-dir", "/x"} << before << "/x"
            << QStringList{};
        // The parser must know which Qt options take a value: -display takes ":1" and --style
        // takes "fusion", but -reverse takes none, or it would swallow JN18DU.
        QTest::newRow("a Qt option's value is not the locator")
            << QStringList{"-display", ":1", "--style", "fusion", "-reverse", "JN18DU"} << before
            << "" << QStringList{"JN18DU"};
        QTest::newRow("-style=NAME") << QStringList{"-style=fusion", "--widgetcount", "JN18DU"}
                                     << before << "" << QStringList{"JN18DU"};
        QTest::newRow("after --, a dash is an argument")
            << QStringList{"--", "-platform"} << before << "" << QStringList{"-platform"};
    }
    void goesOn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(kv::ParseStage, stage);
        QFETCH(QString, settingsDir);
        QFETCH(QStringList, positional);
        const kv::CommandLine line =
            kv::parseCommandLine(kProgram, QStringList{"Kartovia"} + arguments, stage);
        QVERIFY2(!line.exitStatus, qPrintable(line.err));
        QCOMPARE(line.settingsDir, settingsDir);
        QCOMPARE(line.positional, positional);
        // No row uses an option of kProgram's own, so the map must be empty even where Qt's
        // options were given.
        QVERIFY(line.options.isEmpty());
    }

    // A program's own options reach it by their first name, with their values.
    void ownOptions()
    {
        const kv::CommandLine line = kv::parseCommandLine(
            kProgram, {"Kartovia", "-b", "47", "--minimised", "-platform", "xcb", "JN18DU"},
            kv::ParseStage::BeforeApplication);
        QVERIFY2(!line.exitStatus, qPrintable(line.err));
        QCOMPARE(line.options.value(QStringLiteral("b")), QStringLiteral("47"));
        QVERIFY(line.options.contains(QStringLiteral("minimised")));
        // Only -b and --minimised count; -platform and its value "xcb" must reach neither the
        // options nor the positional arguments.
        QCOMPARE(line.options.size(), 2);
        QCOMPARE(line.positional, QStringList{QStringLiteral("JN18DU")});

        // This program describes no positional argument, so even a single one is refused with
        // status 2.
        const kv::CommandLine none = kv::parseCommandLine(
            {QStringLiteral("Rotovia"), QStringLiteral("Rotators."), {}, {}, {}, {}},
            {"Rotovia", "JN18DU"}, kv::ParseStage::BeforeApplication);
        QCOMPARE(none.exitStatus, std::optional<int>(2));
        QVERIFY2(none.err.startsWith(QLatin1String("Rotovia: Unexpected argument 'JN18DU'.")),
                 qPrintable(none.err));
    }

    void languageOfLocale_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("french");
        // The list is in order of preference and its first entry decides, as the "French second"
        // row shows.
        QTest::newRow("fr-FR") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << true;
        QTest::newRow("fr-CA") << QStringList{"fr-CA"} << true;
        QTest::newRow("fr") << QStringList{"fr"} << true;
        // Upper case, an underscore and an encoding suffix must not hide the language.
        QTest::newRow("FR_be.UTF-8") << QStringList{"FR_be.UTF-8"} << true;
        QTest::newRow("French second") << QStringList{"de-DE", "fr-FR"} << false;
        QTest::newRow("en-GB") << QStringList{"en-GB", "en"} << false;
        QTest::newRow("C") << QStringList{"C"} << false;
        // "frr" begins with "fr" but is another language, so comparing the first two letters is
        // not enough.
        QTest::newRow("frr (North Frisian)") << QStringList{"frr-DE"} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void languageOfLocale()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, french);
        QCOMPARE(kv::languageOfLocale(uiLanguages) == kv::DesktopLanguage::French, french);
    }
};

// Creates a QCoreApplication only, so the tests need no display. It exists in the rows for the
// stage before the application as well; the stage is only what the parser is told.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"

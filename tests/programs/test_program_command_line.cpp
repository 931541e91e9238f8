// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia, Rotovia and azimuth-listen as real processes: --help and --version answered without a
// display, errors on the command line, --settings-dir, and the language of a first start taken
// from the locale (written by the programs into their settings files when they end).

#include "common/version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Without KV_BIN_DIR in the environment the path becomes "/Kartovia", so the start fails instead
// of picking up an installed program from PATH.
QString program(const QString &name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

// The environment of a user's session without any display, locale or settings overrides.
QProcessEnvironment bareEnvironment(const QString &runtimeDir)
{
    // Starts from the caller's whole environment, so that what the programs need to load stays,
    // and takes out only what would decide the display, the settings folder or the language.
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG: one left over would defeat the LANG that
    // firstStartAndSettingsDir() sets.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KV_SETTINGS_DIR",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // A folder of the test's own keeps the programs away from a link socket in the user's real
    // session.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return env;
}

// A file that is missing or cannot be opened reads as empty, so a caller that looks for a line in
// it fails there.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs a slot once for each row that its _data slot adds; bearingReadsStandardInput() has
// no table and runs once. Every run makes its own temporary folder and process, so the slots share
// no state and may run in any order.
class TestProgramCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen"); // a platform for the cases that get that far
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // "=text": exactly; otherwise: contains each line
        QTest::addColumn<QString>("err");
        // Taken from the same constant as the program's version, so a new version number needs no
        // change in the rows.
        const QString v = QString::fromLatin1(kv::kVersion);
        QTest::newRow("Kartovia --version") << "Kartovia" << QStringList{"--version"} << false << 0
                                            << QStringLiteral("=Kartovia %1\n").arg(v) << "";
        QTest::newRow("Rotovia --version") << "Rotovia" << QStringList{"--version"} << false << 0
                                           << QStringLiteral("=Rotovia %1\n").arg(v) << "";
        QTest::newRow("azimuth-listen --version")
            << "azimuth-listen" << QStringList{"--version"} << false << 0
            << QStringLiteral("=azimuth-listen %1\n").arg(v) << "";
        QTest::newRow("Kartovia --help")
            << "Kartovia" << QStringList{"--help"} << false << 0
            << "Usage: Kartovia [options] [LOCATOR]\n--settings-dir <DIR>\n--version\n"
               "Kartovia --render LOCATOR FILE\nKartovia --bearing FROM [CALL|LOCATOR ...]"
            << "";
        // JN03 stands for the centre of its square: J and 0 give 0 to 2 degrees east, N and 3 give
        // 43 to 44 degrees north, hence 43.5000 and 1.0000. The last two columns are the bearing
        // in degrees and the distance in kilometres from JN18DU.
        QTest::newRow("Kartovia --bearing needs no display")
            << "Kartovia" << QStringList{"--bearing", "JN18DU", "JN03"} << false << 0
            << "=JN03\tLocator\tJN03\t43.5000\t1.0000\t190\t603\n"
            << "";
        QTest::newRow("Kartovia --bearing from a bad locator")
            << "Kartovia" << QStringList{"--bearing", "JN1", "JN03"} << false << 2 << ""
            << "\"JN1\" is not a QRA locator";
        QTest::newRow("Rotovia --help") << "Rotovia" << QStringList{"-h"} << false << 0
                                        << "Usage: Rotovia [options]\n--settings-dir <DIR>"
                                        << "";
        QTest::newRow("Kartovia --render --help goes to the export")
            << "Kartovia" << QStringList{"--render", "--help"} << false << 0 << "--render"
            << "";
        QTest::newRow("Kartovia, settings dir without a value")
            << "Kartovia" << QStringList{"--settings-dir"} << false << 2 << ""
            << "Missing value after '--settings-dir'";
        // The expected error text is searched for as one piece, so the line break between the two
        // sentences has to match too.
        QTest::newRow("Rotovia, unknown option")
            << "Rotovia" << QStringList{"--bogus"} << true << 2 << ""
            << "Unknown option 'bogus'.\nTry \"Rotovia --help\".";
        // Qt's application class takes -style and its value for itself. The message must therefore
        // be the one for a single unknown option, without "style" in it.
        QTest::newRow("Kartovia, unknown option next to Qt's own")
            << "Kartovia" << QStringList{"-style", "fusion", "--bogus"} << true << 2 << ""
            << "Unknown option 'bogus'.";
    }
    // --bearing without entries reads them from standard input, line by line, and says in its
    // status that one could not be pointed.
    void bearingReadsStandardInput()
    {
        QTemporaryDir runtime;
        QProcess p;
        p.setProcessEnvironment(bareEnvironment(runtime.path()));
        p.start(program(QStringLiteral("Kartovia")), {"--bearing", "JN18DU"});
        QVERIFY(p.waitForStarted(20000));
        p.write("jn03\nF5XYZ/MM\n");
        // Takes effect once the two lines are written, and gives the reader its end of input; a
        // program that reads to the end would otherwise wait until the time runs out.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        // The first column repeats the entry as typed, the third holds the locator in capitals. An
        // entry that cannot be pointed still fills seven columns, with the reason in the third and
        // dashes for the values, so the columns stay aligned.
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()),
                 QStringLiteral("jn03\tLocator\tJN03\t43.5000\t1.0000\t190\t603\n"
                                "F5XYZ/MM\t-\tmaritime mobile\t-\t-\t-\t-\n"));
    }

    void answersWithoutDisplay()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir runtime;
        QProcessEnvironment env = bareEnvironment(runtime.path());
        // The other rows get no platform at all, so a program that tried to open a window before
        // answering would fail them.
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program(name), arguments);
        // Also false when the program could not be started, which is why no separate wait for the
        // start is needed.
        QVERIFY2(p.waitForFinished(20000), qPrintable(name));
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == status, qPrintable(stdErr));
        // Three cases: "=text" must be the whole output, an empty text demands an empty output,
        // and the rest is left to the loop below.
        if (out.startsWith(QLatin1Char('=')))
            QCOMPARE(stdOut, out.mid(1));
        else if (out.isEmpty())
            QCOMPARE(stdOut, QString());
        // "Usage: Rotovia [options]\n--settings-dir <DIR>" gives two parts, each of which may
        // stand anywhere in the output, in any order.
        for (const QString &part : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!out.startsWith(QLatin1Char('=')))
                QVERIFY2(stdOut.contains(part), qPrintable(part + QStringLiteral(" in ") + stdOut));
        // An empty text is contained in every string, so rows without an expected error accept
        // whatever is on stderr.
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }

    void firstStartAndSettingsDir_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("existing"); // settings file before the start; empty: none
        QTest::addColumn<QByteArray>("language"); // the line written at the end
        QTest::newRow("Kartovia, French desktop")
            << "Kartovia"
            << "kartovia.ini"
            << "fr_FR.UTF-8" << QByteArray() << QByteArray("LANGUAGE=FRENCH\r\n");
        QTest::newRow("Kartovia, English desktop")
            << "Kartovia"
            << "kartovia.ini"
            << "en_GB.UTF-8" << QByteArray() << QByteArray("LANGUAGE=ENGLISH\r\n");
        // The locale alone would give FRENCH, as in the first row, so ENGLISH at the end can only
        // come from the file.
        QTest::newRow("Kartovia, the file decides")
            << "Kartovia"
            << "kartovia.ini"
            << "fr_FR.UTF-8" << QByteArray("LANGUAGE=ENGLISH\r\n")
            << QByteArray("LANGUAGE=ENGLISH\r\n");
        // Canada rather than France: the language part of the locale counts, not the country.
        QTest::newRow("Rotovia, French desktop")
            << "Rotovia"
            << "Rotovia.ini"
            << "fr_CA.UTF-8" << QByteArray() << QByteArray("LANGUAGE=FRENCH\r\n");
        // A language other than the two tested falls back to English.
        QTest::newRow("Rotovia, German desktop")
            << "Rotovia"
            << "Rotovia.ini"
            << "de_DE.UTF-8" << QByteArray() << QByteArray("LANGUAGE=ENGLISH\r\n");
        QTest::newRow("Rotovia, the file decides")
            << "Rotovia"
            << "Rotovia.ini"
            << "fr_FR.UTF-8" << QByteArray("LANGUAGE=ENGLISH\r\n")
            << QByteArray("LANGUAGE=ENGLISH\r\n");
    }
    void firstStartAndSettingsDir()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, lang);
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, language);
        QTemporaryDir tmp;
        // A copy alone in a writable folder: without --settings-dir it would keep its settings
        // there, and Rotovia finds no Kartovia to start.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("prog")));
        // A runtime folder has to belong to its user alone; mkpath() leaves the permissions to the
        // umask, so they are narrowed next.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("run")));
        QVERIFY(QFile::setPermissions(tmp.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString copy = tmp.filePath(QStringLiteral("prog/") + name);
        // QFile::copy() carries the permissions over, so the copy can be executed.
        QVERIFY(QFile::copy(program(name), copy));
        const QString settingsDir = tmp.filePath(QStringLiteral("stations/f5xyz")); // not there yet
        if (!existing.isEmpty()) {
            QVERIFY(QDir().mkpath(settingsDir));
            QFile f(settingsDir + QLatin1Char('/') + fileName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is closed, and with that flushed, at the end of this block, before the
            // program starts and reads it.
            f.write(existing);
        }

        QProcessEnvironment env = bareEnvironment(tmp.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("PATH"), tmp.filePath(QStringLiteral("prog")));
        env.insert(QStringLiteral("ROTOVIA_PARPORT_SIM"), tmp.filePath(QStringLiteral("lpt.log")));
        QProcess p;
        p.setProcessEnvironment(env);
        // This test does not read stderr; passing it through puts the program's messages into the
        // test's own log.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(copy, {QStringLiteral("--settings-dir"), settingsDir});
        QVERIFY(p.waitForStarted());
        if (name == QLatin1String("Kartovia")) // the link starts while the windows are made
            QTRY_VERIFY_WITH_TIMEOUT(
                QFile::exists(tmp.filePath(QStringLiteral("run/kartovia.dde"))), 15000);
        // Up and running its loop, the signal handling in place.
        QTest::qWait(1500);
        // A program that had already ended by itself would make the checks after terminate() say
        // nothing about the signal.
        QCOMPARE(p.state(), QProcess::Running);
        // Sends SIGTERM on Unix. Unhandled, it would kill the process and exitStatus() would be
        // CrashExit, so NormalExit below shows that the program caught it and ended in order.
        p.terminate(); // ended as at logout: the settings file is written
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);

        // Read only after the process has ended, since the file is written on the way out.
        const QByteArray written = readFile(settingsDir + QLatin1Char('/') + fileName);
        QVERIFY2(written.contains(language), written.constData());
        // The settings must have gone to the given folder alone, with none beside the copied
        // program.
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("prog/")) + fileName));
    }
};

// Runs on a QCoreApplication, so the test itself needs no display either, while the event loop
// that qWait() turns is still there.
QTEST_GUILESS_MAIN(TestProgramCommandLine)
#include "test_program_command_line.moc"

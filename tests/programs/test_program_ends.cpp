// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia and Rotovia as the desktop runs them, as real processes: a logout's SIGTERM ends
// Kartovia even with an unsaved map, without a display both programs say in one line what to do
// (naming a missing window system plugin rather than the display) and exit with status 1, and a
// wrong command line is refused with status 2 before any display is needed.

#include "link/link_protocol.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <tuple>
#include <utility>

namespace
{

// A private environment: settings and the link socket in `dir`, nothing from the caller's desktop.
QProcessEnvironment privateEnvironment(const QString &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "KARTOVIA_START_MINIMIZED"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("KV_SETTINGS_DIR"), dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    env.insert(QStringLiteral("HOME"), dir);
    return env;
}

// Rotovia starts Kartovia when it finds no link, and that Kartovia outlives Rotovia by design:
// ends every process still running with `dir` as its runtime folder (this test's own), so that
// none is left behind after the test.
void endProcessesOf(const QString &dir)
{
    const QByteArray mark = "XDG_RUNTIME_DIR=" + QFile::encodeName(dir);
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool number = false;
        const int id = pid.toInt(&number);
        if (!number || id == int(QCoreApplication::applicationPid()))
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        if (environ.readAll().split('\0').contains(mark))
            ::kill(id, SIGKILL);
    }
}

// The pids of the processes whose environment holds `dir` as runtime folder and `variable`.
QList<int> processesWith(const QString &dir, const QByteArray &variable)
{
    const QByteArray mark = "XDG_RUNTIME_DIR=" + QFile::encodeName(dir);
    QList<int> found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int id = pid.toInt(&number);
        if (!number || id == int(QCoreApplication::applicationPid()))
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> vars = environ.readAll().split('\0');
        if (!vars.contains(mark))
            continue;
        for (const QByteArray &v : vars)
            if (v.startsWith(variable + '='))
                found << id;
    }
    return found;
}

} // namespace

class TestProgramEnds : public QObject
{
    Q_OBJECT

  private slots:
    // A logout sends SIGTERM: Kartovia writes its settings and ends, without asking whether the
    // map it rendered from the command line should be saved.
    void sigtermEndsKartoviaWithAnUnsavedMap()
    {
        QTemporaryDir dir;
        QProcess kartovia;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kartovia.setProcessEnvironment(env);
        kartovia.start(QStringLiteral(KARTOVIA_BIN), {QStringLiteral("JN18DU")});
        QVERIFY(kartovia.waitForStarted(5000));

        // An answer on the link shows the event loop runs: the windows exist and the signal
        // watcher is in place.
        const QString socket = kv::link::socketPathIn(dir.path(), QStringLiteral("Kartovia"));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000));
        QLocalSocket client;
        client.connectToServer(socket);
        QVERIFY(client.waitForConnected(5000));
        client.write("CONNECT Kartovia\nDISCONNECT\n");
        QVERIFY(client.waitForReadyRead(5000));
        client.waitForDisconnected(5000);
        // The locator's map is rendered 100 ms after the first paint; give it ample time.
        QTest::qWait(1500);

        ::kill(kartovia.processId(), SIGTERM);
        const bool ended = kartovia.waitForFinished(5000);
        if (!ended) {
            kartovia.kill();
            kartovia.waitForFinished(5000);
        }
        QVERIFY2(ended, "Kartovia still runs 5 s after SIGTERM");
        QCOMPARE(kartovia.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kartovia.exitCode(), 0);
        QFile settings(QDir(dir.path()).filePath(QStringLiteral("kartovia.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray bytes = settings.readAll();
        QVERIFY2(bytes.startsWith("[KARTOVIA]\r\n") && bytes.contains("\r\nUNIT=KM\r\n"),
                 bytes.constData());
        QVERIFY(!bytes.contains("IMAGE=")); // the map was never saved
    }

    // The settings file has a faulty line: its error box waits for an answer while the windows
    // are being created. A logout then still ends Kartovia, and the file written keeps every
    // station and the language.
    void sigtermWhileTheStartUpErrorBoxIsOpen()
    {
        QTemporaryDir dir;
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("kartovia.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nWHSB=0x\r\nDX=SP5AA\tLodz\t51,77\tN\t19,46\tE\r\n"
            "DX=VK0XX\tHeard\t53,1\tS\t73,5\tE\r\n");
        ini.close();
        QProcess kartovia;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kartovia.setProcessEnvironment(env);
        kartovia.start(QStringLiteral(KARTOVIA_BIN), {});
        QVERIFY(kartovia.waitForStarted(5000));
        QTest::qWait(2000); // the box is up, waiting
        QCOMPARE(kartovia.state(), QProcess::Running);
        QVERIFY(!QFile::exists(kv::link::socketPathIn(dir.path(), QStringLiteral("Kartovia"))));

        ::kill(kartovia.processId(), SIGTERM);
        const bool ended = kartovia.waitForFinished(5000);
        if (!ended) {
            kartovia.kill();
            kartovia.waitForFinished(5000);
        }
        QVERIFY2(ended, "Kartovia still runs 5 s after SIGTERM");
        QCOMPARE(kartovia.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kartovia.exitCode(), 0);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(
            ini.readAll(),
            QByteArray(
                "[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nUNIT=KM\r\nWTOP=0\r\nWLEFT=0\r\n"
                "WHEIGHT=683\r\nWWIDTH=860\r\nWHSB=0\r\n"
                "DX=SP5AA\tLodz\t51,77\tN\t19,46\tE\r\nDX=VK0XX\tHeard\t53,1\tS\t73,5\tE\r\n"));
    }

    // A settings folder that cannot be written: told at start (a box that waits), and a logout
    // or Ctrl+C still ends the program within 2 s, saying on stderr what was not written.
    void signalWithAnUnwritableSettingsFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("signalNumber");
        for (const auto &[name, bin, file] : {std::tuple{"Kartovia", KARTOVIA_BIN, "kartovia.ini"},
                                              std::tuple{"Rotovia", ROTOVIA_BIN, "Rotovia.ini"}})
            for (const auto &[sigName, sig] :
                 {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGHUP", SIGHUP},
                  std::pair{"SIGINT", SIGINT}})
                QTest::addRow("%s, %s", name, sigName)
                    << QString::fromLatin1(bin) << QString::fromLatin1(file) << sig;
    }
    void signalWithAnUnwritableSettingsFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString folder = QStringLiteral("/proc/nope");
        QProcess p;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("--settings-dir"), folder});
        QVERIFY(p.waitForStarted(5000));
        QTest::qWait(2500); // started, the box about the folder waits for an answer
        QCOMPARE(p.state(), QProcess::Running);

        ::kill(p.processId(), signalNumber);
        QElapsedTimer t;
        t.start();
        const bool ended = p.waitForFinished(2000);
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
        }
        endProcessesOf(dir.path());
        QVERIFY2(ended, "still running 2 s after the signal");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(folder + QLatin1Char('/') + file +
                              QStringLiteral(" could not be written")),
                 qPrintable(err));
    }

    // A station typed on the command line and the lines this version does not know reach the
    // file within seconds, while Kartovia runs: a kill -9 (or a lost display) loses neither.
    void confirmedSettingsSurviveAKill()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("kartovia.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[KARTOVIA]\r\nUNIT=KM\r\nFUTURE_KEY=1\r\n[LOGGER]\r\nPATH=x\r\n");
        ini.close();
        QProcess kartovia;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kartovia.setProcessEnvironment(env);
        kartovia.start(QStringLiteral(KARTOVIA_BIN), {QStringLiteral("JN18DU")});
        QVERIFY(kartovia.waitForStarted(5000));
        QByteArray bytes;
        const bool kept = QTest::qWaitFor(
            [&] {
                QFile f(ini.fileName());
                bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                return bytes.contains("STATION=");
            },
            15000);
        ::kill(kartovia.processId(), SIGKILL);
        kartovia.waitForFinished(5000);
        QVERIFY2(kept, bytes.constData());
        // JN18DU's middle: 48.854167 N, 2.291667 E.
        QVERIFY2(bytes.contains("STATION=48.854167,2.291667\r\n"), bytes.constData());
        QVERIFY2(bytes.contains("\r\nFUTURE_KEY=1\r\n"), bytes.constData());
        QVERIFY2(bytes.endsWith("[LOGGER]\r\nPATH=x\r\n"), bytes.constData());
    }

    // Rotovia keeps what it holds on disk while it runs: a first start's choices are in
    // Rotovia.ini within seconds and survive a kill; a file that already says what Rotovia holds
    // is not rewritten, and its unknown lines stay.
    void rotoviaSettingsSurviveAKill()
    {
        QTemporaryDir dir;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString ini = dir.filePath(QStringLiteral("Rotovia.ini"));
        auto onDisk = [&ini] {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QProcess rotovia;
        rotovia.setProcessEnvironment(env);
        rotovia.start(QStringLiteral(ROTOVIA_BIN), QStringList{});
        QVERIFY(rotovia.waitForStarted(5000));
        const bool kept =
            QTest::qWaitFor([&] { return onDisk().contains("VARIANT_GS232=GS-232B\r\n"); }, 15000);
        ::kill(rotovia.processId(), SIGKILL);
        rotovia.waitForFinished(5000);
        QByteArray bytes = onDisk();
        QVERIFY2(kept, bytes.constData());
        QVERIFY2(bytes.contains("\r\nVARIANT_EASYCOMM=EasyComm II\r\n"), bytes.constData());

        // The same file with lines of a later version: nothing to change, nothing written.
        bytes += "FUTURE_KEY=1\r\n[LOGGER]\r\nPATH=x\r\n";
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // A rename over it would give the file a new status change time.
        const QDateTime changedBefore = QFileInfo(ini).metadataChangeTime();
        QProcess again;
        again.setProcessEnvironment(env);
        again.start(QStringLiteral(ROTOVIA_BIN), QStringList{});
        QVERIFY(again.waitForStarted(5000));
        QTest::qWait(4000); // several of its checks
        const bool running = again.state() == QProcess::Running;
        ::kill(again.processId(), SIGKILL);
        again.waitForFinished(5000);
        endProcessesOf(dir.path());
        QVERIFY(running);
        QCOMPARE(onDisk(), bytes);
        QCOMPARE(QFileInfo(ini).metadataChangeTime(), changedBefore);
    }

    // One of each per settings folder: a second Kartovia hands its locator to the first (whose
    // live map moves there, as its settings file then says) and ends at once; so does a second
    // Rotovia.
    void secondCopyHandsOver()
    {
        QTemporaryDir dir;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(KARTOVIA_BIN), {QStringLiteral("JN18DU")});
        QVERIFY(first.waitForStarted(5000));
        const QString ini = dir.filePath(QStringLiteral("kartovia.ini"));
        auto fileHas = [&ini](const QByteArray &what) {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains(what);
        };
        QVERIFY(QTest::qWaitFor([&] { return fileHas("STATION=48.854167"); }, 15000));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(KARTOVIA_BIN), {QStringLiteral("QF56")});
        const bool secondEnded = second.waitForFinished(10000);
        const bool moved =
            QTest::qWaitFor([&] { return fileHas("STATION=-33.500000,151.000000"); }, 15000);

        QProcess rotovia;
        rotovia.setProcessEnvironment(env);
        rotovia.start(QStringLiteral(ROTOVIA_BIN), QStringList{});
        QVERIFY(rotovia.waitForStarted(5000));
        QTest::qWait(1500);
        QProcess rotovia2;
        rotovia2.setProcessEnvironment(env);
        rotovia2.start(QStringLiteral(ROTOVIA_BIN), QStringList{});
        const bool rotovia2Ended = rotovia2.waitForFinished(10000);
        const bool rotoviaRuns = rotovia.state() == QProcess::Running;
        const bool firstRuns = first.state() == QProcess::Running;
        for (QProcess *p : {&first, &second, &rotovia, &rotovia2}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        endProcessesOf(dir.path());
        QVERIFY2(secondEnded, "the second Kartovia still runs");
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(firstRuns);
        QVERIFY2(moved, "the first Kartovia did not take the second one's locator");
        QVERIFY2(rotovia2Ended, "the second Rotovia still runs");
        QCOMPARE(rotovia2.exitCode(), 0);
        QVERIFY(rotoviaRuns);
    }

    // The Kartovia that Rotovia started, never touched by the operator, ends with Rotovia (in
    // order: its settings file is written) instead of staying hidden without a Rotovia.
    void startedKartoviaEndsWithRotovia()
    {
        QTemporaryDir dir;
        QProcessEnvironment env = privateEnvironment(dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess rotovia;
        rotovia.setProcessEnvironment(env);
        rotovia.start(QStringLiteral(ROTOVIA_BIN), QStringList{});
        QVERIFY(rotovia.waitForStarted(5000));
        QList<int> started;
        const bool launched = QTest::qWaitFor(
            [&] {
                return !(started = processesWith(dir.path(), "KARTOVIA_COMPANION_OF")).isEmpty();
            },
            20000);
        ::kill(rotovia.processId(), SIGTERM);
        const bool rotoviaEnded = rotovia.waitForFinished(10000);
        const bool kartoviaEnded =
            launched &&
            QTest::qWaitFor(
                [&] { return processesWith(dir.path(), "KARTOVIA_COMPANION_OF").isEmpty(); },
                10000);
        if (rotovia.state() != QProcess::NotRunning) {
            rotovia.kill();
            rotovia.waitForFinished(5000);
        }
        endProcessesOf(dir.path());
        QVERIFY2(launched, "Rotovia did not start Kartovia");
        QVERIFY(rotoviaEnded);
        QVERIFY2(kartoviaEnded, "the Kartovia Rotovia started outlived it");
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("kartovia.ini"))));
    }

    void withoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("display");  // empty: DISPLAY not set
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
        QTest::addColumn<QString>("what");     // part of the line
        QTest::addColumn<QString>("advice");   // part of the line
        QTest::newRow("Kartovia, no DISPLAY") << KARTOVIA_BIN << ""
                                              << ""
                                              << "DISPLAY and WAYLAND_DISPLAY are not set"
                                              << "set DISPLAY";
        QTest::newRow("Rotovia, no DISPLAY") << ROTOVIA_BIN << ""
                                             << ""
                                             << "DISPLAY and WAYLAND_DISPLAY are not set"
                                             << "set DISPLAY";
        QTest::newRow("Kartovia, no server behind DISPLAY") << KARTOVIA_BIN << ":97"
                                                            << ""
                                                            << "cannot open the display \":97\""
                                                            << "set DISPLAY";
        QTest::newRow("Rotovia, no server behind DISPLAY") << ROTOVIA_BIN << ":97"
                                                           << "xcb"
                                                           << "cannot open the display \":97\""
                                                           << "set DISPLAY";
        // The display is not to blame when the plugin asked for does not exist.
        QTest::newRow("Kartovia, a platform plugin that is not installed")
            << KARTOVIA_BIN << ":97"
            << "nosuchplatform"
            << "the window system plugin \"nosuchplatform\" is not installed"
            << "unset QT_QPA_PLATFORM";
        QTest::newRow("Rotovia, a platform plugin that is not installed")
            << ROTOVIA_BIN << ""
            << "nosuchplatform"
            << "the window system plugin \"nosuchplatform\" is not installed"
            << "installed: ";
    }
    void withoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, what);
        QFETCH(QString, advice);
        QTemporaryDir dir;
        QProcessEnvironment env = privateEnvironment(dir.path());
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1,
                 qPrintable(err));
        // The command is lower-case; the program names itself with a capital.
        QString name = QFileInfo(program).fileName();
        name[0] = name[0].toUpper();
        QVERIFY2(err.startsWith(name + QStringLiteral(": ")), qPrintable(err));
        QVERIFY2(err.contains(what), qPrintable(err));
        QVERIFY2(err.contains(advice), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("\"Kartovia --render")), qPrintable(err));
        // Nothing was started or written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // Refused before any display is needed: nothing is started, status 2, one reason.
    void refusedCommandLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("what");
        QTest::newRow("Kartovia --bogus")
            << KARTOVIA_BIN << QStringList{"--bogus"} << "Kartovia: Unknown option 'bogus'.";
        QTest::newRow("Rotovia -x")
            << ROTOVIA_BIN << QStringList{"-x"} << "Rotovia: Unknown option 'x'.";
        QTest::newRow("Rotovia JN18DU")
            << ROTOVIA_BIN << QStringList{"JN18DU"} << "Rotovia: Unexpected argument 'JN18DU'.";
        QTest::newRow("Kartovia, two locators") << KARTOVIA_BIN << QStringList{"JN18DU", "IO91WM"}
                                                << "Kartovia: Unexpected argument 'IO91WM'.";
        QTest::newRow("Kartovia, Qt's options and an unknown one")
            << KARTOVIA_BIN << QStringList{"-platform", "xcb", "-style=fusion", "--bogus"}
            << "Kartovia: Unknown option 'bogus'.";
    }
    void refusedCommandLine()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, what);
        QTemporaryDir dir;
        QProcess p;
        p.setProcessEnvironment(privateEnvironment(dir.path())); // no display at all
        p.start(program, arguments);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.startsWith(what), qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String("display")), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestProgramEnds)
#include "test_program_ends.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers: Windows-1252 text, half-to-even rounding, the settings directory rule and the
// replacement of a settings file.

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/help_file.h"
#include "common/program_translator.h"
#include "common/rounding.h"
#include "common/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{

// Sets the process umask for the lifetime of the object.
struct UmaskScope {
    explicit UmaskScope(mode_t mask) : old(::umask(mask)) {}
    ~UmaskScope() { ::umask(old); }
    mode_t old;
};

mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 07777;
    return st.st_mode & 07777;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Moves a file's modification time into the past.
void age(const QString &path, int seconds)
{
    struct timeval times[2];
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

} // namespace

class TestCommon : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cp1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("degree") << QByteArray("48\xB0"
                                              "51'")
                                << QStringLiteral("48°51'");
        QTest::newRow("accents") << QByteArray("Isra\xEBl L\xE9one")
                                 << QStringLiteral("Israël Léone");
        QTest::newRow("euro and quotes") << QByteArray("\x80\x96\x9F") << QStringLiteral("€–Ÿ");
        QTest::newRow("tab and CR LF") << QByteArray("a\tb\r\n") << QStringLiteral("a\tb\r\n");
    }
    void cp1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(kv::fromCp1252(bytes), text);
        QCOMPARE(kv::toCp1252(text), bytes);
    }

    void cp1252EveryByteSurvives()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(kv::toCp1252(kv::fromCp1252(all)), all);
        QCOMPARE(kv::toCp1252(QStringLiteral("Ω")), QByteArray("?"));
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("22.5") << 22.5 << 22.0;
        QTest::newRow("23.5") << 23.5 << 24.0;
        QTest::newRow("359.6") << 359.6 << 360.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("0.49") << 0.49 << 0.0;
        QTest::newRow("-2.7") << -2.7 << -3.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(double(kv::roundHalfEven(value)), rounded);
    }

    void settingsDirectory_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("program");  // "writable", "read-only", "installed", "link"
        QTest::addColumn<QString>("expected"); // "chosen", "environment", "program", "config"
        QTest::newRow("build tree") << ""
                                    << ""
                                    << "writable"
                                    << "program";
        QTest::newRow("unwritable program folder") << ""
                                                   << ""
                                                   << "read-only"
                                                   << "config";
        QTest::newRow("installed, even when writable") << ""
                                                       << ""
                                                       << "installed"
                                                       << "config";
        QTest::newRow("installed, reached by a link") << ""
                                                      << ""
                                                      << "link"
                                                      << "config";
        QTest::newRow("environment over the program folder") << ""
                                                             << "env"
                                                             << "writable"
                                                             << "environment";
        QTest::newRow("chosen over all") << "chosen"
                                         << "env"
                                         << "installed"
                                         << "chosen";
    }
    void settingsDirectory()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, environment);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("prefix/bin"));
        QVERIFY(QDir(tmp.path()).mkpath("portable"));
        QVERIFY(QFile::link(tmp.filePath("prefix/bin"), tmp.filePath("bin-link")));
        kv::SettingsPlace place;
        place.chosenDir = chosen.isEmpty() ? QString() : tmp.filePath(chosen);
        place.environmentDir = environment.isEmpty() ? QString() : tmp.filePath(environment);
        place.installedBinDir = tmp.filePath("prefix/bin");
        place.configDir = tmp.filePath("config/rotovia");
        if (program == QLatin1String("writable"))
            place.programDir = tmp.filePath("portable");
        else if (program == QLatin1String("read-only"))
            place.programDir = tmp.filePath("missing"); // not writable, for root too
        else if (program == QLatin1String("installed"))
            place.programDir = tmp.filePath("prefix/bin"); // writable: the rule must not care
        else
            place.programDir = tmp.filePath("bin-link");
        const QString want = expected == QLatin1String("chosen")        ? place.chosenDir
                             : expected == QLatin1String("environment") ? place.environmentDir
                             : expected == QLatin1String("program")     ? place.programDir
                                                                        : place.configDir;
        QCOMPARE(kv::chooseSettingsDirectory(place), want);
    }

    void settingsDirectoryOfThisBuild()
    {
        // The convenience function reads the environment and ends in the program's name.
        qunsetenv("KV_SETTINGS_DIR");
        const QString d = kv::settingsDirectory("/nonexistent/bin", "rotovia");
        QVERIFY2(d.endsWith("/rotovia"), qPrintable(d));
        QVERIFY(!d.startsWith("/nonexistent"));
        qputenv("KV_SETTINGS_DIR", "/tmp/forced");
        QCOMPARE(kv::settingsDirectory("/nonexistent/bin", "rotovia"),
                 QStringLiteral("/tmp/forced"));
        QCOMPARE(kv::settingsDirectory("/nonexistent/bin", "rotovia", "/tmp/chosen"),
                 QStringLiteral("/tmp/chosen"));
        qunsetenv("KV_SETTINGS_DIR");
    }

    void replaceWritesAndLeavesReadOnly()
    {
        QTemporaryDir dir;
        auto r = kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", "one\r\n");
        QVERIFY2(r.ok, qPrintable(r.error));
        // The old file is read-only; the next save still replaces it.
        r = kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", "two\r\n");
        QVERIFY2(r.ok, qPrintable(r.error));
        QFile f(dir.filePath("a.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("two\r\n"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(f.fileName()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0222, 0u);
        QVERIFY(!QFile::exists(dir.filePath("a.~in")));
    }

    void replaceReplacesReadOnlyLeftoverTemp()
    {
        QTemporaryDir dir;
        QFile left(dir.filePath("a.~in"));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("stale");
        left.close();
        QVERIFY(QFile::setPermissions(left.fileName(), QFile::ReadOwner));
        auto r = kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", "new");
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(!QFile::exists(left.fileName()));
    }

    void replaceFailureKeepsOldFile()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only directories");
        QTemporaryDir dir;
        QVERIFY(kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", "old").ok);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        auto r = kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", "new");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QFile f(dir.filePath("a.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void replaceIntoMissingParentFails()
    {
        // A directory that cannot be created, even by root: below a regular file.
        QTemporaryDir dir;
        QFile plain(dir.filePath("file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        auto r = kv::replaceFileAtomically(dir.filePath("file/sub"), "a.~in", "a.ini", "x");
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }

    void charactersOutsideCp1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outside");
        QTest::newRow("French and the euro") << QStringLiteral("Léone € 48°") << QString();
        QTest::newRow("Polish, each once") << QStringLiteral("Łódź Łask") << QStringLiteral("Łź");
        QTest::newRow("Cyrillic path")
            << QStringLiteral("/home/op/карта.bmp") << QStringLiteral("карт");
        QTest::newRow("beyond U+FFFF")
            << QStringLiteral("map \U0001F4E1.bmp") << QStringLiteral("\U0001F4E1");
    }
    void charactersOutsideCp1252()
    {
        QFETCH(QString, text);
        QFETCH(QString, outside);
        QCOMPARE(kv::charactersOutsideCp1252(text), outside);
        // Exactly the texts without such characters survive the file's encoding.
        QCOMPARE(kv::fromCp1252(kv::toCp1252(text)) == text, outside.isEmpty());
    }

    void settingsFileModeFollowsUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 0022 << 0444;
        QTest::newRow("077") << 0077 << 0400;
        QTest::newRow("027") << 0027 << 0440;
        QTest::newRow("000") << 0000 << 0444;
    }
    void settingsFileModeFollowsUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const UmaskScope scope{mode_t(mask)};
        // A first file and a replacement of it: both read-only, no more readable than the umask
        // allows.
        for (const char *content : {"one", "two"}) {
            const kv::WriteResult r =
                kv::replaceFileAtomically(dir.path(), "a.~in", "a.ini", content);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(modeOf(dir.filePath("a.ini")), mode_t(mode));
        }
    }

    void readRegularFileRefusesWhatIsNotAMapFile()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("small"), "12345");
        kv::FileReadResult r = kv::readRegularFile(dir.filePath("small"), 5);
        QVERIFY(r.ok);
        QCOMPARE(r.bytes, QByteArray("12345"));
        r = kv::readRegularFile(dir.filePath("small"), 4);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, kv::FileReadResult::TooLarge);

        // A sparse 1 GiB file is refused from its size, without reading it.
        QFile big(dir.filePath("big"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(1) << 30));
        big.close();
        r = kv::readRegularFile(big.fileName(), 400000);
        QCOMPARE(r.error, kv::FileReadResult::TooLarge);
        QVERIFY(r.bytes.isEmpty());

        // A device that never ends, a FIFO without a writer (opening it would wait forever) and a
        // folder are not regular files.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
        for (const QString &path :
             {QStringLiteral("/dev/zero"), dir.filePath("fifo"), dir.path()}) {
            r = kv::readRegularFile(path, 400000);
            QVERIFY2(!r.ok, qPrintable(path));
            QCOMPARE(r.error, kv::FileReadResult::NotARegularFile);
        }
        r = kv::readRegularFile(dir.filePath("absent"), 10);
        QCOMPARE(r.error, ENOENT);
    }

    void replaceFileModes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("map.bmp");
        {
            const UmaskScope scope(0077);
            QVERIFY(kv::replaceFile(path, "first").ok);
            QCOMPARE(modeOf(path), mode_t(0600));
        }
        {
            const UmaskScope scope(0022);
            QVERIFY(QFile::remove(path));
            QVERIFY(kv::replaceFile(path, "second").ok);
            QCOMPARE(modeOf(path), mode_t(0644));
            // A replaced file keeps the mode its owner gave it.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
            QVERIFY(kv::replaceFile(path, "third").ok);
            QCOMPARE(modeOf(path), mode_t(0640));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("third"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"map.bmp"});
    }

    void replaceFileRemovesStaleTemporariesOfItsOwnNaming()
    {
        QTemporaryDir dir;
        const QStringList stale = {"map.bmp.aB3xYz", "map.bmp.000000"};
        const QStringList kept = {"map.bmp.young1",   // may belong to a writer that just began
                                  "map.bmp.locked",   // a live writer holds it
                                  "map.bmp.12345",    // not our naming
                                  "map.bmp.1234567",  // not our naming
                                  "map.bmp.ab-def",   // not our naming
                                  "other.bmp.ABCDEF", // another file's
                                  "map.bmpxABCDEF"};
        for (const QString &name : stale + kept) {
            writeFile(dir.filePath(name), "partial");
            if (name != QLatin1String("map.bmp.young1"))
                age(dir.filePath(name), 3600);
        }
        const int lockFd =
            ::open(QFile::encodeName(dir.filePath("map.bmp.locked")).constData(), O_RDONLY);
        QVERIFY(lockFd >= 0);
        QCOMPARE(::flock(lockFd, LOCK_EX), 0);

        QVERIFY(kv::replaceFile(dir.filePath("map.bmp"), "map").ok);
        ::close(lockFd);
        QStringList expected = kept;
        expected << QStringLiteral("map.bmp");
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    }

    void replaceFileFailureLeavesNothing()
    {
        QTemporaryDir dir;
        // The target is a folder: the rename fails, the temporary goes.
        QVERIFY(QDir(dir.path()).mkdir("map.bmp"));
        const kv::FileWriteResult r = kv::replaceFile(dir.filePath("map.bmp"), "x");
        QVERIFY(!r.ok);
        QCOMPARE(r.error, EISDIR);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(kv::fileErrorMessage(r.error), QStringLiteral("it is a folder"));
        {
            const kv::ScopedLanguage french(kv::Language::French);
            QCOMPARE(kv::fileErrorText(r.error), QStringLiteral("c'est un dossier"));
        }
        QCOMPARE(kv::replaceFile(dir.filePath("none/map.bmp"), "x").error, ENOENT);
    }

    void helpFileBesideThenShare()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("bin"));
        QVERIFY(QDir(dir.path()).mkpath("share/kartovia-rotovia/help"));
        const QString bin = dir.filePath("bin");
        QVERIFY(kv::findHelpFile(bin, "K_EN.html").isEmpty());
        QFile shared(dir.filePath("share/kartovia-rotovia/help/K_EN.html"));
        QVERIFY(shared.open(QIODevice::WriteOnly));
        shared.close();
        QCOMPARE(kv::findHelpFile(bin, "K_EN.html"), QFileInfo(shared).canonicalFilePath());
        QFile beside(dir.filePath("bin/K_EN.html"));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.close();
        QCOMPARE(kv::findHelpFile(bin, "K_EN.html"), QFileInfo(beside).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "test_common.moc"

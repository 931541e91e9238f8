// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia and Rotovia as real processes facing hostile files where they read their settings
// and the country file: a FIFO, a link to /dev/zero, a folder, an empty file, a sparse file of
// 50 MB, a long text without a line end and random bytes. Each program starts (or refuses the
// file) and is idle within 2 s, keeps its memory, ends on SIGTERM within 2 s, and leaves a
// refused file exactly as it was.

#include "link/link_protocol.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString program(const QString &name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

// Some bytes that never repeat in a way a reader could take for structure.
QByteArray randomBytes(qsizetype n)
{
    QByteArray out(n, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (char &c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return out;
}

// A cty.dat of about 2 MB whose records are valid but that has no line end at all.
QByteArray countryFileWithoutLineEnds()
{
    QByteArray out;
    for (int i = 0; out.size() < 2'000'000; ++i)
        out += "Land " + QByteArray::number(i) + ": 14: 27: EU: 46.00: -2.00: -1.0: Q" +
               QByteArray::number(i) + ": Q" + QByteArray::number(i) + ",=Q" +
               QByteArray::number(i) + "ABC;";
    return out;
}

// Makes the hostile file `kind` at `path`; false when it could not be made.
bool makeHostile(const QString &kind, const QString &path, bool countryFile)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == QLatin1String("/dev/zero link"))
        return ::symlink("/dev/zero", native.constData()) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) &&
               QFile(path + QStringLiteral("/inside")).open(QIODevice::WriteOnly);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == QLatin1String("empty"))
        return true;
    if (kind == QLatin1String("50 MB"))
        return file.resize(qint64(50) << 20); // sparse: no disk space taken
    if (kind == QLatin1String("no line end"))
        return file.write(countryFile ? countryFileWithoutLineEnds() : QByteArray(900'000, 'x')) >
               0;
    if (kind == QLatin1String("binary"))
        return file.write(randomBytes(256 * 1024)) > 0;
    return false;
}

// What a file is, to the byte: its type, inode, size, times, link target and contents.
QByteArray fingerprint(const QString &path)
{
    struct stat st {
    };
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return "absent";
    QByteArray out = QByteArray::number(st.st_mode) + ' ' + QByteArray::number(st.st_ino) + ' ' +
                     QByteArray::number(qint64(st.st_size)) + ' ' +
                     QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                     QByteArray::number(qint64(st.st_mtim.tv_nsec));
    if (S_ISLNK(st.st_mode)) {
        char target[256] = {};
        out += " -> " + QByteArray(target, int(::readlink(native.constData(), target, 255)));
    } else if (S_ISREG(st.st_mode) && st.st_size < (qint64(8) << 20)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
    } else if (S_ISDIR(st.st_mode)) {
        out +=
            ' ' + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',').toUtf8();
    }
    return out;
}

// CPU seconds the process has used, from /proc; -1 when it is gone.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) /
           double(::sysconf(_SC_CLK_TCK));
}

qint64 residentKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// KV_HOSTILE_PART runs one part alone ("kartovia.ini", "cty.dat", "Rotovia.ini" or "render"),
// so that the parts can run side by side; unset, everything runs.
bool partSelected(const QString &part)
{
    const QString selected = qEnvironmentVariable("KV_HOSTILE_PART");
    return selected.isEmpty() || selected == part;
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

  private slots:
    void programFacesHostileFile_data()
    {
        QTest::addColumn<QString>("name");     // the program
        QTest::addColumn<QString>("fileName"); // in its settings folder
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused"); // the file is not read and must stay as it was
        const QStringList kinds = {QStringLiteral("fifo"),   QStringLiteral("/dev/zero link"),
                                   QStringLiteral("folder"), QStringLiteral("empty"),
                                   QStringLiteral("50 MB"),  QStringLiteral("no line end"),
                                   QStringLiteral("binary")};
        const QStringList refusedKinds = kinds.mid(0, 3) << QStringLiteral("50 MB");
        const QList<QPair<QString, QString>> readers = {
            {QStringLiteral("Kartovia"), QStringLiteral("kartovia.ini")},
            {QStringLiteral("Kartovia"), QStringLiteral("cty.dat")},
            {QStringLiteral("Rotovia"), QStringLiteral("Rotovia.ini")},
        };
        bool any = false;
        for (const auto &[name, fileName] : readers) {
            if (!partSelected(fileName))
                continue;
            any = true;
            for (const QString &kind : kinds) {
                // cty.dat is never written: whatever it is, it stays as it was.
                const bool refused =
                    refusedKinds.contains(kind) || fileName == QLatin1String("cty.dat");
                QTest::newRow(qPrintable(fileName + QStringLiteral(": ") + kind))
                    << name << fileName << kind << refused;
            }
        }
        if (!any) // QtTest needs a row; it is skipped.
            QTest::newRow("another part") << QString() << QString() << QString() << false;
    }

    void programFacesHostileFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        if (name.isEmpty())
            QSKIP("runs in another part");

        QTemporaryDir tmp;
        // A copy alone in a folder of its own: Rotovia finds no Kartovia to start beside it.
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("prog")));
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("run")));
        QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("settings")));
        QVERIFY(QFile::setPermissions(tmp.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString copy = tmp.filePath(QStringLiteral("prog/") + name);
        QVERIFY(QFile::copy(program(name), copy));
        const QString settingsDir = tmp.filePath(QStringLiteral("settings"));
        const QString path = settingsDir + QLatin1Char('/') + fileName;
        QVERIFY(makeHostile(kind, path, fileName == QLatin1String("cty.dat")));
        const QByteArray before = fingerprint(path);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "KV_SETTINGS_DIR", "LANGUAGE",
                                "LC_ALL", "LC_MESSAGES", "KARTOVIA_START_MINIMIZED"})
            env.remove(QString::fromLatin1(var));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("HOME"), tmp.path());
        env.insert(QStringLiteral("PATH"), tmp.filePath(QStringLiteral("prog")));
        env.insert(QStringLiteral("ROTOVIA_PARPORT_SIM"), tmp.filePath(QStringLiteral("lpt.log")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(copy, {QStringLiteral("--settings-dir"), settingsDir});
        QVERIFY(p.waitForStarted(5000));
        auto killer = qScopeGuard([&p] {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(5000);
            }
        });

        // Started, or showing why it refuses the file, and idle within 2 s.
        QTest::qWait(2000);
        QCOMPARE(p.state(), QProcess::Running);
        const double cpuAt2s = cpuSeconds(p.processId());
        QTest::qWait(1000);
        const double cpuAt3s = cpuSeconds(p.processId());
        QVERIFY(cpuAt2s >= 0 && cpuAt3s >= 0);
        QVERIFY2(cpuAt3s - cpuAt2s < 0.3,
                 qPrintable(QStringLiteral("busy: %1 s of CPU in 1 s").arg(cpuAt3s - cpuAt2s)));
        const qint64 kb = residentKb(p.processId());
        QVERIFY2(kb > 0 && kb < 400 * 1024, qPrintable(QStringLiteral("%1 kB resident").arg(kb)));
        // Kartovia without a box to answer serves the link: it answers at once.
        const QString socket =
            kv::link::socketPathIn(tmp.filePath(QStringLiteral("run")), QStringLiteral("Kartovia"));
        if (name == QLatin1String("Kartovia") && QFile::exists(socket)) {
            QLocalSocket client;
            client.connectToServer(socket);
            QVERIFY(client.waitForConnected(1000));
            client.write("CONNECT Kartovia\n");
            QVERIFY(client.waitForReadyRead(1000));
            QCOMPARE(client.readAll(), QByteArray("OK\n"));
        }

        // A logout's SIGTERM ends it within 2 s.
        QElapsedTimer ending;
        ending.start();
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY2(p.waitForFinished(2000), "still running 2 s after SIGTERM");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(ending.elapsed() < 2000, qPrintable(QString::number(ending.elapsed())));

        if (refused) {
            QCOMPARE(fingerprint(path), before);
        } else {
            // A file that was read is replaced by the settings the program ends with.
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray head = written.read(16);
            QVERIFY2(head.startsWith(name == QLatin1String("Kartovia") ? "[KARTOVIA]\r\n"
                                                                       : "[ROTOVIA]\r\n"),
                     head.constData());
        }
        // No temporary is left beside it.
        const QStringList temporaries =
            QDir(settingsDir)
                .entryList({QStringLiteral("*.~in"), QStringLiteral("*.ini.*")},
                           QDir::AllEntries | QDir::System);
        QVERIFY2(temporaries.isEmpty(), qPrintable(temporaries.join(u' ')));
    }

    // The command line resolves --dx with the country file of the settings folder: a hostile one
    // is passed over and the map is still written from the catalogue.
    void renderFacesHostileCountryFile_data()
    {
        QTest::addColumn<QString>("kind");
        if (!partSelected(QStringLiteral("render"))) {
            QTest::newRow("another part") << QString(); // QtTest needs a row; it is skipped.
            return;
        }
        for (const char *kind :
             {"fifo", "/dev/zero link", "folder", "empty", "50 MB", "no line end", "binary"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void renderFacesHostileCountryFile()
    {
        QFETCH(QString, kind);
        if (kind.isEmpty())
            QSKIP("runs in another part");
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("cty.dat"));
        QVERIFY(makeHostile(kind, path, true));
        const QByteArray before = fingerprint(path);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KV_SETTINGS_DIR"), tmp.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
        QProcess p;
        p.setProcessEnvironment(env);
        const QString out = tmp.filePath(QStringLiteral("map.png"));
        p.start(program(QStringLiteral("Kartovia")),
                {QStringLiteral("--render"), QStringLiteral("JN18DU"), out,
                 QStringLiteral("--size"), QStringLiteral("300"), QStringLiteral("--dx"),
                 QStringLiteral("F6ABC")});
        QVERIFY(p.waitForStarted(5000));
        const bool ended = p.waitForFinished(30000);
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
        }
        QVERIFY2(ended, "the rendering did not end");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY(QFileInfo(out).size() > 0);
        QCOMPARE(fingerprint(path), before);
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"

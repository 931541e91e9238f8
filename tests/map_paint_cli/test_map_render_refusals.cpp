// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia --render as a real process where a map cannot be made or must not be written: the
// picture's memory refused by the system, a picture over the size caps, a target that is a named
// pipe, a device, a folder or a link to nothing. Each ends with status 1 and its reason, and the
// file that was there stays as it was; a symbolic link is written through and stays a link.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{

struct Run {
    int status = -1;
    bool finished = false;
    QString err;
};

// Kartovia with `arguments`, under `ulimit -v limitKb` when that is above 0.
Run kartovia(const QStringList &arguments, const QString &folder, long limitKb = 0)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder); // no settings folder of the user's
    p.setProcessEnvironment(env);
    if (limitKb > 0)
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(limitKb),
                            QStringLiteral(KARTOVIA_BIN)} +
                    arguments);
    else
        p.start(QStringLiteral(KARTOVIA_BIN), arguments);
    Run r;
    r.finished = p.waitForFinished(120000);
    if (!r.finished)
        p.kill();
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestMapRenderRefusals : public QObject
{
    Q_OBJECT

  private slots:
    void refusedPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<long>("limitKb");
        QTest::addColumn<QString>("reason");
        // An A0 page at 300 dpi is a 558 MB picture, within the caps: under a 500 MB limit of
        // address space its memory cannot be had.
        QTest::newRow("memory refused")
            << QStringList{"--page", "a0", "--dpi", "300"} << 500000L << "not enough memory";
        // Over the caps, refused before anything is allocated (a limit that would also stop the
        // allocation is not set).
        QTest::newRow("bytes over the cap")
            << QStringList{"--page", "a0", "--dpi", "600"} << 0L << "at most 32768 pixels";
        QTest::newRow("pixels over the cap")
            << QStringList{"--page", "a0", "--dpi", "2400"} << 0L << "79465 x 112346 pixels";
    }
    void refusedPictures()
    {
        QFETCH(QStringList, options);
        QFETCH(long, limitKb);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wall.png"));
        writeFile(path, "a good old map");
        const Run r =
            kartovia(QStringList{"--render", "JN18DU", path} + options, dir.path(), limitKb);
        QVERIFY(r.finished);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QCOMPARE(contents(path), QByteArray("a good old map"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"wall.png"});
    }

    void targetsThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        const QStringList formats{"map.png", "map.pdf", "map.bmp"};
        for (const QString &f : formats) {
            QTest::addRow("fifo %s", qPrintable(f)) << "fifo" << f << "named pipe";
            QTest::addRow("folder %s", qPrintable(f)) << "folder" << f << "a folder";
            QTest::addRow("dangling link %s", qPrintable(f))
                << "dangling" << f << "symbolic link to a file that does not exist";
            QTest::addRow("link to a fifo %s", qPrintable(f))
                << "link to fifo" << f << "symbolic link to a named pipe";
        }
        QTest::newRow("device") << "device"
                                << "/dev/null"
                                << "character device";
    }
    // Refused at once, without waiting for a reader of the pipe, and left as they were.
    void targetsThatAreNotFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = file.startsWith(u'/') ? file : dir.filePath(file);
        const QByteArray encoded = QFile::encodeName(path);
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(file));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing.png")), path));
        else if (kind == QLatin1String("link to fifo")) {
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            QVERIFY(QFile::link(QFile::decodeName(fifo), path));
        }
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const QStringList size =
            file.endsWith(QLatin1String(".bmp")) ? QStringList{} : QStringList{"--size", "256"};
        const QStringList args = file.endsWith(QLatin1String(".pdf"))
                                     ? QStringList{"--render", "JN18DU", path}
                                     : QStringList{"--render", "JN18DU", path} + size;
        const Run r = kartovia(args, dir.path());
        QVERIFY2(r.finished, "waited for a reader");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        struct stat after;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // A symbolic link to a map is written through: the file it points at gets the new map, the
    // link stays a link to it.
    void linkWrittenThrough()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("maps")));
        const QString real = dir.filePath(QStringLiteral("maps/real.png"));
        const QString link = dir.filePath(QStringLiteral("latest.png"));
        writeFile(real, "old");
        QVERIFY(QFile::link(QStringLiteral("maps/real.png"), link));
        const Run r = kartovia({"--render", "JN18DU", link, "--size", "256"}, dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
        const QImage written(real);
        QCOMPARE(written.size(), QSize(256, 256));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"latest.png"});
        QCOMPARE(QDir(dir.filePath(QStringLiteral("maps"))).entryList(QDir::Files),
                 QStringList{"real.png"});
    }

    // Characters that no installed font has print as boxes: the map is still written, with a
    // warning that names them. Whether a font for 北 is installed is asked of fontconfig.
    void titleWithoutFont()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.pdf"));
        QProcess fc;
        fc.start(QStringLiteral("fc-list"), {QStringLiteral(":charset=5317"), "family"});
        const bool fcRan = fc.waitForFinished(30000) && fc.exitCode() == 0;
        const bool cjkFont = !fc.readAllStandardOutput().trimmed().isEmpty();
        // U+10FFFD is a private-use character that no font draws.
        const Run r =
            kartovia({"--render", "JN18DU", path, "--title",
                      QStringLiteral("Beijing \u5317\u4EAC ") + QChar(0xDBFF) + QChar(0xDFFD)},
                     dir.path());
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo(path).size() > 1000);
        QVERIFY2(r.err.contains(QStringLiteral("warning: no installed font can draw")),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("U+10FFFD")), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("U+0042"))); // B of Beijing is drawn
        if (fcRan)
            QCOMPARE(r.err.contains(QStringLiteral("U+5317")), !cjkFont);
        const Run plain = kartovia({"--render", "JN18DU", path, "--title", "Paris"}, dir.path());
        QCOMPARE(plain.status, 0);
        QVERIFY2(!plain.err.contains(QStringLiteral("warning")), qPrintable(plain.err));
    }
};

QTEST_GUILESS_MAIN(TestMapRenderRefusals)
#include "test_map_render_refusals.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting Kartovia for real: the lookup of the program, the detached start with the "minimised"
// hint, the liveness of what we started, and the feed bringing up a Kartovia that serves. A test
// program (fake-kartovia) plays Kartovia under that name in a private folder.

#include "rotator/feed/azimuth_feed.h"
#include "rotator/feed/process_kartovia_launcher.h"
#include "tests/link/link_test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using rotovia::AzimuthFeed;
using rotovia::ProcessKartoviaLauncher;

class TestKartoviaLauncher : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void findsOwnDirectoryFirstThenPath();
    void startsDetachedAndMinimised();
    void feedStartsKartoviaAndFollowsIt();
    void silentKartoviaStartedOnlyOnce();

  private:
    // Puts the test program into `dir` under the name "Kartovia".
    static bool installKartovia(const QString &dir);
    int reportedStarts() const;
    void remember(qint64 pid) { m_pids.append(pid); }

    std::unique_ptr<linktest::RuntimeDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_own;  // Rotovia's own directory
    std::unique_ptr<QTemporaryDir> m_path; // a directory on PATH
    QByteArray m_oldPath;
    QString m_report;
    QList<qint64> m_pids;
};

bool TestKartoviaLauncher::installKartovia(const QString &dir)
{
    return QFile::link(QStringLiteral(FAKE_KARTOVIA),
                       QDir(dir).filePath(QStringLiteral("Kartovia")));
}

int TestKartoviaLauncher::reportedStarts() const
{
    QFile f(m_report);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

void TestKartoviaLauncher::init()
{
    m_runtime = std::make_unique<linktest::RuntimeDir>();
    m_own = std::make_unique<QTemporaryDir>();
    m_path = std::make_unique<QTemporaryDir>();
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_path->path()) + ':' + m_oldPath);
    m_report = m_runtime->file(QStringLiteral("report.txt"));
    qputenv("FAKE_KARTOVIA_REPORT", QFile::encodeName(m_report));
    qputenv("FAKE_KARTOVIA_MODE", "serve");
    qunsetenv("FAKE_KARTOVIA_VALUE");
}

void TestKartoviaLauncher::cleanup()
{
    // Every stand-in that reported itself, also those a failing test did not expect.
    QFile report(m_report);
    if (report.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : report.readAll().split('\n'))
            if (line.startsWith("pid="))
                m_pids.append(line.mid(4, line.indexOf(' ') - 4).toLongLong());
    }
    for (qint64 pid : std::as_const(m_pids))
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
    m_pids.clear();
    qputenv("PATH", m_oldPath);
    qunsetenv("FAKE_KARTOVIA_REPORT");
    qunsetenv("FAKE_KARTOVIA_MODE");
    qunsetenv("FAKE_KARTOVIA_VALUE");
    m_own.reset();
    m_path.reset();
    m_runtime.reset();
}

void TestKartoviaLauncher::findsOwnDirectoryFirstThenPath()
{
    ProcessKartoviaLauncher launcher(m_own->path());
    const QString own = QDir(m_own->path()).filePath(QStringLiteral("Kartovia"));
    const QString onPath = QDir(m_path->path()).filePath(QStringLiteral("Kartovia"));
    QCOMPARE(launcher.findProgram(), QString());
    QVERIFY(!launcher.start());
    QVERIFY(!launcher.isRunning());

    QVERIFY(installKartovia(m_path->path()));
    QCOMPARE(launcher.findProgram(), onPath);
    QVERIFY(installKartovia(m_own->path()));
    QCOMPARE(launcher.findProgram(), own);

    // A file of that name that cannot be run is passed over.
    QVERIFY(QFile::remove(own));
    QFile plain(own);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(launcher.findProgram(), onPath);
}

void TestKartoviaLauncher::startsDetachedAndMinimised()
{
    qputenv("FAKE_KARTOVIA_MODE", "silent");
    QVERIFY(installKartovia(m_own->path()));
    ProcessKartoviaLauncher launcher(m_own->path());
    QVERIFY(launcher.start());
    remember(launcher.pid());
    QVERIFY(launcher.pid() > 0);
    QTRY_COMPARE(reportedStarts(), 1);
    QFile f(m_report);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Told to come up minimised, its first argument left free.
    QCOMPARE(f.readAll(), "pid=" + QByteArray::number(launcher.pid()) + " minimized=1 args=0\n");
    QVERIFY(launcher.isRunning());
    QTest::qWait(200);
    QVERIFY(launcher.isRunning());
    ::kill(pid_t(launcher.pid()), SIGTERM);
    QTRY_VERIFY(!launcher.isRunning());
}

void TestKartoviaLauncher::feedStartsKartoviaAndFollowsIt()
{
    qputenv("FAKE_KARTOVIA_VALUE", "123");
    QVERIFY(installKartovia(m_own->path()));
    ProcessKartoviaLauncher launcher(m_own->path());
    AzimuthFeed feed(launcher);
    QSignalSpy values(&feed, &AzimuthFeed::valueReceived);
    feed.windowActivated();
    QTRY_VERIFY_WITH_TIMEOUT(launcher.pid() > 0, 3000);
    remember(launcher.pid());
    // Its current azimuth is shown as soon as its link answers.
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, 6000);
    QCOMPARE(values.at(0).at(0).toString(), QStringLiteral("123"));
    QVERIFY(feed.isFeedLinkOpen());
    QCOMPARE(reportedStarts(), 1);

    // It ends: the link goes down and the next attempt starts it again and reconnects.
    ::kill(pid_t(launcher.pid()), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!feed.isFeedLinkOpen(), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 2, 8000);
    remember(launcher.pid());
    QCOMPARE(values.at(1).at(0).toString(), QStringLiteral("123"));
    QCOMPARE(reportedStarts(), 2);
    feed.closeAtExit();
}

void TestKartoviaLauncher::silentKartoviaStartedOnlyOnce()
{
    qputenv("FAKE_KARTOVIA_MODE", "silent");
    QVERIFY(installKartovia(m_own->path()));
    ProcessKartoviaLauncher launcher(m_own->path());
    AzimuthFeed feed(launcher);
    feed.setRetryInterval(100);
    feed.setLaunchWait(300);
    feed.windowActivated();
    QTRY_COMPARE(reportedStarts(), 1);
    remember(launcher.pid());
    QTest::qWait(1500); // many attempts, one Kartovia
    QCOMPARE(reportedStarts(), 1);
    QVERIFY(launcher.isRunning());
    ::kill(pid_t(launcher.pid()), SIGTERM);
    QTRY_COMPARE(reportedStarts(), 2);
    remember(launcher.pid());
    feed.closeAtExit();
}

QTEST_GUILESS_MAIN(TestKartoviaLauncher)
#include "test_kartovia_launcher.moc"

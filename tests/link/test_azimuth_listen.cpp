// SPDX-License-Identifier: GPL-3.0-or-later
// azimuth-listen as a user runs it: a real process following a real server in this test.

#include "link/link_server.h"
#include "tests/link/link_test_support.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

using kv::LinkServer;

class TestAzimuthListen : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void printsEachValueAndReconnects();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void otherService();
    void badArguments_data();
    void badArguments();

  private:
    void start(const QStringList &args = {});
    // Waits for the next complete line of standard output.
    QByteArray nextLine(int ms = 5000);

    std::unique_ptr<linktest::RuntimeDir> m_runtime;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_out;
};

void TestAzimuthListen::init()
{
    m_runtime = std::make_unique<linktest::RuntimeDir>();
    m_out.clear();
}

void TestAzimuthListen::cleanup()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    m_process.reset();
    m_runtime.reset();
}

void TestAzimuthListen::start(const QStringList &args)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral(AZIMUTH_LISTEN), args);
    QVERIFY(m_process->waitForStarted());
}

QByteArray TestAzimuthListen::nextLine(int ms)
{
    (void)QTest::qWaitFor(
        [&] {
            m_out += m_process->readAllStandardOutput();
            return m_out.contains('\n');
        },
        ms);
    const qsizetype lf = m_out.indexOf('\n');
    if (lf < 0)
        return "<nothing>";
    const QByteArray line = m_out.left(lf);
    m_out.remove(0, lf + 1);
    return line;
}

void TestAzimuthListen::printsEachValueAndReconnects()
{
    auto server = std::make_unique<LinkServer>();
    QCOMPARE(server->start(), LinkServer::StartResult::Serving);
    server->setValue("47");
    start({QStringLiteral("--quiet")});
    QCOMPARE(nextLine(), QByteArray("47"));
    QTRY_COMPARE(server->connectedCount(), 1);
    server->setValue("123");
    QCOMPARE(nextLine(), QByteArray("123"));
    server->setValue("123");
    QCOMPARE(nextLine(), QByteArray("123"));
    server->setValue(""); // an empty value prints nothing
    QTest::qWait(200);    // (its request is answered before the next publication)
    QCOMPARE(m_out + m_process->readAllStandardOutput(), QByteArray());
    server->setValue("0");
    QCOMPARE(nextLine(), QByteArray("0"));

    // Kartovia ends, and comes back later: the value is there again without a keystroke.
    server.reset();
    QTest::qWait(1500);
    server = std::make_unique<LinkServer>();
    QCOMPARE(server->start(), LinkServer::StartResult::Serving);
    server->setValue("360");
    QCOMPARE(nextLine(3000), QByteArray("360"));
    server->setValue("5");
    QCOMPARE(nextLine(), QByteArray("5"));
    QCOMPARE(m_process->readAllStandardError(), QByteArray()); // --quiet
}

void TestAzimuthListen::endsCleanlyOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void TestAzimuthListen::endsCleanlyOnSignal()
{
    QFETCH(int, signal);
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    QSignalSpy serverClosed(&server, &LinkServer::kartoviaClose);
    server.setValue("90");
    start();
    QCOMPARE(nextLine(), QByteArray("90"));
    ::kill(pid_t(m_process->processId()), signal);
    QTRY_COMPARE(m_process->state(), QProcess::NotRunning);
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    // It said goodbye: the conversation ended once.
    QTRY_COMPARE(serverClosed.count(), 1);
    QVERIFY(m_process->readAllStandardError().contains("connected to"));
}

void TestAzimuthListen::otherService()
{
    LinkServer kartovia, other;
    QCOMPARE(kartovia.start(), LinkServer::StartResult::Serving);
    QCOMPARE(other.start(QStringLiteral("Other")), LinkServer::StartResult::Serving);
    kartovia.setValue("1");
    other.setValue("2");
    start({QStringLiteral("--service"), QStringLiteral("Other")});
    QCOMPARE(nextLine(), QByteArray("2"));
    QCOMPARE(kartovia.clientCount(), 0);
}

void TestAzimuthListen::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("path as service") << QStringList{"--service", "../../tmp/x"};
    QTest::newRow("empty service") << QStringList{"-s", ""};
    QTest::newRow("stray argument") << QStringList{"Kartovia"};
}

void TestAzimuthListen::badArguments()
{
    QFETCH(QStringList, args);
    start(args);
    QVERIFY(m_process->waitForFinished(5000));
    QCOMPARE(m_process->exitCode(), 2);
    QCOMPARE(m_process->readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestAzimuthListen)
#include "test_azimuth_listen.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's azimuth feed against a real link server on a private runtime directory, with a fake
// launcher standing in for starting Kartovia.

#include "link/link_server.h"
#include "rotator/feed/azimuth_feed.h"
#include "rotator/feed/kartovia_launcher.h"
#include "tests/link/link_test_support.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using kv::LinkServer;
using rotovia::AzimuthFeed;

namespace
{

class FakeLauncher final : public rotovia::KartoviaLauncher
{
  public:
    bool start() override
    {
        ++starts;
        if (!startSucceeds)
            return false;
        running = true;
        if (onStart)
            onStart();
        return true;
    }
    bool isRunning() const override { return running; }

    int starts = 0;
    bool startSucceeds = true;
    bool running = false;
    std::function<void()> onStart;
};

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

class TestAzimuthFeed : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void followsPublishedValues();
    void retriesEverySecondFromStart();
    void serverGoneAndBack();
    void noSecondKartoviaWhileOursRuns();
    void failedStartTriedAtEachAttempt();
    void serverThatDoesNotAnswerIsNotRestarted();
    void activationOnlyWhileDown();
    void timerTickWhileOpenReopens();
    void closeAtExit();
    void closeAtExitCancelsWaitForStart();

  private:
    std::unique_ptr<LinkServer> serve(const QByteArray &value);
    std::unique_ptr<AzimuthFeed> makeFeed(int retryMs = 100);

    std::unique_ptr<linktest::RuntimeDir> m_runtime;
    FakeLauncher m_launcher;
};

void TestAzimuthFeed::init()
{
    m_runtime = std::make_unique<linktest::RuntimeDir>();
    m_launcher = FakeLauncher();
}

void TestAzimuthFeed::cleanup()
{
    m_runtime.reset();
}

std::unique_ptr<LinkServer> TestAzimuthFeed::serve(const QByteArray &value)
{
    auto server = std::make_unique<LinkServer>();
    if (server->start() != LinkServer::StartResult::Serving)
        return nullptr;
    server->setValue(value);
    return server;
}

std::unique_ptr<AzimuthFeed> TestAzimuthFeed::makeFeed(int retryMs)
{
    auto feed = std::make_unique<AzimuthFeed>(m_launcher);
    feed->setRetryInterval(retryMs);
    feed->setLaunchWait(3000);
    return feed;
}

void TestAzimuthFeed::followsPublishedValues()
{
    auto server = serve("47");
    QVERIFY(server);
    auto feed = makeFeed();
    QSignalSpy values(feed.get(), &AzimuthFeed::valueReceived);
    QSignalSpy linkChanges(feed.get(), &AzimuthFeed::feedLinkOpenChanged);
    QVERIFY(feed->isLinkRetryActive()); // enabled at start
    feed->windowActivated();
    // The immediate request after connecting brings the current value.
    QTRY_COMPARE(texts(values), QStringList{"47"});
    QVERIFY(feed->isFeedLinkOpen());
    QVERIFY(!feed->isLinkRetryActive());
    QCOMPARE(linkChanges.count(), 1);
    QCOMPARE(feed->lastReceivedText(), QStringLiteral("47  "));

    server->setValue("0");
    QTRY_COMPARE(values.count(), 2);
    server->setValue("360");
    QTRY_COMPARE(values.count(), 3);
    server->setValue("360"); // the same value again is delivered again; the entry decides
    QTRY_COMPARE(values.count(), 4);
    // An empty item changes nothing but the last received text.
    server->setValue("");
    QTRY_COMPARE(feed->lastReceivedText(), QString());
    server->setValue("5");
    QTRY_COMPARE(values.count(), 5);
    QCOMPARE(texts(values), (QStringList{"47", "0", "360", "360", "5"}));
    QCOMPARE(m_launcher.starts, 0);
}

void TestAzimuthFeed::retriesEverySecondFromStart()
{
    m_launcher.startSucceeds = false;
    auto feed = std::make_unique<AzimuthFeed>(m_launcher); // the real 1000 ms linkRetryTimer
    QSignalSpy values(feed.get(), &AzimuthFeed::valueReceived);
    // An attempt by the timer alone, no activation needed.
    QTRY_VERIFY_WITH_TIMEOUT(m_launcher.starts >= 1, 3000);
    QVERIFY(!feed->isFeedLinkOpen());
    auto server = serve("270");
    QVERIFY(server);
    QTRY_COMPARE_WITH_TIMEOUT(texts(values), QStringList{"270"}, 3000);
    QVERIFY(!feed->isLinkRetryActive());
}

void TestAzimuthFeed::serverGoneAndBack()
{
    auto server = serve("10");
    QVERIFY(server);
    auto feed = makeFeed();
    QSignalSpy values(feed.get(), &AzimuthFeed::valueReceived);
    QSignalSpy linkChanges(feed.get(), &AzimuthFeed::feedLinkOpenChanged);
    feed->windowActivated();
    QTRY_COMPARE(texts(values), QStringList{"10"});

    // Kartovia ends; starting it brings a Kartovia that serves a little later.
    m_launcher.onStart = [this, &server] {
        QTimer::singleShot(300, this, [this, &server] {
            server = serve("20");
            m_launcher.running = true;
        });
    };
    server.reset();
    QTRY_VERIFY(!feed->isFeedLinkOpen());
    QVERIFY(feed->isLinkRetryActive()); // restarted when the link dropped
    QTRY_COMPARE(m_launcher.starts, 1);
    // Reopened, and the value asked for at once, without any new publication.
    QTRY_COMPARE(texts(values), (QStringList{"10", "20"}));
    QVERIFY(feed->isFeedLinkOpen());
    QVERIFY(!feed->isLinkRetryActive());
    QCOMPARE(m_launcher.starts, 1);
    QCOMPARE(linkChanges.count(), 3); // open, closed, open
}

void TestAzimuthFeed::noSecondKartoviaWhileOursRuns()
{
    auto feed = makeFeed(100);
    feed->setLaunchWait(300);
    feed->windowActivated();
    // Ours started but never serves: attempts go on, starts do not.
    QTest::qWait(1500);
    QCOMPARE(m_launcher.starts, 1);
    QVERIFY(!feed->isFeedLinkOpen());
    QVERIFY(feed->isLinkRetryActive());
    // Once it is gone, the next attempt starts one again.
    m_launcher.running = false;
    QTRY_COMPARE(m_launcher.starts, 2);
}

void TestAzimuthFeed::failedStartTriedAtEachAttempt()
{
    m_launcher.startSucceeds = false;
    auto feed = makeFeed(100);
    QTRY_VERIFY(m_launcher.starts >= 3);
    QVERIFY(!feed->isFeedLinkOpen());
    QVERIFY(feed->isLinkRetryActive());
}

void TestAzimuthFeed::serverThatDoesNotAnswerIsNotRestarted()
{
    // Something holds the socket but never answers: a new Kartovia would find the path taken.
    QLocalServer silent;
    QVERIFY(silent.listen(m_runtime->file(QStringLiteral("kartovia.dde"))));
    auto feed = makeFeed(100);
    feed->setTransactionTimeout(200);
    feed->windowActivated();
    QTest::qWait(800);
    QCOMPARE(m_launcher.starts, 0);
    QVERIFY(!feed->isFeedLinkOpen());
    QVERIFY(feed->isLinkRetryActive());
}

void TestAzimuthFeed::activationOnlyWhileDown()
{
    auto server = serve("1");
    QVERIFY(server);
    QSignalSpy serverOpened(server.get(), &LinkServer::kartoviaOpen);
    auto feed = makeFeed(100);
    feed->windowActivated();
    feed->windowActivated(); // an attempt is under way: not a second one
    QTRY_VERIFY(feed->isFeedLinkOpen());
    feed->windowActivated(); // the link is open: nothing
    QTest::qWait(100);
    QCOMPARE(serverOpened.count(), 1);
    QCOMPARE(server->connectedCount(), 1);
}

void TestAzimuthFeed::timerTickWhileOpenReopens()
{
    // The setup window enables linkRetryTimer at its close even while the link is open; the tick
    // then closes the conversation and opens a new one.
    auto server = serve("33");
    QVERIFY(server);
    QSignalSpy serverOpened(server.get(), &LinkServer::kartoviaOpen);
    QSignalSpy serverClosed(server.get(), &LinkServer::kartoviaClose);
    auto feed = makeFeed(100);
    QSignalSpy values(feed.get(), &AzimuthFeed::valueReceived);
    feed->windowActivated();
    QTRY_COMPARE(values.count(), 1);
    feed->enableLinkRetry();
    QTRY_COMPARE(values.count(), 2);
    QCOMPARE(texts(values), (QStringList{"33", "33"}));
    QTRY_COMPARE(serverClosed.count(), 1);
    QCOMPARE(serverOpened.count(), 2);
    QVERIFY(feed->isFeedLinkOpen());
    QVERIFY(!feed->isLinkRetryActive());
}

void TestAzimuthFeed::closeAtExit()
{
    auto server = serve("15");
    QVERIFY(server);
    QSignalSpy serverClosed(server.get(), &LinkServer::kartoviaClose);
    auto feed = makeFeed(100);
    QSignalSpy linkChanges(feed.get(), &AzimuthFeed::feedLinkOpenChanged);
    feed->windowActivated();
    QTRY_VERIFY(feed->isFeedLinkOpen());
    feed->closeAtExit();
    QVERIFY(!feed->isFeedLinkOpen());
    QVERIFY(!feed->isLinkRetryActive());
    QCOMPARE(linkChanges.count(), 2); // the close handler ran
    QTRY_COMPARE(serverClosed.count(), 1);
    QTest::qWait(300); // no attempt follows
    QCOMPARE(server->clientCount(), 0);
}

void TestAzimuthFeed::closeAtExitCancelsWaitForStart()
{
    auto feed = makeFeed(100);
    feed->windowActivated();
    QTRY_COMPARE(m_launcher.starts, 1);
    QVERIFY(feed->isAttempting());
    feed->closeAtExit();
    QVERIFY(!feed->isAttempting());
    // Kartovia comes up after Rotovia's exit sequence: nobody connects to it.
    auto server = serve("1");
    QVERIFY(server);
    QTest::qWait(400);
    QCOMPARE(server->clientCount(), 0);
    QVERIFY(!feed->isFeedLinkOpen());
}

QTEST_GUILESS_MAIN(TestAzimuthFeed)
#include "test_azimuth_feed.moc"

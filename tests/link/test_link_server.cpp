// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's side of the azimuth link over real local sockets: the conversation, names and
// formats, notifications, the open/close signals behind ClientConnected, hostile clients, and
// how the socket file is claimed.

#include "link/link_protocol.h"
#include "link/link_server.h"
#include "tests/link/link_test_support.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <sys/stat.h>

using kv::LinkServer;
using linktest::RawClient;

namespace
{

const QByteArray kOk("OK\n");
const QByteArray kNo("NO\n");
const QByteArray kChanged("CHANGED azimuth\n");
const QByteArray kEmptyData("DATA 1\n\0", 8);

QByteArray dataOf(const QByteArray &value)
{
    return kv::link::dataMessage(kv::link::dataBlock(value));
}

} // namespace

class TestLinkServer : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void conversation();
    void notifiesEveryPublication();
    void repliesAfterConnect_data();
    void repliesAfterConnect();
    void refusedBeforeConnect_data();
    void refusedBeforeConnect();
    void openCloseSignals();
    void closeOncePerConversation_data();
    void closeOncePerConversation();
    void hostileInput_data();
    void hostileInput();
    void halfLines();
    void lineEndInSeparateReads();
    void silentClientsTimeOut();
    void clientThatNeverReads();
    void hundredsOfClients();
    void oneProcessCannotLockOthersOut();
    void socketPathAndPermissions();
    void staleSocketReplaced();
    void liveSocketLeftAlone();
    void otherFileLeftAlone();
    void stopEndsConversations();

  private:
    // A client that is connected and confirmed, optionally advised.
    std::unique_ptr<RawClient> linkedClient(bool advise = true);

    std::unique_ptr<linktest::RuntimeDir> m_runtime;
    std::unique_ptr<LinkServer> m_server;
};

void TestLinkServer::init()
{
    m_runtime = std::make_unique<linktest::RuntimeDir>();
    m_server = std::make_unique<LinkServer>();
    QCOMPARE(m_server->start(), LinkServer::StartResult::Serving);
}

void TestLinkServer::cleanup()
{
    m_server.reset();
    m_runtime.reset();
}

std::unique_ptr<RawClient> TestLinkServer::linkedClient(bool advise)
{
    auto c = std::make_unique<RawClient>(m_server->socketPath());
    if (!c->waitConnected() || !c->ask("CONNECT Kartovia\n", kOk))
        return nullptr;
    if (advise && !c->ask("ADVISE azimuth TEXT\n", kOk))
        return nullptr;
    return c;
}

void TestLinkServer::conversation()
{
    QSignalSpy opened(m_server.get(), &LinkServer::kartoviaOpen);
    RawClient c(m_server->socketPath());
    QVERIFY(c.waitConnected());
    QVERIFY(c.ask("CONNECT Kartovia\n", kOk));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(m_server->connectedCount(), 1);
    QVERIFY(c.ask("ADVISE azimuth TEXT\n", kOk));
    // Before any selection the value is empty: a single zero byte.
    QVERIFY(c.ask("REQUEST azimuth TEXT\n", kEmptyData));
    m_server->setValue("47");
    QVERIFY(c.expect(kChanged));
    QVERIFY(c.ask("REQUEST azimuth TEXT\n", QByteArray("DATA 5\n47\r\n\0", 12)));
    // Pipelined requests are answered in order.
    c.send("REQUEST azimuth TEXT\nREQUEST Azimuth TEXT\nREQUEST azimuth TEXT\n");
    QVERIFY(c.expect(dataOf("47") + kNo + dataOf("47")));
    QVERIFY(c.ask("UNADVISE azimuth TEXT\n", kOk));
    m_server->setValue("48");
    // No notice after the link ended: the next bytes are the answer to the request.
    QVERIFY(c.ask("REQUEST azimuth TEXT\n", dataOf("48")));
    QVERIFY(c.ask("DISCONNECT\n", kOk));
    QVERIFY(c.waitDisconnected());
}

void TestLinkServer::notifiesEveryPublication()
{
    auto advised = linkedClient(true);
    auto plain = linkedClient(false);
    QVERIFY(advised && plain);
    // Typing "F5" selects row F twice: two notices with the same value.
    m_server->setValue("47");
    m_server->setValue("47");
    QVERIFY(advised->expect(kChanged + kChanged));
    QVERIFY(advised->ask("REQUEST azimuth TEXT\n", dataOf("47")));
    m_server->setValue("360");
    QVERIFY(advised->expect(kChanged));
    QVERIFY(advised->ask("REQUEST azimuth TEXT\n", dataOf("360")));
    // A confirmed conversation without an advise link is not notified.
    QVERIFY(plain->ask("REQUEST azimuth TEXT\n", dataOf("360")));
}

void TestLinkServer::repliesAfterConnect_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("item with capital A") << QByteArray("ADVISE Azimuth TEXT\n") << kNo;
    QTest::newRow("request Azimuth") << QByteArray("REQUEST Azimuth TEXT\n") << kNo;
    QTest::newRow("format in lower case") << QByteArray("ADVISE azimuth text\n") << kNo;
    QTest::newRow("other format") << QByteArray("REQUEST azimuth BITMAP\n") << kNo;
    QTest::newRow("unadvise without link") << QByteArray("UNADVISE azimuth TEXT\n") << kNo;
    QTest::newRow("second CONNECT") << QByteArray("CONNECT Kartovia\n") << kNo;
    QTest::newRow("poke") << QByteArray("POKE azimuth TEXT 5\n") << kNo;
    QTest::newRow("execute") << QByteArray("EXECUTE [quit]\n") << kNo;
    QTest::newRow("empty line") << QByteArray("\n") << kNo;
    QTest::newRow("CR LF line end") << QByteArray("REQUEST azimuth TEXT\r\n") << kEmptyData;
}

void TestLinkServer::repliesAfterConnect()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QSignalSpy opened(m_server.get(), &LinkServer::kartoviaOpen);
    auto c = linkedClient(false);
    QVERIFY(c);
    QVERIFY(c->ask(line, reply));
    // The conversation stays as it was.
    QVERIFY(c->ask("REQUEST azimuth TEXT\n", kEmptyData));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(m_server->connectedCount(), 1);
}

void TestLinkServer::refusedBeforeConnect_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("advise") << QByteArray("ADVISE azimuth TEXT\n");
    QTest::newRow("request") << QByteArray("REQUEST azimuth TEXT\n");
    QTest::newRow("unadvise") << QByteArray("UNADVISE azimuth TEXT\n");
    QTest::newRow("disconnect") << QByteArray("DISCONNECT\n");
    QTest::newRow("other topic") << QByteArray("CONNECT Rotovia\n");
    QTest::newRow("topic with extra word") << QByteArray("CONNECT Kartovia now\n");
    QTest::newRow("lower-case verb") << QByteArray("connect Kartovia\n");
    QTest::newRow("junk") << QByteArray("\x01\x02\xff\xfe\n", 5);
}

void TestLinkServer::refusedBeforeConnect()
{
    QFETCH(QByteArray, line);
    QSignalSpy opened(m_server.get(), &LinkServer::kartoviaOpen);
    RawClient c(m_server->socketPath());
    QVERIFY(c.waitConnected());
    QVERIFY(c.ask(line, kNo));
    QCOMPARE(opened.count(), 0);
    QCOMPARE(m_server->connectedCount(), 0);
    // Still unconfirmed, and a proper CONNECT (topic without regard to case) is accepted.
    QVERIFY(c.ask("CONNECT KARTOVIA\n", kOk));
    QCOMPARE(opened.count(), 1);
}

void TestLinkServer::openCloseSignals()
{
    // The window keeps ClientConnected from the two signals, as one flag.
    bool clientConnected = false;
    connect(m_server.get(), &LinkServer::kartoviaOpen, this, [&] { clientConnected = true; });
    connect(m_server.get(), &LinkServer::kartoviaClose, this, [&] { clientConnected = false; });
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);

    auto first = linkedClient();
    QVERIFY(first);
    QVERIFY(clientConnected);
    // A wildcard connect is a conversation as well.
    RawClient second(m_server->socketPath());
    QVERIFY(second.waitConnected());
    QVERIFY(second.ask("CONNECT\n", kOk));
    QVERIFY(second.ask("ADVISE azimuth TEXT\n", kOk));
    QCOMPARE(m_server->connectedCount(), 2);

    QVERIFY(first->ask("DISCONNECT\n", kOk));
    QCOMPARE(closedSpy.count(), 1);
    // The first to leave clears the flag although the second is still there...
    QVERIFY(!clientConnected);
    QCOMPARE(m_server->connectedCount(), 1);
    // ...and the second is still served.
    m_server->setValue("12");
    QVERIFY(second.expect(kChanged));

    second.socket().abort();
    QTRY_COMPARE(closedSpy.count(), 2);
    QCOMPARE(m_server->connectedCount(), 0);
    QTRY_COMPARE(m_server->clientCount(), 0);
}

void TestLinkServer::closeOncePerConversation_data()
{
    QTest::addColumn<bool>("sayDisconnect");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("closes");
    QTest::newRow("DISCONNECT, then socket closed") << true << true << 1;
    QTest::newRow("socket closed only") << false << true << 1;
    QTest::newRow("never confirmed") << false << false << 0;
}

void TestLinkServer::closeOncePerConversation()
{
    QFETCH(bool, sayDisconnect);
    QFETCH(bool, confirm);
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    {
        RawClient c(m_server->socketPath());
        QVERIFY(c.waitConnected());
        if (confirm)
            QVERIFY(c.ask("CONNECT Kartovia\n", kOk));
        if (sayDisconnect)
            QVERIFY(c.ask("DISCONNECT\n", kOk));
    }
    QTRY_COMPARE(m_server->clientCount(), 0);
    QTest::qWait(50); // a late second signal would show here
    QTEST(int(closedSpy.count()), "closes");
}

void TestLinkServer::hostileInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QByteArray>("reply"); // when kept: what it got
    const QByteArray x257(257, 'A');
    QByteArray junk; // NULs, high bytes, control codes; no LF
    for (int i = 0; i < 1000; ++i)
        junk.append(char((i * 37) % 256 == '\n' ? 0 : (i * 37) % 256));
    QTest::newRow("300 bytes without LF") << QByteArray(300, 'A') << true << QByteArray();
    QTest::newRow("257-byte line") << x257 + '\n' << true << QByteArray();
    QTest::newRow("overlong CONNECT") << "CONNECT " + QByteArray(300, 'K') + '\n'
                                      << true << QByteArray();
    QTest::newRow("binary junk") << junk << true << QByteArray();
    QTest::newRow("short junk lines")
        << QByteArray("\0\0\n\xff\xfe\n\x1b[2J\n", 11) << false << kNo + kNo + kNo;
    QTest::newRow("256-byte line") << QByteArray(256, 'A') + '\n' << false << kNo;
}

void TestLinkServer::hostileInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, dropped);
    auto good = linkedClient();
    QVERIFY(good);
    auto bad = linkedClient();
    QVERIFY(bad);
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);

    bad->send(bytes);
    if (dropped) {
        QVERIFY(bad->waitDisconnected());
        QCOMPARE(closedSpy.count(), 1);
    } else {
        QFETCH(QByteArray, reply);
        QVERIFY(bad->expect(reply));
        QVERIFY(bad->ask("REQUEST azimuth TEXT\n", kEmptyData));
    }
    // The others are served as before.
    m_server->setValue("90");
    QVERIFY(good->expect(kChanged));
    QVERIFY(good->ask("REQUEST azimuth TEXT\n", dataOf("90")));
    QCOMPARE(m_server->connectedCount(), dropped ? 1 : 2);
}

void TestLinkServer::halfLines()
{
    QSignalSpy opened(m_server.get(), &LinkServer::kartoviaOpen);
    RawClient c(m_server->socketPath());
    QVERIFY(c.waitConnected());
    c.send("CONN");
    QTest::qWait(30);
    QCOMPARE(opened.count(), 0);
    c.send("ECT Kartovia\nREQ");
    QVERIFY(c.expect(kOk));
    c.send("UEST azimuth TEXT\n");
    QVERIFY(c.expect(kEmptyData));

    // A half line and then the socket closing: nothing is run, nothing breaks.
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    {
        RawClient quitter(m_server->socketPath());
        QVERIFY(quitter.waitConnected());
        quitter.send("CONNECT Kartov");
    }
    QTRY_COMPARE(m_server->clientCount(), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(closedSpy.count(), 0);
}

void TestLinkServer::lineEndInSeparateReads()
{
    // A line of the longest legal length whose CR and LF come in separate reads is still a line.
    auto c = linkedClient();
    QVERIFY(c);
    const QByteArray longest(kv::link::kMaxLineLength, 'A');
    c->send(longest + '\r');
    QTest::qWait(50);
    QVERIFY(c->pending().isEmpty());
    QVERIFY(c->ask("\n", kNo));
    c->send(longest);
    QTest::qWait(50);
    c->send("\r");
    QTest::qWait(50);
    QVERIFY(c->ask("\n", kNo));
    QCOMPARE(m_server->connectedCount(), 1);
    QVERIFY(c->ask("REQUEST azimuth TEXT\n", kEmptyData));
}

void TestLinkServer::silentClientsTimeOut()
{
    const int places = 8;
    m_server->setMaxClients(places);
    m_server->setConnectTimeout(500);
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    auto confirmed = linkedClient();
    QVERIFY(confirmed);

    // Connections that never send a byte take every other place.
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 1; i < places; ++i)
        silent.push_back(std::make_unique<RawClient>(m_server->socketPath()));
    QTRY_COMPARE(m_server->clientCount(), places);
    // One that connects and then completes CONNECT within the time keeps its place.
    QVERIFY(silent.back()->ask("CONNECT Kartovia\n", kOk));

    // Full: a newcomer takes the place of the oldest connection that never completed CONNECT;
    // the confirmed conversations go on.
    RawClient newcomer(m_server->socketPath());
    QVERIFY(silent.front()->waitDisconnected());
    QVERIFY(newcomer.waitConnected());
    QTRY_COMPARE(m_server->clientCount(), places);
    m_server->setValue("12");
    QVERIFY(confirmed->expect(kChanged));
    QCOMPARE(m_server->connectedCount(), 2);

    // After the time the silent ones are closed (the newcomer, silent too, with them), and only
    // they.
    for (auto it = silent.begin(); it != silent.end() - 1; ++it)
        QVERIFY((*it)->waitDisconnected(3000));
    QVERIFY(newcomer.waitDisconnected(3000));
    QCOMPARE(m_server->clientCount(), 2);
    QCOMPARE(closedSpy.count(), 0);
    QVERIFY(confirmed->ask("REQUEST azimuth TEXT\n", dataOf("12")));
    QVERIFY(silent.back()->ask("REQUEST azimuth TEXT\n", dataOf("12")));
    // Their places are free again.
    auto late = linkedClient();
    QVERIFY(late);
    QCOMPARE(m_server->connectedCount(), 3);
}

void TestLinkServer::clientThatNeverReads()
{
    m_server->setMaxUnsentBytes(4096);
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    linktest::PosixClient sleeper(m_server->socketPath());
    QVERIFY(sleeper.connected());
    QVERIFY(sleeper.send("CONNECT Kartovia\nADVISE azimuth TEXT\n"));
    QTRY_COMPARE(m_server->connectedCount(), 1);
    auto good = linkedClient();
    QVERIFY(good);

    // Its notices pile up (kernel buffer, then ours) until the bound drops it.
    int published = 0;
    while (closedSpy.isEmpty() && published < 200000) {
        m_server->setValue(QByteArray::number(published % 361));
        if (++published % 64 == 0)
            QCoreApplication::processEvents(); // the good client reads meanwhile
    }
    QCOMPARE(closedSpy.count(), 1);
    QCOMPARE(m_server->connectedCount(), 1);
    // The good client lost no notice and still gets the current value.
    QVERIFY(good->expect(kChanged.repeated(published), 10000));
    QVERIFY(good->ask("REQUEST azimuth TEXT\n", dataOf(QByteArray::number((published - 1) % 361))));
}

void TestLinkServer::hundredsOfClients()
{
    const int total = LinkServer::kDefaultMaxClients + 44;
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < total; ++i)
        clients.push_back(std::make_unique<RawClient>(m_server->socketPath()));
    QTRY_COMPARE(m_server->clientCount(), LinkServer::kDefaultMaxClients);
    // Each one above the limit takes the place of the oldest silent one; the others all get
    // served.
    const auto closedCount = [&] {
        return std::count_if(clients.begin(), clients.end(), [](const auto &c) {
            return c->socket().state() == QLocalSocket::UnconnectedState;
        });
    };
    QTRY_COMPARE(closedCount(), std::ptrdiff_t(total - LinkServer::kDefaultMaxClients));
    for (int i = 0; i < total - LinkServer::kDefaultMaxClients; ++i)
        QCOMPARE(clients[std::size_t(i)]->socket().state(), QLocalSocket::UnconnectedState);
    int served = 0;
    for (auto &c : clients)
        if (c->socket().state() == QLocalSocket::ConnectedState)
            c->send("CONNECT Kartovia\nADVISE azimuth TEXT\n");
    QTRY_COMPARE(m_server->connectedCount(), LinkServer::kDefaultMaxClients);
    m_server->setValue("5");
    for (auto &c : clients) {
        if (c->socket().state() != QLocalSocket::ConnectedState)
            continue;
        QVERIFY(c->expect(kOk + kOk + kChanged));
        ++served;
    }
    QCOMPARE(served, LinkServer::kDefaultMaxClients);
    // When one leaves, a newcomer gets its place.
    clients.back().reset();
    QTRY_COMPARE(m_server->clientCount(), LinkServer::kDefaultMaxClients - 1);
    auto late = linkedClient();
    QVERIFY(late);
}

void TestLinkServer::oneProcessCannotLockOthersOut()
{
    const int places = 6;
    m_server->setMaxClients(places);
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    // Another process holds one advised conversation.
    QProcess other;
    other.start(QStringLiteral("socat"),
                {QStringLiteral("-"), QStringLiteral("UNIX-CONNECT:") + m_server->socketPath()});
    QVERIFY2(other.waitForStarted(), "socat is needed");
    other.write("CONNECT Kartovia\nADVISE azimuth TEXT\n");
    QTRY_COMPARE(m_server->connectedCount(), 1);
    QByteArray heard;
    QTRY_COMPARE(heard += other.readAllStandardOutput(), kOk + kOk);

    // This process confirms twice as many conversations as there are places: each one beyond
    // the last place pushes out this process's own quietest conversation.
    std::vector<std::unique_ptr<RawClient>> hog;
    for (int i = 0; i < places * 2; ++i) {
        auto c = linkedClient();
        QVERIFY2(c, qPrintable(QStringLiteral("conversation %1 refused").arg(i)));
        hog.push_back(std::move(c));
    }
    QCOMPARE(m_server->connectedCount(), places);
    QCOMPARE(closedSpy.count(), places + 1);
    for (int i = 0; i < places + 1; ++i)
        QVERIFY(hog[std::size_t(i)]->waitDisconnected());
    // The other process kept its place and still hears every change.
    m_server->setValue("33");
    heard.clear();
    QTRY_COMPARE(heard += other.readAllStandardOutput(), kChanged);
    QCOMPARE(other.state(), QProcess::Running);
    for (std::size_t i = places + 1; i < hog.size(); ++i)
        QVERIFY(hog[i]->expect(kChanged));
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(2000));
}

void TestLinkServer::socketPathAndPermissions()
{
    QCOMPARE(m_server->socketPath(), m_runtime->file(QStringLiteral("kartovia.dde")));
    struct stat st {
    };
    QCOMPARE(::lstat(QFile::encodeName(m_server->socketPath()).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    LinkServer other;
    QCOMPARE(other.start(QStringLiteral("../elsewhere")), LinkServer::StartResult::Failed);
    QCOMPARE(other.start(QStringLiteral("FAKE-Kartovia")), LinkServer::StartResult::Serving);
    QCOMPARE(other.socketPath(), m_runtime->file(QStringLiteral("fake-kartovia.dde")));
}

void TestLinkServer::staleSocketReplaced()
{
    m_server.reset();
    const QString path = m_runtime->file(QStringLiteral("kartovia.dde"));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(linktest::makeStaleSocket(path));
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    RawClient c(path);
    QVERIFY(c.waitConnected());
    QVERIFY(c.ask("CONNECT Kartovia\n", kOk));
}

void TestLinkServer::liveSocketLeftAlone()
{
    auto c = linkedClient();
    QVERIFY(c);
    {
        LinkServer second;
        QCOMPARE(second.start(), LinkServer::StartResult::AnotherServerRunning);
        QVERIFY(!second.isServing());
        QVERIFY(!second.errorString().isEmpty());
        second.setValue("1"); // a server that does not serve just holds the value
    }
    // The first still owns the path: the old conversation and a new one are both served.
    m_server->setValue("200");
    QVERIFY(c->expect(kChanged));
    auto newcomer = linkedClient(false);
    QVERIFY(newcomer);
    QVERIFY(newcomer->ask("REQUEST azimuth TEXT\n", dataOf("200")));
}

void TestLinkServer::otherFileLeftAlone()
{
    m_server.reset();
    const QString path = m_runtime->file(QStringLiteral("kartovia.dde"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Failed);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep me"));
}

void TestLinkServer::stopEndsConversations()
{
    auto a = linkedClient();
    auto b = linkedClient();
    RawClient unconfirmed(m_server->socketPath());
    QVERIFY(a && b && unconfirmed.waitConnected());
    QSignalSpy closedSpy(m_server.get(), &LinkServer::kartoviaClose);
    const QString path = m_server->socketPath();
    m_server->stop();
    QCOMPARE(closedSpy.count(), 2);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(a->waitDisconnected() && b->waitDisconnected() && unconfirmed.waitDisconnected());
    // And it can serve again.
    QCOMPARE(m_server->start(), LinkServer::StartResult::Serving);
    QVERIFY(linkedClient());
}

QTEST_GUILESS_MAIN(TestLinkServer)
#include "test_link_server.moc"

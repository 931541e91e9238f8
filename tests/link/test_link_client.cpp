// SPDX-License-Identifier: GPL-3.0-or-later
// The client side of the azimuth link: against the real server, and against scripted servers that
// misbehave (refuse, fall silent, talk nonsense).

#include "link/link_client.h"
#include "link/link_protocol.h"
#include "link/link_server.h"
#include "tests/link/link_test_support.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using kv::LinkClient;
using kv::LinkServer;
using OpenError = LinkClient::OpenError;
// Lets the enum travel in a QVariant, which carries both the "error" column of openFailures and
// the recorded argument of openFailed.
Q_DECLARE_METATYPE(LinkClient::OpenError)

namespace
{

// The bytes a delivery must carry: block("47") is 47, CR, LF and a zero byte, and an empty value
// gives the zero byte alone.
QByteArray block(const QByteArray &value)
{
    return kv::link::dataBlock(value);
}

// A server that answers each line the way the test says.
class ScriptedServer
{
  public:
    using Script = std::function<QByteArray(const QByteArray &line)>;
    // Runs the script once per complete line and writes back what it returns. The script supplies
    // the LF of its answer itself; an empty return sends nothing, which is how a test plays a
    // silent server.
    ScriptedServer(const QString &path, Script script) : m_script(std::move(script))
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *s = m_server.nextPendingConnection()) {
                // Only the latest connection is kept here; earlier ones still answer through their
                // own captured pointer.
                m_socket = s;
                QObject::connect(s, &QLocalSocket::readyRead, [this, s] {
                    // One readyRead may bring several lines, as no second signal is promised for
                    // bytes already there. A half line stays buffered until its LF arrives.
                    while (s->canReadLine()) {
                        QByteArray line = s->readLine();
                        // readLine() keeps the LF; without it the recorded lines compare directly
                        // with the command text.
                        line.chop(1);
                        // Recorded before the script runs, so a line shows up here even when it
                        // gets no answer.
                        lines.append(line);
                        s->write(m_script(line));
                    }
                });
            }
        });
        m_server.listen(path);
    }
    // Null until the first client has connected. The socket is a child of m_server and must not be
    // deleted by the caller.
    QLocalSocket *socket() const { return m_socket; }
    QList<QByteArray> lines;

  private:
    QLocalServer m_server;
    QLocalSocket *m_socket = nullptr;
    Script m_script;
};

} // namespace

// Client and server run in one thread, so nothing crosses the socket until the event loop turns. A
// plain QCOMPARE straight after a call therefore checks what happened synchronously, while the
// QTRY_ macros spin the loop until the other end has reacted.
class TestLinkClient : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void opensAndGetsValueAtOnce_data();
    void opensAndGetsValueAtOnce();
    void followsEveryPublication();
    void serverGoingAway();
    void closeSaysGoodbye();
    void openAgainClosesFirst();
    void openFailures_data();
    void openFailures();
    void brokenServerEndsConversation_data();
    void brokenServerEndsConversation();
    void refusedRequestDeliversNothing();

  private:
    // The path a default LinkServer claims, so a ScriptedServer listening here is the one the
    // client finds. Valid only between init() and cleanup().
    QString path() const { return m_runtime->file(QStringLiteral("kartovia.dde")); }
    std::unique_ptr<linktest::RuntimeDir> m_runtime;
};

void TestLinkClient::init()
{
    // QtTest calls init() for each data row too, so no row meets a socket file left by the one
    // before.
    m_runtime = std::make_unique<linktest::RuntimeDir>();
}

void TestLinkClient::cleanup()
{
    // The test's own servers and clients are locals and already gone here, so the directory is
    // removed last.
    m_runtime.reset();
}

void TestLinkClient::opensAndGetsValueAtOnce_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("before any selection") << QByteArray();
    QTest::newRow("47") << QByteArray("47");
}

// The value is set before the client exists, so no change notice can explain the delivery: the
// client has to request the value itself once it is linked.
void TestLinkClient::opensAndGetsValueAtOnce()
{
    QFETCH(QByteArray, value);
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    server.setValue(value);
    LinkClient client;
    QSignalSpy opened(&client, &LinkClient::opened);
    QSignalSpy data(&client, &LinkClient::dataReceived);
    client.open();
    // Checked before the event loop turns: open() only starts connecting.
    QCOMPARE(client.state(), LinkClient::State::Connecting);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(opened.count(), 1);
    QVERIFY(client.isOpen());
    QCOMPARE(data.at(0).at(0).toByteArray(), block(value));
    QCOMPARE(server.connectedCount(), 1);
}

void TestLinkClient::followsEveryPublication()
{
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    LinkClient client;
    QSignalSpy data(&client, &LinkClient::dataReceived);
    client.open();
    // This first block answers the request made on opening. It takes index 0 in the spy, so
    // publication i is found at index 1 + i.
    QTRY_COMPARE(data.count(), 1);
    // Each publication is one block, in order, also when the value repeats.
    const QList<QByteArray> values{"0", "360", "360", "47"};
    // A notice carries no value and the client asks for it afterwards, so publishing faster could
    // fetch the newest value several times and miss those between.
    for (qsizetype i = 0; i < values.size(); ++i) {
        server.setValue(values[i]);
        QTRY_COMPARE(data.count(), 2 + i); // one keystroke after the other
    }
    // QTRY_COMPARE stops as soon as the count fits; the wait gives a surplus block time to show.
    // Four publications plus the opening block make five.
    QTest::qWait(50);
    QCOMPARE(data.count(), 1 + values.size());
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(data.at(1 + i).at(0).toByteArray(), block(values[i]));
}

void TestLinkClient::serverGoingAway()
{
    auto server = std::make_unique<LinkServer>();
    QCOMPARE(server->start(), LinkServer::StartResult::Serving);
    LinkClient client;
    QSignalSpy opened(&client, &LinkClient::opened);
    QSignalSpy closed(&client, &LinkClient::closed);
    client.open();
    QTRY_COMPARE(opened.count(), 1);
    // The client gets no call of its own here and must notice the lost connection by itself.
    server.reset();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(client.state(), LinkClient::State::Idle);
    QTest::qWait(50);
    QCOMPARE(closed.count(), 1);
}

void TestLinkClient::closeSaysGoodbye()
{
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    QSignalSpy serverClosed(&server, &LinkServer::kartoviaClose);
    LinkClient client;
    QSignalSpy opened(&client, &LinkClient::opened);
    QSignalSpy closed(&client, &LinkClient::closed);
    client.open();
    QTRY_COMPARE(opened.count(), 1);
    client.close();
    QCOMPARE(closed.count(), 1); // before close() returned: the closed event is synchronous
    QTRY_COMPARE(serverClosed.count(), 1);
    QTRY_COMPARE(server.clientCount(), 0);
    client.close(); // nothing left to close
    QCOMPARE(closed.count(), 1);
}

void TestLinkClient::openAgainClosesFirst()
{
    LinkServer server;
    QCOMPARE(server.start(), LinkServer::StartResult::Serving);
    server.setValue("7");
    QSignalSpy serverOpened(&server, &LinkServer::kartoviaOpen);
    QSignalSpy serverClosed(&server, &LinkServer::kartoviaClose);
    LinkClient client;
    QSignalSpy closed(&client, &LinkClient::closed);
    QSignalSpy data(&client, &LinkClient::dataReceived);
    client.open();
    QTRY_COMPARE(data.count(), 1);
    // The first conversation is still open. It must be closed inside this call, which is why the
    // next check needs no waiting.
    client.open();
    QCOMPARE(closed.count(), 1);
    QTRY_COMPARE(data.count(), 2);
    QCOMPARE(data.at(1).at(0).toByteArray(), block("7"));
    // The server learns of the goodbye through its socket, later than the client's own closed
    // signal.
    QTRY_COMPARE(serverClosed.count(), 1);
    QCOMPARE(serverOpened.count(), 2);
    QCOMPARE(server.connectedCount(), 1);
}

void TestLinkClient::openFailures_data()
{
    // Names the branch openFailures() takes. "none" matches no branch, so nothing listens on the
    // path.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<OpenError>("error");
    QTest::newRow("no socket") << "none" << OpenError::Unreachable;
    // The socket file exists but nobody listens behind it, which must look the same as no file.
    QTest::newRow("stale socket") << "stale" << OpenError::Unreachable;
    QTest::newRow("other topic refused") << "refuse" << OpenError::Refused;
    QTest::newRow("silent server") << "silent" << OpenError::TimedOut;
    QTest::newRow("nonsense answer") << "nonsense" << OpenError::Lost;
    QTest::newRow("server hangs up") << "hangup" << OpenError::Lost;
}

void TestLinkClient::openFailures()
{
    QFETCH(QString, setup);
    std::unique_ptr<ScriptedServer> scripted;
    std::unique_ptr<LinkServer> real;
    if (setup == "stale") {
        QVERIFY(linktest::makeStaleSocket(path()));
    } else if (setup == "refuse") {
        real = std::make_unique<LinkServer>();
        QCOMPARE(real->start(), LinkServer::StartResult::Serving);
    } else if (setup == "silent") {
        scripted = std::make_unique<ScriptedServer>(
            path(), [](const QByteArray &) { return QByteArray(); });
    } else if (setup == "nonsense") {
        scripted = std::make_unique<ScriptedServer>(
            path(), [](const QByteArray &) { return QByteArray("HELLO THERE\n"); });
    } else if (setup == "hangup") {
        // The reference to scripted is read only when a client's line arrives, long after this
        // assignment is done.
        scripted = std::make_unique<ScriptedServer>(path(), [&scripted](const QByteArray &) {
            // Queued because the script runs inside the readyRead handler, which still writes to
            // this socket after the script returns.
            QMetaObject::invokeMethod(scripted->socket(), &QLocalSocket::abort,
                                      Qt::QueuedConnection);
            return QByteArray();
        });
    }
    LinkClient client;
    // Short where the timeout is the expected result, long elsewhere so that TimedOut cannot come
    // before the error the row expects.
    client.setTimeout(setup == "silent" ? 200 : 2000);
    if (setup == "refuse")
        client.setTopic("Rotovia");
    QSignalSpy failed(&client, &LinkClient::openFailed);
    QSignalSpy opened(&client, &LinkClient::opened);
    client.open();
    QCOMPARE(failed.count(), 0); // never from inside open()
    QTRY_COMPARE(failed.count(), 1);
    QTEST(failed.at(0).at(0).value<OpenError>(), "error");
    QCOMPARE(opened.count(), 0);
    QCOMPARE(client.state(), LinkClient::State::Idle);
    QTest::qWait(300); // no second report, no late success
    QCOMPARE(failed.count(), 1);
    QCOMPARE(opened.count(), 0);
}

void TestLinkClient::brokenServerEndsConversation_data()
{
    QTest::addColumn<QByteArray>("answerToRequest");
    // No timeout is set in this test, so the client's default must run out within the five seconds
    // QTRY_COMPARE waits.
    QTest::newRow("no answer") << QByteArray();
    QTest::newRow("unknown reply") << QByteArray("WHAT\n");
    // A well-formed reply in the wrong place: it would fit CONNECT or ADVISE, but a request needs
    // DATA or NO.
    QTest::newRow("OK to a request") << QByteArray("OK\n");
    // The size alone must end the conversation; no block bytes ever follow.
    QTest::newRow("oversized block") << QByteArray("DATA 100000\n");
}

void TestLinkClient::brokenServerEndsConversation()
{
    QFETCH(QByteArray, answerToRequest);
    // Confirms and advises properly, then answers requests badly.
    ScriptedServer scripted(path(), [&](const QByteArray &line) {
        return line.startsWith("REQUEST") ? answerToRequest : QByteArray("OK\n");
    });
    LinkClient client;
    QSignalSpy opened(&client, &LinkClient::opened);
    QSignalSpy closed(&client, &LinkClient::closed);
    QSignalSpy data(&client, &LinkClient::dataReceived);
    client.open();
    QTRY_COMPARE(opened.count(), 1);
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(data.count(), 0);
    QCOMPARE(client.state(), LinkClient::State::Idle);
    // Pins the order of the opening commands, and that nothing more had reached the server by
    // then.
    QCOMPARE(scripted.lines, (QList<QByteArray>{"CONNECT Kartovia", "ADVISE azimuth TEXT",
                                                "REQUEST azimuth TEXT"}));
}

void TestLinkClient::refusedRequestDeliversNothing()
{
    // A server that has no such item: the link stays open, nothing is delivered.
    ScriptedServer scripted(path(), [](const QByteArray &line) {
        // Both ADVISE and REQUEST are refused; only the conversation itself is confirmed.
        return line.startsWith("CONNECT") ? QByteArray("OK\n") : QByteArray("NO\n");
    });
    LinkClient client;
    QSignalSpy data(&client, &LinkClient::dataReceived);
    QSignalSpy closed(&client, &LinkClient::closed);
    client.open();
    // CONNECT, ADVISE and REQUEST: a refused advise does not keep the client from asking for the
    // value.
    QTRY_COMPARE(scripted.lines.size(), 3);
    QTest::qWait(300);
    QVERIFY(client.isOpen());
    QCOMPARE(data.count(), 0);
    QCOMPARE(closed.count(), 0);
    // A notice for an item we hold no advise link on is ignored.
    scripted.socket()->write("CHANGED azimuth\n");
    QTest::qWait(50);
    // A fourth line would be a REQUEST set off by the notice.
    QCOMPARE(scripted.lines.size(), 3);
}

QTEST_GUILESS_MAIN(TestLinkClient)
#include "test_link_client.moc"

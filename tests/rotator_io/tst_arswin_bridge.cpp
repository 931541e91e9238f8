// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 bridge to ARSWIN under Xvfb, with fake-arswin standing in for ARSWIN.

#include "rotator/io/xcb_arswin_bridge.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

using rotovia::XcbArswinBridge;
using PostResult = rotovia::ArswinBridge::PostResult;

// Registers PostResult with Qt's meta-type system, since addColumn and QFETCH in
// onlyTheExactWindowIsTaken carry it through a QVariant.
Q_DECLARE_METATYPE(PostResult)

namespace
{

// An X server of our own; -displayfd makes it pick a free display and tell us when it is ready.
class Xvfb
{
  public:
    // Succeeds only once the server has written its display number as a full line. Gives false if
    // Xvfb cannot be started, ends early or stays silent for 20 seconds.
    bool start()
    {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("640x480x24")});
        if (!server_.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        // The number may arrive in pieces, so reading goes on until the newline. The state check
        // ends the wait early when Xvfb has exited.
        while (!out.contains('\n') && timer.elapsed() < 20000 &&
               server_.state() == QProcess::Running) {
            server_.waitForReadyRead(100);
            out += server_.readAllStandardOutput();
        }
        if (!out.contains('\n'))
            return false;
        // Output such as "7\n" becomes ":7", the form that xcb_connect and DISPLAY take.
        display_ = ':' + out.trimmed();
        return true;
    }
    void stop()
    {
        // A polite end first lets Xvfb remove its socket and lock file; it is killed only if it
        // has not ended after 5 seconds.
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
    ~Xvfb()
    {
        // After an explicit stop(), as in fakeArswinEndsWithItsDisplay, nothing is left to do
        // here.
        if (server_.state() != QProcess::NotRunning)
            stop();
    }
    QByteArray display() const { return display_; }

  private:
    QProcess server_;
    QByteArray display_;
};

struct Disconnect {
    // xcb_connect returns an object even when connecting failed, and that one has to be released
    // with xcb_disconnect as well.
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_screen_t *firstScreen(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// The top-level window that fake-arswin created (the only one with WM_CLASS on our server).
xcb_window_t fakeWindow(xcb_connection_t *c)
{
    // Looks at direct children of the root only. A window moved into a frame is therefore not
    // found, which foundInsideAFrame uses as its check.
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(c, xcb_query_tree(c, firstScreen(c)->root), nullptr);
    if (!tree)
        return XCB_WINDOW_NONE;
    xcb_window_t found = XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    // XCB_WINDOW_NONE is 0, so !found ends the loop at the first match.
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        // The reply is null when the window has gone since the tree was listed; such a window is
        // passed over, and free() accepts the null.
        xcb_get_property_reply_t *p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
            nullptr);
        if (p && xcb_get_property_value_length(p) > 0)
            found = children[i];
        std::free(p);
    }
    std::free(tree);
    return found;
}

xcb_window_t createWindow(xcb_connection_t *c, xcb_window_t parent)
{
    // The id is allocated on the client's side, so the new window can be named as a parent in the
    // next request without waiting for the server. The requests are only queued here: callers need
    // sync() or xcb_flush() to get them out.
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, firstScreen(c)->root_visual, 0, nullptr);
    xcb_map_window(c, w);
    return w;
}

void sync(xcb_connection_t *c)
{
    // The server handles a connection's requests in order, so once this reply is in, the earlier
    // requests have been carried out. The reply itself is of no interest.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Waits until the server has dropped every window of fake-arswins that have ended, so that the
// next case does not find a window of the previous one.
void waitUntilNoTopLevelWindow(const QByteArray &display)
{
    // Connecting fails when the display has already ended, as after own.stop() in
    // fakeArswinEndsWithItsDisplay; then there is no window to wait for.
    Connection connection(xcb_connect(display.constData(), nullptr));
    if (xcb_connection_has_error(connection.get()))
        return;
    QElapsedTimer timer;
    timer.start();
    while (fakeWindow(connection.get()) != XCB_WINDOW_NONE && timer.elapsed() < 5000)
        QThread::msleep(20);
}

class FakeArswin
{
  public:
    bool start(const QByteArray &display, const QStringList &arguments = {})
    {
        display_ = display;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        process_.setProcessEnvironment(env);
        // Error output goes straight to the test's own log, so standard output holds just the
        // lines that are compared.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("KV_BIN_DIR") + QStringLiteral("/fake-arswin"),
                       arguments);
        return process_.waitForStarted(5000) && waitForLine("READY", 20000);
    }
    // Waits until the line has come (true) or timeoutMs passed.
    bool waitForLine(const QByteArray &line, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (process_.canReadLine()) {
                const QByteArray got = process_.readLine().trimmed();
                // Lines other than the awaited one are kept too, so that linesAfter() can later
                // return the whole sequence.
                lines_.append(got);
                if (got == line)
                    return true;
            }
            // Checked after the buffered lines were read: a line that has already arrived counts
            // even if the process has ended since.
            if (timer.elapsed() > timeoutMs || process_.state() != QProcess::Running)
                return false;
            process_.waitForReadyRead(50);
        }
    }
    // Every line since READY, after giving the process waitMs to print more.
    QList<QByteArray> linesAfter(int waitMs)
    {
        // qWait runs the event loop, which lets QProcess collect output; the zero wait after it
        // picks up what is still in the pipe.
        QTest::qWait(waitMs);
        process_.waitForReadyRead(0);
        while (process_.canReadLine())
            lines_.append(process_.readLine().trimmed());
        QList<QByteArray> result = lines_;
        result.removeAll("READY");
        return result;
    }
    QProcess &process() { return process_; }
    ~FakeArswin()
    {
        // The process must have ended before the wait for its window below, otherwise that wait
        // would run into its 5 second limit.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
        if (!display_.isEmpty())
            waitUntilNoTopLevelWindow(display_);
    }

  private:
    QByteArray display_;
    QProcess process_;
    QList<QByteArray> lines_;
};

} // namespace

// The cases share one X server, while each starts its own FakeArswin. Its destructor waits for the
// window to go, so fakeWindow() and the bridge meet one candidate at a time.
class TestArswinBridge : public QObject
{
    Q_OBJECT

    Xvfb xvfb_;

  private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so a machine without Xvfb reports no
        // failures.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY2(QFile::exists(qEnvironmentVariable("KV_BIN_DIR") + QStringLiteral("/fake-arswin")),
                 "fake-arswin has not been built");
        QVERIFY(xvfb_.start());
    }

    void postsTheValuesExactly()
    {
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display()));
        XcbArswinBridge bridge(xvfb_.display());
        for (const int value : {47, -1, 0, 360})
            QCOMPARE(bridge.post(value), PostResult::Posted);
        // Waiting for the last value first makes sure that all four had time to arrive. The 200 ms
        // after it would reveal surplus lines, and comparing the full list also catches a lost,
        // repeated or reordered value.
        QVERIFY(fake.waitForLine("AZIMUTH 360"));
        QCOMPARE(fake.linesAfter(200),
                 (QList<QByteArray>{"AZIMUTH 47", "AZIMUTH -1", "AZIMUTH 0", "AZIMUTH 360"}));
    }

    void onlyTheExactWindowIsTaken_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<PostResult>("expected");
        QTest::newRow("ARSWIN") << QStringList{} << PostResult::Posted;
        QTest::newRow("title in WM_NAME only")
            << QStringList{"--wm-name-only"} << PostResult::Posted;
        QTest::newRow("another class") << QStringList{"--class", "Other"} << PostResult::NotRunning;
        // WM_CLASS holds two strings, the instance and then the class. ThunderForm in the first
        // one must not count as a match.
        QTest::newRow("class in the instance part")
            << QStringList{"--instance", "ThunderForm", "--class", "Other"}
            << PostResult::NotRunning;
        QTest::newRow("class differs in case")
            << QStringList{"--class", "thunderform"} << PostResult::NotRunning;
        QTest::newRow("another title")
            << QStringList{"--title", "ARSWIN2"} << PostResult::NotRunning;
        QTest::newRow("title differs in case")
            << QStringList{"--title", "Arswin"} << PostResult::NotRunning;
        // A comparison over the length of the shorter string would accept this one; "ARSWIN2"
        // above covers the opposite case.
        QTest::newRow("title prefix") << QStringList{"--title", "ARSWI"} << PostResult::NotRunning;
        QTest::newRow("other title in WM_NAME only")
            << QStringList{"--wm-name-only", "--title", "ARSWIN 1.0"} << PostResult::NotRunning;
    }
    void onlyTheExactWindowIsTaken()
    {
        QFETCH(QStringList, arguments);
        QFETCH(PostResult, expected);
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display(), arguments));
        XcbArswinBridge bridge(xvfb_.display());
        QCOMPARE(bridge.post(90), expected);
        // The wait matters for the refused windows too: it shows that nothing was sent to them
        // despite the NotRunning result.
        const QList<QByteArray> received =
            fake.linesAfter(expected == PostResult::Posted ? 300 : 200);
        QCOMPARE(received, expected == PostResult::Posted ? QList<QByteArray>{"AZIMUTH 90"}
                                                          : QList<QByteArray>{});
    }

    void foundInsideAFrame()
    {
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display()));
        Connection connection(xcb_connect(xvfb_.display().constData(), nullptr));
        xcb_connection_t *c = connection.get();
        QVERIFY(!xcb_connection_has_error(c));
        // Has to be looked up before the reparenting, while the window is still a child of the
        // root.
        const xcb_window_t client = fakeWindow(c);
        QVERIFY(client != XCB_WINDOW_NONE);
        // As a reparenting window manager does: frame, a decoration level, then the client.
        const xcb_window_t frame = createWindow(c, firstScreen(c)->root);
        const xcb_window_t inner = createWindow(c, frame);
        xcb_reparent_window(c, client, inner, 0, 0);
        // The bridge uses a connection of its own, so the new tree must be in place on the server
        // before it searches.
        sync(c);
        QVERIFY(fakeWindow(c) == XCB_WINDOW_NONE); // no longer a child of the root

        XcbArswinBridge bridge(xvfb_.display());
        QCOMPARE(bridge.post(123), PostResult::Posted);
        QVERIFY(fake.waitForLine("AZIMUTH 123"));
    }

    void goneWhenTheProgramEnds()
    {
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display()));
        XcbArswinBridge bridge(xvfb_.display());
        // The same bridge posts before and after the program's end, so a window found by the first
        // call must not make the second one report Posted.
        QCOMPARE(bridge.post(10), PostResult::Posted);
        fake.process().terminate();
        QVERIFY(fake.process().waitForFinished(5000));
        QCOMPARE(fake.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(fake.process().exitCode(), 0);
        QCOMPARE(bridge.post(10), PostResult::NotRunning);
    }

    void withoutDisplay()
    {
        QCOMPARE(XcbArswinBridge(QByteArray()).post(10), PostResult::NotRunning);

        const QByteArray saved = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        const PostResult unset = XcbArswinBridge().post(10);
        qputenv("DISPLAY", xvfb_.display());
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display()));
        const PostResult fromEnvironment = XcbArswinBridge().post(11);
        if (saved.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", saved);
        // Compared only after DISPLAY was put back, because a failing QCOMPARE leaves the function
        // at once.
        QCOMPARE(unset, PostResult::NotRunning);
        QCOMPARE(fromEnvironment, PostResult::Posted);
        QVERIFY(fake.waitForLine("AZIMUTH 11"));

        // A display that nobody serves.
        int unused = 999;
        // Goes up from 999 to the first number without a socket file, so that connecting to it
        // must fail.
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused)))
            ++unused;
        QCOMPARE(XcbArswinBridge(":" + QByteArray::number(unused)).post(10),
                 PostResult::NotRunning);
    }

    // Windows vanish between being listed and being queried while the bridge searches. None of the
    // 100 posts may miss the real window because of that.
    void windowsComingAndGoingDuringTheSearch()
    {
        FakeArswin fake;
        QVERIFY(fake.start(xvfb_.display()));
        std::atomic<bool> stop{false};
        std::thread churn([&stop, display = xvfb_.display()] {
            Connection connection(xcb_connect(display.constData(), nullptr));
            xcb_connection_t *c = connection.get();
            if (xcb_connection_has_error(c))
                return;
            const xcb_window_t root = firstScreen(c)->root;
            // Each round creates 20 chains of three nested windows, 60 in all. Destroying the
            // outermost window of a chain takes the inner two with it.
            while (!stop) {
                std::vector<xcb_window_t> parents;
                for (int i = 0; i < 20; ++i) {
                    const xcb_window_t parent = createWindow(c, root);
                    createWindow(c, createWindow(c, parent));
                    parents.push_back(parent);
                }
                // Sends the creations off before the destructions are queued, so that the two do
                // not leave in a single batch.
                xcb_flush(c);
                for (const xcb_window_t parent : parents)
                    xcb_destroy_window(c, parent);
                // Keeps the loop from queueing rounds faster than the server works them off.
                sync(c);
            }
        });
        XcbArswinBridge bridge(xvfb_.display());
        int posted = 0;
        for (int i = 0; i < 100; ++i)
            posted += bridge.post(i) == PostResult::Posted ? 1 : 0;
        // The thread is joined before the checks: a failing one returns, and destroying a
        // std::thread that is still joinable ends the whole program.
        stop = true;
        churn.join();
        QCOMPARE(posted, 100);
        QVERIFY(fake.waitForLine("AZIMUTH 99"));
    }

    void fakeArswinEndsWithItsDisplay()
    {
        // A separate server, since stopping the shared one would take the display away from the
        // other cases.
        Xvfb own;
        QVERIFY(own.start());
        FakeArswin fake;
        QVERIFY(fake.start(own.display()));
        own.stop();
        QVERIFY(fake.process().waitForFinished(5000));
        QCOMPARE(fake.process().exitCode(), 0);
    }
};

// Runs with a QCoreApplication, so the test program itself needs no display to start.
QTEST_GUILESS_MAIN(TestArswinBridge)
#include "tst_arswin_bridge.moc"

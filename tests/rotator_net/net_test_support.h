// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests against Hamlib's own programs on loopback: free ports, rotctld -m 1 (Hamlib's
// dummy rotator) as a child process, rotctl run without blocking the event loop, and a
// pseudo-terminal pair made by socat standing for a serial rotator.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

namespace nettest
{

inline quint16 freeTcpPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

inline quint16 freeUdpPort()
{
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return s.localPort();
}

inline bool haveHamlib()
{
    return !QStandardPaths::findExecutable("rotctld").isEmpty() &&
           !QStandardPaths::findExecutable("rotctl").isEmpty();
}

// rotctld with the dummy rotator, listening on 127.0.0.1:port.
class Rotctld
{
  public:
    // `options`: more of rotctld's options, e.g. {"-C", "min_az=0,max_az=180"}, or another
    // model: {"-m", "603", "-r", device} (the last -m wins).
    explicit Rotctld(quint16 port, QStringList options = {})
        : m_port(port), m_options(std::move(options))
    {
    }
    ~Rotctld() { kill(); }
    bool start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("rotctld",
                        QStringList{"-m", "1"} + m_options +
                            QStringList{"-T", "127.0.0.1", "-t", QString::number(m_port)});
        if (!m_process.waitForStarted(5000))
            return false;
        // Ready once it accepts a connection.
        return QTest::qWaitFor(
            [this] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, m_port);
                return probe.waitForConnected(100);
            },
            5000);
    }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    quint16 port() const { return m_port; }

  private:
    quint16 m_port;
    QStringList m_options;
    QProcess m_process;
};

// One rotctl command against a network rotator at 127.0.0.1:port; the event loop keeps running
// meanwhile (the server under test lives on this thread). Returns standard output.
inline QByteArray rotctl(quint16 port, const QStringList &command, int *exitCode = nullptr)
{
    QProcess p;
    p.start("rotctl",
            QStringList{"-m", "2", "-r", QStringLiteral("127.0.0.1:%1").arg(port)} + command);
    if (!p.waitForStarted(5000))
        return {};
    (void)QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 15000);
    if (exitCode)
        *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

// One line to a rotctld-compatible server at 127.0.0.1:port on a connection of its own; the raw
// answer, complete once `lines` lines came or nothing more came for waitMs.
inline QByteArray askRaw(quint16 port, const QByteArray &line, int lines, int waitMs = 8000)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(2000))
        return "(no connection)";
    s.write(line + '\n');
    QByteArray answer;
    QElapsedTimer t;
    t.start();
    while (answer.count('\n') < lines && t.elapsed() < waitMs) {
        QTest::qWait(5); // the server under test may live on this thread
        answer += s.readAll();
    }
    return answer;
}

// Two linked pseudo-terminals: what is written to near() can be read from the far end.
class PtyPair
{
  public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        m_near = m_dir.filePath("near");
        const QString far = m_dir.filePath("far");
        m_socat.start("socat",
                      {"-d", "-d", "pty,raw,echo=0,link=" + m_near, "pty,raw,echo=0,link=" + far});
        if (!m_socat.waitForStarted(5000))
            return false;
        QByteArray log;
        QElapsedTimer timer;
        timer.start();
        while (!log.contains("starting data transfer loop") && timer.elapsed() < 10000) {
            m_socat.waitForReadyRead(100);
            log += m_socat.readAllStandardError();
        }
        m_fd = ::open(QFile::encodeName(far).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return m_fd >= 0 && log.contains("starting data transfer loop");
    }
    ~PtyPair()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
    QString near() const { return m_near; }
    // What reached the far end: reads until `until` is seen or timeoutMs passed without a byte.
    QByteArray readFar(const QByteArray &until, int timeoutMs = 2000)
    {
        char chunk[512];
        for (;;) {
            if (m_far.contains(until)) {
                const qsizetype end = m_far.indexOf(until) + until.size();
                const QByteArray out = m_far.left(end);
                m_far.remove(0, end);
                return out;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return std::exchange(m_far, QByteArray());
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n <= 0)
                return std::exchange(m_far, QByteArray());
            m_far.append(chunk, n);
        }
    }
    // The rotator answers.
    void writeFar(const QByteArray &bytes)
    {
        if (::write(m_fd, bytes.constData(), size_t(bytes.size())) < 0)
            qWarning("write to the far end failed");
    }

  private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_near;
    int m_fd = -1;
    QByteArray m_far;
};

} // namespace nettest

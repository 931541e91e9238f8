// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that speak the azimuth link over real local sockets: a private runtime
// directory, a protocol-level client that shows the raw bytes, and a bare POSIX client that can
// misbehave (never read).

#include <QByteArray>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace linktest
{

// Points XDG_RUNTIME_DIR at a fresh private folder for the lifetime of the object, so that no
// test ever meets a real Kartovia.
class RuntimeDir
{
  public:
    RuntimeDir()
    {
        m_old = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~RuntimeDir() { qputenv("XDG_RUNTIME_DIR", m_old); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// A client that sends raw protocol text and checks the raw bytes that come back, while the
// event loop keeps running (the server under test lives on the same thread).
class RawClient
{
  public:
    explicit RawClient(const QString &path)
    {
        QObject::connect(&m_socket, &QLocalSocket::readyRead,
                         [this] { m_in += m_socket.readAll(); });
        m_socket.connectToServer(path);
    }
    bool waitConnected(int ms = 2000)
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QLocalSocket::ConnectedState; },
                               ms);
    }
    bool waitDisconnected(int ms = 2000)
    {
        return QTest::qWaitFor(
            [this] { return m_socket.state() == QLocalSocket::UnconnectedState; }, ms);
    }
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // Waits until as many bytes as `expected` has arrived; true when they are exactly these
    // (they are consumed either way).
    bool expect(const QByteArray &expected, int ms = 2000)
    {
        (void)QTest::qWaitFor([&] { return m_in.size() >= expected.size(); }, ms);
        const QByteArray got = m_in.left(expected.size());
        m_in.remove(0, got.size());
        if (got != expected)
            qWarning() << "expected" << expected << "got" << got;
        return got == expected;
    }
    // Sends a line and checks the answer.
    bool ask(const QByteArray &line, const QByteArray &answer)
    {
        send(line);
        return expect(answer);
    }
    QByteArray pending() const { return m_in; }
    QLocalSocket &socket() { return m_socket; }

  private:
    QLocalSocket m_socket;
    QByteArray m_in;
};

// A bare socket, outside Qt's event loop: it only does what the test tells it to.
class PosixClient
{
  public:
    explicit PosixClient(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(addr.sun_path, native.constData(),
                    qMin(size_t(native.size()), sizeof(addr.sun_path) - 1));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    }
    ~PosixClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    bool send(const QByteArray &bytes)
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) ==
               ssize_t(bytes.size());
    }

  private:
    int m_fd = -1;
    bool m_connected = false;
};

// Leaves a socket file at `path` that nobody listens on, as a crashed server does.
inline bool makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(),
                qMin(size_t(native.size()), sizeof(addr.sun_path) - 1));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace linktest

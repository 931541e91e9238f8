// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/rotctl_server.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rotovia
{

namespace
{
constexpr int ReadChunk = 4096;
constexpr int LingerMs = 10000; // a closing client that reads nothing more is let go then
} // namespace

struct RotctlServer::Client {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    RotctlSession session;
    QByteArray buffer; // received, not yet answered
    QByteArray out;    // answers not yet taken by the socket
    QTimer partialLine;
    QElapsedTimer lastHeard; // since the last complete line (or the connection)
    bool waiting = false;    // an answer is still to come from the backend
    bool spoke = false;      // sent a command (a complete line) at least once
    bool peerDone = false;   // the client has sent all it will send (half-close)
    bool closing = false;    // dropped: the socket closes once `out` is gone
    // Shared with the backend's replies: false once the client is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    explicit Client(const RotatorServerBackend &backend) : session(backend) {}
};

RotctlServer::RotctlServer(RotatorServerBackend backend, QObject *parent)
    : RotctlServer(std::move(backend), Limits{}, parent)
{
}

RotctlServer::RotctlServer(RotatorServerBackend backend, Limits limits, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_limits(limits)
{
    m_server.onConnection = [this](qintptr descriptor) { take(descriptor); };
}

RotctlServer::~RotctlServer()
{
    close();
    for (auto &c : m_retired)
        closeSocket(c.get(), false);
}

bool RotctlServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void RotctlServer::close()
{
    m_server.close();
    for (auto &c : m_clients) {
        *c->alive = false;
        closeSocket(c.get(), false);
    }
    m_clients.clear();
}

void RotctlServer::take(qintptr descriptor)
{
    const int fd = int(descriptor);
    if (int(m_clients.size()) >= m_limits.maxClients && !m_clients.empty()) {
        // Full: a connection that never sent a command gives way (the one connected longest),
        // else the one silent longest beyond SilentMs; a client that polls is never pushed out,
        // and the newcomer is refused instead.
        const auto longest = [this](auto eligible) {
            Client *found = nullptr;
            for (const auto &c : m_clients)
                if (!c->waiting && eligible(*c) &&
                    (!found || c->lastHeard.elapsed() > found->lastHeard.elapsed()))
                    found = c.get();
            return found;
        };
        Client *victim = longest([](const Client &c) { return !c.spoke; });
        const char *why = "never sent a command, place given to a new client";
        if (!victim) {
            victim = longest(
                [this](const Client &c) { return c.lastHeard.elapsed() > m_limits.silentMs; });
            why = "silent longest, place given to a new client";
        }
        if (!victim) {
            ::close(fd);
            emit clientDropped(QStringLiteral("too many clients"));
            return;
        }
        drop(victim, QString::fromLatin1(why));
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one); // finds peers that are gone
    auto client = std::make_unique<Client>(m_backend);
    Client *c = client.get();
    c->fd = fd;
    c->lastHeard.start();
    c->partialLine.setSingleShot(true);
    c->partialLine.setInterval(m_limits.partialLineMs);
    connect(&c->partialLine, &QTimer::timeout, this,
            [this, c] { drop(c, QStringLiteral("line not ended")); });
    c->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    c->writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    c->writable->setEnabled(false);
    connect(c->readable.get(), &QSocketNotifier::activated, this, [this, c] { readFrom(c); });
    connect(c->writable.get(), &QSocketNotifier::activated, this, [this, c] { flush(c); });
    m_clients.push_back(std::move(client));
}

void RotctlServer::readFrom(Client *c)
{
    char chunk[ReadChunk];
    for (;;) {
        const ssize_t n = ::recv(c->fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            c->buffer.append(chunk, n);
            if (n < ssize_t(sizeof chunk) ||
                c->buffer.size() > m_limits.maxLineBytes + qsizetype(sizeof chunk))
                break; // the rest next time, after the lines so far are answered
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // End of what the client sends (a half-close, or all of it), or a broken connection:
        // what came is still answered.
        c->peerDone = true;
        c->readable->setEnabled(false);
        if (n < 0)
            c->out.clear(); // nobody to read the answers
        break;
    }
    serve(c);
}

void RotctlServer::send(Client *c, const QByteArray &bytes)
{
    c->out += bytes;
    flush(c);
}

void RotctlServer::flush(Client *c)
{
    while (!c->out.isEmpty()) {
        const ssize_t n =
            ::send(c->fd, c->out.constData(), size_t(c->out.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            c->out.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        c->out.clear(); // the client is gone
        if (!c->closing)
            drop(c, QString());
        break;
    }
    if (c->fd < 0)
        return;
    c->writable->setEnabled(!c->out.isEmpty());
    if (c->out.isEmpty() && c->closing)
        closeSocket(c, true);
}

void RotctlServer::serve(Client *c)
{
    if (c->closing)
        return;
    const std::weak_ptr<bool> alive = c->alive;
    qsizetype start = 0;
    bool answered = false;
    // A line ends with LF, CR or CR LF (the LF after a CR makes an empty line, which is skipped).
    const auto lineEnd = [c](qsizetype from) {
        const qsizetype lf = c->buffer.indexOf('\n', from);
        const qsizetype cr = c->buffer.indexOf('\r', from);
        return lf < 0 ? cr : cr < 0 ? lf : std::min(lf, cr);
    };
    while (!c->waiting) {
        const qsizetype nl = lineEnd(start);
        if (nl < 0)
            break;
        if (nl - start > m_limits.maxLineBytes) {
            drop(c, QStringLiteral("line too long"));
            return;
        }
        const QByteArray line = c->buffer.mid(start, nl - start);
        start = nl + 1;
        answered = true;
        c->spoke = true;
        const RotctlSession::Answer a =
            c->session.handle(line, [this, c, alive](const QByteArray &bytes) {
                const auto flag = alive.lock();
                if (!flag || !*flag)
                    return; // the client is gone
                c->waiting = false;
                send(c, bytes);
                // The lines that came meanwhile; later, so that a backend answering from
                // inside its own call is not re-entered.
                QMetaObject::invokeMethod(
                    this,
                    [this, c, alive] {
                        const auto f = alive.lock();
                        if (f && *f)
                            serve(c);
                    },
                    Qt::QueuedConnection);
            });
        if (!a.bytes.isEmpty())
            send(c, a.bytes);
        if (c->closing)
            return; // the answer could not be delivered: the client is gone
        if (a.close) {
            drop(c, QString());
            return;
        }
        if (a.pending)
            c->waiting = true;
        if (c->out.size() > m_limits.maxUnreadBytes) {
            drop(c, QStringLiteral("answers not read"));
            return;
        }
    }
    c->buffer.remove(0, start);
    if (!c->waiting && lineEnd(0) < 0 && c->buffer.size() > m_limits.maxLineBytes) {
        drop(c, QStringLiteral("line too long"));
        return;
    }
    if (answered)
        c->lastHeard.restart();
    if (c->buffer.isEmpty() || c->waiting)
        c->partialLine.stop();
    else if (answered || !c->partialLine.isActive())
        c->partialLine.start();
    finishIfDone(c);
}

void RotctlServer::finishIfDone(Client *c)
{
    // A client that has sent all it will send leaves once every line it sent is answered.
    if (c->peerDone && !c->waiting && c->buffer.indexOf('\n') < 0 && c->buffer.indexOf('\r') < 0)
        drop(c, QString());
}

void RotctlServer::closeSocket(Client *c, bool graceful)
{
    if (c->fd < 0)
        return;
    // Not deleted here: this may run inside one of the notifiers' own signals.
    for (auto *n : {&c->readable, &c->writable})
        if (*n) {
            (*n)->setEnabled(false);
            n->release()->deleteLater();
        }
    if (graceful)
        ::shutdown(c->fd, SHUT_WR);
    ::close(c->fd);
    c->fd = -1;
    c->partialLine.stop();
}

void RotctlServer::drop(Client *c, const QString &reason)
{
    const auto it = std::find_if(m_clients.begin(), m_clients.end(),
                                 [c](const auto &p) { return p.get() == c; });
    if (it == m_clients.end())
        return;
    Client *owned = it->get();
    *owned->alive = false;
    m_retired.push_back(std::move(*it));
    m_clients.erase(it);
    owned->partialLine.stop();
    owned->partialLine.disconnect(this);
    owned->closing = true;
    if (owned->readable)
        owned->readable->setEnabled(false);
    if (!reason.isEmpty() || owned->out.isEmpty()) {
        closeSocket(owned, reason.isEmpty());
    } else {
        // The last answers still leave; a client that reads nothing more is let go later.
        owned->writable->setEnabled(true);
        QTimer::singleShot(LingerMs, this, [this, owned] {
            const auto r = std::find_if(m_retired.begin(), m_retired.end(),
                                        [owned](const auto &p) { return p.get() == owned; });
            if (r != m_retired.end()) {
                closeSocket(owned, false);
                m_retired.erase(r);
            }
        });
    }
    // Not deleted here: this may run inside one of the client's own signals.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                           [](const auto &p) { return p->fd < 0; }),
                            m_retired.end());
        },
        Qt::QueuedConnection);
    if (!reason.isEmpty())
        emit clientDropped(reason);
}

bool IsLoopbackBind(const QString &address)
{
    const QHostAddress a = BindAddress(address);
    return !a.isNull() && a.isLoopback();
}

QHostAddress BindAddress(const QString &text)
{
    const QString t = text.trimmed();
    QHostAddress a;
    if (t.isEmpty() || !a.setAddress(t))
        return {};
    return a;
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_server.h"

#include "link/line_reader.h"
#include "link/link_protocol.h"
#include "link/unix_socket_probe.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kv
{

namespace
{

// Qt reads at most this much ahead per client, so a flooding client is held back by the kernel
// instead of filling our memory.
constexpr qint64 kServerReadBufferSize = 4096;
// A client that said DISCONNECT gets this long to take its OK before the socket is cut.
constexpr int kGracefulCloseMs = 1000;

QString systemError(const char *what, int err)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(err)));
}

quint64 inodeOf(const QByteArray &native)
{
    struct stat st {
    };
    return ::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode) ? quint64(st.st_ino) : 0;
}

} // namespace

struct LinkServer::Client {
    QLocalSocket *socket = nullptr;
    link::LineReader reader;
    bool confirmed = false;
    bool advised = false;
    qint64 peerPid = -1;  // the connecting process, -1 when the system does not say
    quint64 lastLine = 0; // m_activity when it came or last sent a line
};

namespace
{

qint64 peerProcess(const QLocalSocket *socket)
{
    struct ucred cred {
    };
    socklen_t size = sizeof cred;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return -1;
    return cred.pid;
}

} // namespace

LinkServer::LinkServer(QObject *parent) : QObject(parent) {}

LinkServer::~LinkServer()
{
    const QSignalBlocker quiet(this);
    stop();
}

LinkServer::StartResult LinkServer::start(const QString &service)
{
    const QString path = link::socketPath(service);
    if (path.isEmpty()) {
        stop();
        m_error = link::isValidServiceName(service)
                      ? QStringLiteral("no runtime directory for the link socket")
                      : QStringLiteral("invalid service name");
        return StartResult::Failed;
    }
    return startAt(path);
}

LinkServer::StartResult LinkServer::startAt(const QString &path)
{
    stop();
    m_error.clear();
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (native.isEmpty() || native.size() >= qsizetype(sizeof(addr.sun_path))) {
        m_error = QStringLiteral("socket path empty or too long: %1").arg(path);
        return StartResult::Failed;
    }
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));

    // bind() fails when the path exists, so two servers can never both own it (QLocalServer's own
    // owner-only listen would silently rename its socket over a live one). A stale file is
    // removed and the bind tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            m_error = systemError("socket", errno);
            return StartResult::Failed;
        }
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) == 0) {
            // Nobody can connect before listen(), so tightening the mode here leaves no window.
            if (::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 64) != 0) {
                m_error = systemError("listen", errno);
                ::close(fd);
                ::unlink(native.constData());
                return StartResult::Failed;
            }
            m_inode = inodeOf(native);
            m_server = new QLocalServer(this);
            if (!m_server->listen(qintptr(fd))) {
                m_error = m_server->errorString();
                delete m_server;
                m_server = nullptr;
                ::close(fd);
                ::unlink(native.constData());
                m_inode = 0;
                return StartResult::Failed;
            }
            m_path = path;
            connect(m_server, &QLocalServer::newConnection, this, &LinkServer::acceptPending);
            return StartResult::Serving;
        }
        const int err = errno;
        ::close(fd);
        if (err != EADDRINUSE) {
            m_error = systemError("bind", err);
            return StartResult::Failed;
        }
        switch (link::probeSocket(path)) {
        case link::SocketProbe::Live:
            m_error = QStringLiteral("another server is serving %1").arg(path);
            return StartResult::AnotherServerRunning;
        case link::SocketProbe::Stale:
            if (::unlink(native.constData()) != 0 && errno != ENOENT) {
                m_error = systemError("unlink", errno);
                return StartResult::Failed;
            }
            break;
        case link::SocketProbe::Absent:
            break; // vanished meanwhile: bind again
        case link::SocketProbe::NotSocket:
            m_error = QStringLiteral("%1 exists and is not a socket").arg(path);
            return StartResult::Failed;
        case link::SocketProbe::Error:
            m_error = QStringLiteral("cannot tell whether %1 is in use").arg(path);
            return StartResult::Failed;
        }
    }
    m_error = QStringLiteral("%1 keeps being taken").arg(path);
    return StartResult::Failed;
}

void LinkServer::stop()
{
    std::vector<std::unique_ptr<Client>> clients;
    clients.swap(m_clients);
    int confirmed = 0;
    for (auto &c : clients) {
        confirmed += c->confirmed ? 1 : 0;
        QObject::disconnect(c->socket, nullptr, this, nullptr);
        c->socket->abort();
        c->socket->deleteLater();
    }
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        // Later: stop() may run inside a slot of one of the server's sockets.
        m_server->deleteLater();
        m_server = nullptr;
    }
    if (!m_path.isEmpty()) {
        // Only the file we made: never one that a later server put there.
        const QByteArray native = QFile::encodeName(m_path);
        if (m_inode != 0 && inodeOf(native) == m_inode)
            ::unlink(native.constData());
    }
    m_path.clear();
    m_inode = 0;
    for (int i = 0; i < confirmed; ++i)
        emit kartoviaClose();
}

bool LinkServer::isServing() const
{
    return m_server && m_server->isListening();
}

int LinkServer::connectedCount() const
{
    return int(std::count_if(m_clients.begin(), m_clients.end(),
                             [](const auto &c) { return c->confirmed; }));
}

void LinkServer::setValue(const QByteArray &value)
{
    m_value = value;
    std::vector<QLocalSocket *> linked;
    for (const auto &c : m_clients)
        if (c->confirmed && c->advised)
            linked.push_back(c->socket);
    const QByteArray notice = link::changedLine(link::kItem);
    for (QLocalSocket *s : linked)
        if (Client *c = find(s)) // a slot of an earlier drop may have changed the list
            send(*c, notice);
}

void LinkServer::acceptPending()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        const qint64 pid = peerProcess(socket);
        if (int(m_clients.size()) >= m_maxClients && !makeRoomFor(pid)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kServerReadBufferSize);
        auto client = std::make_unique<Client>();
        client->socket = socket;
        client->peerPid = pid;
        client->lastLine = ++m_activity;
        m_clients.push_back(std::move(client));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] { drop(socket); });
        // Only a confirmed conversation may hold its place for long.
        QTimer::singleShot(m_connectTimeoutMs, this, [this, guard = QPointer(socket)] {
            const Client *c = guard ? find(guard) : nullptr;
            if (c && !c->confirmed)
                drop(guard);
        });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LinkServer::readFrom(QLocalSocket *socket)
{
    while (Client *client = find(socket)) {
        const QByteArray chunk = socket->read(kServerReadBufferSize);
        if (chunk.isEmpty())
            return;
        client->reader.append(chunk);
        QByteArray line;
        for (;;) {
            client = find(socket);
            if (!client)
                return;
            const auto status = client->reader.next(line);
            if (status == link::LineReader::Status::NeedMore)
                break;
            if (status == link::LineReader::Status::TooLong) {
                drop(socket);
                return;
            }
            client->lastLine = ++m_activity;
            if (!handleLine(*client, line))
                return;
        }
    }
}

bool LinkServer::handleLine(Client &client, const QByteArray &line)
{
    using Kind = link::Command::Kind;
    const link::Command cmd = link::parseCommand(line);
    const bool itemOk = cmd.item == link::kItem && cmd.format == link::kFormat;
    QLocalSocket *socket = client.socket;

    if (cmd.kind == Kind::Connect && !client.confirmed &&
        (cmd.topic.isEmpty() || link::equalsIgnoringCase(cmd.topic, link::kTopic))) {
        if (!send(client, link::okLine()))
            return false; // gone before it was confirmed: no open, no close
        client.confirmed = true;
        emit kartoviaOpen();
        return find(socket) != nullptr;
    }
    if (!client.confirmed || cmd.kind == Kind::Invalid || cmd.kind == Kind::Connect)
        return send(client, link::noLine());

    switch (cmd.kind) {
    case Kind::Advise:
        if (!itemOk)
            return send(client, link::noLine());
        client.advised = true;
        return send(client, link::okLine());
    case Kind::Unadvise:
        if (!itemOk || !client.advised)
            return send(client, link::noLine());
        client.advised = false;
        return send(client, link::okLine());
    case Kind::Request:
        return send(client, itemOk ? link::dataMessage(link::dataBlock(m_value)) : link::noLine());
    case Kind::Disconnect: {
        if (!send(client, link::okLine()))
            return false;
        // The conversation is over: forget the client, let the OK drain, then close.
        QPointer<QLocalSocket> guard(socket);
        QObject::disconnect(socket, nullptr, this, nullptr);
        m_clients.erase(std::find_if(m_clients.begin(), m_clients.end(),
                                     [socket](const auto &c) { return c->socket == socket; }));
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        if (guard && socket->state() != QLocalSocket::UnconnectedState)
            QTimer::singleShot(kGracefulCloseMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
        emit kartoviaClose();
        return false;
    }
    default:
        return send(client, link::noLine());
    }
}

bool LinkServer::send(Client &client, const QByteArray &bytes)
{
    QLocalSocket *socket = client.socket;
    socket->write(bytes);
    socket->flush(); // never blocks; only what the kernel takes now
    if (!find(socket))
        return false; // the write failed and the client is already gone
    if (socket->bytesToWrite() > m_maxUnsent) {
        drop(socket);
        return false;
    }
    return true;
}

void LinkServer::drop(QLocalSocket *socket)
{
    const auto it = std::find_if(m_clients.begin(), m_clients.end(),
                                 [socket](const auto &c) { return c->socket == socket; });
    if (it == m_clients.end())
        return;
    const bool confirmed = (*it)->confirmed;
    m_clients.erase(it);
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
    if (confirmed)
        emit kartoviaClose();
}

bool LinkServer::makeRoomFor(qint64 pid)
{
    if (m_clients.empty())
        return false;
    // The process holding the most connections (the newcomer's counted with it, and preferred
    // on a tie) gives way with one connection: one that has not completed CONNECT before a
    // confirmed one, then the one quiet the longest. One process cannot hold every place, and a
    // client that holds one place is not pushed out by it.
    std::map<qint64, int> held;
    for (const auto &c : m_clients)
        ++held[c->peerPid];
    ++held[pid];
    qint64 busiest = pid;
    for (const auto &[process, count] : held)
        if (count > held[busiest])
            busiest = process;
    Client *quietest = nullptr;
    for (const auto &c : m_clients)
        if (c->peerPid == busiest &&
            (!quietest || std::pair(c->confirmed, c->lastLine) <
                              std::pair(quietest->confirmed, quietest->lastLine)))
            quietest = c.get();
    if (!quietest)
        return false; // the newcomer's process holds nothing yet and is the busiest: refused
    drop(quietest->socket);
    return true;
}

LinkServer::Client *LinkServer::find(QLocalSocket *socket)
{
    for (const auto &c : m_clients)
        if (c->socket == socket)
            return c.get();
    return nullptr;
}

} // namespace kv

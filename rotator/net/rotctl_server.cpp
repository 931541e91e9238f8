// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/rotctl_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace rotovia
{

struct RotctlServer::Client {
    QTcpSocket *socket = nullptr;
    RotctlSession session;
    QByteArray buffer;
    QTimer partialLine;
    QTimer idle;
    explicit Client(const RotatorServerBackend &backend) : session(backend) {}
};

RotctlServer::RotctlServer(RotatorServerBackend backend, QObject *parent)
    : RotctlServer(std::move(backend), Limits{}, parent)
{
}

RotctlServer::RotctlServer(RotatorServerBackend backend, Limits limits, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_limits(limits)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RotctlServer::accept);
}

RotctlServer::~RotctlServer()
{
    close();
}

bool RotctlServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void RotctlServer::close()
{
    m_server.close();
    for (auto &c : m_clients) {
        c->socket->disconnect(this);
        c->socket->abort();
        c->socket->deleteLater();
    }
    m_clients.clear();
}

void RotctlServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (int(m_clients.size()) >= m_limits.maxClients) {
            socket->abort();
            socket->deleteLater();
            emit clientDropped(QStringLiteral("too many clients"));
            continue;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto client = std::make_unique<Client>(m_backend);
        Client *c = client.get();
        c->socket = socket;
        c->partialLine.setSingleShot(true);
        c->partialLine.setInterval(m_limits.partialLineMs);
        c->idle.setSingleShot(true);
        c->idle.setInterval(m_limits.idleMs);
        c->idle.start();
        connect(&c->partialLine, &QTimer::timeout, this,
                [this, c] { drop(c, QStringLiteral("line not ended")); });
        connect(&c->idle, &QTimer::timeout, this, [this, c] { drop(c, QStringLiteral("silent")); });
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { readFrom(c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] { drop(c, QString()); });
        m_clients.push_back(std::move(client));
    }
}

void RotctlServer::readFrom(Client *c)
{
    c->buffer += c->socket->readAll();
    qsizetype start = 0;
    bool answered = false;
    for (;;) {
        const qsizetype nl = c->buffer.indexOf('\n', start);
        if (nl < 0)
            break;
        if (nl - start > m_limits.maxLineBytes) {
            drop(c, QStringLiteral("line too long"));
            return;
        }
        const QByteArray line = c->buffer.mid(start, nl - start);
        start = nl + 1;
        const RotctlSession::Answer a = c->session.handle(line);
        answered = true;
        if (!a.bytes.isEmpty())
            c->socket->write(a.bytes);
        if (a.close) {
            c->socket->flush();
            drop(c, QString());
            return;
        }
        if (c->socket->bytesToWrite() > m_limits.maxUnreadBytes) {
            drop(c, QStringLiteral("answers not read"));
            return;
        }
    }
    c->buffer.remove(0, start);
    if (c->buffer.size() > m_limits.maxLineBytes) {
        drop(c, QStringLiteral("line too long"));
        return;
    }
    if (answered)
        c->idle.start();
    if (c->buffer.isEmpty())
        c->partialLine.stop();
    else if (answered || !c->partialLine.isActive())
        c->partialLine.start();
}

void RotctlServer::drop(Client *c, const QString &reason)
{
    const auto it = std::find_if(m_clients.begin(), m_clients.end(),
                                 [c](const auto &p) { return p.get() == c; });
    if (it == m_clients.end())
        return;
    Client *owned = it->get();
    m_retired.push_back(std::move(*it));
    m_clients.erase(it);
    owned->partialLine.stop();
    owned->idle.stop();
    owned->partialLine.disconnect(this);
    owned->idle.disconnect(this);
    owned->socket->disconnect(this);
    if (reason.isEmpty())
        owned->socket->disconnectFromHost(); // lets a q's last answer leave
    else
        owned->socket->abort();
    owned->socket->deleteLater();
    // Not deleted here: this may run inside one of the client's own timer signals.
    QMetaObject::invokeMethod(
        this, [this] { m_retired.clear(); }, Qt::QueuedConnection);
    if (!reason.isEmpty())
        emit clientDropped(reason);
}

bool IsLoopbackBind(const QString &address)
{
    const QHostAddress a(address);
    return !a.isNull() && a.isLoopback();
}

} // namespace rotovia

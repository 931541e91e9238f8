// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia as a rotator server: answers Hamlib's network rotator protocol (rotctld's) so that
// loggers and trackers drive Rotovia's chosen interface. Several clients at once; a client that
// sends a line too long, leaves answers unread, stalls in the middle of a line or stays silent
// too long is dropped alone.

#include "rotator/net/rotctl_protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <memory>
#include <vector>

class QTcpSocket;
class QTimer;

namespace rotovia
{

class RotctlServer final : public QObject
{
    Q_OBJECT
  public:
    struct Limits {
        int maxClients = 16;
        int maxLineBytes = 256;
        qint64 maxUnreadBytes = 64 * 1024;
        int partialLineMs = 10000; // a line begun must end within this
        int idleMs = 300000;       // a client silent this long is closed
    };

    explicit RotctlServer(RotatorServerBackend backend, QObject *parent = nullptr);
    RotctlServer(RotatorServerBackend backend, Limits limits, QObject *parent = nullptr);
    ~RotctlServer() override;

    // Listens on address:port (port 0: a free port). False with errorString() when it cannot.
    bool listen(const QHostAddress &address, quint16 port);
    void close();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    int clientCount() const { return int(m_clients.size()); }

  signals:
    void clientDropped(const QString &reason);

  private:
    struct Client;
    void accept();
    void readFrom(Client *client);
    void drop(Client *client, const QString &reason);

    RotatorServerBackend m_backend;
    Limits m_limits;
    QTcpServer m_server;
    std::vector<std::unique_ptr<Client>> m_clients;
    // Dropped clients, deleted from the event loop (a drop may run inside the client's own
    // signals) or with the server.
    std::vector<std::unique_ptr<Client>> m_retired;
};

// True for addresses of this machine only (127.0.0.0/8, ::1).
bool IsLoopbackBind(const QString &address);

} // namespace rotovia

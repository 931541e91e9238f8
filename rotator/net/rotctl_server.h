// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia as a rotator server: answers Hamlib's network rotator protocol (rotctld's) so that
// loggers and trackers drive Rotovia's chosen interface. Several clients at once; a client that
// sends a line too long, leaves answers unread (a bounded queue per client) or stalls in the
// middle of a line is dropped alone. Quiet clients are kept (loggers keep one connection for
// hours); TCP keep-alive finds peers that are gone, and when every place is taken a connection
// that never sent a command, else one silent for over a minute, gives way to the newcomer. A client
// that half-closes still gets every answer before its socket closes.

#include "rotator/net/rotctl_protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace rotovia
{

class RotctlServer final : public QObject
{
    Q_OBJECT
  public:
    struct Limits {
        int maxClients = 64;
        int maxLineBytes = 256;
        qint64 maxUnreadBytes = 64 * 1024;
        int partialLineMs = 10000; // a line begun must end within this
        // A full server pushes out a connection that never sent a command, else one silent
        // for longer than this; never one that polls.
        qint64 silentMs = 60000;
    };

    explicit RotctlServer(RotatorServerBackend backend, QObject *parent = nullptr);
    RotctlServer(RotatorServerBackend backend, Limits limits, QObject *parent = nullptr);
    ~RotctlServer() override;

    // Listens on address:port (port 0: a free port). False with errorString() when it cannot.
    bool listen(const QHostAddress &address, quint16 port);
    void close();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    QString errorString() const { return m_server.errorString(); }
    QAbstractSocket::SocketError serverError() const { return m_server.serverError(); }
    int clientCount() const { return int(m_clients.size()); }

  signals:
    void clientDropped(const QString &reason);

  private:
    struct Client;
    void accept();
    void readFrom(Client *client);
    // Answers the complete lines received, up to one whose answer comes later.
    void serve(Client *client);
    void finishIfDone(Client *client);
    void drop(Client *client, const QString &reason);

    RotatorServerBackend m_backend;
    Limits m_limits;
    // Hands over the accepted connections as descriptors: the server reads and writes them
    // itself, so that a client's half-close ends neither its answers nor its socket.
    class Listener final : public QTcpServer
    {
      public:
        std::function<void(qintptr)> onConnection;

      protected:
        void incomingConnection(qintptr descriptor) override { onConnection(descriptor); }
    };
    void take(qintptr descriptor);
    void send(Client *client, const QByteArray &bytes);
    void flush(Client *client);
    void closeSocket(Client *client, bool graceful);

    Listener m_server;
    std::vector<std::unique_ptr<Client>> m_clients;
    // Dropped clients, deleted from the event loop (a drop may run inside the client's own
    // signals) or with the server.
    std::vector<std::unique_ptr<Client>> m_retired;
};

// True for addresses of this machine only (127.0.0.0/8, ::1).
bool IsLoopbackBind(const QString &address);

// SERVER_BIND read as an IP address (IPv4 or IPv6, no name); null when it is not one.
QHostAddress BindAddress(const QString &text);

} // namespace rotovia

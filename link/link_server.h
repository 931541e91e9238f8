// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's azimuth publication service over a local stream socket: one topic ("Kartovia",
// without regard to case), one item ("azimuth", exact), text format only, warm links.
//
// The server never blocks the thread it lives on and treats every client as possibly hostile: a
// line longer than 256 bytes, a client whose unsent output grows past a bound (it never reads),
// a client that has not completed CONNECT within a few seconds, or a client beyond the client
// limit is dropped alone; junk lines get "NO". Silent connections therefore cannot hold the
// places of real clients for long. When every place is taken, the process that holds the most
// connections gives up the one that has been quiet the longest to the newcomer, so that one
// local process cannot lock every other client out. Everything runs on the owning thread's event
// loop; no locking.
//
// Window integration: keep the program's `ClientConnected` flag from the two signals,
//   kartoviaOpen()  -> ClientConnected = true
//   kartoviaClose() -> ClientConnected = false
// (one flag, not a count: the first client to leave clears it even while another remains, so a
// second client never keeps Kartovia from quitting). connectedCount() gives the real number of
// confirmed conversations.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace kv
{

class LinkServer : public QObject
{
    Q_OBJECT
  public:
    enum class StartResult {
        Serving,              // listening on socketPath()
        AnotherServerRunning, // a live server already holds the path; it is left alone
        Failed                // no runtime dir, invalid service, or the socket could not be made
    };

    // Defaults of the limits below.
    static constexpr int kDefaultMaxClients = 256;
    static constexpr qint64 kDefaultMaxUnsentBytes = 64 * 1024;
    static constexpr int kDefaultConnectTimeoutMs = 5000;

    explicit LinkServer(QObject *parent = nullptr);
    ~LinkServer() override; // closes without emitting signals

    // Serves `service` at link::socketPath(service), owner-only. A socket file left by a crashed
    // server (connecting is refused) is replaced; a live one is left alone. A path that exists
    // but is not a socket is never removed (Failed).
    StartResult start(const QString &service = QStringLiteral("Kartovia"));
    // Same, at an explicit socket path (tests, benchmarks).
    StartResult startAt(const QString &path);
    // Closes every conversation (kartoviaClose for each confirmed one) and removes the socket.
    void stop();

    bool isServing() const;
    QString socketPath() const { return m_path; }
    // Why start() did not serve, for the user.
    QString errorString() const { return m_error; }

    // Replaces the item's value (the azimuth digits, one line without line end; empty before the
    // first selection) and notifies every advise link at once, even when the value is unchanged.
    void setValue(const QByteArray &value);
    QByteArray value() const { return m_value; }

    // Confirmed conversations (clients that got OK to CONNECT and have not left).
    int connectedCount() const;
    // Connected sockets, confirmed or not.
    int clientCount() const { return int(m_clients.size()); }

    // Limits. A new client beyond maxClients takes the place of the quietest connection of the
    // process holding the most (its own when tied); a client whose output waiting to
    // be sent exceeds maxUnsentBytes is dropped; a client not confirmed connectTimeoutMs after it
    // came is dropped (the time applies to clients accepted afterwards).
    void setMaxClients(int n) { m_maxClients = n; }
    void setMaxUnsentBytes(qint64 n) { m_maxUnsent = n; }
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }

  signals:
    // A client conversation was confirmed (OK to CONNECT). Emitted after the OK was queued.
    void kartoviaOpen();
    // A confirmed conversation ended: DISCONNECT, the socket closing, the client being dropped,
    // or stop(). Once per conversation.
    void kartoviaClose();

  private:
    struct Client;

    void acceptPending();
    void readFrom(QLocalSocket *socket);
    // Handles one line; false when the client is gone afterwards.
    bool handleLine(Client &client, const QByteArray &line);
    bool send(Client &client, const QByteArray &bytes);
    void drop(QLocalSocket *socket);
    // Drops one connection to let a client of process `pid` in; false when none can go.
    bool makeRoomFor(qint64 pid);
    Client *find(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    std::vector<std::unique_ptr<Client>> m_clients;
    QByteArray m_value;
    QString m_path;
    QString m_error;
    quint64 m_inode = 0; // of the socket file we made, so we remove only our own
    int m_maxClients = kDefaultMaxClients;
    qint64 m_maxUnsent = kDefaultMaxUnsentBytes;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    quint64 m_activity = 0; // counts accepted clients and lines read, to order them in time
};

} // namespace kv

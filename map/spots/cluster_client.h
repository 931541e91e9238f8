// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DX cluster over telnet: connects, answers the login prompt with the operator's call,
// reads spot lines, and connects again after a lost connection, waiting longer after each
// failure (2 s, 4 s, ... up to 2 minutes; back to 2 s once a connection has brought spots).
// It sends nothing but the call at the login prompt. Lines are bounded (kMaxSpotLineLength):
// a longer line is dropped whole; telnet option negotiation is read and not answered.
//
// A dead link is found: TCP keep-alive probes the peer (after 60 s of silence, every 10 s, 3
// probes), and an idle watchdog takes a connection on which no byte came for the idle time
// (setIdleTimeoutMs; CLUSTER_IDLE minutes in the program) for dead: it is closed, the state says
// Silent, and the client connects again. What is left of the prompt's line after the answer (the
// blank after "login:" that came in a later read) is not glued to the first spot line.

#include "map/spots/spot.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace kartovia::spots
{

// Bytes from the cluster to lines, display- and socket-free. Telnet commands (IAC ...) are taken
// out, CR LF, LF or CR end a line, and a line longer than kMaxSpotLineLength is dropped up to its
// end and counted.
class ClusterStream
{
  public:
    // The complete lines found in `bytes` (Latin-1, without their ends).
    QList<QByteArray> feed(QByteArrayView bytes);
    // The text after the last line end: a prompt waits there without a line end.
    const QByteArray &partial() const { return m_line; }
    quint64 oversized() const { return m_oversized; }
    // Forgets the text after the last line end (a prompt that has been answered: what follows
    // it must not be glued to it).
    void dropPartial() { m_line.clear(); }
    void reset();

  private:
    enum class Telnet { Data, Iac, Option, Sub, SubIac };
    Telnet m_telnet = Telnet::Data;
    QByteArray m_line;
    bool m_dropping = false; // inside a line that grew too long
    bool m_afterCr = false;
    quint64 m_oversized = 0;
};

// Whether the text is a cluster's request for a call sign ("login:", "Please enter your call:").
bool isLoginPrompt(QByteArrayView text);

class ClusterClient : public QObject
{
    Q_OBJECT
  public:
    // Silent: the last connection brought no byte for the idle time; connecting again soon.
    enum class State { Off, Connecting, Connected, Waiting, Silent };
    Q_ENUM(State)

    explicit ClusterClient(QObject *parent = nullptr);
    ~ClusterClient() override;

    // Connects to host:port and logs in as `call`. Port 0 or an empty host: off.
    void start(const QString &host, quint16 port, const QString &call);
    void stop();

    // The first wait before connecting again, ms (tests shorten it).
    void setFirstRetryMs(int ms) { m_firstRetryMs = qMax(1, ms); }
    int nextRetryMs() const { return m_retryMs; }
    // No byte for this long on a connection: it is taken for dead, closed and made again.
    void setIdleTimeoutMs(int ms) { m_idleMs = qMax(1, ms); }
    int idleTimeoutMs() const { return m_idleMs; }

    State state() const { return m_state; }
    quint64 spotCount() const { return m_spots; }
    quint64 malformedCount() const { return m_malformed; }
    quint64 oversizedCount() const { return m_stream.oversized(); }
    quint64 connectionCount() const { return m_connections; }
    QString lastError() const { return m_lastError; }
    // When the last spot came, ms since the epoch (the wall clock, for the status line); 0 when
    // none came yet.
    qint64 lastSpotWallMs() const { return m_lastSpotWallMs; }
    // How many connections the idle watchdog closed.
    quint64 silentCount() const { return m_silent; }

  signals:
    void spotReceived(const kartovia::spots::Spot &spot);
    void stateChanged(kartovia::spots::ClusterClient::State state);

  private:
    void connectNow();
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);
    void scheduleRetry(State waiting = State::Waiting);
    void onIdle();
    void setState(State s);

    QTcpSocket *m_socket = nullptr;
    QTimer m_retryTimer;
    QTimer m_idleTimer;
    ClusterStream m_stream;
    QString m_host;
    quint16 m_port = 0;
    QByteArray m_call;
    bool m_loggedIn = false;
    bool m_spotsThisConnection = false;
    bool m_afterPrompt = false; // the next line follows the answered prompt: blanks ahead go
    int m_firstRetryMs = 2000;
    int m_retryMs = 2000;
    int m_idleMs = 5 * 60000;
    qint64 m_lastSpotWallMs = 0;
    quint64 m_silent = 0;
    State m_state = State::Off;
    quint64 m_spots = 0;
    quint64 m_malformed = 0;
    quint64 m_connections = 0;
    QString m_lastError;
};

} // namespace kartovia::spots

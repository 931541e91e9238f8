// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client of the azimuth link: connects to a service's socket, confirms the conversation
// (CONNECT <topic>), holds a warm link on the item (ADVISE), requests the value at once and again
// after each CHANGED notice, and hands every data block it receives to its owner.
//
// Asynchronous: nothing waits; results come as signals on the owner's event loop, in the order
// the server answered. Every transaction (the connection with its CONNECT included) must be
// answered within timeout() ms: while connecting, a late answer fails the attempt; on an open
// conversation it ends the conversation (closed()), because a link that stopped answering cannot
// be trusted to keep the order of its replies. Requests after a reconnect fetch the current value.

#include "link/reply_reader.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>

class QLocalSocket;
class QTimer;

namespace kv
{

class LinkClient : public QObject
{
    Q_OBJECT
  public:
    enum class State { Idle, Connecting, Open };
    enum class OpenError {
        Unreachable, // no socket at the path, or nobody listening: the server is not running
        Refused,     // the server answered NO to CONNECT (wrong topic)
        TimedOut,    // no answer within timeout()
        Lost         // the server closed the connection or sent something that is not the protocol
    };
    Q_ENUM(OpenError)

    static constexpr int kDefaultTimeoutMs = 1000;

    explicit LinkClient(QObject *parent = nullptr);
    ~LinkClient() override; // drops the connection without emitting signals

    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const { return m_timeoutMs; }
    // Topic and item of the next open(); by default "Kartovia" and "azimuth".
    void setTopic(const QByteArray &topic) { m_topic = topic; }
    void setItem(const QByteArray &item) { m_item = item; }

    // Closes any conversation held (closed() if one was open), then connects to
    // link::socketPath(service). Results: opened() and, after it, dataReceived() for the immediate
    // request; or openFailed(). Neither is emitted before open() returns.
    void open(const QString &service = QStringLiteral("Kartovia"));
    void openAt(const QString &socketPath);

    // Ends an open conversation (DISCONNECT is sent) and emits closed() before returning; cancels
    // an attempt in progress silently.
    void close();

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }

  signals:
    // The server confirmed the conversation. The advise and the first request follow.
    void opened();
    void openFailed(kv::LinkClient::OpenError error);
    // An open conversation ended: the server went away, stopped answering, broke the protocol,
    // or close() was called.
    void closed();
    // A data block as the server sent it: the value, CR LF and a zero byte ("\0" alone when empty).
    void dataReceived(const QByteArray &block);

  private:
    enum class Pending { Connect, Advise, Request, Unadvise };
    struct Transaction {
        Pending kind;
        qint64 deadline; // ms on m_clock
    };

    void onConnected();
    void onSocketError();
    void onReadyRead();
    void onDeadline();
    void send(const QByteArray &line, Pending kind);
    void armDeadline();
    void failOpen(OpenError error);
    void endConversation();
    void dropSocket(bool sayGoodbye);
    qint64 nowMs() const;

    QLocalSocket *m_socket = nullptr;
    link::ReplyReader m_reader;
    QTimer *m_deadline = nullptr;
    std::deque<Transaction> m_pending;
    QByteArray m_topic;
    QByteArray m_item;
    State m_state = State::Idle;
    quint64 m_generation = 0; // bumped whenever a conversation or attempt ends
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_advised = false;
};

} // namespace kv

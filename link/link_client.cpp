// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_client.h"

#include "link/link_protocol.h"
#include "link/reply_reader.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace kv
{

namespace
{

// A server that floods notices faster than it answers requests is broken; stop queueing there.
constexpr std::size_t kMaxPending = 1000;
// Bounds what Qt reads ahead of onReadyRead(); beyond it the data waits in the kernel and holds
// the sender back.
constexpr qint64 kClientReadBufferSize = 64 * 1024;

} // namespace

LinkClient::LinkClient(QObject *parent)
    : QObject(parent), m_deadline(new QTimer(this)), m_topic(link::kTopic), m_item(link::kItem)
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &LinkClient::onDeadline);
}

LinkClient::~LinkClient()
{
    // Goes round close(), which would emit closed() from a half-destroyed object.
    dropSocket(m_state == State::Open);
}

void LinkClient::open(const QString &service)
{
    openAt(link::socketPath(service));
}

void LinkClient::openAt(const QString &socketPath)
{
    close();
    m_state = State::Connecting;
    // Makes a failure still queued by an earlier attempt stale. close() does not do this when the
    // link is already Idle, so two failing calls in a row would otherwise report twice.
    ++m_generation;
    m_advised = false;
    // Half a reply left from the previous conversation must not be read as the start of this one.
    m_reader = {};
    if (socketPath.isEmpty()) {
        failOpen(OpenError::Unreachable);
        return;
    }
    m_socket = new QLocalSocket(this);
    m_socket->setReadBufferSize(kClientReadBufferSize);
    connect(m_socket, &QLocalSocket::connected, this, &LinkClient::onConnected);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &LinkClient::onSocketError);
    connect(m_socket, &QLocalSocket::disconnected, this, &LinkClient::onSocketError);
    connect(m_socket, &QLocalSocket::readyRead, this, &LinkClient::onReadyRead);
    // The connection itself counts as the first transaction: it ends with the OK to CONNECT.
    m_pending.push_back({Pending::Connect, nowMs() + m_timeoutMs});
    armDeadline();
    // Must stay last: a local connection can succeed or fail inside this call, so the slots, the
    // pending entry and the timer have to be in place, and m_socket may be null afterwards.
    m_socket->connectToServer(socketPath);
}

void LinkClient::close()
{
    if (m_state == State::Idle)
        return;
    // Read before dropSocket() resets the state. closed() goes out after the cleanup, so a slot
    // sees an Idle client and may open it again.
    const bool wasOpen = m_state == State::Open;
    dropSocket(wasOpen);
    if (wasOpen)
        emit closed();
}

void LinkClient::onConnected()
{
    if (m_state != State::Connecting)
        return;
    m_socket->write(link::connectLine(m_topic));
    m_socket->flush();
}

void LinkClient::onSocketError()
{
    // Serves both errorOccurred and disconnected. Whichever comes first clears m_socket, so one
    // loss is handled once.
    if (!m_socket)
        return;
    if (m_state == State::Connecting) {
        const auto err = m_socket->error();
        // Only a connection that was never made can be Unreachable; a server that accepts and then
        // hangs up before its OK gives Lost.
        const bool unreachable = m_socket->state() != QLocalSocket::ConnectedState &&
                                 (err == QLocalSocket::ServerNotFoundError ||
                                  err == QLocalSocket::ConnectionRefusedError);
        failOpen(unreachable ? OpenError::Unreachable : OpenError::Lost);
    } else if (m_state == State::Open) {
        endConversation();
    }
}

// Replies carry no identifier, so each answer is matched with the oldest entry of m_pending.
// CHANGED notices are unasked and leave that queue alone.
void LinkClient::onReadyRead()
{
    if (!m_socket)
        return;
    m_reader.append(m_socket->readAll());
    // dropSocket() changes the generation, so a difference means that m_reader and m_pending no
    // longer belong to the conversation this loop started with.
    const quint64 generation = m_generation;
    link::ReplyReader::Reply reply;
    for (;;) {
        if (m_generation != generation)
            return; // a slot closed or reopened the link
        const auto status = m_reader.next(reply);
        if (status == link::ReplyReader::Status::NeedMore)
            return;
        if (status == link::ReplyReader::Status::Error) {
            if (m_state == State::Connecting)
                failOpen(OpenError::Lost);
            else
                endConversation();
            return;
        }
        using Kind = link::ReplyReader::Reply::Kind;
        if (reply.kind == Kind::Changed) {
            // The notice carries no value, so it has to be fetched. send() may end the
            // conversation when the queue is full; the generation test at the top of the loop
            // catches that.
            if (m_state == State::Open && m_advised && reply.payload == m_item)
                send(link::requestLine(m_item), Pending::Request);
            continue;
        }
        if (m_pending.empty()) { // an answer nobody asked for
            if (m_state == State::Connecting)
                failOpen(OpenError::Lost);
            else
                endConversation();
            return;
        }
        const Pending asked = m_pending.front().kind;
        m_pending.pop_front();
        armDeadline();
        // In the test below, OK to a request compares false with true and data for an ADVISE true
        // with false: both end the link. NO passes whatever was asked.
        const bool isData = reply.kind == Kind::Data;
        // Data answers a request and nothing else; a request may also be refused.
        if (isData != (asked == Pending::Request) && reply.kind != Kind::No) {
            if (m_state == State::Connecting)
                failOpen(OpenError::Lost);
            else
                endConversation();
            return;
        }
        switch (asked) {
        case Pending::Connect:
            if (reply.kind == Kind::No) {
                failOpen(OpenError::Refused);
                return;
            }
            // Set before the signal, so that a slot of opened() already finds isOpen() true.
            m_state = State::Open;
            emit opened();
            if (m_generation != generation)
                return;
            // A warm link, then the value at once.
            send(link::adviseLine(m_item), Pending::Advise);
            send(link::requestLine(m_item), Pending::Request);
            break;
        case Pending::Advise:
            // A refused ADVISE does not end the conversation: the first request is still answered,
            // but later notices are ignored.
            m_advised = reply.kind == Kind::Ok;
            break;
        case Pending::Unadvise:
            break;
        case Pending::Request:
            if (isData)
                emit dataReceived(reply.payload);
            break;
        }
    }
}

void LinkClient::onDeadline()
{
    if (m_state == State::Connecting)
        failOpen(OpenError::TimedOut);
    else if (m_state == State::Open)
        endConversation();
}

void LinkClient::send(const QByteArray &line, Pending kind)
{
    if (!m_socket)
        return;
    // Ending the conversation here emits closed(), whose slots may reopen the link before send()
    // returns.
    if (m_pending.size() >= kMaxPending) {
        endConversation();
        return;
    }
    m_pending.push_back({kind, nowMs() + m_timeoutMs});
    armDeadline();
    m_socket->write(line);
    m_socket->flush();
}

void LinkClient::armDeadline()
{
    if (m_pending.empty()) {
        m_deadline->stop();
        return;
    }
    // Only the oldest transaction is timed, since answers come in order. With a 1000 ms timeout
    // and 300 ms gone, the timer gets 700; an overdue entry gets 0 and fires on the next pass of
    // the loop.
    m_deadline->start(int(qMax<qint64>(0, m_pending.front().deadline - nowMs())));
}

void LinkClient::failOpen(OpenError error)
{
    // Has to come before the generation is read, because it changes it; a value taken earlier
    // would never match in the queued call.
    dropSocket(false);
    // Never from inside open(): the owner may well call open() again from its slot.
    const quint64 generation = m_generation;
    // With `this` as context, the queued call is discarded if the client is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, generation, error] {
            if (generation == m_generation && m_state == State::Idle)
                emit openFailed(error);
        },
        Qt::QueuedConnection);
}

void LinkClient::endConversation()
{
    // Lets several error paths call this for the same loss while closed() is emitted once.
    if (m_state != State::Open)
        return;
    dropSocket(false);
    emit closed();
}

void LinkClient::dropSocket(bool sayGoodbye)
{
    m_state = State::Idle;
    ++m_generation;
    m_pending.clear();
    m_advised = false;
    m_deadline->stop();
    if (!m_socket)
        return;
    QLocalSocket *socket = m_socket;
    // Cleared and disconnected before abort(), which can emit disconnected and would re-enter
    // onSocketError().
    m_socket = nullptr;
    QObject::disconnect(socket, nullptr, this, nullptr);
    if (sayGoodbye && socket->state() == QLocalSocket::ConnectedState) {
        socket->write(link::disconnectLine());
        socket->flush(); // into the kernel now; it stays readable for the server after the close
    }
    socket->abort();
    // Not deleted at once, because this often runs inside a slot called by that very socket.
    socket->deleteLater();
}

qint64 LinkClient::nowMs() const
{
    // A monotonic clock: setting the system time neither expires nor prolongs a transaction.
    return QDeadlineTimer::current().deadline();
}

} // namespace kv

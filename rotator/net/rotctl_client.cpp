// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/rotctl_client.h"

#include <algorithm>
#include <utility>

namespace rotovia
{

RotctlClient::RotctlClient(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryIntervalMs);
    m_poll.setInterval(PollIntervalMs);
    m_poll.setSingleShot(true); // started again by each answer to p
    m_answerTimeout.setSingleShot(true);
    m_answerTimeout.setInterval(AnswerTimeoutMs);
    connect(&m_retry, &QTimer::timeout, this, &RotctlClient::connectNow);
    connect(&m_poll, &QTimer::timeout, this, &RotctlClient::poll);
    connect(&m_answerTimeout, &QTimer::timeout, this, &RotctlClient::dropAndRetry);
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_dump = DumpStateReader();
        send("\\dump_state\n", Awaiting::DumpState);
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &RotctlClient::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &RotctlClient::dropAndRetry);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { dropAndRetry(); });
}

RotctlClient::~RotctlClient()
{
    m_enabled = false;
    m_socket.disconnect(this);
    m_socket.abort();
}

void RotctlClient::setServer(const QString &host, quint16 port)
{
    const bool changed = host != m_host || port != m_port;
    m_host = host;
    m_port = port;
    m_enabled = true;
    if (changed || m_socket.state() == QAbstractSocket::UnconnectedState) {
        m_retry.stop();
        connectNow();
    }
}

void RotctlClient::disable()
{
    m_enabled = false;
    m_retry.stop();
    dropAndRetry();
}

void RotctlClient::finish(int ms)
{
    if (m_socket.state() == QAbstractSocket::ConnectedState && m_socket.bytesToWrite() > 0)
        m_socket.waitForBytesWritten(ms);
    disable();
}

void RotctlClient::connectNow()
{
    if (!m_enabled)
        return;
    m_socket.abort();
    m_buffer.clear();
    failReplies(RprtIo);
    m_answerTimeout.start(); // also bounds the connection attempt
    m_socket.connectToHost(m_host, m_port);
}

void RotctlClient::dropAndRetry()
{
    m_poll.stop();
    // An answer overdue: timeout; otherwise the link broke.
    const bool overdue = m_answerTimeout.isActive() ? false : !m_awaiting.empty();
    m_answerTimeout.stop();
    failReplies(overdue ? RprtTimeout : RprtIo);
    m_buffer.clear();
    m_pendingAzimuth.reset();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort(); // emits nothing further once unconnected
    setReady(false);
    if (m_enabled && !m_retry.isActive())
        m_retry.start();
}

void RotctlClient::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    if (!ready && onHeading)
        onHeading(std::nullopt);
    if (onReadyChanged)
        onReadyChanged(ready);
}

void RotctlClient::failReplies(int code)
{
    std::deque<Reply> owed;
    owed.swap(m_replies);
    m_awaiting.clear();
    if (m_nextPoint) {
        m_nextPoint.reset();
        owed.push_back(std::exchange(m_nextPointDone, {}));
    }
    for (Reply &r : owed)
        if (r)
            r(code);
}

void RotctlClient::send(const QByteArray &line, Awaiting what, Reply done)
{
    m_awaiting.push_back(what);
    m_replies.push_back(std::move(done));
    m_socket.write(line);
    if (!m_answerTimeout.isActive())
        m_answerTimeout.start();
}

namespace
{
QByteArray PointLine(double azimuth, double elevation)
{
    return "P " + QByteArray::number(azimuth, 'f', 2) + " " +
           QByteArray::number(elevation, 'f', 2) + "\n";
}
} // namespace

void RotctlClient::pointAzEl(double azimuth, double elevation, Reply done)
{
    if (!m_ready) {
        if (done)
            done(RprtIo);
        return;
    }
    if (std::find(m_awaiting.begin(), m_awaiting.end(), Awaiting::PointAck) != m_awaiting.end()) {
        // One is on its way: this one waits, in place of any that waited.
        Reply replaced = std::exchange(m_nextPointDone, std::move(done));
        m_nextPoint = azimuth;
        m_nextElevation = elevation;
        if (replaced)
            replaced(RprtRejected);
        return;
    }
    send(elevation == 0 ? "P " + QByteArray::number(azimuth, 'f', 2) + " 0\n"
                        : PointLine(azimuth, elevation),
         Awaiting::PointAck, std::move(done));
}

void RotctlClient::stop(Reply done)
{
    if (!m_ready) {
        if (done)
            done(RprtIo);
        return;
    }
    if (m_nextPoint) { // never after the stop
        m_nextPoint.reset();
        if (Reply dropped = std::exchange(m_nextPointDone, {}))
            dropped(RprtRejected);
    }
    send("S\n", Awaiting::StopAck, std::move(done));
}

void RotctlClient::poll()
{
    if (!m_ready)
        return;
    for (const Awaiting a : m_awaiting)
        if (a == Awaiting::Position)
            return; // one question at a time
    send("p\n", Awaiting::Position);
}

void RotctlClient::onReadyRead()
{
    m_buffer += m_socket.readAll();
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = m_buffer.indexOf('\n', start);
        if (nl < 0)
            break;
        const QByteArray line = m_buffer.mid(start, nl - start);
        start = nl + 1;
        handleLine(line);
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            return; // dropped while handling
    }
    m_buffer.remove(0, start);
    if (m_buffer.size() > MaxLineBytes)
        dropAndRetry();
}

void RotctlClient::handleLine(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.trimmed();
    if (m_awaiting.empty()) {
        dropAndRetry(); // nothing was asked
        return;
    }
    const Awaiting what = m_awaiting.front();
    bool complete = true;
    switch (what) {
    case Awaiting::DumpState:
        switch (m_dump.feed(line)) {
        case DumpStateReader::Status::NeedMore:
            complete = false;
            break;
        case DumpStateReader::Status::Failed:
            dropAndRetry();
            return;
        case DumpStateReader::Status::Done:
            m_range = m_dump.range();
            m_elevation = m_dump.elevation();
            setReady(true);
            m_poll.start();
            break;
        }
        break;
    case Awaiting::PointAck:
    case Awaiting::StopAck: {
        const auto code = kv::parseRprt(line);
        if (!code) {
            dropAndRetry();
            return;
        }
        Reply done = std::move(m_replies.front());
        m_awaiting.pop_front();
        m_replies.pop_front();
        m_answerTimeout.stop();
        if (!m_awaiting.empty())
            m_answerTimeout.start();
        if (what == Awaiting::PointAck) {
            if (*code != RprtOk && onPointFailed)
                onPointFailed(*code);
            else if (*code == RprtOk && onPointDone)
                onPointDone();
        }
        if (done)
            done(*code);
        if (what == Awaiting::PointAck && m_nextPoint && m_ready) {
            const double next = *m_nextPoint;
            m_nextPoint.reset();
            send(m_nextElevation == 0 ? "P " + QByteArray::number(next, 'f', 2) + " 0\n"
                                      : PointLine(next, m_nextElevation),
                 Awaiting::PointAck, std::exchange(m_nextPointDone, {}));
        }
        return;
    }
    case Awaiting::Position:
        if (const auto code = kv::parseRprt(line)) { // the rotator could not tell
            if (onHeadingError)
                onHeadingError(*code);
            else if (onHeading)
                onHeading(std::nullopt);
            break;
        }
        if (const auto v = kv::parseHamlibNumber(line)) {
            if (!m_pendingAzimuth) {
                m_pendingAzimuth = v;
                complete = false;
                break;
            }
            m_lastElevation = v;
            if (onHeading)
                onHeading(m_pendingAzimuth);
            m_pendingAzimuth.reset();
            break;
        }
        dropAndRetry();
        return;
    }
    if (!complete)
        return;
    m_awaiting.pop_front();
    m_replies.pop_front();
    m_answerTimeout.stop();
    if (!m_awaiting.empty())
        m_answerTimeout.start();
    if (what == Awaiting::Position)
        m_poll.start(); // the next question once this answer is in
}

} // namespace rotovia

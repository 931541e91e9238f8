// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/cluster_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "map/spots/spot_line.h"

#include <QDateTime>
#include <QTcpSocket>

namespace kartovia::spots
{

namespace
{
constexpr quint8 kIac = 255;
constexpr quint8 kSb = 250;
constexpr quint8 kSe = 240;
constexpr quint8 kWill = 251;
constexpr quint8 kDont = 254;
constexpr int kLongestRetryMs = 120000;
} // namespace

QList<QByteArray> ClusterStream::feed(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    for (char ch : bytes) {
        const quint8 b = quint8(ch);
        switch (m_telnet) {
        case Telnet::Data:
            if (b == kIac) {
                m_telnet = Telnet::Iac;
                continue;
            }
            break;
        case Telnet::Iac:
            if (b == kIac) { // an escaped 255: a data byte
                m_telnet = Telnet::Data;
                break;
            }
            m_telnet =
                b == kSb ? Telnet::Sub : (b >= kWill && b <= kDont ? Telnet::Option : Telnet::Data);
            continue;
        case Telnet::Option:
            m_telnet = Telnet::Data;
            continue;
        case Telnet::Sub:
            if (b == kIac)
                m_telnet = Telnet::SubIac;
            continue;
        case Telnet::SubIac:
            m_telnet = b == kSe ? Telnet::Data : Telnet::Sub;
            continue;
        }
        if (ch == '\n' && m_afterCr) { // the LF of a CR LF
            m_afterCr = false;
            continue;
        }
        m_afterCr = ch == '\r';
        if (ch == '\r' || ch == '\n') {
            if (!m_dropping)
                lines.append(m_line);
            m_line.clear();
            m_dropping = false;
            continue;
        }
        if (ch == '\0' || m_dropping)
            continue;
        if (m_line.size() >= kMaxSpotLineLength) {
            m_line.clear();
            m_dropping = true;
            ++m_oversized;
            continue;
        }
        m_line.append(ch);
    }
    return lines;
}

void ClusterStream::reset()
{
    m_telnet = Telnet::Data;
    m_line.clear();
    m_dropping = false;
    m_afterCr = false;
}

bool isLoginPrompt(QByteArrayView text)
{
    const QByteArray t = text.trimmed().toByteArray().toLower();
    return t.endsWith("login:") || t.endsWith("call:") || t.endsWith("callsign:") ||
           t.endsWith("call sign:");
}

ClusterClient::ClusterClient(QObject *parent) : QObject(parent)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ClusterClient::connectNow);
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &ClusterClient::onIdle);
}

ClusterClient::~ClusterClient()
{
    stop();
}

void ClusterClient::start(const QString &host, quint16 port, const QString &call)
{
    stop();
    if (host.trimmed().isEmpty() || port == 0)
        return;
    m_host = host.trimmed();
    m_port = port;
    m_call = call.trimmed().toUpper().toLatin1();
    m_retryMs = m_firstRetryMs;
    connectNow();
}

void ClusterClient::stop()
{
    m_retryTimer.stop();
    m_idleTimer.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    setState(State::Off);
}

void ClusterClient::connectNow()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = new QTcpSocket(this);
    // Spot lines are small and many: a bounded read buffer keeps memory flat when the window is
    // busy; the rest waits in the kernel.
    m_socket->setReadBufferSize(64 * 1024);
    connect(m_socket, &QTcpSocket::connected, this, &ClusterClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &ClusterClient::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &ClusterClient::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ClusterClient::onError);
    m_stream.reset();
    m_loggedIn = false;
    m_afterPrompt = false;
    m_spotsThisConnection = false;
    m_idleTimer.stop();
    setState(State::Connecting);
    m_socket->connectToHost(m_host, m_port);
}

void ClusterClient::onConnected()
{
    ++m_connections;
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef TCP_KEEPIDLE
    // Probes after a minute of silence, every 10 s, three of them: a peer gone without a word is
    // found in about 90 s even when it never sends.
    const int fd = int(m_socket->socketDescriptor());
    const int idle = 60;
    const int interval = 10;
    const int count = 3;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
#endif
    m_idleTimer.start(m_idleMs);
    setState(State::Connected);
}

void ClusterClient::onIdle()
{
    if (!m_socket || m_state != State::Connected)
        return;
    ++m_silent;
    const int minutes = m_idleMs / 60000;
    m_lastError = minutes >= 1 ? QStringLiteral("no data for %1 min").arg(minutes)
                               : QStringLiteral("no data for %1 s").arg(m_idleMs / 1000.0);
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    scheduleRetry(State::Silent);
}

void ClusterClient::onReadyRead()
{
    if (!m_socket)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty())
        m_idleTimer.start(m_idleMs);
    const QList<QByteArray> lines = m_stream.feed(bytes);
    const qint64 now = monotonicMs();
    for (QByteArray line : lines) {
        if (!m_loggedIn && isLoginPrompt(line)) {
            m_loggedIn = true;
            m_socket->write(m_call + "\r\n");
            continue;
        }
        if (m_afterPrompt) {
            // The rest of the prompt's own line ("login: " with its blank in a later read).
            m_afterPrompt = false;
            qsizetype blanks = 0;
            while (blanks < line.size() && (line[blanks] == ' ' || line[blanks] == '\t'))
                ++blanks;
            line.remove(0, blanks);
        }
        SpotLineResult r = parseSpotLine(line);
        if (r.kind == SpotLineKind::Malformed) {
            ++m_malformed;
        } else if (r.kind == SpotLineKind::Spot) {
            ++m_spots;
            if (!m_spotsThisConnection) {
                m_spotsThisConnection = true;
                m_retryMs = m_firstRetryMs;
            }
            r.spot.receivedMs = now;
            m_lastSpotWallMs = QDateTime::currentMSecsSinceEpoch();
            emit spotReceived(r.spot);
        }
    }
    // A prompt waits without a line end.
    if (!m_loggedIn && isLoginPrompt(m_stream.partial())) {
        m_loggedIn = true;
        m_stream.dropPartial();
        m_afterPrompt = true;
        m_socket->write(m_call + "\r\n");
    }
}

void ClusterClient::onDisconnected()
{
    scheduleRetry();
}

void ClusterClient::onError(QAbstractSocket::SocketError)
{
    if (m_socket)
        m_lastError = m_socket->errorString();
    // A refused or failed connection never reaches "disconnected".
    if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
        scheduleRetry();
}

void ClusterClient::scheduleRetry(State waiting)
{
    m_idleTimer.stop();
    if (m_state == State::Off || m_retryTimer.isActive())
        return;
    setState(waiting);
    m_retryTimer.start(m_retryMs);
    m_retryMs = qMin(m_retryMs * 2, kLongestRetryMs);
}

void ClusterClient::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

} // namespace kartovia::spots

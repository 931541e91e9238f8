// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/cluster_client.h"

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
    m_spotsThisConnection = false;
    setState(State::Connecting);
    m_socket->connectToHost(m_host, m_port);
}

void ClusterClient::onConnected()
{
    ++m_connections;
    setState(State::Connected);
}

void ClusterClient::onReadyRead()
{
    if (!m_socket)
        return;
    const QByteArray bytes = m_socket->readAll();
    const QList<QByteArray> lines = m_stream.feed(bytes);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QByteArray &line : lines) {
        if (!m_loggedIn && isLoginPrompt(line)) {
            m_loggedIn = true;
            m_socket->write(m_call + "\r\n");
            continue;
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
            emit spotReceived(r.spot);
        }
    }
    // A prompt waits without a line end.
    if (!m_loggedIn && isLoginPrompt(m_stream.partial())) {
        m_loggedIn = true;
        m_stream.dropPartial();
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

void ClusterClient::scheduleRetry()
{
    if (m_state == State::Off || m_retryTimer.isActive())
        return;
    setState(State::Waiting);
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

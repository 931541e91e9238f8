// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/net/heading_client.h"

#include "common/hamlib_text.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>

namespace kartovia
{

std::optional<RotatorAddress> parseRotatorAddress(const QString &text, bool *off)
{
    const QString t = text.trimmed();
    if (off)
        *off = t.isEmpty() || t == QLatin1String("0");
    if (t.isEmpty() || t == QLatin1String("0"))
        return std::nullopt;
    QString host;
    QString port;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(QLatin1String("]:"));
        if (close < 0)
            return std::nullopt;
        host = t.mid(1, close - 1);
        port = t.mid(close + 2);
    } else {
        const qsizetype colon = t.lastIndexOf(u':');
        if (colon <= 0 || t.indexOf(u':') != colon)
            return std::nullopt;
        host = t.left(colon);
        port = t.mid(colon + 1);
    }
    bool ok = false;
    const uint value = port.toUInt(&ok);
    if (host.isEmpty() || !ok || value < 1 || value > 65535 || host.contains(QLatin1Char(' ')))
        return std::nullopt;
    return RotatorAddress{host, quint16(value)};
}

QString rotatorAddressText(const RotatorAddress &address)
{
    const QString host = address.host.contains(u':') ? u'[' + address.host + u']' : address.host;
    return host + u':' + QString::number(address.port);
}

PositionReader::Status PositionReader::feed(const QByteArray &line)
{
    if (line.startsWith("RPRT ")) {
        const std::optional<int> code = kv::parseRprt(line);
        m_lines = 0;
        if (!code)
            return Status::Garbled;
        m_error = *code;
        return Status::Error;
    }
    const std::optional<double> value = kv::parseHamlibNumber(line);
    if (!value) {
        m_lines = 0;
        return Status::Garbled;
    }
    if (m_lines == 0) {
        m_azimuth = *value;
        m_lines = 1;
        return Status::NeedMore;
    }
    m_elevation = *value;
    m_lines = 0;
    return Status::Position;
}

HeadingClient::HeadingClient(QObject *parent) : QObject(parent)
{
    m_poll = new QTimer(this);
    m_poll->setInterval(kHeadingPollMs);
    connect(m_poll, &QTimer::timeout, this, &HeadingClient::ask);
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(3000);
    connect(m_retry, &QTimer::timeout, this, &HeadingClient::connectNow);
    m_answer = new QTimer(this);
    m_answer->setSingleShot(true);
    m_answer->setInterval(3000);
    connect(m_answer, &QTimer::timeout, this,
            [this] { lost(QStringLiteral("no answer in time")); });
}

HeadingClient::~HeadingClient() = default;

void HeadingClient::setIntervals(int pollMs, int retryMs, int answerMs)
{
    m_poll->setInterval(pollMs);
    m_retry->setInterval(retryMs);
    m_answer->setInterval(answerMs);
}

void HeadingClient::setServer(const std::optional<RotatorAddress> &address)
{
    m_poll->stop();
    m_retry->stop();
    m_answer->stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_address = address;
    m_problem.clear();
    if (!address) {
        setState(State::Off, std::nullopt);
        return;
    }
    setState(State::Connecting, std::nullopt);
    connectNow();
}

void HeadingClient::connectNow()
{
    if (!m_address)
        return;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = new QTcpSocket(this);
    m_reader.reset();
    m_waiting = false;
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        ask();
        m_poll->start();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &HeadingClient::readAnswer);
    connect(m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { lost(m_socket->errorString()); });
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { lost(QStringLiteral("the server closed the connection")); });
    m_answer->start(); // connecting has the same time as an answer
    m_socket->connectToHost(m_address->host, m_address->port);
}

void HeadingClient::ask()
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_waiting)
        return; // the answer timer decides about a server that does not answer
    m_waiting = true;
    m_reader.reset();
    m_socket->write("p\n");
    m_answer->start();
}

void HeadingClient::readAnswer()
{
    while (m_socket && m_socket->canReadLine()) {
        QByteArray line = m_socket->readLine(256);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (!m_waiting)
            continue; // nothing was asked: not ours to read
        switch (m_reader.feed(line)) {
        case PositionReader::Status::NeedMore:
            break;
        case PositionReader::Status::Position: {
            m_waiting = false;
            m_answer->stop();
            m_problem.clear();
            double az = std::fmod(m_reader.azimuth(), 360.0);
            if (az < 0)
                az += 360.0;
            setState(State::Reading, az);
            break;
        }
        case PositionReader::Status::Error:
            m_waiting = false;
            m_answer->stop();
            if (m_reader.error() < 0) {
                m_problem = QStringLiteral("RPRT %1").arg(m_reader.error());
                setState(State::Refused, std::nullopt);
            }
            break;
        case PositionReader::Status::Garbled:
            lost(QStringLiteral("not an answer of a rotator server"));
            return;
        }
    }
    // A line far longer than any answer is not one.
    if (m_socket && m_socket->bytesAvailable() > 256)
        lost(QStringLiteral("not an answer of a rotator server"));
}

void HeadingClient::lost(const QString &why)
{
    m_poll->stop();
    m_answer->stop();
    m_waiting = false;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_problem = why;
    setState(State::Unreachable, std::nullopt);
    if (m_address)
        m_retry->start();
}

void HeadingClient::setState(State state, std::optional<double> heading)
{
    const bool headingChangedNow = heading != m_heading;
    const bool stateChangedNow = state != m_state;
    m_heading = heading;
    m_state = state;
    if (stateChangedNow)
        emit stateChanged(state);
    if (headingChangedNow)
        emit headingChanged(heading);
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/wsjtx_listener.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace kartovia::spots
{

namespace
{
// WSJT-X instances seen at once; more ids than this are not remembered (a bound for a hostile
// sender inventing ids).
constexpr qsizetype kMaxInstances = 64;
} // namespace

WsjtxListener::WsjtxListener(QObject *parent) : QObject(parent) {}

WsjtxListener::~WsjtxListener()
{
    stop();
}

QList<QNetworkInterface> WsjtxListener::multicastInterfaces()
{
    QList<QNetworkInterface> loopback;
    QList<QNetworkInterface> others;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp))
            continue;
        if (flags.testFlag(QNetworkInterface::IsLoopBack))
            loopback.append(i);
        else if (flags.testFlag(QNetworkInterface::CanMulticast))
            others.append(i);
    }
    return loopback + others;
}

bool WsjtxListener::start(quint16 port, const QString &group,
                          const QList<QNetworkInterface> &interfaces)
{
    stop();
    m_lastError.clear();
    if (port == 0)
        return true;
    auto *socket = new QUdpSocket(this);
    const QHostAddress groupAddress(group.trimmed());
    const bool multicast = !group.trimmed().isEmpty();
    if (multicast && !groupAddress.isMulticast()) {
        m_lastError = QStringLiteral("%1 is not a multicast group").arg(group.trimmed());
        delete socket;
        return false;
    }
    // Bound to the group's address, the socket gets only what is sent to the group (Linux);
    // datagrams to the host's own addresses on that port never reach it.
    const QHostAddress bindAddress =
        multicast ? groupAddress : QHostAddress(QHostAddress::LocalHost);
    if (!socket->bind(bindAddress, port,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        m_lastError = socket->errorString();
        delete socket;
        return false;
    }
    if (multicast) {
        const QList<QNetworkInterface> where =
            interfaces.isEmpty() ? multicastInterfaces() : interfaces;
        QStringList failed;
        for (const QNetworkInterface &i : where) {
            if (socket->joinMulticastGroup(groupAddress, i)) {
                m_joined.append(i.name());
                m_joinedIndexes.append(i.index());
            } else
                failed.append(QStringLiteral("%1: %2").arg(i.name(), socket->errorString()));
        }
        if (m_joined.isEmpty()) {
            m_lastError = failed.isEmpty() ? QStringLiteral("no interface carries multicast")
                                           : failed.join(QStringLiteral("; "));
            m_joinedIndexes.clear();
            delete socket;
            return false;
        }
        m_group = groupAddress;
    }
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
    m_receiveBuffer = socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    m_socket = socket;
    connect(m_socket, &QUdpSocket::readyRead, this, &WsjtxListener::readPending);
    return true;
}

void WsjtxListener::stop()
{
    delete m_socket;
    m_socket = nullptr;
    m_stations.clear();
    m_joined.clear();
    m_joinedIndexes.clear();
    m_group = QHostAddress();
    m_receiveBuffer = 0;
}

quint16 WsjtxListener::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

bool WsjtxListener::fromOperator(const QNetworkDatagram &d) const
{
    if (m_group.isNull())
        return d.senderAddress().isLoopback();
    // A group: sent to it, on an interface it was joined on (both known from the packet's
    // information, which Qt asks for on every UDP socket).
    return d.destinationAddress().isEqual(m_group, QHostAddress::TolerantConversion) &&
           m_joinedIndexes.contains(int(d.interfaceIndex()));
}

void WsjtxListener::countForeign(const QString &what)
{
    ++m_foreign;
    m_lastForeign = what;
    emit notFollowed();
}

void WsjtxListener::readPending()
{
    // Everything waiting first, then the stations: in a burst the last Status is the one told.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size > kMaxWsjtxDatagram) {
            // Read and dropped without keeping it.
            m_socket->readDatagram(nullptr, 0);
            ++m_rejected;
            continue;
        }
        const QNetworkDatagram d = m_socket->receiveDatagram(kMaxWsjtxDatagram);
        if (!fromOperator(d)) {
            countForeign(QStringLiteral("from %1").arg(d.senderAddress().toString()));
            continue;
        }
        const QByteArray bytes = d.data();
        if (!m_acceptedId.isEmpty()) {
            WsjtxMessage m;
            if (readWsjtxMessage(bytes, m) == WsjtxRead::Ok && m.id != m_acceptedId) {
                countForeign(QStringLiteral("%1 from %2").arg(m.id, d.senderAddress().toString()));
                continue;
            }
        }
        handleOne(bytes, monotonicMs());
    }
    tellStations();
}

void WsjtxListener::handleDatagram(QByteArrayView datagram, qint64 nowMs)
{
    handleOne(datagram, nowMs);
    tellStations();
}

void WsjtxListener::tellStations()
{
    for (auto it = m_stations.begin(); it != m_stations.end(); ++it) {
        Station &st = it.value();
        if (st.dxCall.isEmpty() || (st.dxCall == st.toldCall && st.dxGrid == st.toldGrid))
            continue;
        st.toldCall = st.dxCall;
        st.toldGrid = st.dxGrid;
        emit dxStationSettled(st.dxCall, st.dxGrid, it.key());
    }
}

void WsjtxListener::handleOne(QByteArrayView datagram, qint64 nowMs)
{
    WsjtxMessage m;
    const WsjtxRead r = readWsjtxMessage(datagram, m);
    if (r == WsjtxRead::Ignored)
        return;
    if (r != WsjtxRead::Ok) {
        ++m_rejected;
        return;
    }
    ++m_messages;
    if (!m_acceptedId.isEmpty() && m.id != m_acceptedId) {
        countForeign(m.id);
        return;
    }
    if (!m_stations.contains(m.id) && m_stations.size() >= kMaxInstances)
        m_stations.clear();
    Station &st = m_stations[m.id];
    switch (m.type) {
    case WsjtxType::Heartbeat:
        break;
    case WsjtxType::Status: {
        st.dialHz = m.dialFrequencyHz;
        st.mode = m.mode;
        const QString call = m.dxCall.trimmed().toUpper();
        const QString grid =
            isLocator(m.dxGrid.trimmed()) ? m.dxGrid.trimmed().toUpper() : QString();
        // Status comes often (each decoding, each transmission): only a new DX call or grid
        // selects the station.
        if (!call.isEmpty() && isCallSign(call) && (call != st.dxCall || grid != st.dxGrid))
            emit dxStation(call, grid, m.id);
        st.dxCall = isCallSign(call) ? call : QString();
        st.dxGrid = grid;
        if (st.dxCall.isEmpty()) {
            // No DX call: the next one is new again, even the same.
            st.toldCall.clear();
            st.toldGrid.clear();
        }
        break;
    }
    case WsjtxType::Decode: {
        const std::optional<DecodedStation> station = stationInDecode(m.message);
        if (!station)
            break;
        Spot s;
        s.call = station->call;
        s.locator = station->locator;
        if (st.dialHz > 0)
            s.frequencyKHz = double(st.dialHz + m.deltaFrequencyHz) / 1000.0;
        s.band = bandOfKHz(s.frequencyKHz);
        s.mode = modeOfDecodeSymbol(m.mode);
        if (s.mode.isEmpty())
            s.mode = st.mode.toUpper();
        s.spotter = m.id;
        s.comment = m.message;
        if (m.timeMs < 86400000u)
            s.utc = QStringLiteral("%1%2Z")
                        .arg(m.timeMs / 3600000, 2, 10, QChar(u'0'))
                        .arg(m.timeMs / 60000 % 60, 2, 10, QChar(u'0'));
        s.source = SpotSource::Wsjtx;
        s.receivedMs = nowMs;
        emit spotReceived(s);
        break;
    }
    case WsjtxType::Clear:
        emit cleared(m.id);
        break;
    }
}

} // namespace kartovia::spots

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listens to WSJT-X on UDP: on 127.0.0.1 (unicast) or, with a multicast group, on that group, so
// that loggers and other programs can listen at the same time (the port is bound shared; with
// unicast only one of several listeners on a port receives each datagram, which is why WSJT-X
// users share its messages through a multicast group). Nothing is ever sent back.
//
// A group is joined on each interface where WSJT-X may send it: the loopback interface (WSJT-X's
// usual choice for programs on the same machine; Linux's `lo` carries multicast although it does
// not show the MULTICAST flag) and every interface that is up and can carry multicast. A join
// without naming the interface would only reach the one of the default route.
//
// Only the operator's WSJT-X is followed. Unicast listens on 127.0.0.1 and takes datagrams from
// loopback only; a group is bound to the group's own address and takes only datagrams sent to it
// that came in on an interface it was joined on; with an accepted id (WSJT-X's instance name,
// `--rig-name`) set, other ids are left alone too. A datagram refused so is counted
// (foreignCount(), lastForeign()) and has no effect at all.
//
// The newest Status wins: the socket asks for a large receive buffer (kReceiveBufferBytes; the
// kernel caps it at net.core.rmem_max, receiveBufferBytes() says what it gave) and every datagram
// waiting is read before dxStationSettled tells the DX station, so that a burst selects the
// station of its last Status, not one of the middle.

#include "map/spots/spot.h"
#include "map/spots/wsjtx_message.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

class QNetworkDatagram;
class QUdpSocket;

namespace kartovia::spots
{

// The receive buffer asked for: room for about ten thousand small datagrams.
inline constexpr int kReceiveBufferBytes = 8 * 1024 * 1024;

class WsjtxListener : public QObject
{
    Q_OBJECT
  public:
    explicit WsjtxListener(QObject *parent = nullptr);
    ~WsjtxListener() override;

    // Port 0: off. An empty group: unicast on loopback. With a group, it is joined on
    // `interfaces`, or when that is empty on multicastInterfaces(). Returns false (and
    // lastError() says why) when the port cannot be bound or the group joined on none of them.
    bool start(quint16 port, const QString &group = {},
               const QList<QNetworkInterface> &interfaces = {});
    void stop();
    bool listening() const { return m_socket != nullptr; }
    quint16 port() const;
    QString lastError() const { return m_lastError; }
    // The names of the interfaces the group was joined on (empty for unicast).
    QStringList joinedInterfaces() const { return m_joined; }

    // Loopback first, then every other interface that is up and can carry multicast.
    static QList<QNetworkInterface> multicastInterfaces();

    // Only this WSJT-X id is followed; empty (the default): any id.
    void setAcceptedId(const QString &id) { m_acceptedId = id.trimmed(); }
    QString acceptedId() const { return m_acceptedId; }

    // Reads one datagram as if it had arrived from the operator's WSJT-X (the socket's path once
    // the sender is accepted, and the tests').
    void handleDatagram(QByteArrayView datagram, qint64 nowMs);

    quint64 messageCount() const { return m_messages; }
    quint64 rejectedCount() const { return m_rejected; }
    // Datagrams from elsewhere (another host, another group or interface, another id): not
    // followed.
    quint64 foreignCount() const { return m_foreign; }
    // The last of them: "EVIL2 from 127.0.0.1", "from 192.0.2.7"; empty when none.
    QString lastForeign() const { return m_lastForeign; }
    // The receive buffer the kernel gave, bytes (0 when not listening).
    int receiveBufferBytes() const { return m_receiveBuffer; }

  signals:
    // A Status with a new DX call or grid: the station being worked. `grid` may be empty.
    void dxStation(const QString &call, const QString &grid, const QString &wsjtxId);
    // The same once every datagram waiting has been read: the station of the newest Status of
    // each instance, when it differs from the one told last. What selects the station.
    void dxStationSettled(const QString &call, const QString &grid, const QString &wsjtxId);
    // A decoded message that names a calling station and its locator.
    void spotReceived(const kartovia::spots::Spot &spot);
    // A datagram from elsewhere was counted (foreignCount()) and left alone.
    void notFollowed();
    // WSJT-X erased its band activity (Clear): its decodes are gone.
    void cleared(const QString &wsjtxId);

  private:
    void readPending();
    void handleOne(QByteArrayView datagram, qint64 nowMs);
    // dxStationSettled for each instance whose Status changed it since it was last told.
    void tellStations();
    bool fromOperator(const QNetworkDatagram &d) const;
    void countForeign(const QString &what);

    QUdpSocket *m_socket = nullptr;
    QString m_lastError;
    QStringList m_joined;
    struct Station {
        quint64 dialHz = 0;
        QString mode;
        QString dxCall;
        QString dxGrid;
        QString toldCall; // the DX station last told (dxStation)
        QString toldGrid;
    };
    QHash<QString, Station> m_stations; // per WSJT-X instance (id)
    quint64 m_messages = 0;
    quint64 m_rejected = 0;
    quint64 m_foreign = 0;
    QString m_lastForeign;
    QString m_acceptedId;
    QHostAddress m_group; // null for unicast
    QList<int> m_joinedIndexes;
    int m_receiveBuffer = 0;
};

} // namespace kartovia::spots

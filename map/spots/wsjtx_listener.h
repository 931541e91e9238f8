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

#include "map/spots/spot.h"
#include "map/spots/wsjtx_message.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

class QUdpSocket;

namespace kartovia::spots
{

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

    // Reads one datagram as if it had arrived (the socket's path and the tests').
    void handleDatagram(QByteArrayView datagram, qint64 nowMs);

    quint64 messageCount() const { return m_messages; }
    quint64 rejectedCount() const { return m_rejected; }

  signals:
    // A Status with a DX call: the station being worked. `grid` may be empty.
    void dxStation(const QString &call, const QString &grid, const QString &wsjtxId);
    // A decoded message that names a calling station and its locator.
    void spotReceived(const kartovia::spots::Spot &spot);
    // WSJT-X erased its band activity (Clear): its decodes are gone.
    void cleared(const QString &wsjtxId);

  private:
    void readPending();

    QUdpSocket *m_socket = nullptr;
    QString m_lastError;
    QStringList m_joined;
    struct Station {
        quint64 dialHz = 0;
        QString mode;
        QString dxCall;
        QString dxGrid;
    };
    QHash<QString, Station> m_stations; // per WSJT-X instance (id)
    quint64 m_messages = 0;
    quint64 m_rejected = 0;
};

} // namespace kartovia::spots

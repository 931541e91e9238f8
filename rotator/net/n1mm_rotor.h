// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rotor commands that contest loggers (N1MM Logger+ and others) broadcast over UDP, and the
// heading report they expect back.
//
//   <N1MMRotor><rotor>name</rotor><goazi>55.0</goazi><offset>0.0</offset>
//              <bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>
//   <N1MMRotor><stop><rotor>name</rotor><freqband>21</freqband></stop></N1MMRotor>
//
// The report is one datagram "name @ tenths", e.g. "Rotovia @ 1460" for 146 degrees.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>

#include <functional>
#include <optional>

namespace rotovia
{

struct N1mmRotorCommand {
    enum class Kind { Turn, Stop } kind = Kind::Turn;
    QString rotor;
    double azimuth = 0; // Turn: what the rotor is to show, 0 <= x < 360
    // A bidirectional antenna: azimuth (the heading below 180) or the one 180 degrees from it
    // serve alike; the controller picks by the heading.
    bool bidirectional = false;
};

// Datagrams larger than this are not read.
inline constexpr int N1mmMaxDatagram = 2048;

// A datagram read as a rotor command. goazi and offset are in degrees; the rotor is turned to
// goazi - offset (the antenna points offset degrees clockwise of what the rotor shows). A
// bidirectional antenna (bidirectional 1) is served by the shorter of the two headings 180
// degrees apart: the one below 180. Anything else: nullopt.
std::optional<N1mmRotorCommand> ParseN1mmRotor(const QByteArray &datagram);

// "name @ tenths" for a heading (rounded to tenths, 0..3599).
QByteArray N1mmHeadingReport(const QString &rotor, double heading);

// Listens for the commands on a UDP port and reports the heading to the program that sent the
// last one, on its status port.
class N1mmRotorListener final : public QObject
{
    Q_OBJECT
  public:
    static constexpr quint16 DefaultStatusPort = 13010;

    explicit N1mmRotorListener(QObject *parent = nullptr);
    bool listen(const QHostAddress &address, quint16 port);
    void close();
    quint16 port() const { return m_socket.localPort(); }
    QString errorString() const { return m_socket.errorString(); }
    QAbstractSocket::SocketError error() const { return m_socket.error(); }
    void setStatusPort(quint16 port) { m_statusPort = port; }
    // The one rotor name served (compared without case); commands for any other name, or for
    // none, are ignored and the reports carry this name. Empty: every name is served, and the
    // reports carry the name of the last command.
    void setRotorName(const QString &name);
    // Sends the report to the last sender; nothing before a command arrived.
    void reportHeading(double heading);

    std::function<void(const N1mmRotorCommand &)> onCommand;

  private:
    void read();

    QUdpSocket m_socket;
    quint16 m_statusPort = DefaultStatusPort;
    QHostAddress m_lastSender;
    static constexpr int DatagramsPerTurn = 32;
    bool m_moreQueued = false;
    QString m_rotor = QStringLiteral("Rotovia");
    QString m_only;
};

} // namespace rotovia

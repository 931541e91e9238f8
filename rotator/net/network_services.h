// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's network side put together for the controller: the Hamlib interface's link to
// rotctld, the rotator server for other programs, and the loggers' UDP rotor commands. Each
// follows the settings when apply() runs (at start and whenever the controller window is
// activated, e.g. after the setup window).

#include "rotator/core/controller.h"
#include "rotator/net/n1mm_rotor.h"
#include "rotator/net/rotctl_client.h"
#include "rotator/net/rotctl_server.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace rotovia
{

class NetworkServices final : public QObject
{
    Q_OBJECT
  public:
    // `hamlib` is the link the controller's Hamlib driver was given (RotatorPorts::hamlib).
    NetworkServices(Controller &controller, RotctlClient &hamlib, QObject *parent = nullptr);
    ~NetworkServices() override;

    // Connects, listens or stops each part as the settings now say. Failures to listen show in
    // the controller's status, and through `onRefused` (a box at start). SERVER_BIND is an IP
    // address or a host name, looked up without waiting; anything else opens nothing.
    void apply();
    // atStart: for the settings of the first apply().
    std::function<void(const QString &text, bool atStart)> onRefused;
    // At the program's end: the commands written so far leave, then everything closes.
    void finish();

    RotctlServer *server() const { return m_server.get(); }
    N1mmRotorListener *udp() const { return m_udp.get(); }

  private:
    RotatorServerBackend backend();
    // Opens the server and the UDP port on the address SERVER_BIND names.
    void openOn(const QHostAddress &address);
    void refuse(const QString &reason);

    Controller &m_controller;
    RotctlClient &m_hamlib;
    std::unique_ptr<RotctlServer> m_server;
    QString m_serverBind;
    int m_serverPort = 0;
    std::unique_ptr<N1mmRotorListener> m_udp;
    QString m_udpBind;
    int m_udpPort = 0;
    QTimer m_report; // the heading report to the logger
    QString m_rotorName;
    int m_lookup = -1; // the host name lookup under way
    int m_applied = 0; // counts the changes of the address and ports
};

} // namespace rotovia

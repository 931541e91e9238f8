// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/network_services.h"

namespace rotovia
{

NetworkServices::NetworkServices(Controller &controller, RotctlClient &hamlib, QObject *parent)
    : QObject(parent), m_controller(controller), m_hamlib(hamlib)
{
    m_hamlib.onReadyChanged = [this](bool ready) { m_controller.HamlibConnectionChanged(ready); };
    m_hamlib.onHeading = [this](std::optional<double> heading) {
        if (m_controller.Settings().CurrentInterface == InterfaceKind::Hamlib)
            m_controller.HeadingReported(heading);
    };
    m_hamlib.onPointFailed = [this](int code) { m_controller.HamlibCommandFailed(code); };
    m_report.setInterval(1000);
    connect(&m_report, &QTimer::timeout, this, [this] {
        if (m_udp)
            m_udp->reportHeading(m_controller.ClientPosition());
    });
}

NetworkServices::~NetworkServices()
{
    finish();
}

RotatorServerBackend NetworkServices::backend()
{
    RotatorServerBackend b;
    b.setPosition = [this](double az, double) { return m_controller.PointFromClient(az); };
    b.azimuth = [this] { return m_controller.ClientPosition(); };
    b.stop = [this] {
        m_controller.StopFromClient();
        return RprtOk;
    };
    b.park = [this] { return m_controller.ParkFromClient(); };
    return b;
}

void NetworkServices::apply()
{
    const ControllerSettings &s = m_controller.Settings();

    // The link to rotctld is kept while Hamlib is the chosen interface.
    if (s.CurrentInterface == InterfaceKind::Hamlib)
        m_hamlib.setServer(s.HamlibHost, quint16(s.HamlibPort));
    else
        m_hamlib.disable();

    if (s.ServerPort != m_serverPort || s.ServerBind != m_serverBind) {
        m_server.reset();
        m_serverPort = s.ServerPort;
        m_serverBind = s.ServerBind;
        if (m_serverPort > 0) {
            m_server = std::make_unique<RotctlServer>(backend());
            if (!m_server->listen(QHostAddress(m_serverBind), quint16(m_serverPort))) {
                m_controller.ShowStatus(QStringLiteral("Rotator server %1:%2: %3")
                                            .arg(m_serverBind)
                                            .arg(m_serverPort)
                                            .arg(m_server->errorString()));
                m_server.reset();
            } else if (!IsLoopbackBind(m_serverBind)) {
                m_controller.ShowStatus(
                    QStringLiteral("Rotator server open on %1:%2: whoever reaches it can turn "
                                   "the antenna")
                        .arg(m_serverBind)
                        .arg(m_serverPort));
            }
        }
    }

    if (s.UdpPort != m_udpPort || s.ServerBind != m_udpBind) {
        m_udp.reset();
        m_report.stop();
        m_udpPort = s.UdpPort;
        m_udpBind = s.ServerBind;
        if (m_udpPort > 0) {
            m_udp = std::make_unique<N1mmRotorListener>();
            m_udp->onCommand = [this](const N1mmRotorCommand &cmd) {
                if (cmd.kind == N1mmRotorCommand::Kind::Stop)
                    m_controller.StopFromClient();
                else
                    m_controller.PointFromClient(cmd.azimuth);
            };
            if (m_udp->listen(QHostAddress(m_udpBind), quint16(m_udpPort))) {
                m_report.start();
            } else {
                m_controller.ShowStatus(QStringLiteral("UDP rotor commands %1:%2: cannot listen")
                                            .arg(m_udpBind)
                                            .arg(m_udpPort));
                m_udp.reset();
            }
        }
    }
}

void NetworkServices::finish()
{
    m_report.stop();
    m_hamlib.finish();
    m_server.reset();
    m_udp.reset();
    m_serverPort = m_udpPort = 0;
}

} // namespace rotovia

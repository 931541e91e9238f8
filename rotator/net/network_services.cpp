// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/network_services.h"

#include <QHostInfo>
#include <QRegularExpression>

#include <cmath>

namespace rotovia
{

NetworkServices::NetworkServices(Controller &controller, RotctlClient &hamlib, QObject *parent)
    : QObject(parent), m_controller(controller), m_hamlib(hamlib)
{
    m_hamlib.onReadyChanged = [this](bool ready) { m_controller.HamlibConnectionChanged(ready); };
    m_hamlib.onHeading = [this](std::optional<double> heading) {
        if (m_controller.Settings().CurrentInterface == InterfaceKind::Hamlib) {
            m_controller.ElevationReported(heading ? m_hamlib.lastElevation() : std::nullopt);
            m_controller.HeadingReported(heading);
        }
    };
    m_hamlib.onHeadingError = [this](int code) {
        if (m_controller.Settings().CurrentInterface == InterfaceKind::Hamlib)
            m_controller.HeadingFailed(code);
    };
    m_hamlib.onPointFailed = [this](int code) { m_controller.HamlibCommandFailed(code); };
    m_report.setInterval(1000);
    connect(&m_report, &QTimer::timeout, this, [this] {
        // Nothing is reported while the position is not known.
        if (const auto p = m_controller.ClientPosition(); m_udp && p.azimuth)
            m_udp->reportHeading(*p.azimuth);
    });
}

NetworkServices::~NetworkServices()
{
    finish();
}

RotatorServerBackend NetworkServices::backend()
{
    RotatorServerBackend b;
    b.setPosition = [this](double az, double el, const RprtReply &later) {
        // Within the rotator's range but beyond 0..360 (e.g. -90 or 400): the controller sends
        // it as it is to a rotator that takes it. The elevation goes with it where the rotator
        // has one.
        return Controller::ClientCode(
            m_controller.commandPosition(az, el, CommandSource::Server, later));
    };
    b.position = [this] {
        const auto p = m_controller.ClientPosition();
        return ServerPosition{p.azimuth, p.error, p.elevation};
    };
    b.stop = [this] { return m_controller.StopFromClient(); };
    b.park = [this](const RprtReply &later) { return m_controller.ParkFromClient(later); };
    b.range = [this] {
        // The rotator's own range where the interface reports one, else the interface's.
        return m_controller.CommandRange().value_or(RotctlSession::Range);
    };
    b.caps = [this] {
        const DriverCaps *caps = m_controller.CurrentCaps();
        return ServerCaps{m_controller.ReportsHeading(), caps && caps->stop, caps && caps->park};
    };
    b.elevation = [this]() -> std::optional<AngleRange> { return m_controller.ElevationRange(); };
    return b;
}

void NetworkServices::apply()
{
    const ControllerSettings &s = m_controller.Settings();
    m_controller.FollowInterface();

    // The link to rotctld is kept while Hamlib is the chosen interface.
    if (s.CurrentInterface == InterfaceKind::Hamlib)
        m_hamlib.setServer(s.HamlibHost, quint16(s.HamlibPort));
    else
        m_hamlib.disable();

    if (m_udp)
        m_udp->setStatusPort(quint16(s.UdpReportPort));
    if (s.RotorName != m_rotorName) {
        m_rotorName = s.RotorName;
        if (m_udp)
            m_udp->setRotorName(m_rotorName);
    }
    if (s.ServerPort == m_serverPort && s.ServerBind == m_serverBind && s.UdpPort == m_udpPort)
        return;
    m_server.reset();
    m_udp.reset();
    m_report.stop();
    if (m_lookup >= 0)
        QHostInfo::abortHostLookup(m_lookup);
    m_lookup = -1;
    m_serverPort = s.ServerPort;
    m_serverBind = s.ServerBind;
    m_udpPort = s.UdpPort;
    const int applied = ++m_applied;
    if (m_serverPort <= 0 && m_udpPort <= 0)
        return;
    if (const QHostAddress address = BindAddress(m_serverBind); !address.isNull()) {
        openOn(address);
        return;
    }
    // A host name: looked up without holding the window; its first address is taken.
    const QString name = m_serverBind.trimmed();
    static const QRegularExpression hostName(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*\\.?$"));
    if (name.size() > 253 || !hostName.match(name).hasMatch()) {
        refuse(m_controller.Texts().NotAHostName);
        return;
    }
    m_lookup = QHostInfo::lookupHost(name, this, [this, applied](const QHostInfo &info) {
        if (applied != m_applied)
            return; // the settings changed meanwhile
        m_lookup = -1;
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            refuse(m_controller.Texts().NameGivesNoAddress);
            return;
        }
        openOn(info.addresses().constFirst());
    });
}

void NetworkServices::refuse(const QString &reason)
{
    const QString text = m_controller.Texts().ServerBindRefused.arg(m_serverBind, reason);
    m_controller.ShowStatus(text);
    if (onRefused)
        onRefused(text, m_applied == 1);
}

namespace
{

// Why a port did not open, in the program's language where the reason is a common one.
QString listenFailure(QAbstractSocket::SocketError error, const QString &qtText,
                      const RotoviaTexts &texts)
{
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return texts.PortTaken;
    case QAbstractSocket::SocketAccessError:
        return texts.NoPermission;
    default:
        return qtText;
    }
}

} // namespace

void NetworkServices::openOn(const QHostAddress &address)
{
    const RotoviaTexts &texts = m_controller.Texts();
    const QString shown = address.toString();
    if (m_serverPort > 0) {
        m_server = std::make_unique<RotctlServer>(backend());
        if (!m_server->listen(address, quint16(m_serverPort))) {
            const QString text =
                texts.ServerCannotListen.arg(shown)
                    .arg(m_serverPort)
                    .arg(listenFailure(m_server->serverError(), m_server->errorString(), texts));
            m_controller.ShowStatus(text);
            m_server.reset();
        } else if (!address.isLoopback()) {
            m_controller.ShowStatus(texts.ServerOpenToNetwork.arg(shown).arg(m_serverPort));
        }
    }
    if (m_udpPort > 0) {
        m_udp = std::make_unique<N1mmRotorListener>();
        m_udp->setRotorName(m_rotorName);
        m_udp->setStatusPort(quint16(m_controller.Settings().UdpReportPort));
        m_udp->onCommand = [this](const N1mmRotorCommand &cmd) {
            if (cmd.kind == N1mmRotorCommand::Kind::Stop)
                m_controller.StopFromClient();
            else
                m_controller.commandAzimuth(
                    cmd.bidirectional ? m_controller.BidirectionalChoice(cmd.azimuth) : cmd.azimuth,
                    CommandSource::Logger);
        };
        if (m_udp->listen(address, quint16(m_udpPort))) {
            m_report.start();
        } else {
            m_controller.ShowStatus(texts.UdpCannotListen.arg(shown).arg(m_udpPort).arg(
                listenFailure(m_udp->error(), m_udp->errorString(), texts)));
            m_udp.reset();
        }
    }
}

void NetworkServices::finish()
{
    m_report.stop();
    m_hamlib.finish();
    m_server.reset();
    m_udp.reset();
    if (m_lookup >= 0)
        QHostInfo::abortHostLookup(m_lookup);
    m_lookup = -1;
    ++m_applied;
    m_serverPort = m_udpPort = 0;
    m_serverBind.clear();
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/station_adapters.h"

#include "link/link_server.h"
#include "map/net/heading_client.h"

namespace kartovia
{

void LinkPublisher::publish(const QByteArray &value)
{
    m_server.setValue(value);
}

HeadingClientSource::HeadingClientSource(HeadingClient &client) : m_client(client)
{
    auto changed = [this] {
        if (m_changed)
            m_changed();
    };
    m_headingChanged =
        QObject::connect(&m_client, &HeadingClient::headingChanged, &m_client, changed);
    m_stateChanged = QObject::connect(&m_client, &HeadingClient::stateChanged, &m_client, changed);
}

HeadingClientSource::~HeadingClientSource()
{
    QObject::disconnect(m_headingChanged);
    QObject::disconnect(m_stateChanged);
}

AntennaState HeadingClientSource::state() const
{
    switch (m_client.state()) {
    case HeadingClient::State::Off:
        return AntennaState::Off;
    case HeadingClient::State::Connecting:
        return AntennaState::Connecting;
    case HeadingClient::State::Unreachable:
        return AntennaState::Unreachable;
    case HeadingClient::State::Reading:
        return AntennaState::Reading;
    case HeadingClient::State::Refused:
        return AntennaState::Refused;
    }
    return AntennaState::Off;
}

std::optional<double> HeadingClientSource::heading() const
{
    return m_client.heading();
}

namespace
{

template <class T> T *named(QObject *owner, const char *name)
{
    auto *object = new T(owner);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

StationServices::StationServices(QObject *owner, const QStringList &countryFiles)
    : linkServer(named<kv::LinkServer>(owner, "linkServer")),
      headingClient(named<HeadingClient>(owner, "headingClient")), link(*linkServer),
      heading(*headingClient), countryFile(countryFiles)
{
}

} // namespace kartovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station model's effects over the real services: the azimuth link server and the heading
// client.

#include "map/station/station_effects.h"

#include <QObject>

namespace kv
{
class LinkServer;
}

namespace kartovia
{

class HeadingClient;

// Publishes on the link server's azimuth item.
class LinkPublisher final : public AzimuthPublisher
{
  public:
    explicit LinkPublisher(kv::LinkServer &server) : m_server(server) {}
    void publish(const QByteArray &value) override;

  private:
    kv::LinkServer &m_server;
};

// What the heading client reads of the antenna.
class HeadingClientSource final : public HeadingSource
{
  public:
    explicit HeadingClientSource(HeadingClient &client);
    ~HeadingClientSource() override; // the client may outlive it
    HeadingClientSource(const HeadingClientSource &) = delete;
    HeadingClientSource &operator=(const HeadingClientSource &) = delete;
    AntennaState state() const override;
    std::optional<double> heading() const override;
    void onChange(std::function<void()> changed) override { m_changed = std::move(changed); }

  private:
    HeadingClient &m_client;
    std::function<void()> m_changed;
    QMetaObject::Connection m_headingChanged;
    QMetaObject::Connection m_stateChanged;
};

// The real effects of one azimuth window: the link server and the heading client (children of
// `owner`, named for the tests) and the country file read on a thread.
struct StationServices {
    StationServices(QObject *owner, const QStringList &countryFiles);

    kv::LinkServer *linkServer;
    HeadingClient *headingClient;
    LinkPublisher link;
    HeadingClientSource heading;
    ThreadedCountryFile countryFile;
};

} // namespace kartovia

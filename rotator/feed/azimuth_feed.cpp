// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/feed/azimuth_feed.h"

#include "rotator/feed/feed_text.h"
#include "rotator/feed/kartovia_launcher.h"

namespace rotovia
{

AzimuthFeed::AzimuthFeed(KartoviaLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{
    connect(&m_client, &kv::LinkClient::opened, this, [this] {
        endAttempt();
        linkOpened();
    });
    connect(&m_client, &kv::LinkClient::closed, this, &AzimuthFeed::linkClosed);
    connect(&m_client, &kv::LinkClient::openFailed, this, &AzimuthFeed::onOpenFailed);
    connect(&m_client, &kv::LinkClient::dataReceived, this, &AzimuthFeed::blockReceived);

    linkRetryTimer.setInterval(kRetryMs);
    connect(&linkRetryTimer, &QTimer::timeout, this, &AzimuthFeed::linkRetryTick);
    linkRetryTimer.start();

    m_poll.setSingleShot(true);
    m_poll.setInterval(kLaunchPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_attempting)
            m_client.open(m_service);
    });
}

void AzimuthFeed::windowActivated()
{
    if (!FeedLinkOpen)
        linkRetryTick();
}

void AzimuthFeed::enableLinkRetry()
{
    if (!linkRetryTimer.isActive())
        linkRetryTimer.start();
}

void AzimuthFeed::closeAtExit()
{
    endAttempt();
    m_client.close(); // fires linkClosed when the link was open
    linkRetryTimer.stop();
}

void AzimuthFeed::linkRetryTick()
{
    // One attempt at a time: a tick during an attempt waits for its outcome instead of starting a
    // second connection.
    if (m_attempting)
        return;
    m_client.close();
    m_attempting = true;
    m_launched = false;
    m_client.open(m_service);
}

void AzimuthFeed::onOpenFailed(kv::LinkClient::OpenError error)
{
    if (!m_attempting)
        return;
    // Starting Kartovia helps only when nobody serves the link; a server that refuses or does
    // not answer would make the new one find the path taken.
    if (error == kv::LinkClient::OpenError::Unreachable) {
        if (!m_launched) {
            // The one we started earlier may still be coming up, or hang: never a second one.
            if (m_launcher.isRunning() || !m_launcher.start()) {
                endAttempt();
                return;
            }
            m_launched = true;
            m_launchDeadline = QDeadlineTimer(m_launchWaitMs);
        }
        if (!m_launchDeadline.hasExpired()) {
            m_poll.start();
            return;
        }
    }
    endAttempt(); // nothing is reported; linkRetryTimer tries again
}

void AzimuthFeed::endAttempt()
{
    m_attempting = false;
    m_launched = false;
    m_poll.stop();
}

void AzimuthFeed::linkOpened()
{
    FeedLinkOpen = true;
    linkRetryTimer.stop();
    emit feedLinkOpenChanged(true);
}

void AzimuthFeed::linkClosed()
{
    if (!FeedLinkOpen)
        return;
    FeedLinkOpen = false;
    enableLinkRetry();
    emit feedLinkOpenChanged(false);
}

void AzimuthFeed::blockReceived(const QByteArray &block)
{
    const QString text = itemTextOf(block);
    m_lastReceivedText = text;
    if (text.isEmpty())
        return;
    const QString azimuth = azimuthTextOf(text);
    if (!azimuth.isEmpty())
        emit valueReceived(azimuth);
}

} // namespace rotovia

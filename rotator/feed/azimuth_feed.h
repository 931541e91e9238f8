// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's azimuth feed: follows the azimuth that Kartovia publishes on the azimuth link.
//
// While the link is down (`FeedLinkOpen` false) `linkRetryTimer` makes one link attempt per second;
// the window also makes one at each activation (windowActivated()). An attempt connects to service
// and topic "Kartovia", holds a warm link on "azimuth" and requests the value at once. When
// Kartovia cannot be reached, the launcher starts it (minimised) and the attempt waits, polling
// without blocking, until its link answers (at most launchWait() ms), then connects. Only one
// Kartovia started by us is kept alive at a time: while the last one we started still runs, no
// other is started.
//
// Each value received ends in valueReceived(text) with the bare digits ("47"); the window shows
// it on `azimuthDisplay` and then writes it into `azimuthEdit`, in that order. All of it runs on
// the window's thread without waiting: the feed carries on when the answer arrives, keeping the
// order of the values.

#include "link/link_client.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace rotovia
{

class KartoviaLauncher;

class AzimuthFeed : public QObject
{
    Q_OBJECT
  public:
    static constexpr int kRetryMs = 1000;      // linkRetryTimer
    static constexpr int kLaunchWaitMs = 5000; // for a started Kartovia to answer
    static constexpr int kLaunchPollMs = 100;

    // `launcher` must outlive the feed. linkRetryTimer starts at once (enabled at start).
    explicit AzimuthFeed(KartoviaLauncher &launcher, QObject *parent = nullptr);

    // For tests: another service than "Kartovia", other waits.
    void setService(const QString &service) { m_service = service; }
    void setTransactionTimeout(int ms) { m_client.setTimeout(ms); }
    void setLaunchWait(int ms) { m_launchWaitMs = ms; }
    void setRetryInterval(int ms) { linkRetryTimer.setInterval(ms); }

    bool isFeedLinkOpen() const { return FeedLinkOpen; }
    bool isLinkRetryActive() const { return linkRetryTimer.isActive(); }
    // True while an attempt (with a possible wait for a started Kartovia) is under way.
    bool isAttempting() const { return m_attempting; }
    // The processed text of the last value received (the item's text, before the two removals).
    QString lastReceivedText() const { return m_lastReceivedText; }

    // windowActivated: one link attempt when the link is down.
    void windowActivated();
    // Enables linkRetryTimer; a running timer is not restarted. The setup window calls this at its
    // close.
    void enableLinkRetry();
    // Disables linkRetryTimer; an attempt under way runs to its end.
    void disableLinkRetry() { linkRetryTimer.stop(); }
    // windowClosed: closes the link when it is open (which runs linkClosed), cancels an
    // attempt under way, then disables linkRetryTimer. No signal follows.
    void closeAtExit();

    // One link attempt. An open conversation is closed first (linkClosed) and opened again, so a
    // tick always ends in a fresh conversation. Ignored while an attempt is under way.
    void linkRetryTick();

  signals:
    // A value arrived: the bare text for azimuthDisplay and then azimuthEdit. Never empty.
    void valueReceived(const QString &text);
    // FeedLinkOpen changed.
    void feedLinkOpenChanged(bool open);

  private:
    void linkOpened();
    void linkClosed();
    void blockReceived(const QByteArray &block);
    void onOpenFailed(kv::LinkClient::OpenError error);
    void endAttempt();

    KartoviaLauncher &m_launcher;
    kv::LinkClient m_client;
    QTimer linkRetryTimer;
    QTimer m_poll; // while a started Kartovia comes up
    QDeadlineTimer m_launchDeadline;
    QString m_service = QStringLiteral("Kartovia");
    QString m_lastReceivedText;
    int m_launchWaitMs = kLaunchWaitMs;
    bool FeedLinkOpen = false;
    bool m_attempting = false;
    bool m_launched = false; // this attempt started Kartovia
};

} // namespace rotovia

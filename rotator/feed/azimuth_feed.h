#pragma once
// Rotovia's azimuth feed: follows the azimuth that Kartovia publishes on the azimuth link.
//
// While the link is down (`FeedLinkOpen` false) `TimerDDE` makes one link attempt per second; the
// window also makes one at each activation (windowActivated()). An attempt connects to service
// and topic "Kartovia", holds a warm link on "azimuth" and requests the value at once. When
// Kartovia cannot be reached, the launcher starts it (minimised) and the attempt waits, polling
// without blocking, until its link answers (at most launchWait() ms), then connects. Only one
// Kartovia started by us is kept alive at a time: while the last one we started still runs, no
// other is started.
//
// Each value received ends in valueReceived(text) with the bare digits ("47"); the window shows
// it on `LCDAzi` and then writes it into `EditAzimut`, in that order. All of it runs on the
// window's thread without waiting: where the original blocked in a synchronous transaction, this
// feed carries on when the answer arrives, keeping the order of the values.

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
    static constexpr int kRetryMs = 1000;      // TimerDDE
    static constexpr int kLaunchWaitMs = 5000; // for a started Kartovia to answer
    static constexpr int kLaunchPollMs = 100;

    // `launcher` must outlive the feed. TimerDDE starts at once (enabled at start).
    explicit AzimuthFeed(KartoviaLauncher &launcher, QObject *parent = nullptr);

    // For tests: another service than "Kartovia", other waits.
    void setService(const QString &service) { m_service = service; }
    void setTransactionTimeout(int ms) { m_client.setTimeout(ms); }
    void setLaunchWait(int ms) { m_launchWaitMs = ms; }
    void setRetryInterval(int ms) { TimerDDE.setInterval(ms); }

    bool isFeedLinkOpen() const { return FeedLinkOpen; }
    bool isTimerDDEActive() const { return TimerDDE.isActive(); }
    // True while an attempt (with a possible wait for a started Kartovia) is under way.
    bool isAttempting() const { return m_attempting; }
    // The processed text of the last value received (the item's text, before the two removals).
    QString lastReceivedText() const { return m_lastReceivedText; }

    // FormActivate: one link attempt when the link is down.
    void windowActivated();
    // Enables TimerDDE; a running timer is not restarted. The setup window calls this at its close.
    void enableTimerDDE();
    // Disables TimerDDE; an attempt under way runs to its end.
    void disableTimerDDE() { TimerDDE.stop(); }
    // FormClose: closes the link when it is open (which runs DdeClientConvClose), cancels an
    // attempt under way, then disables TimerDDE. No signal follows.
    void closeAtExit();

    // One link attempt. An open conversation is closed first (DdeClientConvClose) and opened again,
    // as setting the link did in the original. Ignored while an attempt is under way.
    void TimerDDETimer();

  signals:
    // A value arrived: the bare text for LCDAzi and then EditAzimut. Never empty.
    void valueReceived(const QString &text);
    // FeedLinkOpen changed.
    void feedLinkOpenChanged(bool open);

  private:
    void DdeClientConvOpen();
    void DdeClientConvClose();
    void DdeClientItemChange(const QByteArray &block);
    void onOpenFailed(kv::LinkClient::OpenError error);
    void endAttempt();

    KartoviaLauncher &m_launcher;
    kv::LinkClient m_client;
    QTimer TimerDDE;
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

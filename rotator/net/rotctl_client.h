// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's Hamlib interface over TCP: talks to rotctld, learns the rotator's range from
// \dump_state, sends P and S, asks for the heading (p) as fast as rotctld answers (the next p
// PollIntervalMs after the answer to the last, one at a time), and reconnects every second after
// a failure. One point command at a time is on its way: a newer one waits in its
// place and replaces any that waits (a rotator that is behind gets only the newest azimuth);
// a stop drops the one that waits. Everything is asynchronous: nothing here waits on the network,
// except finish() at the program's end.

#include "rotator/core/hamlib.h"
#include "rotator/net/rotctl_protocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace rotovia
{

class RotctlClient final : public QObject, public HamlibLink
{
    Q_OBJECT
  public:
    static constexpr int RetryIntervalMs = 1000;
    // From the answer to one p to the next p: the heading is as fresh as rotctld can tell it,
    // without a loop that asks more than 20 times a second.
    static constexpr int PollIntervalMs = 50;
    // An answer later than this: the link is dropped and made again.
    static constexpr int AnswerTimeoutMs = 5000;
    static constexpr int MaxLineBytes = 1024;

    explicit RotctlClient(QObject *parent = nullptr);
    ~RotctlClient() override;

    // Where rotctld listens; (re)connects at once when it changed or when not connected.
    void setServer(const QString &host, quint16 port);
    // No more connections; the socket is closed.
    void disable();
    // At the program's end: waits up to `ms` for the commands written so far to leave.
    void finish(int ms = 500);

    bool isReady() const override { return m_ready; }
    AzimuthRange range() const override { return m_range; }
    void point(double azimuth, Reply done = {}) override { pointAzEl(azimuth, 0, std::move(done)); }
    void pointAzEl(double azimuth, double elevation, Reply done = {}) override;
    std::optional<AngleRange> elevationRange() const override { return m_elevation; }
    // The elevation of the last p answer (an az-el rotator's).
    std::optional<double> lastElevation() const { return m_lastElevation; }
    void stop(Reply done = {}) override;

    // Hooks for the controller.
    std::function<void(bool ready)> onReadyChanged;
    std::function<void(std::optional<double> heading)> onHeading;
    std::function<void(int code)> onHeadingError; // rotctld answered p with an error
    std::function<void(int code)> onPointFailed;
    std::function<void()> onPointDone; // rotctld took a point command (RPRT 0)

  private:
    enum class Awaiting { DumpState, PointAck, StopAck, Position };
    void connectNow();
    void send(const QByteArray &line, Awaiting what, Reply done = {});
    // Every reply still owed gets `code`; the link is gone.
    void failReplies(int code);
    void onReadyRead();
    void handleLine(const QByteArray &line);
    void dropAndRetry();
    void setReady(bool ready);
    void poll();

    QTcpSocket m_socket;
    QTimer m_retry;
    QTimer m_poll;
    QTimer m_answerTimeout;
    QString m_host;
    quint16 m_port = 0;
    bool m_enabled = false;
    bool m_ready = false;
    AzimuthRange m_range;
    std::optional<AngleRange> m_elevation;
    std::optional<double> m_lastElevation;
    QByteArray m_buffer;
    std::deque<Awaiting> m_awaiting;
    std::deque<Reply> m_replies; // beside m_awaiting, one each
    // The point command that waits for the one on its way.
    std::optional<double> m_nextPoint;
    double m_nextElevation = 0;
    Reply m_nextPointDone;
    DumpStateReader m_dump;
    std::optional<double> m_pendingAzimuth; // first line of a p answer
};

} // namespace rotovia

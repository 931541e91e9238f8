// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the antenna points, read from a rotctld-compatible rotator server (Rotovia's own rotator
// server or Hamlib's rotctld): Kartovia connects to the server named by its ROTATOR=host:port
// setting, keeps that connection and asks "p" (get_pos) five times a second (kHeadingPollMs; one
// question at a time, the next only after the answer) and reads the azimuth and elevation lines, or
// a "RPRT n" error. While the server cannot be reached, gives a wrong answer or none in time, the
// heading is unknown and the connection is tried again every few seconds. Nothing is ever sent
// but "p".

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QTcpSocket;
class QTimer;

namespace kartovia
{

// "host:port", "[v6 address]:port"; empty or "0" means off (nullopt with `off` set). Anything
// else without a port in 1..65535 is refused (nullopt, `off` false).
struct RotatorAddress {
    QString host;
    quint16 port = 0;
};
std::optional<RotatorAddress> parseRotatorAddress(const QString &text, bool *off = nullptr);
// The address as the settings file writes it.
QString rotatorAddressText(const RotatorAddress &address);

// The answer to "p", line by line.
class PositionReader
{
  public:
    enum class Status { NeedMore, Position, Error, Garbled };
    // One line without its line end.
    Status feed(const QByteArray &line);
    double azimuth() const { return m_azimuth; }
    double elevation() const { return m_elevation; }
    int error() const { return m_error; } // the n of "RPRT n"
    void reset() { m_lines = 0; }

  private:
    int m_lines = 0;
    double m_azimuth = 0;
    double m_elevation = 0;
    int m_error = 0;
};

// Time between questions: the beam wedge is at most this much behind the server's answer.
inline constexpr int kHeadingPollMs = 200;

class HeadingClient : public QObject
{
    Q_OBJECT
  public:
    enum class State {
        Off,         // no server set
        Connecting,  // connecting, or waiting to try again
        Unreachable, // the server refused, went away or did not answer in time
        Reading,     // the last answer was a position
        Refused,     // the server answered "RPRT n" with n < 0 (no rotator behind it)
    };
    Q_ENUM(State)

    explicit HeadingClient(QObject *parent = nullptr);
    ~HeadingClient() override;

    // Starts reading from this server; nullopt stops.
    void setServer(const std::optional<RotatorAddress> &address);
    std::optional<RotatorAddress> server() const { return m_address; }

    // Time between questions, between tries to connect, and allowed for an answer.
    void setIntervals(int pollMs, int retryMs, int answerMs);

    State state() const { return m_state; }
    // The antenna's azimuth in degrees (0 .. 360 as the server says it, normalised to
    // [0, 360)); nullopt while unknown.
    std::optional<double> heading() const { return m_heading; }
    // "RPRT n" of the last refusal, or the socket's error text.
    QString problem() const { return m_problem; }

  signals:
    void headingChanged(std::optional<double> heading);
    void stateChanged(State state);

  private:
    void connectNow();
    void ask();
    void readAnswer();
    void lost(const QString &why);
    void setState(State state, std::optional<double> heading);

    std::optional<RotatorAddress> m_address;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_poll = nullptr;
    QTimer *m_retry = nullptr;
    QTimer *m_answer = nullptr;
    PositionReader m_reader;
    bool m_waiting = false; // a "p" is out and its answer not complete
    State m_state = State::Off;
    std::optional<double> m_heading;
    QString m_problem;
};

} // namespace kartovia

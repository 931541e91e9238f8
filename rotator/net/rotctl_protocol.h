// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hamlib's network rotator protocol as rotctld speaks it, both sides: the answers Rotovia's
// server gives, and the reading of rotctld's \dump_state for Rotovia's Hamlib interface.
//
// A command is one line. Short commands are one character (P, p, S, K, _, q), long ones start
// with a backslash (\set_pos ...). A first character of '+', ';', '|' or ',' asks for the
// extended answer: the command's name, the values as "Name: value" and a closing "RPRT n", with
// that character (newline for '+') between them.

#include "rotator/core/hamlib.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace rotovia
{

// Hamlib's result codes that Rotovia gives.
inline constexpr int RprtOk = 0;
inline constexpr int RprtInvalid = -1;       // bad or missing argument, unknown command
inline constexpr int RprtNotAvailable = -11; // no interface chosen

// What the server's commands do; each returns a result code.
struct RotatorServerBackend {
    std::function<int(double azimuth, double elevation)> setPosition;
    std::function<double()> azimuth; // the known heading, else the last command
    std::function<int()> stop;
    std::function<int()> park;
};

// One client's conversation. Stateless apart from the backend: each line gets its answer.
class RotctlSession
{
  public:
    // The range announced by \dump_state; set_pos refuses azimuths outside it.
    static constexpr AzimuthRange Range{0, 360};
    static inline const QByteArray Info = QByteArrayLiteral("Rotovia");

    explicit RotctlSession(RotatorServerBackend backend) : m_backend(std::move(backend)) {}

    struct Answer {
        QByteArray bytes;   // to send back (may be empty)
        bool close = false; // q / Q: end the conversation
    };
    // One line without its line end.
    Answer handle(const QByteArray &line);

  private:
    RotatorServerBackend m_backend;
};

// \dump_state as rotctld sends it, read line by line. Protocol 1 (Hamlib 4) ends with "done";
// protocol 0 is six lines: version, model, min_az, max_az, min_el, max_el.
class DumpStateReader
{
  public:
    enum class Status { NeedMore, Done, Failed };
    Status feed(const QByteArray &line);
    AzimuthRange range() const { return m_range; }

  private:
    int m_lines = 0;
    int m_version = -1;
    bool m_haveMin = false;
    bool m_haveMax = false;
    AzimuthRange m_range;
};

// A number as rotctld writes and reads them: finite, nothing else on the line.
std::optional<double> ParseHamlibNumber(const QByteArray &text);

// "RPRT n" -> n; nullopt for any other line.
std::optional<int> ParseRprt(const QByteArray &line);

} // namespace rotovia

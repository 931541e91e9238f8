// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hamlib's network rotator protocol as rotctld speaks it, both sides: the answers Rotovia's
// server gives, and the reading of rotctld's \dump_state for Rotovia's Hamlib interface.
//
// A command is one line (ended by LF, CR or CR LF). Short commands are one character (P, p, S,
// K, _, q, and M, R, s, V that no interface has: RPRT -11), long ones start
// with a backslash (\set_pos ...). A first character of '+', ';', '|' or ',' asks for the
// extended answer: the command's name, the values as "Name: value" and a closing "RPRT n", with
// that character (newline for '+') between them.

#include "common/hamlib_text.h"
#include "rotator/core/hamlib.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace rotovia
{

using RprtReply = std::function<void(int code)>;

// The antenna's position as the server tells it: the azimuth, or the error code instead.
struct ServerPosition {
    std::optional<double> azimuth;
    int error = RprtNotAvailable;
    // Read back with the azimuth by a rotator that has an elevation; an azimuth rotator's is 0.
    std::optional<double> elevation;
};

// The abilities \dump_caps announces ("Can ...: Y"), as the chosen interface has them.
struct ServerCaps {
    bool getPosition = true; // the heading is known
    bool stop = true;
    bool park = true;
};

// A number as rotctld reads one: a comma counts as the decimal point, and the longest number at
// the start of the text is taken ("180,00" is 180, "12.5abc" is 12.5); nullopt when none starts
// it.
std::optional<double> ParseRotctldNumber(const QByteArray &text);

// \dump_caps as rotctld writes it for a backend of these abilities and ranges (without its
// closing RPRT).
QByteArray DumpCaps(const ServerCaps &caps, AngleRange azimuth,
                    std::optional<AngleRange> elevation);

// What the server's commands do; each returns a result code, or RprtLater after arranging to
// call the reply with it.
struct RotatorServerBackend {
    std::function<int(double azimuth, double elevation, const RprtReply &later)> setPosition;
    std::function<ServerPosition()> position;
    std::function<int()> stop;
    std::function<int(const RprtReply &later)> park;
    std::function<AzimuthRange()> range; // unset: 0..360
    // The elevations the rotator takes; unset or nullopt: an azimuth rotator.
    std::function<std::optional<AngleRange>()> elevation;
    // What \dump_caps announces besides the ranges; unset: everything set.
    std::function<ServerCaps()> caps;
};

// One client's conversation. Stateless apart from the backend: each line gets its answer.
class RotctlSession
{
  public:
    // The range announced by \dump_state unless the backend tells another; set_pos refuses
    // azimuths outside it.
    static constexpr AzimuthRange Range{0, 360};
    static inline const QByteArray Info = QByteArrayLiteral("Rotovia");

    explicit RotctlSession(RotatorServerBackend backend) : m_backend(std::move(backend)) {}

    struct Answer {
        QByteArray bytes;     // to send back (may be empty)
        bool close = false;   // q / Q: end the conversation
        bool pending = false; // the answer comes later through `later`
    };
    // One line without its line end. A command whose outcome is not known yet answers
    // pending; its bytes are handed to `later` once, when the backend knows.
    Answer handle(const QByteArray &line, std::function<void(const QByteArray &bytes)> later = {});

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
    // The elevations the rotator announced (min_el, max_el); nullopt: max_el 0, azimuth only.
    std::optional<AngleRange> elevation() const
    {
        if (m_elevation.max > 0 && m_elevation.max > m_elevation.min)
            return m_elevation;
        return std::nullopt;
    }

  private:
    int m_lines = 0;
    int m_version = -1;
    bool m_haveMin = false;
    bool m_haveMax = false;
    AzimuthRange m_range;
    AngleRange m_elevation{0, 0};
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every interface driver shares: its description (what the rotator behind it can do and
// which Rotovia.ini keys it keeps), the result of a command, the driver interface called by the
// dispatch, the minimum-delta gate and the end-stop shift.

#include "rotator/core/state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace rotovia
{

class SerialChannel;

// Hamlib's result codes that Rotovia gives (Hamlib's RIG_E... values, negated).
inline constexpr int RprtOk = 0;
inline constexpr int RprtInvalid = -1;       // bad or missing argument, outside the range
inline constexpr int RprtTimeout = -5;       // no answer in time
inline constexpr int RprtIo = -6;            // the port or the link is down
inline constexpr int RprtProtocol = -8;      // the controller answered with its error reply
inline constexpr int RprtRejected = -9;      // replaced by a newer command or a stop
inline constexpr int RprtNotAvailable = -11; // no interface chosen, nothing known

// Marks an outcome that is not known yet: the backend calls the reply it was given once.
inline constexpr int RprtLater = 1;

// The outcome of one command that an interface confirms later (rotctld's result code, 0 done),
// called once.
using LaterReply = std::function<void(int code)>;

// ---- description -----------------------------------------------------------------------------

// Degrees, both ends included.
struct AngleRange {
    double min = 0;
    double max = 360;
    friend bool operator==(const AngleRange &, const AngleRange &) = default;
};

// Whether the interface tells where the antenna points.
enum class PositionFeedback {
    None,       // commands go out blind
    WhenPolled, // the controller answers a heading query once the setup asks for polling
    Always,     // the far end reports the heading by itself
};

// What the interface is reached through; the setup window's tab shows the matching controls.
enum class Connection {
    ParallelPort, // a board on LPT1..LPT3
    SerialPort,   // a controller on COM1..COM4
    Program,      // another program on this machine (ARSWIN)
    Network,      // a server (rotctld)
};

// How a value of Rotovia.ini is written.
enum class SettingKind {
    PortNumber, // 1..n, 0 for none (LPT, COM)
    Integer,
    Decimal,  // with the system's decimal separator
    EndStop,  // N or S
    BaudRate, // one of BaudTable
    Text,
    Flag, // 0 or 1
};

// One key of Rotovia.ini that an interface reads and writes.
struct SettingKey {
    const char *key; // without the "=", e.g. "STEP_GS232"
    SettingKind kind;
    const char *defaultValue; // as a fresh file holds it (decimal point '.')
};

// Where the interface's values live in the settings (and the state), for the driver and the
// setup window; nullptr where the interface has no such value.
struct SettingFields {
    int ControllerSettings::*minDelta;
    int ControllerSettings::*endStop;
    int ControllerSettings::*port; // LPT 0..2 or COM 0..3, -1 none
    int ControllerSettings::*baudIndex;
    QString ControllerSettings::*baudText;
    bool ControllerSettings::*poll; // the heading query on (PositionFeedback::WhenPolled)
    long double ControllerSettings::*calibration; // the boards' linear scale
    long double ControllerSettings::*zero;
    std::array<std::uint16_t, 3> RotoviaState::*lptAddresses; // LPT1..LPT3, 0 absent
};

// What an interface says of itself (as Hamlib's rot_caps does for a backend): what the rotator
// behind it takes and tells, and what it keeps in Rotovia.ini. One per driver file.
struct DriverCaps {
    InterfaceKind kind;
    const char *name;        // as the status readout and its setup tab name it, e.g. "GS-232"
    const char *choiceLabel; // in the setup window's list of interfaces, e.g. "GS232"
    const char *fileName;    // in ANT= and PARKING=, e.g. "GS232"
    Connection connection;
    // The azimuths a command takes (the entry's 0 <= az < 360 is checked before).
    AngleRange azimuth;
    // The far end reports its own range once connected; `azimuth` holds until then.
    bool azimuthFromDevice = false;
    // The elevations the protocol can carry; none: azimuth only. Whether the rotator behind has
    // an elevation, and its range, is the driver's ElevationRange().
    std::optional<AngleRange> elevation;
    PositionFeedback feedback = PositionFeedback::None;
    bool speed = false;            // the turning speed can be set
    bool stop = false;             // the interface has a stop command
    bool park = false;             // may be chosen for parking at the end of the program
    bool confirmsCommands = false; // every command is answered (its LaterReply is called)
    std::span<const SettingKey> settings;
    SettingFields fields;
};

// ---- results ---------------------------------------------------------------------------------

struct CommandResult {
    enum class Outcome {
        Sent,       // it went out
        HeldByGate, // the minimum-delta gate held it back: the rotator was sent there already
        Refused,    // not sent, for a reason of its own (outside the range, nothing to stop)
        Failed,     // not sent, or not through: the port, the board or the link failed
    };
    Outcome outcome = Outcome::Failed;
    // The value handed to the interface as the status label shows it ("045", "23", "-90.0"): set
    // when it went out, and on a failure after the value was handed over.
    std::optional<QString> value;
    int code = RprtOk; // Hamlib's result code for the outcome
    QString reason;    // why it was refused or failed, in a few words; empty when sent
    // The command's LaterReply was handed on: it tells the outcome later.
    bool answerLater = false;
    // Why the interface cannot work, for the operator (translated; the status line shows it
    // once); empty when it works or the failure says nothing new.
    QString notice;

    bool sent() const { return outcome == Outcome::Sent; }
    static CommandResult Sent(QString value, bool answerLater = false)
    {
        return {Outcome::Sent, std::move(value), RprtOk, QString(), answerLater, {}};
    }
    static CommandResult HeldByGate()
    {
        return {Outcome::HeldByGate, std::nullopt, RprtOk, {}, false, {}};
    }
    static CommandResult Refused(int code, QString reason)
    {
        return {Outcome::Refused, std::nullopt, code, std::move(reason), false, {}};
    }
    static CommandResult Failed(int code, QString reason,
                                std::optional<QString> value = std::nullopt)
    {
        return {Outcome::Failed, std::move(value), code, std::move(reason), false, {}};
    }
};

// What a polled controller said since the last tick.
struct HeadingPoll {
    // Refused: the controller answered with its error reply ("?>").
    enum class Outcome { NotPolled, PortClosed, NoAnswer, Reported, Refused };
    Outcome outcome = Outcome::NotPolled;
    double heading = 0; // azimuth 0 <= x < 360 when Reported (0..450 with overlap)
    // The elevation of the same answer, for a rotator that has one and a protocol that says it.
    std::optional<double> elevation;
};

// When the port settings are applied to a port: after reading Rotovia.ini (a speed only when it is
// one of the table's), and at every activation of the window (every speed and device chosen).
enum class PortSettingsMoment { Read, Activation };

// ---- the driver ------------------------------------------------------------------------------

class RotatorDriver
{
  public:
    virtual ~RotatorDriver() = default;
    virtual const DriverCaps &Caps() const = 0;
    // Sends state.CommandAzimuth through the interface. `later` is handed on only by an interface
    // whose commands are confirmed (then the result says answerLater).
    virtual CommandResult Send(RotoviaState &state, const LaterReply &later) = 0;
    // The interface's stop command; interfaces without one refuse.
    virtual CommandResult Halt(RotoviaState &, const LaterReply &)
    {
        return CommandResult::Refused(RprtNotAvailable, QStringLiteral("no stop command"));
    }
    // At the program's end, after the parking command, for the chosen interface: what it still
    // needs (a stop, the port's closing command, the port let go). `parked`: the parking command
    // went out through this interface.
    virtual void Finish(RotoviaState &, bool /*parked*/) {}
    // Lets go of the port (the setup window is about to change it).
    virtual void ReleasePort() {}
    // Gives the port its device and speed from the settings.
    virtual void ApplyPortSettings(const ControllerSettings &, PortSettingsMoment) {}
    // The azimuths the far end reports it takes, once known; nullopt: the caps' range holds.
    virtual std::optional<AngleRange> DeviceRange() const { return std::nullopt; }
    // The elevations the rotator takes with these settings (or as the far end reports them);
    // nullopt: azimuth only, an elevation is refused.
    virtual std::optional<AngleRange> ElevationRange() const { return std::nullopt; }
    // True when the interface reads the heading back with these settings.
    bool ReportsHeading(const ControllerSettings &s) const
    {
        const DriverCaps &c = Caps();
        return c.feedback == PositionFeedback::Always ||
               (c.feedback == PositionFeedback::WhenPolled && c.fields.poll && s.*c.fields.poll);
    }
    // One tick of the heading poll: reads the last answer and asks again.
    virtual HeadingPoll PollHeading(RotoviaState &) { return {}; }
    // True when the port or link the interface speaks through is not open now (closed, unplugged,
    // not connected).
    virtual bool LinkDown() const { return false; }
    // The serial port of a serial interface; none otherwise.
    virtual SerialChannel *Channel() { return nullptr; }
};

// True when CommandAzimuth differs from LastSentAzimuth by at least minDelta (no wrap at 360);
// then LastSentAzimuth takes the unshifted azimuth.
bool PassesMinDelta(RotoviaState &state, int minDelta);

// With the end stop at south the rotator's scale starts at south: CommandAzimuth moves by 180
// into 0 <= x < 360. North leaves it unchanged.
void ApplyEndStop(RotoviaState &state, int endStopSide);

} // namespace rotovia

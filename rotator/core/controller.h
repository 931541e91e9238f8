// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model behind Rotovia's main window ControllerWindow: the azimuth entry and display, the
// pointing controls (MAN, AUTO, STOP, LP, spin buttons), the lamp, the caption, the language, the
// command dispatch to the registry's drivers and the exit sequence. The window mirrors it through
// the signals and forwards its events to the handlers, which are named after the window's handlers.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/hamlib.h"
#include "rotator/core/ports.h"
#include "rotator/core/serial_channel.h"
#include "rotator/core/state.h"
#include "rotator/core/texts.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rotovia
{

// Where a command to the rotator comes from.
enum class CommandSource {
    Operator, // the entry (MAN, AUTO, the spin buttons, LP, a test of the setup window)
    Feed,     // Kartovia's azimuth
    Server,   // a client of Rotovia's rotator server
    Logger,   // a contest logger's UDP rotor command
};

// The azimuth feed client belongs to the window; the controller reaches it through these. Unset
// hooks are skipped.
struct FeedHooks {
    std::function<void()> tryLink;                 // one link attempt
    std::function<void()> closeLink;               // close the open link
    std::function<void(bool)> setLinkRetryEnabled; // the link retry timer
};

// The caption for the current interface; `current` stays when no interface is chosen.
QString UpdatedCaption(const ControllerSettings &settings, const QString &current);

class Controller : public QObject
{
    Q_OBJECT
  public:
    static constexpr int BlinkIntervalMs = 300;
    static constexpr int TrackOKIntervalMs = 3600;
    // A polled serial controller is asked four times a second: the reading shown is at most
    // about half a second old (the answer to one query is read at the next).
    static constexpr int HeadingPollIntervalMs = 250;
    // The lamp keeps blinking while a known heading is farther than this from the command.
    static constexpr double HeadingToleranceDeg = 3;
    // A polled serial controller that leaves this many queries in a row unanswered: unknown.
    static constexpr int MissedPollsUnknown = 12; // 3 s
    // A polled heading without a new answer for this long is unknown.
    static constexpr qint64 StaleAfterMs = 3000;

    Controller(RotoviaState &state, RotatorPorts ports, kv::Beeper &beeper, kv::MessageBoxes &boxes,
               QString settingsDir, QChar decimalSeparator, QObject *parent = nullptr);

    RotoviaState &State() { return m_state; }
    ControllerSettings &Settings() { return m_state.Settings; }
    FeedHooks feed;

    // ---- start ---------------------------------------------------------------------------
    // Learns the LPT base addresses and, when the settings file existed at start, reads it:
    // a conversion error is shown in the framework-style error box and the reading stops there.
    // Afterwards the window applies Settings().Place.
    void startUp();
    // Every activation: serial speeds and devices, the caption, a link attempt while it is down.
    void windowActivated();

    // ---- controls the window mirrors -------------------------------------------------------
    QString azimuthEdit() const { return m_entry; }
    // Writing a different text runs handleEntryChange before returning; the same text runs nothing.
    void SetEntryText(const QString &text);
    QString azimuthDisplay() const { return m_display; }
    void SetDisplayText(const QString &text);
    bool AutoDown() const { return m_autoDown; }
    bool LampOn() const { return m_lampOn; } // lampOnImage shown, lampOffImage hidden
    QString Caption() const { return m_caption; }
    // Start texts until a language item is applied.
    const RotoviaTexts &Texts() const;
    bool EnglishChecked() const { return m_state.Settings.language == Language::English; }
    const QTimer &blinkTimer() const { return m_timerBlink; }
    const QTimer &indicationTimer() const { return m_timerTrackOK; }

    // ---- handlers ------------------------------------------------------------------------
    void manClicked(); // MAN
    // Toggles AUTO; the window shows AutoDown() afterwards. Going down sends the azimuth on
    // display (once something put one there) as MAN would.
    void autoToggled();
    void stopClicked();
    void longPathClicked();
    // A display that is not an integer: the framework-style error box, nothing changes.
    void stepUpClicked();
    void stepDownClicked();
    void blinkTick();
    void indicationElapsed();
    void englishTriggered();
    void frenchTriggered();
    // Stop, reset the gate, close both serial ports; the window then shows the setup window.
    void setupTriggered();
    void aboutTriggered();
    void UpdateCaption();

    // The one stop: every interface that has a stop command gets it (in the setup window's
    // order), then the lamp goes dark. `later` goes to the chosen interface only; the result is
    // that interface's (refused when none is chosen).
    CommandResult HaltRotator(const LaterReply &later = {});
    // The stop command of one interface only.
    CommandResult HaltInterface(InterfaceKind kind);

    // ---- the antenna's heading, other programs ----------------------------------------------
    // The heading the interface reported (nullopt: unknown). Within the tolerance of the last
    // command it ends the lamp's blinking once the 3.6 s are over.
    void HeadingReported(std::optional<double> heading);
    std::optional<double> Heading() const { return m_heading; }
    // The heading read back, whole degrees 0..359, "---" while unknown; where nothing is read
    // back (no feedback, polling off) the azimuth sent instead, under HeadingCaption() "Sent".
    QString HeadingText() const;
    QString HeadingCaption() const;
    // How old the heading read back is; nullopt while unknown.
    std::optional<qint64> HeadingAgeMs() const;
    // A line for the status readout: an interface error, or empty.
    QString Status() const { return m_status; }
    // The chosen interface's state in a few words, e.g. "Hamlib: 127.0.0.1:4533 unreachable",
    // "GS-232: /dev/ttyUSB0 open".
    QString InterfaceState() const;
    // Tells the window when InterfaceState() changed.
    void RefreshInterfaceState();
    void ShowStatus(const QString &text);
    // After a change of the settings: a different interface forgets the heading and the last
    // azimuth sent (the display shows "---" until the new one reports).
    void FollowInterface();
    // The interface could not tell the heading: it is unknown, and `code` (a Hamlib result
    // code) is what other programs asking for the position are told.
    void HeadingFailed(int code);
    // Hamlib answered a point command with an error: it counts as not sent.
    void HamlibCommandFailed(int code);
    // The Hamlib link came up or went down: caption, heading.
    void HamlibConnectionChanged(bool connected);
    // A point command from another program (`source`): shown on the display and in the entry
    // (without the entry's change handler) and sent at once whatever AUTO shows, through the
    // gate and end stop of the chosen interface; AUTO stays as it is. The number itself goes
    // out, the entry only shows it. Refused: azimuth outside 0..360 and outside the range the
    // rotator reports (RprtInvalid), no interface chosen (RprtNotAvailable). An interface that
    // confirms its commands hands `later` on (the result says answerLater).
    CommandResult commandAzimuth(double degrees, CommandSource source,
                                 const LaterReply &later = {});
    // commandAzimuth with an elevation, for a rotator that has one: refused (RprtInvalid) outside
    // ElevationRange(); an elevation of 0 goes to an azimuth rotator as a plain azimuth.
    CommandResult commandPosition(double azimuth, double elevation, CommandSource source,
                                  const LaterReply &later = {});
    // The elevation read back with the next heading reported (Hamlib's p).
    void ElevationReported(std::optional<double> elevation) { m_elevation = elevation; }
    // The elevations the chosen interface's rotator takes; nullopt: azimuth only.
    std::optional<AngleRange> ElevationRange() const;
    // commandAzimuth from a client of Rotovia's server, as a Hamlib result code: 0 (sent, or the
    // rotator is already there), -1 (azimuth outside 0..360 or outside the rotator's range), -6
    // (the port or the link is down), -11 (no interface chosen). Through Hamlib the outcome is
    // rotctld's answer: with `later` set the command returns 1 and `later` gets rotctld's code;
    // without it 0 once it went out.
    int PointFromClient(double azimuth, const LaterReply &later = {})
    {
        return ClientCode(commandAzimuth(azimuth, CommandSource::Server, later));
    }
    // The Hamlib result code another program is told for a command's result.
    static int ClientCode(const CommandResult &result);
    // Kartovia's azimuth from the feed: `text` as it came goes on the display and into the
    // entry; `degrees` is its value (nullopt: not a number). With AUTO down, or a test of the
    // setup window waiting, it goes out at once, else MAN sends it later.
    void feedReceived(std::optional<long double> degrees, const QString &text);
    // How the last command through the chosen interface ended (refused with RprtNotAvailable
    // before any).
    const CommandResult &LastResult() const { return m_lastResult; }
    // What other programs are told of the antenna's position: the heading read back where the
    // interface reports one (Hamlib, polled GS-232 and EasyComm), else the last azimuth that
    // went out; no azimuth but a Hamlib error code while nothing is known (nothing sent, a stop
    // since, the link or port down).
    struct ClientPositionAnswer {
        std::optional<double> azimuth;
        int error = 0;
        // For a rotator with an elevation: the elevation read back with the heading, if any.
        std::optional<double> elevation;
    };
    ClientPositionAnswer ClientPosition() const;
    // The stop from other programs; the result code as for PointFromClient.
    int StopFromClient(const LaterReply &later = {});
    // Points to the parking azimuth; an interface that does not park refuses.
    int ParkFromClient(const LaterReply &later = {});
    // True when the chosen interface reads the heading back.
    bool ReportsHeading() const;
    // The azimuths a command to the chosen interface may carry: the rotator's own range where
    // it reports one, else the interface's; nullopt without an interface.
    std::optional<AngleRange> CommandRange() const;
    // The chosen interface's description; nullptr when none is chosen.
    const DriverCaps *CurrentCaps() const;
    const QTimer &headingTimer() const { return m_timerHeading; }
    // One tick of the serial heading poll: reads the last answer, asks again.
    void headingPollTick();

    // ---- for the setup window -------------------------------------------------------------
    // A test: the gate is reset, TestPending raised, the azimuth written into the entry.
    void RequestTest(int azimuth);
    // The serial port of a serial interface; nullptr for the others.
    SerialChannel *ChannelOf(InterfaceKind kind);
    PortIo &PortIoLayer() { return m_ports.portIo; }
    kv::Beeper &Beeper() { return m_beeper; }
    QChar DecimalSeparator() const { return m_sep; }

    // ---- end -----------------------------------------------------------------------------
    // The exit sequence: stop, park, release the LPT, the serial closing commands, close the
    // feed, stop its timer, write the settings (with the window's place). Never refused.
    void windowClosed(const WindowPlace &windowPlace);
    // Writes Rotovia.ini; a failure shows the language's write error box, or, once the end by a
    // signal was asked for, one line on stderr (nothing may wait for an answer then).
    void SaveSettings();
    void EndingBySignal() { m_endingBySignal = true; }
    // What the operator changes (the setup window, AUTO, the language, parking) reaches
    // Rotovia.ini within `intervalMs` through the same write as the end's, so that a crash, a
    // kill or a lost display keeps it: every interval the file's bytes are made from the
    // settings and written when they differ from those last read or written. A failure is told
    // on the status line (the end tells it in its box). Runs until the exit sequence.
    static constexpr int KeepIntervalMs = 1000;
    // The main window's place now, so that the file kept holds it as the end writes it; unset:
    // the place read at start.
    std::function<WindowPlace()> windowPlaceNow;
    void KeepSettingsOnDisk(int intervalMs = KeepIntervalMs);
    const QTimer &keepTimer() const { return m_timerKeep; }
    // One check of KeepSettingsOnDisk: writes when the bytes changed.
    void keepSettingsTick();
    // At start: a folder where Rotovia.ini cannot be written is told once (a box and the
    // status line, with its path). True when it can be written.
    bool CheckSettingsFolder();

  signals:
    void entryTextChanged(const QString &text);
    void displayTextChanged(const QString &text);
    void autoChanged(bool down);
    void lampChanged(bool on);
    void captionChanged(const QString &caption);
    void textsChanged(); // a language item was applied
    void headingChanged(const QString &text);
    void statusChanged(const QString &text);
    void interfaceStateChanged(const QString &text);

  private:
    void handleEntryChange();
    // The entered azimuth to the chosen interface: a beep without one or outside 0..360.
    void SendEntered(CommandSource source);
    // Sends `azimuth` (the unshifted, entered value 0 <= az < 360) through `driver` and keeps
    // what the result means for the lamp, the heading target and the gate.
    CommandResult Dispatch(RotatorDriver &driver, long double azimuth, const LaterReply &later,
                           CommandSource source);

  public:
    // For a bidirectional antenna: azimuth or the one 180 degrees from it (0..360), whichever
    // needs the less travel from the heading (or the azimuth sent last) inside the rotator's
    // range; azimuth when nothing is known.
    double BidirectionalChoice(double azimuth) const;

  private:
    // Of azimuth and its turns ±360 inside the rotator's own range, the one nearest the heading
    // (or the azimuth sent last); the azimuth itself without such a range.
    long double ShorterTurn(const RotatorDriver &driver, long double azimuth) const;
    // AUTO went down: the azimuth on display goes out as MAN would send it.
    void SendDisplayed();
    void SetAuto(bool down);
    // Tells the window when HeadingText() changed since it was last told.
    void EmitHeadingIfChanged();
    void SetLamp(bool on);
    void StartIndication();
    void EndIndication();
    void ApplyLanguage(Language language);
    void Spin(int step, const char *limit);
    RotatorDriver *DriverFor(InterfaceKind kind) const;
    static bool withinTolerance(double heading, double target);

    RotoviaState &m_state;
    RotatorPorts m_ports;
    kv::Beeper &m_beeper;
    kv::MessageBoxes &m_boxes;
    QString m_settingsDir;
    QChar m_sep;
    // Rotovia.ini exists but was refused unread: it is never written over.
    bool m_settingsRefused = false;

    // One per interface of the registry, in InterfaceKind order.
    std::vector<std::unique_ptr<RotatorDriver>> m_drivers;

    QString m_entry;
    QString m_display = QStringLiteral("0");
    // Something wrote the display (the feed, a command, the spin buttons, LP) since the start.
    bool m_displayChosen = false;
    bool m_autoDown = false;
    bool m_lampOn = false;
    bool m_languageApplied = false;
    RotoviaTexts m_texts = StartTexts(); // those of the language applied
    QString m_caption = MainCaption;
    QTimer m_timerBlink;
    QTimer m_timerTrackOK;
    QTimer m_timerHeading;
    QTimer m_timerKeep;
    // The bytes of Rotovia.ini as last read or written (or tried); empty: no file.
    QByteArray m_keptBytes;
    std::optional<double> m_heading;
    std::optional<double> m_elevation; // read back with m_heading

    QString m_shownHeading = QStringLiteral("---"); // HeadingText() as last told
    int m_headingError = -11;                       // Hamlib code while the heading is unknown
    int m_missedPolls = 0;       // serial heading queries without an answer in a row
    QElapsedTimer m_headingRead; // since the last heading a polled controller answered
    double m_headingTarget = 0;  // unshifted azimuth of the last command sent
    bool m_targetKnown = false;  // m_headingTarget went out and no stop or change came since
    InterfaceKind m_lastInterface = InterfaceKind::None;
    bool m_trackOkElapsed = false; // the 3.6 s are over, the antenna is not there yet
    QString m_status;
    // The status line's text came from an interface that could not work: a command that goes
    // out again clears it.
    bool m_statusIsNotice = false;
    bool m_endingBySignal = false;
    QString m_interfaceState;
    // The settings as read at start (or last written): what the file held then.
    ControllerSettings m_settingsAtStart;
    CommandResult m_lastResult =
        CommandResult::Refused(RprtNotAvailable, QStringLiteral("nothing sent yet"));
};

} // namespace rotovia

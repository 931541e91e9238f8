// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model behind Rotovia's main window ControllerWindow: the azimuth entry and display, the
// pointing controls (MAN, AUTO, STOP, LP, spin buttons), the lamp, the caption, the language, the
// command dispatch to the five drivers and the exit sequence. The window mirrors it through the
// signals and forwards its events to the handlers, which are named after the window's handlers.

#include "common/effects.h"
#include "rotator/core/arslink.h"
#include "rotator/core/easycomm.h"
#include "rotator/core/fodtrack.h"
#include "rotator/core/gs232.h"
#include "rotator/core/hamlib.h"
#include "rotator/core/ports.h"
#include "rotator/core/poursat.h"
#include "rotator/core/serial_channel.h"
#include "rotator/core/state.h"
#include "rotator/core/texts.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace rotovia
{

// The outside world the controller drives.
struct RotatorPorts {
    PortIo &portIo;
    SerialPort &gs232;
    SerialPort &easyComm;
    ArswinBridge &arswin;
    HamlibLink *hamlib = nullptr; // none: the Hamlib interface sends nothing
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
    static constexpr int HeadingPollIntervalMs = 1000;
    // The lamp keeps blinking while a known heading is farther than this from the command.
    static constexpr double HeadingToleranceDeg = 3;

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
    void manClicked();  // MAN
    void autoToggled(); // toggles AUTO; the window shows AutoDown() afterwards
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

    // The one stop: ARSWIN, GS-232, EasyComm, then the lamp goes dark.
    void HaltRotator();
    void HaltArslink() { m_arslink.Halt(m_state); }
    void HaltGs232() { m_gs232.Halt(m_state); }
    void HaltEasyComm() { m_easyComm.Halt(m_state); }

    // ---- the antenna's heading, other programs ----------------------------------------------
    // The heading the interface reported (nullopt: unknown). Within the tolerance of the last
    // command it ends the lamp's blinking once the 3.6 s are over.
    void HeadingReported(std::optional<double> heading);
    std::optional<double> Heading() const { return m_heading; }
    // "---" while unknown, else the whole degrees 0..359.
    QString HeadingText() const;
    // A line for the status readout: an interface error, or empty.
    QString Status() const { return m_status; }
    void ShowStatus(const QString &text);
    // Hamlib answered a point command with an error: it counts as not sent.
    void HamlibCommandFailed(int code);
    // The Hamlib link came up or went down: caption, heading.
    void HamlibConnectionChanged(bool connected);
    // A point command from a client of Rotovia's servers: shown on the display and sent at once
    // whatever AUTO shows, through the gate and end stop of the chosen interface. Returns a
    // Hamlib result code: 0, -1 (azimuth outside 0..360), -11 (no interface chosen).
    int PointFromClient(double azimuth);
    // The known heading, else the azimuth of the last command sent.
    double ClientPosition() const;
    void StopFromClient() { HaltRotator(); }
    // Points to the parking azimuth.
    int ParkFromClient() { return PointFromClient(double(m_state.Settings.ParkingAzimuth)); }
    HamlibLink *HamlibLinkPort() const { return m_ports.hamlib; }
    const QTimer &headingTimer() const { return m_timerHeading; }
    // One tick of the serial heading poll: reads the last answer, asks again.
    void headingPollTick();

    // ---- for the setup window -------------------------------------------------------------
    // A test: the gate is reset, TestPending raised, the azimuth written into the entry.
    void RequestTest(int azimuth);
    SerialChannel &Gs232Channel() { return m_gs232Channel; }
    SerialChannel &EasyCommChannel() { return m_easyCommChannel; }
    PortIo &PortIoLayer() { return m_ports.portIo; }
    kv::Beeper &Beeper() { return m_beeper; }
    QChar DecimalSeparator() const { return m_sep; }

    // ---- end -----------------------------------------------------------------------------
    // The exit sequence: stop, park, release the LPT, the serial closing commands, close the
    // feed, stop its timer, write the settings (with the window's place). Never refused.
    void windowClosed(const WindowPlace &windowPlace);
    // Writes Rotovia.ini; a failure shows the language's write error box.
    void SaveSettings();

  signals:
    void entryTextChanged(const QString &text);
    void displayTextChanged(const QString &text);
    void autoChanged(bool down);
    void lampChanged(bool on);
    void captionChanged(const QString &caption);
    void textsChanged(); // a language item was applied
    void headingChanged(const QString &text);
    void statusChanged(const QString &text);

  private:
    void handleEntryChange();
    void SetAuto(bool down);
    void SetLamp(bool on);
    void StartIndication();
    void EndIndication();
    void ApplyLanguage(Language language);
    void Spin(int step, const char *limit);
    RotatorDriver *DriverFor(InterfaceKind kind);
    static bool withinTolerance(double heading, double target);

    RotoviaState &m_state;
    RotatorPorts m_ports;
    kv::Beeper &m_beeper;
    kv::MessageBoxes &m_boxes;
    QString m_settingsDir;
    QChar m_sep;
    // Rotovia.ini exists but was refused unread: it is never written over.
    bool m_settingsRefused = false;

    SerialChannel m_gs232Channel;
    SerialChannel m_easyCommChannel;
    PourSatDriver m_pourSat;
    FodTrackDriver m_fodTrack;
    ArslinkDriver m_arslink;
    Gs232Driver m_gs232;
    EasyCommDriver m_easyComm;
    HamlibDriver m_hamlib;

    QString m_entry;
    QString m_display = QStringLiteral("0");
    bool m_autoDown = false;
    bool m_lampOn = false;
    bool m_languageApplied = false;
    QString m_caption = MainCaption;
    QTimer m_timerBlink;
    QTimer m_timerTrackOK;
    QTimer m_timerHeading;
    std::optional<double> m_heading;
    double m_headingTarget = 0;    // unshifted azimuth of the last command sent
    bool m_trackOkElapsed = false; // the 3.6 s are over, the antenna is not there yet
    QString m_status;
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of Rotovia put together: the controller model, the azimuth feed, the main window, the
// setup window and the end on SIGTERM, SIGHUP or SIGINT. main() passes the real ports and effects;
// tests pass fakes. The shared run-time state is the caller's.

#include "common/unix_signals.h"
#include "rotator/app/controller_window.h"
#include "rotator/app/setup_window.h"
#include "rotator/core/controller.h"
#include "rotator/core/setup_model.h"
#include "rotator/feed/azimuth_feed.h"
#include "rotator/net/network_services.h"

#include <QObject>

namespace rotovia
{

// Joins the feed to the controller: each value goes to it as a number with its text (for the
// display and the entry), the link's state into FeedLinkOpen, and the controller's link hooks to
// the feed.
void BindFeed(Controller &controller, AzimuthFeed &feed);

class RotoviaProgram : public QObject
{
    Q_OBJECT
  public:
    struct Parts {
        RotatorPorts ports;
        KartoviaLauncher &launcher;
        kv::Beeper &beeper;
        kv::MessageBoxes &boxes;
        QString programDir;  // help pages, Kartovia
        QString settingsDir; // Rotovia.ini
        QChar decimalSeparator;
        SetupWindow::SerialPortLister serialPorts = &detectedSerialPorts;
    };

    // Records whether the settings file exists, creates the main window (which reads the
    // settings) and then the setup window, hidden. Nothing is shown yet.
    RotoviaProgram(RotoviaState &state, Parts parts, QObject *parent = nullptr);
    ~RotoviaProgram() override;

    Controller &Model() { return m_controller; }
    AzimuthFeed &Feed() { return m_feed; }
    NetworkServices &network() { return m_network; }
    ControllerWindow &controllerWindow() { return *m_controllerWindow; }
    SetupWindow &setupWindow() { return *m_setupWindow; }
    SetupModel &Setup() { return m_setup; }
    NetworkServices &Network() { return m_network; }

    // Shows the main window; its activation then runs windowActivated.
    void Show();

  signals:
    // The exit sequence has run: the program may end.
    void finished();

  private:
    // SIGTERM, SIGHUP or SIGINT: dismisses open boxes and runs the exit sequence.
    void endRequested();

    RotoviaState &m_state;
    // The Hamlib interface's link; the one of Parts::ports when given (tests), else this one.
    RotctlClient m_hamlib;
    Controller m_controller;
    NetworkServices m_network;
    AzimuthFeed m_feed;
    SetupModel m_setup;
    std::unique_ptr<ControllerWindow> m_controllerWindow;
    std::unique_ptr<SetupWindow> m_setupWindow;
    kv::UnixSignalWatcher m_signals;
    bool m_started = false;      // the constructor has finished
    bool m_endRequested = false; // a termination signal came
};

} // namespace rotovia

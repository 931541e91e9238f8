#pragma once
// The whole of Rotovia put together: the controller model, the azimuth feed, the main window, the
// setup window and the end on SIGTERM, SIGHUP or SIGINT. main() passes the real ports and effects;
// tests pass fakes. The shared run-time state is the caller's.

#include "rotator/app/Unit1.h"
#include "rotator/app/UnitInit.h"
#include "common/unix_signals.h"
#include "rotator/core/controller.h"
#include "rotator/core/setup_model.h"
#include "rotator/feed/azimuth_feed.h"

#include <QObject>

namespace rotovia {

// Joins the feed to the controller: each value goes to the display and then to the entry, the
// link's state into FeedLinkOpen, and the controller's link hooks to the feed.
void BindFeed(Controller &controller, AzimuthFeed &feed);

class RotoviaProgram : public QObject {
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
        TFormInit::SerialPortLister serialPorts = &detectedSerialPorts;
    };

    // Records whether the settings file exists, creates the main window (which reads the
    // settings) and then the setup window, hidden. Nothing is shown yet.
    RotoviaProgram(RotoviaState &state, Parts parts, QObject *parent = nullptr);
    ~RotoviaProgram() override;

    Controller &Model() { return m_controller; }
    AzimuthFeed &Feed() { return m_feed; }
    TForm1 &Form1() { return *m_form1; }
    TFormInit &FormInit() { return *m_formInit; }
    SetupModel &Setup() { return m_setup; }

    // Shows the main window; its activation then runs FormActivate.
    void Show();

signals:
    // The exit sequence has run: the program may end.
    void finished();

private:
    RotoviaState &m_state;
    Controller m_controller;
    AzimuthFeed m_feed;
    SetupModel m_setup;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TFormInit> m_formInit;
    kv::UnixSignalWatcher m_signals;
};

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the setup window SetupWindow: the interface choice, one tab per interface with its
// port, end stop, minimum delta, calibration, baud rate, test and parking controls. The model
// holds the controls' values; the window shows them and forwards the user's changes to the
// setters, each of which runs its control's handler when the value changes (as a click or an
// edit would). After every change `changed()` tells the window to show the values again.

#include "rotator/core/controller.h"
#include "rotator/core/driver_registry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

namespace rotovia
{

// "LPT1 [378h]"; an absent port reads "LPT2 [000h]".
QString LptItemText(int n, std::uint16_t address);

class SetupModel : public QObject
{
    Q_OBJECT
  public:
    // Tab n belongs to InterfaceKind n; its parking number is n + 1.
    static constexpr int TabCount = 6;
    // True when the interface of `tab` is reached through `connection`.
    static bool connectionOf(int tab, Connection connection)
    {
        const DriverCaps *caps = CapsOf(InterfaceKind(tab));
        return caps && caps->connection == connection;
    }
    static constexpr int MinDeltaMax = 5;
    static constexpr int TestAzimuthMax = 450;
    static constexpr int TestAzimuthStep = 5; // the spin arrows' step
    static constexpr int BaudItemCount = 9;   // "110" .. "19200"

    struct TabControls {
        int portChoice = -1; // LPT 0..2 (PourSat, FODTrack) or COM 0..3 (GS-232, EasyComm)
        int stopChoice = StopNorth;
        int minDelta = 1;
        QString calText;        // PourSat, FODTrack
        QString zeroText;       // PourSat, FODTrack
        int baudSelection = -1; // GS-232, EasyComm: position in BaudTable, -1 none
        int testAzimuth = 0;
        bool parkingChecked = false;
    };

    explicit SetupModel(Controller &controller, QObject *parent = nullptr);

    // ---- what the window shows -------------------------------------------------------------
    int RotorSelection() const { return m_rotor; }
    int CurrentTab() const { return m_tab; }
    const TabControls &Tab(int tab) const { return m_tabs[std::size_t(tab)]; }
    // The three LPT item texts of the PourSat or FODTrack tab.
    QStringList LptItemTexts(int tab) const;
    static QStringList BaudItems();
    // The device behind COM comIndex + 1.
    QString ComDevice(int comIndex) const;

    // The Hamlib tab's rotctld address.
    QString HamlibHost() const { return m_state.Settings.HamlibHost; }
    int HamlibPort() const { return m_state.Settings.HamlibPort; }

    // The network side: Rotovia's rotator server, the loggers' UDP commands, the polling of the
    // serial controllers' heading.
    bool ServerOn() const { return m_state.Settings.ServerPort > 0; }
    // The server's port, also while it is off (what it opens on when turned on again).
    int ServerPortChoice() const
    {
        return m_state.Settings.ServerPort > 0 ? m_state.Settings.ServerPort : m_serverPort;
    }
    QString ServerBind() const { return m_state.Settings.ServerBind; }
    int UdpPort() const { return m_state.Settings.UdpPort; }
    int UdpReportPort() const { return m_state.Settings.UdpReportPort; }
    QString RotorName() const { return m_state.Settings.RotorName; }
    bool PollOn(int tab) const;
    // The texts of the network fields in the current language.
    struct NetworkTexts {
        QString group, server, port, bind, udpPort, rotorName, poll, udpReportPort;
    };
    NetworkTexts Texts() const;

    // ---- window events ---------------------------------------------------------------------
    void windowShown();
    // Opened from the Init menu: the parking azimuth into its tab's test field, its box ticked.
    // Not run when the desktop merely hands focus back to the window.
    void openedFromController();
    void windowClosed();

    // ---- controls; a handler runs when the value changes -----------------------------------
    void SetRotorSelection(int selection);   // interfaceClicked
    void SetCurrentTab(int tab);             // the user turning tabs: no handler
    void SetPortChoice(int tab, int choice); // LPT choice or COM choice with its probe
    void SetStopChoice(int tab, int side);
    void SetMinDelta(int tab, int value); // kept within 0..5
    void SetCalText(int tab, const QString &text);
    void SetZeroText(int tab, const QString &text);
    void ChooseBaud(int tab, int index);     // runs its handler on every choice
    void SetTestAzimuth(int tab, int value); // kept within 0..450
    void goClicked(int tab);
    void SetParkingChecked(int tab, bool checked);
    // The operator names the device of COM comIndex + 1 on a serial tab; that COM port is then
    // chosen again, with its probe.
    void SetComDevice(int tab, int comIndex, const QString &device);
    // rotctld's host (blank: kept as it was) and port (1..65535). A change while Hamlib is the
    // chosen interface stops the rotator and resets the gate, as choosing the interface does.
    void SetHamlibHost(const QString &host);
    void SetHamlibPort(int port);
    // Each runs the network's apply() through changed(). A bind address is taken as typed
    // (blank: kept); the server then opens only on an IP address or a name that resolves.
    void SetServerOn(bool on);
    void SetServerPort(int port); // 1..65535
    void SetServerBind(const QString &address);
    void SetUdpPort(int port);       // 0 (off) ..65535
    void SetUdpReportPort(int port); // 1..65535
    void SetRotorName(const QString &name);
    void SetPoll(int tab, bool on); // GS-232 and EasyComm tabs
    // The protocol variants of a serial tab (Classic first), and the one chosen; none elsewhere.
    std::vector<SerialVariant> VariantChoices(int tab) const;
    SerialVariant Variant(int tab) const;
    void SetVariant(int tab, SerialVariant variant);

  signals:
    void changed();
    void textsChanged(); // the language changed

  private:
    TabControls &tabRef(int tab) { return m_tabs[std::size_t(tab)]; }
    static bool validTab(int tab) { return tab >= 0 && tab < TabCount; }
    static bool isParallel(int tab) { return connectionOf(tab, Connection::ParallelPort); }
    static bool isSerial(int tab) { return connectionOf(tab, Connection::SerialPort); }
    const std::array<std::uint16_t, 3> &addresses(int tab) const;
    // The tab's LPT base address when a present port is chosen, else 0.
    std::uint16_t chosenLptAddress(int tab) const;
    void interfaceClicked();
    void lptChoiceClicked(int tab);
    void comChoiceClicked(int tab);
    void parkingClicked(int tab);
    void stopChoiceClicked(int tab);
    void hamlibAddressChanged();

    Controller &m_c;
    RotoviaState &m_state;
    int m_rotor = -1;
    int m_tab = 0;
    int m_serverPort = DefaultServerPort;
    std::array<TabControls, TabCount> m_tabs;
};

} // namespace rotovia

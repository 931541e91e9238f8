// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface setup window: the interface choice and one tab per interface with its port,
// end stop, minimum delta, calibration, baud rate, device, test and parking controls. It shows
// the setup model and forwards the user's changes to it; the model runs the handlers.

#include "rotator/core/setup_model.h"
#include "rotator/io/qt_serial_port.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class RadioGroup;

class SetupWindow : public QWidget
{
    Q_OBJECT
  public:
    using SerialPortLister = std::function<QList<rotovia::DetectedSerialPort>()>;

    // lister: the serial ports offered as devices, asked at every showing of the window.
    explicit SetupWindow(rotovia::SetupModel &model,
                         SerialPortLister lister = &rotovia::detectedSerialPorts,
                         QWidget *parent = nullptr);

    rotovia::SetupModel &Model() { return m_model; }

    // The controls of one tab; those an interface does not have stay null.
    struct TabSheet {
        QWidget *page = nullptr;
        RadioGroup *port = nullptr;    // "LPT port" or "COM Port"
        RadioGroup *stop = nullptr;    // "Stop": N, S
        QSpinBox *minDelta = nullptr;  // 0..5, arrows only
        QLineEdit *calAz = nullptr;    // "Bit/°Az = "
        QLineEdit *zero = nullptr;     // "Zero/°Az= "
        QComboBox *baud = nullptr;     // "Bauds"
        QLabel *deviceLabel = nullptr; // "COMn device"
        QComboBox *device = nullptr;   // detected ports, or a typed path
        QLabel *caution = nullptr;     // ARSLINK
        QLabel *hostLabel = nullptr;
        QLineEdit *host = nullptr;       // Hamlib: rotctld's host
        QSpinBox *hamlibPort = nullptr;  // Hamlib: rotctld's port
        QSpinBox *testAzimuth = nullptr; // 0..450 by 5
        QPushButton *go = nullptr;       // "GO"
        QCheckBox *parking = nullptr;    // "use for parking"
        QCheckBox *poll = nullptr;       // GS-232, EasyComm: read the heading
        QComboBox *variant = nullptr;    // GS-232, EasyComm: the protocol variant
    };

    // The network side, under the interface choice.
    struct NetworkControls {
        QGroupBox *group = nullptr;
        QCheckBox *server = nullptr; // the rotator server on or off
        QLabel *portLabel = nullptr;
        QSpinBox *serverPort = nullptr; // 1..65535
        QLabel *bindLabel = nullptr;
        QLineEdit *bind = nullptr; // SERVER_BIND
        QLabel *udpLabel = nullptr;
        QSpinBox *udpPort = nullptr; // 0 (off)..65535
        QLabel *udpReportLabel = nullptr;
        QSpinBox *udpReportPort = nullptr; // where the heading reports go
        QLabel *rotorLabel = nullptr;
        QLineEdit *rotorName = nullptr; // empty: every name
    };
    const NetworkControls &Network() const { return m_network; }

    RadioGroup *interfaceGroup = nullptr;
    QTabWidget *interfaceTabs = nullptr;
    const TabSheet &Sheet(int tab) const { return m_sheets[std::size_t(tab)]; }

    // The COM port (0..3) whose device the device box of a serial tab shows and edits.
    int DeviceCom(int tab) const { return m_deviceCom[std::size_t(tab)]; }

    // Rotovia opened the window from its Init menu (shown or already open): the parking choice
    // comes back into its tab.
    void openedFromController();

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildTab(int tab);
    QGroupBox *buildNetworkGroup();
    QGroupBox *buildTestGroup(int tab, TabSheet &sheet);
    void refresh();
    void refreshDevices();
    void commitDevice(int tab, const QString &device);

    rotovia::SetupModel &m_model;
    SerialPortLister m_lister;
    std::array<TabSheet, rotovia::SetupModel::TabCount> m_sheets;
    std::array<int, rotovia::SetupModel::TabCount> m_deviceCom{};
    NetworkControls m_network;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/setup_model.h"

#include "rotator/core/driver_registry.h"

#include "common/rounding.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace rotovia
{

static_assert(SetupModel::TabCount == int(InterfaceFileNames.size()), "one tab per interface");

namespace
{

// The fields of a tab's interface; none for a number that names no tab.
const SettingFields &fieldsOf(int tab)
{
    static constexpr SettingFields none{};
    const DriverCaps *caps = CapsOf(InterfaceKind(tab));
    return caps ? caps->fields : none;
}

int &stopField(ControllerSettings &s, int tab)
{
    return s.*fieldsOf(tab).endStop;
}

int &minDeltaField(ControllerSettings &s, int tab)
{
    return s.*fieldsOf(tab).minDelta;
}

// The port setting of a tab: LPT for the boards, COM for the serial interfaces.
int *portField(ControllerSettings &s, int tab)
{
    const auto field = fieldsOf(tab).port;
    return field ? &(s.*field) : nullptr;
}

long double &calField(ControllerSettings &s, int tab)
{
    return s.*fieldsOf(tab).calibration;
}

long double &zeroField(ControllerSettings &s, int tab)
{
    return s.*fieldsOf(tab).zero;
}

} // namespace

QString LptItemText(int n, std::uint16_t address)
{
    return QStringLiteral("LPT%1 [%2h]")
        .arg(n)
        .arg(QString::number(address, 16).toUpper().rightJustified(3, QLatin1Char('0')));
}

SetupModel::SetupModel(Controller &controller, QObject *parent)
    : QObject(parent), m_c(controller), m_state(controller.State())
{
    connect(&controller, &Controller::textsChanged, this, &SetupModel::textsChanged);
}

const std::array<std::uint16_t, 3> &SetupModel::addresses(int tab) const
{
    static constexpr std::array<std::uint16_t, 3> none{};
    const auto field = fieldsOf(tab).lptAddresses;
    return field ? m_state.*field : none;
}

std::uint16_t SetupModel::chosenLptAddress(int tab) const
{
    const int choice = m_tabs[std::size_t(tab)].portChoice;
    return choice >= 0 && choice <= 2 ? addresses(tab)[std::size_t(choice)] : 0;
}

QStringList SetupModel::LptItemTexts(int tab) const
{
    QStringList items;
    if (!isParallel(tab))
        return items;
    for (int n = 1; n <= 3; ++n)
        items << LptItemText(n, addresses(tab)[std::size_t(n - 1)]);
    return items;
}

QStringList SetupModel::BaudItems()
{
    QStringList items;
    for (int i = 0; i < BaudItemCount; ++i)
        items << QString::fromLatin1(BaudTable[std::size_t(i)]);
    return items;
}

QString SetupModel::ComDevice(int comIndex) const
{
    return comIndex >= 0 && comIndex < ComPortCount
               ? m_state.Settings.ComDevice[std::size_t(comIndex)]
               : QString();
}

// ---- window events -----------------------------------------------------------------------------

void SetupModel::windowShown()
{
    ControllerSettings &s = m_state.Settings;
    SetRotorSelection(int(s.CurrentInterface));
    for (int tab = 0; tab < TabCount; ++tab) {
        if (int *port = portField(s, tab)) {
            const int count = isParallel(tab) ? 3 : ComPortCount;
            SetPortChoice(tab, *port >= 0 && *port < count ? *port : -1);
        }
        SetStopChoice(tab, stopField(s, tab));
        SetMinDelta(tab, minDeltaField(s, tab));
        if (isParallel(tab)) {
            SetCalText(tab, FormatGeneral(calField(s, tab), 7, m_c.DecimalSeparator()));
            SetZeroText(tab, FormatGeneral(zeroField(s, tab), 7, m_c.DecimalSeparator()));
        }
        if (isSerial(tab)) {
            const SettingFields &f = fieldsOf(tab);
            const int found = BaudIndexOf(s.*f.baudText);
            if (found >= 0 && found < BaudItemCount)
                ChooseBaud(tab, found);
            s.*f.baudIndex = tabRef(tab).baudSelection;
        }
    }
    if (s.CurrentInterface != InterfaceKind::None)
        m_tab = int(s.CurrentInterface);
    emit changed();
}

void SetupModel::openedFromController()
{
    const ControllerSettings &s = m_state.Settings;
    const InterfaceKind parking = ParkingKind(s.ParkingInterface);
    if (parking == InterfaceKind::None)
        return;
    const int tab = int(parking);
    const long double rounded =
        kv::roundHalfEven(std::clamp<long double>(s.ParkingAzimuth, 0, TestAzimuthMax));
    SetTestAzimuth(tab, int(rounded));
    SetParkingChecked(tab, true);
}

void SetupModel::windowClosed()
{
    ControllerSettings &s = m_state.Settings;
    PortIo &io = m_c.PortIoLayer();
    if (io.IsWinNT()) {
        for (int tab = 0; tab < TabCount; ++tab)
            if (isParallel(tab))
                if (const std::uint16_t address = chosenLptAddress(tab))
                    io.DisablePorts(address, address);
    }
    // An open serial port closes; the chosen interface's gets its stop first.
    for (const InterfaceEntry &entry : Interfaces()) {
        SerialChannel *channel = m_c.ChannelOf(entry.caps.kind);
        if (!channel || !channel->Port().isOpen())
            continue;
        if (m_rotor == int(entry.caps.kind))
            m_c.HaltInterface(entry.caps.kind);
        channel->Port().close();
    }
    m_state.TestPending = false;
    s.ParkingInterface = ParkingOff;
    if (validTab(m_rotor) && Tab(m_rotor).parkingChecked) {
        s.ParkingInterface = ParkingNumber(InterfaceKind(m_rotor));
        s.ParkingAzimuth = Tab(m_rotor).testAzimuth;
    }
    if (m_c.feed.setLinkRetryEnabled)
        m_c.feed.setLinkRetryEnabled(true);
    emit changed();
}

// ---- controls ----------------------------------------------------------------------------------

void SetupModel::SetRotorSelection(int selection)
{
    if (selection < -1 || selection >= TabCount || selection == m_rotor)
        return;
    m_rotor = selection;
    interfaceClicked();
    emit changed();
}

void SetupModel::interfaceClicked()
{
    if (m_rotor < 0)
        return;
    m_c.HaltRotator();
    m_tab = m_rotor;
    m_state.Settings.CurrentInterface = InterfaceKind(m_rotor);
    m_state.LastSentAzimuth = LastSentReset;
}

void SetupModel::SetCurrentTab(int tab)
{
    if (!validTab(tab) || tab == m_tab)
        return;
    m_tab = tab;
    emit changed();
}

void SetupModel::SetPortChoice(int tab, int choice)
{
    if (!isParallel(tab) && !isSerial(tab))
        return;
    TabControls &t = tabRef(tab);
    if (choice == t.portChoice || choice < -1 || choice >= (isParallel(tab) ? 3 : ComPortCount))
        return;
    t.portChoice = choice;
    if (choice >= 0) {
        if (isParallel(tab))
            lptChoiceClicked(tab);
        else
            comChoiceClicked(tab);
    }
    emit changed();
}

void SetupModel::lptChoiceClicked(int tab)
{
    TabControls &t = tabRef(tab);
    int &setting = *portField(m_state.Settings, tab);
    if (addresses(tab)[std::size_t(t.portChoice)] != 0) {
        setting = t.portChoice;
        return;
    }
    t.portChoice = -1;
    setting = -1;
    m_c.Beeper().beep();
}

void SetupModel::comChoiceClicked(int tab)
{
    TabControls &t = tabRef(tab);
    int &setting = *portField(m_state.Settings, tab);
    SerialChannel &channel = *m_c.ChannelOf(InterfaceKind(tab));
    if (channel.Port().isOpen())
        m_c.HaltInterface(InterfaceKind(tab));
    if (channel.OpenCom(t.portChoice)) {
        channel.Port().close();
        setting = t.portChoice;
        return;
    }
    m_c.Beeper().beep();
    t.portChoice = -1;
    setting = -1;
}

void SetupModel::SetComDevice(int tab, int comIndex, const QString &device)
{
    if (!isSerial(tab) || comIndex < 0 || comIndex >= ComPortCount || device.isEmpty())
        return;
    m_state.Settings.ComDevice[std::size_t(comIndex)] = device;
    TabControls &t = tabRef(tab);
    t.portChoice = comIndex;
    comChoiceClicked(tab);
    emit changed();
}

void SetupModel::SetStopChoice(int tab, int side)
{
    if (!validTab(tab) || (side != StopNorth && side != StopSouth) || side == Tab(tab).stopChoice)
        return;
    tabRef(tab).stopChoice = side;
    stopChoiceClicked(tab);
    emit changed();
}

void SetupModel::stopChoiceClicked(int tab)
{
    stopField(m_state.Settings, tab) = Tab(tab).stopChoice;
}

void SetupModel::SetMinDelta(int tab, int value)
{
    if (!validTab(tab))
        return;
    value = std::clamp(value, 0, MinDeltaMax);
    if (value == Tab(tab).minDelta)
        return;
    tabRef(tab).minDelta = value;
    minDeltaField(m_state.Settings, tab) = value;
    emit changed();
}

void SetupModel::SetCalText(int tab, const QString &text)
{
    if (!isParallel(tab) || text == Tab(tab).calText)
        return;
    tabRef(tab).calText = text;
    calField(m_state.Settings, tab) = ParseFloat(text, m_c.DecimalSeparator()).value_or(0);
    emit changed();
}

void SetupModel::SetZeroText(int tab, const QString &text)
{
    if (!isParallel(tab) || text == Tab(tab).zeroText)
        return;
    tabRef(tab).zeroText = text;
    long double &zero = zeroField(m_state.Settings, tab);
    const auto v = ParseFloat(text, m_c.DecimalSeparator());
    if (!v) {
        zero = 0;
    } else if (*v > 90 || *v < -90) {
        m_c.Beeper().beep();
        zero = 0;
        tabRef(tab).zeroText.clear(); // an empty text reads as zero 0
    } else {
        zero = *v;
    }
    emit changed();
}

void SetupModel::ChooseBaud(int tab, int index)
{
    if (!isSerial(tab) || index < 0 || index >= BaudItemCount)
        return;
    tabRef(tab).baudSelection = index;
    ControllerSettings &s = m_state.Settings;
    SerialPort &port = m_c.ChannelOf(InterfaceKind(tab))->Port();
    port.close();
    port.setSpeedCode(index);
    const SettingFields &f = fieldsOf(tab);
    s.*f.baudIndex = index;
    s.*f.baudText = QString::fromLatin1(BaudTable[std::size_t(index)]);
    emit changed();
}

void SetupModel::SetTestAzimuth(int tab, int value)
{
    if (!validTab(tab))
        return;
    tabRef(tab).testAzimuth = std::clamp(value, 0, TestAzimuthMax);
    emit changed();
}

void SetupModel::goClicked(int tab)
{
    if (!validTab(tab))
        return;
    if (m_rotor != tab) {
        m_c.Beeper().beep();
        return;
    }
    if (isParallel(tab)) {
        PortIo &io = m_c.PortIoLayer();
        const std::uint16_t address = chosenLptAddress(tab);
        if (address != 0 && io.IsWinNT())
            io.EnablePorts(address, address);
    }
    m_c.RequestTest(Tab(tab).testAzimuth);
}

void SetupModel::SetParkingChecked(int tab, bool checked)
{
    if (!validTab(tab) || checked == Tab(tab).parkingChecked)
        return;
    tabRef(tab).parkingChecked = checked;
    parkingClicked(tab);
    emit changed();
}

void SetupModel::parkingClicked(int tab)
{
    if (m_rotor != tab || !CapsOf(InterfaceKind(tab))->park) {
        tabRef(tab).parkingChecked = false;
        m_c.Beeper().beep();
        return;
    }
    // Every click records the tab's values; windowClosed decides from the box's final state.
    m_state.Settings.ParkingInterface = ParkingNumber(InterfaceKind(tab));
    m_state.Settings.ParkingAzimuth = Tab(tab).testAzimuth;
}

} // namespace rotovia

namespace rotovia
{

void SetupModel::SetHamlibHost(const QString &host)
{
    const QString h = host.trimmed();
    if (h.isEmpty() || h == m_state.Settings.HamlibHost)
        return;
    m_state.Settings.HamlibHost = h;
    hamlibAddressChanged();
    emit changed();
}

void SetupModel::SetHamlibPort(int port)
{
    if (port < 1 || port > 65535 || port == m_state.Settings.HamlibPort)
        return;
    m_state.Settings.HamlibPort = port;
    hamlibAddressChanged();
    emit changed();
}

bool SetupModel::PollOn(int tab) const
{
    const DriverCaps *caps = CapsOf(InterfaceKind(tab));
    return caps && caps->fields.poll && m_state.Settings.*caps->fields.poll;
}

SetupModel::NetworkTexts SetupModel::Texts() const
{
    const auto say = [](const char *source) {
        return QCoreApplication::translate("rotovia::SetupModel", source);
    };
    return {say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Network")),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Rotator server")),
            QStringLiteral("Port"),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Listen on")),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "UDP port")),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Rotor name")),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Read heading")),
            say(QT_TRANSLATE_NOOP("rotovia::SetupModel", "Reports to port"))};
}

void SetupModel::SetServerOn(bool on)
{
    if (m_state.Settings.ServerPort > 0)
        m_serverPort = m_state.Settings.ServerPort;
    const int port = on ? m_serverPort : 0;
    if (port == m_state.Settings.ServerPort)
        return;
    m_state.Settings.ServerPort = port;
    emit changed();
}

void SetupModel::SetServerPort(int port)
{
    if (port < 1 || port > 65535 || port == ServerPortChoice())
        return;
    m_serverPort = port;
    if (m_state.Settings.ServerPort > 0) {
        m_state.Settings.ServerPort = port;
        emit changed();
    }
}

void SetupModel::SetServerBind(const QString &address)
{
    const QString a = address.trimmed();
    if (a.isEmpty() || a == m_state.Settings.ServerBind)
        return;
    m_state.Settings.ServerBind = a;
    emit changed();
}

void SetupModel::SetUdpPort(int port)
{
    if (port < 0 || port > 65535 || port == m_state.Settings.UdpPort)
        return;
    m_state.Settings.UdpPort = port;
    emit changed();
}

void SetupModel::SetUdpReportPort(int port)
{
    if (port < 1 || port > 65535 || port == m_state.Settings.UdpReportPort)
        return;
    m_state.Settings.UdpReportPort = port;
    emit changed();
}

void SetupModel::SetRotorName(const QString &name)
{
    const QString n = name.trimmed().left(64);
    if (n == m_state.Settings.RotorName)
        return;
    m_state.Settings.RotorName = n;
    emit changed();
}

void SetupModel::SetPoll(int tab, bool on)
{
    const DriverCaps *caps = CapsOf(InterfaceKind(tab));
    bool *field = caps && caps->fields.poll ? &(m_state.Settings.*caps->fields.poll) : nullptr;
    if (!field || *field == on)
        return;
    *field = on;
    emit changed();
}

std::vector<SerialVariant> SetupModel::VariantChoices(int tab) const
{
    using V = SerialVariant;
    switch (InterfaceKind(tab)) {
    case InterfaceKind::GS232:
        return {V::Classic, V::Gs232, V::Gs232Generic, V::Gs232A, V::Gs232B};
    case InterfaceKind::EasyComm:
        return {V::Classic, V::EasyCommI, V::EasyCommII};
    default:
        return {};
    }
}

SerialVariant SetupModel::Variant(int tab) const
{
    if (InterfaceKind(tab) == InterfaceKind::GS232)
        return m_state.Settings.Gs232Variant;
    if (InterfaceKind(tab) == InterfaceKind::EasyComm)
        return m_state.Settings.EasyCommVariant;
    return SerialVariant::Classic;
}

void SetupModel::SetVariant(int tab, SerialVariant variant)
{
    const std::vector<SerialVariant> choices = VariantChoices(tab);
    if (std::find(choices.begin(), choices.end(), variant) == choices.end() ||
        variant == Variant(tab))
        return;
    (InterfaceKind(tab) == InterfaceKind::GS232 ? m_state.Settings.Gs232Variant
                                                : m_state.Settings.EasyCommVariant) = variant;
    emit changed();
}

void SetupModel::hamlibAddressChanged()
{
    if (!connectionOf(m_rotor, Connection::Network))
        return;
    m_c.HaltRotator();
    m_state.LastSentAzimuth = LastSentReset;
    m_c.UpdateCaption();
}

} // namespace rotovia

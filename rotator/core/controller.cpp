// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/controller.h"

#include "rotator/core/heading_poll.h"

#include "common/file_io.h"
#include "common/program_translator.h"
#include "common/rounding.h"
#include "common/settings_file.h"

#include <QDir>

#include <cmath>

namespace rotovia
{

QString UpdatedCaption(const ControllerSettings &s, const QString &current)
{
    QString caption;
    bool portChosen = true;
    switch (s.CurrentInterface) {
    case InterfaceKind::None:
        return current;
    case InterfaceKind::PourSat:
        portChosen = s.LptPourSat >= 0;
        caption = portChosen ? QStringLiteral("ROTOVIA - PourSat / LPT%1").arg(s.LptPourSat + 1)
                             : QStringLiteral("ROTOVIA - PourSat / no LPT");
        break;
    case InterfaceKind::FODTrack:
        portChosen = s.LptFodTrack >= 0;
        caption = portChosen ? QStringLiteral("ROTOVIA - FODTrack / LPT%1").arg(s.LptFodTrack + 1)
                             : QStringLiteral("ROTOVIA - FODTRack / no LPT");
        break;
    case InterfaceKind::ARSLINK:
        caption = QStringLiteral("ROTOVIA - ARSLINK /ARSWIN");
        break;
    case InterfaceKind::GS232:
        portChosen = s.ComGs232 >= 0;
        caption = portChosen ? QStringLiteral("ROTOVIA - GS232 / COM%1 / %2")
                                   .arg(s.ComGs232 + 1)
                                   .arg(s.BaudGs232)
                             : QStringLiteral("ROTOVIA - GS232 / no COM");
        break;
    case InterfaceKind::EasyComm:
        portChosen = s.ComEasyComm >= 0;
        caption = portChosen ? QStringLiteral("ROTOVIA - EasyComm / COM%1 / %2")
                                   .arg(s.ComEasyComm + 1)
                                   .arg(s.BaudEasyComm)
                             : QStringLiteral("ROTOVIA - EasyComm / no COM");
        break;
    case InterfaceKind::Hamlib:
        caption = QStringLiteral("ROTOVIA - Hamlib / %1:%2").arg(s.HamlibHost).arg(s.HamlibPort);
        break;
    default:
        return current;
    }
    if (portChosen && s.ParkingInterface == int(s.CurrentInterface) + 1)
        caption += QStringLiteral(" / Parking=") + RoundedText(s.ParkingAzimuth) + QChar(0x00B0);
    return caption;
}

Controller::Controller(RotoviaState &state, RotatorPorts ports, kv::Beeper &beeper,
                       kv::MessageBoxes &boxes, QString settingsDir, QChar decimalSeparator,
                       QObject *parent)
    : QObject(parent), m_state(state), m_ports(ports), m_beeper(beeper), m_boxes(boxes),
      m_settingsDir(std::move(settingsDir)), m_sep(decimalSeparator),
      m_gs232Channel(ports.gs232, state, boxes), m_easyCommChannel(ports.easyComm, state, boxes),
      m_pourSat(ports.portIo, beeper), m_fodTrack(ports.portIo, beeper),
      m_arslink(ports.arswin, beeper, boxes), m_gs232(m_gs232Channel, beeper),
      m_easyComm(m_easyCommChannel, beeper), m_hamlib(ports.hamlib, beeper)
{
    kv::ProgramTranslator::use(Language::English); // Rotovia starts in English
    m_timerBlink.setInterval(BlinkIntervalMs);
    m_timerTrackOK.setInterval(TrackOKIntervalMs);
    // Coarse timers may shift by 5 %; the lamp's 3.6 s should not.
    m_timerBlink.setTimerType(Qt::PreciseTimer);
    m_timerTrackOK.setTimerType(Qt::PreciseTimer);
    connect(&m_timerBlink, &QTimer::timeout, this, &Controller::blinkTick);
    connect(&m_timerTrackOK, &QTimer::timeout, this, &Controller::indicationElapsed);
    m_timerHeading.setInterval(HeadingPollIntervalMs);
    connect(&m_timerHeading, &QTimer::timeout, this, &Controller::headingPollTick);
    m_timerHeading.start();
}

// ---- start -------------------------------------------------------------------------------------

void Controller::startUp()
{
    for (int n = 1; n <= 3; ++n) {
        const std::uint16_t address = m_ports.portIo.GetLPTPortAddress(n);
        m_state.LptAddressPourSat[std::size_t(n - 1)] = address;
        m_state.LptAddressFodTrack[std::size_t(n - 1)] = address;
    }
    if (!m_state.SettingsFileExisted) {
        m_settingsAtStart = m_state.Settings;
        if (m_state.FirstStartLanguage)
            ApplyLanguage(*m_state.FirstStartLanguage);
        return;
    }
    ControllerSettings &s = m_state.Settings;
    const SettingsReadResult read = LoadSettingsFile(m_settingsDir, s, m_sep);
    if (read.refused) {
        // Nothing was read: the defaults stay, and the file is never written over.
        m_settingsRefused = true;
        m_boxes.show(kv::BoxKind::Error,
                     Texts().SettingsRefused.arg(
                         kv::clippedForMessage(QDir(m_settingsDir).filePath(SettingsFileName), 120),
                         kv::fileErrorText(read.fileError)));
        return;
    }
    m_settingsAtStart = s;
    // What the reading applies at once to the serial ports and the menu.
    if (s.ComGs232 != -1)
        m_gs232Channel.SelectCom(s.ComGs232);
    if (s.ComEasyComm != -1)
        m_easyCommChannel.SelectCom(s.ComEasyComm);
    if (s.BaudIndexGs232 >= 0 && s.BaudIndexGs232 < int(BaudTable.size()))
        m_ports.gs232.setSpeedCode(s.BaudIndexGs232);
    if (s.BaudIndexEasyComm >= 0 && s.BaudIndexEasyComm < int(BaudTable.size()))
        m_ports.easyComm.setSpeedCode(s.BaudIndexEasyComm);
    if (read.languageRead)
        ApplyLanguage(s.language);
    if (!read.error.isEmpty())
        m_boxes.show(kv::BoxKind::Error, read.error);
}

void Controller::windowActivated()
{
    const ControllerSettings &s = m_state.Settings;
    if (s.BaudIndexGs232 != -1)
        m_ports.gs232.setSpeedCode(s.BaudIndexGs232);
    if (s.BaudIndexEasyComm != -1)
        m_ports.easyComm.setSpeedCode(s.BaudIndexEasyComm);
    if (s.ComGs232 != -1)
        m_gs232Channel.SelectCom(s.ComGs232);
    if (s.ComEasyComm != -1)
        m_easyCommChannel.SelectCom(s.ComEasyComm);
    FollowInterface();
    UpdateCaption();
    if (!m_state.FeedLinkOpen && feed.tryLink)
        feed.tryLink();
}

// ---- controls ----------------------------------------------------------------------------------

void Controller::SetEntryText(const QString &text)
{
    if (text == m_entry)
        return;
    m_entry = text;
    emit entryTextChanged(m_entry);
    handleEntryChange();
}

void Controller::SetDisplayText(const QString &text)
{
    if (text == m_display)
        return;
    m_display = text;
    emit displayTextChanged(m_display);
}

const RotoviaTexts &Controller::Texts() const
{
    return m_texts;
}

void Controller::SetAuto(bool down)
{
    if (down == m_autoDown)
        return;
    m_autoDown = down;
    emit autoChanged(down);
}

void Controller::SetLamp(bool on)
{
    if (on == m_lampOn)
        return;
    m_lampOn = on;
    emit lampChanged(on);
}

// ---- entry and dispatch ------------------------------------------------------------------------

void Controller::handleEntryChange()
{
    if (m_autoDown || m_state.TestPending) {
        if (m_state.TestPending) {
            m_state.TestPending = false;
            SetDisplayText(m_entry);
        }
        m_state.EntryDrivenClick = true;
        manClicked();
    } else {
        m_state.EntryDrivenClick = false;
    }
}

RotatorDriver *Controller::DriverFor(InterfaceKind kind)
{
    switch (kind) {
    case InterfaceKind::PourSat:
        return &m_pourSat;
    case InterfaceKind::FODTrack:
        return &m_fodTrack;
    case InterfaceKind::ARSLINK:
        return &m_arslink;
    case InterfaceKind::GS232:
        return &m_gs232;
    case InterfaceKind::EasyComm:
        return &m_easyComm;
    case InterfaceKind::Hamlib:
        return &m_hamlib;
    default:
        return nullptr;
    }
}

void Controller::manClicked()
{
    // The flag tells how the entry last changed: in manual mode MAN releases AUTO.
    if (!m_state.EntryDrivenClick)
        SetAuto(false);
    if (m_entry.isEmpty())
        return;
    if (const auto v = ParseFloat(m_entry, m_sep)) {
        m_state.EnteredAzimuth = *v;
    } else {
        SetEntryText(
            QString()); // may re-enter through handleEntryChange; that run stops at the empty text
        m_state.EnteredAzimuth = -1;
    }
    RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (!driver) {
        m_beeper.beep();
        return;
    }
    if (m_state.EnteredAzimuth < 0 || m_state.EnteredAzimuth >= 360) {
        m_beeper.beep();
        return;
    }
    m_state.CommandAzimuth = m_state.EnteredAzimuth;
    m_state.NothingSent = false;
    m_state.HeldByGate = false;
    m_state.OutsideRange = false;
    // A command that could not go out (no port, port absent, open failed) does not count for the
    // minimum-delta gate: the same azimuth is sent once the port is back.
    const long double lastSent = m_state.LastSentAzimuth;
    driver->Send(m_state);
    if (m_state.NothingSent) {
        m_state.NothingSent = false;
        m_state.LastSentAzimuth = lastSent;
        m_dispatch = m_state.HeldByGate     ? Dispatch::HeldByGate
                     : m_state.OutsideRange ? Dispatch::OutsideRange
                                            : Dispatch::Failed;
        return;
    }
    m_dispatch = Dispatch::Sent;
    m_headingTarget = double(m_state.EnteredAzimuth);
    m_targetKnown = true;
    m_lastInterface = m_state.Settings.CurrentInterface; // what is known belongs to this one
    StartIndication();
    RefreshInterfaceState();
}

void Controller::StartIndication()
{
    // A running timer is not restarted: further commands do not prolong the blinking.
    if (!m_timerBlink.isActive())
        m_timerBlink.start();
    if (!m_timerTrackOK.isActive() && !m_trackOkElapsed)
        m_timerTrackOK.start();
    SetLamp(true);
}

void Controller::EndIndication()
{
    m_timerBlink.stop();
    m_timerTrackOK.stop();
    m_trackOkElapsed = false;
    SetLamp(false);
}

void Controller::blinkTick()
{
    SetLamp(!m_lampOn);
}

void Controller::indicationElapsed()
{
    if (m_heading && !withinTolerance(*m_heading, m_headingTarget)) {
        // The antenna is not there yet: blink on until it is.
        m_timerTrackOK.stop();
        m_trackOkElapsed = true;
        return;
    }
    EndIndication();
}

// ---- heading -----------------------------------------------------------------------------------

bool Controller::withinTolerance(double heading, double target)
{
    const double d = std::fabs(std::fmod(heading - target + 540.0, 360.0) - 180.0);
    return d <= HeadingToleranceDeg;
}

void Controller::FollowInterface()
{
    const InterfaceKind now = m_state.Settings.CurrentInterface;
    if (now == m_lastInterface)
        return;
    // Another interface: what the old one read back or was sent says nothing now.
    m_lastInterface = now;
    m_targetKnown = false;
    m_missedPolls = 0;
    HeadingFailed(RprtNotAvailable);
}

void Controller::HeadingFailed(int code)
{
    m_headingError = code;
    const QString before = HeadingText();
    m_heading.reset();
    if (HeadingText() != before)
        emit headingChanged(HeadingText());
    if (m_trackOkElapsed)
        EndIndication();
}

void Controller::HeadingReported(std::optional<double> heading)
{
    if (!heading) {
        HeadingFailed(RprtIo);
        return;
    }
    m_headingError = RprtOk;
    m_lastInterface = m_state.Settings.CurrentInterface; // what is known belongs to this one
    if (heading) {
        double az = std::fmod(*heading, 360.0);
        if (az < 0)
            az += 360;
        heading = az;
    }
    const QString before = HeadingText();
    m_heading = heading;
    if (HeadingText() != before)
        emit headingChanged(HeadingText());
    if (m_trackOkElapsed && (!m_heading || withinTolerance(*m_heading, m_headingTarget)))
        EndIndication();
}

QString Controller::HeadingText() const
{
    if (!m_heading)
        return QStringLiteral("---");
    const long long n = kv::roundHalfEvenToInt((long double)*m_heading);
    return QString::number(n >= 360 ? n - 360 : n);
}

QString Controller::InterfaceState() const
{
    const ControllerSettings &s = m_state.Settings;
    const RotoviaTexts &t = Texts();
    auto lpt = [&](const QString &name, int index) {
        return index < 0 ? t.NoPortChosen.arg(name)
                         : t.PortOpen.arg(name, QStringLiteral("LPT%1").arg(index + 1));
    };
    auto serial = [&](const QString &name, int com, const SerialPort &port) {
        if (com < 0 || com >= ComPortCount)
            return t.NoPortChosen.arg(name);
        const QString device = s.ComDevice[std::size_t(com)];
        return (port.isOpen() ? t.PortOpen : t.PortClosed).arg(name, device);
    };
    switch (s.CurrentInterface) {
    case InterfaceKind::PourSat:
        return lpt(QStringLiteral("PourSat"), s.LptPourSat);
    case InterfaceKind::FODTrack:
        return lpt(QStringLiteral("FODTrack"), s.LptFodTrack);
    case InterfaceKind::ARSLINK:
        return QStringLiteral("ARSLINK: ARSWIN");
    case InterfaceKind::GS232:
        return serial(QStringLiteral("GS-232"), s.ComGs232, m_ports.gs232);
    case InterfaceKind::EasyComm:
        return serial(QStringLiteral("EasyComm"), s.ComEasyComm, m_ports.easyComm);
    case InterfaceKind::Hamlib: {
        const QString server = QStringLiteral("%1:%2").arg(s.HamlibHost).arg(s.HamlibPort);
        const bool up = m_ports.hamlib && m_ports.hamlib->isReady();
        return (up ? t.LinkConnected : t.LinkUnreachable).arg(QStringLiteral("Hamlib"), server);
    }
    default:
        return t.NoInterface;
    }
}

void Controller::RefreshInterfaceState()
{
    const QString now = InterfaceState();
    if (now == m_interfaceState)
        return;
    m_interfaceState = now;
    emit interfaceStateChanged(now);
}

void Controller::ShowStatus(const QString &text)
{
    if (text == m_status)
        return;
    m_status = text;
    emit statusChanged(m_status);
}

void Controller::HamlibCommandFailed(int code)
{
    m_state.LastSentAzimuth = LastSentReset;
    EndIndication();
    ShowStatus(QStringLiteral("Hamlib: RPRT %1").arg(code));
}

void Controller::HamlibConnectionChanged(bool connected)
{
    if (!connected && m_state.Settings.CurrentInterface == InterfaceKind::Hamlib)
        HeadingReported(std::nullopt);
    if (connected && m_status.startsWith(QLatin1String("Hamlib")))
        ShowStatus(QString());
    UpdateCaption();
}

void Controller::headingPollTick()
{
    const ControllerSettings &s = m_state.Settings;
    auto poll = [this](SerialPort &port, const QByteArray &query, auto parse, int stopSide) {
        if (!port.isOpen()) {
            m_missedPolls = 0;
            HeadingFailed(RprtIo);
            return;
        }
        if (const auto reported = parse(port.receive())) {
            m_missedPolls = 0;
            HeadingReported(HeadingFromRotatorScale(*reported, stopSide));
        } else if (++m_missedPolls >= MissedPollsUnknown) {
            HeadingFailed(RprtTimeout); // the controller has stopped answering
        }
        port.send(query);
    };
    if (s.CurrentInterface == InterfaceKind::GS232 && s.PollGs232)
        poll(m_ports.gs232, Gs232HeadingQuery, ParseGs232Heading, s.StopGs232);
    else if (s.CurrentInterface == InterfaceKind::EasyComm && s.PollEasyComm)
        poll(m_ports.easyComm, EasyCommHeadingQuery, ParseEasyCommHeading, s.StopEasyComm);
    RefreshInterfaceState(); // a port may have gone (unplugged) meanwhile
}

// ---- other programs ----------------------------------------------------------------------------

int Controller::PointFromClient(double azimuth, const HamlibLink::Reply &later)
{
    if (!std::isfinite(azimuth) || azimuth < 0 || azimuth > 360)
        return RprtInvalid;
    if (azimuth >= 360)
        azimuth = 0;
    if (!DriverFor(m_state.Settings.CurrentInterface))
        return RprtNotAvailable;
    const bool hamlib = m_state.Settings.CurrentInterface == InterfaceKind::Hamlib;
    SetDisplayText(RoundedText(azimuth));
    // Written without the entry's change handler: the command goes out once, here, whatever
    // AUTO shows, and AUTO stays as it is.
    const QString text = FormatGeneral(azimuth, 15, m_sep);
    if (text != m_entry) {
        m_entry = text;
        emit entryTextChanged(m_entry);
    }
    m_state.EntryDrivenClick = true;
    m_dispatch = Dispatch::NotTried;
    if (hamlib)
        m_hamlib.nextReply = later;
    manClicked();
    m_hamlib.nextReply = {};
    switch (m_dispatch) {
    case Dispatch::Sent:
        return hamlib && later ? RprtLater : RprtOk;
    case Dispatch::HeldByGate:
        return RprtOk; // the rotator was sent there already
    case Dispatch::OutsideRange:
    case Dispatch::NotTried:
        return RprtInvalid;
    case Dispatch::Failed:
        break;
    }
    return RprtIo;
}

int Controller::StopFromClient(const HamlibLink::Reply &later)
{
    if (!DriverFor(m_state.Settings.CurrentInterface)) {
        HaltRotator();
        return RprtNotAvailable;
    }
    if (m_state.Settings.CurrentInterface != InterfaceKind::Hamlib) {
        HaltRotator();
        return RprtOk;
    }
    const bool up = m_ports.hamlib && m_ports.hamlib->isReady();
    if (up)
        m_hamlib.nextReply = later;
    HaltRotator();
    m_hamlib.nextReply = {};
    if (!up)
        return RprtIo;
    return later ? RprtLater : RprtOk;
}

bool Controller::ReportsHeading() const
{
    const ControllerSettings &s = m_state.Settings;
    return s.CurrentInterface == InterfaceKind::Hamlib ||
           (s.CurrentInterface == InterfaceKind::GS232 && s.PollGs232) ||
           (s.CurrentInterface == InterfaceKind::EasyComm && s.PollEasyComm);
}

Controller::ClientPositionAnswer Controller::ClientPosition() const
{
    if (m_state.Settings.CurrentInterface == InterfaceKind::None)
        return {std::nullopt, RprtNotAvailable};
    if (ReportsHeading()) {
        if (m_heading)
            return {m_heading, RprtOk};
        return {std::nullopt, m_headingError == RprtOk ? RprtNotAvailable : m_headingError};
    }
    // A serial port that closed by itself since (the device went away): the link is down.
    const InterfaceKind kind = m_state.Settings.CurrentInterface;
    if (m_targetKnown && ((kind == InterfaceKind::GS232 && !m_ports.gs232.isOpen()) ||
                          (kind == InterfaceKind::EasyComm && !m_ports.easyComm.isOpen())))
        return {std::nullopt, RprtIo};
    if (m_targetKnown)
        return {m_headingTarget, RprtOk};
    return {std::nullopt, RprtNotAvailable};
}

void Controller::HaltRotator()
{
    // Where a stopped rotator stands is not known to the interfaces that read nothing back.
    m_targetKnown = false;
    m_arslink.Halt(m_state);
    m_gs232.Halt(m_state);
    m_easyComm.Halt(m_state);
    m_hamlib.Halt(m_state);
    EndIndication();
    RefreshInterfaceState();
}

// ---- pointing controls -------------------------------------------------------------------------

void Controller::autoToggled()
{
    SetAuto(!m_autoDown);
}

void Controller::stopClicked()
{
    SetAuto(false);
    HaltRotator();
}

void Controller::longPathClicked()
{
    const auto a = ParseInt(m_display);
    if (!a)
        return;
    const long long lp = *a >= 180 ? (long long)*a - 180 : (long long)*a + 180;
    SetDisplayText(QString::number(lp));
    SetEntryText(m_display);
}

void Controller::Spin(int step, const char *limit)
{
    if (m_display == QLatin1String(limit))
        return;
    const auto a = ParseInt(m_display);
    if (!a) {
        m_boxes.show(kv::BoxKind::Error,
                     QStringLiteral("'%1' is not a valid integer value").arg(m_display));
        return;
    }
    SetDisplayText(QString::number((long long)*a + step));
    SetEntryText(m_display);
}

void Controller::stepUpClicked()
{
    Spin(+1, "359");
}

void Controller::stepDownClicked()
{
    Spin(-1, "0");
}

// ---- menus and caption -------------------------------------------------------------------------

void Controller::ApplyLanguage(Language language)
{
    m_state.Settings.language = language;
    m_languageApplied = true;
    kv::ProgramTranslator::use(language);
    m_texts = TranslatedTexts();
    emit textsChanged();
    RefreshInterfaceState();
}

void Controller::englishTriggered()
{
    ApplyLanguage(Language::English);
}

void Controller::frenchTriggered()
{
    ApplyLanguage(Language::French);
}

void Controller::setupTriggered()
{
    HaltRotator();
    m_state.LastSentAzimuth = LastSentReset;
    m_ports.gs232.close();
    m_ports.easyComm.close();
    RefreshInterfaceState();
}

void Controller::aboutTriggered()
{
    m_boxes.show(kv::BoxKind::Information, Texts().About);
}

void Controller::UpdateCaption()
{
    QString caption = UpdatedCaption(m_state.Settings, m_caption);
    if (m_state.Settings.CurrentInterface == InterfaceKind::Hamlib &&
        !(m_ports.hamlib && m_ports.hamlib->isReady()))
        caption += QStringLiteral(" / unreachable");
    RefreshInterfaceState();
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(m_caption);
}

void Controller::RequestTest(int azimuth)
{
    m_state.LastSentAzimuth = LastSentReset;
    m_state.TestPending = true;
    SetEntryText(QString::number(azimuth));
}

// ---- end ---------------------------------------------------------------------------------------

void Controller::windowClosed(const WindowPlace &windowPlace)
{
    ControllerSettings &s = m_state.Settings;
    HaltRotator();

    if (s.ParkingInterface != 0) {
        // Parking always goes out: the stop above may have halted the rotator short of the
        // azimuth sent last, so the gate must not hold the parking command back.
        m_state.LastSentAzimuth = LastSentReset;
        m_state.EnteredAzimuth = s.ParkingAzimuth;
        SetEntryText(FormatGeneral(s.ParkingAzimuth, 15, m_sep));
        SetDisplayText(m_entry);
        manClicked();
    }

    if (m_ports.portIo.IsWinNT()) {
        auto release = [this](int lpt, const std::array<std::uint16_t, 3> &table) {
            if (lpt >= 0 && lpt <= 2)
                m_ports.portIo.DisablePorts(table[std::size_t(lpt)], table[std::size_t(lpt)]);
        };
        if (s.CurrentInterface == InterfaceKind::PourSat)
            release(s.LptPourSat, m_state.LptAddressPourSat);
        else if (s.CurrentInterface == InterfaceKind::FODTrack)
            release(s.LptFodTrack, m_state.LptAddressFodTrack);
    }

    if (s.CurrentInterface == InterfaceKind::ARSLINK && s.ParkingInterface != 3)
        m_arslink.Halt(m_state);

    // A port already closed receives nothing; a parked rotator gets no stop after its command.
    auto closeSerial = [](SerialPort &port, bool sendStop, const QByteArray &stop) {
        if (port.isOpen() && sendStop)
            port.sendStop(stop);
        port.close();
    };
    if (s.CurrentInterface == InterfaceKind::GS232)
        closeSerial(m_ports.gs232, s.ParkingInterface != 4, Gs232StopCommand);
    if (s.CurrentInterface == InterfaceKind::EasyComm)
        closeSerial(m_ports.easyComm, s.ParkingInterface != 5, EasyCommFullStopCommand);

    if (m_state.FeedLinkOpen && feed.closeLink)
        feed.closeLink();
    if (feed.setLinkRetryEnabled)
        feed.setLinkRetryEnabled(false);
    m_timerHeading.stop();

    s.Place = windowPlace;
    SaveSettings();
}

void Controller::SaveSettings()
{
    if (m_settingsRefused)
        return;
    // Keys edited in the file while the program ran, and not changed here since the start,
    // keep the file's value.
    const SettingsMerge merge = MergeSettingsForSave(m_settingsAtStart, m_state.Settings,
                                                     SettingsFileBytes(m_settingsDir), m_sep);
    if (!merge.keptKeys.isEmpty()) {
        ReadSettings(merge.bytes, m_state.Settings, m_sep);
        ShowStatus(Texts().SettingsKeptOnDisk.arg(merge.keptKeys.join(QStringLiteral(", "))));
    }
    if (kv::replaceFileAtomically(m_settingsDir, SettingsTempFileName, SettingsFileName,
                                  merge.bytes)
            .ok) {
        m_settingsAtStart = m_state.Settings;
        return;
    }
    if (m_endingBySignal)
        kv::reportUnwrittenSettings(ApplicationTitle,
                                    QDir(m_settingsDir).filePath(SettingsFileName), QString());
    else
        m_boxes.show(kv::BoxKind::Error, Texts().SettingsWriteError);
}

bool Controller::CheckSettingsFolder()
{
    if (kv::settingsFolderWritable(m_settingsDir))
        return true;
    const QString text = Texts().SettingsNotWritable.arg(QDir::toNativeSeparators(m_settingsDir));
    ShowStatus(text);
    m_boxes.show(kv::BoxKind::Warning, text);
    return false;
}

} // namespace rotovia

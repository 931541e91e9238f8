// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/controller.h"

#include "rotator/core/driver_registry.h"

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
    if (portChosen && s.ParkingInterface == ParkingNumber(s.CurrentInterface))
        caption += QStringLiteral(" / Parking=") + RoundedText(s.ParkingAzimuth) + QChar(0x00B0);
    return caption;
}

Controller::Controller(RotoviaState &state, RotatorPorts ports, kv::Beeper &beeper,
                       kv::MessageBoxes &boxes, QString settingsDir, QChar decimalSeparator,
                       QObject *parent)
    : QObject(parent), m_state(state), m_ports(ports), m_beeper(beeper), m_boxes(boxes),
      m_settingsDir(std::move(settingsDir)), m_sep(decimalSeparator)
{
    kv::ProgramTranslator::use(Language::English); // Rotovia starts in English
    const DriverParts parts{m_state, m_ports, m_beeper, m_boxes};
    for (const InterfaceEntry &entry : Interfaces())
        m_drivers.push_back(entry.make(parts));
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
    connect(&m_timerKeep, &QTimer::timeout, this, &Controller::keepSettingsTick);
}

// ---- start -------------------------------------------------------------------------------------

void Controller::startUp()
{
    for (int n = 1; n <= 3; ++n) {
        const std::uint16_t address = m_ports.portIo.GetLPTPortAddress(n);
        for (const InterfaceEntry &entry : Interfaces())
            if (const auto table = entry.caps.fields.lptAddresses)
                (m_state.*table)[std::size_t(n - 1)] = address;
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
    for (const auto &driver : m_drivers)
        driver->ApplyPortSettings(s, PortSettingsMoment::Read);
    if (read.languageRead)
        ApplyLanguage(s.language);
    // AUTO as it was left; nothing goes out until an azimuth comes.
    SetAuto(s.AutoDown);
    if (!read.error.isEmpty())
        m_boxes.show(kv::BoxKind::Error, read.error);
}

void Controller::windowActivated()
{
    for (const auto &driver : m_drivers)
        driver->ApplyPortSettings(m_state.Settings, PortSettingsMoment::Activation);
    FollowInterface();
    UpdateCaption();
    if (!m_state.FeedLinkOpen && feed.tryLink)
        feed.tryLink();
}

// ---- controls ----------------------------------------------------------------------------------

void Controller::SetEntryText(const QString &text)
{
    // Only a real change goes on to handleEntryChange, which may send a command. This also ends
    // the loop when a listener writes the same text back.
    if (text == m_entry)
        return;
    // Stored before the signal and the handler, since manClicked reads m_entry and not the
    // argument.
    m_entry = text;
    emit entryTextChanged(m_entry);
    handleEntryChange();
}

void Controller::SetDisplayText(const QString &text)
{
    m_displayChosen = true;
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
    m_state.Settings.AutoDown = down; // remembered for the next start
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
    // In AUTO each entry change is sent at once. A pending test is sent too, even with AUTO off.
    if (m_autoDown || m_state.TestPending) {
        if (m_state.TestPending) {
            // Used up before manClicked runs, so one request gives one test and a nested entry
            // change is not taken for another.
            m_state.TestPending = false;
            SetDisplayText(m_entry);
        }
        // Keeps manClicked from releasing AUTO, as a press of MAN would.
        m_state.EntryDrivenClick = true;
        manClicked();
    } else {
        m_state.EntryDrivenClick = false;
    }
}

RotatorDriver *Controller::DriverFor(InterfaceKind kind) const
{
    const int k = int(kind);
    return k >= 0 && k < int(m_drivers.size()) ? m_drivers[std::size_t(k)].get() : nullptr;
}

const DriverCaps *Controller::CurrentCaps() const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    return driver ? &driver->Caps() : nullptr;
}

SerialChannel *Controller::ChannelOf(InterfaceKind kind)
{
    RotatorDriver *driver = DriverFor(kind);
    return driver ? driver->Channel() : nullptr;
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
    SendEntered(CommandSource::Operator);
}

void Controller::SendEntered(CommandSource source)
{
    RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (!driver) {
        m_beeper.beep();
        return;
    }
    if (m_state.EnteredAzimuth < 0 || m_state.EnteredAzimuth >= 360) {
        m_beeper.beep();
        return;
    }
    Dispatch(*driver, m_state.EnteredAzimuth, {}, source);
}

void Controller::feedReceived(std::optional<long double> degrees, const QString &text)
{
    // As if the text were written into the entry: it goes out when AUTO is down or a test of
    // the setup window waits, else MAN sends it later.
    SetDisplayText(text);
    if (text == m_entry)
        return;
    m_entry = text;
    emit entryTextChanged(m_entry);
    if (!m_autoDown && !m_state.TestPending) {
        m_state.EntryDrivenClick = false;
        return;
    }
    if (m_state.TestPending) {
        m_state.TestPending = false;
        SetDisplayText(m_entry);
    }
    m_state.EntryDrivenClick = true;
    if (m_entry.isEmpty())
        return;
    if (!degrees) {
        // Not a number: the entry empties, as MAN empties it.
        SetEntryText(QString());
        m_state.EnteredAzimuth = -1;
        m_beeper.beep();
        return;
    }
    m_state.EnteredAzimuth = *degrees;
    SendEntered(CommandSource::Feed);
}

long double Controller::ShorterTurn(const RotatorDriver &driver, long double azimuth) const
{
    const std::optional<AngleRange> range = driver.DeviceRange();
    if (!range || driver.Caps().azimuthFromDevice)
        return azimuth; // 0..360 only, or rotctld, which picks the turn itself
    // Where the antenna is (read back), else where it was sent.
    std::optional<double> from = m_heading;
    if (!from && m_targetKnown)
        from = m_headingTarget;
    long double best = azimuth;
    bool found = false;
    for (const long double c : {azimuth, azimuth + 360, azimuth - 360}) {
        if (c < range->min || c > range->max)
            continue;
        if (!found || (from && std::fabs(double(c) - *from) < std::fabs(double(best) - *from)))
            best = c;
        found = true;
    }
    return best;
}

double Controller::BidirectionalChoice(double azimuth) const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    std::optional<double> from = m_heading;
    if (!from && m_targetKnown)
        from = m_headingTarget;
    if (!driver || !from)
        return azimuth;
    const AngleRange range = CommandRange().value_or(AngleRange{0, 360});
    double best = azimuth, bestTravel = 1e9;
    for (double c : {azimuth, std::fmod(azimuth + 180, 360.0)}) {
        // The turn the rotator takes for c: the nearest inside the range.
        double travel = 1e9;
        for (const double t : {c, c + 360, c - 360})
            if (t >= range.min && t <= range.max)
                travel = std::min(travel, std::fabs(t - *from));
        if (travel < bestTravel) {
            bestTravel = travel;
            best = c;
        }
    }
    return best;
}

CommandResult Controller::Dispatch(RotatorDriver &driver, long double azimuth,
                                   const LaterReply &later, CommandSource source)
{
    // A 0..360 azimuth of the operator, Kartovia or a logger takes the shorter way that stays
    // inside the rotator's range; a client's extended azimuth (P 400) is taken as it is.
    if (source != CommandSource::Server && azimuth >= 0 && azimuth <= 360)
        azimuth = ShorterTurn(driver, azimuth);
    m_state.CommandAzimuth = azimuth;
    // A command that could not go out (no port, port absent, open failed) does not count for the
    // minimum-delta gate: the same azimuth is sent once the port is back.
    const long double lastSent = m_state.LastSentAzimuth;
    // A test of the setup window is the operator's own action too (it comes through the entry).
    m_state.OperatorCommand = source == CommandSource::Operator;
    m_lastResult = driver.Send(m_state, later);
    m_state.OperatorCommand = true;
    if (m_lastResult.value)
        m_state.interfaceStatusLabel = *m_lastResult.value;
    if (!m_lastResult.notice.isEmpty()) {
        // Said once in the status line, however many commands fail the same way.
        ShowStatus(m_lastResult.notice);
        m_statusIsNotice = true;
    } else if (m_statusIsNotice && m_lastResult.sent()) {
        ShowStatus(QString());
    }
    if (!m_lastResult.sent()) {
        m_state.LastSentAzimuth = lastSent;
        return m_lastResult;
    }
    m_headingTarget = double(azimuth);
    m_targetKnown = true;
    EmitHeadingIfChanged(); // the azimuth sent, where nothing is read back
    m_lastInterface = m_state.Settings.CurrentInterface; // what is known belongs to this one
    StartIndication();
    RefreshInterfaceState();
    return m_lastResult;
}

void Controller::StartIndication()
{
    // A running timer is not restarted: further commands do not prolong the blinking.
    if (!m_timerBlink.isActive())
        m_timerBlink.start();
    // When the period has already elapsed, the lamp is waiting for the antenna itself. A further
    // command then only moves the target it waits for.
    if (!m_timerTrackOK.isActive() && !m_trackOkElapsed)
        m_timerTrackOK.start();
    SetLamp(true);
}

void Controller::EndIndication()
{
    m_timerBlink.stop();
    m_timerTrackOK.stop();
    // Left set, this would keep StartIndication from timing the next command.
    m_trackOkElapsed = false;
    SetLamp(false);
}

void Controller::blinkTick()
{
    SetLamp(!m_lampOn);
}

void Controller::indicationElapsed()
{
    // Without a heading, the elapsed time alone ends the blinking. With one still off target,
    // HeadingReported ends it on arrival, or HeadingFailed when the heading is lost.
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
    // Gives the shorter way round the circle. For heading 359 and target 1: 358 + 540 = 898, the
    // remainder by 360 is 178, less 180 is -2, so the distance is 2 and not 358.
    const double d = std::fabs(std::fmod(heading - target + 540.0, 360.0) - 180.0);
    return d <= HeadingToleranceDeg;
}

void Controller::FollowInterface()
{
    const InterfaceKind now = m_state.Settings.CurrentInterface;
    // manClicked and HeadingReported also set m_lastInterface, so what was already learned on the
    // new interface is not thrown away here.
    if (now == m_lastInterface)
        return;
    // Another interface: what the old one read back or was sent says nothing now.
    m_lastInterface = now;
    m_targetKnown = false;
    m_missedPolls = 0;
    // Drops the heading, and ends the lamp if it was waiting for one.
    HeadingFailed(RprtNotAvailable);
}

void Controller::HeadingFailed(int code)
{
    m_headingError = code;
    m_heading.reset();
    EmitHeadingIfChanged();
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
    const RotatorDriver *current = DriverFor(m_state.Settings.CurrentInterface);
    const std::optional<AngleRange> own = current ? current->DeviceRange() : std::nullopt;
    if (heading && !(own && *heading >= own->min && *heading <= own->max)) {
        // Folded into 0..360 unless the rotator's own range holds it (400 on a 450° rotator).
        double az = std::fmod(*heading, 360.0);
        if (az < 0)
            az += 360;
        heading = az;
    }
    m_heading = heading;
    EmitHeadingIfChanged();
    if (m_trackOkElapsed && (!m_heading || withinTolerance(*m_heading, m_headingTarget)))
        EndIndication();
}

QString Controller::HeadingText() const
{
    std::optional<double> shown = m_heading;
    if (!ReportsHeading())
        shown = m_targetKnown ? std::optional(m_headingTarget) : std::nullopt; // the azimuth sent
    if (!shown)
        return QStringLiteral("---");
    // The display shows the direction 0..359 (an extended 400 or -10 reads 40 or 350).
    const long long n = kv::roundHalfEvenToInt((long double)*shown);
    return QString::number(((n % 360) + 360) % 360);
}

void Controller::EmitHeadingIfChanged()
{
    const QString now = HeadingText();
    if (now == m_shownHeading)
        return;
    m_shownHeading = now;
    emit headingChanged(now);
}

QString Controller::HeadingCaption() const
{
    // "Sent" once an interface is chosen that reads nothing back.
    return !CurrentCaps() || ReportsHeading() ? Texts().HeadingCaption : Texts().SentCaption;
}

std::optional<qint64> Controller::HeadingAgeMs() const
{
    if (!m_heading || !m_headingRead.isValid())
        return std::nullopt;
    return m_headingRead.elapsed();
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
    RotatorDriver *driver = DriverFor(s.CurrentInterface);
    if (!driver)
        return t.NoInterface;
    const DriverCaps &caps = driver->Caps();
    const QString name = QString::fromLatin1(caps.name);
    switch (caps.connection) {
    case Connection::ParallelPort:
        return lpt(name, s.*caps.fields.port);
    case Connection::SerialPort: {
        const QString line = serial(name, s.*caps.fields.port, driver->Channel()->Port());
        if (const auto age = HeadingAgeMs(); age && ReportsHeading())
            return t.ReadAgo.arg(line).arg(double(*age) / 1000.0, 0, 'f', 0);
        return line;
    }
    case Connection::Program:
        return name + QStringLiteral(": ARSWIN");
    case Connection::Network: {
        const QString server = QStringLiteral("%1:%2").arg(s.HamlibHost).arg(s.HamlibPort);
        const bool up = !driver->LinkDown();
        return (up ? t.LinkConnected : t.LinkUnreachable).arg(name, server);
    }
    }
    return t.NoInterface;
}

void Controller::RefreshInterfaceState()
{
    const QString now = InterfaceState();
    // Cheap to call after anything that may open or close a port, and at each poll, because only a
    // change is passed on.
    if (now == m_interfaceState)
        return;
    m_interfaceState = now;
    emit interfaceStateChanged(now);
}

void Controller::ShowStatus(const QString &text)
{
    m_statusIsNotice = false;
    if (text == m_status)
        return;
    m_status = text;
    emit statusChanged(m_status);
}

void Controller::HamlibCommandFailed(int code)
{
    // The azimuth did not take effect, so the gate must let the same one through when it is tried
    // again.
    m_state.LastSentAzimuth = LastSentReset;
    EndIndication();
    ShowStatus(QStringLiteral("Hamlib: RPRT %1").arg(code));
}

void Controller::HamlibConnectionChanged(bool connected)
{
    // With another interface in use, the loss of the Hamlib link must not wipe that one's heading.
    if (!connected && m_state.Settings.CurrentInterface == InterfaceKind::Hamlib)
        HeadingReported(std::nullopt);
    // Clears only Hamlib's own messages; a note about the settings stays.
    if (connected && m_status.startsWith(QLatin1String("Hamlib")))
        ShowStatus(QString());
    UpdateCaption();
}

void Controller::headingPollTick()
{
    RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (driver && driver->Caps().feedback == PositionFeedback::WhenPolled &&
        driver->ReportsHeading(m_state.Settings)) {
        const HeadingPoll poll = driver->PollHeading(m_state);
        switch (poll.outcome) {
        case HeadingPoll::Outcome::NotPolled:
            break;
        case HeadingPoll::Outcome::PortClosed:
            m_missedPolls = 0;
            HeadingFailed(RprtIo);
            break;
        case HeadingPoll::Outcome::Reported:
            m_missedPolls = 0;
            m_headingRead.start();
            m_elevation = poll.elevation;
            HeadingReported(poll.heading);
            if (m_statusIsNotice && m_status.contains(QLatin1String("?>")))
                ShowStatus(QString());
            break;
        case HeadingPoll::Outcome::NoAnswer:
            // Stale: no answer for StaleAfterMs (or as many queries), the heading is unknown.
            if (++m_missedPolls >= MissedPollsUnknown ||
                (m_heading && m_headingRead.isValid() && m_headingRead.elapsed() >= StaleAfterMs))
                HeadingFailed(RprtTimeout); // the controller has stopped answering
            break;
        case HeadingPoll::Outcome::Refused:
            m_missedPolls = 0;
            HeadingFailed(RprtProtocol);
            ShowStatus(Texts().ControllerRefused.arg(QString::fromLatin1(driver->Caps().name),
                                                     QStringLiteral("?>")));
            m_statusIsNotice = true;
            break;
        }
    }
    RefreshInterfaceState(); // a port may have gone (unplugged) meanwhile
}

// ---- other programs ----------------------------------------------------------------------------

int Controller::ClientCode(const CommandResult &result)
{
    switch (result.outcome) {
    case CommandResult::Outcome::Sent:
        return result.answerLater ? RprtLater : RprtOk;
    case CommandResult::Outcome::HeldByGate:
        return RprtOk; // the rotator was sent there already
    case CommandResult::Outcome::Refused:
    case CommandResult::Outcome::Failed:
        break;
    }
    return result.code;
}

CommandResult Controller::commandAzimuth(double azimuth, CommandSource source,
                                         const LaterReply &later)
{
    RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    // The rotator's own range where it reports one (a 450° rotator takes 400), else 0..360.
    const std::optional<AngleRange> own = driver ? driver->DeviceRange() : std::nullopt;
    const auto inside = [azimuth](double min, double max) {
        return azimuth >= min && azimuth <= max;
    };
    if (!std::isfinite(azimuth) || !(inside(0, 360) || (own && inside(own->min, own->max))))
        return CommandResult::Refused(RprtInvalid, QStringLiteral("azimuth outside the range"));
    if (!driver)
        return CommandResult::Refused(RprtNotAvailable, QStringLiteral("no interface chosen"));
    // An interface that takes true azimuths 0..360 only: 360 is north.
    if (!own && azimuth >= 360)
        azimuth = 0;
    SetDisplayText(RoundedText(azimuth));
    // Written without the entry's change handler: the command goes out once, here, whatever
    // AUTO shows, and AUTO stays as it is (a later MAN does not release it either). The entry
    // shows the number; the number itself goes out.
    const QString text = FormatGeneral(azimuth, 15, m_sep);
    if (text != m_entry) {
        m_entry = text;
        emit entryTextChanged(m_entry);
    }
    m_state.EntryDrivenClick = true;
    m_state.EnteredAzimuth = azimuth;
    return Dispatch(*driver, azimuth, later, source);
}

CommandResult Controller::commandPosition(double azimuth, double elevation, CommandSource source,
                                          const LaterReply &later)
{
    const std::optional<AngleRange> range = ElevationRange();
    if (!range) {
        if (elevation != 0)
            return CommandResult::Refused(RprtInvalid, QStringLiteral("no elevation rotator"));
        return commandAzimuth(azimuth, source, later);
    }
    if (!std::isfinite(elevation) || elevation < range->min || elevation > range->max)
        return CommandResult::Refused(RprtInvalid, QStringLiteral("elevation outside the range"));
    m_state.CommandElevation = elevation;
    CommandResult result = commandAzimuth(azimuth, source, later);
    m_state.CommandElevation.reset();
    return result;
}

std::optional<AngleRange> Controller::ElevationRange() const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    return driver ? driver->ElevationRange() : std::nullopt;
}

int Controller::StopFromClient(const LaterReply &later)
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    const CommandResult result = HaltRotator(later);
    if (!driver)
        return RprtNotAvailable;
    // Only an interface that confirms its commands can tell how the stop went.
    if (!driver->Caps().confirmsCommands)
        return RprtOk;
    return ClientCode(result);
}

int Controller::ParkFromClient(const LaterReply &later)
{
    if (const DriverCaps *caps = CurrentCaps(); caps && !caps->park)
        return RprtNotAvailable;
    return PointFromClient(double(m_state.Settings.ParkingAzimuth), later);
}

bool Controller::ReportsHeading() const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    return driver && driver->ReportsHeading(m_state.Settings);
}

std::optional<AngleRange> Controller::CommandRange() const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (!driver)
        return std::nullopt;
    if (const auto own = driver->DeviceRange())
        return own;
    return driver->Caps().azimuth;
}

Controller::ClientPositionAnswer Controller::ClientPosition() const
{
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (!driver)
        return {std::nullopt, RprtNotAvailable, std::nullopt};
    if (ReportsHeading()) {
        if (m_heading)
            return {m_heading, RprtOk, ElevationRange() ? m_elevation : std::nullopt};
        return {std::nullopt, m_headingError == RprtOk ? RprtNotAvailable : m_headingError,
                std::nullopt};
    }
    // Nothing is read back: where the antenna points is not known, whatever was sent.
    return {std::nullopt, RprtNotAvailable, std::nullopt};
}

CommandResult Controller::HaltRotator(const LaterReply &later)
{
    // Where a stopped rotator stands is not known to the interfaces that read nothing back.
    m_targetKnown = false;
    EmitHeadingIfChanged();
    // The next command goes out even when it repeats the last one: the rotator stopped short.
    m_state.LastSentAzimuth = LastSentReset;
    const RotatorDriver *current = DriverFor(m_state.Settings.CurrentInterface);
    CommandResult result =
        CommandResult::Refused(RprtNotAvailable, QStringLiteral("no interface chosen"));
    for (const auto &driver : m_drivers) {
        if (!driver->Caps().stop)
            continue;
        const bool chosen = driver.get() == current;
        const CommandResult r = driver->Halt(m_state, chosen ? later : LaterReply());
        if (chosen)
            result = r;
    }
    if (current && !current->Caps().stop)
        result = CommandResult::Refused(RprtNotAvailable, QStringLiteral("no stop command"));
    EndIndication();
    RefreshInterfaceState();
    return result;
}

CommandResult Controller::HaltInterface(InterfaceKind kind)
{
    RotatorDriver *driver = DriverFor(kind);
    if (!driver)
        return CommandResult::Refused(RprtNotAvailable, QStringLiteral("no such interface"));
    return driver->Halt(m_state, {});
}

// ---- pointing controls -------------------------------------------------------------------------

void Controller::autoToggled()
{
    SetAuto(!m_autoDown);
    if (m_autoDown)
        SendDisplayed();
}

void Controller::SendDisplayed()
{
    if (!m_displayChosen)
        return; // the start's "0" is no azimuth anyone chose
    if (m_entry != m_display) {
        m_entry = m_display;
        emit entryTextChanged(m_entry);
    }
    m_state.EntryDrivenClick = true; // AUTO stays down
    manClicked();
}

void Controller::stopClicked()
{
    // AUTO goes first, so that the next entry change does not set the rotator moving again.
    SetAuto(false);
    HaltRotator();
}

void Controller::longPathClicked()
{
    const auto a = ParseInt(m_display);
    if (!a)
        return;
    // The opposite direction, kept within 0 to 359: 200 gives 20, 90 gives 270 and 180 gives 0.
    const long long lp = *a >= 180 ? (long long)*a - 180 : (long long)*a + 180;
    SetDisplayText(QString::number(lp));
    SetEntryText(m_display);
}

void Controller::Spin(int step, const char *limit)
{
    // At the limit the step is dropped and does not wrap: up from 359 stays at 359.
    if (m_display == QLatin1String(limit))
        return;
    const auto a = ParseInt(m_display);
    if (!a) {
        m_boxes.show(kv::BoxKind::Error,
                     QStringLiteral("'%1' is not a valid integer value").arg(m_display));
        return;
    }
    SetDisplayText(QString::number((long long)*a + step));
    // In AUTO this sends the new azimuth at once; otherwise it waits in the entry for MAN.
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
    for (const auto &driver : m_drivers)
        driver->ReleasePort();
    RefreshInterfaceState();
}

void Controller::aboutTriggered()
{
    m_boxes.show(kv::BoxKind::Information, Texts().About);
}

void Controller::UpdateCaption()
{
    QString caption = UpdatedCaption(m_state.Settings, m_caption);
    const RotatorDriver *driver = DriverFor(m_state.Settings.CurrentInterface);
    if (driver && driver->Caps().connection == Connection::Network && driver->LinkDown())
        caption += QStringLiteral(" / unreachable");
    RefreshInterfaceState();
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(m_caption);
}

void Controller::RequestTest(int azimuth)
{
    // A test must go out even for the azimuth sent last.
    m_state.LastSentAzimuth = LastSentReset;
    // Set before the entry, because handleEntryChange runs inside SetEntryText and looks at it.
    m_state.TestPending = true;
    SetEntryText(QString::number(azimuth));
}

// ---- end ---------------------------------------------------------------------------------------

void Controller::windowClosed(const WindowPlace &windowPlace)
{
    ControllerSettings &s = m_state.Settings;
    HaltRotator();

    const DriverCaps *caps = CurrentCaps();
    if (s.ParkingInterface != ParkingOff && (!caps || caps->park)) {
        // Parking always goes out: the stop above may have halted the rotator short of the
        // azimuth sent last, so the gate must not hold the parking command back.
        m_state.LastSentAzimuth = LastSentReset;
        m_state.EnteredAzimuth = s.ParkingAzimuth;
        SetEntryText(FormatGeneral(s.ParkingAzimuth, 15, m_sep));
        SetDisplayText(m_entry);
        manClicked();
    }

    // What the chosen interface still needs: a stop or its closing command (none after its
    // parking command), the port let go.
    if (RotatorDriver *driver = DriverFor(s.CurrentInterface))
        driver->Finish(m_state, s.ParkingInterface == ParkingNumber(s.CurrentInterface));

    if (m_state.FeedLinkOpen && feed.closeLink)
        feed.closeLink();
    if (feed.setLinkRetryEnabled)
        feed.setLinkRetryEnabled(false);
    m_timerHeading.stop();
    m_timerKeep.stop();

    s.Place = windowPlace;
    SaveSettings();
}

void Controller::KeepSettingsOnDisk(int intervalMs)
{
    if (m_settingsRefused)
        return; // never written over
    m_keptBytes = SettingsFileBytes(m_settingsDir).value_or(QByteArray());
    m_timerKeep.setInterval(intervalMs);
    m_timerKeep.start();
}

void Controller::keepSettingsTick()
{
    if (m_settingsRefused)
        return;
    if (windowPlaceNow)
        m_state.Settings.Place = windowPlaceNow();
    if (WriteSettings(m_state.Settings, m_sep) == m_keptBytes)
        return;
    const SettingsMerge merge = MergeSettingsForSave(m_settingsAtStart, m_state.Settings,
                                                     SettingsFileBytes(m_settingsDir), m_sep);
    if (!merge.keptKeys.isEmpty()) {
        ReadSettings(merge.bytes, m_state.Settings, m_sep);
        ShowStatus(Texts().SettingsKeptOnDisk.arg(merge.keptKeys.join(QStringLiteral(", "))));
    }
    // Tried once per change: a folder that cannot take the file is not asked every second.
    m_keptBytes = WriteSettings(m_state.Settings, m_sep);
    if (kv::replaceFileAtomically(m_settingsDir, SettingsTempFileName, SettingsFileName,
                                  merge.bytes)
            .ok)
        m_settingsAtStart = m_state.Settings;
    else
        ShowStatus(Texts().SettingsWriteError);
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
        m_keptBytes = WriteSettings(m_state.Settings, m_sep);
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
    // The status line keeps the warning in view after the box is closed.
    ShowStatus(text);
    m_boxes.show(kv::BoxKind::Warning, text);
    return false;
}

} // namespace rotovia

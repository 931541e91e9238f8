// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/serial_channel.h"

#include "rotator/core/heading_poll.h"
#include "rotator/core/texts.h"

#include "common/rounding.h"

namespace rotovia
{

void SerialChannel::SelectCom(int comIndex)
{
    if (comIndex >= 0 && comIndex < ComPortCount)
        m_port.setDevice(m_state.Settings.ComDevice[std::size_t(comIndex)]);
}

bool SerialChannel::OpenCom(int comIndex)
{
    if (comIndex < 0 || comIndex >= ComPortCount)
        return false;
    SelectCom(comIndex);
    const QString device = m_port.device();
    if (m_port.open()) {
        m_permissionTold.remove(device);
        return true;
    }
    // Only the operator's own action gets a box; another program's command is answered at once.
    if (m_port.lastOpenError() == SerialOpenError::PermissionDenied && m_state.OperatorCommand &&
        !m_permissionTold.contains(device)) {
        m_permissionTold.insert(device);
        m_boxes.show(kv::BoxKind::Warning,
                     TextsFor(m_state.Settings.language).NoSerialPermission.arg(device));
    }
    return false;
}

CommandResult SerialChannel::SendPoint(RotoviaState &state, int minDelta, int stopSide,
                                       int comIndex, kv::Beeper &beeper,
                                       const std::function<QByteArray(long double)> &command)
{
    if (!PassesMinDelta(state, minDelta))
        return CommandResult::HeldByGate();
    ApplyEndStop(state, stopSide);
    if (!m_port.isOpen() && !OpenCom(comIndex)) {
        if (state.OperatorCommand)
            beeper.beep();
        return CommandResult::Failed(RprtIo, comIndex < 0 || comIndex >= ComPortCount
                                                 ? QStringLiteral("no COM port chosen")
                                                 : QStringLiteral("the port did not open"));
    }
    const int n = int(kv::roundHalfEvenToInt(state.CommandAzimuth));
    const QString value = QString::fromLatin1(Ddd(n));
    m_port.sendPoint(command(state.CommandAzimuth));
    if (!m_port.isOpen()) {
        // The device failed on this very command (unplugged): it did not go out.
        beeper.beep();
        return CommandResult::Failed(RprtIo, QStringLiteral("the port failed"), value);
    }
    return CommandResult::Sent(value);
}

QString SerialChannel::OpenFailureNotice(const QString &name) const
{
    const RotoviaTexts t = TextsFor(m_state.Settings.language);
    const QString device = m_port.device();
    if (m_port.lastOpenError() == SerialOpenError::Busy && !m_port.lockHolder().isEmpty())
        return t.PortLocked.arg(name, device, m_port.lockHolder());
    return t.PortNotOpened.arg(name, device);
}

CommandResult SerialChannel::Halt(const QByteArray &stopCommand)
{
    if (!m_port.isOpen())
        return CommandResult::Refused(RprtOk, QStringLiteral("the port is closed"));
    m_port.sendStop(stopCommand);
    m_port.close();
    return CommandResult::Sent(QString::fromLatin1(stopCommand).trimmed());
}

CommandResult SerialDriver::Send(RotoviaState &state, const LaterReply &)
{
    const ControllerSettings &s = state.Settings;
    const SettingFields &f = Caps().fields;
    CommandResult result = m_channel.SendPoint(
        state, s.*f.minDelta, s.*f.endStop, s.*f.port, m_beeper,
        [this, &s, &state](long double azimuth) {
            return PointBytes(s, azimuth,
                              ElevationRange() ? state.CommandElevation.value_or(0) : 0);
        });
    if (result.outcome == CommandResult::Outcome::Failed && s.*f.port >= 0 &&
        s.*f.port < ComPortCount)
        result.notice = m_channel.OpenFailureNotice(QString::fromLatin1(Caps().name));
    return result;
}

QByteArray SerialDriver::PointBytes(const ControllerSettings &, long double azimuth,
                                    long double) const
{
    return m_protocol.pointCommand(int(kv::roundHalfEvenToInt(azimuth)));
}

CommandResult SerialDriver::Halt(RotoviaState &state, const LaterReply &)
{
    // A polled controller keeps its port: the heading is read on after the stop.
    if (ReportsHeading(state.Settings) && m_channel.Port().isOpen()) {
        m_channel.Port().sendStop(StopBytes(state.Settings));
        return CommandResult::Sent(QString::fromLatin1(StopBytes(state.Settings)).trimmed());
    }
    return m_channel.Halt(StopBytes(state.Settings));
}

void SerialDriver::Finish(RotoviaState &, bool parked)
{
    // A port already closed receives nothing; a parked rotator gets no stop after its command.
    SerialPort &port = m_channel.Port();
    if (port.isOpen() && !parked)
        port.sendStop(ClosingBytes(m_state.Settings));
    port.close();
}

void SerialDriver::ApplyPortSettings(const ControllerSettings &s, PortSettingsMoment moment)
{
    const int com = s.*Caps().fields.port;
    const int baud = s.*Caps().fields.baudIndex;
    if (moment == PortSettingsMoment::Read) {
        if (com != -1)
            m_channel.SelectCom(com);
        if (baud >= 0 && baud < int(BaudTable.size()))
            m_channel.Port().setSpeedCode(baud);
        return;
    }
    if (baud != -1)
        m_channel.Port().setSpeedCode(baud);
    if (com != -1)
        m_channel.SelectCom(com);
}

HeadingPoll SerialDriver::PollHeading(RotoviaState &state)
{
    SerialPort &port = m_channel.Port();
    const QByteArray query = QueryBytes(state.Settings);
    if (query.isEmpty())
        return {HeadingPoll::Outcome::NotPolled};
    if (!port.isOpen()) {
        // Polling keeps the port open: before the first command and after a stop too. What
        // came before it closed says nothing now.
        const bool operatorBefore = state.OperatorCommand;
        state.OperatorCommand = false; // no box for a poll
        const bool opened = m_channel.OpenCom(state.Settings.*Caps().fields.port);
        state.OperatorCommand = operatorBefore;
        if (!opened)
            return {HeadingPoll::Outcome::PortClosed};
        port.receive();
        port.send(query);
        return {HeadingPoll::Outcome::NoAnswer};
    }
    HeadingPoll poll{HeadingPoll::Outcome::NoAnswer};
    const QByteArray received = port.receive();
    if (received.contains("?>"))
        poll = {HeadingPoll::Outcome::Refused};
    else if (const auto reported = m_protocol.parseHeading(received))
        poll = {HeadingPoll::Outcome::Reported,
                RangeMax(state.Settings) > 360 // the overlap's extended reading, as it came
                    ? *reported
                    : HeadingFromRotatorScale(*reported, state.Settings.*Caps().fields.endStop),
                ElevationRange() ? ParseReportedElevation(received) : std::nullopt};
    port.send(query);
    return poll;
}

QByteArray Ddd(int n)
{
    QByteArray d = QByteArray::number(n);
    if (n >= 0 && n < 10)
        return "00" + d;
    if (n >= 10 && n < 100)
        return "0" + d;
    return d;
}

} // namespace rotovia

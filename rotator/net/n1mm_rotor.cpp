// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/n1mm_rotor.h"

#include "rotator/net/rotctl_protocol.h"

#include <QNetworkDatagram>

#include <cmath>

namespace rotovia
{

namespace
{

// The text between <tag> and </tag> at the first <tag> of `xml` from `from`; nullopt when the
// element is missing or not closed. No nesting is needed for these messages.
std::optional<QByteArray> element(const QByteArray &xml, const char *tag, qsizetype from = 0)
{
    const QByteArray open = QByteArray("<") + tag + '>';
    const QByteArray close = QByteArray("</") + tag + '>';
    const qsizetype a = xml.indexOf(open, from);
    if (a < 0)
        return std::nullopt;
    const qsizetype b = xml.indexOf(close, a + open.size());
    if (b < 0)
        return std::nullopt;
    return xml.mid(a + open.size(), b - a - open.size());
}

// A rotor name kept short and printable.
QString cleanName(const QByteArray &raw)
{
    // The limit of 64 applies to the raw bytes, before unprintable ones are dropped, so the result
    // can be shorter.
    QString name;
    for (const char c : raw.trimmed().left(64))
        if (c >= 0x20 && c < 0x7f)
            name += QLatin1Char(c);
    return name;
}

double normalised(double az)
{
    // fmod keeps the sign: -450 gives -90, then 270.
    az = std::fmod(az, 360.0);
    return az < 0 ? az + 360 : az;
}

} // namespace

std::optional<N1mmRotorCommand> ParseN1mmRotor(const QByteArray &datagram)
{
    if (datagram.size() > N1mmMaxDatagram)
        return std::nullopt;
    const auto body = element(datagram, "N1MMRotor");
    if (!body)
        return std::nullopt;
    N1mmRotorCommand cmd;
    if (const auto stop = element(*body, "stop")) {
        cmd.kind = N1mmRotorCommand::Kind::Stop;
        // Either <stop>name</stop> or <stop><rotor>name</rotor>...</stop>.
        const auto rotor = element(*stop, "rotor");
        cmd.rotor = cleanName(rotor ? *rotor : *stop);
        return cmd;
    }
    const auto goazi = element(*body, "goazi");
    if (!goazi)
        return std::nullopt;
    const auto az = kv::parseHamlibNumber(*goazi);
    if (!az || *az < -360 || *az > 720)
        return std::nullopt;
    double offset = 0;
    if (const auto o = element(*body, "offset")) {
        const auto v = kv::parseHamlibNumber(*o);
        if (!v || std::fabs(*v) > 360)
            return std::nullopt;
        offset = *v;
    }
    double target = normalised(*az - offset);
    if (const auto bi = element(*body, "bidirectional"); bi && bi->trimmed() == "1") {
        cmd.bidirectional = true;
        if (target >= 180)
            target -= 180;
    }
    cmd.azimuth = target;
    if (const auto rotor = element(*body, "rotor"))
        cmd.rotor = cleanName(*rotor);
    return cmd;
}

QByteArray N1mmHeadingReport(const QString &rotor, double heading)
{
    long long tenths = std::llround(normalised(heading) * 10);
    // Rounding can reach a full turn: 359.97 becomes 3600 tenths and is reported as 0.
    if (tenths >= 3600)
        tenths -= 3600;
    return rotor.toLatin1() + " @ " + QByteArray::number(tenths);
}

N1mmRotorListener::N1mmRotorListener(QObject *parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &N1mmRotorListener::read);
}

bool N1mmRotorListener::listen(const QHostAddress &address, quint16 port)
{
    return m_socket.bind(address, port);
}

void N1mmRotorListener::close()
{
    m_socket.close();
}

void N1mmRotorListener::read()
{
    // A flood is read in portions, the rest after the other events: the rotator server's
    // clients are served meanwhile (batches of 32: a polling client waits at most one, and a
    // flood is still read fast enough that its newest command is not lost).
    for (int n = 0; m_socket.hasPendingDatagrams(); ++n) {
        if (n == DatagramsPerTurn) {
            // At most one continuation waits in the event queue, however often readyRead calls
            // read() meanwhile. The flag is cleared before the queued read() so that it can queue
            // the next portion.
            if (!m_moreQueued) {
                m_moreQueued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_moreQueued = false;
                        read();
                    },
                    Qt::QueuedConnection);
            }
            return;
        }
        // One byte above the limit is requested so that an oversized datagram, cut to this length,
        // is still too long for ParseN1mmRotor. Cut to the limit itself, it would pass the size
        // check.
        const QNetworkDatagram d = m_socket.receiveDatagram(N1mmMaxDatagram + 1);
        const auto cmd = ParseN1mmRotor(d.data());
        if (!cmd)
            continue;
        // With a name set, a command that names no rotor is skipped as well. Skipped commands
        // leave m_lastSender alone, so headings keep going to the sender of the last accepted one.
        if (!m_only.isEmpty() && cmd->rotor.compare(m_only, Qt::CaseInsensitive) != 0)
            continue; // another antenna's
        m_lastSender = d.senderAddress();
        if (m_only.isEmpty() && !cmd->rotor.isEmpty())
            m_rotor = cmd->rotor;
        if (onCommand)
            onCommand(*cmd);
    }
}

void N1mmRotorListener::setRotorName(const QString &name)
{
    m_only = name.trimmed();
    // Clearing the name accepts commands for any rotor again, but reports keep the old name until
    // a command brings another.
    if (!m_only.isEmpty())
        m_rotor = m_only;
}

void N1mmRotorListener::reportHeading(double heading)
{
    // Until a command has been accepted there is no address to report to.
    if (m_lastSender.isNull())
        return;
    // Only the address comes from the sender; the port is m_statusPort, not the one the command
    // came from.
    m_socket.writeDatagram(N1mmHeadingReport(m_rotor, heading), m_lastSender, m_statusPort);
}

} // namespace rotovia

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/net/rotctl_protocol.h"

#include "common/version.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <memory>

namespace rotovia
{

std::optional<double> ParseRotctldNumber(const QByteArray &text)
{
    QByteArray t = text.trimmed();
    t.replace(',', '.');
    const char *begin = t.constData();
    const char *end = begin + t.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error != std::errc() || stop == begin || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QByteArray DumpCaps(const ServerCaps &caps, AngleRange azimuth, std::optional<AngleRange> elevation)
{
    auto yn = [](bool b) { return QByteArray(b ? "Y" : "N"); };
    auto f2 = [](double v) { return QByteArray::number(v, 'f', 2); };
    const AngleRange el = elevation.value_or(AngleRange{0, 0});
    QByteArray d;
    d += "Caps dump for model:\t1\n";
    d += "Model name:\t\tRotovia\n";
    d += "Mfg name:\t\tRotovia\n";
    d += "Backend version:\t" + QByteArray(kv::kVersion) + "\n";
    d += "Backend copyright:\tGPL\n";
    d += "Backend status:\t\tStable\n";
    d += QByteArray("Rot type:\t\t") + (elevation ? "Az-El" : "Azimuth") + "\n";
    d += "Port type:\t\tNone\n";
    d += "Write delay:\t\t0mS, timeout 0mS, 0 retries\n";
    d += "Post Write delay:\t0mS\n";
    d += "Status flags: None\n\n";
    d += "Get functions: \nSet functions: \nExtra functions:\n";
    d += "Get level: \nSet level: \nExtra levels:\n";
    d += "Get parameters: \nSet parameters: \nExtra parameters:\n";
    d += "Min Azimuth:\t\t" + f2(azimuth.min) + "\n";
    d += "Max Azimuth:\t\t" + f2(azimuth.max) + "\n";
    d += "Min Elevation:\t\t" + f2(el.min) + "\n";
    d += "Max Elevation:\t\t" + f2(el.max) + "\n";
    d += "Has priv data:\t\tN\nHas Init:\t\tN\nHas Cleanup:\t\tN\nHas Open:\t\tN\n";
    d += "Has Close:\t\tN\nCan set Conf:\t\tN\nCan get Conf:\t\tN\n";
    d += "Can set Position:\tY\n";
    d += "Can get Position:\t" + yn(caps.getPosition) + "\n";
    d += "Can Stop:\t\t" + yn(caps.stop) + "\n";
    d += "Can Park:\t\t" + yn(caps.park) + "\n";
    d += "Can Reset:\t\tN\nCan Move:\t\tN\nCan get Info:\t\tY\nCan get Status:\t\tN\n";
    d += "Can set Func:\tN\nCan get Func:\tN\nCan set Level:\tN\nCan get Level:\tN\n";
    d += "Can set Param:\tN\nCan get Param:\tN\n";
    d += "\nOverall backend warnings: 0\n";
    return d;
}

RotctlSession::Answer RotctlSession::handle(const QByteArray &rawLine,
                                            std::function<void(const QByteArray &)> later)
{
    QByteArray line = rawLine;
    if (line.endsWith('\r'))
        line.chop(1);
    char sep = 0; // 0: the plain answers
    if (!line.isEmpty() && (line[0] == '+' || line[0] == ';' || line[0] == '|' || line[0] == ',')) {
        sep = line[0] == '+' ? '\n' : line[0];
        line.remove(0, 1);
    }
    line = line.trimmed();
    if (line.isEmpty())
        return {};

    // The command's long name and its arguments.
    QByteArray name;
    QByteArray rest;
    if (line[0] == '\\') {
        const qsizetype space = line.indexOf(' ');
        name = space < 0 ? line.mid(1) : line.mid(1, space - 1);
        rest = space < 0 ? QByteArray() : line.mid(space + 1);
    } else {
        switch (line[0]) {
        case 'P':
            name = "set_pos";
            break;
        case 'p':
            name = "get_pos";
            break;
        case 'S':
            name = "stop";
            break;
        case 'K':
            name = "park";
            break;
        case '_':
            name = "get_info";
            break;
        case 'q':
        case 'Q':
            name = "quit";
            break;
        case 'M':
            name = "move";
            break;
        case 'R':
            name = "reset";
            break;
        case 's':
            name = "get_status";
            break;
        case 'V':
            name = "set_level";
            break;
        default:
            name = line.left(1);
            break;
        }
        rest = line.mid(1);
    }
    const QList<QByteArray> args =
        rest.simplified().isEmpty() ? QList<QByteArray>() : rest.simplified().split(' ');

    // Plain: the values one per line, or "RPRT n" alone for a command without values or on
    // error. Extended: header, "Key: value" lines, RPRT, joined by the separator.
    auto format = [name, sep](const QList<QByteArray> &values, const QList<QByteArray> &keys,
                              int code, const QByteArray &echo) {
        const QByteArray rprt = "RPRT " + QByteArray::number(code);
        QByteArray bytes;
        if (!sep) {
            if (code != RprtOk || values.isEmpty())
                return rprt + '\n';
            for (const QByteArray &v : values)
                bytes += v + '\n';
            return bytes;
        }
        QList<QByteArray> parts{name + ':' + (echo.isEmpty() ? QByteArray() : ' ' + echo)};
        if (code == RprtOk)
            for (qsizetype i = 0; i < values.size(); ++i)
                parts << (i < keys.size() && !keys[i].isEmpty() ? keys[i] + ": " + values[i]
                                                                : values[i]);
        parts << rprt;
        return parts.join(sep) + '\n';
    };
    auto answer = [&](const QList<QByteArray> &values, const QList<QByteArray> &keys, int code,
                      const QByteArray &echo = QByteArray()) {
        Answer a;
        a.bytes = format(values, keys, code, echo);
        return a;
    };
    // A command whose outcome may come later: the backend gets a reply that formats it.
    auto deferred = [&](const QByteArray &echo, const std::function<int(const RprtReply &)> &run) {
        auto done = std::make_shared<bool>(false);
        RprtReply reply = [format, echo, later, done](int code) {
            if (*done)
                return;
            *done = true;
            if (later)
                later(format({}, {}, code, echo));
        };
        const int code = run(reply);
        if (code != RprtLater) {
            *done = true;
            return answer({}, {}, code, echo);
        }
        Answer a;
        a.pending = true;
        return a;
    };
    const AzimuthRange range = m_backend.range ? m_backend.range() : Range;

    if (name == "quit") {
        Answer a;
        a.close = true;
        return a;
    }
    if (name == "set_pos") {
        if (args.size() != 2)
            return answer({}, {}, RprtInvalid, args.join(' '));
        const auto az = ParseRotctldNumber(args[0]);
        const auto el = ParseRotctldNumber(args[1]);
        if (!az || !el || *az < range.min || *az > range.max)
            return answer({}, {}, RprtInvalid, args.join(' '));
        // An elevation only where the interface has one (\dump_state announces max_el=0).
        const AngleRange elRange =
            (m_backend.elevation ? m_backend.elevation() : std::nullopt).value_or(AngleRange{0, 0});
        if (*el < elRange.min || *el > elRange.max)
            return answer({}, {}, RprtInvalid, args.join(' '));
        if (!m_backend.setPosition)
            return answer({}, {}, RprtNotAvailable, args.join(' '));
        return deferred(args.join(' '), [this, az, el](const RprtReply &reply) {
            return m_backend.setPosition(*az, *el, reply);
        });
    }
    // What no interface of Rotovia does, answered as rotctld answers for a backend without it;
    // missing arguments are an error of the command.
    const std::pair<const char *, qsizetype> unavailable[] = {
        {"move", 2}, {"reset", 1}, {"get_status", 0}, {"set_level", 2}};
    for (const auto &[command, argCount] : unavailable)
        if (name == command)
            return answer({}, {}, args.size() == argCount ? RprtNotAvailable : RprtInvalid,
                          args.join(' '));
    if (!args.isEmpty() && name != "dump_state")
        return answer({}, {}, RprtInvalid);
    if (name == "dump_caps") {
        const std::optional<AngleRange> el =
            m_backend.elevation ? m_backend.elevation() : std::nullopt;
        const ServerCaps caps = m_backend.caps ? m_backend.caps() : ServerCaps{};
        Answer a;
        a.bytes = (sep ? QByteArray("dump_caps:") + sep : QByteArray()) +
                  DumpCaps(caps, range, el) + "RPRT 0\n";
        return a;
    }
    if (name == "get_pos") {
        const ServerPosition p = m_backend.position ? m_backend.position() : ServerPosition{};
        if (!p.azimuth)
            return answer({}, {}, p.error == RprtOk ? RprtNotAvailable : p.error);
        // An elevation rotator whose elevation was not read back: not known, never a guess.
        const bool elevationRotator = m_backend.elevation && m_backend.elevation();
        if (elevationRotator && !p.elevation)
            return answer({}, {}, RprtNotAvailable);
        return answer({QByteArray::number(*p.azimuth, 'f', 2),
                       QByteArray::number(elevationRotator ? *p.elevation : 0.0, 'f', 2)},
                      {"Azimuth", "Elevation"}, RprtOk);
    }
    if (name == "stop")
        return answer({}, {}, m_backend.stop ? m_backend.stop() : RprtNotAvailable);
    if (name == "park") {
        if (!m_backend.park)
            return answer({}, {}, RprtNotAvailable);
        return deferred({}, [this](const RprtReply &reply) { return m_backend.park(reply); });
    }
    if (name == "get_info")
        return answer({Info}, {"Info"}, RprtOk);
    if (name == "dump_state") {
        auto f = [](double v) { return QByteArray::number(v, 'f', 6); };
        const std::optional<AngleRange> el =
            m_backend.elevation ? m_backend.elevation() : std::nullopt;
        const double minEl = el ? el->min : 0, maxEl = el ? el->max : 0;
        const QByteArray type = el ? "rot_type=AzEl" : "rot_type=Az";
        if (!sep) {
            Answer a;
            a.bytes = "1\n1\nmin_az=" + f(range.min) + "\nmax_az=" + f(range.max) +
                      "\nmin_el=" + f(minEl) + "\nmax_el=" + f(maxEl) + "\nsouth_zero=0\n" + type +
                      "\ndone\n";
            return a;
        }
        return answer({"1", "1", f(range.min), f(range.max), f(minEl), f(maxEl), "0", type, "done"},
                      {"rotctld Protocol Ver", "Rotor Model", "Minimum Azimuth", "Maximum Azimuth",
                       "Minimum Elevation", "Maximum Elevation", "South Zero", "", ""},
                      RprtOk);
    }
    return answer({}, {}, RprtInvalid);
}

DumpStateReader::Status DumpStateReader::feed(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.trimmed();
    ++m_lines;
    if (m_lines > 64 || kv::parseRprt(line))
        return Status::Failed;
    if (m_lines == 1) {
        const auto v = kv::parseHamlibNumber(line);
        if (!v || (*v != 0 && *v != 1))
            return Status::Failed;
        m_version = int(*v);
        return Status::NeedMore;
    }
    if (m_version == 0) {
        // version, model, min_az, max_az, min_el, max_el
        if (m_lines == 3 || m_lines == 4) {
            const auto v = kv::parseHamlibNumber(line);
            if (!v)
                return Status::Failed;
            (m_lines == 3 ? m_range.min : m_range.max) = *v;
        }
        if (m_lines == 5 || m_lines == 6)
            if (const auto v = kv::parseHamlibNumber(line))
                (m_lines == 5 ? m_elevation.min : m_elevation.max) = *v;
        if (m_lines < 6)
            return Status::NeedMore;
        return m_range.min < m_range.max ? Status::Done : Status::Failed;
    }
    if (line == "done")
        return m_haveMin && m_haveMax && m_range.min < m_range.max ? Status::Done : Status::Failed;
    if (line.startsWith("min_el=") || line.startsWith("max_el=")) {
        if (const auto v = kv::parseHamlibNumber(line.mid(7)))
            (line.startsWith("min_el=") ? m_elevation.min : m_elevation.max) = *v;
    }
    if (line.startsWith("min_az=") || line.startsWith("max_az=")) {
        const auto v = kv::parseHamlibNumber(line.mid(7));
        if (!v)
            return Status::Failed;
        if (line.startsWith("min_az=")) {
            m_range.min = *v;
            m_haveMin = true;
        } else {
            m_range.max = *v;
            m_haveMax = true;
        }
    }
    return Status::NeedMore;
}

} // namespace rotovia

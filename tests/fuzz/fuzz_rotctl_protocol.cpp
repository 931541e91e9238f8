// SPDX-License-Identifier: GPL-3.0-or-later
// Hamlib's rotator protocol on arbitrary lines, both sides: the server's session answers every
// line with a complete reply and moves the rotator only to a finite azimuth of its range; the
// reader of rotctld's \dump_state ends with a range it can use or fails; numbers are finite.

#include "rotator/net/rotctl_protocol.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace rotovia;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RotatorServerBackend backend;
    backend.setPosition = [](double az, double el, const RprtReply &) {
        if (!std::isfinite(az) || !std::isfinite(el) || az < RotctlSession::Range.min ||
            az > RotctlSession::Range.max)
            std::abort();
        return RprtOk;
    };
    backend.position = [] { return ServerPosition{123.4, RprtOk, std::nullopt}; };
    backend.stop = [] { return RprtOk; };
    backend.park = [](const RprtReply &) { return RprtOk; };
    RotctlSession session(backend);
    // The capabilities' list is the one long reply that echoes nothing: a fixed text.
    qsizetype capsBytes = 0;
    for (const char *form : {"\\dump_caps", "+\\dump_caps", ";\\dump_caps"})
        capsBytes = std::max(capsBytes, RotctlSession(backend).handle(form).bytes.size());
    DumpStateReader dump;
    bool dumpOver = false;
    for (const QByteArray &line : bytes.split('\n')) {
        const RotctlSession::Answer a = session.handle(line);
        // A blank line (after the optional answer-style character) is passed over, as rotctld
        // does; every other line gets a whole reply or ends the conversation.
        QByteArray body = line;
        if (body.endsWith('\r'))
            body.chop(1);
        if (!body.isEmpty() &&
            (body[0] == '+' || body[0] == ';' || body[0] == '|' || body[0] == ','))
            body.remove(0, 1);
        const bool blank = body.trimmed().isEmpty();
        if (blank ? !a.bytes.isEmpty() || a.close
                  : !a.close && (a.bytes.isEmpty() || !a.bytes.endsWith('\n')))
            std::abort();
        // A reply echoes the arguments at most, besides the capabilities' list.
        if (a.bytes.size() > line.size() + 512 + capsBytes)
            std::abort();
        if (!dumpOver) {
            const DumpStateReader::Status s = dump.feed(line);
            if (s == DumpStateReader::Status::Done) {
                const AzimuthRange r = dump.range();
                if (!std::isfinite(r.min) || !std::isfinite(r.max) || r.min > r.max)
                    std::abort();
            }
            dumpOver = s != DumpStateReader::Status::NeedMore;
        }
        if (const std::optional<double> n = kv::parseHamlibNumber(line); n && !std::isfinite(*n))
            std::abort();
        kv::parseRprt(line);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// WSJT-X's datagram reader and the listener's handling on arbitrary bytes: nothing is read
// beyond the datagram, only a datagram with the magic number reads, and a decoded station is a
// call sign with a locator.

#include "map/spots/wsjtx_listener.h"
#include "map/spots/wsjtx_message.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kartovia::spots::WsjtxMessage m;
    const auto r = kartovia::spots::readWsjtxMessage(bytes, m);
    if (r == kartovia::spots::WsjtxRead::Ok) {
        if (bytes.size() < 16 || bytes.size() > kartovia::spots::kMaxWsjtxDatagram ||
            quint8(bytes[0]) != 0xad || quint8(bytes[1]) != 0xbc || quint8(bytes[2]) != 0xcb ||
            quint8(bytes[3]) != 0xda)
            std::abort();
        if (const auto station = kartovia::spots::stationInDecode(m.message)) {
            if (!kartovia::spots::isCallSign(station->call) ||
                !kartovia::spots::isLocator(station->locator))
                std::abort();
        }
    }
    kartovia::spots::WsjtxListener listener;
    listener.handleDatagram(bytes, 0);
    if (listener.messageCount() + listener.rejectedCount() > 1)
        std::abort();
    return 0;
}

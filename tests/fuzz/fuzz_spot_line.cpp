// SPDX-License-Identifier: GPL-3.0-or-later
// The cluster's byte stream and spot lines on arbitrary bytes: lines stay bounded, and every spot
// read is whole (a call sign, a positive frequency, its band, a locator or none).

#include "map/spots/cluster_client.h"
#include "map/spots/spot_line.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kartovia::spots::ClusterStream stream;
    // Half the bytes in one read, the rest byte by byte: how they are cut must not matter.
    QList<QByteArray> lines = stream.feed(QByteArrayView(bytes).first(bytes.size() / 2));
    for (qsizetype i = bytes.size() / 2; i < bytes.size(); ++i)
        lines += stream.feed(QByteArrayView(bytes).sliced(i, 1));
    kartovia::spots::ClusterStream whole;
    if (whole.feed(bytes) != lines || whole.partial() != stream.partial())
        std::abort();
    for (const QByteArray &line : lines) {
        if (line.size() > kartovia::spots::kMaxSpotLineLength)
            std::abort();
    }
    lines.append(bytes); // the input as one line too
    for (const QByteArray &line : lines) {
        const auto r = kartovia::spots::parseSpotLine(line);
        if (r.kind != kartovia::spots::SpotLineKind::Spot)
            continue;
        const auto &s = r.spot;
        if (!kartovia::spots::isCallSign(s.call) || !(s.frequencyKHz > 0) ||
            !std::isfinite(s.frequencyKHz) || s.band != kartovia::spots::bandOfKHz(s.frequencyKHz))
            std::abort();
        if (!s.locator.isEmpty() && !kartovia::spots::isLocator(s.locator))
            std::abort();
        double lat = 0;
        double lon = 0;
        if (!s.locator.isEmpty() && (!kartovia::spots::locatorPosition(s.locator, lat, lon) ||
                                     std::abs(lat) > 90 || std::abs(lon) > 180))
            std::abort();
    }
    return 0;
}

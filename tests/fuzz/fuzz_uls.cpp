// SPDX-License-Identifier: GPL-3.0-or-later
// The FCC's licence files on arbitrary bytes: a zip archive (its directory, the members' headers,
// inflating, the checksum) or the records of EN.dat and HD.dat, and the callbook index file.
// Reading never fails hard, never hands over more than a member says it holds, and what it keeps
// are calls with a two-letter state.

#include "map/core/uls_index.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kartovia::UlsReader reader;
    QString error;
    kartovia::LineSplitter lines(
        [&reader, &error](const QByteArray &line) { return reader.addLine(line, &error); });
    if (bytes.startsWith("PK")) {
        qint64 handed = 0;
        kartovia::readZipMembers(
            bytes, [](const QString &) { return true; },
            [&](const QString &, const char *piece, qsizetype n) {
                handed += n;
                if (n <= 0 || !piece || handed > qint64(1) << 32)
                    std::abort();
                return lines.feed(piece, n);
            },
            &error);
    } else if (lines.feed(bytes.constData(), bytes.size())) {
        lines.finish();
    }
    if (const auto calls = reader.result(&error))
        for (auto it = calls->cbegin(); it != calls->cend(); ++it)
            if (it.value().size() != 2 || it.key().isEmpty())
                std::abort();
    if (const auto index = kartovia::UlsIndex::fromText(bytes, &error))
        if (index->size() < 0)
            std::abort();
    return 0;
}

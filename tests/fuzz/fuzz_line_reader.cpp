// SPDX-License-Identifier: GPL-3.0-or-later
// The link's line reader on arbitrary bytes cut into arbitrary reads: no line is longer than
// the limit or holds an LF, and how the bytes are cut changes nothing.

#include "link/line_reader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace
{

struct Outcome {
    QList<QByteArray> lines;
    bool tooLong = false;
    bool operator==(const Outcome &) const = default;
};

// Feeds `bytes` in reads of the sizes in `cuts` (cycled), the rest in one read.
Outcome readAll(const QByteArray &bytes, const QByteArray &cuts)
{
    kv::link::LineReader reader;
    Outcome out;
    qsizetype pos = 0;
    qsizetype i = 0;
    while (pos < bytes.size() && !out.tooLong) {
        const qsizetype n =
            cuts.isEmpty() ? bytes.size() - pos : 1 + std::uint8_t(cuts[i++ % cuts.size()]);
        reader.append(QByteArrayView(bytes).sliced(pos, qMin(n, bytes.size() - pos)));
        pos += n;
        QByteArray line;
        for (;;) {
            const auto status = reader.next(line);
            if (status == kv::link::LineReader::Status::Line) {
                if (line.size() > kv::link::kMaxLineLength || line.contains('\n'))
                    std::abort();
                out.lines.append(line);
                continue;
            }
            out.tooLong = status == kv::link::LineReader::Status::TooLong;
            break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // First byte: how many of the next bytes give the sizes of the reads.
    const std::size_t cutCount = qMin<std::size_t>(data[0] % 16, size - 1);
    const QByteArray cuts(reinterpret_cast<const char *>(data) + 1, qsizetype(cutCount));
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1 + cutCount,
                           qsizetype(size - 1 - cutCount));
    if (!(readAll(bytes, cuts) == readAll(bytes, {})))
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The feed's reply reader on arbitrary server output cut into arbitrary reads: replies are
// well formed, and how the bytes are cut changes nothing.

#include "link/link_protocol.h"
#include "link/reply_reader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace
{

struct Outcome {
    QList<QByteArray> replies; // kind and payload
    bool error = false;
    bool operator==(const Outcome &) const = default;
};

Outcome readAll(const QByteArray &bytes, const QByteArray &cuts)
{
    using Reader = kv::link::ReplyReader;
    Reader reader;
    Outcome out;
    qsizetype pos = 0;
    qsizetype i = 0;
    while (pos < bytes.size() && !out.error) {
        const qsizetype n =
            cuts.isEmpty() ? bytes.size() - pos : 1 + std::uint8_t(cuts[i++ % cuts.size()]);
        reader.append(QByteArrayView(bytes).sliced(pos, qMin(n, bytes.size() - pos)));
        pos += n;
        Reader::Reply reply;
        for (;;) {
            const auto status = reader.next(reply);
            if (status == Reader::Status::Reply) {
                const bool data = reply.kind == Reader::Reply::Kind::Data;
                if (data &&
                    (reply.payload.isEmpty() || reply.payload.size() > kv::link::kMaxDataLength))
                    std::abort();
                if (reply.kind == Reader::Reply::Kind::Changed &&
                    (reply.payload.isEmpty() || reply.payload.contains('\n')))
                    std::abort();
                out.replies.append(char('0' + int(reply.kind)) + reply.payload);
                continue;
            }
            out.error = status == Reader::Status::Error;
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
    const std::size_t cutCount = qMin<std::size_t>(data[0] % 16, size - 1);
    const QByteArray cuts(reinterpret_cast<const char *>(data) + 1, qsizetype(cutCount));
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1 + cutCount,
                           qsizetype(size - 1 - cutCount));
    if (!(readAll(bytes, cuts) == readAll(bytes, {})))
        std::abort();
    return 0;
}

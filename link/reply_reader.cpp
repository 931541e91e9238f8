// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/reply_reader.h"

namespace kv::link
{

void ReplyReader::append(QByteArrayView bytes)
{
    // Once in error, later input is dropped, so nothing piles up behind a stream that can no
    // longer be followed.
    if (m_error)
        return;
    m_lines.append(bytes);
}

ReplyReader::Status ReplyReader::next(Reply &reply)
{
    if (m_error)
        return Status::Error;
    if (m_want >= 0) {
        // The block is binary: take its bytes past the line splitter.
        QByteArray rest = m_lines.takeRest();
        // Bytes beyond the block go back to the splitter: with 5 wanted and 8 on hand, 5 join
        // m_data and the other 3 return to m_lines as the start of the next reply.
        const qsizetype take = qMin(m_want, rest.size());
        m_data.append(rest.constData(), take);
        m_want -= take;
        m_lines.append(QByteArrayView(rest).sliced(take));
        if (m_want > 0)
            return Status::NeedMore;
        reply.kind = Reply::Kind::Data;
        reply.payload = std::exchange(m_data, {});
        m_want = -1;
        return Status::Reply;
    }
    QByteArray line;
    switch (m_lines.next(line)) {
    case LineReader::Status::NeedMore:
        return Status::NeedMore;
    case LineReader::Status::TooLong:
        m_error = true;
        return Status::Error;
    case LineReader::Status::Line:
        break;
    }
    if (line == "OK") {
        reply = {Reply::Kind::Ok, {}};
        return Status::Reply;
    }
    if (line == "NO") {
        reply = {Reply::Kind::No, {}};
        return Status::Reply;
    }
    // The prefix is 8 characters long, so a CHANGED without an item name falls through to the
    // error.
    if (line.startsWith("CHANGED ") && line.size() > 8) {
        reply = {Reply::Kind::Changed, line.mid(8)};
        return Status::Reply;
    }
    if (line.startsWith("DATA ")) {
        const QByteArray digits = line.mid(5);
        bool ok = !digits.isEmpty();
        for (char c : digits)
            ok = ok && c >= '0' && c <= '9';
        // Nine digits at most keep the conversion far from overflow. Anything longer, non-numeric
        // or empty becomes -1, and like "DATA 0" it ends in the error below.
        const qsizetype n = ok && digits.size() <= 9 ? digits.toLongLong() : -1;
        if (n >= 1 && n <= kMaxDataLength) {
            m_want = n;
            m_data.clear();
            // Goes one level deep at most, since m_want is now positive and the block branch
            // returns.
            return next(reply);
        }
    }
    m_error = true;
    return Status::Error;
}

} // namespace kv::link

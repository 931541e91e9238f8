// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits a byte stream into LF-terminated lines, with a bound on the line length so that a peer
// cannot make the reader hold an endless half line.

#include "link/link_protocol.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kv::link
{

class LineReader
{
  public:
    enum class Status { Line, NeedMore, TooLong };

    explicit LineReader(qsizetype maxLength = kMaxLineLength) : m_max(maxLength) {}

    void append(QByteArrayView bytes) { m_buffer.append(bytes.data(), bytes.size()); }

    // The next complete line, without its LF and without one CR right before the LF. NeedMore
    // while only a half line is buffered; TooLong, for good, once a line (complete or not) is
    // longer than the limit.
    Status next(QByteArray &line);

    // Bytes held that are not yet returned as lines.
    qsizetype pendingBytes() const { return m_buffer.size() - m_pos; }

    // Hands out what is still buffered after `next()` gave TooLong or NeedMore (used by a reader
    // that continues with binary data, see ReplyReader).
    QByteArray takeRest();

  private:
    QByteArray m_buffer;
    qsizetype m_pos = 0; // start of the unread part
    qsizetype m_max;
    bool m_tooLong = false;
};

} // namespace kv::link

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/line_reader.h"

namespace kv::link
{

LineReader::Status LineReader::next(QByteArray &line)
{
    if (m_tooLong)
        return Status::TooLong;
    const qsizetype lf = m_buffer.indexOf('\n', m_pos);
    const qsizetype end = lf < 0 ? m_buffer.size() : lf;
    qsizetype length = end - m_pos;
    // The line end is not counted: neither the CR before the LF, nor a CR that came at the end of
    // one read while its LF is still on the way.
    if (length > 0 && m_buffer[end - 1] == '\r')
        --length;
    if (length > m_max) {
        m_tooLong = true;
        m_buffer.clear();
        m_pos = 0;
        return Status::TooLong;
    }
    if (lf < 0) {
        // Drop the consumed prefix now and then so the buffer does not creep.
        if (m_pos > 0) {
            m_buffer.remove(0, m_pos);
            m_pos = 0;
        }
        return Status::NeedMore;
    }
    line = m_buffer.sliced(m_pos, length);
    m_pos = lf + 1;
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    }
    return Status::Line;
}

QByteArray LineReader::takeRest()
{
    QByteArray rest = m_buffer.mid(m_pos);
    m_buffer.clear();
    m_pos = 0;
    return rest;
}

} // namespace kv::link

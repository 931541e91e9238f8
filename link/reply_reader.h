// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client's side of the stream: splits what the server sends into replies (OK, NO,
// DATA <n> with its block, CHANGED <item>). Anything else is a protocol error, after which the
// reader stays in error.

#include "link/line_reader.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kv::link
{

class ReplyReader
{
  public:
    struct Reply {
        enum class Kind { Ok, No, Data, Changed };
        Kind kind = Kind::Ok;
        // Data: the data block (exactly n bytes); Changed: the item name.
        QByteArray payload;
    };
    enum class Status { Reply, NeedMore, Error };

    void append(QByteArrayView bytes);
    Status next(Reply &reply);

  private:
    LineReader m_lines;
    QByteArray m_data;     // block bytes received so far
    qsizetype m_want = -1; // bytes of the block still expected; -1 outside a block
    bool m_error = false;
};

} // namespace kv::link

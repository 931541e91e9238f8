// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a path of a local stream socket holds, found without blocking: the server's start-up uses
// it to tell a live server from a file left by a crashed one.

#include <QString>

namespace kv::link
{

enum class SocketProbe {
    Absent,    // nothing at the path
    Live,      // a server accepts connections (or its queue is full: busy, but alive)
    Stale,     // a socket file nobody listens on: connecting is refused
    NotSocket, // something else lives there; leave it alone
    Error      // could not tell (permissions, path too long, ...)
};

SocketProbe probeSocket(const QString &path);

} // namespace kv::link

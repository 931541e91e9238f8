// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/unix_socket_probe.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kv::link
{

SocketProbe probeSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {
    };
    // lstat() does not follow links, so a symbolic link is judged as itself and reported as
    // NotSocket, even when it points to a socket.
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? SocketProbe::Absent : SocketProbe::Error;
    if (!S_ISSOCK(st.st_mode))
        return SocketProbe::NotSocket;

    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // An equal length is refused too, because the path needs room for its ending zero, which the
    // zero-filled addr supplies.
    if (native.size() >= qsizetype(sizeof(addr.sun_path)))
        return SocketProbe::Error;
    std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return SocketProbe::Error;
    // Non-blocking: a local connect completes or fails at once; EAGAIN means the listen queue is
    // full, which only a live server has.
    const int rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr));
    // errno is kept before close(), which may overwrite it.
    const int err = rc == 0 ? 0 : errno;
    ::close(fd);
    switch (err) {
    case 0:
    case EAGAIN:
    case EINPROGRESS:
        return SocketProbe::Live;
    case ECONNREFUSED:
        return SocketProbe::Stale;
    // The file was there for lstat() but can vanish before connect(), which then counts as nothing
    // at the path.
    case ENOENT:
        return SocketProbe::Absent;
    default:
        return SocketProbe::Error;
    }
}

} // namespace kv::link

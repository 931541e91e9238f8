// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/unix_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// The pipe is process-wide by nature: a signal handler can reach nothing else.
int g_pipe[2] = {-1, -1};

// The destructor walks this same list to put the default action back. A number here must be
// nonzero and fit in one byte, because it travels as a single byte and readPipe() takes 0 to mean
// that nothing was read.
constexpr int kWatched[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onTerminationSignal(int sig)
{
    // The handler may interrupt code that has not yet looked at errno after a failed call, and
    // write() can change it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // Async-signal-safe; a full pipe means an exit is already on its way.
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

kv::UnixSignalWatcher::UnixSignalWatcher(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0)
        return; // already installed by another watcher
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and readPipe() can read
    // until the pipe is empty without stalling the event loop.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &kv::UnixSignalWatcher::readPipe);

    struct sigaction sa {
    };
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kWatched)
        ::sigaction(sig, &sa, nullptr);
}

kv::UnixSignalWatcher::~UnixSignalWatcher()
{
    // A watcher that found the pipe already made has no notifier, so it leaves the handlers and
    // the pipe to the one that owns them.
    if (!m_notifier)
        return;
    struct sigaction sa {
    };
    // Handlers are reset before the pipe is closed; otherwise a late signal would write to a
    // closed or reused descriptor.
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : kWatched)
        ::sigaction(sig, &sa, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void kv::UnixSignalWatcher::readPipe()
{
    unsigned char byte = 0;
    int last = 0;
    // Signals that pile up give one emission with the last number: SIGHUP (1) followed by SIGTERM
    // (15) emits 15 once.
    while (::read(g_pipe[0], &byte, 1) == 1)
        last = byte;
    if (last != 0)
        emit terminationRequested(last);
}

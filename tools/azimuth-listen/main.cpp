// SPDX-License-Identifier: GPL-3.0-or-later
// azimuth-listen: follows the azimuth that Kartovia publishes and prints each value on its own
// line, flushed at once, so that other tools can read it from a pipe. Reconnects every second
// while Kartovia is away; ends cleanly on SIGINT or SIGTERM.

#include "common/version.h"
#include "link/link_client.h"
#include "link/link_protocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

namespace
{

// Counted from the failure or loss, so the time an attempt itself takes comes on top.
constexpr int kRetryMs = 1000;

// Runs as a loop of signals: open() leads to opened or openFailed, and openFailed and closed arm
// the timer whose timeout calls open() again. Connecting to lambdas and member pointers needs no
// Q_OBJECT here.
class Listener : public QObject
{
  public:
    Listener(QString service, bool quiet) : m_service(std::move(service)), m_quiet(quiet)
    {
        // One failure arms one attempt. A repeating timer would go on calling open() while the
        // link is up.
        m_retry.setSingleShot(true);
        m_retry.setInterval(kRetryMs);
        connect(&m_retry, &QTimer::timeout, this, [this] { m_client.open(m_service); });
        connect(&m_client, &kv::LinkClient::opened, this, [this] {
            m_waiting = false;
            status("connected to ", "");
        });
        connect(&m_client, &kv::LinkClient::openFailed, this, [this] {
            // Reports only the first failure of an outage: ten failed attempts at startup give one
            // "waiting for" line. After a loss the closed handler has already set m_waiting, so
            // those retries stay silent too.
            if (!m_waiting)
                status("waiting for ", "");
            m_waiting = true;
            m_retry.start();
        });
        connect(&m_client, &kv::LinkClient::closed, this, [this] {
            // A close that stop() asked for is neither reported nor retried.
            if (m_stopping)
                return;
            status("connection to ", " lost");
            m_waiting = true;
            m_retry.start();
        });
        connect(&m_client, &kv::LinkClient::dataReceived, this, &Listener::print);
    }

    void start() { m_client.open(m_service); }

    void stop()
    {
        // The flag goes first because closed may be emitted from inside close(). Stopping the
        // timer keeps a pending retry from reopening the link.
        m_stopping = true;
        m_retry.stop();
        m_client.close();
    }

  private:
    void print(const QByteArray &block)
    {
        QByteArray value = kv::link::valueOfBlock(block);
        if (value.isEmpty())
            return; // nothing selected yet
        // The cast matters where char is signed: byte 0xC3 of a UTF-8 character would read as -61
        // and be blanked. A value "12\r\n" becomes "12" and two spaces; the real newline is
        // appended after this loop so that it survives.
        for (char &c : value)
            if (static_cast<unsigned char>(c) < 32)
                c = ' '; // one value, one line
        value.append('\n');
        std::fwrite(value.constData(), 1, size_t(value.size()), stdout);
        std::fflush(stdout);
    }

    // "azimuth-listen: <before><socket path><after>" on standard error.
    void status(const char *before, const char *after)
    {
        if (m_quiet)
            return;
        // Kept in a local so that the pointer from constData() stays valid during fprintf.
        const QByteArray where = kv::link::socketPath(m_service).toLocal8Bit();
        std::fprintf(stderr, "azimuth-listen: %s%s%s\n", before, where.constData(), after);
        std::fflush(stderr);
    }

    kv::LinkClient m_client;
    QTimer m_retry;
    QString m_service;
    bool m_quiet;
    // True from the first failure or loss until the next opened.
    bool m_waiting = false;
    // Never cleared, so a Listener started again after stop() would no longer report or retry a
    // loss.
    bool m_stopping = false;
};

} // namespace

int main(int argc, char *argv[])
{
    // SIGINT and SIGTERM are blocked before any thread exists and read from a signalfd on the
    // event loop, so the link is closed properly (no handler, no shared state).
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads created later inherit this mask. A signal left unblocked would take its default
    // action and end the process instead of reaching the signalfd.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signalFd = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("azimuth-listen: signalfd");
        return 1;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("azimuth-listen"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kv::kVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the azimuth that Kartovia publishes, one value per line (whole degrees,\n"
        "digits only), as soon as it is published. Waits for Kartovia and reconnects\n"
        "every second when it is away. Ends on Ctrl+C (SIGINT) or SIGTERM."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption serviceOption(
        {QStringLiteral("s"), QStringLiteral("service")},
        QStringLiteral("Service to follow (default: Kartovia). The socket is "
                       "$XDG_RUNTIME_DIR/<service in lower case>.dde."),
        QStringLiteral("name"), QString::fromLatin1(kv::link::kDefaultService));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                         QStringLiteral("No status messages on standard error."));
    parser.addOption(serviceOption);
    parser.addOption(quietOption);
    // Handles --help, --version and unknown options itself by ending the process, so the checks
    // below see only options that parsed. They return 2 for a bad command line and 1 for a missing
    // environment.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "azimuth-listen: unexpected argument; see --help\n");
        return 2;
    }
    const QString service = parser.value(serviceOption);
    if (!kv::link::isValidServiceName(service)) {
        std::fprintf(stderr,
                     "azimuth-listen: invalid service name (letters, digits, '_' and '-' only)\n");
        return 2;
    }
    // Retrying cannot cure an empty path, so this ends the program before the reconnect loop
    // starts.
    if (kv::link::socketPath(service).isEmpty()) {
        std::fprintf(stderr, "azimuth-listen: no runtime directory ($XDG_RUNTIME_DIR)\n");
        return 1;
    }

    Listener listener(service, parser.isSet(quietOption));
    QSocketNotifier stopNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [&] {
        signalfd_siginfo info{};
        // Empties the descriptor. With SIGINT and SIGTERM both pending, two reads succeed and the
        // third fails at once because of SFD_NONBLOCK, which ends the loop.
        while (::read(signalFd, &info, sizeof info) == ssize_t(sizeof info)) {
        }
        listener.stop();
        QCoreApplication::quit();
    });
    listener.start();
    // quit() ends the loop with code 0, so a stop by signal counts as success.
    const int rc = QCoreApplication::exec();
    ::close(signalFd);
    return rc;
}

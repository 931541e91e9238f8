// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Kartovia in Rotovia's tests: serves the azimuth link and publishes values, or
// runs without serving. Rotovia's launcher passes no arguments, so the environment steers it:
//   FAKE_KARTOVIA_MODE    "serve" (default) or "silent" (runs, never serves)
//   FAKE_KARTOVIA_VALUE   value published at start (default: none)
//   FAKE_KARTOVIA_REPORT  file to which one line "pid=<pid> minimized=<..> args=<n>" is appended
// Options: --service <name> (default Kartovia); --stdin: publish each line read from standard
// input and end at its end.
// It prints "serving", "another" or "silent" on standard output once it is up.

#include "link/link_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype argCount = args.size();

    if (const QByteArray report = qgetenv("FAKE_KARTOVIA_REPORT"); !report.isEmpty()) {
        QFile f(QFile::decodeName(report));
        if (f.open(QIODevice::Append)) {
            f.write("pid=" + QByteArray::number(QCoreApplication::applicationPid()) +
                    " minimized=" + qgetenv("KARTOVIA_START_MINIMIZED") +
                    " args=" + QByteArray::number(argCount) + '\n');
        }
    }

    QString service = QStringLiteral("Kartovia");
    bool fromStdin = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--service") && i + 1 < args.size())
            service = args[++i];
        else if (args[i] == QLatin1String("--stdin"))
            fromStdin = true;
    }

    if (qgetenv("FAKE_KARTOVIA_MODE") == "silent") {
        std::printf("silent\n");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }

    kv::LinkServer server;
    server.setValue(qgetenv("FAKE_KARTOVIA_VALUE"));
    const auto started = server.start(service);
    std::printf("%s\n", started == kv::LinkServer::StartResult::Serving ? "serving" : "another");
    std::fflush(stdout);
    if (started != kv::LinkServer::StartResult::Serving)
        return 1;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(fromStdin);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[512];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buf, n);
        qsizetype lf;
        while ((lf = pending.indexOf('\n')) >= 0) {
            server.setValue(pending.left(lf));
            pending.remove(0, lf + 1);
        }
    });
    return QCoreApplication::exec();
}

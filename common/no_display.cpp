// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/no_display.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace kv
{

namespace
{

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

QtMessageHandler g_previous = nullptr;
QByteArray g_line;
QList<Held> g_held;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // The window system could not be opened: Qt would abort next.
        std::fputs(g_line.constData(), stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    g_held.append({type, QByteArray(context.category ? context.category : ""), message});
}

} // namespace

QString noDisplayLine(const QString &program, const QString &display, const QString &waylandDisplay)
{
    QString why;
    if (display.isEmpty() && waylandDisplay.isEmpty())
        why = QStringLiteral("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    else if (!display.isEmpty())
        why = QStringLiteral("cannot open the display \"%1\"").arg(display);
    else
        why = QStringLiteral("cannot open the Wayland display \"%1\"").arg(waylandDisplay);
    return QStringLiteral("%1: %2; start it in a desktop session or set DISPLAY (ssh -X), or "
                          "QT_QPA_PLATFORM=offscreen for no visible window. "
                          "\"Kartovia --render LOCATOR FILE\" makes maps without a display.")
        .arg(program, why);
}

NoDisplayGuard::NoDisplayGuard(const QString &program)
{
    g_line = (noDisplayLine(program, qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY")) +
              QLatin1Char('\n'))
                 .toLocal8Bit();
    g_held.clear();
    g_previous = qInstallMessageHandler(handler);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(g_previous);
    const QList<Held> held = std::exchange(g_held, {});
    for (const Held &h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.message);
    }
}

} // namespace kv

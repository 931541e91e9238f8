// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/no_display.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace kv
{

namespace
{

// Holds its own copies, so a message outlives the call of handler() that delivered it and can be
// replayed by ~NoDisplayGuard().
struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

// Qt's message handler is a plain function without user data, so the guard's state has to live
// here. It has room for one guard at a time: a second would overwrite the saved handler and clear
// the held messages.
QtMessageHandler g_previous = nullptr;
QString g_program;
QList<Held> g_held;

// While the guard lives, nothing is printed: a message is either kept for later or, when fatal,
// ends the process here.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // The window system could not be opened: Qt would abort next.
        QStringList said;
        // The plugin may be named in an earlier warning and not in the fatal message, so
        // noDisplayLine() gets all of them, oldest first.
        for (const Held &h : std::as_const(g_held))
            said << h.message;
        said << message;
        const QByteArray line =
            (noDisplayLine(g_program, qEnvironmentVariable("DISPLAY"),
                           qEnvironmentVariable("WAYLAND_DISPLAY"), said.join(QLatin1Char('\n'))) +
             QLatin1Char('\n'))
                .toLocal8Bit();
        std::fputs(line.constData(), stderr);
        // _exit() flushes no streams, so the line has to be pushed out first.
        std::fflush(stderr);
        ::_exit(1);
    }
    g_held.append({type, QByteArray(context.category ? context.category : ""), message});
}

const QString kRenderHint =
    QStringLiteral("\"Kartovia --render LOCATOR FILE\" makes maps without a display.");

// The plugin named in Qt's message `pattern` ("…platform plugin \"NAME\"…"), or empty.
QString pluginNamed(const QString &qtSaid, const QString &pattern)
{
    // `pattern` goes into the expression unescaped and must hold no special characters. Without a
    // match captured(1) is empty, which callers take as "not named".
    const QRegularExpression re(pattern + QStringLiteral(" \"([^\"]*)\""));
    return re.match(qtSaid).captured(1);
}

} // namespace

// The checks run from the most specific cause to the most general: plugin not installed, plugin
// not loadable, then the display itself.
QString noDisplayLine(const QString &program, const QString &display, const QString &waylandDisplay,
                      const QString &qtSaid)
{
    // A plugin that is not there at all (QT_QPA_PLATFORM=wayland without qt6-wayland): no display
    // would help.
    const QString missing =
        pluginNamed(qtSaid, QStringLiteral("Could not find the Qt platform plugin"));
    if (!missing.isEmpty()) {
        // The match runs to the last full stop on the line, so "Available platform plugins are:
        // offscreen, xcb." gives "offscreen, xcb".
        const QString available =
            QRegularExpression(QStringLiteral("Available platform plugins are: ([^\n]*)\\."))
                .match(qtSaid)
                .captured(1);
        // One arg() call with several strings fills the places in a single pass, so a "%1" inside
        // a name is not replaced in turn.
        return QStringLiteral("%1: cannot open a window: the window system plugin \"%2\" is not "
                              "installed (asked for by QT_QPA_PLATFORM or -platform%3); unset "
                              "QT_QPA_PLATFORM or install the plugin%4. %5")
            .arg(program, missing,
                 available.isEmpty() ? QString() : QStringLiteral("; installed: %1").arg(available),
                 missing == QLatin1String("wayland") ? QStringLiteral(" (package qt6-wayland)")
                                                     : QString(),
                 kRenderHint);
    }
    // Either text means the plugin ran and failed to reach its display, so the display is to blame
    // even if Qt also says that the plugin could not be loaded.
    const bool noConnection = qtSaid.contains(QLatin1String("could not connect to display")) ||
                              qtSaid.contains(QLatin1String("Failed to create wl_display"));
    // Found but not loaded while the display itself may be fine: usually a library the plugin
    // needs (libxcb-cursor0 for xcb, say) is missing.
    const QString unloadable =
        pluginNamed(qtSaid, QStringLiteral("Could not load the Qt platform plugin"));
    // The plugin is blamed only when its own display variable is set: "xcb" with an empty DISPLAY
    // falls through to the display messages below.
    if (!unloadable.isEmpty() && !noConnection &&
        !(unloadable == QLatin1String("xcb") && display.isEmpty()) &&
        !(unloadable == QLatin1String("wayland") && waylandDisplay.isEmpty()))
        return QStringLiteral("%1: cannot open a window: the window system plugin \"%2\" was found "
                              "but could not be loaded, usually because a library it needs is "
                              "missing (QT_DEBUG_PLUGINS=1 names it). %3")
            .arg(program, unloadable, kRenderHint);

    // DISPLAY takes precedence when both variables are set; the Wayland display is named only when
    // DISPLAY is empty.
    QString why;
    if (display.isEmpty() && waylandDisplay.isEmpty())
        why = QStringLiteral("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    else if (!display.isEmpty())
        why = QStringLiteral("cannot open the display \"%1\"").arg(display);
    else
        why = QStringLiteral("cannot open the Wayland display \"%1\"").arg(waylandDisplay);
    return QStringLiteral("%1: %2; start it in a desktop session or set DISPLAY (ssh -X), or "
                          "QT_QPA_PLATFORM=offscreen for no visible window. %3")
        .arg(program, why, kRenderHint);
}

// The program name and the empty list are in place before the handler is installed, since it may
// be called from then on.
NoDisplayGuard::NoDisplayGuard(const QString &program)
{
    g_program = program;
    g_held.clear();
    g_previous = qInstallMessageHandler(handler);
}

NoDisplayGuard::~NoDisplayGuard()
{
    // The earlier handler must be back before the replay, or qt_message_output() would hand the
    // messages to handler() and they would be held again.
    qInstallMessageHandler(g_previous);
    const QList<Held> held = std::exchange(g_held, {});
    for (const Held &h : held) {
        // The context only points at the category text, which `held` keeps alive during the call.
        // File, line and function were not kept.
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.message);
    }
}

} // namespace kv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop program started where no window can be shown (ssh without X forwarding, a service,
// a cron job): Qt gives up with a plugin message and an abort. NoDisplayGuard turns that into one
// line saying what to do and the exit status 1.

#include <QString>

namespace kv
{

// Lives around the construction of the QApplication, and only there. If Qt cannot open the
// window system meanwhile, the program prints noDisplayLine(program) to stderr and exits with
// status 1. Qt's own messages of the attempt are held back and, when the window system opened
// after all, passed on when the guard ends.
class NoDisplayGuard
{
  public:
    explicit NoDisplayGuard(const QString &program);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};

// "Rotovia: cannot open a window: DISPLAY is not set ..." with what to set, and that
// "Kartovia --render" makes maps without a display. `qtSaid` is what Qt said while it tried (its
// messages, one a line): when it names a window system plugin that is not installed, or one that
// would not load while the display is fine, the line says that instead of blaming the display.
QString noDisplayLine(const QString &program, const QString &display, const QString &waylandDisplay,
                      const QString &qtSaid = QString());

} // namespace kv

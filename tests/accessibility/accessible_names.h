// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of a window's controls, read through Qt's accessibility interfaces
// (as the AT-SPI bridge reads them): every control the keyboard can reach has a name.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

namespace accessibility
{

// The name a screen reader says for `w`: its accessible name, else its caption or buddy label.
inline QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// Controls of `window` that Tab reaches (shown or not: tabs and hidden sheets count) and have
// no name, as "objectName (class)".
inline QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        // Popups (a combo box's list) are windows of their own, read when they open.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window)
            continue;
        // Qt's own parts of a compound control (a spin box's editor, a scroll area's viewport)
        // are spoken through their owner.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (spokenName(w).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(
                w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    }
    return unnamed;
}

} // namespace accessibility

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Where Kartovia's call-sign box and readouts and Rotovia's window lie on the screen, as the
# accessibility bus reports them: one line "<what> x y width height" each (screen coordinates).
# Exit 2 when one is not found within 30 s.
import sys
import time

import pyatspi


def apps():
    desktop = pyatspi.Registry.getDesktop(0)
    return {desktop.getChildAtIndex(i).name: desktop.getChildAtIndex(i)
            for i in range(desktop.childCount) if desktop.getChildAtIndex(i) is not None}


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def find(node, test, depth=0):
    if test(node):
        return node
    if depth > 12:
        return None
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRole() != pyatspi.ROLE_LIST:
            hit = find(child, test, depth + 1)
            if hit is not None:
                return hit
    return None


def main():
    wanted = {
        'call': ('Kartovia', lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name in ('Call sign', 'Indicatif')),
        'short': ('Kartovia', lambda n: (n.description or '').startswith('Short path')),
        'long': ('Kartovia', lambda n: (n.description or '').startswith('Long path')),
        'rotovia': ('Rotovia', lambda n: n.getRole() == pyatspi.ROLE_FRAME and
                    (n.name or '').startswith('ROTOVIA')),
    }
    deadline = time.time() + 30
    found = {}
    while time.time() < deadline and len(found) < len(wanted):
        running = apps()
        for what, (app, test) in wanted.items():
            if what not in found and app in running:
                hit = find(running[app], test)
                if hit is not None:
                    found[what] = extents(hit)
        if len(found) < len(wanted):
            time.sleep(0.3)
    for what in wanted:
        if what in found:
            print(what, *found[what])
        else:
            print(what, 'missing')
    return 0 if len(found) == len(wanted) else 2


if __name__ == '__main__':
    sys.exit(main())

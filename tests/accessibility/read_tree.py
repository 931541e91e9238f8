#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the AT-SPI tree of one running program, as a screen reader does, and names every control
# the keyboard can reach that has no accessible name.
# Usage: read_tree.py <application name> <window title regex> [--windows N] [--choose ITEM]
#                     [--dump]
#   --windows N: at least N windows of that title are read (default 1);
#   --choose ITEM: first the menu item of that caption (without '&') is chosen, as a click would,
#                  and the windows are read again after it.
# Exit: 0 every control named, 1 an unnamed control, 2 the program or window not found in time.
import re
import sys
import time

import pyatspi

# Roles that are controls: what a user acts on or reads a value from.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SCROLL_PANE,
}


def find_app(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def find_windows(app, title, count, deadline):
    pattern = re.compile(title)
    found = []
    while time.time() < deadline:
        found = []
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and pattern.search(w.name or ''):
                found.append(w)
        if len(found) >= count:
            return found
        time.sleep(0.3)
    return found


def choose(window, caption):
    nodes = []
    walk(window, [], nodes, into_menus=True)
    for node, role, _, _ in nodes:
        if role == pyatspi.ROLE_MENU_ITEM and (node.name or '').replace('&', '') == caption:
            action = node.queryAction()
            action.doAction(0)
            return True
    return False


def walk(node, path, out, into_menus=False):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        role = child.getRole()
        states = child.getState()
        here = path + [child.getRoleName()]
        out.append((child, role, states, here))
        # A combo box's popup list is read when it opens.
        if role != pyatspi.ROLE_COMBO_BOX:
            walk(child, here, out, into_menus)


def option(flag, default):
    return sys.argv[sys.argv.index(flag) + 1] if flag in sys.argv else default


def main():
    name, title = sys.argv[1], sys.argv[2]
    dump = '--dump' in sys.argv
    count = int(option('--windows', '1'))
    item = option('--choose', None)
    deadline = time.time() + 30
    app = find_app(name, deadline)
    if app is None:
        print(f'no application "{name}" on the accessibility bus')
        return 2
    windows = find_windows(app, title, 1, deadline)
    if item is not None:
        if not windows or not choose(windows[0], item):
            print(f'no menu item "{item}" in {name}')
            return 2
        time.sleep(1)
    windows = find_windows(app, title, count, deadline)
    if len(windows) < count:
        names = [app.getChildAtIndex(i).name for i in range(app.childCount)]
        print(f'{len(windows)} of {count} windows matching "{title}" in {name}: {names}')
        return 2
    failed = 0
    for window in windows:
        failed |= read_window(name, window, dump)
    return failed


def read_window(name, window, dump):
    nodes = []
    walk(window, [], nodes)
    controls = 0
    unnamed = []
    for node, role, states, path in nodes:
        if dump:
            print('  ' * len(path), node.getRoleName(), repr(node.name), repr(node.description))
        if role not in CONTROL_ROLES or not states.contains(pyatspi.STATE_FOCUSABLE):
            continue
        controls += 1
        if not (node.name or '').strip():
            unnamed.append('/'.join(path))
    print(f'{name} "{window.name}": {len(nodes)} accessibles, {controls} focusable controls, '
          f'{len(unnamed)} unnamed')
    for u in unnamed:
        print('  unnamed:', u)
    return 1 if unnamed or controls == 0 else 0


if __name__ == '__main__':
    sys.exit(main())

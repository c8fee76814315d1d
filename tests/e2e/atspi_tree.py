#!/usr/bin/python3
"""Tintora's windows as assistive technology sees them, through AT-SPI.

  atspi_tree.py dump WINDOW               every object: depth, role, name, description
  atspi_tree.py named WINDOW              fails on a control without a name
  atspi_tree.py expect WINDOW < LINES     fails unless each "role|name[|description]"
                                          line (name and description may end in
                                          "*" for a prefix) matches an object
  atspi_tree.py value WINDOW NAME         the value of the scroll bar of that name
  atspi_tree.py names-changed FILE SECS   writes "ready", then the name of every
                                          object whose name changes, for SECS

WINDOW is a window's title; the program is the application named "tintora".
"""
import sys

import pyatspi
from gi.repository import GLib

# Roles that group or decorate: they need no name of their own.
UNNAMED_ROLES = {"filler", "panel", "menu bar", "popup menu", "separator", "scroll pane", "viewport",
                 "application", "frame", "dialog", "window"}


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "tintora":
            return a
    sys.exit("atspi_tree: no application named tintora on the accessibility bus")


def window(title):
    a = app()
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name == title:
            return w
    titles = [a.getChildAtIndex(i).name for i in range(a.childCount)]
    sys.exit(f"atspi_tree: no window '{title}' (there are {titles})")


def walk(obj, depth=0):
    yield depth, obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def row(obj):
    return obj.getRoleName(), obj.name or "", obj.description or ""


def matches(pattern, text):
    return text.startswith(pattern[:-1]) if pattern.endswith("*") else text == pattern


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    command = argv[1]
    if command == "names-changed":
        out = open(argv[2], "w", buffering=1)

        def changed(event):
            out.write(f"{event.source.getRoleName()}|{event.source.name}\n")

        pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
        out.write("ready\n")
        GLib.timeout_add_seconds(int(argv[3]), pyatspi.Registry.stop)
        pyatspi.Registry.start()
        return 0
    win = window(argv[2])
    objects = [(d, o) for d, o in walk(win)]
    if command == "dump":
        for depth, obj in objects:
            print("  " * depth + "|".join(row(obj)))
        return 0
    if command == "named":
        bad = [row(o) for _, o in objects if o.getRoleName() not in UNNAMED_ROLES and not o.name]
        for role, _, description in bad:
            print(f"no name: a {role} ({description!r})", file=sys.stderr)
        return 1 if bad else 0
    if command == "expect":
        rows = [row(o) for _, o in objects]
        missing = []
        for line in sys.stdin.read().splitlines():
            if not line.strip():
                continue
            want = line.split("|")
            found = any(role == want[0] and matches(want[1], name) and
                        (len(want) < 3 or matches(want[2], description)) for role, name, description in rows)
            if not found:
                missing.append(line)
        for line in missing:
            print(f"not in '{argv[2]}': {line}", file=sys.stderr)
        return 1 if missing else 0
    if command == "value":
        for _, obj in objects:
            if obj.getRoleName() == "scroll bar" and obj.name == argv[3]:
                print(int(round(obj.queryValue().currentValue)))
                return 0
        sys.exit(f"atspi_tree: no scroll bar '{argv[3]}' in '{argv[2]}'")
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""Reads Tessary's windows as assistive technology does, through the accessibility bus.

    accessible-tree.py dump            one JSON object per line for every object of the program's
                                       showing windows: depth, role, name, states, actions
    accessible-tree.py press NAME      does the press (or for a check box, toggle) action of the
                                       showing object named NAME

Exits 1 when the program is not on the bus or nothing is named NAME, 0 otherwise.
"""
import json
import sys

import pyatspi

STATES = {pyatspi.STATE_CHECKED: "checked", pyatspi.STATE_CHECKABLE: "checkable",
          pyatspi.STATE_FOCUSED: "focused", pyatspi.STATE_ENABLED: "enabled",
          pyatspi.STATE_SHOWING: "showing", pyatspi.STATE_ACTIVE: "active"}


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "tessary":
            return app
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(depth, node):
    state = node.getState()
    return {"depth": depth, "role": node.getRoleName(), "name": node.name,
            "states": sorted(name for s, name in STATES.items() if state.contains(s)),
            "actions": actions(node)}


def main():
    app = program()
    if app is None:
        print("Tessary is not on the accessibility bus", file=sys.stderr)
        return 1
    if sys.argv[1:2] == ["dump"]:
        for window in windows(app):
            for depth, node in walk(window):
                print(json.dumps(describe(depth, node)))
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "press":
        for window in windows(app):
            for _, node in walk(window):
                names = actions(node)
                for press in ("Press", "Toggle"):
                    if node.name == sys.argv[2] and press in names:
                        node.queryAction().doAction(names.index(press))
                        return 0
        print("nothing named %r can be pressed" % sys.argv[2], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


sys.exit(main())

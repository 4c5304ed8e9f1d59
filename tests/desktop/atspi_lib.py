# SPDX-License-Identifier: GPL-3.0-or-later
# What the AT-SPI checks share: the verdict, pumping the bus, waiting on a condition with a
# bound, and finding the program and its objects.
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds=10):
    """Pumps the bus until condition() holds; False once seconds have passed without."""
    end = time.monotonic() + seconds
    while True:
        try:
            if condition():
                return True
        except Exception:  # an object that is going or not there yet: not yet
            pass
        if time.monotonic() >= end:
            return False
        pump(0.05)


def find(node, test):
    if test(node):
        return node
    for child in node:
        if child is not None:
            found = find(child, test)
            if found:
                return found
    return None


def program():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Velmora":
                return app
        pump(0.1)
    return None

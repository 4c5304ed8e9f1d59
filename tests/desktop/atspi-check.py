# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds through the AT-SPI bus in the running program: the names, roles,
# values and descriptions, and the events the keys and commands send. Run by atspi-check.sh.
import subprocess
import sys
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


app = program()
check(app is not None, "an application named 'Velmora' is on the bus")
if app is None:
    sys.exit(1)
frame = find(app, lambda n: n.getRoleName() == "frame")
check(frame is not None and frame.name == "Velmora", "its window is a frame named 'Velmora'")


def named(name):
    return find(app, lambda n: n.name == name)


screen = named("Detection screen")
check(screen is not None and screen.getRoleName() == "image", "the detection screen is an image")
check(screen.description == "0 electrons on the screen", "the screen says it shows 0 electrons")
for label in ("The area of the image is 1 square centimetre", "Time: 0 seconds",
              "Electron flux: 100 electrons per second per square centimetre"):
    node = named(label)
    check(node is not None and node.getRoleName() == "label", f"a label says '{label}'")
spin = named("Electron flux")
check(spin is not None and spin.getRoleName() == "spin button", "the flux is a spin button")
try:
    value = spin.queryValue()
except (AttributeError, NotImplementedError):
    check(False, "the spin button has a value")
    sys.exit(1)
check((value.currentValue, value.minimumValue, value.maximumValue) == (100, 1, 10000),
      "its value is 100, from 1 to 10000")
check([c.name for c in spin] == ["Flux up", "Flux down"], "its halves are 'Flux up', 'Flux down'")
add = named("Add one electron")
check(add is not None and add.description != "", "'Add one electron' has a description")

heard = []
pyatspi.Registry.registerEventListener(
    lambda e: heard.append((e.type, e.source.name, e.detail1)),
    "object:state-changed:focused", "object:property-change:accessible-value",
    "object:property-change:accessible-description")

# From the start focus on Run, the arrow keys reach the spin button; Up and Down click it.
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Velmora$"],
                        capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", window], stderr=subprocess.DEVNULL)
pump(0.3)
values = []
for key in ["Right"] * 4 + ["Up", "Up", "Down"]:
    subprocess.run(["xdotool", "key", key])
    pump(0.2)
    values.append(spin.queryValue().currentValue)
check(("object:state-changed:focused", "Electron flux", 1) in heard,
      "focus on the spin button is heard")
check(values[-3:] == [200, 300, 200], f"Up, Up, Down give 200, 300, 200 (got {values[-3:]})")
value_events = [e for e in heard if e[0] == "object:property-change:accessible-value"]
check(len(value_events) == 3, f"each key is heard as a value change ({len(value_events)} heard)")

named("Step one second").queryAction().doAction(0)
pump(0.5)
check(screen.description == "200 electrons on the screen", "after a Step: 200 electrons")
check(("object:property-change:accessible-description", "Detection screen", 0) in heard,
      "the new count is announced")
check(named("Time: 1 second") is not None, "the time says 'Time: 1 second'")

sys.exit(1 if failures else 0)
